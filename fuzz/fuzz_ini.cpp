// Profile files of arbitrary bytes: reading never fails, and a value written
// into any text reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/ProfileFile.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  // Names to look up come from the input itself: its first line split at "=".
  std::string_view first = text.substr(0, text.find('\n'));
  std::string_view section = first.substr(0, first.find('='));
  std::string_view key = first.find('=') == std::string_view::npos ? first : first.substr(first.find('=') + 1);

  pel::ProfileText profile(text);
  Check(profile.Value(section, key).size() <= pel::kProfileValueMax);
  Check(profile.Value("S", "K").size() <= pel::kProfileValueMax);

  for (std::string_view sec : {std::string_view("S"), section}) {
    std::string trimmedSection = std::string(sec);
    // Names with a bracket, "=" or a leading ";" cannot be stored as such.
    if (trimmedSection.find_first_of("[]=;\r\n") != std::string::npos) continue;
    std::string written = pel::ProfileTextWithValue(text, sec, "Key", "value 1");
    Check(pel::ProfileText(written).Value(sec, "KEY") == "value 1");
    std::string again = pel::ProfileTextWithValue(written, sec, "key", "v2");
    Check(pel::ProfileText(again).Value(sec, "Key") == "v2");
    Check(again.size() <= written.size());
  }
  return 0;
}
