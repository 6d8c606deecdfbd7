#pragma once
// Shared pieces of the record reader tests: files in a temporary folder, a
// UI that records its message boxes, and a builder of BDL-family images.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "board/BadukTable.h"
#include "platform/UiServices.h"

namespace pel::test {

struct TShownBox {
  std::string Text;
  uint32_t Flags = 0;
};

class TRecordingUi : public IUiServices {
 public:
  int32_t MessageBox(std::string_view text, std::string_view, uint32_t flags) override {
    Boxes.push_back({std::string(text), flags});
    return idOK;
  }
  std::vector<TShownBox> Boxes;
};

// A folder of its own under the system's temporary folder, removed afterwards.
class TTempDir {
 public:
  TTempDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("pelmorat-formats-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
  }
  ~TTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path p = path_ / name;
    std::ofstream out(p, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// A file of the BDL family: header, the 233-byte block for "%%BADUK21",
// 361 cells and the move records.
struct TBdlBuilder {
  std::string Magic = "%%BADUK21";
  uint8_t View[4] = {0, 0, 0, 0};
  std::vector<uint8_t> Cells = std::vector<uint8_t>(361 * 4, 0);
  std::vector<uint8_t> Tail;

  void Cell(int x, int y, uint8_t kind, uint8_t b1 = 0, uint8_t b2 = 0, uint8_t b3 = 0) {
    const size_t at = static_cast<size_t>((y - 1) * 19 + (x - 1)) * 4;
    Cells[at] = kind;
    Cells[at + 1] = b1;
    Cells[at + 2] = b2;
    Cells[at + 3] = b3;
  }
  void Stone(int x, int y, stType t, uint16_t number = 0, uint8_t shape = 0) {
    Cell(x, y, static_cast<uint8_t>(t), shape, static_cast<uint8_t>(number & 0xFF), static_cast<uint8_t>(number >> 8));
  }
  // Column and row from 1; byte 3 marks the record as a move (0) or not.
  void Move(int x, int y, uint8_t kindByte = 0) {
    const uint8_t rec[8] = {1, static_cast<uint8_t>(x - 1), static_cast<uint8_t>(y - 1), kindByte, 0, 0, 0, 0};
    Tail.insert(Tail.end(), rec, rec + 8);
  }
  std::string Build() const {
    std::string out(Magic);
    out.resize(46, '\0');
    for (int i = 0; i < 4; ++i) out[static_cast<size_t>(42 + i)] = static_cast<char>(View[i]);
    if (Magic == "%%BADUK21") out.append(233, '\x7F');  // never read
    out.append(Cells.begin(), Cells.end());
    out.append(Tail.begin(), Tail.end());
    return out;
  }
};

// Everything a reader puts on a point, for comparing whole boards.
inline std::string PointText(const ZBadukTable& t, int x, int y) {
  const ZBadukStone* s = t.Stone(x, y);
  return std::to_string(s->StoneType()) + "/" + std::to_string(s->StoneShape()) + "/" + s->StoneChar() + "/" +
         std::to_string(s->StoneOrderNo()) + "/" + (s->Preset() ? "p" : "-");
}

inline std::string BoardText(const ZBadukTable& t) {
  std::string out;
  for (int y = 1; y <= 19; ++y)
    for (int x = 1; x <= 19; ++x) {
      const ZBadukStone* s = t.Stone(x, y);
      if (s->StoneType() != stNone || s->Preset())
        out += std::to_string(x) + "," + std::to_string(y) + "=" + PointText(t, x, y) + ";";
    }
  return out;
}

}  // namespace pel::test
