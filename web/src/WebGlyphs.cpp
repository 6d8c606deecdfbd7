#include "WebGlyphs.h"

#include <algorithm>
#include <functional>

#include "JsImports.h"
#include "formats/Cp949.h"

namespace pel::web {

namespace {

// The same bounds as the desktop rasteriser keeps.
constexpr size_t kMaxGlyphs = 20000;
constexpr size_t kMaxBytes = 32u << 20;
constexpr int kMaxPixelSize = 2048;

bool HasDoubleByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<uint8_t>(c) >= 0x80; });
}

// Korean text in a face without Hangul is drawn with the Korean face, as the
// desktop does; the page names the faces ("굴림" is its Korean gothic).
std::string FaceFor(const GlyphFont& font, std::string_view text) {
  const std::string name = Cp949ToUtf8(font.Name);
  if (HasDoubleByte(text) && !HasDoubleByte(font.Name)) return "굴림";
  return name;
}

}  // namespace

size_t WebGlyphs::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>()(k.Face);
  h = h * 1000003u ^ static_cast<size_t>(k.Height);
  h = h * 1000003u ^ static_cast<size_t>(k.Width);
  return h * 1000003u ^ static_cast<size_t>(k.Code);
}

const GlyphLineMetrics& WebGlyphs::FaceMetrics(const std::string& face, int height, int width) {
  const Key key{face, height, width, 0};
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  int32_t m[3] = {0, 0, 0};
  pel_js_font_metrics(face.data(), static_cast<int32_t>(face.size()), height, width, m);
  return metrics_[key] = GlyphLineMetrics{m[0], m[1], m[2]};
}

const GlyphMask& WebGlyphs::Glyph(const std::string& face, int height, int width, char32_t code) {
  Key key{face, height, width, code};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return *it->second;
  auto mask = std::make_unique<GlyphMask>();
  int32_t info[5] = {0, 0, 0, 0, 0};
  const auto name = static_cast<int32_t>(face.size());
  const auto cp = static_cast<int32_t>(code);
  pel_js_glyph(face.data(), name, height, width, cp, info, scratch_.data(), static_cast<int32_t>(scratch_.size()));
  size_t size = static_cast<size_t>(std::max(0, info[2])) * static_cast<size_t>(std::max(0, info[3]));
  if (size > scratch_.size()) {
    scratch_.resize(size);
    pel_js_glyph(face.data(), name, height, width, cp, info, scratch_.data(), static_cast<int32_t>(scratch_.size()));
    size = std::min(size, static_cast<size_t>(std::max(0, info[2])) * static_cast<size_t>(std::max(0, info[3])));
  }
  mask->Left = info[0];
  mask->Top = info[1];
  mask->Advance = info[4];
  if (size > 0) {
    mask->Width = info[2];
    mask->Height = info[3];
    mask->Coverage.assign(scratch_.begin(), scratch_.begin() + static_cast<ptrdiff_t>(size));
  }
  bytes_ += size + sizeof(GlyphMask);
  const GlyphMask& result = *mask;
  glyphs_.emplace(std::move(key), std::move(mask));
  return result;
}

GlyphLineMetrics WebGlyphs::Metrics(const GlyphFont& font, std::string_view text) {
  const int height = std::clamp(font.Height, 0, kMaxPixelSize);
  if (height <= 0) return {};
  return FaceMetrics(FaceFor(font, text), height, std::clamp(font.Width, 0, kMaxPixelSize));
}

void WebGlyphs::Layout(const GlyphFont& font, std::string_view text, GlyphRun& run) {
  run = GlyphRun{};
  const int height = std::clamp(font.Height, 0, kMaxPixelSize);
  const int width = std::clamp(font.Width, 0, kMaxPixelSize);
  if (height <= 0) return;
  const std::string face = FaceFor(font, text);
  run.Metrics = FaceMetrics(face, height, width);
  // Masks handed out before stay valid until this call; a full cache starts over.
  if (glyphs_.size() + text.size() > kMaxGlyphs || bytes_ > kMaxBytes) {
    glyphs_.clear();
    bytes_ = 0;
  }
  run.Glyphs.reserve(text.size());
  int pen = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = Cp949DecodeNext(text, pos);
    const GlyphMask& mask = Glyph(face, height, width, c);
    run.Glyphs.push_back({pen, &mask});
    pen += mask.Advance;
  }
  run.Width = pen;
}

}  // namespace pel::web
