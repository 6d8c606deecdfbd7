// Random figures with any coordinates on a small bitmap: nothing may reach
// outside it, and every figure drawn twice in not-xor mode must cancel out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzBytes.h"
#include "render/Canvas.h"
#include "render/GraphicLibrary.h"

namespace {

struct Reader : FuzzBytes {
  using FuzzBytes::FuzzBytes;
  // Mostly small coordinates near the bitmap, sometimes anything at all.
  int Coord() {
    const uint8_t kind = Byte();
    // About 200 of every 256 kind bytes give a coordinate from -100 to 155 (a next byte of 150
    // gives 50), which lands on or near the 23 by 17 bitmap.
    if (kind < 200) return static_cast<int>(Byte()) - 100;
    int32_t v = 0;
    // The remaining kinds build a full 32-bit value from four bytes, the first one highest, so
    // 0xFF 0xFF 0xFF 0xFE gives -2. The shift is done on an unsigned value so that large values
    // cannot overflow.
    for (int i = 0; i < 4; ++i) v = static_cast<int32_t>(static_cast<uint32_t>(v) << 8 | Byte());
    return v;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  const pel::PixelFormat formats[] = {pel::PixelFormat::pf16bit, pel::PixelFormat::pf24bit, pel::PixelFormat::pf32bit};
  pel::Bitmap bmp(23, 17, formats[in.Byte() % 3]);
  // Each pixel gets a colour from its x and y, so a figure that moves or changes pixels differs
  // from the copy it is compared with.
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) bmp.SetPixel(x, y, static_cast<pel::TColor>(x * 0x10305 + y * 0x3107));
  pel::Canvas c(bmp);
  int ops = 0;
  while (in.More() && ops++ < 64) {
    const uint8_t op = in.Byte();
    const uint8_t penBits = in.Byte();
    c.Pen.Mode = penBits & 1 ? pel::TPenMode::pmNotXor : pel::TPenMode::pmCopy;
    c.Pen.Style = static_cast<pel::TPenStyle>((penBits >> 1) % 3);
    // penBits >> 3 runs from 0 to 31. Values below 30 give widths 0 to 4, while 30 and 31 take a
    // width from Coord, which may be negative or huge.
    c.Pen.Width = (penBits >> 3) < 30 ? (penBits >> 3) % 5 : in.Coord();
    c.Pen.Color = static_cast<pel::TColor>(in.Byte()) * 0x010101u;
    c.Brush.Style = penBits & 0x80 ? pel::TBrushStyle::bsClear : pel::TBrushStyle::bsSolid;
    c.Brush.Color = static_cast<pel::TColor>(in.Byte()) * 0x000301u;
    const int a = in.Coord(), b = in.Coord(), d = in.Coord(), e = in.Coord();
    std::vector<pel::TPoint> pts;
    for (int i = in.Byte() % 6; i > 0; --i) pts.push_back({in.Coord(), in.Coord()});
    // The copy is the source for cases 7 and 8 and the reference for the cancel check.
    const pel::Bitmap before = bmp;
    auto draw = [&] {
      switch (op % 9) {
        case 0: c.Line(a, b, d, e); break;
        case 1: c.Rectangle(a, b, d, e); break;
        case 2: c.Ellipse(a, b, d, e); break;
        case 3: c.Polygon(pts); break;
        case 4: c.Polyline(pts); break;
        case 5: c.FillRect(pel::Rect(a, b, d, e)); break;
        case 6: c.CopyRect(pel::Rect(a, b, d, e), bmp, pel::Rect(e, d, b, a)); break;
        case 7: c.Draw(a, b, before); break;
        case 8: pel::ResampleRect(before, bmp, pel::Rect(a, b, d, e), pel::Rect(e, a, b, d)); break;
      }
    };
    draw();
    // Only the pen figures of cases 0 to 4 must cancel. Drawing them a second time in not-xor mode
    // has to restore every pixel exactly, or the run aborts.
    if (c.Pen.Mode == pel::TPenMode::pmNotXor && op % 9 <= 4) {
      draw();
      if (!(bmp == before)) std::abort();
    }
  }
  return 0;
}
