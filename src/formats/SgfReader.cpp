// Putting a parsed SGF game on the board: size, start position, the main
// line played by the rules, the game information and the commentary.

#include "formats/SgfReader.h"

#include <string>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "formats/LoadReport.h"
#include "formats/RecordFile.h"
#include "platform/UiServices.h"

namespace pel {

namespace {

// "지원되지 않는 바둑판 크기입니다"
constexpr std::string_view kMsgBadSize =
    "\xC1\xF6\xBF\xF8\xB5\xC7\xC1\xF6 \xBE\xCA\xB4\xC2 \xB9\xD9\xB5\xCF\xC6\xC7 \xC5\xA9\xB1\xE2\xC0\xD4\xB4\xCF\xB4\xD9";
// "9줄, 13줄, 15줄, 19줄 바둑판의 기보만 읽을 수 있습니다."
constexpr std::string_view kMsgSizes =
    "9\xC1\xD9, 13\xC1\xD9, 15\xC1\xD9, 19\xC1\xD9 \xB9\xD9\xB5\xCF\xC6\xC7\xC0\xC7 \xB1\xE2\xBA\xB8\xB8\xB8 "
    "\xC0\xD0\xC0\xBB \xBC\xF6 \xC0\xD6\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr int32_t kLastMoveNo = ZBadukTable::kLastOrderNo;

stType Other(stType t) { return t == stWhite ? stBlack : stWhite; }

void PutSetup(ZBadukTable& table, const TSgfGame& game) {
  const int32_t size = game.BoardSize;
  for (int32_t y = 1; y <= size; ++y)
    for (int32_t x = 1; x <= size; ++x) {
      const TSgfSetupPoint& s = game.SetupAt(x, y);
      if (s.HasStone && s.Stone != stNone) table.SetPoint(x, y, s.Stone, shNone, {}, true);
    }
  // Marks and labels as a diagram holds them: a shape on a stone or a mark of
  // its own on an empty point; a number on a stone, any label on an empty
  // point. A letter would take the stone's place, so a stone keeps it off.
  for (int32_t y = 1; y <= size; ++y)
    for (int32_t x = 1; x <= size; ++x) {
      const TSgfSetupPoint& s = game.SetupAt(x, y);
      const stType t = table.Stone(x, y)->StoneType();
      const bool stone = t == stBlack || t == stWhite;
      if (s.Shape != shNone) table.SetPoint(x, y, stone ? t : stInfo, s.Shape, {}, true);
      if (!s.Label.empty() && (!stone || IsNumericLabel(s.Label)))
        table.SetPoint(x, y, stone ? t : stNone, shNone, s.Label, true);
    }
}

}  // namespace

bool ReadSgfData(ZBadukTable& table, std::span<const uint8_t> bytes, TRecordLoad& load) {
  const TSgfGame game = ParseSgf(bytes);
  if (!game.Found) {
    load.Info = game.Info();
    return false;
  }
  if (game.SizeRefused) {
    std::string text(kMsgBadSize);
    if (!game.SizeText.empty()) text.append(" (SZ[").append(game.SizeText).append("])");
    text.append(". ").append(kMsgSizes);
    table.UiServices().MessageBox(text, {}, mbOK | mbIconWarning);
    return true;
  }
  load.Info = game.Info();
  if (table.BoardSize() != game.BoardSize) {
    table.SetBoardSize(game.BoardSize);
    // The clear showed the whole of the old board; show the whole new one.
    table.SetViewRect(0, 0, 0, 0);
  }
  PutSetup(table, game);

  const std::vector<TSgfMove>& moves = game.Moves;
  if (game.FirstPlayer != stNone) table.SetStartStoneType(game.FirstPlayer);
  else if (!moves.empty()) table.SetStartStoneType(moves.front().Colour);
  if (game.FirstNumber > 0) table.SetStartOrderNo(game.FirstNumber);

  std::string& memo = load.Comment;
  auto note = [&](const TSgfComment& c, bool numbered) {
    if (!memo.empty()) memo += "\r\n";
    if (numbered) memo.append("[").append(std::to_string(table.OrderNum())).append("] ");
    memo += c.Text;
  };
  size_t comment = 0;
  for (; comment < game.Comments.size() && game.Comments[comment].AfterMoves == 0; ++comment)
    note(game.Comments[comment], false);

  int64_t refused = 0;
  int64_t tooMany = 0;
  for (size_t i = 0; i < moves.size(); ++i) {
    const TSgfMove& m = moves[i];
    // A stone keeps its colour: the side that was due passes first.
    const stType due = !table.HasMoves() ? table.StartStoneType() : Other(table.CurrStoneType());
    const int32_t next = !table.HasMoves() ? table.StartOrderNo() : table.OrderNum() + 1;
    if (next + (m.Colour != due ? 1 : 0) > kLastMoveNo) {
      tooMany = static_cast<int64_t>(moves.size() - i);
      break;
    }
    if (m.Colour != due) table.PlayMove(0, 0, 0, true);
    if (m.X == 0) {
      table.PlayMove(0, 0, 0, true);
    } else {
      // A mark or label of the start position gives way to the stone played there.
      const stType t = table.Stone(m.X, m.Y)->StoneType();
      if (t == stChar || t == stInfo) table.SetPoint(m.X, m.Y, stNone, shNone, {}, false);
      if (!table.PlayMove(m.X, m.Y, 0, true)) ++refused;
    }
    for (; comment < game.Comments.size() && game.Comments[comment].AfterMoves == i + 1; ++comment)
      note(game.Comments[comment], true);
  }
  load.HasComment = true;

  TLoadReport report;
  if (game.CutOff) report.CutOff();
  const std::string pieces = Utf8ToCp949("개");
  report.Skipped(Utf8ToCp949("첫 수 다음의 배치 "), game.LaterSetup, Utf8ToCp949("곳"));
  report.Skipped(Utf8ToCp949("판 밖의 수와 돌 "), game.OffBoard, pieces);
  report.Skipped(Utf8ToCp949("규칙상 둘 수 없는 수 "), refused, pieces);
  report.MovesPastLast(tooMany);
  report.Skipped(Utf8ToCp949("본 줄기 밖의 변화도 "), game.Variations, pieces);
  report.Skipped(Utf8ToCp949("파일 안의 다른 대국 "), game.OtherGames, pieces);
  // The board has no place for these; the information is lost, the game is not.
  if (!game.Komi.empty()) report.Skipped(Utf8ToCp949("덤(KM[" + game.Komi + "])"));
  if (!game.Handicap.empty()) report.Skipped(Utf8ToCp949("접바둑 치석 수(HA[" + game.Handicap + "])"));
  if (!game.FirstNumberText.empty()) report.Skipped(Utf8ToCp949("범위 밖의 시작 수순(MN[" + game.FirstNumberText + "])"));
  if (!game.UnknownCharset.empty())
    report.Skipped(Utf8ToCp949("문자 집합 " + game.UnknownCharset + "(그대로 읽었습니다)"));
  report.Replaced(game.Replaced);
  report.Show(table.UiServices());
  return true;
}

}  // namespace pel
