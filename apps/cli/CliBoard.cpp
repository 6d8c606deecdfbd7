/*
 * Sets up an editor-styled board with sound off, loads a game into it from --data or a record
 * file, and prints positions. The intended order of calls is LoadGame, then ApplyMove, then
 * WritePosition, since --move needs the loaded game's move range. Sound is forced off after
 * options are applied and after the game is loaded, because either step can turn it on. ParseSize
 * and ToUtf8 are shared helpers for the commands.
 */
#include "CliBoard.h"

#include <cstdio>
#include <string>

#include "CliRecord.h"
#include "CliText.h"
#include "board/BoardDesign.h"
#include "board/BoardText.h"
#include "text/Cp949.h"
#include "text/GenUtils.h"

namespace pel::cli {

namespace {

// Largest side accepted; far beyond any screen, small enough for memory.
constexpr int kMaxSide = 8192;

// Any stone type other than white or black prints as '?'.
char ColourChar(stType t) { return t == stWhite ? 'W' : t == stBlack ? 'B' : '?'; }

}  // namespace

std::unique_ptr<ZBadukTable> MakeEditorBoard() {
  auto board = std::make_unique<ZBadukTable>();
  // A copy, so that turning sound off does not change the shared editor design.
  TBoardDesign design = kEditorBoardDesign;
  design.SoundEnabled = false;
  ApplyBoardDesign(*board, design);
  return board;
}

bool TakeDataString(ZBadukTable& board, const std::string& cp949) {
  if (board.SetDataString(cp949)) return true;
  std::fprintf(stderr, "tavolin: the Data string holds no entry the board could take\n");
  return false;
}

bool LoadGame(ZBadukTable& board, const Args& args) {
  // A --move that is no number is a usage error before any work is done.
  if (args.Value("--move")) args.IntValue("--move", 0);
  // Options are set before the game so that loading sees them.
  if (const std::string* options = args.Value("--options")) board.SetOptionString(FromCommandLine(*options, "--options"));
  // The command line never makes a sound, whatever the options say.
  board.SetSoundEnabled(false);

  const std::string* data = args.Value("--data");
  // --data and a record file exclude each other; with neither given, the throw at the end is
  // reached.
  if (data && !args.positionals.empty()) throw UsageError("give either --data or a record file, not both");
  if (data) return TakeDataString(board, FromCommandLine(*data, "--data"));
  if (!args.positionals.empty()) {
    std::string info;
    return LoadRecordForCli(board, args.positionals[0], args.Has("--make-moves"), info);
  }
  throw UsageError("no game given: use --data STRING or a record file");
}

void ApplyMove(ZBadukTable& board, const Args& args) {
  if (!args.Value("--move")) return;
  const int n = args.IntValue("--move", 0);
  // Computed in 64 bits so that subtracting 1 cannot overflow. For example, with StartOrderNo 1
  // and OrderNum 120, n may be 0 to 120, where 0 is the position before the first move.
  const int64_t first = static_cast<int64_t>(board.StartOrderNo()) - 1;
  if (n < first || n > board.OrderNum())
    throw UsageError("--move " + std::to_string(n) + " is not in this game, whose moves run from " +
                     std::to_string(first) + " to " + std::to_string(board.OrderNum()));
  board.SetOrderNo(n);
}

void WritePosition(const ZBadukTable& b) {
  std::string out = PrintBoard(b);
  out += "OrderNo=" + std::to_string(b.OrderNo()) + " OrderNum=" + std::to_string(b.OrderNum()) +
         " StartOrderNo=" + std::to_string(b.StartOrderNo()) + " StartStoneType=" + ColourChar(b.StartStoneType()) +
         " DeadBlack=" + std::to_string(b.DeadBlack()) + " DeadWhite=" + std::to_string(b.DeadWhite()) +
         " TimeBlack=" + std::to_string(b.TimeBlack()) + " TimeWhite=" + std::to_string(b.TimeWhite()) +
         "\nReplaceList=";
  // The board and counters are written raw; only ReplaceList, which is the record's own text, goes
  // through WriteUserText.
  std::fwrite(out.data(), 1, out.size(), stdout);
  WriteUserText(ToUtf8(b.ReplaceList()));
  std::fputc('\n', stdout);
}

void ParseSize(const std::string& flag, const std::string& text, int& w, int& h) {
  const size_t x = text.find_first_of("xX");
  int32_t a = 0, b = 0;
  // The digit checks refuse signs, spaces and any second 'x'. For example, "341x340" gives 341 and
  // 340, "3x4x5" fails because "4x5" holds a non-digit, and "0x5" parses but fails the range
  // check.
  if (x == std::string::npos || !TryIntegerText(text.substr(0, x), a) || !TryIntegerText(text.substr(x + 1), b) ||
      text.substr(0, x).find_first_not_of("0123456789") != std::string::npos ||
      text.substr(x + 1).find_first_not_of("0123456789") != std::string::npos)
    throw UsageError(flag + " expects WIDTHxHEIGHT, e.g. 341x340, not '" + text + "'");
  if (a < 1 || b < 1 || a > kMaxSide || b > kMaxSide)
    throw UsageError(flag + ": width and height must lie in 1.." + std::to_string(kMaxSide));
  w = a;
  h = b;
}

std::string ToUtf8(const std::string& cp949) { return Cp949ToUtf8(cp949); }

}  // namespace pel::cli
