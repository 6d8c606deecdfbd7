// The board's media. The build turns the files of src/resources/media into
// arrays (MediaData.inc, made by tools/embed_assets.py): as they are, or, in
// the web build (PELMORAT_PACKED_MEDIA), packed so that the page's gzip
// squeezes them and without the ornament, which the page brings; this file
// unpacks them on first use.
#include "resources/EmbeddedMedia.h"

#ifdef PELMORAT_PACKED_MEDIA
#include <cstring>
#include <vector>
#endif

namespace pel {

namespace {

#include "MediaData.inc"

#ifdef PELMORAT_PACKED_MEDIA

struct BlankPicture {
  std::vector<uint8_t> Jpeg, Rgb;
  int Width = 0, Height = 0;
};

BlankPicture& Blank() {
  static BlankPicture blank;
  return blank;
}

void Put16(uint8_t* b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* b, size_t at, uint32_t v) {
  Put16(b, at, v);
  Put16(b, at + 2, v >> 16);
}

constexpr size_t kWoodStride = (kWoodWidth + 3) & ~3;
constexpr size_t kWoodOffset = 14 + 40 + sizeof kWoodPalette;
constexpr size_t kWoodFileSize = kWoodOffset + kWoodStride * kWoodHeight;

// An uncompressed 8-bit bitmap file (rows bottom-up, each padded to 4 bytes)
// holding the wood's palette and indices. Built once, in static storage that
// starts zeroed, through plain pointers: the page runs this before its first
// board, in code the engine has not yet optimised.
std::span<const uint8_t> Wood() {
  static uint8_t b[kWoodFileSize];
  static const bool built = [] {
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(kWoodFileSize));
    Put32(b, 10, static_cast<uint32_t>(kWoodOffset));
    Put32(b, 14, 40);
    Put32(b, 18, kWoodWidth);
    Put32(b, 22, kWoodHeight);
    Put16(b, 26, 1);
    Put16(b, 28, 8);
    Put32(b, 46, kWoodColours);
    std::memcpy(b + 54, kWoodPalette, sizeof kWoodPalette);
    const uint8_t* r = kWoodResiduals;
    // Column by column from the top row, which is the file's last.
    for (int x = 0; x < kWoodWidth; ++x) {
      uint8_t* at = b + kWoodOffset + kWoodStride * (kWoodHeight - 1) + x;
      int up = 0, above = 0;
      for (int y = 0; y < kWoodHeight; ++y, at -= kWoodStride) {
        const int guess = y >= 2 ? 2 * up - above : up;
        above = up;
        up = *at = static_cast<uint8_t>(*r++ + guess);
      }
    }
    return true;
  }();
  (void)built;
  return b;
}

// A stone's bitmap file from its stored form: each byte of the rows was kept
// as its difference from the byte above it, which the page's gzip squeezes.
std::vector<uint8_t> Rows(std::span<const uint8_t> stored) {
  std::vector<uint8_t> file(stored.begin(), stored.end());
  uint8_t* b = file.data();
  const size_t offset = b[10] | b[11] << 8 | b[12] << 16 | static_cast<size_t>(b[13]) << 24;
  const size_t width = b[18] | b[19] << 8, bits = b[28];
  const size_t stride = (width * bits + 31) / 32 * 4;
  for (size_t k = offset + stride; k < file.size(); ++k) b[k] = static_cast<uint8_t>(b[k] + b[k - stride]);
  return file;
}

const std::vector<uint8_t>& Stone(int which) {
  static const std::vector<uint8_t> files[2] = {Rows(kBMP_STONEBLACK_OPAQ), Rows(kBMP_STONEWHITE_OPAQ)};
  return files[which];
}

#else

struct BlankPicture {
  std::span<const uint8_t> Jpeg, Rgb;
  int Width = 0, Height = 0;
};

const BlankPicture& Blank() {
  static constexpr BlankPicture blank{kJPG_BLANK, kBlankRgb, kBlankWidth, kBlankHeight};
  return blank;
}

std::span<const uint8_t> Wood() { return kBMP_TABLEWOOD; }

std::span<const uint8_t> Stone(int which) { return which ? kBMP_STONEWHITE_OPAQ : kBMP_STONEBLACK_OPAQ; }

#endif

}  // namespace

#ifdef PELMORAT_PACKED_MEDIA
PackedSound StoneSoundPacked() { return {kStoneSoundChannels, kStoneSoundRate, kStoneSoundPcm8}; }

void SetBlankPicture(std::span<const uint8_t> jpeg, std::span<const uint8_t> rgb, int width, int height) {
  BlankPicture& blank = Blank();
  blank.Jpeg.assign(jpeg.begin(), jpeg.end());
  blank.Rgb.assign(rgb.begin(), rgb.end());
  blank.Width = width;
  blank.Height = height;
}
#endif

std::span<const uint8_t> FindResource(std::string_view name) {
  if (name == "BMP_TABLEWOOD") return Wood();
  if (name == "BMP_STONEBLACK_OPAQ") return Stone(0);
  if (name == "BMP_STONEWHITE_OPAQ") return Stone(1);
  if (name == "JPG_BLANK") return Blank().Jpeg;
#ifndef PELMORAT_PACKED_MEDIA
  if (name == "WAV_SETSTONE") return kWAV_SETSTONE;
#endif
  return {};
}

DecodedPicture BlankPictureDecoded() { return {Blank().Width, Blank().Height, Blank().Rgb}; }

}  // namespace pel
