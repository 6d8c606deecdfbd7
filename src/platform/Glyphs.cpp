/*
 * Chooses the Korean face for text and caches laid-out runs in an open-addressed table. Find
 * builds a byte key from the font and text, hashes it and probes. Keep must follow that Find,
 * because it stores the run under the remembered key and hash. Clear drops everything and issues a
 * new version. The file also holds the null rasteriser and the replaceable default one.
 */
#include "platform/Glyphs.h"

#include <algorithm>
#include <cstdint>

namespace pel {

namespace {
// More texts than a board shows at a few sizes; past this the cache starts over.
constexpr size_t kMaxKeptRuns = 4096;
}  // namespace

namespace {

bool BeyondAscii(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<uint8_t>(c) >= 0x80; });
}

// The second argument must already be lowercase: "Gulim" matches "gulim".
bool SameLetters(std::string_view a, std::string_view latinLower) {
  return a.size() == latinLower.size() && std::equal(a.begin(), a.end(), latinLower.begin(), [](char x, char y) {
           return (x >= 'A' && x <= 'Z' ? static_cast<char>(x - 'A' + 'a') : x) == y;
         });
}

}  // namespace

bool IsKoreanFace(std::string_view name) {
  if (BeyondAscii(name)) return true;
  for (std::string_view face : {"gulim", "dotum", "batang", "gungsuh"})
    if (SameLetters(name, face)) return true;
  return false;
}

bool DrawsWithKoreanFace(const GlyphFont& font, std::string_view text) {
  return IsKoreanFace(font.Name) || BeyondAscii(text);
}

const GlyphRun& Glyphs::Run(const GlyphFont& font, std::string_view text) {
  Layout(font, text, scratch_);
  return scratch_;
}

const GlyphRun* GlyphRunCache::Find(const GlyphFont& font, std::string_view text) {
  // One reused key: its name's length, the name, the sizes, the text.
  const size_t nameSize = font.Name.size();
  // The name's length comes first, so that "ab" followed by "c" and "a" followed by "bc" make
  // different keys.
  key_.assign(reinterpret_cast<const char*>(&nameSize), sizeof nameSize);
  key_.append(font.Name);
  key_.append(reinterpret_cast<const char*>(&font.Height), sizeof font.Height);
  key_.append(reinterpret_cast<const char*>(&font.Width), sizeof font.Width);
  key_.append(text);
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (const char ch : key_) h = (h ^ static_cast<uint8_t>(ch)) * 1099511628211ull;
  hash_ = h;
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  for (size_t i = static_cast<size_t>(h) & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    // A free slot ends the probe; the table stays at most half full, so one always exists.
    if (slot.Run == 0) return nullptr;
    if (slot.Hash == h && slot.Length == key_.size() &&
        std::string_view(keys_).substr(slot.Key, slot.Length) == key_)
      return &runs_[slot.Run - 1];
  }
}

const GlyphRun& GlyphRunCache::Keep(GlyphRun&& run) {
  // Past 4096 runs, or when key offsets would overflow 32 bits, everything is dropped before
  // keeping.
  if (runs_.size() >= kMaxKeptRuns || keys_.size() + key_.size() > UINT32_MAX) Clear();
  // Grows before inserting, so at most half the slots are used: the 33rd run doubles 64 slots to
  // 128.
  if (2 * (runs_.size() + 1) > slots_.size()) {
    // Twice the slots, the kept runs placed again.
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
    for (const Slot& slot : old) {
      if (slot.Run == 0) continue;
      size_t i = static_cast<size_t>(slot.Hash) & (slots_.size() - 1);
      while (slots_[i].Run != 0) i = (i + 1) & (slots_.size() - 1);
      slots_[i] = slot;
    }
  }
  const size_t mask = slots_.size() - 1;
  size_t i = static_cast<size_t>(hash_) & mask;
  while (slots_[i].Run != 0) i = (i + 1) & mask;
  slots_[i] = Slot{hash_, static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(key_.size()),
                   static_cast<uint32_t>(runs_.size() + 1)};
  keys_ += key_;
  runs_.push_back(std::move(run));
  return runs_.back();
}

void GlyphRunCache::Clear() {
  keys_.clear();
  slots_.clear();
  runs_.clear();
  version_ = NewVersion();
}

// Shared by all caches and starting at 1, so versions stay distinct and clear of 0, which means no
// promise.
uint64_t GlyphRunCache::NewVersion() {
  static uint64_t last = 0;
  return ++last;
}

GlyphLineMetrics NullGlyphs::Metrics(const GlyphFont& font, std::string_view) {
  GlyphLineMetrics m;
  // A negative height gives an ascent of 0; descent stays 0, so the cell equals the height.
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

// Null restores the null rasteriser, so DefaultGlyphs always has an object.
void SetDefaultGlyphs(Glyphs* glyphs) { gDefaultGlyphs = glyphs ? glyphs : &gNullGlyphs; }

}  // namespace pel
