// Draws the editor's pictures.
//
//   cmake --build --preset release --target make_pictures
//   build/release/make_pictures [REPOSITORY_ROOT]
//
// Writes src/resources/pictures/*.bmp and the preview sheet docs/pictures.png.
// Needs the Nanum Gothic font for the help picture. The output depends only on
// this code and on the installed FreeType and fonts; it is committed, and the
// build never runs this tool (it embeds the files: tools/embed_assets.py).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Art.h"
#include "BmpFiles.h"
#include "Designs.h"
#include "FreeTypeGlyphs.h"
#include "HelpPicture.h"
#include "PngWriter.h"
#include "text/Cp949.h"
#include "render/BmpDecoder.h"
#include "render/Canvas.h"
#include "resources/Pictures.h"

namespace fs = std::filesystem;
using namespace pel;

namespace {

// One output file: its name in the pictures folder, its caption on the preview sheet, its encoded
// BMP bytes, and whether the key colour in it stands for transparency.
struct StoredPicture {
  std::string Name;
  std::string Label;  // for the preview sheet
  std::vector<uint8_t> Bytes;
  // Defaults to true, so the three-value initialisers for tool images and buttons are keyed, while
  // the help and toolbox pictures pass false.
  bool Keyed = true;
};

// Builds a 24-bit BMP in which art::kClear pixels become kPictureKeyColor. A design that already
// used the key colour would turn transparent there, so it throws a logic_error naming the picture
// instead.
std::vector<uint8_t> KeyedBmp(const art::Image& img, const std::string& name) {
  std::vector<TColor> rgb;
  rgb.reserve(img.Px.size());
  for (uint32_t c : img.Px) {
    if (c == kPictureKeyColor) throw std::logic_error(name + " uses the key colour");
    rgb.push_back(c == art::kClear ? kPictureKeyColor : c);
  }
  return art::Bmp24(img.Width, img.Height, rgb);
}

std::vector<uint8_t> IndexedBmp(const art::IndexedPicture& pic) {
  return art::Bmp4(pic.Width, pic.Height, pic.Palette, pic.Indices);
}

// The names of TPictureId, for the preview sheet.
const char* const kIdNames[kPictureIdCount] = {
    "None",          "UserBoardPlay", "ReplayGoFirst", "ReplayGoPrev",   "ReplayGoBack",  "ReplayGoBackGrey",
    "ReplayGoNext",  "ReplayGoLast",  "ReplayShowNum", "ReplaySound",    "ShapeCircle",   "ShapeTriangle",
    "ShapeCross",    "ShapePlus",     "ShapeRect",     "ShapeInfoCross", "Prohibition",   "Help",
    "Toolbox",
};

std::vector<StoredPicture> MakePictures(Glyphs& glyphs) {
  std::vector<StoredPicture> files;
  for (int i = 0; i < kToolImageCount; ++i) {
    const art::Image img = art::ToolImage(i);
    // A tool image with no pixels gets no file, while a button id without a design throws further
    // down.
    if (img.Px.empty()) continue;
    const std::string name = ToolImageFileName(i);
    files.push_back({name, "tool image " + std::to_string(i), KeyedBmp(img, name)});
  }
  // Starts at 1 to skip id 0, which kIdNames calls "None"; kIdNames is indexed by the same k, so
  // its order must follow TPictureId.
  for (int k = 1; k < kPictureIdCount; ++k) {
    const auto id = static_cast<TPictureId>(k);
    const std::string name = PictureFileName(id);
    const std::string label = kIdNames[k];
    // Help and Toolbox are the indexed pictures; they are stored unkeyed, so the preview draws
    // every one of their pixels.
    if (id == TPictureId::Help) {
      files.push_back({name, label, IndexedBmp(art::HelpPicture(glyphs)), false});
    } else if (id == TPictureId::Toolbox) {
      files.push_back({name, label, IndexedBmp(art::ToolboxPicture()), false});
    } else {
      const art::Image img = art::ButtonPicture(id);
      if (img.Px.empty()) throw std::logic_error("no design for " + name);
      files.push_back({name, label, KeyedBmp(img, name)});
    }
  }
  return files;
}

// The stream state is checked after the write, so a failed open and a failed write both throw with
// the path.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// ---------------------------------------------------------------- preview sheet

constexpr TColor kSheet = RGB(236, 236, 232);
constexpr TColor kButtonFace = RGB(212, 208, 200);

// Each source pixel becomes a scale x scale block. Keyed transparent pixels show a checkerboard of
// 4-pixel squares counted in sheet pixels; at scale 4, (x*4+i)/4 is x, so each source pixel is
// exactly one square.
void Enlarged(Bitmap& sheet, const Bitmap& pic, bool keyed, int x0, int y0, int scale) {
  for (int y = 0; y < pic.Height(); ++y)
    for (int x = 0; x < pic.Width(); ++x) {
      const TColor c = pic.Pixel(x, y);
      const bool clear = keyed && c == kPictureKeyColor;
      for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i) {
          const bool light = ((x * scale + i) / 4 + (y * scale + j) / 4) % 2 == 0;
          sheet.SetPixel(x0 + x * scale + i, y0 + y * scale + j,
                         clear ? (light ? RGB(255, 255, 255) : RGB(220, 220, 220)) : c);
        }
    }
}

// Draws at 1:1 and leaves keyed pixels unset, so whatever was painted beneath shows through.
void Plain(Bitmap& sheet, const Bitmap& pic, bool keyed, int x0, int y0) {
  for (int y = 0; y < pic.Height(); ++y)
    for (int x = 0; x < pic.Width(); ++x) {
      const TColor c = pic.Pixel(x, y);
      if (!(keyed && c == kPictureKeyColor)) sheet.SetPixel(x0 + x, y0 + y, c);
    }
}

// The text box is w wide and the font height plus 4 tall.
void Label(Canvas& canvas, int x, int y, int w, const std::string& text, int height = 11) {
  canvas.Font = TFont{"Arial", height, 0, RGB(40, 40, 40)};
  canvas.TextRect(TRect{x, y, x + w, y + height + 4}, text);
}

// Every picture enlarged on a checked background (the transparent part), then
// at its own size on a button face, with its name; the help picture at 1:1.
Bitmap PreviewSheet(const std::vector<StoredPicture>& files, Glyphs& glyphs) {
  // Decodes every stored file back, so the sheet shows what the files actually hold, and a file
  // the reader rejects throws.
  std::vector<std::pair<const StoredPicture*, Bitmap>> decoded;
  for (const StoredPicture& f : files) {
    Bitmap bmp;
    if (!DecodeBmp(f.Bytes, bmp)) throw std::logic_error("cannot read back " + f.Name);
    decoded.emplace_back(&f, std::move(bmp));
  }
  constexpr int kPad = 14, kCell = 96, kPerRow = 12;
  const int width = kPad * 2 + kCell * kPerRow;
  // Subtracts one for the help picture, which gets no cell, and rounds up: 30 files give 29 cells
  // and (29+11)/12 = 3 rows of 118 pixels.
  const int smallRows = (static_cast<int>(decoded.size()) - 1 + kPerRow - 1) / kPerRow;
  const int helpTop = kPad + smallRows * 118 + 24;
  Bitmap sheet(width, helpTop + 257 + 2 * kPad + 24, PixelFormat::pf32bit);
  sheet.Fill(kSheet);
  Canvas canvas(sheet, &glyphs);
  int k = 0;
  const Bitmap* help = nullptr;
  for (const auto& [f, bmp] : decoded) {
    // The help picture is drawn last, below the grid; k counts only the grid cells.
    if (f->Name == PictureFileName(TPictureId::Help)) {
      help = &bmp;
      continue;
    }
    // Cell k: the enlarged picture, below it the picture on a 44 x 26 button, then the name.
    const int left = kPad + (k % kPerRow) * kCell, top = kPad + (k / kPerRow) * 118;
    const int mid = left + kCell / 2;
    // Wider pictures are enlarged 3 times so they stay inside the 96-pixel cell; a 16-wide picture
    // at 4 times is 64.
    const int scale = bmp.Width() > 16 ? 3 : 4;
    Enlarged(sheet, bmp, f->Keyed, mid - bmp.Width() * scale / 2, top, scale);
    canvas.Brush = TBrush{kButtonFace};
    canvas.FillRect(TRect{mid - 22, top + 68, mid + 22, top + 94});
    // The button spans top+68 to top+94, so centring the picture on top+81 puts it in the button's
    // middle.
    Plain(sheet, bmp, f->Keyed, mid - bmp.Width() / 2, top + 81 - bmp.Height() / 2);
    Label(canvas, left, top + 97, kCell, f->Label);
    ++k;
  }
  Label(canvas, kPad, helpTop - 20, 300, "Help (1:1, in the help panel's frame)");
  canvas.Brush = TBrush{RGB(166, 124, 15)};
  // The frame is the 528 x 257 help size plus 12 pixels on each side, which is why the help
  // picture is drawn at an offset of +12.
  canvas.FillRect(TRect{kPad, helpTop, kPad + 528 + 24, helpTop + 257 + 24});
  if (help) Plain(sheet, *help, false, kPad + 12, helpTop + 12);
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    const fs::path resources = root / "src" / "resources";
    // Refuses to run unless src/resources exists under the root, so the tool never clears and
    // writes a folder elsewhere.
    if (!fs::is_directory(resources)) throw std::runtime_error("not the repository root: " + root.string());

    FreeTypeGlyphs glyphs;
    // Resolves the Korean face name as the help text will and throws unless the chosen font file
    // is a Nanum one, reporting what was found.
    const std::string face = glyphs.FacePath(Utf8ToCp949("굴림"), true);
    if (face.find("Nanum") == std::string::npos)
      throw std::runtime_error("the help picture needs Nanum Gothic (fonts-nanum); found: " + face);

    // Every picture is built before the folder is touched, so a design error throws before any old
    // file is removed.
    const std::vector<StoredPicture> files = MakePictures(glyphs);
    const fs::path dir = resources / "pictures";
    fs::create_directories(dir);
    // Old .bmp files are deleted so that a picture no longer produced does not linger; other files
    // in the folder stay.
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".bmp") fs::remove(entry.path());
    for (const StoredPicture& f : files) WriteFile(dir / f.Name, f.Bytes);
    WritePng(PreviewSheet(files, glyphs), (root / "docs" / "pictures.png").string());
    std::cout << files.size() << " pictures written to " << dir.string() << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "make_pictures: " << e.what() << "\n";
    return 1;
  }
}
