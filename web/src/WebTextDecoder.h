#pragma once
// Other charsets through the browser's own TextDecoder (pel_js_decode_text).

#include "platform/TextDecoder.h"

namespace pel::web {

class WebTextDecoder final : public ITextDecoder {
 public:
  bool DecodeToUtf8(std::string_view charset, std::string_view bytes, std::string& utf8) override;
};

}  // namespace pel::web
