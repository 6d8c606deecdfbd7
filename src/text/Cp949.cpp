/*
 * Converts between CP949 bytes and Unicode through one flat table of double-byte pairs, indexed by
 * lead and trail offset; bytes below 0x80 pass through as ASCII. Decoding reads the table directly
 * through Cp949PairToUnicode. Encoding goes through a reverse map built from the same table on the
 * first UnicodeToCp949 call. That map is built once and never rebuilt, so in the run-time-table
 * build the host must fill the table before any text is encoded. UTF-8 helpers link both
 * directions to the UTF-8 text used at the edges.
 */
#include "text/Cp949.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace pel {
namespace {

#ifdef PELMORAT_CP949_TABLE_AT_RUN_TIME
// Filled at start by the host (the web page's own decoder knows the same code page).
uint16_t kCp949Table[kCp949Pairs];
#else
// Made by the build from tools/make_cp949_table.py.
const uint16_t kCp949Table[] = {
#include "Cp949Table.inc"
};
static_assert(std::size(kCp949Table) == kCp949Pairs, "the table covers every lead and trail pair");
#endif

// Every character of the basic plane to its code (0: none), built on first
// use: most programs only decode. Codes are visited in rising order and the
// first one kept, should a character ever appear twice. Static storage starts
// zeroed, which a vector of this size would do one element at a time in the
// web build.
const uint16_t* ReverseMap() {
  // The static local runs the lambda once, on the first call, and later calls return the same
  // pointer. Because the table is read only at that moment, changes to the table after it are not
  // seen.
  static const uint16_t* const map = [] {
    static uint16_t codes[0x10000];
    for (int lead = kCp949LeadFirst; lead <= kCp949LeadLast; ++lead) {
      for (int trail = kCp949TrailFirst; trail <= kCp949TrailLast; ++trail) {
        // Index example: lead 0x82 with trail 0x41 gives (0x82 - 0x81) * 190 + 0 = 190, since
        // there are 0xFE - 0x41 + 1 = 190 trails per lead.
        const uint16_t u = kCp949Table[(lead - kCp949LeadFirst) * kCp949Trails + (trail - kCp949TrailFirst)];
        // Entries of 0 mean no character and are skipped. The codes[u] == 0 test keeps the lower
        // code when a character repeats.
        if (u != 0 && codes[u] == 0) codes[u] = static_cast<uint16_t>(lead << 8 | trail);
      }
    }
    return codes;
  }();
  return map;
}

}  // namespace

#ifdef PELMORAT_CP949_TABLE_AT_RUN_TIME
std::span<uint16_t> Cp949TableToFill() { return kCp949Table; }

void FillCp949Table(std::string_view decoded) {
  size_t pos = 0;
  for (size_t i = 0; i < std::size(kCp949Table); ++i) {
    const char32_t c = Utf8DecodeNext(decoded, pos);
    // A character above U+FFFF does not fit a uint16_t entry and is stored as 0, meaning no
    // character.
    if (c != kReplacementChar) {
      kCp949Table[i] = c <= 0xFFFF ? static_cast<uint16_t>(c) : 0;
    } else if (kCp949TrailFirst + static_cast<int>(i % kCp949Trails) < 0x80) {
      Utf8DecodeNext(decoded, pos);
    }
  }
}
#endif

// Bytes outside the lead or trail range give 0, the same as an unmapped pair, so callers test a
// single value.
char32_t Cp949PairToUnicode(uint8_t lead, uint8_t trail) {
  if (lead < kCp949LeadFirst || lead > kCp949LeadLast) return 0;
  if (trail < kCp949TrailFirst || trail > kCp949TrailLast) return 0;
  return kCp949Table[(lead - kCp949LeadFirst) * kCp949Trails + (trail - kCp949TrailFirst)];
}

uint16_t UnicodeToCp949(char32_t c) {
  // ASCII maps to itself, including U+0000 to 0. AppendCp949 tells that apart from "no form" by
  // also checking c.
  if (c < 0x80) return static_cast<uint16_t>(c);
  if (c > 0xFFFF) return 0;
  return ReverseMap()[c];
}

char32_t Cp949DecodeNext(std::string_view text, size_t& pos) {
  if (pos >= text.size()) return kReplacementChar;
  auto b = static_cast<uint8_t>(text[pos++]);
  if (b < 0x80) return b;
  // A lone 0x80 or 0xFF, or a lead as the last byte, consumes only that one byte.
  if (!IsCp949LeadByte(b) || pos >= text.size()) return kReplacementChar;
  auto trail = static_cast<uint8_t>(text[pos]);
  char32_t c = Cp949PairToUnicode(b, trail);
  // A mapped pair consumes both bytes. Otherwise a trail of 0x80 or above is consumed with the
  // lead, while an ASCII trail is left at pos.
  if (c != 0) {
    ++pos;
    return c;
  }
  // An ASCII byte never belongs to a broken pair: keep it as a character of its own.
  if (trail >= 0x80) ++pos;
  return kReplacementChar;
}

std::u32string Cp949ToUtf32(std::string_view bytes) {
  std::u32string out;
  // Each input byte yields at most one character, so this reserve covers the whole output.
  out.reserve(bytes.size());
  size_t pos = 0;
  while (pos < bytes.size()) out.push_back(Cp949DecodeNext(bytes, pos));
  return out;
}

std::string Cp949ToUtf8(std::string_view bytes) {
  std::string out;
  // A two-byte pair for a basic-plane character becomes three UTF-8 bytes, so 1.5 times the input
  // covers text made of pairs. Longer output still grows as needed.
  out.reserve(bytes.size() + bytes.size() / 2);
  size_t pos = 0;
  while (pos < bytes.size()) AppendUtf8(out, Cp949DecodeNext(bytes, pos));
  return out;
}

namespace {

// False when the character became "?".
bool AppendCp949(std::string& out, char32_t c) {
  uint16_t code = UnicodeToCp949(c);
  // A code of 0 means no CP949 form, unless c is U+0000 itself, which is written as byte 0.
  if (code == 0 && c != 0) {
    out.push_back('?');
    return false;
  }
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else {
    // The code keeps the lead in its high byte and the trail in its low byte, written in that
    // order.
    out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
  }
  return true;
}

}  // namespace

std::string Utf32ToCp949(std::u32string_view text, int64_t& lost) {
  std::string out;
  out.reserve(text.size() * 2);
  // lost is added to, never reset, so one counter can total several calls.
  for (char32_t c : text) lost += AppendCp949(out, c) ? 0 : 1;
  return out;
}

std::string Utf8ToCp949(std::string_view utf8, int64_t& lost) {
  std::string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) lost += AppendCp949(out, Utf8DecodeNext(utf8, pos)) ? 0 : 1;
  return out;
}

std::string Utf32ToCp949(std::u32string_view text) {
  // These overloads discard the count.
  int64_t lost = 0;
  return Utf32ToCp949(text, lost);
}

std::string Utf8ToCp949(std::string_view utf8) {
  int64_t lost = 0;
  return Utf8ToCp949(utf8, lost);
}

char32_t Utf8DecodeNext(std::string_view text, size_t& pos) {
  if (pos >= text.size()) return kReplacementChar;
  auto b = static_cast<uint8_t>(text[pos++]);
  if (b < 0x80) return b;
  int extra;
  char32_t c;
  char32_t min;
  // These lead ranges exclude 0xC0 and 0xC1, which are always overlong, and 0xF5..0xFF; stray
  // continuation bytes also fall to the else.
  if (b >= 0xC2 && b <= 0xDF) {
    extra = 1, c = b & 0x1Fu, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    extra = 2, c = b & 0x0Fu, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    extra = 3, c = b & 0x07u, min = 0x10000;
  } else {
    return kReplacementChar;
  }
  // p walks ahead so that pos passes the continuation bytes only when the whole sequence is valid.
  // On any failure only the lead byte is consumed.
  size_t p = pos;
  for (int i = 0; i < extra; ++i, ++p) {
    if (p >= text.size()) return kReplacementChar;
    auto t = static_cast<uint8_t>(text[p]);
    if ((t & 0xC0) != 0x80) return kReplacementChar;
    c = c << 6 | (t & 0x3Fu);
  }
  // min rejects overlong forms: E0 80 80 builds 0, which is below 0x800. F4 leads can build values
  // past U+10FFFF, and surrogates are rejected as well.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacementChar;
  pos = p;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  // Out-of-range and surrogate values are written as U+FFFD, so the output is always well-formed
  // UTF-8.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementChar;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // Example: U+AC00 gives 0xE0 | 0xA = EA, then 0x80 | (0x2B0 & 0x3F) = B0, then 0x80 | 0 = 80.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace pel
