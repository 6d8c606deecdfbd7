#pragma once
// Profile (INI) files with the classic operating-system rules:
// - "[name]" starts a section; "key=value" lines belong to the last section;
//   lines starting with ";" are comments; a line without "=" is a key with no value.
// - Section and key names compare without regard to ASCII case (the two bytes
//   of a double-byte character compare exactly); the first section and the
//   first key of a name count.
// - A value read is trimmed of blanks, loses one pair of enclosing single or
//   double quotes, and is cut to 1024 bytes (never inside a double-byte character).
// - Writing replaces an existing key's value, or adds the key after the last
//   line of its section, or adds the section at the end, creating the file.
//   New lines end in CR LF; lines ending in LF or CR LF both read.
// Text is 8-bit and passes through untouched.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pel {

inline constexpr size_t kProfileValueMax = 1024;

// Cuts text to at most maxBytes without splitting a CP949 double-byte character.
std::string_view CutCp949(std::string_view text, size_t maxBytes);

// The form in which names are compared: ASCII letters in lower case.
std::string FoldProfileName(std::string_view name);

// One profile file's text, parsed once for many reads.
class ProfileText {
 public:
  ProfileText() = default;
  explicit ProfileText(std::string_view text);
  // Empty when the section or key is missing.
  std::string Value(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  // The key is there, whatever its value.
  bool Has(std::string_view section, std::string_view key) const;

 private:
  using Section = std::unordered_map<std::string, std::string>;
  std::unordered_map<std::string, Section> sections_;
};

// The text of a profile file after writing value under section and key.
// CR and LF inside names or value become blanks: one entry, one line.
std::string ProfileTextWithValue(std::string_view text, std::string_view section, std::string_view key,
                                 std::string_view value);

// A regular file exists at path.
bool ProfileFileExists(const std::string& path);
// Larger files are neither read nor written.
inline constexpr std::uintmax_t kMaxProfileFileSize = std::uintmax_t{64} << 20;

// Reads the whole file; false when it is missing, unreadable or too large.
bool ReadProfileFile(const std::string& path, std::string& text);
std::string ReadProfileString(const std::string& path, std::string_view section, std::string_view key);
// False when the file cannot be written (its directory is not created).
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace pel
