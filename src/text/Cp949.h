#pragma once
// Code page 949 (Unified Hangul Code) <-> Unicode, table-driven, no iconv.
// Core text is CP949 bytes; these convert at the edges (widgets, CLI, web).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#ifdef PELMORAT_CP949_TABLE_AT_RUN_TIME
#include <span>
#endif

namespace pel {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The double-byte half: lead bytes 0x81..0xFE, trail bytes 0x41..0xFE; the
// table of their characters is indexed (lead - first) * trails + (trail - first).
inline constexpr int kCp949LeadFirst = 0x81;
inline constexpr int kCp949LeadLast = 0xFE;
inline constexpr int kCp949TrailFirst = 0x41;
inline constexpr int kCp949TrailLast = 0xFE;
inline constexpr int kCp949Trails = kCp949TrailLast - kCp949TrailFirst + 1;
inline constexpr int kCp949Pairs = (kCp949LeadLast - kCp949LeadFirst + 1) * kCp949Trails;

constexpr bool IsCp949LeadByte(uint8_t b) { return b >= kCp949LeadFirst && b <= kCp949LeadLast; }

// The character of a lead/trail pair, or 0 when the pair has none.
char32_t Cp949PairToUnicode(uint8_t lead, uint8_t trail);

// The CP949 form of a character: a single byte (< 0x80) or lead << 8 | trail;
// 0 when there is none (U+0000 itself encodes as byte 0, see Utf32ToCp949).
uint16_t UnicodeToCp949(char32_t c);

// Decodes the character at text[pos] and moves pos past it. Bad bytes
// (0x80, 0xFF, a lead at the end, an unmapped pair) give U+FFFD; an ASCII
// byte after a lead that forms no character is left for the next call.
char32_t Cp949DecodeNext(std::string_view text, size_t& pos);

std::u32string Cp949ToUtf32(std::string_view bytes);
std::string Cp949ToUtf8(std::string_view bytes);

// Characters without a CP949 form (and malformed UTF-8) become "?".
std::string Utf32ToCp949(std::u32string_view text);
std::string Utf8ToCp949(std::string_view utf8);
// The same, adding the number of characters that became "?" to lost.
std::string Utf32ToCp949(std::u32string_view text, int64_t& lost);
std::string Utf8ToCp949(std::string_view utf8, int64_t& lost);

#ifdef PELMORAT_CP949_TABLE_AT_RUN_TIME
// A build without the embedded table: the host fills the double-byte table
// (in the order above, 0 for no character) before
// any text is converted.
std::span<uint16_t> Cp949TableToFill();

// Fills the table from a decoder's text (as UTF-8) of every lead and trail
// pair in order: a pair without a character decodes to U+FFFD, and then to
// its trail too when that is an ASCII byte, which the decoder gives back.
void FillCp949Table(std::string_view decoded);
#endif

// UTF-8 building blocks; a malformed sequence decodes as U+FFFD, one byte at a time.
char32_t Utf8DecodeNext(std::string_view text, size_t& pos);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace pel
