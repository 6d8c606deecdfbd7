#include "NativeFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pel {

namespace {

std::string Reason(int error) {
  switch (error) {
    case ENOENT: return "it does not exist";
    case ENOTDIR: return "a folder on its way is no folder";
    case EACCES:
    case EPERM: return "permission denied";
    case ELOOP: return "its symbolic links go round in a loop";
    case ENAMETOOLONG: return "the name is too long";
    default: return std::strerror(error);
  }
}

// What a name that exists is, when it is no regular file.
std::string KindReason(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  if (S_ISSOCK(mode)) return "it is a socket";
  if (!S_ISREG(mode)) return "it is no regular file";
  return {};
}

std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name that is a symbolic link is written through: the file it leads to
// is replaced, the link stays. A link to nothing yet names the file to create.
std::string ThroughLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<size_t>(n) >= target.size()) return path;
    target.resize(static_cast<size_t>(n));
    path = target[0] == '/' ? target : Folder(path) + "/" + target;
  }
  return path;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A new name beside `path`, taken with O_EXCL so that nothing else has it.
int CreateBeside(const std::string& path, std::string& name) {
  static unsigned counter = 0;
  // Short enough for any folder's name limit, hidden from a plain listing.
  const std::string stem = Folder(path) + "/." + BaseName(path).substr(0, 100) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = stem + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
    // 0666 less the umask, as any new file gets.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void SyncFolder(const std::string& path) {
  const int fd = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// One file on its way: written aside, then renamed over its target.
struct TStaged {
  std::string Target;  // the name written, links followed
  std::string Temp;    // the new bytes, until renamed
  std::string Backup;  // a second name of what the target held (several files only)
  bool Existed = false;
  bool Renamed = false;
};

void Discard(std::vector<TStaged>& staged) {
  for (TStaged& s : staged) {
    if (!s.Temp.empty() && !s.Renamed) ::unlink(s.Temp.c_str());
    if (!s.Backup.empty()) ::unlink(s.Backup.c_str());
  }
}

// Writes the bytes to a new file beside the target; false with errno set.
bool Stage(TStaged& s, std::string_view bytes) {
  struct stat before;
  s.Existed = ::stat(s.Target.c_str(), &before) == 0;
  const int fd = CreateBeside(s.Target, s.Temp);
  if (fd < 0) {
    s.Temp.clear();
    return false;
  }
  // A file that is replaced keeps its permissions (and owner, where allowed).
  if (s.Existed) {
    ::fchmod(fd, before.st_mode & 07777);
    if (::fchown(fd, before.st_uid, before.st_gid) != 0) {
      // Not ours to give away: the new file stays the writer's.
    }
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int error = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) errno = error ? error : errno;
  return ok;
}

}  // namespace

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open '" + path + "': " + std::strerror(errno));
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileIdOf(const std::string& path, TFileId& id) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  id.Device = static_cast<uint64_t>(st.st_dev);
  id.Inode = static_cast<uint64_t>(st.st_ino);
  return true;
}

std::string WhyUnreadable(const std::string& path, uint64_t maxSize) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Reason(errno);
  if (std::string kind = KindReason(st.st_mode); !kind.empty()) return kind;
  if (static_cast<uint64_t>(st.st_size) > maxSize) {
    const uint64_t mb = maxSize >> 20;
    return mb << 20 == maxSize ? "it is larger than " + std::to_string(mb) + " MB"
                               : "it is larger than " + std::to_string(maxSize) + " bytes";
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Reason(errno);
  ::close(fd);
  return {};
}

std::string WhyUnwritable(const std::string& path) {
  if (path.empty()) return "the name is empty";
  const std::string target = ThroughLinks(path);
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) return KindReason(st.st_mode);
  if (errno != ENOENT) return Reason(errno);
  // A new file: its folder must be there.
  if (::stat(Folder(target).c_str(), &st) != 0) return errno == ENOENT ? "its folder does not exist" : Reason(errno);
  if (!S_ISDIR(st.st_mode)) return "a folder on its way is no folder";
  return {};
}

bool WriteFilesAtomically(std::span<const TFileWrite> files, std::string& error) {
  std::vector<TStaged> staged(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    staged[i].Target = ThroughLinks(files[i].Path);
    if (std::string why = WhyUnwritable(staged[i].Target); !why.empty()) {
      error = files[i].Path + ": " + why;
      Discard(staged);
      return false;
    }
    if (!Stage(staged[i], files[i].Bytes)) {
      error = files[i].Path + ": " + Reason(errno);
      Discard(staged);
      return false;
    }
  }
  // All bytes are on the disk. With several files, what each target held
  // keeps a second name until all are renamed, so that a failure can undo.
  for (size_t i = 0; i < staged.size(); ++i) {
    TStaged& s = staged[i];
    if (staged.size() > 1 && s.Existed) {
      std::string backup;
      const int fd = CreateBeside(s.Target, backup);
      if (fd >= 0) {
        ::close(fd);
        // The name was taken to be unique; the link takes it again. Where
        // hard links are not to be had, that file cannot be undone.
        if (::unlink(backup.c_str()) == 0 && ::link(s.Target.c_str(), backup.c_str()) == 0) s.Backup = backup;
      }
    }
    if (::rename(s.Temp.c_str(), s.Target.c_str()) != 0) {
      error = files[i].Path + ": " + Reason(errno);
      for (size_t j = 0; j < i; ++j) {
        if (!staged[j].Backup.empty()) {
          if (::rename(staged[j].Backup.c_str(), staged[j].Target.c_str()) == 0) staged[j].Backup.clear();
        } else if (!staged[j].Existed) {
          ::unlink(staged[j].Target.c_str());
        }
      }
      Discard(staged);
      return false;
    }
    s.Renamed = true;
  }
  for (TStaged& s : staged) SyncFolder(s.Target);
  Discard(staged);
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  const TFileWrite one{path, bytes};
  return WriteFilesAtomically(std::span<const TFileWrite>(&one, 1), error);
}

void ReportFileSizeLimitAsError() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace pel
