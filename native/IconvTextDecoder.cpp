#include "IconvTextDecoder.h"

#include <iconv.h>

#include <cerrno>
#include <string>

namespace pel {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The charset name as iconv takes it: printable ASCII only, so that a
// name from a file cannot carry iconv's own "//" suffixes.
bool CleanName(std::string_view name, std::string& out) {
  out.clear();
  for (char c : name) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c <= ' ' || c > '~' || c == '/') return false;
    out.push_back(c);
  }
  return !out.empty() && out.size() <= 40;
}

}  // namespace

bool IconvTextDecoder::DecodeToUtf8(std::string_view charset, std::string_view bytes, std::string& utf8) {
  utf8.clear();
  std::string name;
  if (!CleanName(charset, name)) return false;
  const iconv_t cd = iconv_open("UTF-8", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  utf8.reserve(bytes.size() * 2);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char block[4096];
  while (inLeft > 0) {
    char* out = block;
    size_t outLeft = sizeof block;
    const size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
    utf8.append(block, static_cast<size_t>(out - block));
    if (done != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // A byte that is no character here (or a character cut off at the end):
    // the replacement character, then on with the next byte.
    utf8 += kReplacement;
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return true;
}

IconvTextDecoder& NativeTextDecoder() {
  static IconvTextDecoder decoder;
  return decoder;
}

}  // namespace pel
