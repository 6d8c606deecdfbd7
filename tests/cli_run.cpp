/*
 * Runs the built tavolin binary in two ways and hands back its exit status, standard output and
 * standard error. RunTavolin writes the input to a temporary file and builds one sh command line
 * with every word single-quoted; it reads standard output through a popen pipe and standard error
 * from a second temporary file. RunTavolinIn forks and execs the binary directly, with each
 * descriptor redirected by hand, an optional file-size limit and a deadline after which the child
 * is killed. Both start in the source folder and remove only the temporary files they made
 * themselves.
 */
#include "cli_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

namespace pel::test {

namespace {

// The process id keeps test processes that run side by side apart, and the static counter keeps
// names apart within one process, e.g. "in-4711-1" and then "err-4711-2".
std::string TempPath(const char* what) {
  static int counter = 0;
  return testing::TempDir() + "/tavolin-" + what + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

// An unreadable path gives an empty stream, so the result is "" instead of an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each quote inside becomes '\'' (close the word, an escaped quote, reopen it), so it's becomes
// 'it'\''s'; no other character is special inside single quotes.
std::string ShellQuote(std::string_view s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The command reads cd <source> && <binary> <args...> <in 2>err, so standard output alone comes
// back through the pipe.
TCliRun RunTavolin(const std::vector<std::string>& args, std::string_view input) {
  const std::string in = TempPath("in"), err = TempPath("err");
  std::ofstream(in, std::ios::binary) << input;
  std::string cmd = "cd " + ShellQuote(PELMORAT_SOURCE_DIR) + " && " + ShellQuote(PELMORAT_TAVOLIN);
  for (const std::string& a : args) cmd += " " + ShellQuote(a);
  cmd += " <" + ShellQuote(in) + " 2>" + ShellQuote(err);
  TCliRun r;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    // All of standard output is drained before pclose waits for the child, so a child that writes
    // more than a pipe holds cannot block on a full pipe.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int st = pclose(p);
    // A run killed by a signal, or a popen that fails, leaves the status at -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  r.err = ReadAll(err);
  std::remove(in.c_str());
  std::remove(err.c_str());
  return r;
}

// A caller's inputFile or output file is used as given and never removed; only the temporary names
// made here are removed.
TCliRun RunTavolinIn(const TCliSetting& setting, const std::vector<std::string>& args) {
  const std::string in = setting.inputFile.empty() ? TempPath("in") : setting.inputFile;
  const std::string out = setting.output.empty() ? TempPath("out") : setting.output;
  const std::string err = TempPath("err");
  if (setting.inputFile.empty()) std::ofstream(in, std::ios::binary) << setting.input;
  std::vector<std::string> argv{PELMORAT_TAVOLIN};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  TCliRun r;
  const pid_t pid = ::fork();
  // In the child, 126 reports a failed chdir or open and 127 an execv that returned, so setup
  // failures stay apart from tavolin's own statuses.
  if (pid == 0) {
    if (::chdir(PELMORAT_SOURCE_DIR) != 0) ::_exit(126);
    const int i = ::open(in.c_str(), O_RDONLY);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (i < 0 || e < 0) ::_exit(126);
    ::dup2(i, 0);
    ::dup2(e, 2);
    if (setting.closedOutput) {
      ::close(1);
    } else {
      const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (o < 0) ::_exit(126);
      ::dup2(o, 1);
    }
    // The limit is set after the redirections and before execv, so it binds tavolin and not the
    // test.
    if (setting.fileSizeLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(setting.fileSizeLimit), static_cast<rlim_t>(setting.fileSizeLimit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execv(cargv[0], cargv.data());
    ::_exit(127);
  }
  int st = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(setting.seconds);
  // Polls every 5 ms with WNOHANG; past the deadline the child gets SIGKILL and is reaped so no
  // zombie remains, and st is set to -1 so the status reads as -1.
  while (::waitpid(pid, &st, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &st, 0);
      st = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  r.status = st != -1 && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  // When output went to the caller's file, out stays empty and that file is left for the caller to
  // inspect.
  if (setting.output.empty()) {
    r.out = ReadAll(out);
    std::remove(out.c_str());
  }
  r.err = ReadAll(err);
  if (setting.inputFile.empty()) std::remove(in.c_str());
  std::remove(err.c_str());
  return r;
}

}  // namespace pel::test
