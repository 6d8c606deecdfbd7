#pragma once
// JSON string literals as scripts give text (printed text is written with
// the core's JsonString, so that line breaks and quotes stay on one line).

#include <string>
#include <string_view>

#include "text/Json.h"

namespace pel::cli {

// Reads the literal that starts at text[pos] (a double quote) and moves pos
// behind it. The value is UTF-16, as \u escapes count in code units; raw
// UTF-8 in the literal is decoded. False with a reason when the literal is
// not well formed.
bool ReadJsonString(std::string_view text, size_t& pos, std::u16string& value, std::string& error);

}  // namespace pel::cli
