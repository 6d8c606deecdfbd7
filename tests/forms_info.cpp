// The Info and Text strings, the helpers that shape information read from
// record files, and the editor's file-open flow.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <utility>
#include <vector>

#include "board/BadukTable.h"
#include "forms/TavolinMain.h"
#include "forms_helpers.h"
#include "formats_helpers.h"
#include "widgets/FormControls.h"

namespace pel::test {
namespace {

// Each test gets a new main form on a fake host; members are initialized in declaration order, so
// host must come before form, and form before the references taken from it.
class InfoStrings : public ::testing::Test {
 protected:
  TFakeHost host;
  TFrmTavolinMain form{&host};
  ZBadukTable& table = form.Table();
  TPageControl& pages = form.Part<TPageControl>("PageInfo");
  TTabSheet& tabText = form.Part<TTabSheet>("TabText");
  TTabSheet& tabInfo = form.Part<TTabSheet>("TabInfo");

  // Edit texts are CP949; converting them lets the checks use UTF-8 literals.
  std::string Field(std::string_view name) { return Cp949ToUtf8(form.Part<TEdit>(name).Text()); }
  std::string Info() { return Cp949ToUtf8(form.GetInfoString()); }
};

// The Info string is eleven ';'-terminated fields: "" becomes eleven empty ones, "a;b" is padded
// to eleven, and a twelfth field is dropped; a visible information tab marks the reader page.
TEST_F(InfoStrings, FieldsInOrder) {
  struct Case {
    std::string in, out;
    bool reader;
  };
  const Case cases[] = {
      {"", ";;;;;;;;;;;", false},
      {"a;b", "a;b;;;;;;;;;;", false},
      // An empty board has no first move to show, so field 8 stays as given.
      {"5;T;F;B;1:0:0;W;0:59:3;211;1999/01/05;P;R;", "5;T;F;B;1:0:0;W;0:59:3;211;1999/01/05;P;R;", true},
      // Twelve pieces: the twelfth is dropped.
      {"1;2;3;4;5;6;7;8;9;10;11;12;", "1;2;3;4;5;6;7;8;9;10;11;", true},
      // A name without both players is no reader page.
      {";T;;B;;;;;;;;", ";T;;B;;;;;;;;", false},
  };
  // One form serves all the cases in turn, so each SetInfoString must replace the previous fields
  // and turn the tab on or off, not merely add to them.
  for (const Case& c : cases) {
    form.SetInfoString(K(c.in));
    EXPECT_EQ(Info(), c.out) << c.in;
    EXPECT_EQ(tabInfo.TabVisible(), c.reader) << c.in;
  }
}

TEST_F(InfoStrings, ReaderModeShowsTheFirstMove) {
  std::string data;
  // Moves alternate Black and White, and the column cycles from 1 to 19 with Black on odd rows and
  // White on even ones; for example, move 1 is Black at 1,1, move 2 is White at 2,2 and move 20 is
  // White at 1,4.
  for (int i = 1; i <= 120; ++i) {
    data += "O" + std::to_string(i) + "=" + (i % 2 ? "B," : "W,") + std::to_string((i - 1) % 19 + 1) + "," +
            std::to_string((i - 1) / 19 * 2 + 1 + (i % 2 ? 0 : 1)) + ";";
  }
  table.SetDataString(data);
  ASSERT_EQ(table.OrderNum(), 120);
  // A name in field 2 and players in fields 4 and 6 make a reader page, while field 8 claims 999
  // moves.
  form.SetInfoString(K("3;명인전;결승;이창호;;조훈현;;999;;;;"));
  EXPECT_EQ(table.InputMode(), modeView);
  // Reader mode shows the first move with move numbers hidden, and the menu check follows the
  // board.
  EXPECT_EQ(table.OrderNo(), 1);
  EXPECT_FALSE(table.ShowOrderNo());
  EXPECT_FALSE(form.Part<TAction>("ShowOrderNo").Checked());
  EXPECT_TRUE(tabInfo.TabVisible());
  EXPECT_EQ(pages.ActivePage(), &tabInfo);
  // With a first move to show, the total comes from the board's 120 moves, not from the 999 given.
  EXPECT_EQ(Field("EditTNum"), "120");
}

// The texts "<CR><LF>" and "<LF>" are line breaks: the memo splits on them, and GetCommentText
// writes each break back as "<CR><LF>", so "a<LF><LF>b" returns with two of them; lowercase "<cr>"
// stays as text, and only an empty comment hides the tab.
TEST_F(InfoStrings, CommentaryAndItsTab) {
  struct Case {
    std::string in;
    std::vector<std::string> lines;
    std::string out;
  };
  const Case cases[] = {
      {"가<CR><LF>나", {"가", "나"}, "가<CR><LF>나"},
      {"", {}, ""},
      {"one line", {"one line"}, "one line"},
      {"a<LF><LF>b", {"a", "", "b"}, "a<CR><LF><CR><LF>b"},
      {"<cr>kept", {"<cr>kept"}, "<cr>kept"},
  };
  for (const Case& c : cases) {
    form.SetCommentText(K(c.in));
    std::vector<std::string> lines;
    for (const auto& l : form.Part<TMemo>("MemoText").Lines()) lines.push_back(Cp949ToUtf8(l));
    EXPECT_EQ(lines, c.lines) << c.in;
    EXPECT_EQ(Cp949ToUtf8(form.GetCommentText()), c.out) << c.in;
    EXPECT_EQ(tabText.TabVisible(), !c.in.empty()) << c.in;
    if (!c.in.empty()) EXPECT_EQ(pages.ActivePage(), &tabText) << c.in;
  }
}

// Text put straight into the memo is not scanned for these names, so GetCommentText returns
// "x<LF>y" unchanged; passing it back through SetCommentText turns it into a break.
TEST_F(InfoStrings, LiteralLineBreakNamesBecomeBreaksWhenSetAgain) {
  form.Part<TMemo>("MemoText").SetText("x<LF>y");
  const std::string once = form.GetCommentText();
  EXPECT_EQ(once, "x<LF>y");
  form.SetCommentText(once);
  EXPECT_EQ(form.Part<TMemo>("MemoText").Lines().size(), 2u);
}

// Hiding the active tab moves the selection to the other visible one; with neither visible, no
// page is active.
TEST_F(InfoStrings, HidingTheActiveTabSelectsTheOther) {
  form.SetCommentText("c");
  form.SetInfoString(K("1;n;s;b;;w;;;;;;"));
  EXPECT_EQ(pages.ActivePage(), &tabInfo);
  form.SetInfoString("");
  EXPECT_EQ(pages.ActivePage(), &tabText);
  form.SetCommentText("");
  EXPECT_EQ(pages.ActivePage(), nullptr);
}

// Text stays unchanged unless it is two or three '/'-separated numbers forming a valid date. Parts
// are trimmed and padded, a short year gains a century (99 gives 1999; 05 and 0 fall in the
// 2000s), and a missing year becomes the current local one. "1900/2/29" stays because 1900 has no
// 29 February, "0000/1/1" stays, and "-" is no separator.
TEST(InfoHelpers, NormalizeDate) {
  // The current year is read at test time, so the "3/1" case expects whatever year the local clock
  // gives.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string year = std::to_string(local.tm_year + 1900);
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"1999/1/5", "1999/01/05"},     {"1999/13/40", "1999/13/40"}, {"2000/2/29", "2000/02/29"},
      {"1900/2/29", "1900/2/29"},     {"2024/02/30", "2024/02/30"}, {"99/1/5", "1999/01/05"},
      {"05/12/25", "2005/12/25"},     {"3/1", year + "/03/01"},     {" 2026 / 3 / 14 ", "2026/03/14"},
      {"2026-03-14", "2026-03-14"},   {"", ""},                     {"1999/1/5/7", "1999/1/5/7"},
      {"abc", "abc"},                 {"0/1/1", "2000/01/01"},      {"0000/1/1", "0000/1/1"},
      {"1999//5", "1999//5"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeDate(c.in), c.out) << c.in;
}

// Output is hours, minutes and seconds with no padding and no cap on hours: 3725 is 1 h 2 min 5 s,
// 360000 is 100 hours, and -61 gives "0:-1:-1", each part keeping the sign.
TEST(InfoHelpers, FormatSeconds) {
  const std::pair<int32_t, std::string> cases[] = {
      {0, "0:0:0"}, {3725, "1:2:5"}, {59, "0:0:59"}, {3600, "1:0:0"}, {360000, "100:0:0"}, {-61, "0:-1:-1"},
  };
  for (const auto& [n, s] : cases) EXPECT_EQ(FormatSeconds(n), s) << n;
}

// Adds a temporary directory for the record files these tests write.
class OpenRecord : public InfoStrings {
 protected:
  TTempDir dir;
};

// FileOpen asks the host for a name; with no bytes handed over, the file is read from disk, and
// the window's caption becomes the path.
TEST_F(OpenRecord, SgfGivesTheInfoStringAndReaderMode) {
  const std::string path = dir.Write("game.sgf", K("(;GM[1]EV[명인전]PB[흑돌]PW[백돌]\r\n;B[aa];W[bb];B[cc];)"));
  host.OpenAnswer = path;
  form.Part<TAction>("FileOpen").Execute();
  EXPECT_EQ(Cp949ToUtf8(form.Caption()), path);
  EXPECT_EQ(table.OrderNum(), 3);
  EXPECT_EQ(table.InputMode(), modeView);
  EXPECT_EQ(table.OrderNo(), 1);
  EXPECT_EQ(Field("EditName"), "명인전");
  // Only the first six bytes, the UTF-8 length of the name, are compared, because the player field
  // joins the name and rank with a space, as the BDW test below shows.
  EXPECT_EQ(Field("EditBlack").substr(0, 6), "흑돌");
  EXPECT_EQ(pages.ActivePage(), &tabInfo);
}

TEST_F(OpenRecord, InformationSectionOfOtherKinds) {
  // Keys of the [INFORMATION] section fill the fields: the date is padded to 2026/03/14, and the
  // total stays 178 even though only two moves are on the board.
  const std::string path = dir.Write("game.bdw", K("O1=B,4,4;O2=W,16,16;\r\n[INFORMATION]\r\n기전명=한빛배\r\n흑번=박서진\r\n"
                                                  "흑기력=9단\r\n백번=이도현\r\n대국일=2026/3/14\r\n총수=178\r\n"));
  form.OpenRecordFile(path);
  EXPECT_EQ(table.OrderNum(), 2);
  EXPECT_EQ(Field("EditName"), "한빛배");
  EXPECT_EQ(Field("EditBlack"), "박서진 9단");
  // A player with no rank still gets the joining space.
  EXPECT_EQ(Field("EditWhite"), "이도현 ");
  EXPECT_EQ(Field("EditDate"), "2026/03/14");
  EXPECT_EQ(Field("EditTNum"), "178");
  // This way never switches to reader mode nor shows the information tab.
  EXPECT_EQ(table.InputMode(), modeEdit);
  EXPECT_FALSE(tabInfo.TabVisible() && pages.ActivePage() == &tabInfo);
}

TEST_F(OpenRecord, WithoutInformationSection) {
  // The Info string is filled first so the test can see the open clear it: both player fields fall
  // to a lone space and the name empties.
  form.SetInfoString(K("1;2;3;4;5;6;7;8;9;10;11"));
  form.OpenRecordFile(dir.Write("plain.bdw", "O1=B,4,4;"));
  EXPECT_EQ(Field("EditBlack"), " ");
  EXPECT_EQ(Field("EditWhite"), " ");
  EXPECT_EQ(Field("EditName"), "");
  // Move events came before the section was read: the move fields wait for the next one.
  EXPECT_EQ(Field("EditOrderNo"), "");
  EXPECT_EQ(Field("EditBCap"), "");
  EXPECT_EQ(Field("EditWCap"), "");
}

TEST_F(OpenRecord, UnreadableFileShowsTheErrorWithItsReasonAndKeepsTheRest) {
  // A directory named like a record file exists but cannot be read as one.
  std::filesystem::create_directories(dir.Path("folder.sgf"));
  const std::pair<std::string, std::string> cases[] = {
      {dir.Path("missing.sgf"), "파일이 없습니다."},
      {dir.Path("folder.sgf"), "폴더입니다."},
      // Read first, then chosen by its content: a missing file without an extension is missing too.
      {dir.Path("missing"), "파일이 없습니다."},
  };
  // The fields are set before the failed opens to show that each failure leaves them as they were.
  form.SetInfoString(K("1;n;s;b;;w;;;;;;"));
  for (const auto& [path, why] : cases) {
    host.Errors.clear();
    EXPECT_FALSE(form.OpenRecordFile(path));
    ASSERT_EQ(host.Errors.size(), 1u) << path;
    // The message joins a fixed prefix, the path, CR LF and the reason.
    EXPECT_EQ(host.Errors[0], "파일을 열 수 없습니다: " + path + "\r\n" + why);
    EXPECT_EQ(Field("EditName"), "n") << path;
  }
}

// A page's picker hands over the name and the bytes: no file of that name exists.
TEST_F(OpenRecord, PickedBytesOpenWithTheirInformation) {
  const std::string bdw = K("O1=B,4,4;O2=W,16,16;\r\n[INFORMATION]\r\n기전명=한빛배\r\n흑번=박서진\r\n흑기력=9단\r\n");
  struct Case {
    const char* name;
    std::string bytes;
    int32_t moves;
    const char* title;
    const char* black;
  } cases[] = {
      {"picked.bdw", bdw, 2, "한빛배", "박서진 9단"},
      {"no-extension", bdw, 2, "한빛배", "박서진 9단"},
      {"picked.sgf", K("(;EV[명인전]PB[흑돌]PW[백돌];B[aa];W[bb];B[cc])"), 3, "명인전", "흑돌"},
  };
  for (const Case& c : cases) {
    host.OpenAnswer = c.name;
    // With bytes handed over, the host sets HasBytes, so the form parses them without reading the
    // name from disk; "no-extension" is recognised as BDW by its content.
    host.OpenBytes = std::vector<uint8_t>(c.bytes.begin(), c.bytes.end());
    form.Part<TAction>("FileOpen").Execute();
    // The host is kept across cases, so Errors must stay empty through all three picks.
    EXPECT_TRUE(host.Errors.empty()) << c.name;
    EXPECT_EQ(Cp949ToUtf8(form.Caption()), c.name);
    EXPECT_EQ(table.OrderNum(), c.moves) << c.name;
    EXPECT_EQ(Field("EditName"), c.title) << c.name;
    EXPECT_EQ(Field("EditBlack").substr(0, std::string(c.black).size()), c.black) << c.name;
  }
}

// Bytes that are no record give one message box and no error, whatever the extension, and no moves
// are loaded; the host answers the box with OK.
TEST_F(OpenRecord, GarbageIsReportedOnceAndNotAnError) {
  for (const char* name : {"noise.sgf", "noise.bdw", "noise.eps"}) {
    host.Boxes.clear();
    form.OpenRecordFile(dir.Write(name, "\x01\x02 not a record \xff"));
    ASSERT_EQ(host.Boxes.size(), 1u) << name;
    EXPECT_NE(host.Boxes[0].Text.find("찾지 못했습니다"), std::string::npos) << name;
    EXPECT_TRUE(host.Errors.empty()) << name;
    EXPECT_EQ(table.OrderNum(), 0) << name;
  }
}

}  // namespace
}  // namespace pel::test
