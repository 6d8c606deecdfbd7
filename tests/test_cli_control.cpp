// tavolin control, snippet and info: small scripts run by the real binary
// against a headless control, with the exact output they must give.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "cli_run.h"

namespace {

using pel::test::RunTavolin;
using pel::test::ShellQuote;
using pel::test::TCliRun;

// Builds a name in gtest's temporary folder with the process id appended, so test processes
// running side by side never share a script file. Within one process the same name comes back on
// every call with the same name argument.
std::string TempPath(const std::string& name) {
  return testing::TempDir() + "/" + name + "-" + std::to_string(getpid());
}

// A script given as a file.
TCliRun Script(const std::string& script, std::vector<std::string> args = {}) {
  // The path is the same on every call, which works only because each script is written, run and
  // removed before the next one starts.
  const std::string path = TempPath("control-script");
  // Binary mode writes the script bytes exactly as given, so the '\n' line ends and the UTF-8
  // Korean text reach the binary unchanged. The temporary stream is flushed and closed at the end
  // of this statement, before the binary opens the file.
  std::ofstream(path, std::ios::binary) << script;
  // The subcommand goes in front and the script path at the end, so any caller flags sit between
  // them. For example, {"--size", "600x400"} becomes control --size 600x400 PATH.
  args.insert(args.begin(), "control");
  args.push_back(path);
  // Runs the real binary as a separate process and collects its exit status and its captured
  // stdout and stderr.
  TCliRun r = RunTavolin(args);
  // The file is removed whatever the run gave back, because the result is already held in r.
  std::remove(path.c_str());
  return r;
}

// One script that must run to its end. Title labels the failure trace, Script is the whole control
// script as one string, and Out is the exact stdout the binary must print, byte for byte, CR LF
// and quoting included.
struct TScriptCase {
  const char* Title;
  const char* Script;
  const char* Out;
};

// Scripts that run to their end: status 0, nothing on stderr.
const TScriptCase kScripts[] = {
    {"members by name and dispatch id, and the calls that fail",
     "# a comment, then a blank line\n"
     "\n"
     "get Info\n"
     "put Data \"O1=B,4,4;O2=W,16,16;\"\n"
     "get #15\n"
     "put #18 \"one<CR><LF>two\"\n"
     "get Text\n"
     "put Info \"1;a\\r\\nb;\"\n"
     "get info\n"
     "get Visible\n"
     "put Cursor 7\n"
     "get Cursor\n"
     "get Bogus\n"
     "get #17\n"
     "put HtmlObject \"x\"\n"
     "put Visible \"maybe\"\n"
     "put Cursor 70000\n"
     "put Font 10\n",
     "Info = \";;;;;;;;;;;\"\n"
     "#15 = \"P=B,1;V=1,1,20,20;O1=B,4,4;O2=W,16,16;\"\n"
     "Text = \"one<CR><LF>two\"\n"
     "info = \"1;a\\r\\nb;;;;;;;;;;\"\n"
     "Visible = -1\n"
     "Cursor = 7\n"
     "Bogus: hresult 0x80020006 \"\"\n"
     "#17: hresult 0x80020003 \"\"\n"
     "HtmlObject: hresult 0x80020003 \"\"\n"
     "Visible: hresult 0x80020005 \"\"\n"
     "Cursor: hresult 0x80020005 \"\"\n"
     "Font: hresult 0x80020005 \"\"\n"},

    {"the snippet through the interface, CR LF shown as \\r\\n",
     "put Text \"say \\\"hi\\\" & go\"\n"
     "get #19\n",
     "#19 = \"<OBJECT classid=\\\"clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60\\\"\\r\\n"
     "        codebase=\\\"cab/Pelmorat.cab#version=1,1,0,9\\\"\\r\\n"
     "        id=\\\"Pelmorat\\\" width=474 height=350>\\r\\n"
     "   <param name=\\\"Data\\\" value=\\\"P=B,1;V=1,1,20,20;\\\">\\r\\n"
     "   <param name=\\\"Info\\\" value=\\\";;;;;;;0;;;;\\\">\\r\\n"
     "   <param name=\\\"Text\\\" value=\\\"say &quot;hi&quot; &amp; go\\\">\\r\\n"
     "</OBJECT>\\r\\n\"\n"},

    {"navigation, the jump box and its list",
     "put Data \"O1=B,4,4;O2=W,16,16;O3=B,16,4;O4=W,4,16;\"\n"
     "action GoFirst\n"
     "read ComboOrderNo\n"
     "key Ctrl+Right\n"
     "read EditOrderNo\n"
     "type ComboOrderNo \"4\"\n"
     "read EditTNum\n"
     "action GoBack\n"
     "read ComboOrderNo\n"
     "type ComboOrderNo \"abc\"\n"
     "type ComboOrderNo \"-\"\n"
     "press OK\n"
     "read Table\n",
     "ComboOrderNo {\"visible\":true,\"enabled\":true,\"text\":\"1\",\"items\":[\"1\",\"2\",\"3\",\"4\"],"
     "\"itemIndex\":-1,\"left\":69,\"top\":0,\"width\":52,\"height\":21}\n"
     "EditOrderNo {\"visible\":true,\"enabled\":true,\"text\":\"2\",\"readOnly\":true,\"maxLength\":0,\"left\":44,\"top\":164,\"width\":35,\"height\":21}\n"
     "EditTNum {\"visible\":true,\"enabled\":true,\"text\":\"4\",\"readOnly\":true,\"maxLength\":0,\"left\":112,\"top\":164,\"width\":76,\"height\":21}\n"
     "ComboOrderNo {\"visible\":true,\"enabled\":true,\"text\":\"3\",\"items\":[\"1\",\"2\",\"3\"],"
     "\"itemIndex\":-1,\"left\":69,\"top\":0,\"width\":52,\"height\":21}\n"
     "box \"오류\" \"'-'은(는) 올바른 정수가 아닙니다.\"\n"
     "Table {\"visible\":true,\"enabled\":true,\"left\":0,\"top\":27,\"width\":273,\"height\":323,\"OrderNo\":3,"
     "\"OrderNum\":3,\"StartOrderNo\":1,\"InputMode\":\"modeEdit\",\"ShowOrderNo\":true,\"ShowRuller\":true,"
     "\"SoundEnabled\":true,\"ViewRect\":[1,1,20,20]}\n"},

    {"auto-play to the last move, and \"0\" for one step",
     "put Data \"O1=B,4,4;O2=W,16,16;O3=B,16,4;O4=W,4,16;\"\n"
     "action GoFirst\n"
     "select ComboAutoPlay \"0.5\"\n"
     "read TimerAutoPlay\n"
     "read EditOrderNo\n"
     "tick 10\n"
     "read TimerAutoPlay\n"
     "read ComboAutoPlay\n"
     "action GoFirst\n"
     "select ComboAutoPlay \"0\"\n"
     "tick 5\n"
     "read EditOrderNo\n",
     "TimerAutoPlay {\"enabled\":true,\"interval\":500}\n"
     "EditOrderNo {\"visible\":true,\"enabled\":true,\"text\":\"2\",\"readOnly\":true,\"maxLength\":0,\"left\":44,\"top\":164,\"width\":35,\"height\":21}\n"
     "TimerAutoPlay {\"enabled\":false,\"interval\":500}\n"
     "ComboAutoPlay {\"visible\":true,\"enabled\":true,\"text\":\"\",\"items\":[\"0\",\"0.5\",\"1\",\"2\",\"3\",\"4\","
     "\"5\",\"10\",\"15\",\"20\",\"30\"],\"itemIndex\":-1,\"left\":167,\"top\":0,\"width\":52,\"height\":21}\n"
     "EditOrderNo {\"visible\":true,\"enabled\":true,\"text\":\"2\",\"readOnly\":true,\"maxLength\":0,\"left\":44,\"top\":164,\"width\":35,\"height\":21}\n"},

    {"the start order dialog, and its refusal once there are moves",
     "press BtnEditStartOrder\n"
     "read RadioType\n"
     "read SpinOrderNo\n"
     "select RadioType \"백선\"\n"
     "type SpinOrderNo \"50\"\n"
     "press BitBtn1\n"
     "click 136 161\n"
     "get Data\n"
     "key Ctrl+N\n"
     "press OK\n",
     "dialog TFrmStartOrder \"착수 시작 순서\"\n"
     "RadioType {\"visible\":true,\"enabled\":true,\"caption\":\"흑/백 우선\",\"items\":[\"흑선\",\"백선\"],"
     "\"itemIndex\":0,\"left\":24,\"top\":24,\"width\":165,\"height\":49}\n"
     "SpinOrderNo {\"visible\":true,\"enabled\":true,\"value\":1,\"minValue\":1,\"maxValue\":999,\"left\":20,\"top\":28,\"width\":65,\"height\":22}\n"
     "Data = \"P=W,50;V=1,1,20,20;O50=W,11,11;\"\n"
     "box \"정보\" \"시작 수순 설정은 수순이 없을 때 가능합니다.\"\n"},

    {"delete all moves: No keeps them, Yes takes them",
     "put Data \"S1=3,3,1,0,;O1=B,4,4;O2=W,16,16;\"\n"
     "action EditCutEvent\n"
     "press No\n"
     "get Data\n"
     "press BtnEditCutEvent\n"
     "key Enter\n"
     "get Data\n",
     "box \"수순 삭제\" \"모든 착수 수순을 삭제하시겠습까 ? \"\n"
     "Data = \"P=B,1;V=1,1,20,20;S1=3,3,1,0,;O1=B,4,4;O2=W,16,16;\"\n"
     "box \"수순 삭제\" \"모든 착수 수순을 삭제하시겠습까 ? \"\n"
     "Data = \"P=B,1;V=1,1,20,20;S1=3,3,1,0,;\"\n"},

    {"the stone edit dialog from a board click with Ctrl",
     "click 60 60 ctrl\n"
     "press Btn1\n"
     "press Btn2\n"
     "press Btn3\n"
     "press Btn4\n"
     "read EditNum\n"
     "press BtnOk\n"
     "click 80 60 ctrl right\n"
     "press Button12\n"
     "click 100 60 ctrl\n"
     "type EditNum \"A\"\n"
     "key Enter\n"
     "click 120 60 ctrl\n"
     "key Escape\n"
     "get Data\n",
     "dialog TFrmStoneEdit \"바둑돌 수정\"\n"
     "EditNum {\"visible\":true,\"enabled\":true,\"text\":\"4\",\"readOnly\":false,\"maxLength\":3,\"left\":12,\"top\":104,\"width\":28,\"height\":21}\n"
     "dialog TFrmStoneEdit \"바둑돌 수정\"\n"
     "dialog TFrmStoneEdit \"바둑돌 수정\"\n"
     "dialog TFrmStoneEdit \"바둑돌 수정\"\n"
     "Data = \"P=B,1;V=1,1,20,20;S1=5,3,1,0,4;S2=6,3,2,2,;S3=8,3,3,0,A;S4=9,3,1,0,;\"\n"},

    {"opening record files, with and without Info strings, and one that is missing",
     "open \"examples/hanbit.sgf\"\n"
     "get Info\n"
     "read Table\n"
     "read TabInfo\n"
     "open \"examples/hanbit.bdl\"\n"
     "get Info\n"
     "open \"/nonexistent/x.sgf\"\n"
     "press OK\n"
     "read FrmTavolinMain\n"
     "press BtnFileOpen\n"
     "press Cancel\n"
     "key Ctrl+O\n"
     "open \"examples/chungram.mgt\"\n"
     "get Info\n",
     "Info = \";제12회 한빛배 바둑왕전;결승 3번기 제1국;박서진 9단;;이도현 7단;;178;2026-03-14;서울 한국기원;흑 불계승;\"\n"
     "Table {\"visible\":true,\"enabled\":true,\"left\":0,\"top\":27,\"width\":273,\"height\":323,\"OrderNo\":1,"
     "\"OrderNum\":178,\"StartOrderNo\":1,\"InputMode\":\"modeView\",\"ShowOrderNo\":false,\"ShowRuller\":true,"
     "\"SoundEnabled\":true,\"ViewRect\":[1,1,20,20]}\n"
     "TabInfo {\"visible\":true,\"enabled\":true,\"caption\":\"대국 정보\",\"tabVisible\":true,\"active\":false,"
     "\"left\":4,\"top\":24,\"width\":193,\"height\":295}\n"
     "Info = \"12;제12회 한빛배 바둑왕전;결승 3번기 제1국;박서진 9단;2시간 41분;이도현 7단;2시간 55분;178;"
     "2026/03/14;서울 한국기원;흑 불계승;\"\n"
     "box \"오류\" \"파일을 열 수 없습니다: /nonexistent/x.sgf\\r\\n파일이 없습니다.\"\n"
     "FrmTavolinMain {\"visible\":true,\"enabled\":true,\"caption\":\"examples/hanbit.bdl\",\"closed\":false,\"modalResult\":0,\"activeControl\":null,\"left\":0,\"top\":0,"
     "\"width\":474,\"height\":350}\n"
     "Info = \";제5회 청람배 신예최강전;준결승;최유나 5단;;정민호 6단;;160;2025-11-02;부산 해운대;백 시간승;\"\n"},

    {"a disabled control takes no pointer or key input",
     "put Data \"O1=B,4,4;O2=W,16,16;\"\n"
     "put Enabled 0\n"
     "click 116 141\n"
     "key Ctrl+Up\n"
     "key Ctrl+Delete\n"
     "get Data\n"
     "put Enabled -1\n"
     "key Ctrl+Up\n"
     "read EditOrderNo\n"
     "click 116 141\n"
     "click 116 141\n"
     "get Data\n",
     "Data = \"P=B,1;V=1,1,20,20;O1=B,4,4;O2=W,16,16;\"\n"
     "EditOrderNo {\"visible\":true,\"enabled\":true,\"text\":\"1\",\"readOnly\":true,\"maxLength\":0,\"left\":44,\"top\":164,\"width\":35,\"height\":21}\n"
     "Data = \"P=B,1;V=1,1,20,20;O1=B,4,4;O2=W,16,16;O3=B,9,9;\"\n"},

    {"the Data property: numbers outside their range are refused and told, never wrapped",
     "put Data \"P=B,1;O1=B,4,4;P=B,-2000000000;\"\n"
     "press OK\n"
     "read ComboOrderNo\n"
     "put Data \"P=B,50;O50=B,4,4;\"\n"
     "action GoBack\n"
     "action GoBack\n"
     "action GoBack\n"
     "read Table\n"
     "click 116 141\n"
     "get Data\n",
     "box \"정보\" \"기보의 일부를 읽지 않았습니다: 범위(1~32767) 밖이거나 첫 수 뒤에 있는 시작 수순 1개.\"\n"
     "ComboOrderNo {\"visible\":true,\"enabled\":true,\"text\":\"1\",\"items\":[\"1\"],\"itemIndex\":-1,\"left\":69,"
     "\"top\":0,\"width\":52,\"height\":21}\n"
     "Table {\"visible\":true,\"enabled\":true,\"left\":0,\"top\":27,\"width\":273,\"height\":323,\"OrderNo\":49,"
     "\"OrderNum\":49,\"StartOrderNo\":50,\"InputMode\":\"modeEdit\",\"ShowOrderNo\":true,\"ShowRuller\":true,"
     "\"SoundEnabled\":true,\"ViewRect\":[1,1,20,20]}\n"
     "Data = \"P=B,50;V=1,1,20,20;O50=B,9,9;\"\n"},

    {"replay windows: a copy each, the newest chosen by default, closed and freed",
     "put Data \"O1=B,4,4;O2=W,16,16;O3=B,16,4;\"\n"
     "action FileUserBoard\n"
     "action GoFirst\n"
     "action FileUserBoard\n"
     "window UserBoard\n"
     "read Table\n"
     "press BtnGoNext\n"
     "press BtnUserBoard\n"
     "board\n"
     "window main\n"
     "read EditOrderNo\n"
     "window UserBoard 1\n"
     "read ComboOrderNo\n"
     "close\n"
     "window UserBoard\n"
     "read Table\n",
     "Table {\"visible\":true,\"enabled\":true,\"left\":0,\"top\":29,\"width\":500,\"height\":500,\"OrderNo\":1,"
     "\"OrderNum\":3,\"StartOrderNo\":1,\"InputMode\":\"modeView\",\"ShowOrderNo\":true,\"ShowRuller\":true,"
     "\"SoundEnabled\":true,\"ViewRect\":[1,1,20,20]}\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "...X...............\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "...............O...\n"
     "...................\n"
     "...................\n"
     "...................\n"
     "OrderNo=0 OrderNum=0 StartOrderNo=1 StartStoneType=B DeadBlack=0 DeadWhite=0 TimeBlack=0 TimeWhite=0\n"
     "ReplaceList=\n"
     "EditOrderNo {\"visible\":true,\"enabled\":true,\"text\":\"1\",\"readOnly\":true,\"maxLength\":0,\"left\":44,\"top\":164,\"width\":35,\"height\":21}\n"
     "ComboOrderNo {\"visible\":true,\"enabled\":true,\"text\":\"3\",\"items\":[\"1\",\"2\",\"3\"],\"itemIndex\":-1,"
     "\"left\":156,\"top\":2,\"width\":52,\"height\":23}\n"
     "Table {\"visible\":true,\"enabled\":true,\"left\":0,\"top\":29,\"width\":500,\"height\":500,\"OrderNo\":0,"
     "\"OrderNum\":0,\"StartOrderNo\":1,\"InputMode\":\"modeEdit\",\"ShowOrderNo\":true,\"ShowRuller\":true,"
     "\"SoundEnabled\":true,\"ViewRect\":[1,1,20,20]}\n"},

    {"options through the menu and the actions",
     "read N1\n"
     "press N1\n"
     "read ShowOrderNo\n"
     "read N1\n"
     "action ShowRuller\n"
     "read ShowRuller\n"
     "action SoundEnabled\n"
     "read Table\n"
     "press ToolButton1\n"
     "read PanelHelp\n"
     "press BtnCloseHelp\n"
     "read PanelHelp\n",
     "N1 {\"visible\":true,\"enabled\":true,\"caption\":\"수순 보기\",\"checked\":true}\n"
     "ShowOrderNo {\"enabled\":true,\"checked\":false}\n"
     "N1 {\"visible\":true,\"enabled\":true,\"caption\":\"수순 보기\",\"checked\":false}\n"
     "ShowRuller {\"enabled\":true,\"checked\":false}\n"
     "Table {\"visible\":true,\"enabled\":true,\"left\":0,\"top\":27,\"width\":273,\"height\":323,\"OrderNo\":0,"
     "\"OrderNum\":0,\"StartOrderNo\":1,\"InputMode\":\"modeEdit\",\"ShowOrderNo\":false,\"ShowRuller\":false,"
     "\"SoundEnabled\":false,\"ViewRect\":[1,1,19,19]}\n"
     "PanelHelp {\"visible\":true,\"enabled\":true,\"caption\":\"\",\"left\":-38,\"top\":16,\"width\":550,"
     "\"height\":317}\n"
     "PanelHelp {\"visible\":false,\"enabled\":true,\"caption\":\"\",\"left\":-38,\"top\":16,\"width\":550,"
     "\"height\":317}\n"},

    {"clicks far off the window play nothing",
     "put Data \"O1=B,4,4;\"\n"
     "click -2147483648 -2147483648\n"
     "click 2147483647 2147483647\n"
     "click -2147483648 2147483647 right ctrl\n"
     "get Data\n",
     "Data = \"P=B,1;V=1,1,20,20;O1=B,4,4;\"\n"},

    {"a box or dialog still open at the end is cancelled",
     "put Data \"O1=B,4,4;\"\n"
     "action FileUserBoard\n"
     "action EditCutEvent\n",
     "box \"수순 삭제\" \"모든 착수 수순을 삭제하시겠습까 ? \"\n"},
};

// Each case starts a fresh binary with its own headless control, so no state carries from one
// script to the next. In Out, get prints NAME = "value", or NAME: hresult CODE "" when the call
// fails. read prints the control's name and a JSON object of its state. A message box prints box
// TITLE TEXT, and a dialog prints dialog CLASS CAPTION when it opens. A script can answer a box or
// dialog with press, key or click before going on.
TEST(CliControl, Scripts) {
  for (const TScriptCase& c : kScripts) {
    // SCOPED_TRACE attaches the case title to every failure reported in this iteration, which
    // tells the cases apart in the loop.
    SCOPED_TRACE(c.Title);
    const TCliRun r = Script(c.Script);
    // Comparing err as well as status means a script that stopped early shows its reason in the
    // failure output, next to the partial Out.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.Out);
  }
}

// One script that must stop at one statement. Out holds what the statements before it printed, and
// Err holds the single stop message.
struct TStopCase {
  const char* Script;
  // The statements after the bad one never run, so nothing from them appears here.
  const char* Out;  // what the statements before the bad one printed
  const char* Err;
};

// Every stop exits with status 1. The number before the colon counts every script line from 1,
// blank and comment lines included. For example, "\n# x\nput Text \"open\n" reports 3, because the
// unclosed string sits on the third line. A box or dialog that is waiting makes get, tick or a
// button it lacks stop the script, and the message says what the script must do instead. The last
// case shows the open dialog waiting the same way.
TEST(CliControl, AStatementThatCannotRunStopsTheScript) {
  const TStopCase cases[] = {
      {"frob\nget Info\n", "", "1: unknown statement frob\n"},
      {"\n# x\nput Text \"open\n", "", "3: a string is not closed\n"},
      {"put Text \"a\\q\"\n", "", "1: unknown escape \\q\n"},
      {"put Text x\"y\"\n", "", "1: a string must start a word of its own\n"},
      {"put Data 12x\n", "", "1: put: argument 2 must be a decimal integer\n"},
      {"get\n", "", "1: usage: get NAME\n"},
      {"press Nope\n", "", "1: no control Nope in TFrmTavolinMain\n"},
      {"press EditNum\n", "", "1: EditNum is not a button, menu item or tab\n"},
      {"action BtnGoNext\n", "", "1: BtnGoNext is not an action\n"},
      {"select ComboAutoPlay \"7\"\n", "", "1: ComboAutoPlay has no item \"7\"\n"},
      {"key Ctrl+Banana\n", "", "1: no key chord Ctrl+Banana\n"},
      {"click 1\n", "", "1: usage: click X Y [right] [ctrl] [shift]\n"},
      {"tick 0\n", "", "1: tick needs a count of 1 or more\n"},
      {"window UserBoard\n", "", "1: no window UserBoard is open\n"},
      {"close\n", "", "1: the editor closes only with the control\n"},
      {"put Data \"O1=B,4,4;\"\naction EditCutEvent\nget Data\nget Info\n",
       "box \"수순 삭제\" \"모든 착수 수순을 삭제하시겠습까 ? \"\n",
       "3: a message box is open: press one of its buttons\n"},
      {"put Data \"O1=B,4,4;\"\naction EditCutEvent\npress OK\n",
       "box \"수순 삭제\" \"모든 착수 수순을 삭제하시겠습까 ? \"\n",
       "3: the message box has no button OK (it has Yes, No)\n"},
      {"action EditStartOrder\nget Data\n", "dialog TFrmStartOrder \"착수 시작 순서\"\n",
       "2: get waits until the dialog TFrmStartOrder is closed\n"},
      {"action EditStartOrder\ntick\n", "dialog TFrmStartOrder \"착수 시작 순서\"\n",
       "2: TFrmStartOrder has no timer\n"},
      {"press BtnFileOpen\nget Data\n", "", "2: the open dialog is waiting: open STR or press Cancel\n"},
  };
  // The cases are checked one after another, each in its own binary run, exactly as in Scripts.
  for (const TStopCase& c : cases) {
    SCOPED_TRACE(c.Script);
    const TCliRun r = Script(c.Script);
    // Status 1 tells a statement that cannot run apart from a usage error of the command line,
    // which RunTavolin reports as 2 in StandardInputAndSize.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, c.Out);
    EXPECT_EQ(r.err, c.Err);
  }
}

// With no script path the script is read from standard input, and "-" means the same thing. --size
// sets the control's width and height, and both the snippet and the Table layout follow it. For
// 600x400 the snippet says width=600 height=400 and the Table is 399 by 373. The default 474x350
// gives 273 by 323, so the Table keeps 201 pixels less width and 27 less height than the control.
TEST(CliControl, StandardInputAndSize) {
  const std::string script = "get #19\nread Table\n";
  // The second argument of RunTavolin is the text fed to the binary's standard input.
  const TCliRun fromStdin = RunTavolin({"control", "--size", "600x400"}, script);
  // ASSERT rather than EXPECT, since the substring checks below make no sense if the run failed.
  // The stderr text is streamed into the failure message.
  ASSERT_EQ(fromStdin.status, 0) << fromStdin.err;
  EXPECT_NE(fromStdin.out.find("width=600 height=400>"), std::string::npos);
  EXPECT_NE(fromStdin.out.find("Table {\"visible\":true,\"enabled\":true,\"left\":0,\"top\":27,\"width\":399,"
                               "\"height\":373,"),
            std::string::npos)
      << fromStdin.out;
  // An explicit "-" must give byte for byte the same output as leaving the path out.
  EXPECT_EQ(RunTavolin({"control", "--size", "600x400", "-"}, script).out, fromStdin.out);

  // Exit status 2 means the command line itself is wrong, here a zero width or two script paths.
  // Status 1 is a failure while running, such as a script file that does not exist.
  EXPECT_EQ(RunTavolin({"control", "--size", "0x10"}, script).status, 2);
  EXPECT_EQ(RunTavolin({"control", "a", "b"}, script).status, 2);
  EXPECT_EQ(RunTavolin({"control", "/nonexistent/script"}).status, 1);
}

// ---- snippet and info ----

TEST(CliSnippet, PrintsTheSnippetByteForByte) {
  // The three parts come from flags rather than from a control. The Info string holds double
  // quotes and the Text holds an ampersand and HTML tags, so the output shows which characters get
  // escaped.
  const TCliRun r = RunTavolin({"snippet", "--data", "O1=B,4,4;", "--info", "1;명인전;;흑 \"A\";;백;;;;;;", "--text",
                            "좋은 수 & <b>끝</b>"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Lines end in CR LF. Inside the values, quotes become &quot; and & becomes &amp;, while < and >
  // pass unchanged. The Data gains the P and V parts that every Data string in these tests starts
  // with. In the snippet the eighth Info field, empty in the argument, carries the move count: 1
  // here, and 0 for the empty board in the Scripts case.
  EXPECT_EQ(r.out,
            "<OBJECT classid=\"clsid:7A41C2E5-3D5B-4E8F-9C16-B2F05D8A4E60\"\r\n"
            "        codebase=\"cab/Pelmorat.cab#version=1,1,0,9\"\r\n"
            "        id=\"Pelmorat\" width=474 height=350>\r\n"
            "   <param name=\"Data\" value=\"P=B,1;V=1,1,20,20;O1=B,4,4;\">\r\n"
            "   <param name=\"Info\" value=\"1;명인전;;흑 &quot;A&quot;;;백;;1;;;;\">\r\n"
            "   <param name=\"Text\" value=\"좋은 수 &amp; <b>끝</b>\">\r\n"
            "</OBJECT>\r\n");
}

// Options and size are applied to a game read from a record file. The checks look for substrings
// only, because the Data of a 160-move game is long. Finding O160= shows that the last move
// reached the snippet.
TEST(CliSnippet, FromARecordFileAtAnotherSize) {
  const TCliRun r = RunTavolin({"snippet", "--size", "300x200", "--options", "BoardSize=19;ShowOrderNo=0;",
                            "examples/chungram.mgt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\r\n        id=\"Pelmorat\" width=300 height=200>\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("\r\n   <param name=\"Info\" value=\";제5회 청람배 신예최강전;준결승;최유나 5단;;정민호 6단;;160;"
                       "2025-11-02;부산 해운대;백 시간승;\">\r\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("O160="), std::string::npos);
}

// Giving no input at all, or both --data and a record file, is a usage error (2). A missing file
// is status 1, with nothing on stdout and a single stderr line that names the file in quotes.
TEST(CliSnippet, Failures) {
  EXPECT_EQ(RunTavolin({"snippet"}).status, 2);
  // --data and a file are two sources for one game, so the command refuses to pick one of them.
  EXPECT_EQ(RunTavolin({"snippet", "--data", "O1=B,4,4;", "examples/hanbit.sgf"}).status, 2);
  const TCliRun missing = RunTavolin({"snippet", "/nonexistent/x.sgf"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "tavolin: Cannot open file \"/nonexistent/x.sgf\": it does not exist.\n");
}

// info prints the Info string followed by a newline and nothing else. The eighth field is the move
// count, 178 for both samples.
TEST(CliInfo, TheInfoStringAfterOpening) {
  const struct {
    const char* File;
    const char* Out;
  } cases[] = {
      // SGF: the reader's Info string.
      {"examples/hanbit.sgf",
       ";제12회 한빛배 바둑왕전;결승 3번기 제1국;박서진 9단;;이도현 7단;;178;2026-03-14;서울 한국기원;흑 불계승;\n"},
      // BDL: the INFORMATION section, ranks appended and the date normalised.
      {"examples/hanbit.bdl",
       "12;제12회 한빛배 바둑왕전;결승 3번기 제1국;박서진 9단;2시간 41분;이도현 7단;2시간 55분;178;2026/03/14;"
       "서울 한국기원;흑 불계승;\n"},
  };
  // Each file is read by the reader its extension selects, so the same game gives two different
  // strings.
  for (const auto& c : cases) {
    const TCliRun r = RunTavolin({"info", c.File});
    EXPECT_EQ(r.status, 0) << c.File << r.err;
    EXPECT_EQ(r.out, c.Out);
  }
  // info with no file is a usage error (2), while a file that does not exist is a failure at run
  // time (1).
  EXPECT_EQ(RunTavolin({"info"}).status, 2);
  EXPECT_EQ(RunTavolin({"info", "/nonexistent/x.sgf"}).status, 1);
}

// Only checks that each phrase appears somewhere in the --help output. Where it appears and the
// wording around it are left open.
TEST(CliControl, HelpNamesTheNewCommands) {
  const TCliRun help = RunTavolin({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"tavolin control", "tavolin snippet", "tavolin info", "window UserBoard"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

}  // namespace
