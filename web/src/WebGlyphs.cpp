/*
 * Draws characters through the page and caches their coverage masks and line metrics, keyed by
 * face (Korean or not), clamped height and width, and character code. Layout decodes the CP949
 * text and collects the characters missing from the cache. For small heights it also collects the
 * rest of each missing character's digit or letter group. It fetches all of them in one Fetch
 * pass, then places each mask at a running pen position. Run stores whole runs in runs_, which
 * points into glyphs_, so both are emptied together once the count or byte bound would be passed.
 * FaceMetrics asks the page only once per face and size.
 */
#include "WebGlyphs.h"

#include <algorithm>
#include <functional>

#include "JsImports.h"
#include "text/Cp949.h"

namespace pel::web {

namespace {

// The same bounds as the desktop rasteriser keeps.
constexpr size_t kMaxGlyphs = 20000;
// Counted in bytes_ as coverage bytes plus one GlyphMask per glyph.
constexpr size_t kMaxBytes = 32u << 20;
constexpr int kMaxPixelSize = 2048;

// A character missing from the cache brings the rest of its kind in the same
// pass: a board's numbers and coordinates want them soon after. Not for big
// text, whose masks are large and rarely of a kind.
constexpr size_t kKindRoom = 62;
constexpr int kMaxKindHeight = 64;

// Returns the whole group for a digit or ASCII letter, and empty otherwise, so every other
// character is fetched alone.
std::string_view KindOf(char32_t c) {
  if (c >= U'0' && c <= U'9') return "0123456789";
  if (c >= U'A' && c <= U'Z') return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (c >= U'a' && c <= U'z') return "abcdefghijklmnopqrstuvwxyz";
  return {};
}

}  // namespace

size_t WebGlyphs::KeyHash::operator()(const Key& k) const {
  size_t h = static_cast<size_t>(k.Korean);
  h = h * 1000003u ^ static_cast<size_t>(k.Height);
  h = h * 1000003u ^ static_cast<size_t>(k.Width);
  return h * 1000003u ^ static_cast<size_t>(k.Code);
}

// Key code 0 marks face metrics; they live in metrics_, apart from glyphs_. The returned reference
// stays valid because unordered_map inserts do not move elements.
const GlyphLineMetrics& WebGlyphs::FaceMetrics(bool korean, int height, int width) {
  const Key key{korean, height, width, 0};
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  int32_t m[3] = {0, 0, 0};
  pel_js_font_metrics(korean ? 1 : 0, height, width, m);
  return metrics_[key] = GlyphLineMetrics{m[0], m[1], m[2]};
}

// info gets five ints per code: left, top, width, height, advance. Coverage bytes follow one
// another in scratch_ in code order.
void WebGlyphs::Fetch(bool korean, int height, int width, const std::vector<int32_t>& codes) {
  const auto count = static_cast<int32_t>(codes.size());
  std::vector<int32_t> info(codes.size() * 5);
  const auto draw = [&] {
    return pel_js_glyphs(korean ? 1 : 0, height, width, codes.data(), count, info.data(), scratch_.data(),
                         static_cast<int32_t>(scratch_.size()));
  };
  // A result larger than scratch_ is the size needed, so scratch_ grows and the page draws again;
  // if it is still too small, no coverage is copied.
  auto need = static_cast<size_t>(std::max(0, draw()));
  if (need > scratch_.size()) {
    scratch_.resize(need);
    need = static_cast<size_t>(std::max(0, draw()));
  }
  const bool drawn = need <= scratch_.size();
  size_t offset = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    const int32_t* g = &info[i * 5];
    auto mask = std::make_unique<GlyphMask>();
    mask->Left = g[0];
    mask->Top = g[1];
    mask->Advance = g[4];
    const size_t size = static_cast<size_t>(std::max(0, g[2])) * static_cast<size_t>(std::max(0, g[3]));
    // A mask beyond what was drawn keeps zero size and no coverage but still has its advance, and
    // it is cached so it is not asked for again.
    if (drawn && size > 0 && offset + size <= need) {
      mask->Width = g[2];
      mask->Height = g[3];
      const auto from = scratch_.begin() + static_cast<ptrdiff_t>(offset);
      mask->Coverage.assign(from, from + static_cast<ptrdiff_t>(size));
    }
    offset += size;
    bytes_ += mask->Coverage.size() + sizeof(GlyphMask);
    glyphs_.emplace(Key{korean, height, width, static_cast<char32_t>(codes[i])}, std::move(mask));
  }
}

GlyphLineMetrics WebGlyphs::Metrics(const GlyphFont& font, std::string_view text) {
  const int height = std::clamp(font.Height, 0, kMaxPixelSize);
  if (height <= 0) return {};
  return FaceMetrics(DrawsWithKoreanFace(font, text), height, std::clamp(font.Width, 0, kMaxPixelSize));
}

void WebGlyphs::Layout(const GlyphFont& font, std::string_view text, GlyphRun& run) {
  run = GlyphRun{};
  const int height = std::clamp(font.Height, 0, kMaxPixelSize);
  const int width = std::clamp(font.Width, 0, kMaxPixelSize);
  if (height <= 0) return;
  const bool korean = DrawsWithKoreanFace(font, text);
  run.Metrics = FaceMetrics(korean, height, width);
  // Masks handed out before stay valid until this call; a full cache starts over.
  if (glyphs_.size() + text.size() + kKindRoom > kMaxGlyphs || bytes_ > kMaxBytes) {
    glyphs_.clear();
    bytes_ = 0;
    runs_.Clear();
  }
  // The text's characters, and those the page is to draw: the missing ones
  // and the rest of their kind.
  std::vector<char32_t> codes;
  std::vector<int32_t> missing;
  Key key{korean, height, width, 0};
  const auto want = [&](char32_t c) {
    key.Code = c;
    const auto code = static_cast<int32_t>(c);
    if (!glyphs_.contains(key) && std::find(missing.begin(), missing.end(), code) == missing.end())
      missing.push_back(code);
  };
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = Cp949DecodeNext(text, pos);
    codes.push_back(c);
    key.Code = c;
    // codes keeps duplicates; want drops them from missing.
    if (glyphs_.contains(key)) continue;
    const std::string_view kind = height <= kMaxKindHeight ? KindOf(c) : std::string_view{};
    if (kind.empty()) want(c);
    for (const char k : kind) want(static_cast<char32_t>(k));
  }
  if (!missing.empty()) Fetch(korean, height, width, missing);
  run.Glyphs.reserve(codes.size());
  int pen = 0;
  for (const char32_t c : codes) {
    key.Code = c;
    // Every code is found here: each missing code was added to glyphs_ by Fetch.
    const GlyphMask& mask = *glyphs_.find(key)->second;
    run.Glyphs.push_back({pen, &mask});
    // Advances of 7 and 8 give offsets 0 and 7 and a Width of 15.
    pen += mask.Advance;
  }
  run.Width = pen;
}

const GlyphRun& WebGlyphs::Run(const GlyphFont& font, std::string_view text) {
  if (const GlyphRun* kept = runs_.Find(font, text)) return *kept;
  GlyphRun run;
  // Layout may clear runs_ before Keep adds this run.
  Layout(font, text, run);
  return runs_.Keep(std::move(run));
}

uint64_t WebGlyphs::RunsVersion() const { return runs_.Version(); }

}  // namespace pel::web
