#pragma once
// Files as the native programs read and write them: what a name leads to,
// whether two names lead to one file, and writes that leave either the
// whole new file or what was there before.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pel {

// Reads a whole file; throws std::runtime_error with a readable message on failure.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

// One file, whichever of its names (hard links, symbolic links, "../x") is used.
struct TFileId {
  uint64_t Device = 0;
  uint64_t Inode = 0;
  auto operator<=>(const TFileId&) const = default;
};

// The file a name leads to, links followed; false when it leads to none.
bool FileIdOf(const std::string& path, TFileId& id);

// Why the name cannot be read as a file of at most maxSize bytes, in words
// for a message ("it is a folder", "it is a FIFO", "no such file", ...);
// empty when nothing is in the way.
std::string WhyUnreadable(const std::string& path, uint64_t maxSize);

// Why the name cannot be written as a file: anything but a regular file or
// a name not yet taken is refused (a write into a FIFO or a device could
// wait for ever or never end). Empty when nothing is in the way.
std::string WhyUnwritable(const std::string& path);

// A file to write whole.
struct TFileWrite {
  std::string Path;
  std::string_view Bytes;
};

// Writes each file to a temporary file in its folder, flushed to the disk,
// then renames it over its name (a symbolic link is written through). Every
// file is written before any is renamed, so a full disk leaves none; should
// a rename still fail, the files renamed so far get back what they held.
// False with "NAME: reason" in `error`; then no temporary file is left and
// every name leads to what it did before.
bool WriteFilesAtomically(std::span<const TFileWrite> files, std::string& error);
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// A write beyond the file size limit (ulimit -f) fails with an error the
// program reports, instead of a signal that ends it with the temporary file
// left behind; a program calls this once at its start.
void ReportFileSizeLimitAsError();

}  // namespace pel
