#pragma once
// Shared pieces of the writer tests: a game opened as the editor opens it,
// and the sample records.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/BadukTable.h"
#include "forms/TavolinMain.h"
#include "forms_helpers.h"

namespace pel::test {

inline std::string Example(const std::string& name) {
  return (std::filesystem::path(PELMORAT_SOURCE_DIR) / "examples" / name).string();
}

// Every sample record; the diagrams as the editor opens them (no moves).
inline const std::vector<std::string>& ExampleNames() {
  static const std::vector<std::string> names = {"hanbit.sgf", "hanbit.bdl",     "hanbit.bdw",   "hanbit.bdt",
                                                 "hanbit.b01", "hanbit.b02",     "hanbit.bdt.eps", "chungram.mgt",
                                                 "chungram.bdx"};
  return names;
}

// The editor with a host that only records.
struct TEditor {
  TFakeHost host;
  std::unique_ptr<TFrmTavolinMain> form = std::make_unique<TFrmTavolinMain>(&host);
  ZBadukTable& Table() const { return form->Table(); }
  void Open(const std::string& path) { form->OpenRecordFile(path); }
};

}  // namespace pel::test
