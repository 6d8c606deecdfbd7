#include "control/WebPage.h"

namespace pel {

namespace {

bool StartsEndTag(std::string_view text, size_t at) {
  constexpr std::string_view tag = "</script";
  if (text.size() - at < tag.size()) return false;
  for (size_t i = 0; i < tag.size(); ++i) {
    char c = text[at + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != tag[i]) return false;
  }
  return true;
}

// An inline script must not end its element early: the end tag is found in
// any letter case, and "<\/" means the same to the script.
std::string ScriptText(std::string_view js) {
  std::string out;
  out.reserve(js.size());
  for (size_t i = 0; i < js.size(); ++i) {
    if (js[i] == '<' && StartsEndTag(js, i)) {
      out += "<\\/";
      ++i;
    } else {
      out += js[i];
    }
  }
  return out;
}

}  // namespace

std::string WebPageText(std::string_view snippetUtf8, const TWebPageScripts* inlined) {
  std::string page =
      "<!DOCTYPE html>\r\n<html lang=\"ko\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n<title>Pelmorat</title>\r\n";
  if (inlined) {
    // The core's bytes first: the control script looks for them as it starts.
    page += "<script>" + ScriptText(inlined->Core) + "</script>\r\n";
    if (!inlined->Async.empty())
      page += "<script type=\"text/plain\" id=\"pelmorat-async\">" + ScriptText(inlined->Async) + "</script>\r\n";
    page += "<script>" + ScriptText(inlined->Control) + "</script>\r\n";
  } else {
    page += "<script src=\"" + std::string(kWebControlScript) + "\"></script>\r\n";
  }
  page += "</head>\r\n<body>\r\n";
  page += snippetUtf8;
  page += "</body>\r\n</html>\r\n";
  return page;
}

}  // namespace pel
