/*
 * Rasterises text with FreeType, locating font files through a private fontconfig configuration.
 * Impl resolves each face name, or the Korean request, to an index into faces once and remembers
 * failures as -1, both per name and per file path, so a file reached by several names is opened
 * once. Layout decodes the CP949 text one character at a time and takes each mask from a cache
 * keyed by face, height, 26.6 width and code; Glyph renders a mask only on a miss. Runs kept by
 * Run point into that mask cache, so Layout empties both together, and only before it starts a
 * run.
 */
#include "FreeTypeGlyphs.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "text/Cp949.h"

namespace pel {

namespace {

// More masks than any board needs; past this the cache starts over.
constexpr size_t kMaxCachedGlyphs = 20000;
// Counted as coverage bytes plus the mask struct per glyph, and checked only before a layout, so a
// single long run can pass it.
constexpr size_t kMaxCachedBytes = 32u << 20;
// Sizes beyond this are clamped: no cell is that large, and FreeType would
// spend a long time on huge bitmaps.
constexpr int kMaxPixelSize = 2048;

// Metrics are in font units. sizeW and sizeH remember the last FT_Set_Char_Size, so glyphs of the
// same size skip that call.
struct Face {
  FT_Face face = nullptr;
  double unitsPerEm = 2048;
  double winAscent = 0;
  double winDescent = 0;
  double avgCharWidth = 0;  // font units
  FT_F26Dot6 sizeW = 0, sizeH = 0;  // size currently set on the face
};

// width is the 26.6 size from WidthFor, not font.Width, so two average widths at one height give
// separate masks.
struct GlyphKey {
  int face;
  int height;
  FT_F26Dot6 width;
  char32_t code;
  bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
  size_t operator()(const GlyphKey& k) const {
    size_t h = static_cast<size_t>(k.face);
    h = h * 1000003u ^ static_cast<size_t>(k.height);
    h = h * 1000003u ^ static_cast<size_t>(k.width);
    h = h * 1000003u ^ static_cast<size_t>(k.code);
    return h;
  }
};

// Only ASCII letters are folded; other bytes stay as they are, so non-ASCII names compare byte for
// byte.
std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// Face names of the Windows fonts the control asks for, mapped to the
// metric-compatible families of the distribution.
std::string FamilyFor(std::string_view name) {
  const std::string n = Lower(name);
  // An empty name also takes the sans family.
  if (n == "arial" || n.empty() || n == "ms sans serif" || n == "helvetica") return "Liberation Sans";
  if (n == "times new roman") return "Liberation Serif";
  if (n == "courier new") return "Liberation Mono";
  // Other names go to fontconfig unchanged, case included.
  return std::string(name);
}

// Matches a regular roman face of the family, asking for Korean coverage when korean is set.
// Returns the file path, or "" with index 0 when no match or no config; index selects the face
// inside a collection file.
std::string MatchFile(FcConfig* config, const std::string& family, bool korean, int& index) {
  index = 0;
  if (!config) return {};
  FcPattern* pat = FcPatternCreate();
  if (!pat) return {};
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  if (korean) FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("ko"));
  // The configuration's and the default substitutions must be applied to the pattern before
  // FcFontMatch.
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pat, &result);
  std::string path;
  if (match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return path;
}

}  // namespace

struct FreeTypeGlyphs::Impl {
  FT_Library library = nullptr;
  // A configuration of our own, so that the process-wide one (which a GUI
  // toolkit may share) is neither touched nor left half freed at exit.
  FcConfig* config = nullptr;
  std::vector<Face> faces;
  // A failed file stays at -1, so it is not opened again.
  std::map<std::string, int> faceByPath;             // path -> index into faces, -1 = failed
  std::map<std::pair<std::string, bool>, int> faceByName;  // (name, korean) -> face index or -1
  std::unordered_map<GlyphKey, std::unique_ptr<GlyphMask>, GlyphKeyHash> cache;
  size_t cacheBytes = 0;
  GlyphRunCache runs;  // point into cache: emptied with it
  // Filled even when the face failed, so FacePath can report what a name resolved to.
  std::map<std::pair<std::string, bool>, std::string> pathByName;

  Impl() {
    // With no library OpenFace resolves no path, and every face comes out -1.
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
    config = FcInitLoadConfigAndFonts();
  }
  ~Impl() {
    for (Face& f : faces) FT_Done_Face(f.face);
    if (library) FT_Done_FreeType(library);
    if (config) FcConfigDestroy(config);
  }

  std::string ResolvePath(std::string_view name, bool korean, int& index) {
    index = 0;
    if (korean) {
      // fontconfig answers with its nearest font, so each candidate counts only when the returned
      // path carries that family's name; the first hit wins, else any sans-serif with Korean
      // coverage.
      for (const char* family : {"NanumGothic", "NanumBarunGothic", "Baekmuk Gulim"}) {
        std::string p = MatchFile(config, family, true, index);
        if (p.find("Nanum") != std::string::npos || p.find("aekmuk") != std::string::npos) return p;
      }
      return MatchFile(config, "sans-serif", true, index);
    }
    return MatchFile(config, FamilyFor(name), false, index);
  }

  int OpenFace(std::string_view name, bool korean) {
    // The name is dropped for Korean requests, so all of them share one entry.
    const auto key = std::make_pair(korean ? std::string() : std::string(name), korean);
    if (auto it = faceByName.find(key); it != faceByName.end()) return it->second;
    int index = 0;
    const std::string path = library ? ResolvePath(name, korean, index) : std::string();
    int id = -1;
    if (!path.empty()) {
      if (auto it = faceByPath.find(path); it != faceByPath.end()) {
        id = it->second;
      } else {
        FT_Face face = nullptr;
        // Only scalable faces are kept; anything else is closed and recorded as -1.
        if (FT_New_Face(library, path.c_str(), index, &face) == 0 && FT_IS_SCALABLE(face)) {
          Face f;
          f.face = face;
          f.unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048;
          // FreeType marks a missing OS/2 table with version 0xFFFF; the Windows metrics then stay
          // 0 and fall through below.
          if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->version != 0xFFFF) {
            f.winAscent = os2->usWinAscent;
            f.winDescent = os2->usWinDescent;
            f.avgCharWidth = os2->xAvgCharWidth;
          }
          if (f.winAscent + f.winDescent <= 0) {
            f.winAscent = face->ascender;
            // The descender is negative in FreeType, hence the sign change.
            f.winDescent = -face->descender;
          }
          if (f.avgCharWidth <= 0) f.avgCharWidth = f.unitsPerEm / 2;
          id = static_cast<int>(faces.size());
          faces.push_back(f);
        } else if (face) {
          FT_Done_Face(face);
        }
        faceByPath[path] = id;
      }
    }
    pathByName[key] = path;
    faceByName[key] = id;
    return id;
  }

  // The face for a font and its text: Korean names and double-byte text take
  // the Korean face; a face that cannot be opened falls back to the other one.
  int FaceFor(const GlyphFont& font, std::string_view text) {
    const bool korean = DrawsWithKoreanFace(font, text);
    int id = OpenFace(font.Name, korean);
    // The other kind of face, when this one cannot be opened.
    if (id < 0) id = OpenFace(font.Name, !korean);
    return id;
  }

  // Horizontal size in 26.6 pixels: the em height stretched so that the
  // average character is font.Width pixels wide.
  static FT_F26Dot6 WidthFor(const Face& f, int height, int width) {
    // No width asked: a square size, height times 64.
    if (width <= 0) return static_cast<FT_F26Dot6>(height) * 64;
    // Example: avgCharWidth 1000, unitsPerEm 2048, height 20 gives natural 9.77; width 12 gives
    // scale 1.229, w 24.58 pixels, returned as 1573.
    const double natural = f.avgCharWidth * height / f.unitsPerEm;
    const double scale = natural > 0 ? width / natural : 1.0;
    const double w = std::clamp(height * scale, 1.0 / 64, double(kMaxPixelSize) * 8);
    return static_cast<FT_F26Dot6>(std::lround(w * 64));
  }

  GlyphLineMetrics MetricsOf(const Face& f, int height, int width) const {
    GlyphLineMetrics m;
    // Example: winAscent 1854 over 2048 units at height 20 gives 18.1, rounded to 18.
    m.Ascent = static_cast<int>(std::lround(f.winAscent * height / f.unitsPerEm));
    m.Descent = static_cast<int>(std::lround(f.winDescent * height / f.unitsPerEm));
    m.AveCharWidth = width > 0 ? width : static_cast<int>(std::lround(f.avgCharWidth * height / f.unitsPerEm));
    return m;
  }

  // Every miss is cached, even a glyph that failed to load or render, as an empty mask. The
  // pointer stays valid until Layout empties the cache.
  const GlyphMask* Glyph(int id, int height, FT_F26Dot6 width, char32_t code) {
    const GlyphKey key{id, height, width, code};
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    auto mask = std::make_unique<GlyphMask>();
    Face& f = faces[static_cast<size_t>(id)];
    const FT_F26Dot6 h = static_cast<FT_F26Dot6>(height) * 64;
    if (f.sizeW != width || f.sizeH != h) {
      // At 72 dpi a 26.6 point size equals pixels. On failure the sizes stay unequal, the load
      // below is skipped and an empty mask is cached.
      if (FT_Set_Char_Size(f.face, width, h, 72, 72) == 0) {
        f.sizeW = width;
        f.sizeH = h;
      }
    }
    // Light hinting keeps the stretched shapes and fits stems to rows only.
    if (f.sizeW == width && f.sizeH == h &&
        FT_Load_Char(f.face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
      const FT_GlyphSlot slot = f.face->glyph;
      const FT_Bitmap& bm = slot->bitmap;
      // Rounds the 26.6 advance to the nearest pixel.
      mask->Advance = static_cast<int>((slot->advance.x + 32) >> 6);
      // Only 8-bit gray bitmaps are copied; a blank glyph such as a space keeps a zero-size mask
      // but its advance.
      if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.buffer && bm.width > 0 && bm.rows > 0) {
        mask->Left = slot->bitmap_left;
        mask->Top = slot->bitmap_top;
        mask->Width = static_cast<int>(bm.width);
        mask->Height = static_cast<int>(bm.rows);
        mask->Coverage.resize(static_cast<size_t>(bm.width) * bm.rows);
        for (unsigned y = 0; y < bm.rows; ++y) {
          // Rows are stepped by pitch, which may be wider than width.
          const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
          std::copy(src, src + bm.width, mask->Coverage.begin() + static_cast<ptrdiff_t>(y * bm.width));
        }
      }
    }
    cacheBytes += mask->Coverage.size() + sizeof(GlyphMask);
    const GlyphMask* result = mask.get();
    cache.emplace(key, std::move(mask));
    return result;
  }
};

FreeTypeGlyphs::FreeTypeGlyphs() : impl_(std::make_unique<Impl>()) {}
FreeTypeGlyphs::~FreeTypeGlyphs() = default;

GlyphLineMetrics FreeTypeGlyphs::Metrics(const GlyphFont& font, std::string_view text) {
  const int id = impl_->FaceFor(font, text);
  // Sizes are clamped to 0..2048; a zero or negative height returns empty metrics.
  const int height = std::clamp(font.Height, 0, kMaxPixelSize);
  if (id < 0 || height <= 0) return GlyphLineMetrics{};
  return impl_->MetricsOf(impl_->faces[static_cast<size_t>(id)], height, std::clamp(font.Width, 0, kMaxPixelSize));
}

void FreeTypeGlyphs::Layout(const GlyphFont& font, std::string_view text, GlyphRun& run) {
  // Reset first, so every early return leaves an empty run.
  run = GlyphRun{};
  const int id = impl_->FaceFor(font, text);
  const int height = std::clamp(font.Height, 0, kMaxPixelSize);
  const int width = std::clamp(font.Width, 0, kMaxPixelSize);
  if (id < 0 || height <= 0) return;
  const Face& f = impl_->faces[static_cast<size_t>(id)];
  run.Metrics = impl_->MetricsOf(f, height, width);
  const FT_F26Dot6 w = Impl::WidthFor(f, height, width);
  // Emptied only here, between runs, so that the masks of one run stay valid.
  if (impl_->cache.size() + text.size() > kMaxCachedGlyphs || impl_->cacheBytes > kMaxCachedBytes) {
    impl_->cache.clear();
    impl_->cacheBytes = 0;
    // Kept runs point into the cache, so they go with it.
    impl_->runs.Clear();
  }
  run.Glyphs.reserve(text.size());
  int x = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    // Advances pos past the character's one or two bytes.
    const char32_t code = Cp949DecodeNext(text, pos);
    const GlyphMask* m = impl_->Glyph(id, height, w, code);
    run.Glyphs.push_back({x, m});
    // Each glyph sits at the sum of the advances before it; the final pen position is the run's
    // width.
    x += m->Advance;
  }
  run.Width = x;
}

const GlyphRun& FreeTypeGlyphs::Run(const GlyphFont& font, std::string_view text) {
  // The returned reference lives until Layout clears the kept runs.
  if (const GlyphRun* kept = impl_->runs.Find(font, text)) return *kept;
  GlyphRun run;
  Layout(font, text, run);
  return impl_->runs.Keep(std::move(run));
}

uint64_t FreeTypeGlyphs::RunsVersion() const { return impl_->runs.Version(); }

// OpenFace records the resolution first; the key is built as OpenFace builds it.
std::string FreeTypeGlyphs::FacePath(std::string_view name, bool korean) {
  impl_->OpenFace(name, korean);
  const auto key = std::make_pair(korean ? std::string() : std::string(name), korean);
  auto it = impl_->pathByName.find(key);
  return it == impl_->pathByName.end() ? std::string() : it->second;
}

size_t FreeTypeGlyphs::CachedGlyphs() const { return impl_->cache.size(); }

}  // namespace pel
