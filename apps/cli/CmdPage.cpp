// tavolin page: a page with the snippet of a game and the web control beside it.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Commands.h"
#include "control/WebPage.h"

namespace pel::cli {

namespace {

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return static_cast<bool>(in) || in.eof();
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out.flush());
}

std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// Where the web build put pelmorat.js and its wasm: --web, $PELMORAT_WEB_DIR,
// or the web build of this source tree.
std::string WebFolder(const Args& args) {
  if (const std::string* dir = args.Value("--web")) return *dir;
  if (const char* env = std::getenv("PELMORAT_WEB_DIR"); env && *env) return env;
#ifdef PELMORAT_WEB_DIST
  return PELMORAT_WEB_DIST;
#else
  return "build/web";
#endif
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
  if (!MakeSnippet(args, snippet)) return 1;

  const std::string web = WebFolder(args);
  std::array<std::string, kWebControlFiles.size()> files;
  for (size_t i = 0; i < kWebControlFiles.size(); ++i) {
    const std::string name(kWebControlFiles[i]);
    if (!ReadFile(web + "/" + name, files[i])) {
      std::fprintf(stderr,
                   "tavolin page: the web control is not built (%s/%s is missing); run "
                   "'bash scripts/build-web.sh' or give --web DIR\n",
                   web.c_str(), name.c_str());
      return 1;
    }
  }
  static_assert(kWebControlFiles[0] == kWebControlScript && kWebControlFiles[2] == kWebCoreScript &&
                kWebControlFiles[3] == kWebAsyncScript);
  const TWebPageScripts scripts{.Control = files[0], .Core = files[2], .Async = files[3]};
  const std::string page = WebPageText(snippet, inlined ? &scripts : nullptr);
  if (!inlined) {
    // The scripts first: a page is only left behind when what it loads is there.
    const std::string dir = Folder(*out);
    for (size_t i = 0; i < kWebControlFiles.size(); ++i) {
      const std::string name(kWebControlFiles[i]);
      if (!WriteFile(dir + "/" + name, files[i])) {
        std::fprintf(stderr, "tavolin page: cannot write %s/%s\n", dir.c_str(), name.c_str());
        return 1;
      }
    }
  }
  if (!WriteFile(*out, page)) {
    std::fprintf(stderr, "tavolin page: cannot write %s\n", out->c_str());
    return 1;
  }
  return 0;
}

}  // namespace pel::cli
