// The embedded media: formats, sizes and the properties the board relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "JpegDecoder.h"
#include "platform/ImageDecoder.h"
#include "render/BmpDecoder.h"
#include "render/Media.h"
#include "resources/EmbeddedMedia.h"
#include "resources/EmbeddedPictures.h"
#include "resources/WaveSamples.h"

namespace pel {
namespace {

// Colour the stone pictures fill their background with; each stone must show it in its top-left 8
// × 8 block and at all four corners.
constexpr TColor kKey = RGB(255, 208, 128);

// Reads four bytes at offset at as a little-endian unsigned value, the order BMP and RIFF headers
// use; bytes 01 00 00 00 give 1. The caller must keep at + 3 inside the span.
uint32_t U32(std::span<const uint8_t> d, size_t at) {
  return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
         (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}
// Two-byte little-endian counterpart of U32; bytes 18 00 give 24.
uint16_t U16(std::span<const uint8_t> d, size_t at) { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); }

// Decodes a named embedded BMP and records a non-fatal failure tagged with the name if decoding
// fails. It returns whatever bitmap the decoder left, so the test can still check its size.
Bitmap Decoded(const char* name) {
  Bitmap bmp;
  EXPECT_TRUE(DecodeBmp(FindResource(name), bmp)) << name;
  return bmp;
}

// Brightness with the 299/587/114 weights in integer thousandths, truncated; white gives 255 and
// pure red gives 255 × 299 / 1000 = 76.
int Luma(TColor c) { return (GetR(c) * 299 + GetG(c) * 587 + GetB(c) * 114) / 1000; }

TEST(MediaWood, PaletteRleBitmapWithTheBoardsMeanColour) {
  const auto file = FindResource("BMP_TABLEWOOD");
  // The 14-byte file header and 40-byte info header come first, 54 bytes. Offset 28 holds bits per
  // pixel, 30 the compression and 46 the palette size, where 0 means the full 2^8 = 256 entries.
  ASSERT_GT(file.size(), 54u);
  EXPECT_EQ(U16(file, 28), 8);  // bits per pixel
  EXPECT_EQ(U32(file, 30), 1u);  // RLE-8
  EXPECT_TRUE(U32(file, 46) == 0 || U32(file, 46) == 256);
  const Bitmap wood = Decoded("BMP_TABLEWOOD");
  ASSERT_EQ(wood.Width(), 250);
  ASSERT_EQ(wood.Height(), 250);
  // The palette-coded file comes out as a 24-bit bitmap, so each pixel holds its palette colour
  // directly.
  EXPECT_EQ(wood.Format(), PixelFormat::pf24bit);
  // Channel sums for the mean colour, divided later by 62500 = 250 × 250 pixels.
  double sum[3] = {0, 0, 0};
  double dx = 0, dy = 0;  // mean change to the right and downwards
  for (int y = 0; y < 250; ++y)
    for (int x = 0; x < 250; ++x) {
      const TColor c = wood.Pixel(x, y);
      sum[0] += GetR(c);
      sum[1] += GetG(c);
      sum[2] += GetB(c);
      // Both sums cover 250 × 249 neighbour pairs, so dx and dy can be compared without
      // normalising.
      if (x + 1 < 250) dx += std::abs(Luma(c) - Luma(wood.Pixel(x + 1, y)));
      if (y + 1 < 250) dy += std::abs(Luma(c) - Luma(wood.Pixel(x, y + 1)));
    }
  EXPECT_NEAR(sum[0] / 62500, 253, 3);
  EXPECT_NEAR(sum[1] / 62500, 211, 3);
  EXPECT_NEAR(sum[2] / 62500, 121, 3);
  // The grain runs vertically: colours change across it far more than along it.
  EXPECT_GT(dx, 3 * dy);
}

TEST(MediaStones, TrueColourPicturesOnTheKeyColour) {
  for (const char* name : {"BMP_STONEBLACK_OPAQ", "BMP_STONEWHITE_OPAQ"}) {
    SCOPED_TRACE(name);
    const auto file = FindResource(name);
    ASSERT_GT(file.size(), 54u);
    // A plain 24-bit file: compression 0 at offset 30 means uncompressed rows.
    EXPECT_EQ(U16(file, 28), 24);
    EXPECT_EQ(U32(file, 30), 0u);
    const Bitmap stone = Decoded(name);
    ASSERT_EQ(stone.Width(), 50);
    ASSERT_EQ(stone.Height(), 50);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) EXPECT_EQ(stone.Pixel(x, y), kKey) << x << "," << y;
    for (int y : {0, 49})
      for (int x : {0, 49}) EXPECT_EQ(stone.Pixel(x, y), kKey) << x << "," << y;
    // The disc reaches to within two pixels of each edge.
    EXPECT_NE(stone.Pixel(25, 2), kKey);
    EXPECT_NE(stone.Pixel(2, 25), kKey);
    EXPECT_NE(stone.Pixel(47, 25), kKey);
    EXPECT_NE(stone.Pixel(25, 47), kKey);
  }
  const Bitmap black = Decoded("BMP_STONEBLACK_OPAQ");
  // The black stone stays dark at its centre and lower right. The point up and left of centre must
  // be at least 30 luma levels brighter than the point mirrored down and right.
  EXPECT_LT(Luma(black.Pixel(25, 25)), 60);
  EXPECT_LT(Luma(black.Pixel(36, 36)), 40);
  EXPECT_GT(Luma(black.Pixel(17, 15)), Luma(black.Pixel(33, 35)) + 30);  // highlight up left

  const Bitmap white = Decoded("BMP_STONEWHITE_OPAQ");
  const TColor centre = white.Pixel(25, 25);
  // The white stone's centre is a light grey with red a little above green and blue; each channel
  // may be off by 6.
  EXPECT_NEAR(GetR(centre), 215, 6);
  EXPECT_NEAR(GetG(centre), 210, 6);
  EXPECT_NEAR(GetB(centre), 210, 6);
  // Same lighting rule as the black stone with a smaller margin: brighter up left, darker down
  // right of the centre.
  EXPECT_GT(Luma(white.Pixel(17, 15)), Luma(centre) + 15);
  EXPECT_LT(Luma(white.Pixel(36, 36)), Luma(centre));
}

// The markers of the JPEG file up to the first scan.
struct JpegFrame {
  // Zero in every field means no frame header was found.
  int marker = 0, precision = 0, height = 0, width = 0, components = 0;
};

// Walks the segments after the two SOI bytes. Each segment starts with 0xFF, a marker byte and a
// big-endian length that counts its own two bytes, so the next one begins 2 + len bytes on. The
// walk stops at the first marker in 0xC0–0xCF other than 0xC4, 0xC8 and 0xCC, and reads precision,
// height, width and component count from the bytes after the length. A byte that is not 0xFF, or
// data that ends first, leaves f all zero.
JpegFrame FirstFrame(std::span<const uint8_t> j) {
  JpegFrame f;
  size_t pos = 2;
  while (pos + 4 <= j.size() && j[pos] == 0xFF) {
    const int marker = j[pos + 1];
    const size_t len = static_cast<size_t>(j[pos + 2] << 8 | j[pos + 3]);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // The frame fields reach pos + 9, so a header cut short ends the walk instead of reading
      // past the end.
      if (pos + 10 > j.size()) break;
      f = {marker, j[pos + 4], j[pos + 5] << 8 | j[pos + 6], j[pos + 7] << 8 | j[pos + 8], j[pos + 9]};
      break;
    }
    pos += 2 + len;
  }
  return f;
}

TEST(MediaOrnament, ProgressiveJpegOfThreeComponents) {
  const auto jpg = FindResource("JPG_BLANK");
  ASSERT_GT(jpg.size(), 4u);
  EXPECT_EQ(jpg[0], 0xFF);
  EXPECT_EQ(jpg[1], 0xD8);
  const JpegFrame f = FirstFrame(jpg);
  EXPECT_EQ(f.marker, 0xC2);  // progressive, Huffman coded
  EXPECT_EQ(f.precision, 8);
  EXPECT_EQ(f.width, 100);
  EXPECT_EQ(f.height, 80);
  EXPECT_EQ(f.components, 3);

  Bitmap bmp;
  // The native decode must have the frame's 100 × 80 size before the pixel loop below indexes it.
  ASSERT_TRUE(NativeJpegDecoder().Decode(jpg, bmp));
  ASSERT_EQ(bmp.Width(), 100);
  ASSERT_EQ(bmp.Height(), 80);
  // The pixels kept for the web build are what libjpeg gives.
  const DecodedPicture pre = BlankPictureDecoded();
  ASSERT_EQ(pre.Width, 100);
  ASSERT_EQ(pre.Height, 80);
  // Three bytes per pixel in row-major order, 24000 bytes, which the index (y × 100 + x) × 3
  // relies on.
  ASSERT_EQ(pre.Rgb.size(), 100u * 80u * 3u);
  int worst = 0;
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) {
      const TColor c = bmp.Pixel(x, y);
      const uint8_t* p = &pre.Rgb[static_cast<size_t>(y * 100 + x) * 3];
      worst = std::max({worst, std::abs(GetR(c) - p[0]), std::abs(GetG(c) - p[1]), std::abs(GetB(c) - p[2])});
      r += GetR(c);
      g += GetG(c);
      b += GetB(c);
    }
  // The two decodes may differ by rounding only: at most 2 in any channel of any pixel.
  EXPECT_LE(worst, 2);
  // Grey-green: green leads a little, no channel far from the others.
  EXPECT_GT(g, r);
  EXPECT_GT(g, b);
  // Dividing by 8000 pixels turns the sums into channel means; green may lead blue by less than
  // 40.
  EXPECT_LT(g / 8000 - b / 8000, 40);
}

TEST(MediaOrnament, TilesWithoutSeams) {
  Bitmap bmp;
  ASSERT_TRUE(NativeJpegDecoder().Decode(FindResource("JPG_BLANK"), bmp));
  // Across the seam of two tiles colours change no more than between neighbours inside.
  auto step = [&](int x0, int y0, int x1, int y1) { return std::abs(Luma(bmp.Pixel(x0, y0)) - Luma(bmp.Pixel(x1, y1))); };
  // seamX adds the 80 steps from the last column back to the first, as when the picture repeats to
  // the right. innerX adds each row's mean step, so it is 80 times the average step inside. The
  // bound allows twice that plus one level per row, and the vertical pair works the same way over
  // 100 columns.
  double seamX = 0, innerX = 0, seamY = 0, innerY = 0;
  for (int y = 0; y < 80; ++y) {
    seamX += step(99, y, 0, y);
    for (int x = 0; x < 99; ++x) innerX += step(x, y, x + 1, y) / 99.0;
  }
  for (int x = 0; x < 100; ++x) {
    seamY += step(x, 79, x, 0);
    for (int y = 0; y < 79; ++y) innerY += step(x, y, x, y + 1) / 79.0;
  }
  EXPECT_LT(seamX, 2 * innerX + 80);
  EXPECT_LT(seamY, 2 * innerY + 100);
}

TEST(MediaSound, ShortClickInEightBitMono) {
  const auto wav = FindResource("WAV_SETSTONE");
  WaveInfo info;
  ASSERT_TRUE(ParseWave(wav, info));
  // The RIFF size field leaves out the 8 bytes of the RIFF id and the field itself.
  EXPECT_EQ(U32(wav, 4), wav.size() - 8);
  EXPECT_EQ(info.FormatTag, 1);
  EXPECT_EQ(info.Channels, 1);
  EXPECT_EQ(info.SamplesPerSec, 11025u);
  EXPECT_EQ(info.BitsPerSample, 8);
  // 11025 samples a second × 1 channel × 1 byte; block align is one byte per frame.
  EXPECT_EQ(U32(wav, 28), 11025u);  // bytes per second
  EXPECT_EQ(U16(wav, 32), 1);       // block align
  ASSERT_EQ(info.Samples.size(), 1710u);
  int lo = 255, hi = 0;
  // Within the first 200 samples the click must reach 254 or above, or 1 or below.
  for (uint8_t s : info.Samples.first(200)) {
    lo = std::min<int>(lo, s);
    hi = std::max<int>(hi, s);
  }
  EXPECT_TRUE(hi >= 254 || lo <= 1) << lo << ".." << hi;  // full level
  // From sample 1100 to the end every byte is 128, which is silence in unsigned 8-bit PCM.
  for (size_t i = 1100; i < info.Samples.size(); ++i) EXPECT_EQ(info.Samples[i], 128) << i;
}

TEST(MediaSound, WaveParserRefusesDamagedFiles) {
  const auto wav = FindResource("WAV_SETSTONE");
  // Dropping the last byte leaves the data chunk one byte short of its stated size.
  std::vector<uint8_t> cut(wav.begin(), wav.end() - 1);
  WaveInfo info;
  EXPECT_FALSE(ParseWave(cut, info));  // data chunk runs past the end
  std::vector<uint8_t> noFormat(wav.begin(), wav.end());
  // Offset 12 is the first chunk id after the RIFF header and the WAVE tag, so the fmt chunk is no
  // longer found.
  noFormat[12] = 'x';
  EXPECT_FALSE(ParseWave(noFormat, info));
  EXPECT_FALSE(ParseWave(wav.first(11), info));
  // Every strict prefix, from empty to one byte short, is refused, so no length is accepted before
  // the whole data chunk is present.
  for (size_t len = 0; len < wav.size(); ++len) EXPECT_FALSE(ParseWave(wav.first(len), info)) << len;
}

// A RIFF WAVE with the given format and data bytes.
std::vector<uint8_t> Wave(uint16_t formatTag, uint16_t channels, uint32_t rate, uint16_t bits,
                          std::vector<uint8_t> data) {
  std::vector<uint8_t> w;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint32_t v) {
    w.push_back(static_cast<uint8_t>(v));
    w.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
  const uint32_t size = static_cast<uint32_t>(data.size());
  tag("RIFF");
  // The RIFF size covers WAVE (4), the fmt chunk (8 + 16), the data chunk header (8), the data and
  // its pad byte; 3 data bytes give 36 + 3 + 1 = 40.
  u32(36 + size + (size & 1));
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(formatTag);
  u16(channels);
  u32(rate);
  // Byte rate and block align come from the arguments: 44100 Hz, 2 channels and 16 bits give
  // 176400 and 4. With 12 bits and one channel, integer division gives a block align of 1.
  u32(rate * channels * bits / 8);
  u16(channels * bits / 8);
  u16(bits);
  tag("data");
  u32(size);
  w.insert(w.end(), data.begin(), data.end());
  // RIFF chunks are word aligned, so odd data gets a zero pad byte that the data size does not
  // count.
  if (size & 1) w.push_back(0);
  return w;
}

TEST(MediaSound, PcmDecodesToSignedSixteenBitFrames) {
  struct Case {
    const char* what;
    std::vector<uint8_t> wave;
    uint16_t channels;
    uint32_t rate;
    std::vector<int16_t> samples;
  };
  // Expected samples, traced. 8-bit values are shifted by 128 and scaled by 256, so 0xFF gives 127
  // × 256 = 32512. The 24-bit bytes AA 34 12 are the value 0x1234AA, whose top 16 bits are 0x1234.
  // The 6-byte stereo case holds one whole 4-byte frame, and its last 2 bytes are dropped.
  const Case cases[] = {
      {"8-bit: unsigned around 128", Wave(1, 1, 11025, 8, {0x00, 0x80, 0xFF, 0x81}), 1, 11025,
       {-32768, 0, 32512, 256}},
      {"16-bit little-endian", Wave(1, 1, 22050, 16, {0x34, 0x12, 0x00, 0x80, 0xFF, 0xFF}), 1, 22050,
       {0x1234, -32768, -1}},
      {"16-bit stereo stays interleaved", Wave(1, 2, 44100, 16, {1, 0, 2, 0, 3, 0, 4, 0}), 2, 44100, {1, 2, 3, 4}},
      {"24-bit keeps its top 16 bits", Wave(1, 1, 48000, 24, {0xAA, 0x34, 0x12, 0x55, 0x00, 0x80}), 1, 48000,
       {0x1234, -32768}},
      {"32-bit keeps its top 16 bits", Wave(1, 1, 8000, 32, {0xAA, 0xBB, 0xFE, 0x7F}), 1, 8000, {0x7FFE}},
      {"a last frame cut short is dropped", Wave(1, 2, 8000, 16, {1, 0, 2, 0, 3, 0}), 2, 8000, {1, 2}},
  };
  for (const Case& c : cases) {
    TSoundSamples sound;
    ASSERT_TRUE(DecodeWaveSamples(c.wave, sound)) << c.what;
    EXPECT_EQ(sound.Channels, c.channels) << c.what;
    EXPECT_EQ(sound.Rate, c.rate) << c.what;
    EXPECT_EQ(sound.Samples, c.samples) << c.what;
    // Frames() counts samples per channel: 4 interleaved stereo samples make 2 frames.
    EXPECT_EQ(sound.Frames(), c.samples.size() / c.channels) << c.what;
  }
}

TEST(MediaSound, WhatIsNoPlayablePcmDecodesToNothing) {
  struct Case {
    const char* what;
    std::vector<uint8_t> wave;
  };
  // A 144-byte file whose data chunk claims 100 bytes, cut to 60 so that only 16 of them remain.
  std::vector<uint8_t> cut = Wave(1, 1, 11025, 8, std::vector<uint8_t>(100, 0x80));
  cut.resize(60);
  const Case cases[] = {
      {"not PCM", Wave(3, 1, 44100, 32, std::vector<uint8_t>(8))},
      {"12 bits", Wave(1, 1, 44100, 12, std::vector<uint8_t>(8))},
      {"no channels", Wave(1, 0, 44100, 16, std::vector<uint8_t>(8))},
      {"no rate", Wave(1, 1, 0, 16, std::vector<uint8_t>(8))},
      {"not one whole frame", Wave(1, 2, 44100, 16, {1, 2, 3})},
      {"data cut off", cut},
      {"not a wave", {'R', 'I', 'F', 'X', 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    TSoundSamples sound;
    // Filled with non-empty values so the test shows that a failed decode clears both fields
    // rather than leaving them as they were.
    sound.Channels = 9;
    sound.Samples = {1};
    EXPECT_FALSE(DecodeWaveSamples(c.wave, sound)) << c.what;
    EXPECT_EQ(sound.Channels, 0) << c.what;
    EXPECT_TRUE(sound.Samples.empty()) << c.what;
  }
}

TEST(MediaSound, PlacementSoundDecodesSampleForSample) {
  WaveInfo info;
  ASSERT_TRUE(ParseWave(FindResource("WAV_SETSTONE"), info));
  const TSoundSamples& sound = StoneSoundSamples();
  ASSERT_EQ(sound.Samples.size(), info.Samples.size());
  for (size_t i = 0; i < info.Samples.size(); ++i)
    ASSERT_EQ(sound.Samples[i], (info.Samples[i] - 128) * 256) << i;
}

// Reads a whole file as bytes. A file that can't be opened gives an empty vector, which the media
// loop below asserts against.
std::vector<uint8_t> AssetFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The build embeds the asset files beside the code; what the core hands out
// is those files byte for byte, every one of them.
TEST(MediaResources, EmbeddedBytesAreTheAssetFiles) {
  // PELMORAT_SOURCE_DIR must be defined at compile time as the source tree that holds
  // src/resources.
  const std::filesystem::path resources = std::filesystem::path(PELMORAT_SOURCE_DIR) / "src" / "resources";
  const struct {
    const char* Name;
    const char* File;
  } media[] = {{"BMP_TABLEWOOD", "BMP_TABLEWOOD.bmp"},
               {"BMP_STONEBLACK_OPAQ", "BMP_STONEBLACK_OPAQ.bmp"},
               {"BMP_STONEWHITE_OPAQ", "BMP_STONEWHITE_OPAQ.bmp"},
               {"JPG_BLANK", "JPG_BLANK.jpg"},
               {"WAV_SETSTONE", "WAV_SETSTONE.wav"}};
  for (const auto& m : media) {
    const std::vector<uint8_t> file = AssetFile(resources / "media" / m.File);
    ASSERT_FALSE(file.empty()) << m.File;
    const auto embedded = FindResource(m.Name);
    // The four-iterator std::equal also fails when the lengths differ, so a truncated or extended
    // embed is caught.
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), file.begin(), file.end())) << m.Name;
  }
  int pictures = 0;
  // Every .bmp in the pictures folder must be embedded under its file name. Other extensions are
  // skipped, and more than 30 must be found.
  for (const auto& entry : std::filesystem::directory_iterator(resources / "pictures")) {
    if (entry.path().extension() != ".bmp") continue;
    ++pictures;
    const std::vector<uint8_t> file = AssetFile(entry.path());
    const auto embedded = FindPictureFile(entry.path().filename().string());
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), file.begin(), file.end())) << entry.path();
  }
  EXPECT_GT(pictures, 30);
  // The ornament's pixels for hosts without a JPEG decoder: JPG_BLANK.ppm's.
  const std::vector<uint8_t> ppm = AssetFile(resources / "media" / "JPG_BLANK.ppm");
  const std::string header = "P6\n100 80\n255\n";
  // The header is 14 bytes and the pixels are 100 × 80 × 3 = 24000 bytes of RGB.
  ASSERT_EQ(ppm.size(), header.size() + 24000u);
  const DecodedPicture blank = BlankPictureDecoded();
  EXPECT_TRUE(std::equal(blank.Rgb.begin(), blank.Rgb.end(), ppm.begin() + static_cast<ptrdiff_t>(header.size()), ppm.end()));
}

TEST(MediaResources, UnknownNamesAreEmpty) {
  // Lookup is exact: a prefix of a real name, the empty name and a lowercase spelling all return
  // an empty span.
  EXPECT_TRUE(FindResource("BMP_TABLE").empty());
  EXPECT_TRUE(FindResource("").empty());
  EXPECT_TRUE(FindResource("bmp_tablewood").empty());
}

// Restores the shared set and the decoder whatever a test did to them.
class MediaShared : public testing::Test {
 protected:
  // The decoder is restored before the reload, so the shared pictures are rebuilt with it and
  // later tests see them as before.
  void TearDown() override {
    SetDefaultJpegDecoder(saved_);
    ReloadSharedPictures();
  }
  // Taken when the fixture is constructed, before the test body changes the decoder.
  IJpegDecoder* saved_ = DefaultJpegDecoder();
};

TEST_F(MediaShared, LoadsAllFourPictures) {
  // With no decoder the ornament still loads at 100 × 80, from the stored pixels.
  SetDefaultJpegDecoder(nullptr);
  ReloadSharedPictures();
  EXPECT_EQ(WoodImage().Width(), 250);
  EXPECT_EQ(BlackStoneSource().Width(), 50);
  EXPECT_EQ(WhiteStoneSource().Height(), 50);
  ASSERT_EQ(BackImage().Width(), 100);
  ASSERT_EQ(BackImage().Height(), 80);
  // Kept in its own Bitmap so it can be compared after the next reload replaces BackImage.
  const Bitmap fromPixels = BackImage();

  SetDefaultJpegDecoder(&NativeJpegDecoder());
  ReloadSharedPictures();
  ASSERT_EQ(BackImage().Width(), 100);
  int worst = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) {
      const TColor a = BackImage().Pixel(x, y), b = fromPixels.Pixel(x, y);
      worst = std::max({worst, std::abs(GetR(a) - GetR(b)), std::abs(GetG(a) - GetG(b)), std::abs(GetB(a) - GetB(b))});
    }
  // Native decoding and the stored pixels agree to within 2 per channel.
  EXPECT_LE(worst, 2);
}

TEST_F(MediaShared, PicturesCanBeEmptiedAndReloaded) {
  // WoodImage() and BackImage() refer to the same objects that Pictures() exposes, so assigning
  // empty bitmaps through them shows up there.
  WoodImage() = Bitmap();
  BackImage() = Bitmap();
  EXPECT_TRUE(Pictures().WoodImage.Empty());
  EXPECT_TRUE(Pictures().BackImage.Empty());
  ReloadSharedPictures();
  EXPECT_EQ(WoodImage().Width(), 250);
  EXPECT_FALSE(BackImage().Empty());
}

// A decoder that fails leaves the ornament empty instead of falling back.
class FailingJpeg final : public IJpegDecoder {
 public:
  // Empties the output before failing, so no result can come from leftover pixels.
  bool Decode(std::span<const uint8_t>, Bitmap& out) override {
    out = Bitmap();
    return false;
  }
};

TEST_F(MediaShared, FailedJpegDecodeLeavesOrnamentEmpty) {
  FailingJpeg failing;
  SetDefaultJpegDecoder(&failing);
  ReloadSharedPictures();
  // A failed JPEG decode does not fall back to the stored pixels, while the other pictures still
  // load.
  EXPECT_TRUE(BackImage().Empty());
  EXPECT_EQ(WoodImage().Width(), 250);
}

TEST(MediaJpeg, LibJpegRefusesDamagedData) {
  const auto jpg = FindResource("JPG_BLANK");
  Bitmap bmp;
  // Empty input, the first 100 bytes, and a file whose second SOI byte is changed from 0xD8 are
  // all refused; the cut file also leaves the bitmap empty.
  EXPECT_FALSE(NativeJpegDecoder().Decode({}, bmp));
  EXPECT_FALSE(NativeJpegDecoder().Decode(jpg.first(100), bmp));
  EXPECT_TRUE(bmp.Empty());
  std::vector<uint8_t> notJpeg(jpg.begin(), jpg.end());
  notJpeg[1] = 0x00;
  EXPECT_FALSE(NativeJpegDecoder().Decode(notJpeg, bmp));
}

}  // namespace
}  // namespace pel
