/*
 * Resolves the two directories a profile may be named in. A value set by a host or test wins;
 * otherwise the default is built from environment variables or /proc/self/exe, with a fixed
 * fallback at the end. Overrides are stored without trailing slashes. Defaults are never cached,
 * so while no override is set the lookup runs again on every call.
 */
#include "platform/SystemDirs.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace pel {

namespace {

std::string gWindowsDir;
std::string gExecutableDir;

// An unset variable and an empty one both give an empty string, and the callers treat both as
// unset.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// A lone "/" is kept so that the root stays a path; "/a//" becomes "/a".
std::string WithoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace

std::string WindowsDirectory() {
  if (!gWindowsDir.empty()) return gWindowsDir;
  std::string dir = Env("PELMORAT_WINDOWS_DIR");
  if (dir.empty()) {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty()) {
      std::string home = Env("HOME");
      // With no HOME either, the relative path "./.config" is used.
      config = (home.empty() ? std::string(".") : home) + "/.config";
    }
    dir = config + "/pelmorat";
  }
  return WithoutTrailingSlash(dir);
}

std::string ExecutableDirectory() {
  if (!gExecutableDir.empty()) return gExecutableDir;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, or the path has no parent, the current directory is used; if that
  // also fails, "." is returned.
  if (!ec && exe.has_parent_path()) return WithoutTrailingSlash(exe.parent_path().string());
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  return ec ? std::string(".") : WithoutTrailingSlash(cwd.string());
}

void SetWindowsDirectory(std::string dir) { gWindowsDir = WithoutTrailingSlash(std::move(dir)); }
void SetExecutableDirectory(std::string dir) { gExecutableDir = WithoutTrailingSlash(std::move(dir)); }

}  // namespace pel
