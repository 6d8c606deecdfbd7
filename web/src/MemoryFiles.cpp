// The page's files, kept in the module's own memory: the editor's settings
// file (a picked record goes to the core as bytes). The C library's file calls end
// here instead of in emscripten's JavaScript file system, whose script
// would be most of the loader's download; a page has no other files.

#include <emscripten/console.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <sys/stat.h>
#include <wasi/api.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Named, not anonymous: the build keeps these out of Asyncify by this name.
namespace pel::web::files {

struct OpenFile {
  std::string path;
  size_t pos = 0;
  int flags = 0;
  bool inUse = false;
};

struct Files {
  std::map<std::string, std::vector<uint8_t>> data;
  std::set<std::string> dirs{"/"};
  std::vector<OpenFile> open;  // index = descriptor - kFirstFd
  std::string errorLine;       // the error stream up to the next line end
};

constexpr int kFirstFd = 3;
// Larger than any record the editor reads; a write beyond it fails.
constexpr size_t kMaxFileSize = 64u << 20;

Files& Fs() {
  static Files files;
  return files;
}

// An absolute path without "." parts, ".." resolved, no doubled or trailing
// slash; relative names start at the root, the page's working directory.
std::string Normal(const char* path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char* p = path;; ++p) {
    if (*p == '/' || *p == 0) {
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      part.clear();
      if (*p == 0) break;
    } else {
      part += *p;
    }
  }
  std::string out;
  for (const std::string& s : parts) out += "/" + s;
  return out.empty() ? "/" : out;
}

std::string Parent(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

OpenFile* Find(int fd) {
  Files& fs = Fs();
  const int i = fd - kFirstFd;
  if (i < 0 || i >= static_cast<int>(fs.open.size()) || !fs.open[i].inUse) return nullptr;
  return &fs.open[i];
}

// What the module prints: the page hears the error stream as warnings, a
// line at a time, and nothing of the output stream (as before).
void Console(int fd, const uint8_t* bytes, size_t n) {
  if (fd != 2) return;
  std::string& line = Fs().errorLine;
  for (size_t i = 0; i < n; ++i) {
    if (bytes[i] != '\n' && line.size() < 4096) {
      line += static_cast<char>(bytes[i]);
      if (line.size() < 4096) continue;
    }
    emscripten_console_warn(("pelmorat: " + line).c_str());
    line.clear();
  }
}

}  // namespace pel::web::files

using namespace pel::web::files;

extern "C" {

long __syscall_open(long path, long flags, ...) {
  Files& fs = Fs();
  const std::string name = Normal(reinterpret_cast<const char*>(path));
  if (fs.dirs.count(name)) return -EISDIR;
  if (flags & O_DIRECTORY) return fs.data.count(name) ? -ENOTDIR : -ENOENT;
  auto it = fs.data.find(name);
  if (it == fs.data.end()) {
    if (!(flags & O_CREAT)) return -ENOENT;
    if (!fs.dirs.count(Parent(name))) return -ENOENT;
    it = fs.data.emplace(name, std::vector<uint8_t>()).first;
  } else if ((flags & O_CREAT) && (flags & O_EXCL)) {
    return -EEXIST;
  }
  if ((flags & O_TRUNC) && (flags & O_ACCMODE) != O_RDONLY) it->second.clear();
  auto free = std::find_if(fs.open.begin(), fs.open.end(), [](const OpenFile& f) { return !f.inUse; });
  if (free == fs.open.end()) free = fs.open.insert(fs.open.end(), OpenFile());
  *free = OpenFile{name, 0, static_cast<int>(flags), true};
  return kFirstFd + (free - fs.open.begin());
}

long __syscall_fcntl64(long fd, long cmd, ...) {
  const OpenFile* f = Find(static_cast<int>(fd));
  if (!f && (fd < 0 || fd >= kFirstFd)) return -EBADF;
  return cmd == F_GETFL && f ? f->flags : 0;
}

long __syscall_ioctl(long, long, ...) { return -ENOTTY; }

long __syscall_getcwd(long buf, long size) {
  if (size < 2) return -ERANGE;
  memcpy(reinterpret_cast<char*>(buf), "/", 2);
  return 2;
}

long __syscall_readlink(long, long, long) { return -EINVAL; }

long __syscall_mkdir(long path, long) {
  Files& fs = Fs();
  const std::string name = Normal(reinterpret_cast<const char*>(path));
  if (fs.dirs.count(name) || fs.data.count(name)) return -EEXIST;
  if (!fs.dirs.count(Parent(name))) return -ENOENT;
  fs.dirs.insert(name);
  return 0;
}

long __syscall_rmdir(long path) {
  Files& fs = Fs();
  const std::string name = Normal(reinterpret_cast<const char*>(path));
  if (!fs.dirs.count(name)) return fs.data.count(name) ? -ENOTDIR : -ENOENT;
  if (name == "/") return -EBUSY;
  const std::string prefix = name + "/";
  auto inside = [&](const std::string& p) { return p.compare(0, prefix.size(), prefix) == 0; };
  if (std::any_of(fs.dirs.begin(), fs.dirs.end(), inside) ||
      std::any_of(fs.data.begin(), fs.data.end(), [&](const auto& e) { return inside(e.first); }))
    return -ENOTEMPTY;
  fs.dirs.erase(name);
  return 0;
}

long __syscall_unlink(long path) {
  Files& fs = Fs();
  const std::string name = Normal(reinterpret_cast<const char*>(path));
  if (fs.dirs.count(name)) return -EISDIR;
  // An open descriptor keeps reading what it had; here it reads nothing more.
  return fs.data.erase(name) ? 0 : -ENOENT;
}

long __syscall_stat64(long path, long buf) {
  Files& fs = Fs();
  const std::string name = Normal(reinterpret_cast<const char*>(path));
  struct stat* st = reinterpret_cast<struct stat*>(buf);
  memset(st, 0, sizeof *st);
  st->st_nlink = 1;
  st->st_blksize = 4096;
  if (fs.dirs.count(name)) {
    st->st_mode = S_IFDIR | 0777;
    return 0;
  }
  auto it = fs.data.find(name);
  if (it == fs.data.end()) return -ENOENT;
  st->st_mode = S_IFREG | 0666;
  st->st_size = static_cast<off_t>(it->second.size());
  return 0;
}

// The settings file is written whole (a temporary file renamed over it);
// these calls keep that in the module's memory too. There are no links and
// no permissions here: a name is its own file, and every file is writable.
long __syscall_lstat64(long path, long buf) { return __syscall_stat64(path, buf); }

long __syscall_rename(long from, long to) {
  Files& fs = Fs();
  const std::string source = Normal(reinterpret_cast<const char*>(from));
  const std::string target = Normal(reinterpret_cast<const char*>(to));
  auto it = fs.data.find(source);
  if (it == fs.data.end()) return fs.dirs.count(source) ? -EXDEV : -ENOENT;
  if (fs.dirs.count(target)) return -EISDIR;
  if (!fs.dirs.count(Parent(target))) return -ENOENT;
  if (source == target) return 0;
  std::vector<uint8_t> bytes = std::move(it->second);
  fs.data.erase(it);
  fs.data[target] = std::move(bytes);
  return 0;
}

long __syscall_chmod(long path, long) {
  Files& fs = Fs();
  const std::string name = Normal(reinterpret_cast<const char*>(path));
  return fs.data.count(name) || fs.dirs.count(name) ? 0 : -ENOENT;
}

long __syscall_fchmodat(long, long path, long mode, ...) { return __syscall_chmod(path, mode); }

// The C library reaches stat and open through their "at" forms too; names
// are absolute or start at the root, so a folder descriptor adds nothing.
long __syscall_fstatat64(long dirfd, long path, long buf, long) {
  if (dirfd != AT_FDCWD && reinterpret_cast<const char*>(path)[0] != '/') return -EBADF;
  return __syscall_stat64(path, buf);
}

long __syscall_openat(long dirfd, long path, long flags, ...) {
  if (dirfd != AT_FDCWD && reinterpret_cast<const char*>(path)[0] != '/') return -EBADF;
  va_list args;
  va_start(args, flags);
  const long mode = va_arg(args, long);
  va_end(args);
  return __syscall_open(path, flags, mode);
}

__wasi_errno_t __wasi_fd_close(__wasi_fd_t fd) {
  OpenFile* f = Find(static_cast<int>(fd));
  if (!f) return fd < kFirstFd ? __WASI_ERRNO_SUCCESS : __WASI_ERRNO_BADF;
  f->inUse = false;
  return __WASI_ERRNO_SUCCESS;
}

__wasi_errno_t __wasi_fd_read(__wasi_fd_t fd, const __wasi_iovec_t* iovs, size_t iovs_len, __wasi_size_t* nread) {
  OpenFile* f = Find(static_cast<int>(fd));
  if (!f) {
    *nread = 0;
    return fd == 0 ? __WASI_ERRNO_SUCCESS : __WASI_ERRNO_BADF;
  }
  if ((f->flags & O_ACCMODE) == O_WRONLY) return __WASI_ERRNO_BADF;
  auto it = Fs().data.find(f->path);
  size_t done = 0;
  if (it != Fs().data.end()) {
    const std::vector<uint8_t>& bytes = it->second;
    for (size_t i = 0; i < iovs_len && f->pos < bytes.size(); ++i) {
      const size_t n = std::min(iovs[i].buf_len, bytes.size() - f->pos);
      memcpy(iovs[i].buf, bytes.data() + f->pos, n);
      f->pos += n;
      done += n;
    }
  }
  *nread = done;
  return __WASI_ERRNO_SUCCESS;
}

__wasi_errno_t __wasi_fd_write(__wasi_fd_t fd, const __wasi_ciovec_t* iovs, size_t iovs_len,
                               __wasi_size_t* nwritten) {
  size_t done = 0;
  if (fd == 1 || fd == 2) {
    for (size_t i = 0; i < iovs_len; ++i) {
      Console(static_cast<int>(fd), iovs[i].buf, iovs[i].buf_len);
      done += iovs[i].buf_len;
    }
    *nwritten = done;
    return __WASI_ERRNO_SUCCESS;
  }
  OpenFile* f = Find(static_cast<int>(fd));
  if (!f || (f->flags & O_ACCMODE) == O_RDONLY) return __WASI_ERRNO_BADF;
  auto it = Fs().data.find(f->path);
  if (it == Fs().data.end()) return __WASI_ERRNO_NOENT;
  std::vector<uint8_t>& bytes = it->second;
  if (f->flags & O_APPEND) f->pos = bytes.size();
  for (size_t i = 0; i < iovs_len; ++i) {
    const size_t n = iovs[i].buf_len;
    if (f->pos > kMaxFileSize || n > kMaxFileSize - f->pos) return __WASI_ERRNO_FBIG;
    if (bytes.size() < f->pos + n) bytes.resize(f->pos + n);
    if (n) memcpy(bytes.data() + f->pos, iovs[i].buf, n);
    f->pos += n;
    done += n;
  }
  *nwritten = done;
  return __WASI_ERRNO_SUCCESS;
}

__wasi_errno_t __wasi_fd_seek(__wasi_fd_t fd, __wasi_filedelta_t offset, __wasi_whence_t whence,
                              __wasi_filesize_t* newoffset) {
  OpenFile* f = Find(static_cast<int>(fd));
  if (!f) return fd < kFirstFd ? __WASI_ERRNO_SPIPE : __WASI_ERRNO_BADF;
  auto it = Fs().data.find(f->path);
  const int64_t size = it == Fs().data.end() ? 0 : static_cast<int64_t>(it->second.size());
  int64_t base = 0;
  if (whence == __WASI_WHENCE_CUR) base = static_cast<int64_t>(f->pos);
  else if (whence == __WASI_WHENCE_END) base = size;
  else if (whence != __WASI_WHENCE_SET) return __WASI_ERRNO_INVAL;
  if (offset > INT64_MAX - base || base + offset < 0 || base + offset > static_cast<int64_t>(kMaxFileSize))
    return __WASI_ERRNO_INVAL;
  f->pos = static_cast<size_t>(base + offset);
  *newoffset = static_cast<__wasi_filesize_t>(f->pos);
  return __WASI_ERRNO_SUCCESS;
}

}  // extern "C"
