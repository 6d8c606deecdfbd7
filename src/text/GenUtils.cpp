/*
 * Byte-string helpers for in-memory text: ByteStream reading, trimming and token cutting, integer
 * and float parsing, hex reading, replacement, and line reading. The view versions do the cutting.
 * The string versions call them, then erase from the owned string as many bytes as the view gave
 * up, so both give the same results. Number parsing comes in strict forms, such as TryIntegerText,
 * and loose ones, such as IsIntegerText and HexTextToInt, which accept text the strict ones
 * reject.
 */
#include "text/GenUtils.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "text/ByteStream.h"

namespace pel {

size_t ByteStream::Read(void* out, size_t count) {
  // pos_ never exceeds the size, because the constructors start it at 0, SetPosition clamps it and
  // Read adds only what remains. The subtraction therefore cannot wrap.
  size_t n = bytes_.size() - pos_;
  if (count < n) n = count;
  // memcpy is skipped when nothing remains, so out is not touched at the end of the stream.
  if (n > 0) std::memcpy(out, bytes_.data() + pos_, n);
  pos_ += n;
  return n;
}

std::string_view TrimView(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string_view CutTokenView(std::string_view& text, std::string_view separator) {
  // An empty separator counts as not found: the whole text becomes the token and text empties.
  // With "a,b" and ",", the token is "a" and "b" stays.
  const size_t p = separator.empty() ? std::string_view::npos : text.find(separator);
  std::string_view token = text.substr(0, p);
  text = p == std::string_view::npos ? std::string_view() : text.substr(p + separator.size());
  return token;
}

std::string_view CutTokenTrimView(std::string_view& text, std::string_view separator) {
  // Leading blanks are trimmed before the cut so they never start the token; the rest after the
  // separator stays untrimmed until the next call.
  text = TrimView(text);
  return TrimView(CutTokenView(text, separator));
}

std::string CutToken(std::string& text, std::string_view separator) {
  std::string_view rest = text;
  // The token is copied before the erase, because the view points into text.
  std::string token(CutTokenView(rest, separator));
  // rest is a suffix of text, so erasing the difference in size leaves exactly rest.
  text.erase(0, text.size() - rest.size());
  return token;
}

std::string CutTokenTrim(std::string& text, std::string_view separator) {
  std::string_view rest = text;
  std::string token(CutTokenTrimView(rest, separator));
  text.erase(0, text.size() - rest.size());
  return token;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool TryIntegerText(std::string_view text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string_view s = text.substr(i);
  if (s.empty()) return false;

  size_t hexStart = 0;
  // "$1F", "x1F" and "0x1F" all read as hexadecimal. A prefix alone, such as "0x", fails at the
  // next check.
  if (s[0] == '$' || s[0] == 'x' || s[0] == 'X') {
    hexStart = 1;
  } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    hexStart = 2;
  }
  if (hexStart > 0) {
    if (hexStart >= s.size()) return false;
    uint64_t v = 0;
    for (size_t k = hexStart; k < s.size(); ++k) {
      int d = HexDigit(s[k]);
      if (d < 0) return false;
      v = v * 16 + static_cast<uint64_t>(d);
      // Checking at each digit keeps v far from uint64 overflow.
      if (v > 0xFFFFFFFFull) return false;
    }
    // Hex values above 0x7FFFFFFF wrap: "$FFFFFFFF" gives -1.
    value = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
  }

  bool negative = false;
  size_t k = 0;
  if (s[0] == '-' || s[0] == '+') {
    negative = s[0] == '-';
    k = 1;
  }
  if (k >= s.size()) return false;
  int64_t v = 0;
  for (; k < s.size(); ++k) {
    if (s[k] < '0' || s[k] > '9') return false;
    v = v * 10 + (s[k] - '0');
    // The bound allows 2147483648 so that "-2147483648" parses; "2147483648" without a sign is
    // rejected after negation, below.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t IntegerTextDef(std::string_view text, int32_t def) {
  int32_t v;
  return TryIntegerText(text, v) ? v : def;
}

bool IsIntegerText(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!(c == '+' || c == '-' || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool IsFloatText(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!(c == '+' || c == '-' || c == '.' || c == 'E' || (c >= '0' && c <= '9'))) return false;
  return true;
}

namespace {

// Short plain decimals (an interval, a komi) without strtod, which with its
// long-double helpers is much of a small build's code: up to 15 significant
// digits are exact in a double, and so is dividing them by an exact power of
// ten, which then rounds correctly. False sends the text the long way.
bool ShortDecimal(std::string_view text, double& out) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  uint64_t mantissa = 0;
  int digits = 0, scale = 0;
  bool any = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return false;  // an exponent or a stray sign or point
    any = true;
    if (point) --scale;
    // Leading zeros are not significant digits. "0.000123" keeps 3 digits with scale -6, giving
    // 123 / 1e6.
    if (mantissa == 0 && c == '0') continue;
    if (++digits > 15) return false;
    mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
  }
  // A scale below -22 has no exact power in the table, so that text goes the long way.
  if (!any || -scale >= static_cast<int>(std::size(kPow10))) return false;
  const double v = static_cast<double>(mantissa) / kPow10[-scale];
  out = negative ? -v : v;
  return true;
}

[[gnu::noinline]] double TextToFloatLong(std::string_view text, double def) {
  std::string s(text);
  errno = 0;
  char* end = nullptr;
  // The copy gives strtod the terminated string it needs. An unread tail or ERANGE returns def.
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || errno == ERANGE) return def;
  return v;
}

}  // namespace

double TextToFloatDef(std::string_view text, double def) {
  // The character filter runs first, so strtod never sees spaces, "inf", "nan" or hex floats.
  if (!IsFloatText(text)) return def;
  double v = 0;
  return ShortDecimal(text, v) ? v : TextToFloatLong(text, def);
}

int32_t HexTextToInt(std::string_view text, int32_t def) {
  if (text.empty()) return def;
  uint32_t v = 0;
  for (char c : text) {
    int d = HexDigit(c);
    // An invalid byte still shifts as a 0 digit: "1G" gives 16. Nine or more digits wrap, so
    // "1FFFFFFFF" gives -1.
    v = v * 16u + static_cast<uint32_t>(d < 0 ? 0 : d);
  }
  return static_cast<int32_t>(v);
}

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
  // An empty pattern would match at every position without advancing, so the text is returned as
  // it is.
  if (pattern.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  for (;;) {
    size_t p = text.find(pattern, pos);
    if (p == std::string_view::npos) break;
    out.append(text.substr(pos, p - pos));
    out.append(replacement);
    // The search resumes after the match in the input, so matches don't overlap and replacements
    // are never rescanned: "aaa" with "aa" -> "b" gives "ba".
    pos = p + pattern.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::string ReadTextLine(ByteStream& stream) {
  constexpr size_t kMaxLine = 2048;
  const size_t start = stream.Position();
  const std::vector<uint8_t>& bytes = stream.Bytes();
  const size_t size = bytes.size();
  std::string line;
  size_t i = start;
  size_t consumed = 0;  // line end bytes consumed behind the text
  // At 2048 bytes the loop stops with nothing consumed, and the rest comes back as a new line on
  // the next call.
  while (i < size && line.size() < kMaxLine) {
    const uint8_t b = bytes[i];
    if (b == 0 || b == 10) {
      // A 0 byte is stepped over like a line end, so reading always moves on.
      consumed = 1;
      break;
    }
    if (b == 13) {
      // CR LF counts as one line end; a lone CR ends a line too.
      consumed = (i + 1 < size && bytes[i + 1] == 10) ? 2 : 1;
      break;
    }
    line.push_back(static_cast<char>(b));
    ++i;
  }
  // At the end of the stream this returns "" and the position stays put.
  stream.SetPosition(start + line.size() + consumed);
  return line;
}

}  // namespace pel
