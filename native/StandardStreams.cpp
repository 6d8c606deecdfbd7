/*
 * Keeps descriptors 0 to 2 taken for the whole run and reports failed writes to standard output
 * when the program ends. Call HoldStandardStreams first and FinishStandardOutput last.
 */
#include "StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pel {

void HoldStandardStreams() {
  const int modes[] = {O_RDONLY, O_RDONLY, O_WRONLY};
  for (int fd = 0; fd <= 2; ++fd) {
    // fcntl fails with EBADF only for a closed descriptor. open returns the lowest free number,
    // which is normally this one; otherwise the file is moved onto it.
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", modes[fd]);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

int FinishStandardOutput(const std::string& who, int status) {
  errno = 0;
  const bool failed = std::ferror(stdout) != 0;
  // errno is read before fflush, so the reason behind an earlier failed write is kept unless a
  // later step fails itself.
  int error = errno;
  const bool flushed = std::fflush(stdout) == 0;
  if (!flushed) error = errno;
  const bool closed = std::fclose(stdout) == 0;
  if (flushed && !closed) error = errno;
  if (!failed && flushed && closed) return status;
  std::fprintf(stderr, "%s: cannot write to standard output%s%s\n", who.c_str(), error ? ": " : "",
               error ? std::strerror(error) : "");
  return status == 0 ? 1 : status;
}

}  // namespace pel
