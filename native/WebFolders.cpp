/*
 * Finds the running program's folder through /proc and lists the web folders to search, in the
 * order WebFolders.h gives.
 */
#include "WebFolders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace pel {

std::string ProgramFolder() {
  std::error_code error;
  // /proc/self/exe exists on Linux; when reading it fails, the result is empty and no candidates
  // are built from it.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.parent_path().string();
}

std::vector<std::string> WebFolderCandidates(const std::string& programFolder) {
  if (const char* env = std::getenv("PELMORAT_WEB_DIR"); env && *env) return {env};
  std::vector<std::string> folders;
  if (programFolder.empty()) return folders;
  const std::filesystem::path here(programFolder);
  folders.push_back((here.parent_path() / "share" / "pelmorat" / "web").lexically_normal().string());
  std::ifstream marker(here / "pelmorat-web-dir");
  std::string named;
  // Only the first line of the marker file is used; an empty first line adds nothing.
  if (marker && std::getline(marker, named) && !named.empty()) folders.push_back(named);
  return folders;
}

}  // namespace pel
