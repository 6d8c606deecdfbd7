// The editor's pictures: which exist, their sizes and formats, transparency,
// the help picture's notes, and that the committed files are the embedded ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "render/BmpDecoder.h"
#include "render/Canvas.h"
#include "render/Pictures.h"

namespace pel {
namespace {

// Two-byte little-endian read; offset 28 of a BMP holds its bits per pixel.
uint16_t U16(std::span<const uint8_t> d, size_t at) { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); }

// One expected picture: its display name, its id, its pixel size and the bits per pixel its file
// stores.
struct Sized {
  const char* name;
  TPictureId id;
  int width, height;
  uint16_t bits;
};

// Lets gtest print a parameter as its name instead of raw bytes.
void PrintTo(const Sized& s, std::ostream* os) { *os << s.name; }

// The 24-bit pictures are 16 or 20 pixels square; Help and Toolbox are 4-bit, 16-colour files.
const Sized kPictures[] = {
    {"UserBoardPlay", TPictureId::UserBoardPlay, 16, 16, 24},
    {"ReplayGoFirst", TPictureId::ReplayGoFirst, 16, 16, 24},
    {"ReplayGoPrev", TPictureId::ReplayGoPrev, 16, 16, 24},
    {"ReplayGoBack", TPictureId::ReplayGoBack, 16, 16, 24},
    {"ReplayGoBackGrey", TPictureId::ReplayGoBackGrey, 16, 16, 24},
    {"ReplayGoNext", TPictureId::ReplayGoNext, 16, 16, 24},
    {"ReplayGoLast", TPictureId::ReplayGoLast, 16, 16, 24},
    {"ReplayShowNum", TPictureId::ReplayShowNum, 16, 16, 24},
    {"ReplaySound", TPictureId::ReplaySound, 16, 16, 24},
    {"ShapeCircle", TPictureId::ShapeCircle, 20, 20, 24},
    {"ShapeTriangle", TPictureId::ShapeTriangle, 20, 20, 24},
    {"ShapeCross", TPictureId::ShapeCross, 20, 20, 24},
    {"ShapePlus", TPictureId::ShapePlus, 20, 20, 24},
    {"ShapeRect", TPictureId::ShapeRect, 20, 20, 24},
    {"ShapeInfoCross", TPictureId::ShapeInfoCross, 20, 20, 24},
    {"Prohibition", TPictureId::Prohibition, 16, 16, 24},
    {"Help", TPictureId::Help, 528, 257, 4},
    {"Toolbox", TPictureId::Toolbox, 16, 15, 4},
};

// The image-list entries the editor's actions and buttons use.
const std::set<int> kUsedToolImages = {5, 7, 10, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 32, 38, 39};

class PictureSizes : public testing::TestWithParam<Sized> {};

// Each picture decodes to 32 bits whatever its file depth, and its RGBA form has four bytes per
// pixel, e.g. 528 × 257 × 4 for Help.
TEST_P(PictureSizes, DecodesToA32BitBitmapOfItsSize) {
  const Sized& p = GetParam();
  const auto file = PictureFile(p.id);
  ASSERT_GT(file.size(), 54u);
  // A BMP begins with 'B', 'M'; only the first byte is checked.
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(U16(file, 28), p.bits);
  Bitmap bmp;
  ASSERT_TRUE(LoadPicture(p.id, bmp));
  EXPECT_EQ(bmp.Format(), PixelFormat::pf32bit);
  EXPECT_EQ(bmp.Width(), p.width);
  EXPECT_EQ(bmp.Height(), p.height);
  // The bitmap's transparency flag follows whether the picture uses the key colour.
  EXPECT_EQ(bmp.Transparent, PictureHasKeyColor(p.id));
  const RgbaPicture rgba = PictureRgba(p.id);
  EXPECT_EQ(rgba.Width, p.width);
  EXPECT_EQ(rgba.Height, p.height);
  EXPECT_EQ(rgba.Rgba.size(), static_cast<size_t>(p.width * p.height * 4));
}

// The name generator gives each instance the picture's name.
INSTANTIATE_TEST_SUITE_P(All, PictureSizes, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Sized>& info) { return info.param.name; });

TEST(ToolImages, UsedEntriesAreSixteenSquareAndTheOthersEmpty) {
  // Runs two indices past each end of the table, so out-of-range entries must behave like unused
  // ones.
  for (int i = -2; i < kToolImageCount + 2; ++i) {
    SCOPED_TRACE(i);
    // Starts at 3 × 3 so that an unused entry must actively empty the bitmap.
    Bitmap bmp(3, 3);
    const bool used = kUsedToolImages.count(i) > 0;
    EXPECT_EQ(LoadToolImage(i, bmp), used);
    EXPECT_EQ(ToolImageFile(i).empty(), !used);
    const RgbaPicture rgba = ToolImageRgba(i);
    if (used) {
      EXPECT_EQ(bmp.Width(), 16);
      EXPECT_EQ(bmp.Height(), 16);
      EXPECT_EQ(bmp.Format(), PixelFormat::pf32bit);
      EXPECT_TRUE(bmp.Transparent);
      EXPECT_EQ(bmp.TransparentColor, kPictureKeyColor);
      EXPECT_EQ(rgba.Rgba.size(), 16u * 16u * 4u);
    } else {
      EXPECT_TRUE(bmp.Empty());
      EXPECT_EQ(rgba.Width, 0);
      EXPECT_TRUE(rgba.Rgba.empty());
    }
  }
}

TEST(Pictures, NoneAndUnknownIdsAreEmpty) {
  // None, the first id past the table and a far value are all treated as missing.
  for (const auto id : {TPictureId::None, static_cast<TPictureId>(kPictureIdCount), static_cast<TPictureId>(250)}) {
    Bitmap bmp(2, 2);
    EXPECT_TRUE(PictureFile(id).empty());
    EXPECT_FALSE(LoadPicture(id, bmp));
    EXPECT_TRUE(bmp.Empty());
    EXPECT_TRUE(PictureRgba(id).Rgba.empty());
    EXPECT_FALSE(PictureHasKeyColor(id));
  }
}

// Every picture a host can ask for: image-list entries and button pictures.
std::vector<std::pair<std::string, RgbaPicture>> AllRgba() {
  std::vector<std::pair<std::string, RgbaPicture>> all;
  for (int i : kUsedToolImages) all.emplace_back("tool " + std::to_string(i), ToolImageRgba(i));
  for (const Sized& p : kPictures) all.emplace_back(p.name, PictureRgba(p.id));
  return all;
}

TEST(Pictures, AlphaIsZeroExactlyWhereTheKeyColourIs) {
  for (const Sized& p : kPictures) {
    SCOPED_TRACE(p.name);
    const RgbaPicture pic = PictureRgba(p.id);
    int clear = 0;
    for (size_t i = 0; i < pic.Rgba.size(); i += 4) {
      // A pixel is keyed when its RGB equals kPictureKeyColor. Alpha must be 0 only there and only
      // in pictures that use the key, and 255 everywhere else.
      const bool key = RGB(pic.Rgba[i], pic.Rgba[i + 1], pic.Rgba[i + 2]) == kPictureKeyColor;
      const uint8_t alpha = pic.Rgba[i + 3];
      EXPECT_EQ(alpha, key && PictureHasKeyColor(p.id) ? 0 : 255) << "pixel " << i / 4;
      clear += alpha == 0;
    }
    if (!PictureHasKeyColor(p.id)) EXPECT_EQ(clear, 0);
  }
}

TEST(Pictures, FreeStandingPicturesLeaveTheirCornersToTheButton) {
  // All but the board tiles (numbered stone, ruler corner, trying a move).
  std::vector<std::pair<std::string, RgbaPicture>> pics;
  // Tool entries 27 and 32 and UserBoardPlay fill their squares, so only the others are held to
  // transparent corners.
  for (int i : kUsedToolImages)
    if (i != 27 && i != 32) pics.emplace_back("tool " + std::to_string(i), ToolImageRgba(i));
  for (const Sized& p : kPictures)
    if (PictureHasKeyColor(p.id) && p.id != TPictureId::UserBoardPlay) pics.emplace_back(p.name, PictureRgba(p.id));
  for (const auto& [name, pic] : pics) {
    SCOPED_TRACE(name);
    ASSERT_GT(pic.Width, 0);
    const auto alpha = [&](int x, int y) { return pic.Rgba[static_cast<size_t>(y * pic.Width + x) * 4 + 3]; };
    int corners = 0, opaque = 0;
    for (int y : {0, pic.Height - 1})
      for (int x : {0, pic.Width - 1}) corners += alpha(x, y) == 0;
    for (int y = 0; y < pic.Height; ++y)
      for (int x = 0; x < pic.Width; ++x) opaque += alpha(x, y) == 255;
    // At least two of the four corners must be transparent. Opaque pixels must be more than a
    // tenth of the picture and fewer than all of it, e.g. between 26 and 255 for 16 × 16.
    EXPECT_GE(corners, 2);
    // Something to see, and not a filled square.
    EXPECT_GT(opaque, pic.Width * pic.Height / 10);
    EXPECT_LT(opaque, pic.Width * pic.Height);
  }
}

TEST(Pictures, NoColourTurnsIntoTheKeyInSixteenBitBitmaps) {
  // The key colour itself survives 16-bit quantisation unchanged. A visible pixel that quantised
  // onto it would turn transparent when drawn into a 16-bit bitmap.
  const Bitmap b16(1, 1, PixelFormat::pf16bit);
  EXPECT_EQ(b16.Quantize(kPictureKeyColor), kPictureKeyColor);
  for (const auto& [name, pic] : AllRgba()) {
    SCOPED_TRACE(name);
    for (size_t i = 0; i < pic.Rgba.size(); i += 4) {
      // Transparent pixels are skipped, since they may hold the key.
      if (pic.Rgba[i + 3] == 0) continue;
      EXPECT_NE(b16.Quantize(RGB(pic.Rgba[i], pic.Rgba[i + 1], pic.Rgba[i + 2])), kPictureKeyColor)
          << "pixel " << i / 4;
    }
  }
}

TEST(Pictures, CanvasDrawLeavesTheKeyedPartOut) {
  Bitmap stone;
  ASSERT_TRUE(LoadPicture(TPictureId::ShapeCircle, stone));
  Bitmap target(24, 24);
  target.Fill(clRed);
  Canvas canvas(target);
  // The 20 × 20 picture covers 2..21 on both axes, so (2, 2) and (21, 21) are its corners and (12,
  // 12) is its centre, picture pixel (10, 10).
  canvas.Draw(2, 2, stone);
  EXPECT_EQ(target.Pixel(2, 2), clRed);    // the stone's corner
  EXPECT_EQ(target.Pixel(21, 21), clRed);
  EXPECT_NE(target.Pixel(12, 6), clRed);   // on the black stone
  const TColor centre = target.Pixel(12, 12);
  EXPECT_LT(GetR(centre) + GetG(centre) + GetB(centre), 200);  // black inside the white ring
}

TEST(Pictures, GreyedGoBackIsTheSameShapeWithoutItsBlack) {
  const RgbaPicture on = PictureRgba(TPictureId::ReplayGoBack);
  const RgbaPicture off = PictureRgba(TPictureId::ReplayGoBackGrey);
  ASSERT_EQ(on.Rgba.size(), off.Rgba.size());
  // shape counts opaque dark pixels (channel sum under 150) in the normal picture. dark counts
  // such pixels in the greyed picture, which must have none. greyInShape counts shape positions
  // that are opaque mid-tones (sum 150..699) in the greyed picture.
  int shape = 0, greyInShape = 0, dark = 0;
  for (size_t i = 0; i < on.Rgba.size(); i += 4) {
    const int offSum = off.Rgba[i] + off.Rgba[i + 1] + off.Rgba[i + 2];
    if (off.Rgba[i + 3] == 255 && offSum < 150) ++dark;
    if (on.Rgba[i + 3] == 255 && on.Rgba[i] + on.Rgba[i + 1] + on.Rgba[i + 2] < 150) {
      ++shape;
      greyInShape += off.Rgba[i + 3] == 255 && offSum >= 150 && offSum < 700;
    }
  }
  EXPECT_GT(shape, 40);
  EXPECT_EQ(dark, 0);
  // More than three quarters of the shape must be grey in the greyed picture.
  EXPECT_GT(greyInShape, shape * 3 / 4);
}

// The help picture: a 16-colour bitmap with seven numbered notes. A note's
// number sits in a badge at the left edge; its text starts to the right of it.
class HelpPicture : public testing::Test {
 protected:
  // Every test here first decodes the help picture and finds its page colour and its number of
  // colours.
  void SetUp() override {
    ASSERT_TRUE(LoadPicture(TPictureId::Help, help));
    // The page colour is the most common one.
    std::map<TColor, int> count;
    for (int y = 0; y < help.Height(); ++y)
      for (int x = 0; x < help.Width(); ++x) ++count[help.Pixel(x, y)];
    colours = count.size();
    // max_element over the counts gives the most frequent colour; on a tie it keeps the first in
    // TColor order.
    page = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  }
  // Any pixel that is not the page colour counts as ink.
  bool Ink(int x, int y) const { return help.Pixel(x, y) != page; }

  Bitmap help;
  size_t colours = 0;
  TColor page = 0;
};

TEST_F(HelpPicture, SixteenColoursAtMost) {
  const auto file = PictureFile(TPictureId::Help);
  // The file stores 4 bits per pixel, and the decoded picture must use between 4 and 16 distinct
  // colours.
  EXPECT_EQ(U16(file, 28), 4);
  EXPECT_LE(colours, 16u);
  EXPECT_GE(colours, 4u);  // anti-aliased text, not black and white
}

TEST_F(HelpPicture, SevenNumberedNotesEachWithItsText) {
  // Width in pixels of the left strip where the note badges sit.
  constexpr int kBadgeStrip = 32;
  // Rows with something in the badge strip, grouped into runs.
  std::vector<std::pair<int, int>> badges;
  for (int y = 0; y < help.Height(); ++y) {
    bool any = false;
    for (int x = 0; x < kBadgeStrip && !any; ++x) any = Ink(x, y);
    if (!any) continue;
    // A row right after the previous run extends that run; otherwise it starts a new one.
    if (!badges.empty() && badges.back().second == y - 1)
      badges.back().second = y;
    else
      badges.push_back({y, y});
  }
  // A rule under the title crosses the strip; it is one row or two.
  std::erase_if(badges, [](auto& b) { return b.second - b.first < 3; });
  // Runs of three rows or fewer are dropped, and exactly seven taller runs must remain.
  ASSERT_EQ(badges.size(), 7u);
  for (size_t k = 0; k < badges.size(); ++k) {
    SCOPED_TRACE("note " + std::to_string(k + 2));
    const auto [top, bottom] = badges[k];
    EXPECT_GE(bottom - top, 10);  // big enough for the number
    // The digit: light pixels inside the badge.
    int light = 0, text = 0;
    for (int y = top; y <= bottom; ++y) {
      for (int x = 0; x < kBadgeStrip; ++x) {
        const TColor c = help.Pixel(x, y);
        // Light means a channel sum above 690 that is not the page colour; text to the right means
        // a channel sum under 300.
        light += GetR(c) + GetG(c) + GetB(c) > 3 * 230 && c != page;
      }
      for (int x = kBadgeStrip; x < help.Width(); ++x) {
        const TColor c = help.Pixel(x, y);
        text += GetR(c) + GetG(c) + GetB(c) < 3 * 100;
      }
    }
    EXPECT_GT(light, 4);
    EXPECT_GT(text, 150);  // a line of dark text beside the number
  }
}

TEST_F(HelpPicture, NothingRunsIntoTheEdges) {
  // Text cut off at an edge would leave ink in the outermost pixels.
  for (int x = 0; x < help.Width(); ++x)
    for (int y : {0, 1, 2, help.Height() - 3, help.Height() - 2, help.Height() - 1}) EXPECT_FALSE(Ink(x, y)) << x << "," << y;
  // A three-pixel border on all four sides must be page colour.
  for (int y = 0; y < help.Height(); ++y)
    for (int x : {0, 1, 2, help.Width() - 3, help.Width() - 2, help.Width() - 1}) EXPECT_FALSE(Ink(x, y)) << x << "," << y;
}

// The 16-colour files cut short are refused (their rows need no padding, so
// every byte counts), and never read past their end.
TEST(Pictures, CutSixteenColourFilesAreRefused) {
  // Each file first decodes in full. Every length below 300 and every 211th length after that must
  // be refused and leave the bitmap empty, and so must the file with only its last byte missing.
  for (const auto id : {TPictureId::Toolbox, TPictureId::Help}) {
    const auto full = PictureFile(id);
    ASSERT_FALSE(full.empty());
    Bitmap bmp;
    EXPECT_TRUE(DecodeBmp(full, bmp));
    for (size_t len = 0; len < full.size(); len += (len < 300 ? 1 : 211)) {
      EXPECT_FALSE(DecodeBmp(full.first(len), bmp)) << "cut at " << len;
      EXPECT_TRUE(bmp.Empty());
    }
    EXPECT_FALSE(DecodeBmp(full.first(full.size() - 1), bmp));
  }
}

TEST(Pictures, CommittedFilesAreTheEmbeddedOnes) {
  // The folder must hold exactly the files the tables name, no more and no fewer, and each must
  // match its embed byte for byte.
  const std::filesystem::path dir = std::filesystem::path(PELMORAT_SOURCE_DIR) / "src" / "resources" / "pictures";
  std::set<std::string> expected;
  for (int i : kUsedToolImages) expected.insert(ToolImageFileName(i));
  for (const Sized& p : kPictures) expected.insert(PictureFileName(p.id));
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) found.insert(entry.path().filename().string());
  EXPECT_EQ(found, expected);
  for (const std::string& name : expected) {
    std::ifstream in(dir / name, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::span<const uint8_t> embedded;
    // The embed for a name is found by searching both tables; a name matched by neither leaves
    // embedded empty.
    for (int i : kUsedToolImages)
      if (ToolImageFileName(i) == name) embedded = ToolImageFile(i);
    for (const Sized& p : kPictures)
      if (PictureFileName(p.id) == name) embedded = PictureFile(p.id);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), embedded.begin(), embedded.end())) << name;
  }
}

}  // namespace
}  // namespace pel
