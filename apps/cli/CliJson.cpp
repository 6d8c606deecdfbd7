#include "CliJson.h"

#include "text/Cp949.h"

namespace pel::cli {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf16(std::u16string& out, char32_t c) {
  // For example, U+1F600 becomes 0xF600 after the subtraction, which gives 0xD83D and 0xDE00.
  if (c >= 0x10000 && c <= 0x10FFFF) {
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  } else {
    // Values above U+10FFFF become kReplacementChar.
    out.push_back(static_cast<char16_t>(c <= 0xFFFF ? c : kReplacementChar));
  }
}

}  // namespace

bool ReadJsonString(std::string_view text, size_t& pos, std::u16string& value, std::string& error) {
  value.clear();
  if (pos >= text.size() || text[pos] != '"') {
    error = "a text must be a JSON string in double quotes";
    return false;
  }
  size_t i = pos + 1;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      pos = i + 1;
      return true;
    }
    // Raw bytes below 0x20 are refused, as JSON requires them to be escaped.
    if (static_cast<unsigned char>(c) < 0x20) {
      error = "a control character inside a string must be escaped";
      return false;
    }
    if (c != '\\') {
      // The loop does not advance i here, so Utf8DecodeNext moves i past the character it decodes.
      AppendUtf16(value, Utf8DecodeNext(text, i));
      continue;
    }
    // A backslash as the last byte leaves the loop and is reported as an unclosed string.
    if (i + 1 >= text.size()) break;
    const char e = text[i + 1];
    i += 2;
    switch (e) {
      case '"': value.push_back(u'"'); break;
      case '\\': value.push_back(u'\\'); break;
      case '/': value.push_back(u'/'); break;
      case 'b': value.push_back(u'\b'); break;
      case 'f': value.push_back(u'\f'); break;
      case 'n': value.push_back(u'\n'); break;
      case 'r': value.push_back(u'\r'); break;
      case 't': value.push_back(u'\t'); break;
      case 'u': {
        char16_t unit = 0;
        for (int k = 0; k < 4; ++k) {
          const int d = i < text.size() ? HexDigit(text[i]) : -1;
          if (d < 0) {
            error = "\\u needs four hexadecimal digits";
            return false;
          }
          unit = static_cast<char16_t>(unit * 16 + d);
          ++i;
        }
        // Code units as given: a lone surrogate reaches the control as it is.
        value.push_back(unit);
        break;
      }
      default:
        error = std::string("unknown escape \\") + e;
        return false;
    }
  }
  error = "a string is not closed";
  return false;
}

}  // namespace pel::cli
