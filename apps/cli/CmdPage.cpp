// tavolin page: a page with the snippet of a game and the web control beside it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Commands.h"

namespace pel::cli {

namespace {

constexpr const char* kWebFiles[] = {"pelmorat.js", "pelmorat.wasm", "pelmorat-wasm.js"};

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

// Inline scripts must not close their element early.
std::string ScriptText(const std::string& js) {
  std::string out;
  out.reserve(js.size());
  for (size_t i = 0; i < js.size(); ++i) {
    if (js[i] == '<' && js.compare(i, 8, "</script") == 0) {
      out += "<\\/";
      ++i;
    } else {
      out += js[i];
    }
  }
  return out;
}

}  // namespace

int RunPage(const Args& args) {
  const std::string* out = args.Value("-o");
  if (!out) out = args.Value("--output");
  if (!out || out->empty()) throw UsageError("no output page given: use -o PAGE.html");
  std::string snippet;
  if (!MakeSnippet(args, snippet)) return 1;

  const std::string web = WebFolder(args);
  std::string files[3];
  for (int i = 0; i < 3; ++i) {
    if (!ReadFile(web + "/" + kWebFiles[i], files[i])) {
      std::fprintf(stderr,
                   "tavolin page: the web control is not built (%s/%s is missing); run "
                   "'bash scripts/build-web.sh' or give --web DIR\n",
                   web.c_str(), kWebFiles[i]);
      return 1;
    }
  }
  const bool inlined = args.Has("--inline");
  std::string page =
      "<!DOCTYPE html>\r\n<html lang=\"ko\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n<title>Pelmorat</title>\r\n";
  if (inlined) {
    page += "<script>" + ScriptText(files[2]) + "</script>\r\n";
    page += "<script>" + ScriptText(files[0]) + "</script>\r\n";
  } else {
    page += "<script src=\"pelmorat.js\"></script>\r\n";
  }
  page += "</head>\r\n<body>\r\n" + snippet + "</body>\r\n</html>\r\n";
  if (!WriteFile(*out, page)) {
    std::fprintf(stderr, "tavolin page: cannot write %s\n", out->c_str());
    return 1;
  }
  if (!inlined) {
    const std::string dir = Folder(*out);
    for (int i = 0; i < 3; ++i) {
      if (!WriteFile(dir + "/" + kWebFiles[i], files[i])) {
        std::fprintf(stderr, "tavolin page: cannot write %s/%s\n", dir.c_str(), kWebFiles[i]);
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace pel::cli
