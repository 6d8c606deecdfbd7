#pragma once
// Glyph rasterising, the one thing text drawing needs from the platform.
// A font is asked for like a classic device-context font: a face name, a
// character height (the em height in pixels, internal leading excluded) and an
// average character width (0 = the face's own proportions). Text arrives as
// CP949 bytes; the rasteriser decodes it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pel {

struct GlyphFont {
  std::string Name;  // CP949 bytes, e.g. "Arial"
  int Height = 0;    // character height = em height in pixels
  int Width = 0;     // average character width in pixels; 0 = natural
  bool operator==(const GlyphFont&) const = default;
};

// Line metrics of a font at its size, as a device context reports them.
struct GlyphLineMetrics {
  int Ascent = 0;        // baseline to the top of the cell
  int Descent = 0;       // baseline to the bottom of the cell
  int AveCharWidth = 0;  // average character width after horizontal scaling
  int CellHeight() const { return Ascent + Descent; }  // tmHeight
};

// One glyph's coverage mask (0 = no ink, 255 = full ink), placed relative to
// the pen position on the baseline: its top-left pixel lies at
// (penX + Left, baseline - Top).
struct GlyphMask {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Advance = 0;  // pen movement in whole pixels
  std::vector<uint8_t> Coverage;  // Width * Height, row by row
};

// One line of text laid out from pen position 0.
struct GlyphRun {
  struct Item {
    int X = 0;                        // pen position of this glyph
    const GlyphMask* Mask = nullptr;  // owned by the rasteriser, valid until its next call
  };
  GlyphLineMetrics Metrics;
  int Width = 0;  // sum of the advances
  std::vector<Item> Glyphs;
};

// A face for Korean text: a name with any byte above ASCII (Hangul, in code
// page 949 or UTF-8 alike), or a Korean system face by its Latin name.
bool IsKoreanFace(std::string_view name);
// Text is drawn with the Korean face when its font names one, or when the
// text holds anything beyond ASCII, which a Latin face lacks.
bool DrawsWithKoreanFace(const GlyphFont& font, std::string_view text);

class Glyphs {
 public:
  virtual ~Glyphs() = default;
  virtual GlyphLineMetrics Metrics(const GlyphFont& font, std::string_view text = {}) = 0;
  // Lays out one line of CP949 text (no wrapping; control characters are drawn
  // as the face's missing glyph or nothing). The run's metrics are those of the
  // face actually used for this text.
  virtual void Layout(const GlyphFont& font, std::string_view text, GlyphRun& run) = 0;
  // The same layout, held by the rasteriser until its next call of Run or
  // Layout. This one lays the text out every time; a rasteriser that keeps
  // its runs (GlyphRunCache) lays out a text drawn again only once.
  virtual const GlyphRun& Run(const GlyphFont& font, std::string_view text);
  // While this stays the same and is not 0, a font and text draw the same
  // run of the same masks, so a caller may keep what it drew from them. 0,
  // the default: no such promise.
  virtual uint64_t RunsVersion() const { return 0; }

 private:
  GlyphRun scratch_;
};

// Runs kept by font and text, for a rasteriser whose masks stay where they are
// until it drops them: it empties this cache whenever it does. Open
// addressing over one block of keys, so that a hit allocates nothing and
// touches little memory.
class GlyphRunCache {
 public:
  // The kept run of the text, or null; remembers the key for Keep.
  const GlyphRun* Find(const GlyphFont& font, std::string_view text);
  // Keeps run under the key of the last Find.
  const GlyphRun& Keep(GlyphRun&& run);
  void Clear();
  size_t Size() const { return runs_.size(); }
  // Unique in the process, new at every Clear: a RunsVersion for the
  // rasteriser, which empties this cache whenever its masks change.
  uint64_t Version() const { return version_; }

 private:
  struct Slot {
    uint64_t Hash = 0;
    uint32_t Key = 0;     // offset into keys_
    uint32_t Length = 0;  // of the key
    uint32_t Run = 0;     // 1-based into runs_; 0 = free
  };
  std::string key_;  // the key of the last Find
  uint64_t hash_ = 0;
  std::string keys_;
  std::vector<Slot> slots_;  // a power of two, at most half full
  std::vector<GlyphRun> runs_;
  uint64_t version_ = NewVersion();
  static uint64_t NewVersion();
};

// Draws nothing: every run is empty and zero wide; the cell is the character
// height. For hosts and tests without fonts.
class NullGlyphs final : public Glyphs {
 public:
  GlyphLineMetrics Metrics(const GlyphFont& font, std::string_view text = {}) override;
  void Layout(const GlyphFont& font, std::string_view text, GlyphRun& run) override;
};

// The rasteriser canvases use unless they are given one. Starts as a
// NullGlyphs; a host installs its own at start-up. Not owned.
Glyphs& DefaultGlyphs();
void SetDefaultGlyphs(Glyphs* glyphs);  // nullptr restores the null rasteriser

}  // namespace pel
