// The HTML snippet the control publishes, read back the way a browser reads
// it, and the control restored from a page's parameters.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/BadukTable.h"
#include "control/TavolinImpl.h"
#include "forms/TavolinMain.h"
#include "inictrl/ZINICtrl.h"

namespace {

using namespace pel;

std::vector<std::u16string> Lines(const std::u16string& text) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find(u"\r\n", start)) != std::u16string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));  // what follows the last CR LF
  return lines;
}

std::u16string Line(const TTavolin& control, size_t index) {
  const std::vector<std::u16string> lines = Lines(const_cast<TTavolin&>(control).GetHtmlObject());
  return index < lines.size() ? lines[index] : u"(missing)";
}

TEST(ControlSnippet, SevenLinesOfAFreshControl) {
  TTavolin control;
  TVariant html;
  ASSERT_EQ(control.Get("HtmlObject", html), S_OK);
  const std::vector<std::u16string> want = {
      u"<OBJECT classid=\"clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60\"",
      u"        codebase=\"cab/Pelmorat.cab#version=1,1,0,9\"",
      u"        id=\"Pelmorat\" width=474 height=350>",
      u"   <param name=\"Data\" value=\"P=B,1;V=1,1,20,20;\">",
      // Data is read first and goes to the last move, which fills in the
      // total number of moves of the Info string.
      u"   <param name=\"Info\" value=\";;;;;;;0;;;;\">",
      u"   <param name=\"Text\" value=\"\">",
      u"</OBJECT>",
      u"",  // the text ends with CR LF
  };
  EXPECT_EQ(Lines(html.TextValue()), want);
  // No line break but CR LF.
  for (const std::u16string& line : Lines(html.TextValue())) {
    EXPECT_EQ(line.find(u'\n'), std::u16string::npos);
    EXPECT_EQ(line.find(u'\r'), std::u16string::npos);
  }
}

TEST(ControlSnippet, SizeFollowsTheSurface) {
  TTavolin control;
  control.SetBounds(0, 0, 600, 401);
  EXPECT_EQ(Line(control, 2), u"        id=\"Pelmorat\" width=600 height=401>");
  // The editor inside follows the surface.
  EXPECT_EQ(control.MainForm().Width(), 600);
  EXPECT_EQ(control.MainForm().Height(), 401);
}

TEST(ControlSnippet, ValuesAreEscapedAsAttributeValues) {
  struct TCase {
    std::u16string Text;
    std::u16string Line6;
  };
  const TCase cases[] = {
      {u"say \"hi\"", u"   <param name=\"Text\" value=\"say &quot;hi&quot;\">"},
      {u"a & b", u"   <param name=\"Text\" value=\"a &amp; b\">"},
      {u"&amp; stays text", u"   <param name=\"Text\" value=\"&amp;amp; stays text\">"},
      {u"<b>bold</b> 'single'", u"   <param name=\"Text\" value=\"<b>bold</b> 'single'\">"},
      {u"one<CR><LF>two", u"   <param name=\"Text\" value=\"one<CR><LF>two\">"},
      {u"흑 불계승", u"   <param name=\"Text\" value=\"흑 불계승\">"},
  };
  for (const TCase& c : cases) {
    TTavolin control;
    ASSERT_EQ(control.Put("Text", TVariant::Bstr(c.Text)), S_OK);
    EXPECT_EQ(Line(control, 5), c.Line6);
  }
  // A commentary typed with two lines comes out as one line with the escapes.
  TTavolin typed;
  typed.MainForm().Part<TMemo>("MemoText").SetText("first\r\nsecond");
  EXPECT_EQ(Line(typed, 5), u"   <param name=\"Text\" value=\"first<CR><LF>second\">");

  TTavolin info;
  ASSERT_EQ(info.Put("Info", TVariant::Bstr(u"1;\"A\" & B;;;;;;;;;;")), S_OK);
  EXPECT_EQ(Line(info, 4), u"   <param name=\"Info\" value=\"1;&quot;A&quot; &amp; B;;;;;;0;;;;\">");
}

// ---- what a browser makes of the snippet ----

// A character reference at text[i] ("&amp;", "&#34;", "&#x22;"); the
// character and its length, or false when the browser leaves it as text.
bool CharacterReference(std::u16string_view text, size_t i, char16_t& c, size_t& length) {
  static const std::map<std::u16string, char16_t> kNamed = {
      {u"amp", u'&'}, {u"quot", u'"'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"apos", u'\''}};
  const size_t semi = text.find(u';', i);
  if (semi == std::u16string_view::npos) return false;
  const std::u16string_view body = text.substr(i + 1, semi - i - 1);
  if (body.size() > 1 && body[0] == u'#') {
    const bool hex = body[1] == u'x' || body[1] == u'X';
    uint32_t v = 0;
    for (char16_t d : body.substr(hex ? 2 : 1)) {
      const int digit = d >= u'0' && d <= u'9' ? d - u'0'
                        : hex && d >= u'a' && d <= u'f' ? d - u'a' + 10
                        : hex && d >= u'A' && d <= u'F' ? d - u'A' + 10
                                                          : -1;
      if (digit < 0 || v > 0xFFFF) return false;
      v = v * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
    }
    c = static_cast<char16_t>(v);
  } else {
    const auto it = kNamed.find(std::u16string(body));
    if (it == kNamed.end()) return false;
    c = it->second;
  }
  length = semi - i + 1;
  return true;
}

// The params of the snippet by name, their values decoded as a browser
// decodes attribute values (line breaks of the page normalised first).
std::map<std::string, std::u16string> BrowserParams(std::u16string page) {
  std::u16string normalised;
  for (size_t i = 0; i < page.size(); ++i) {
    if (page[i] == u'\r') {
      normalised += u'\n';
      if (i + 1 < page.size() && page[i + 1] == u'\n') ++i;
    } else {
      normalised += page[i];
    }
  }
  std::map<std::string, std::u16string> params;
  const std::u16string open = u"<param name=\"";
  for (size_t at = 0; (at = normalised.find(open, at)) != std::u16string::npos;) {
    at += open.size();
    const size_t nameEnd = normalised.find(u'"', at);
    const std::u16string name16 = normalised.substr(at, nameEnd - at);
    const std::u16string valueOpen = u"\" value=\"";
    EXPECT_EQ(normalised.compare(nameEnd, valueOpen.size(), valueOpen), 0);
    size_t i = nameEnd + valueOpen.size();
    std::u16string value;
    // The attribute value ends at the next double quote.
    for (; i < normalised.size() && normalised[i] != u'"'; ++i) {
      char16_t c = 0;
      size_t length = 0;
      if (normalised[i] == u'&' && CharacterReference(normalised, i, c, length)) {
        value += c;
        i += length - 1;
      } else {
        value += normalised[i];
      }
    }
    params[std::string(name16.begin(), name16.end())] = value;
    at = i;
  }
  return params;
}

std::u16string Get(TTavolin& control, std::string_view name) {
  TVariant v;
  EXPECT_EQ(control.Get(name, v), S_OK) << name;
  return v.TextValue();
}

TEST(ControlSnippet, ABrowserHandsTheSameTextsBack) {
  TTavolin author;
  ASSERT_EQ(author.Put("Data", TVariant::Bstr(u"P=B,1;S1=3,3,3,0,A&B;S2=4,4,3,0,\"q\";O1=B,16,4;O2=W,4,16;"
                                              u"O3=B,16,16;")),
            S_OK);
  ASSERT_EQ(author.Put("Info", TVariant::Bstr(u"12;제12회 \"한빛\" & 배;결승;박서진 9단;1:2:3;이도현 7단;"
                                              u"0:0:0;3;2026/03/14;<서울>;흑 &amp; 승;")),
            S_OK);
  ASSERT_EQ(author.Put("Text", TVariant::Bstr(u"좋은 수 \"A\" & <b>B</b> &#65; &lt;<CR><LF>끝")), S_OK);

  // The labels keep their "&" and quotes in the Data string.
  EXPECT_NE(Get(author, "Data").find(u"A&B;S2=4,4,3,0,\"q\";"), std::u16string::npos);

  const std::map<std::string, std::u16string> params = BrowserParams(author.GetHtmlObject());
  ASSERT_EQ(params.size(), 3u);
  EXPECT_EQ(params.at("Data"), Get(author, "Data"));
  EXPECT_EQ(params.at("Info"), Get(author, "Info"));
  EXPECT_EQ(params.at("Text"), Get(author, "Text"));

  // The reader's control, restored from those params, gives the same texts.
  TTavolin reader;
  reader.LoadFromParams([&](std::string_view name, std::u16string& value) {
    const auto it = params.find(std::string(name));
    if (it == params.end()) return false;
    value = it->second;
    return true;
  });
  EXPECT_EQ(Get(reader, "Data"), Get(author, "Data"));
  EXPECT_EQ(Get(reader, "Info"), Get(author, "Info"));
  EXPECT_EQ(Get(reader, "Text"), Get(author, "Text"));
  EXPECT_EQ(reader.GetHtmlObject(), author.GetHtmlObject());
}

// ---- restoring from a page's parameters ----

struct TPage {
  std::map<std::string, std::u16string> Params;
  std::vector<std::string> Asked;
  bool Read(std::string_view name, std::u16string& value) {
    Asked.emplace_back(name);
    const auto it = Params.find(std::string(name));
    if (it == Params.end()) return false;
    value = it->second;
    return true;
  }
};

size_t AskedAt(const TPage& page, const std::string& name) {
  for (size_t i = 0; i < page.Asked.size(); ++i)
    if (page.Asked[i] == name) return i;
  return page.Asked.size();
}

TEST(ControlRestore, DataThenInfoThenText) {
  TPage page;
  page.Params = {{"Data", u"O1=B,16,4;O2=W,4,16;O3=B,16,16;"},
                 {"Info", u"1;명인전;결승;박서진;;이도현;;;;;;"},
                 {"Text", u"첫 줄<CR><LF>둘째 줄"}};
  TTavolin control;
  control.LoadFromParams([&](std::string_view n, std::u16string& v) { return page.Read(n, v); });

  EXPECT_LT(AskedAt(page, "Data"), AskedAt(page, "Info"));
  EXPECT_LT(AskedAt(page, "Info"), AskedAt(page, "Text"));
  EXPECT_EQ(AskedAt(page, "HtmlObject"), page.Asked.size()) << "a read-only member is no parameter";

  // Info came after Data: reader mode shows the first move of the loaded game.
  const ZBadukTable& board = control.MainForm().Table();
  EXPECT_EQ(board.OrderNum(), 3);
  EXPECT_EQ(board.OrderNo(), board.StartOrderNo());
  EXPECT_EQ(board.InputMode(), modeView);
  EXPECT_EQ(Get(control, "Text"), u"첫 줄<CR><LF>둘째 줄");
}

TEST(ControlRestore, AMissingParameterIsSkippedAndAFailingOneIgnored) {
  TPage page;
  page.Params = {{"Cursor", u"not a number"},  // fails: type mismatch
                 {"Info", u"9;기성전;;;;;;;;;;"},
                 {"Text", u"해설"}};
  TTavolin control;
  // Info fails inside the editor: its tournament field raises an error.
  control.MainForm().Part<ZIniEdit>("EditName").OnChange = [](TComponent*) {
    throw std::runtime_error("cannot take the name");
  };
  control.LoadFromParams([&](std::string_view n, std::u16string& v) { return page.Read(n, v); });

  EXPECT_LT(AskedAt(page, "Data"), page.Asked.size()) << "Data was asked for although missing";
  EXPECT_EQ(Get(control, "Text"), u"해설") << "the parameter after the failing one was applied";
  TVariant cursor;
  ASSERT_EQ(control.Get("Cursor", cursor), S_OK);
  EXPECT_EQ(cursor.IntValue(), 0);
  // Data was missing: the game is still empty.
  EXPECT_EQ(control.MainForm().Table().OrderNum(), 0);
}

}  // namespace
