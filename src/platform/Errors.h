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

// "'TEXT' is not a valid integer value." for a failed integer conversion.
inline ConversionError NotAnInteger(const std::string& text) {
  return ConversionError("'" + text + "' is not a valid integer value.");
}

}  // namespace pel
