#pragma once
// Glyph rasteriser on FreeType and fontconfig, emulating classic device-context
// fonts: the character height is the em size in pixels, an average width
// stretches the glyphs horizontally, and the cell height is the face's
// Windows ascent plus descent at that size. "Arial" resolves to Liberation
// Sans; Korean face names and any text with double-byte characters use an
// installed Korean gothic face (Nanum Gothic).

#include <memory>
#include <string>
#include <string_view>

#include "platform/Glyphs.h"

namespace pel {

class FreeTypeGlyphs final : public Glyphs {
 public:
  FreeTypeGlyphs();
  ~FreeTypeGlyphs() override;
  FreeTypeGlyphs(const FreeTypeGlyphs&) = delete;
  FreeTypeGlyphs& operator=(const FreeTypeGlyphs&) = delete;

  GlyphLineMetrics Metrics(const GlyphFont& font, std::string_view text = {}) override;
  void Layout(const GlyphFont& font, std::string_view text, GlyphRun& run) override;
  // Kept by font and text while the masks they point to are kept.
  const GlyphRun& Run(const GlyphFont& font, std::string_view text) override;
  uint64_t RunsVersion() const override;

  // The font file that a face name resolves to ("" when none); korean picks
  // the face used for text with double-byte characters.
  std::string FacePath(std::string_view name, bool korean = false);
  // Glyph masks held in the cache.
  size_t CachedGlyphs() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pel
