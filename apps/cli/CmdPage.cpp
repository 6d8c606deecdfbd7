// tavolin page: a page with the snippet of a game and the web control beside it.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CliRecord.h"
#include "CliText.h"
#include "Commands.h"
#include "NativeFiles.h"
#include "WebFolders.h"
#include "control/WebPage.h"
#include "formats/RecordFile.h"

namespace pel::cli {

namespace {

namespace fs = std::filesystem;

// A snippet restores a game on this board: the Data string names no size.
constexpr int kSnippetBoardSize = 19;

// The web build's files are far below this; a FIFO or device is never opened.
constexpr std::uintmax_t kMaxWebFileSize = std::uintmax_t{256} << 20;

bool ReadFile(const std::string& path, std::string& out) {
  std::vector<uint8_t> bytes;
  if (ReadFileBytes(path, bytes, kMaxWebFileSize) != TFileRead::frRead) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// Where the web build put pelmorat.js and its wasm: --web, else the first
// folder that holds pelmorat.js of those the program looks in.
std::string WebFolder(const Args& args) {
  if (const std::string* dir = args.Value("--web")) return *dir;
  const std::vector<std::string> folders = WebFolderCandidates(ProgramFolder());
  for (const std::string& folder : folders) {
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::path(folder) / "pelmorat.js", error)) return folder;
  }
  return folders.empty() ? std::string("build/web") : folders.front();
}

}  // namespace

int RunPage(const Args& args) {
  const std::string* out = args.Value("-o");
  if (!out) out = args.Value("--output");
  if (!out || out->empty()) throw UsageError("no output page given: use -o PAGE.html");
  const bool inlined = args.Has("--inline");
  const std::string pageName = out->substr(out->find_last_of('/') + 1);
  for (const std::string_view name : kWebControlFiles) {
    if (!inlined && pageName == name)
      throw UsageError("the page cannot be named " + pageName + ": the web control's file of that name goes beside it");
  }
  std::string snippet;
  int boardSize = kSnippetBoardSize;
  if (!MakeSnippet(args, snippet, &boardSize)) return 1;
  if (boardSize != kSnippetBoardSize) {
    std::fprintf(stderr,
                 "tavolin page: warning: the game is played on %dx%d lines, but the snippet carries no board "
                 "size: readers of the page see it in the corner of a board of 19x19 lines\n",
                 boardSize, boardSize);
  }

  const std::string web = WebFolder(args);
  std::array<std::string, kWebControlFiles.size()> files;
  for (size_t i = 0; i < kWebControlFiles.size(); ++i) {
    const std::string name(kWebControlFiles[i]);
    if (!ReadFile(web + "/" + name, files[i])) {
      std::string why = WhyUnreadable(web + "/" + name, kMaxWebFileSize);
      if (why.empty()) why = "it could not be read";
      std::fprintf(stderr,
                   "tavolin page: the web control is not built (%s/%s: %s); run "
                   "'bash scripts/build-web.sh' or give --web DIR\n",
                   EscapeControls(web).c_str(), name.c_str(), why.c_str());
      return 1;
    }
  }
  static_assert(kWebControlFiles[0] == kWebControlScript && kWebControlFiles[2] == kWebCoreScript &&
                kWebControlFiles[3] == kWebAsyncScript);
  const TWebPageScripts scripts{.Control = files[0], .Core = files[2], .Async = files[3]};
  const std::string page = WebPageText(snippet, inlined ? &scripts : nullptr);
  // All files or none; the page last, so that it is never there without what it loads.
  std::vector<TFileWrite> writes;
  // The page's folder is made where it is missing, as for convert --dir.
  const std::string dir = Folder(*out);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir)) {
    std::fprintf(stderr, "tavolin page: cannot create the folder %s: %s\n", EscapeControls(dir).c_str(),
                 ec ? ec.message().c_str() : "a file of that name is in the way");
    return 1;
  }
  if (!inlined) {
    for (size_t i = 0; i < kWebControlFiles.size(); ++i)
      writes.push_back({dir + "/" + std::string(kWebControlFiles[i]), files[i]});
  }
  writes.push_back({*out, page});
  // The record file read stays what it is, whatever name leads to it.
  for (const TFileWrite& write : writes) {
    const std::string why = args.positionals.empty() ? std::string() : WhyNotOverInput(write.Path, args.positionals[0]);
    if (!why.empty()) {
      std::fprintf(stderr, "tavolin page: cannot write %s: %s\n", EscapeControls(write.Path).c_str(), why.c_str());
      return 1;
    }
  }
  std::string error;
  if (!WriteFilesAtomically(writes, error)) {
    std::fprintf(stderr, "tavolin page: cannot write %s\n", EscapeControls(error).c_str());
    return 1;
  }
  return 0;
}

}  // namespace pel::cli
