#include "WebTextDecoder.h"

#include <string>

#include "JsImports.h"

namespace pel::web {

bool WebTextDecoder::DecodeToUtf8(std::string_view charset, std::string_view bytes, std::string& utf8) {
  utf8.clear();
  if (charset.size() > 64 || bytes.size() > INT32_MAX / 4) return false;
  const std::string name(charset);
  // Three bytes of UTF-8 for each byte is room enough for every charset the
  // browser knows; the page says how much it needs when that is not so.
  std::string out(bytes.size() * 3 + 16, '\0');
  for (int tries = 0; tries < 2; ++tries) {
    const int32_t n = pel_js_decode_text(name.data(), static_cast<int32_t>(name.size()), bytes.data(),
                                         static_cast<int32_t>(bytes.size()), out.data(),
                                         static_cast<int32_t>(out.size()));
    if (n < 0) return false;
    if (static_cast<size_t>(n) <= out.size()) {
      out.resize(static_cast<size_t>(n));
      utf8 = std::move(out);
      return true;
    }
    out.assign(static_cast<size_t>(n), '\0');
  }
  return false;
}

}  // namespace pel::web
