#pragma once
// Errors of the platform that pass through the core to the caller, which
// shows them: a file that cannot be read, a text that is not a number.

#include <stdexcept>
#include <string>

namespace pel {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Cannot open file "NAME"." for a file that cannot be opened or read.
inline FileError CannotOpenFile(const std::string& fileName) {
  return FileError("Cannot open file \"" + fileName + "\".");
}

// "'TEXT'은(는) 올바른 정수가 아닙니다." (code page 949) for a failed integer
// conversion: the user reads it, in the user's language.
inline ConversionError NotAnInteger(const std::string& text) {
  return ConversionError("'" + text +
                         "'\xC0\xBA(\xB4\xC2) \xBF\xC3\xB9\xD9\xB8\xA5 \xC1\xA4\xBC\xF6\xB0\xA1 "
                         "\xBE\xC6\xB4\xD5\xB4\xCF\xB4\xD9.");
}

}  // namespace pel
