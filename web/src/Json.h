/*
 * Writes JSON text by appending to one string. Callers pair Begin with End and BeginArray with
 * EndArray themselves, and put a Key before each value inside an object. Separators are decided
 * only by the last character written.
 */
#pragma once
// A small JSON writer for what the core tells the page. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

namespace pel::web {

class Json {
 public:
  Json& Begin() { return Raw('{'); }
  Json& End() { return Raw('}'); }
  Json& BeginArray() { return Raw('['); }
  Json& EndArray() { return Raw(']'); }
  Json& Key(std::string_view key);
  Json& Str(std::string_view utf8);
  Json& Int(int64_t n);
  Json& Bool(bool b) { return Value(b ? "true" : "false"); }
  Json& Null() { return Value("null"); }
  Json& Field(std::string_view key, std::string_view utf8) { return Key(key).Str(utf8); }
  Json& Field(std::string_view key, int64_t n) { return Key(key).Int(n); }
  Json& Flag(std::string_view key, bool b) { return Key(key).Bool(b); }

  const std::string& Text() const { return out_; }
  // Empties the text so the writer can be reused.
  void Clear() { out_.clear(); }

 private:
  Json& Raw(char c);
  Json& Value(std::string_view literal);
  void Comma();
  std::string out_;
};

}  // namespace pel::web
