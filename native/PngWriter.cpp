/*
 * Converts bitmaps to and from PNG with libpng's simplified png_image interface. Both directions
 * go through a packed 8-bit RGB buffer of three bytes per pixel, row after row. EncodePng fills
 * that buffer from the bitmap and has libpng compress it; WritePng hands the result to
 * WriteFileAtomically. DecodePng reads the header, checks the size, has libpng expand the pixels
 * into the buffer, then copies them into the bitmap.
 */
#include "PngWriter.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

#include "NativeFiles.h"

namespace pel {

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  const size_t w = static_cast<size_t>(bitmap.Width()), h = static_cast<size_t>(bitmap.Height());
  // The row stride of 0 passed to libpng below means the rows are packed. For example, a 4 x 2
  // bitmap gives 24 bytes, and pixel (1, 1) starts at (1 * 4 + 1) * 3 = 15.
  std::vector<uint8_t> rgb(w * h * 3);
  for (size_t y = 0; y < h; ++y)
    for (size_t x = 0; x < w; ++x) {
      const TColor c = bitmap.PixelAt(static_cast<int>(x), static_cast<int>(y));
      uint8_t* p = rgb.data() + (y * w + x) * 3;
      p[0] = GetR(c);
      p[1] = GetG(c);
      p[2] = GetB(c);
    }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With a null buffer, libpng only stores the number of bytes it needs in `size`. A size of 0 is
  // treated as a failure.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) || size == 0) {
    png_image_free(&image);
    return {};
  }
  std::vector<uint8_t> out(size);
  // This second pass writes into a buffer of that size and sets `size` to the bytes actually used,
  // which the resize below keeps.
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  out.resize(size);
  return out;
}

void WritePng(const Bitmap& bitmap, const std::string& path) {
  const std::vector<uint8_t> data = EncodePng(bitmap);
  // An empty result comes from an empty bitmap or from a libpng failure; both end up here.
  if (data.empty()) throw std::runtime_error("cannot encode an empty picture as PNG: " + path);
  std::string error;
  const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  if (!WriteFileAtomically(path, bytes, error)) throw std::runtime_error("cannot write " + error);
}

bool DecodePng(const std::vector<uint8_t>& data, Bitmap& bitmap) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (data.empty() || !png_image_begin_read_from_memory(&image, data.data(), data.size())) return false;
  // The format is set after the header is read, so that png_image_finish_read converts any colour
  // type to packed 8-bit RGB.
  image.format = PNG_FORMAT_RGB;
  // Refuse absurd sizes instead of allocating them.
  if (image.width == 0 || image.height == 0 || image.width > 32768 || image.height > 32768) {
    png_image_free(&image);
    return false;
  }
  // PNG_IMAGE_SIZE uses the RGB format set above, so it gives width * 3 * height bytes. At the
  // 32768 limit that is 3,221,225,472 bytes.
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
  const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  bitmap.SetPixelFormat(PixelFormat::pf32bit);
  bitmap.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = rgb.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
      bitmap.SetPixelAt(x, y, RGB(p[0], p[1], p[2]));
    }
  return true;
}

}  // namespace pel
