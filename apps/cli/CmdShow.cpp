#include <cstdio>
#include <string>

#include "CliBoard.h"
#include "CliText.h"
#include "Commands.h"

namespace pel::cli {

namespace {

char PointChar(stType t) {
  switch (t) {
    case stBlack: return 'X';
    case stWhite: return 'O';
    case stChar: return '#';
    case stInfo: return '+';
    case stHousing: return 'H';
    default: return '.';
  }
}

char ColourChar(stType t) { return t == stWhite ? 'W' : t == stBlack ? 'B' : '?'; }

}  // namespace

int RunShow(const Args& args) {
  auto board = MakeEditorBoard();
  if (!LoadGame(*board, args)) return 1;
  if (args.Value("--move")) board->SetOrderNo(args.IntValue("--move", 0));

  const ZBadukTable& b = *board;
  std::string out;
  for (int y = 1; y <= b.BoardSize(); ++y) {
    for (int x = 1; x <= b.BoardSize(); ++x) out += PointChar(b.Stone(x, y)->StoneType());
    out += '\n';
  }
  std::printf("%s", out.c_str());
  std::printf("OrderNo=%d OrderNum=%d StartOrderNo=%d StartStoneType=%c DeadBlack=%d DeadWhite=%d TimeBlack=%d TimeWhite=%d\n",
              b.OrderNo(), b.OrderNum(), b.StartOrderNo(), ColourChar(b.StartStoneType()), b.DeadBlack(),
              b.DeadWhite(), b.TimeBlack(), b.TimeWhite());
  std::fputs("ReplaceList=", stdout);
  WriteUserText(ToUtf8(b.ReplaceList()));
  std::fputc('\n', stdout);
  return 0;
}

}  // namespace pel::cli
