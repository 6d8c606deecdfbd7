#pragma once
// The one JSON writer of the project: what the command line prints and what
// the page is sent. Texts go in as UTF-8; commas between members and
// elements come by themselves.

#include <cstdint>
#include <string>
#include <string_view>

namespace pel {

class JsonWriter {
 public:
  JsonWriter& Begin() { return Open('{'); }
  JsonWriter& End() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  JsonWriter& Key(std::string_view key);
  JsonWriter& Str(std::string_view utf8);
  JsonWriter& Int(int64_t n);
  JsonWriter& Bool(bool b) { return Value(b ? "true" : "false"); }
  JsonWriter& Null() { return Value("null"); }
  JsonWriter& Field(std::string_view key, std::string_view utf8) { return Key(key).Str(utf8); }
  JsonWriter& Field(std::string_view key, int64_t n) { return Key(key).Int(n); }
  JsonWriter& Flag(std::string_view key, bool b) { return Key(key).Bool(b); }

  const std::string& Text() const { return out_; }
  void Clear() { out_.clear(); }

 private:
  JsonWriter& Open(char c);
  JsonWriter& Close(char c);
  JsonWriter& Value(std::string_view literal);
  void Comma();
  std::string out_;
};

// UTF-8 text as a JSON string literal: quote, backslash and control
// characters escaped (the short escapes where JSON has them), the rest as it is.
std::string JsonString(std::string_view utf8);

}  // namespace pel
