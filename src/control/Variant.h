#pragma once
// The values that cross the dispatch interface: wide text, VARIANT_BOOL,
// 16- and 32-bit integers (colours and enumerations travel as 32-bit), and
// the standard font object. HRESULTs and the error information of a call.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pel {

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);

using VARIANT_BOOL = int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// The standard font object's properties, as a host exchanges them.
struct TFontValue {
  std::u16string Name;
  int64_t SizeCy = 0;  // points as a currency value: 10000 per point
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  int16_t Charset = 0;
  bool operator==(const TFontValue&) const = default;
};

enum class TVarType : uint8_t { vtEmpty, vtBool, vtI2, vtI4, vtBstr, vtFont };

class TVariant {
 public:
  TVariant() = default;
  static TVariant Bool(bool b);
  static TVariant I2(int16_t v);
  static TVariant I4(int32_t v);
  static TVariant Bstr(std::u16string text);
  static TVariant Font(TFontValue font);

  TVarType Type() const { return type_; }
  // Conversions as a dispatch call makes them; false when the value does not convert.
  bool ToBool(bool& out) const;
  bool ToInt32(int32_t& out) const;
  bool ToText(std::u16string& out) const;
  const TFontValue* AsFont() const { return type_ == TVarType::vtFont ? font_.get() : nullptr; }
  int32_t IntValue() const { return int_; }
  const std::u16string& TextValue() const { return text_; }

 private:
  TVarType type_ = TVarType::vtEmpty;
  int32_t int_ = 0;
  std::u16string text_;
  std::shared_ptr<const TFontValue> font_;
};

// What a failed call leaves for its caller besides the HRESULT.
struct TErrorInfo {
  std::u16string Description;
  std::u16string Source;
  int32_t HelpContext = 0;
};

// An error that carries its own failure code.
class OleSysError : public std::exception {
 public:
  OleSysError(HRESULT code, std::string message) : code_(code), message_(std::move(message)) {}
  HRESULT Code() const { return code_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  HRESULT code_;
  std::string message_;
};

// Wide text and the control's code page 949 bytes. A character the code page
// cannot hold becomes "?", as the system conversion does.
std::string WideToCp949(std::u16string_view text);
std::u16string Cp949ToWide(std::string_view bytes);
std::u16string Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::u16string_view text);

}  // namespace pel
