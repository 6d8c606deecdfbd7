/*
 * Decodes JPEG bytes through libjpeg into a 24-bit Bitmap. Library errors leave through a longjmp
 * back into DecodeInto, which destroys the decompressor and resets the bitmap. Oversized pictures
 * are refused once the header is read, before any pixel memory is taken, and scanlines are copied
 * one at a time with red and blue swapped.
 */
#include "JpegDecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace pel {

namespace {

// Pictures larger than this are refused before any pixel memory is taken.
constexpr unsigned long kMaxPixels = 1ul << 26;

// pub comes first, so the cinfo->err pointer to it can be cast back to the whole struct.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

extern "C" void JumpOnError(j_common_ptr cinfo) {
  // Replaces libjpeg's default error exit, which ends the process.
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

extern "C" void IgnoreMessage(j_common_ptr) {}

// Only trivially destructible locals live here, so a jump out of libjpeg skips no destructor.
bool DecodeInto(const uint8_t* data, size_t size, Bitmap& out) {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = JumpOnError;
  err.pub.output_message = IgnoreMessage;
  // setjmp gives 0 when first called; after a jump out of libjpeg the half-filled bitmap is
  // dropped.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    out = Bitmap();
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
      static_cast<unsigned long>(cinfo.image_width) * cinfo.image_height > kMaxPixels) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int width = static_cast<int>(cinfo.output_width);
  const int height = static_cast<int>(cinfo.output_height);
  // The component count is known only after start_decompress.
  if (cinfo.output_components != 3 || width <= 0 || height <= 0) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // The row buffer comes from the image pool and is freed with the decompressor.
  JSAMPARRAY line = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              cinfo.output_width * 3, 1);
  out.SetPixelFormat(PixelFormat::pf24bit);
  out.SetSize(width, height);
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = static_cast<int>(cinfo.output_scanline);
    // When no line comes back the loop stops, leaving the remaining rows as SetSize made them.
    if (jpeg_read_scanlines(&cinfo, line, 1) != 1) break;
    uint8_t* dst = out.Row(y);
    const JSAMPLE* src = line[0];
    for (int x = 0; x < width; ++x) {
      // RGB from libjpeg is stored blue first in the bitmap.
      dst[3 * x] = src[3 * x + 2];
      dst[3 * x + 1] = src[3 * x + 1];
      dst[3 * x + 2] = src[3 * x];
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

}  // namespace

bool LibJpegDecoder::Decode(std::span<const uint8_t> bytes, Bitmap& out) {
  // Cleared first, so every failure returns an empty bitmap.
  out = Bitmap();
  if (bytes.empty()) return false;
  return DecodeInto(bytes.data(), bytes.size(), out);
}

LibJpegDecoder& NativeJpegDecoder() {
  static LibJpegDecoder decoder;
  return decoder;
}

}  // namespace pel
