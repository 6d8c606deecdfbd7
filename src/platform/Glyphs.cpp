#include "platform/Glyphs.h"

namespace pel {

GlyphLineMetrics NullGlyphs::Metrics(const GlyphFont& font, std::string_view) {
  GlyphLineMetrics m;
  m.Ascent = font.Height > 0 ? font.Height : 0;
  return m;
}

void NullGlyphs::Layout(const GlyphFont& font, std::string_view text, GlyphRun& run) {
  run = GlyphRun{};
  run.Metrics = Metrics(font, text);
}

namespace {
NullGlyphs gNullGlyphs;
Glyphs* gDefaultGlyphs = &gNullGlyphs;
}  // namespace

Glyphs& DefaultGlyphs() { return *gDefaultGlyphs; }

void SetDefaultGlyphs(Glyphs* glyphs) { gDefaultGlyphs = glyphs ? glyphs : &gNullGlyphs; }

}  // namespace pel
