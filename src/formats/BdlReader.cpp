/*
 * Reads the binary BDL family in two stages. ParseBdl copies the magic, the view rectangle, the
 * 361 board cells and optionally the move records into a TBdlImage, without touching the board.
 * ReadBdlData then applies that image to a ZBadukTable: it sets the view, places the preset stones
 * and marks, then either plays the moves or rebuilds them from the stones' order numbers. Cut-off
 * notices are collected in a TLoadReport and shown once at the end.
 */
#include "formats/BdlReader.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "formats/LoadReport.h"
#include "formats/RecordFile.h"
#include "platform/UiServices.h"

namespace pel {

namespace {

// The layout is a 46-byte header, then a 233-byte block in version 21 only, then 361 cells of 4
// bytes each, then 8-byte move records. For example, the board spans bytes 46 to 1490 in version
// 10 and bytes 279 to 1723 in version 21.
constexpr size_t kHeaderSize = 46;
constexpr size_t kBlock21Size = 233;
constexpr size_t kCellCount = 361;
constexpr size_t kMoveSize = 8;

// "기보 화일이 아닙니다."
constexpr std::string_view kMsgNotRecord =
    "\xB1\xE2\xBA\xB8 \xC8\xAD\xC0\xCF\xC0\xCC \xBE\xC6\xB4\xD5\xB4\xCF\xB4\xD9.";

// Returns 0 past the end, so a short file still parses with zero-filled fields.
uint8_t ByteAt(std::span<const uint8_t> bytes, size_t pos) { return pos < bytes.size() ? bytes[pos] : 0; }

// The "[INFORMATION]" section that record files carry behind their moves,
// in any letter case.
bool HasInformationText(std::span<const uint8_t> bytes) {
  constexpr std::string_view kSection = "[INFORMATION]";
  // Folds lowercase file bytes to uppercase before comparing them with the uppercase section name,
  // which makes the search case-insensitive.
  const auto it = std::search(bytes.begin(), bytes.end(), kSection.begin(), kSection.end(), [](uint8_t a, char b) {
    return (a >= 'a' && a <= 'z' ? a - 'a' + 'A' : a) == static_cast<uint8_t>(b);
  });
  return it != bytes.end();
}

}  // namespace

TBdlImage ParseBdl(std::span<const uint8_t> bytes, bool withMoves) {
  TBdlImage image;
  // The magic is the text of the first ten bytes up to the first 0 byte.
  std::string magic;
  // The magic is taken from at most ten bytes and stops at the first 0 byte.
  for (size_t i = 0; i < 10 && i < bytes.size() && bytes[i] != 0; ++i) magic.push_back(static_cast<char>(bytes[i]));
  const bool v21 = magic == "%%BADUK21";
  if (!v21 && magic != "%%BADUK10") return image;
  image.IsRecord = true;
  // The view rectangle sits in bytes 42 to 45 of the header.
  for (size_t i = 0; i < 4; ++i) image.View[i] = ByteAt(bytes, 42 + i);

  size_t pos = kHeaderSize + (v21 ? kBlock21Size : 0);
  for (size_t c = 0; c < kCellCount; ++c, pos += 4)
    for (size_t b = 0; b < 4; ++b) image.Cells[c][b] = ByteAt(bytes, pos + b);
  // Here pos is just past the board. For example, a 1000-byte version 10 file ends before byte
  // 1490 and is flagged as cut off.
  image.BoardCutOff = bytes.size() < pos;

  if (withMoves) {
    // Remembers where the moves begin, so the information search only looks past the board.
    const size_t records = pos;
    // Only whole 8-byte records are read. A record is kept only when its byte 3 is 0, and its
    // bytes 1 and 2 give the column and row.
    for (; pos < bytes.size() && bytes.size() - pos >= kMoveSize; pos += kMoveSize)
      if (bytes[pos + 3] == 0) image.Moves.push_back({bytes[pos + 1], bytes[pos + 2]});
    // A record cut short ends a file that was cut off, unless the moves are
    // followed by the game information as text, whose length is its own.
    image.MovesCutOff = pos < bytes.size() && !HasInformationText(bytes.subspan(records));
  }
  return image;
}

bool ReadBdlData(ZBadukTable& table, std::span<const uint8_t> bytes, bool withMoves) {
  const TBdlImage image = ParseBdl(bytes, withMoves);
  if (!image.IsRecord) {
    table.UiServices().MessageBox(kMsgNotRecord, {}, mbOK | mbIconError);
    return false;
  }
  table.SetViewRect(image.View[0], image.View[1], image.View[2], image.View[3]);

  // Track the range of nonzero order numbers for RebuildMovesFromNumbers. With no numbered stones
  // they stay at 999 and 0.
  int32_t minNo = 999;
  int32_t maxNo = 0;
  for (size_t c = 0; c < kCellCount; ++c) {
    const auto& cell = image.Cells[c];
    // Cells run row after row and board coordinates are 1-based. For example, cell 20 is column 2,
    // row 2.
    ZBadukStone* stone = table.Stone(static_cast<int32_t>(c % 19) + 1, static_cast<int32_t>(c / 19) + 1);
    switch (cell[0]) {
      case 1:
      case 2: {
        stone->SetStoneType(cell[0] == 1 ? stBlack : stWhite);
        // Shape values beyond the known figures are dropped.
        if (cell[1] <= shRect) stone->SetStoneShape(static_cast<shShape>(cell[1]));
        // The order number is little-endian. For example, bytes 0x2C and 0x01 give 300.
        const int32_t no = cell[2] | (cell[3] << 8);
        if (no != 0) {
          stone->SetStoneOrderNo(no);
          if (no < minNo) minNo = no;
          if (no > maxNo) maxNo = no;
        }
        break;
      }
      case 3:
        // Type 3 with byte 1 equal to 0 is a character mark. Any other byte 1 makes an information
        // mark, and only the value 6 gives it the cross shape.
        if (cell[1] == 0) {
          stone->SetStoneType(stChar);
          // A 0 byte carries no character.
          std::string text;
          if (cell[2] != 0) text.push_back(static_cast<char>(cell[2]));
          if (cell[3] != 0) text.push_back(static_cast<char>(cell[3]));
          stone->SetStoneChar(text);
        } else {
          stone->SetStoneType(stInfo);
          if (cell[1] == 6) stone->SetStoneShape(shCross);
        }
        break;
      default:
        break;
    }
    // Every cell that ends up holding a stone or mark is marked as preset.
    if (stone->StoneType() != stNone) stone->SetPreset(true);
  }

  TLoadReport report;
  if (image.BoardCutOff) report.CutOff(Utf8ToCp949("파일이 중간에 끊겨 바둑판의 일부만 읽었습니다."));
  if (withMoves) {
    int64_t pastLast = 0;
    for (const TBdlMove& m : image.Moves) {
      // Once the table has no numbers left, the remaining moves are counted instead of played.
      if (!table.NumberLeft()) {
        ++pastLast;
        continue;
      }
      // File coordinates are 0-based, while the table's are 1-based.
      table.PlayMove(m.X + 1, m.Y + 1, 0, true);
    }
    if (image.MovesCutOff) {
      report.CutOff(Utf8ToCp949("파일이 중간에 끊겨 앞의 수 " + std::to_string(image.Moves.size()) +
                                "개만 읽었습니다."));
    }
    report.MovesPastLast(pastLast);
  } else {
    // Without move records, the move list comes from the board's order numbers, within the range
    // found above.
    table.RebuildMovesFromNumbers(minNo, maxNo);
  }
  report.Show(table.UiServices());
  return true;
}

}  // namespace pel
