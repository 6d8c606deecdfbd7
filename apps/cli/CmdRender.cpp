// tavolin render: the board as the editor shows it, written as a PNG.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "CliBoard.h"
#include "CliRecord.h"
#include "CliText.h"
#include "Commands.h"
#include "FreeTypeGlyphs.h"
#include "JpegDecoder.h"
#include "NativeFiles.h"
#include "PngWriter.h"
#include "text/GenUtils.h"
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
  if (!out || out->empty()) throw UsageError("no output file given: use -o OUT.png (or -o - for standard output)");
  // "-" is standard output, as for other tools; a picture is no text for a terminal.
  const bool toStdout = *out == "-";
  if (toStdout && StdoutIsTerminal())
    throw UsageError("standard output is a terminal: redirect it, or name a file with -o");
  int w = 341, h = 340;
  if (const std::string* size = args.Value("--size")) ParseSize("--size", *size, w, h);
  TRect view;
  const std::string* viewText = args.Value("--view");
  if (viewText) view = ParseView(*viewText);

  // A FIFO, a device or the record file read is refused before any work is done for it.
  if (!toStdout) {
    std::string why = WhyUnwritable(*out);
    if (why.empty() && !args.positionals.empty()) why = WhyNotOverInput(*out, args.positionals[0]);
    if (!why.empty()) {
      std::fprintf(stderr, "tavolin render: cannot write %s: %s\n", EscapeControls(*out).c_str(), why.c_str());
      return 1;
    }
  }

  auto board = MakeEditorBoard();
  if (!LoadGame(*board, args)) return 1;
  ApplyMove(*board, args);
  if (viewText) board->SetViewRect(view.Left, view.Top, view.Right, view.Bottom);
  board->SetShowImageBack(args.Has("--image-back"));

  // The ornament through libjpeg, as the desktop shows it.
  SetDefaultJpegDecoder(&NativeJpegDecoder());
  ReloadSharedPictures();
  FreeTypeGlyphs glyphs;
  HeadlessBoard shown(*board, w, h, &glyphs);
  shown.Update();
  if (toStdout) {
    const std::vector<uint8_t> png = EncodePng(shown.Pixels());
    if (png.empty()) throw std::runtime_error("cannot encode the picture as PNG");
    if (std::fwrite(png.data(), 1, png.size(), stdout) != png.size() || std::fflush(stdout) != 0)
      throw std::runtime_error("cannot write the picture to standard output");
  } else {
    WritePng(shown.Pixels(), *out);
  }
  return 0;
}

}  // namespace pel::cli
