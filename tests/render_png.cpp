// PNG output of bitmaps, read back with the test reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "NativeFiles.h"
#include "PngWriter.h"
#include "platform/Bitmap.h"

namespace pel {
namespace {

TEST(PngWriter, RoundTripKeepsEveryPixel) {
  // Each format is filled with channel steps of 40 and 60 and compared with b's own Pixel. Only
  // the PNG encode and decode must be lossless, not the format's rounding.
  for (PixelFormat f : {PixelFormat::pf16bit, PixelFormat::pf24bit, PixelFormat::pf32bit}) {
    Bitmap b(7, 5, f);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) b.SetPixel(x, y, RGB(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 200));
    const std::vector<uint8_t> png = EncodePng(b);
    ASSERT_GT(png.size(), 8u);
    // The second signature byte is 'P'.
    EXPECT_EQ(png[1], 'P');
    Bitmap back;
    ASSERT_TRUE(DecodePng(png, back));
    ASSERT_EQ(back.Width(), 7);
    ASSERT_EQ(back.Height(), 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) EXPECT_EQ(back.Pixel(x, y), b.Pixel(x, y));
  }
}

TEST(PngWriter, WritesAFile) {
  Bitmap b(3, 2, PixelFormat::pf24bit);
  b.Fill(clNavy);
  const std::string path = (std::filesystem::temp_directory_path() / "pelmorat_png_test.png").string();
  WritePng(b, path);
  Bitmap back;
  ASSERT_TRUE(DecodePng(ReadWholeFile(path), back));
  EXPECT_EQ(back.Pixel(2, 1), clNavy);
  std::remove(path.c_str());
  // WritePng throws std::runtime_error for a folder that doesn't exist and for an empty bitmap.
  EXPECT_THROW(WritePng(b, "/nonexistent-dir/x.png"), std::runtime_error);
  EXPECT_THROW(WritePng(Bitmap(), path), std::runtime_error);
}

TEST(PngWriter, RejectsDataThatIsNoPng) {
  Bitmap b;
  EXPECT_FALSE(DecodePng({}, b));
  // Empty input, a signature followed by garbage, and half of a valid 4 × 4 PNG are all refused.
  EXPECT_FALSE(DecodePng({0x89, 'P', 'N', 'G', 1, 2, 3}, b));
  std::vector<uint8_t> png = EncodePng(Bitmap(4, 4));
  png.resize(png.size() / 2);
  EXPECT_FALSE(DecodePng(png, b));
}

}  // namespace
}  // namespace pel
