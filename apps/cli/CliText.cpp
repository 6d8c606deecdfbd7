/*
 * Makes text harmless before it reaches a terminal, and tracks characters lost when command-line
 * UTF-8 is converted to code page 949. FromCommandLine adds each loss to a process-wide count and
 * a list of option names. TakeCommandLineLoss turns these into one sentence and clears them, so a
 * loss is reported once, whether on a file's report line or at the end of the run.
 */
#include "CliText.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "text/Cp949.h"

namespace pel::cli {

namespace {

// Characters command-line text lost, and the options they came from.
int64_t gLost = 0;
// The option names, each listed once and joined by ", ".
std::string gLostFrom;

// For example, the value 0x1b with 2 digits appends "\x1b".
void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
  static const char kDigits[] = "0123456789abcdef";
  out += prefix;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

}  // namespace

bool StdoutIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

std::string EscapeControls(std::string_view utf8, std::string_view keep) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The check goes byte by byte; the bytes of UTF-8 multibyte characters are all 0x80 or above,
    // so they never match here.
    if ((b < 0x20 || b == 0x7F) && keep.find(static_cast<char>(b)) == std::string_view::npos) {
      AppendHex(out, "\\x", b, 2);
    } else if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
      // U+0080..U+009F: some terminals take U+009B as ESC "[".
      AppendHex(out, "\\u00", static_cast<unsigned char>(utf8[++i]), 2);
    } else {
      // Printable ASCII and the bytes of other UTF-8 characters pass unchanged, for example the
      // bytes of U+00E9 (C3 A9).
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
    // Pipes and files get the text byte for byte, so the record text is kept exactly.
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  }
}

std::string FromCommandLine(std::string_view utf8, std::string_view from) {
  int64_t lost = 0;
  std::string text = Utf8ToCp949(utf8, lost);
  if (lost > 0) {
    gLost += lost;
    const std::string name = from.empty() ? std::string("text given on the command line") : std::string(from);
    // The name is found as a substring, so a repeated option is added only once.
    if (gLostFrom.find(name) == std::string::npos) gLostFrom += (gLostFrom.empty() ? "" : ", ") + name;
  }
  return text;
}

std::string TakeCommandLineLoss() {
  if (gLost == 0) return {};
  // For example, two characters lost from --info and --text give "--info, --text: 2 characters
  // ...".
  std::string sentence = gLostFrom + ": " + std::to_string(gLost) +
                         (gLost == 1 ? " character" : " characters") +
                         " that code page 949 cannot hold (or malformed UTF-8) became '?'.";
  gLost = 0;
  gLostFrom.clear();
  return sentence;
}

}  // namespace pel::cli
