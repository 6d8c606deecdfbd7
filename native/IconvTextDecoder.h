#pragma once
// Text of other character sets through the C library's iconv, for native hosts.

#include "platform/TextDecoder.h"

namespace pel {

class IconvTextDecoder final : public ITextDecoder {
 public:
  bool DecodeToUtf8(std::string_view charset, std::string_view bytes, std::string& utf8) override;
};

// One decoder for the whole program, to hand to SetDefaultTextDecoder.
IconvTextDecoder& NativeTextDecoder();

}  // namespace pel
