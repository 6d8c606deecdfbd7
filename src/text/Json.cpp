/*
 * Builds JSON text into one string; JsonWriter keeps no nesting state beyond that string. Comma
 * looks at the last character written: after '{', '[' or ':' a value needs no separator, and after
 * anything else it gets one. Callers must themselves pair Begin with End and each Key with a
 * value, because nothing checks this.
 */
#include "text/Json.h"

namespace pel {

namespace {

void AppendEscaped(std::string& out, std::string_view utf8) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20) {
          out += "\\u00";
          out += kHex[u >> 4];
          out += kHex[u & 15];
        } else {
          out += c;
        }
      }
    }
  }
  out += '"';
}

}  // namespace

void JsonWriter::Comma() {
  // After '"a":1' the next key gets a comma, while the first value in an empty writer gets none.
  // Close skips Comma because it follows the last element.
  if (!out_.empty() && out_.back() != '{' && out_.back() != '[' && out_.back() != ':') out_ += ',';
}

JsonWriter& JsonWriter::Open(char c) {
  Comma();
  out_ += c;
  return *this;
}

JsonWriter& JsonWriter::Close(char c) {
  out_ += c;
  return *this;
}

JsonWriter& JsonWriter::Value(std::string_view literal) {
  Comma();
  out_ += literal;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  Str(key);
  out_ += ':';
  return *this;
}

JsonWriter& JsonWriter::Str(std::string_view utf8) {
  Comma();
  AppendEscaped(out_, utf8);
  return *this;
}

JsonWriter& JsonWriter::Int(int64_t n) { return Value(std::to_string(n)); }

std::string JsonString(std::string_view utf8) {
  std::string out;
  AppendEscaped(out, utf8);
  return out;
}

}  // namespace pel
