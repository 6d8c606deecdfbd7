#pragma once
// What a reader could not put on the board, told to the user in one box:
// a file cut off in its middle, the parts that were not read, and text that
// code page 949 cannot hold. Nothing a game loses goes unsaid.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pel {

class IUiServices;
struct TDataReport;

class TLoadReport {
 public:
  // The file ends in its middle; text (CP949) says what was read of it.
  void CutOff(std::string_view text);
  void CutOff();  // "파일이 중간에 끊겼습니다."
  // One part that was not read: what (CP949), the number, its unit (CP949);
  // nothing when n is 0 or less.
  void Skipped(std::string_view what, int64_t n, std::string_view unit);
  // One part without a number (CP949).
  void Skipped(std::string_view what);
  // Moves refused because no number was left for them.
  void MovesPastLast(int64_t n);
  // Characters that became "?" on the way into code page 949.
  void Replaced(int64_t characters);
  // What the board refused of a Data string.
  void Add(const TDataReport& data);

  bool Empty() const { return cutOff_.empty() && skipped_.empty() && replaced_ == 0; }
  // The sentences in CP949; empty when there is nothing to tell.
  std::string Text() const;
  // An information box with the text, when there is one.
  void Show(IUiServices& ui) const;

 private:
  std::string cutOff_;
  std::vector<std::string> skipped_;
  int64_t replaced_ = 0;
};

}  // namespace pel
