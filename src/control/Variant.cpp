/*
 * Implements TVariant's factories and conversions, together with the text helpers the control
 * uses. Text is converted between UTF-16, code points, UTF-8 and code page 949 through UTF-32 in
 * every direction. When text is read as a boolean or an integer, it is first narrowed to code page
 * 949 and trimmed.
 */
#include "control/Variant.h"

#include "text/Cp949.h"
#include "text/GenUtils.h"

namespace pel {

namespace {

// UTF-16 to code points; a lone surrogate is no character.
std::u32string ToUtf32(std::u16string_view text) {
  // Example: the pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate
  // with no low surrogate after it, or a lone low surrogate, becomes kReplacementChar.
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      out.push_back(kReplacementChar);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::u16string FromUtf32(std::u32string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    // Example: 0x1F600 minus 0x10000 is 0xF600, which gives the high unit D800 + 0x3D and the low
    // unit DC00 + 0x200. A value above 0x10FFFF becomes kReplacementChar.
    if (c >= 0x10000 && c <= 0x10FFFF) {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else if (c <= 0xFFFF) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      out.push_back(static_cast<char16_t>(kReplacementChar));
    }
  }
  return out;
}

}  // namespace

TVariant TVariant::Bool(bool b) {
  TVariant v;
  v.type_ = TVarType::vtBool;
  // True is stored as -1, so ToInt32 on a true value yields -1.
  v.int_ = b ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

TVariant TVariant::I2(int16_t value) {
  TVariant v;
  v.type_ = TVarType::vtI2;
  v.int_ = value;
  return v;
}

TVariant TVariant::I4(int32_t value) {
  TVariant v;
  v.type_ = TVarType::vtI4;
  v.int_ = value;
  return v;
}

TVariant TVariant::Bstr(std::u16string text) {
  TVariant v;
  v.type_ = TVarType::vtBstr;
  v.text_ = std::move(text);
  return v;
}

TVariant TVariant::Font(TFontValue font) {
  TVariant v;
  v.type_ = TVarType::vtFont;
  v.font_ = std::make_shared<const TFontValue>(std::move(font));
  return v;
}

// Text equal to "true" or "false" is accepted in any case and with surrounding blanks. Other text
// must read as an integer, and any nonzero value is true; for example, "2" gives true. Text such
// as "yes" fails.
bool TVariant::ToBool(bool& out) const {
  if (type_ == TVarType::vtBstr) {
    std::string t = Trim(WideToCp949(text_));
    for (char& c : t) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (t == "true" || t == "false") {
      out = t == "true";
      return true;
    }
  }
  int32_t n = 0;
  if (!ToInt32(n)) return false;
  out = n != 0;
  return true;
}

bool TVariant::ToInt32(int32_t& out) const {
  switch (type_) {
    case TVarType::vtBool:
    case TVarType::vtI2:
    case TVarType::vtI4:
      out = int_;
      return true;
    case TVarType::vtBstr: {
      // Text converts as a script engine's does: a decimal number or nothing.
      const std::string text = WideToCp949(text_);
      // The trimmed text has to pass both TryIntegerText and IsIntegerText before the call reports
      // success.
      return TryIntegerText(Trim(text), out) && IsIntegerText(Trim(text));
    }
    case TVarType::vtEmpty:
    case TVarType::vtFont:
      break;
  }
  return false;
}

bool TVariant::ToText(std::u16string& out) const {
  switch (type_) {
    case TVarType::vtBstr:
      out = text_;
      return true;
    case TVarType::vtBool:
      // Booleans become "True" or "False". An empty value becomes empty text, and a font never
      // converts.
      out = int_ ? u"True" : u"False";
      return true;
    case TVarType::vtI2:
    case TVarType::vtI4:
      // std::to_string produces only ASCII, so reading it as UTF-8 is exact.
      out = Utf8ToWide(std::to_string(int_));
      return true;
    case TVarType::vtEmpty:
      out.clear();
      return true;
    case TVarType::vtFont:
      break;
  }
  return false;
}

std::string WideToCp949(std::u16string_view text) { return Utf32ToCp949(ToUtf32(text)); }
std::u16string Cp949ToWide(std::string_view bytes) { return FromUtf32(Cp949ToUtf32(bytes)); }

// The loop relies on Utf8DecodeNext moving pos forward on each call.
std::u16string Utf8ToWide(std::string_view utf8) {
  std::u32string cps;
  size_t pos = 0;
  while (pos < utf8.size()) cps.push_back(Utf8DecodeNext(utf8, pos));
  return FromUtf32(cps);
}

std::string WideToUtf8(std::u16string_view text) {
  std::string out;
  for (char32_t c : ToUtf32(text)) AppendUtf8(out, c);
  return out;
}

}  // namespace pel
