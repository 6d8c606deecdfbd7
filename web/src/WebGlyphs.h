#pragma once
// Glyphs from the browser's own fonts: the page draws the characters on a
// canvas, several in one pass, and hands back their coverage; the masks are
// kept here.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Glyphs.h"

namespace pel::web {

class WebGlyphs final : public Glyphs {
 public:
  GlyphLineMetrics Metrics(const GlyphFont& font, std::string_view text = {}) override;
  void Layout(const GlyphFont& font, std::string_view text, GlyphRun& run) override;
  // Kept by font and text while the masks they point to are kept.
  const GlyphRun& Run(const GlyphFont& font, std::string_view text) override;
  uint64_t RunsVersion() const override;

 private:
  struct Key {
    bool Korean;
    int Height;
    int Width;
    char32_t Code;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  void Fetch(bool korean, int height, int width, const std::vector<int32_t>& codes);
  const GlyphLineMetrics& FaceMetrics(bool korean, int height, int width);

  std::unordered_map<Key, std::unique_ptr<GlyphMask>, KeyHash> glyphs_;
  std::unordered_map<Key, GlyphLineMetrics, KeyHash> metrics_;
  size_t bytes_ = 0;
  GlyphRunCache runs_;  // point into glyphs_: emptied with it
  std::vector<uint8_t> scratch_ = std::vector<uint8_t>(4096);
};

}  // namespace pel::web
