#include "cli_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace pel::test {

namespace {

std::string TempPath(const char* what) {
  static int counter = 0;
  return testing::TempDir() + "/tavolin-" + what + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ShellQuote(std::string_view s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

TCliRun RunTavolin(const std::vector<std::string>& args, std::string_view input) {
  const std::string in = TempPath("in"), err = TempPath("err");
  std::ofstream(in, std::ios::binary) << input;
  std::string cmd = "cd " + ShellQuote(PELMORAT_SOURCE_DIR) + " && " + ShellQuote(PELMORAT_TAVOLIN);
  for (const std::string& a : args) cmd += " " + ShellQuote(a);
  cmd += " <" + ShellQuote(in) + " 2>" + ShellQuote(err);
  TCliRun r;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  r.err = ReadAll(err);
  std::remove(in.c_str());
  std::remove(err.c_str());
  return r;
}

}  // namespace pel::test
