// The page around a snippet: where the snippet and the scripts go, and
// inline scripts that cannot end their element early.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "control/WebPage.h"

namespace {

using namespace pel;

constexpr std::string_view kSnippet =
    "<OBJECT id=\"Pelmorat\" width=474 height=350>\r\n<PARAM NAME=\"Text\" VALUE=\"첫 수\">\r\n</OBJECT>\r\n";

size_t Count(std::string_view text, std::string_view what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// What lies between the opening and the closing of the body.
std::string_view Body(std::string_view page) {
  const size_t open = page.find("<body>\r\n");
  const size_t close = page.rfind("</body>");
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return "(no body)";
  return page.substr(open + 8, close - open - 8);
}

TEST(WebPage, LoadsTheControlBesideIt) {
  const std::string page = WebPageText(kSnippet, nullptr);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\r\n", 0), 0u);
  EXPECT_EQ(Body(page), kSnippet);
  EXPECT_EQ(Count(page, "<script src=\"pelmorat.js\"></script>"), 1u);
  EXPECT_EQ(Count(page, "<script"), 1u);
  EXPECT_LT(page.find("<script"), page.find("<body>"));
  EXPECT_EQ(page.substr(page.size() - 9), "</html>\r\n");
}

TEST(WebPage, CarriesTheScriptsInside) {
  const TWebPageScripts scripts{.Control = "window.PelmoratWeb={};", .Core = "window.PelmoratWasm=\"AGFzbQ==\";",
                                .Async = "window.PelmoratAsync={};"};
  const std::string page = WebPageText(kSnippet, &scripts);
  EXPECT_EQ(Body(page), kSnippet);
  EXPECT_EQ(Count(page, "src="), 0u);
  const size_t core = page.find("<script>window.PelmoratWasm=\"AGFzbQ==\";</script>\r\n");
  // Kept as text: only an engine without JSPI runs it.
  const size_t async =
      page.find("<script type=\"text/plain\" id=\"pelmorat-async\">window.PelmoratAsync={};</script>\r\n");
  const size_t control = page.find("<script>window.PelmoratWeb={};</script>\r\n");
  ASSERT_NE(core, std::string::npos);
  ASSERT_NE(async, std::string::npos);
  ASSERT_NE(control, std::string::npos);
  // The control script looks for the core's bytes when it starts.
  EXPECT_LT(core, control);
  EXPECT_LT(async, control);
  EXPECT_LT(control, page.find("<body>"));
}

TEST(WebPage, InlineScriptsNeverCloseTheirElement) {
  struct Case {
    std::string_view js;
    std::string_view inPage;  // how the script reads inside its element
  } const cases[] = {
      {"s='</script>';", "s='<\\/script>';"},
      {"s='</SCRIPT>';", "s='<\\/SCRIPT>';"},
      {"s='</ScRiPt >';", "s='<\\/ScRiPt >';"},
      {"a</script</script", "a<\\/script<\\/script"},
      // Not the end tag: left as they are.
      {"x<y&&y</scrip", "x<y&&y</scrip"},
      {"s='<script>';", "s='<script>';"},
      {"</", "</"},
  };
  for (const Case& c : cases) {
    const TWebPageScripts scripts{.Control = c.js, .Core = "core();"};
    const std::string page = WebPageText(kSnippet, &scripts);
    EXPECT_NE(page.find("<script>" + std::string(c.inPage) + "</script>"), std::string::npos) << c.js;
    // Only the two elements' own end tags are left, in any letter case.
    EXPECT_EQ(Count(Lower(page), "</script"), 2u) << c.js;
  }
}

}  // namespace
