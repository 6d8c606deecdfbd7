// Decodes arbitrary bytes both ways; encoding what was decoded must be stable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/Cp949.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  std::string utf8 = pel::Cp949ToUtf8(bytes);
  std::u32string utf32 = pel::Cp949ToUtf32(bytes);
  if (pel::Utf32ToCp949(utf32) != pel::Utf8ToCp949(utf8)) std::abort();
  // Once through the codec, text is a fixed point.
  std::string cp949 = pel::Utf8ToCp949(utf8);
  if (pel::Utf8ToCp949(pel::Cp949ToUtf8(cp949)) != cp949) std::abort();

  pel::Utf8ToCp949(bytes);  // the same bytes read as UTF-8
  return 0;
}
