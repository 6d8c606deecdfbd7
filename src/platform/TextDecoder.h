#pragma once
// Decoding text of a named character set (the CA of an SGF file) into UTF-8.
// The core carries the code page 949 table only; other charsets come from
// the platform: iconv natively, the browser's TextDecoder in a page.

#include <string>
#include <string_view>

namespace pel {

class ITextDecoder {
 public:
  virtual ~ITextDecoder() = default;
  // The bytes read in the named charset, as UTF-8: malformed bytes become
  // U+FFFD. False when the platform knows no charset of that name.
  virtual bool DecodeToUtf8(std::string_view charset, std::string_view bytes, std::string& utf8) = 0;
};

// The host's decoder, or null when none is installed (then only the charsets
// the core knows itself are read). Not owned.
ITextDecoder* DefaultTextDecoder();
void SetDefaultTextDecoder(ITextDecoder* decoder);

}  // namespace pel
