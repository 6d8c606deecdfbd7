#include "CliText.h"

#include <unistd.h>

#include <cstdio>

#include "text/Cp949.h"

namespace pel::cli {

namespace {

bool gLossReported = false;

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
  static const char kDigits[] = "0123456789abcdef";
  out += prefix;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// Whether converting the text to code page 949 turns anything into "?".
bool LosesCharacters(std::string_view utf8) {
  size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = Utf8DecodeNext(utf8, pos);
    // Malformed UTF-8 decodes as U+FFFD, which the code page lacks as well.
    if (c != 0 && UnicodeToCp949(c) == 0) return true;
  }
  return false;
}

}  // namespace

bool StdoutIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

std::string EscapeControls(std::string_view utf8, std::string_view keep) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if ((b < 0x20 || b == 0x7F) && keep.find(static_cast<char>(b)) == std::string_view::npos) {
      AppendHex(out, "\\x", b, 2);
    } else if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      // U+0080..U+009F: some terminals take U+009B as ESC "[".
      AppendHex(out, "\\u00", static_cast<unsigned char>(utf8[++i]), 2);
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

void WriteUserText(std::string_view utf8) {
  if (StdoutIsTerminal()) {
    const std::string escaped = EscapeControls(utf8);
    std::fwrite(escaped.data(), 1, escaped.size(), stdout);
  } else {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  }
}

std::string FromCommandLine(std::string_view utf8) {
  if (!gLossReported && LosesCharacters(utf8)) {
    gLossReported = true;
    std::fprintf(stderr,
                 "tavolin: warning: text given on the command line holds characters that code page 949 "
                 "cannot hold (or malformed UTF-8); they became '?'\n");
  }
  return Utf8ToCp949(utf8);
}

}  // namespace pel::cli
