#pragma once
// Small byte-string helpers shared by every property string and record reader.
// All text is code page 949 bytes; nothing here knows about characters.

#include <cstdint>
#include <string>
#include <string_view>

namespace pel {

class ByteStream;

// A blank is any byte of value 32 or below.
constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
std::string Trim(std::string_view text);

// Cuts the text before the first Separator off Text and returns it; Text keeps
// what follows the separator, or becomes empty when there is none.
std::string CutToken(std::string& text, std::string_view separator);
// The same with Text trimmed before and the token trimmed after the cut.
std::string CutTokenTrim(std::string& text, std::string_view separator);

// The same cuts on a view into the text: a long text cut piece by piece
// is not copied on every cut. The results are those of the two above.
std::string_view TrimView(std::string_view text);
std::string_view CutTokenView(std::string_view& text, std::string_view separator);
std::string_view CutTokenTrimView(std::string_view& text, std::string_view separator);

// The integer-text rule: optional leading spaces, then a signed decimal in
// 32-bit range or a "$"/"x"/"0x" hexadecimal of at most 32 bits, nothing after.
bool TryIntegerText(std::string_view text, int32_t& value);
int32_t IntegerTextDef(std::string_view text, int32_t def);

// Character tests only: "+-" passes IsIntegerText.
bool IsIntegerText(std::string_view text);
bool IsFloatText(std::string_view text);
double TextToFloatDef(std::string_view text, double def);

// Every byte is a hexadecimal digit, anything else counts as 0; wraps at 32 bits.
int32_t HexTextToInt(std::string_view text, int32_t def);

std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

// One line of at most 2048 bytes; CR, LF, CR LF and a 0 byte end it.
std::string ReadTextLine(ByteStream& stream);

}  // namespace pel
