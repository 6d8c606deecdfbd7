// tavolin render: the board as the editor shows it, written as a PNG.
#include <cstdio>
#include <string>

#include "CliBoard.h"
#include "Commands.h"
#include "FreeTypeGlyphs.h"
#include "JpegDecoder.h"
#include "PngWriter.h"
#include "formats/GenUtils.h"
#include "platform/ImageDecoder.h"
#include "render/HeadlessWindow.h"
#include "render/Media.h"

namespace pel::cli {

namespace {

TRect ParseView(const std::string& text) {
  int32_t v[4] = {0, 0, 0, 0};
  std::string rest = text;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = rest.find(',');
    const std::string part = i < 3 ? rest.substr(0, comma) : rest;
    if ((i < 3 && comma == std::string::npos) || !TryIntegerText(part, v[i]))
      throw UsageError("--view expects four whole numbers L,T,R,B, e.g. 1,1,10,10, not '" + text + "'");
    if (i < 3) rest = rest.substr(comma + 1);
  }
  return Rect(v[0], v[1], v[2], v[3]);
}

}  // namespace

int RunRender(const Args& args) {
  const std::string* out = args.Value("-o");
  if (!out) out = args.Value("--output");
  if (!out || out->empty()) throw UsageError("no output file given: use -o OUT.png");
  int w = 341, h = 340;
  if (const std::string* size = args.Value("--size")) ParseSize(*size, w, h);
  TRect view;
  const std::string* viewText = args.Value("--view");
  if (viewText) view = ParseView(*viewText);

  auto board = MakeEditorBoard();
  if (!LoadGame(*board, args)) return 1;
  if (args.Value("--move")) board->SetOrderNo(args.IntValue("--move", 0));
  if (viewText) board->SetViewRect(view.Left, view.Top, view.Right, view.Bottom);
  board->SetShowImageBack(args.Has("--image-back"));

  // The ornament through libjpeg, as the desktop shows it.
  SetDefaultJpegDecoder(&NativeJpegDecoder());
  ReloadSharedPictures();
  FreeTypeGlyphs glyphs;
  HeadlessBoard shown(*board, w, h, &glyphs);
  shown.Update();
  WritePng(shown.Pixels(), *out);
  return 0;
}

}  // namespace pel::cli
