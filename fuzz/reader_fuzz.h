#pragma once
// Shared body of the record reader fuzzers: the first byte picks the file
// name (and so the reader), the board size and whether diagrams become moves;
// the rest is the file. A user answers a few missing-move questions with
// points taken from the input, then cancels.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "board/BadukTable.h"
#include "formats/RecordFile.h"
#include "platform/Errors.h"
#include "platform/UiServices.h"

namespace pel::fuzz {

class TAnsweringUi : public IUiServices {
 public:
  explicit TAnsweringUi(std::span<const uint8_t> answers) : answers_(answers) {}
  int32_t MessageBox(std::string_view, std::string_view, uint32_t) override { return idOK; }
  TPoint AskMovePoint(int16_t) override {
    if (asked_ >= 8 || asked_ >= answers_.size()) return {0, 0};
    const uint8_t b = answers_[asked_++];
    return {b % 21, (b / 21) % 21};
  }

 private:
  std::span<const uint8_t> answers_;
  size_t asked_ = 0;
};

inline int LoadAs(std::span<const char* const> names, const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* kSizes[] = {"BoardSize=19;ShowRuller=1;", "BoardSize=9;ShowRuller=0;"};
  const uint8_t pick = data[0];
  const std::span<const uint8_t> file(data + 1, size - 1);
  ZBadukTable table;
  TAnsweringUi ui(file);
  table.SetUiServices(&ui);
  table.SetOptionString(kSizes[(pick >> 4) & 1]);
  table.SetMakeEvtOnLoad((pick & 0x20) != 0);
  std::string info;
  try {
    LoadRecordData(table, names[pick % names.size()], file, info);
  } catch (const FileError&) {
  } catch (const ConversionError&) {
  }
  // Walk the game that was read, back and forth.
  table.SetOrderNo(table.StartOrderNo() - 1);
  table.SetOrderNo(table.OrderNum());
  table.GetDataString();
  return 0;
}

}  // namespace pel::fuzz
