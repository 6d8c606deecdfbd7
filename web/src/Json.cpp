/*
 * Places commas from the last character written. A comma goes before a value, a string or an
 * opening bracket unless the text is empty or ends in '{', '[' or ':'. For example, after {"a":1,
 * a Key for b writes ,"b":.
 */
#include "Json.h"

namespace pel::web {

void Json::Comma() {
  if (!out_.empty() && out_.back() != '{' && out_.back() != '[' && out_.back() != ':') out_ += ',';
}

Json& Json::Raw(char c) {
  // Closing brackets never take a comma.
  if (c == '{' || c == '[') Comma();
  out_ += c;
  return *this;
}

Json& Json::Value(std::string_view literal) {
  Comma();
  out_ += literal;
  return *this;
}

Json& Json::Key(std::string_view key) {
  Str(key);
  out_ += ':';
  return *this;
}

Json& Json::Str(std::string_view utf8) {
  Comma();
  out_ += '"';
  for (char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += c;
    } else if (u < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out_ += "\\u00";
      out_ += kHex[u >> 4];
      out_ += kHex[u & 15];
    } else {
      out_ += c;
    }
  }
  out_ += '"';
  return *this;
}

Json& Json::Int(int64_t n) { return Value(std::to_string(n)); }

}  // namespace pel::web
