/*
 * Exercises INI-bound controls against a real file. The fixture puts a ZIniData on a fresh TForm,
 * points it at test.ini in a temporary folder for each test, and binds controls to it by key and
 * Tag. Tests drive the data source's load and save calls, or its section setter, which also loads.
 * They then compare either the controls' state or the file's exact bytes. Covered are key naming,
 * value escaping, bool and integer parsing, file-name resolution, list and check-list layouts,
 * form position, and when a load does or does not happen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "inictrl/ZINICtrl.h"
#include "platform/Errors.h"
#include "platform/SystemDirs.h"

using namespace pel;

namespace {

// A form with one data source on a temporary file of its own.
class IniBound : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the running test, so tests use separate files. It is emptied
    // first, so leftovers from an earlier run cannot get into the expected file text.
    dir_ = std::filesystem::temp_directory_path() /
           ("pelmorat_ini_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "test.ini").string();
    form_ = std::make_unique<TForm>();
    // The form creates and holds the data source; data_ is a plain pointer that is valid only
    // while form_ still holds it.
    data_ = &form_->Create<ZIniData>();
    // dirAbsolute makes the full temporary path be used as given; FileNameResolution shows that
    // the other modes drop the folder part of the name.
    data_->SetIniFileDir(dirAbsolute);
    data_->SetIniFileName(path_);
  }
  void TearDown() override {
    form_.reset();
    // Both directory overrides are process-wide and some tests set them, so they are reset here
    // for the next test.
    SetExecutableDirectory("");
    SetWindowsDirectory("");
    std::filesystem::remove_all(dir_);
  }

  void WriteFile(const std::string& text) {
    // Binary mode writes the bytes exactly as given, so the CRLF pairs in the test text reach the
    // file unchanged.
    std::ofstream out(path_, std::ios::binary);
    out << text;
  }
  std::string FileText() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Tag selects the numbered key: Tag 2 on key Name reads and writes Name#2, following KeyName.
  template <class T>
  T& Bound(const char* key, int32_t tag = 0) {
    T& control = form_->Create<T>();
    control.SetIniKey(key);
    control.SetTag(tag);
    control.SetIniDataSource(data_);
    return control;
  }

  // Sets the section without the load that setting it triggers.
  void Section(const char* name) {
    // The file is first pointed at a name that does not exist, so the load that SetIniSection
    // starts finds no file; LoadTriggersAndWalk shows that such a load leaves the controls alone.
    // The real path is then restored.
    data_->SetIniFileName(path_ + ".none");
    data_->SetIniSection(name);
    data_->SetIniFileName(path_);
  }

  std::filesystem::path dir_;
  std::string path_;
  std::unique_ptr<TForm> form_;
  ZIniData* data_ = nullptr;
};

}  // namespace

// KeyName appends #n only for a positive n; zero and negative numbers give the bare key. The whole
// result is cut to 127 characters, so 200 k's with number 5 gives 127 k's and the suffix is lost.
TEST(ZIniDataKeys, NumberSuffix) {
  EXPECT_EQ(ZIniData::KeyName("Name", 0), "Name");
  EXPECT_EQ(ZIniData::KeyName("Name", 2), "Name#2");
  EXPECT_EQ(ZIniData::KeyName("Name", -1), "Name");
  EXPECT_EQ(ZIniData::KeyName("Size", 2147483647), "Size#2147483647");
  std::string longKey(200, 'k');
  EXPECT_EQ(ZIniData::KeyName(longKey, 5), std::string(127, 'k'));
}

// All controls are bound before any section is set. Setting INFO, whose case differs from the
// file's Info, then loads them all at once.
TEST_F(IniBound, TagSelectsTheNumberedKey) {
  WriteFile("[Info]\r\nName=Kim\r\nName#2=Lee\r\n");
  auto& plain = Bound<ZIniEdit>("Name", 0);
  auto& second = Bound<ZIniEdit>("Name", 2);
  auto& negative = Bound<ZIniEdit>("Name", -1);
  auto& third = Bound<ZIniEdit>("Name", 3);
  // The file has no Name#3, so this stale text shows that a load clears a control whose key is
  // missing.
  third.SetText("stale");
  data_->SetIniSection("INFO");
  EXPECT_EQ(plain.Text(), "Kim");
  EXPECT_EQ(second.Text(), "Lee");
  EXPECT_EQ(negative.Text(), "Kim");
  EXPECT_EQ(third.Text(), "");  // a missing key clears the control

  Section("Info");
  second.SetText("Park");
  // The save writes the bound controls in creation order. Existing keys are replaced in place, and
  // Name#3 is added with the empty text the load left. Tag -1 writes back to the plain Name key.
  data_->SaveIniControls();
  EXPECT_EQ(FileText(), "[Info]\r\nName=Kim\r\nName#2=Park\r\nName#3=\r\n");
}

// On save, memo lines are joined with a backslash-n escape. On load the escape is split back into
// lines, while ReadIniString returns the lines joined by CRLF.
TEST_F(IniBound, MemoLineBreaksAreEscaped) {
  Section("S");
  auto& memo = Bound<ZIniMemo>("Memo");
  memo.SetLines({"a", "b"});
  data_->SaveIniControls();
  EXPECT_EQ(FileText(), "[S]\r\nMemo=a\\nb\r\n");

  memo.ClearLines();
  data_->LoadIniControls();
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(data_->ReadIniString("Memo", 0), "a\r\nb");

  // A lone LF would split the entry; it is kept on one line too.
  data_->WriteIniString("Raw", 0, "x\ny");
  // A bare LF that was written reads back as CRLF, so reading does not return the exact bytes that
  // were written.
  EXPECT_EQ(data_->ReadIniString("Raw", 0), "x\r\ny");
}

// Booleans: true in any letter case, or 1, counts as true once the blanks and one pair of quotes
// are stripped; yes, 0, 2 and a missing key are false. Integers accept a sign and a $ hex prefix,
// so $1F is 1*16+15 = 31; trailing junk, an empty value and a missing key all give the default 7.
TEST_F(IniBound, BooleanAndIntegerReading) {
  WriteFile(
      "[S]\r\nb1=true\r\nb2=True\r\nb3=TRUE\r\nb4=1\r\nb5=yes\r\nb6=0\r\nb7=2\r\nb8= true \r\nb9=\"1\"\r\n"
      "i1=$1F\r\ni2=-12\r\ni3=12x\r\ni4=\r\n");
  Section("S");
  const std::pair<const char*, bool> bools[] = {{"b1", true}, {"b2", true},  {"b3", true},
                                                {"b4", true}, {"b5", false}, {"b6", false},
                                                {"b7", false}, {"b8", true}, {"b9", true},
                                                {"missing", false}};
  for (const auto& [key, expected] : bools) EXPECT_EQ(data_->ReadIniBool(key, 0), expected) << key;

  EXPECT_EQ(data_->ReadIniInteger("i1", 0, 7), 31);
  EXPECT_EQ(data_->ReadIniInteger("i2", 0, 7), -12);
  EXPECT_EQ(data_->ReadIniInteger("i3", 0, 7), 7);
  EXPECT_EQ(data_->ReadIniInteger("i4", 0, 7), 7);
  EXPECT_EQ(data_->ReadIniInteger("missing", 0, 7), 7);

  data_->WriteIniBool("w1", 0, true);
  data_->WriteIniBool("w0", 0, false);
  data_->WriteIniInteger("wi", 3, -5);
  // Bools are stored as 1 and 0, and Tag 3 turns key wi into wi#3; the new keys are appended in
  // call order.
  EXPECT_NE(FileText().find("w1=1\r\nw0=0\r\nwi#3=-5\r\n"), std::string::npos);
}

// IniFileName resolves the stored name by mode. dirAbsolute keeps it as given. dirExefile and
// dirWindows keep only the last name component, split on backslash, slash or a drive colon, and
// join it to the configured directory. StoredIniFileName returns the name as it was set.
TEST_F(IniBound, FileNameResolution) {
  SetExecutableDirectory("/opt/app/");
  SetWindowsDirectory("/home/u/.config/pelmorat");
  struct Case {
    IniDirectory dir;
    const char* name;
    const char* resolved;
  } cases[] = {
      {dirAbsolute, "C:\\x\\y.ini", "C:\\x\\y.ini"},
      {dirAbsolute, "/etc/y.ini", "/etc/y.ini"},
      {dirExefile, "C:\\x\\y.ini", "/opt/app/y.ini"},
      {dirExefile, "sub/y.ini", "/opt/app/y.ini"},
      {dirExefile, "C:y.ini", "/opt/app/y.ini"},
      {dirWindows, "C:\\x\\y.ini", "/home/u/.config/pelmorat/y.ini"},
      {dirWindows, "y.ini", "/home/u/.config/pelmorat/y.ini"},
  };
  for (const auto& c : cases) {
    data_->SetIniFileDir(c.dir);
    data_->SetIniFileName(c.name);
    EXPECT_EQ(data_->IniFileName(), c.resolved) << c.name;
    EXPECT_EQ(data_->StoredIniFileName(), c.name);
  }
  data_->SetIniFileDir(dirExefile);
  data_->SetIniFileName("C:\\x\\y.ini");
  // While designing, dirExefile resolves to the bare file name with no directory joined.
  data_->SetDesigning(true);
  EXPECT_EQ(data_->IniFileName(), "y.ini");
}

// WindowsDirectory is expected to be non-empty and to have no trailing slash, so a separator must
// be added when a file name is joined to it.
TEST(SystemDirs, DefaultsArePlausible) {
  // The test binary lives in the executable's directory.
  EXPECT_TRUE(std::filesystem::exists(ExecutableDirectory() + "/pelmorat_tests"));
  EXPECT_FALSE(WindowsDirectory().empty());
  EXPECT_NE(WindowsDirectory().back(), '/');
}

TEST_F(IniBound, WindowsDirectoryIsCreatedForWriting) {
  // The win subfolder does not exist yet, so this write must create it.
  SetWindowsDirectory((dir_ / "win").string());
  data_->SetIniFileDir(dirWindows);
  data_->SetIniFileName("D:\\ignored\\w.ini");
  Section("S");
  // Section puts path_ back as the file name, so the Windows-relative name is set again before the
  // write.
  data_->SetIniFileName("D:\\ignored\\w.ini");
  data_->WriteIniString("K", 0, "v");
  EXPECT_EQ(data_->ReadIniString("K", 0), "v");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "win" / "w.ini"));
}

// With no section set, a save neither creates the file nor changes an existing one. With a section
// but an empty file name, it also writes nothing.
TEST_F(IniBound, NothingIsWrittenWithoutSectionOrPath) {
  auto& edit = Bound<ZIniEdit>("Name");
  edit.SetText("x");
  data_->SaveIniControls();
  EXPECT_FALSE(std::filesystem::exists(path_));

  WriteFile("[S]\r\nName=old\r\n");
  data_->SaveIniControls();
  EXPECT_EQ(FileText(), "[S]\r\nName=old\r\n");

  data_->SetIniFileName("");
  Section("S");
  // Section restores path_, so the empty file name is set again after it.
  data_->SetIniFileName("");
  data_->SaveIniControls();
  EXPECT_EQ(FileText(), "[S]\r\nName=old\r\n");
}

namespace {

// The stored text of a multi-select list and the item indexes expected to be selected after
// loading it.
struct MultiCase {
  const char* stored;
  std::vector<int> selected;
};

}  // namespace

// Loading clears every earlier selection, then selects indexes from the comma-separated text. An
// empty piece ends the list, so 1,,3, selects only 1 and ,1, selects nothing. Indexes outside the
// five items, such as 7, -1 and 5, are skipped. Leading blanks and $ hex are accepted.
TEST_F(IniBound, MultiSelectionLoad) {
  Section("S");
  auto& list = Bound<ZIniListBox>("Sel");
  list.SetMultiSelect(true);
  list.SetItems({"a", "b", "c", "d", "e"});
  const MultiCase cases[] = {
      {"1,,3,", {1}},      {"7,", {}},          {"0,3,4", {0, 3, 4}}, {"", {}},
      {" 2,", {2}},        {"-1,2,5,", {2}},    {"$3,", {3}},         {",1,", {}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 5; ++i) list.SetSelected(i, i == 0 || i == 4);  // earlier state must go
    WriteFile(std::string("[S]\r\nSel=") + c.stored + "\r\n");
    data_->LoadIniControls();
    std::vector<int> got;
    for (int i = 0; i < list.ItemCount(); ++i) {
      if (list.Selected(i)) got.push_back(i);
    }
    EXPECT_EQ(got, c.selected) << c.stored;
  }
}

// A piece that is not an integer makes the load throw ConversionError, and the message quotes the
// bad piece inside single quotes.
TEST_F(IniBound, MultiSelectionPieceThatIsNoIntegerThrows) {
  WriteFile("[S]\r\nSel=1,2z,\r\n");
  auto& list = Bound<ZIniListBox>("Sel");
  list.SetMultiSelect(true);
  list.SetItems({"a", "b", "c"});
  // The load started by setting the section throws too, but the section stays set, so the explicit
  // load below reads the same bad text again.
  EXPECT_THROW(data_->SetIniSection("S"), ConversionError);
  std::string message;
  try {
    data_->LoadIniControls();
  } catch (const ConversionError& e) {
    message = e.what();
  }
  EXPECT_NE(message.find("'2z'"), std::string::npos) << message;
}

// Selected indexes are saved in ascending order, each followed by a comma, whatever order they
// were selected in: 5, 0, 3 becomes 0,3,5,. With no selection the value is empty, and the line is
// replaced rather than repeated.
TEST_F(IniBound, MultiSelectionSave) {
  Section("S");
  auto& list = Bound<ZIniListBox>("Sel");
  list.SetMultiSelect(true);
  list.SetItems({"a", "b", "c", "d", "e", "f"});
  for (int i : {5, 0, 3}) list.SetSelected(i, true);
  data_->SaveIniControls();
  EXPECT_EQ(data_->ReadIniString("Sel", 0), "0,3,5,");
  list.ClearSelection();
  data_->SaveIniControls();
  EXPECT_EQ(FileText(), "[S]\r\nSel=\r\n");
}

// With SaveItems, Key_Count is written first, then Key_0, Key_1 and so on for the items, then the
// text under Key itself. The Tag suffix goes after the full name, so List_0 becomes List_0#2.
TEST_F(IniBound, ItemListsUseCountAndIndexKeys) {
  Section("S");
  auto& combo = Bound<ZIniComboBox>("List", 2);
  combo.SetSaveItems(true);
  combo.SetItems({"one", "two", "three"});
  combo.SetItemIndex(1);
  combo.SetText("typed");
  data_->SaveIniControls();
  EXPECT_EQ(FileText(), "[S]\r\nList_Count#2=3\r\nList_0#2=one\r\nList_1#2=two\r\nList_2#2=three\r\nList#2=typed\r\n");

  // The items are cleared before loading to prove they come back from the file.
  combo.ClearItems();
  data_->LoadIniControls();
  EXPECT_EQ(combo.Items(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(combo.Text(), "typed");

  // A drop-down list keeps its selected index instead of the text.
  auto& pick = Bound<ZIniComboBox>("Pick");
  pick.SetStyle(csDropDownList);
  pick.SetItems({"x", "y", "z"});
  pick.SetItemIndex(2);
  data_->SaveIniControls();
  // Pick has no SaveItems, so only the index is written, as text.
  EXPECT_EQ(data_->ReadIniString("Pick", 0), "2");
  pick.SetItemIndex(-1);
  data_->LoadIniControls();
  // Loading the index also sets the text to that item.
  EXPECT_EQ(pick.ItemIndex(), 2);
  EXPECT_EQ(pick.Text(), "z");

  // A single-select list box with SaveItems stores its items and its selected index.
  auto& single = Bound<ZIniListBox>("One");
  single.SetSaveItems(true);
  single.SetItems({"p", "q"});
  single.SetItemIndex(1);
  data_->SaveIniControls();
  single.ClearItems();
  data_->LoadIniControls();
  EXPECT_EQ(single.Items(), (std::vector<std::string>{"p", "q"}));
  EXPECT_EQ(single.ItemIndex(), 1);
}

// L_Count is 2147483647 and is clamped to kIniMaxItems, while the one stored item still loads.
// M_Count is negative and gives an empty list, so the item set before the load is dropped.
TEST_F(IniBound, DamagedItemCountsAreBounded) {
  WriteFile("[S]\r\nL_Count=2147483647\r\nL_0=first\r\nM_Count=-4\r\n");
  auto& big = Bound<ZIniComboBox>("L");
  big.SetSaveItems(true);
  auto& negative = Bound<ZIniListBox>("M");
  negative.SetSaveItems(true);
  negative.SetItems({"kept?"});
  data_->SetIniSection("S");
  EXPECT_EQ(big.ItemCount(), kIniMaxItems);
  EXPECT_EQ(big.Items()[0], "first");
  EXPECT_EQ(negative.ItemCount(), 0);
}

TEST_F(IniBound, CheckListBoxKeys) {
  Section("S");
  auto& box = Bound<ZIniCheckListBox>("Chk");
  box.SetItems({"a", "b", "c"});
  box.SetChecked(1, true);
  data_->SaveIniControls();
  // Each item's check state is stored as 1 or 0 under Key@_i after the count; item texts are
  // written only with SaveItems.
  EXPECT_EQ(FileText(), "[S]\r\nChk_Count=3\r\nChk@_0=0\r\nChk@_1=1\r\nChk@_2=0\r\n");

  // Without SaveItems the stored count is not used: the box keeps its items.
  box.SetItems({"a", "b", "c", "d"});
  box.SetChecked(0, true);
  box.SetChecked(3, true);
  // The box now has four items against a stored count of three. Items 0 to 2 take the stored
  // states, which clears item 0. Item 3 has no stored key and ends up unchecked.
  data_->LoadIniControls();
  EXPECT_EQ(box.ItemCount(), 4);
  EXPECT_EQ((std::vector<bool>{box.Checked(0), box.Checked(1), box.Checked(2), box.Checked(3)}),
            (std::vector<bool>{false, true, false, false}));

  auto& withItems = Bound<ZIniCheckListBox>("Full", 1);
  withItems.SetSaveItems(true);
  withItems.SetItems({"x", "y"});
  withItems.SetChecked(0, true);
  data_->SaveIniControls();
  // With SaveItems the texts sit under Full_i and the states under Full@_i, both carrying the Tag
  // 1 suffix.
  EXPECT_EQ(data_->ReadIniString("Full_0", 1), "x");
  EXPECT_EQ(data_->ReadIniString("Full@_0", 1), "1");
  withItems.ClearItems();
  data_->LoadIniControls();
  EXPECT_EQ(withItems.Items(), (std::vector<std::string>{"x", "y"}));
  EXPECT_TRUE(withItems.Checked(0));
  EXPECT_FALSE(withItems.Checked(1));
}

// Each other control kind stores one value under its key. Edits store their text and panels their
// caption, with bytes passed through unchanged. Check boxes and radio buttons store 1 or 0, scroll
// bars and spin edits their number, and radio groups their item index.
TEST_F(IniBound, EveryPlainControlRoundTrips) {
  Section("S");
  auto& mask = Bound<ZIniMaskEdit>("Mask");
  auto& panel = Bound<ZIniPanel>("Panel");
  auto& check = Bound<ZIniCheckBox>("Check");
  auto& radio = Bound<ZIniRadioButton>("Radio");
  auto& scroll = Bound<ZIniScrollBar>("Scroll");
  auto& spin = Bound<ZIniSpinEdit>("Spin");
  auto& group = Bound<ZIniRadioGroup>("Group");
  mask.SetText("2024/01/02");
  panel.SetCaption("\xC8\xE6");
  check.SetChecked(true);
  radio.SetChecked(true);
  scroll.SetPosition(42);
  spin.SetValue(-7);
  group.SetItems({"a", "b", "c"});
  group.SetItemIndex(2);
  data_->SaveIniControls();
  EXPECT_EQ(FileText(),
            "[S]\r\nMask=2024/01/02\r\nPanel=\xC8\xE6\r\nCheck=1\r\nRadio=1\r\nScroll=42\r\nSpin=-7\r\nGroup=2\r\n");

  // Every control is set to a different value before loading, so each assertion proves that the
  // load restored it.
  mask.SetText("");
  panel.SetCaption("");
  check.SetChecked(false);
  radio.SetChecked(false);
  scroll.SetPosition(0);
  spin.SetValue(0);
  group.SetItemIndex(-1);
  data_->LoadIniControls();
  EXPECT_EQ(mask.Text(), "2024/01/02");
  EXPECT_EQ(panel.Caption(), "\xC8\xE6");
  EXPECT_TRUE(check.Checked());
  EXPECT_TRUE(radio.Checked());
  EXPECT_EQ(scroll.Position(), 42);
  EXPECT_EQ(spin.Value(), -7);
  EXPECT_EQ(group.ItemIndex(), 2);
}

TEST_F(IniBound, FormPosition) {
  // The position control gets no IniKey; it uses the fixed Form_Left, Form_Top, Form_Width and
  // Form_Height keys.
  auto& position = form_->Create<ZIniFormPosition>();
  position.SetIniDataSource(data_);
  form_->SetBounds(50, 60, 400, 300);
  form_->SetPosition(poScreenCenter);
  form_->SetWindowState(wsMaximized);

  // A first start: no keys, so the form goes to 0,0 in its design size.
  WriteFile("[S]\r\n");
  // Loading with no keys moves the form to 0,0 and also sets poDesigned and wsNormal.
  data_->SetIniSection("S");
  EXPECT_EQ(form_->Left(), 0);
  EXPECT_EQ(form_->Top(), 0);
  EXPECT_EQ(form_->Width(), 400);
  EXPECT_EQ(form_->Height(), 300);
  EXPECT_EQ(form_->Position(), poDesigned);
  EXPECT_EQ(form_->WindowState(), wsNormal);

  // A negative Left is raised to 0 and a Width of -1 is ignored, keeping 400; the valid Top and
  // Height apply.
  WriteFile("[S]\r\nForm_Left=-20\r\nForm_Top=15\r\nForm_Width=-1\r\nForm_Height=250\r\n");
  data_->LoadIniControls();
  EXPECT_EQ(form_->Left(), 0);
  EXPECT_EQ(form_->Top(), 15);
  EXPECT_EQ(form_->Width(), 400);
  EXPECT_EQ(form_->Height(), 250);

  // Keys carry no number suffix whatever the Tag.
  position.SetTag(4);
  form_->SetBounds(-30, 70, 640, 480);
  form_->SetPosition(poScreenCenter);
  // The save fixes the form before writing: Left -30 becomes 0 both on the form and in the file,
  // and Position becomes poDesigned.
  data_->SaveIniControls();
  EXPECT_EQ(form_->Left(), 0);
  EXPECT_EQ(form_->Position(), poDesigned);
  EXPECT_EQ(FileText(), "[S]\r\nForm_Left=0\r\nForm_Top=70\r\nForm_Width=640\r\nForm_Height=480\r\n");
}

TEST_F(IniBound, FormPositionNeedsAFormOwner) {
  WriteFile("[S]\r\n");
  Section("S");
  TPanel& holder = form_->Create<TPanel>();
  // The owner here is a panel, not a form, so both loading and saving throw InvalidCastError.
  auto& position = holder.Create<ZIniFormPosition>();
  position.SetIniDataSource(data_);
  EXPECT_THROW(position.IniLoadSave(false), InvalidCastError);
  EXPECT_THROW(position.IniLoadSave(true), InvalidCastError);

  // Without a data source nothing happens at all.
  position.SetIniDataSource(nullptr);
  EXPECT_NO_THROW(position.IniLoadSave(false));
}

// OnChange order follows the order in which the controls were created, not their key order. Only
// controls that are on the data source's own form and bound to it are loaded.
TEST_F(IniBound, LoadTriggersAndWalk) {
  WriteFile("[S]\r\nA=1\r\nB=2\r\n");
  std::vector<std::string> order;
  auto& b = Bound<ZIniEdit>("B");
  auto& a = Bound<ZIniEdit>("A");
  b.OnChange = [&](TComponent*) { order.push_back("B"); };
  a.OnChange = [&](TComponent*) { order.push_back("A"); };
  // Not bound to this data source, or on another form: never touched.
  auto& unbound = form_->Create<ZIniEdit>();
  unbound.SetIniKey("A");
  TForm other;
  auto& foreign = other.Create<ZIniEdit>();
  foreign.SetIniKey("A");
  foreign.SetIniDataSource(data_);

  Section("S");
  EXPECT_EQ(a.Text(), "");  // the file did not exist while the section was set
  data_->SetIniSection("S");
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));  // component order
  EXPECT_EQ(a.Text(), "1");
  EXPECT_EQ(unbound.Text(), "");
  EXPECT_EQ(foreign.Text(), "");

  a.SetText("");
  // Turning Enable on loads the controls; turning it off does not.
  data_->SetEnable(true);
  EXPECT_EQ(a.Text(), "1");
  a.SetText("");
  data_->SetEnable(false);
  EXPECT_EQ(a.Text(), "");

  // The end of reading the form loads.
  form_->BeginLoading();
  // The data source reports Loading while its form is being read, and EndLoading starts a load.
  EXPECT_TRUE(data_->Loading());
  form_->EndLoading();
  EXPECT_FALSE(data_->Loading());
  EXPECT_EQ(a.Text(), "1");

  // A form designer edits the form: no load.
  a.SetText("");
  // While the form is being designed, an explicit LoadIniControls does nothing.
  form_->SetDesigning(true);
  data_->LoadIniControls();
  EXPECT_EQ(a.Text(), "");
  form_->SetDesigning(false);

  // A missing file leaves the controls alone.
  data_->SetIniFileName(path_ + ".missing");
  a.SetText("kept");
  data_->LoadIniControls();
  EXPECT_EQ(a.Text(), "kept");
}

// A write made by one control's OnChange during a load is seen by the controls that load after it,
// so each control reads the file when its turn comes.
TEST_F(IniBound, ReadsSeeWritesMadeDuringALoad) {
  WriteFile("[S]\r\nA=1\r\nB=2\r\n");
  auto& a = Bound<ZIniEdit>("A");
  auto& b = Bound<ZIniEdit>("B");
  a.OnChange = [&](TComponent*) { data_->WriteIniString("B", 0, "changed"); };
  data_->SetIniSection("S");
  EXPECT_EQ(a.Text(), "1");
  EXPECT_EQ(b.Text(), "changed");
}

// Removing the data source fires OnDestroy once, with the data source as sender. It clears the
// pointer on every bound control, including one on another form, and a later save does nothing.
TEST_F(IniBound, DestroyedDataSourceIsForgotten) {
  auto& edit = Bound<ZIniEdit>("A");
  TForm other;
  auto& foreign = other.Create<ZIniEdit>();
  foreign.SetIniDataSource(data_);
  int destroyed = 0;
  data_->OnDestroy = [&](TComponent* sender) {
    ++destroyed;
    EXPECT_EQ(sender, data_);
  };
  // RemoveComponent hands back ownership; resetting that pointer is what destroys the data source.
  form_->RemoveComponent(*data_).reset();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(edit.IniDataSource(), nullptr);
  EXPECT_EQ(foreign.IniDataSource(), nullptr);
  EXPECT_NO_THROW(edit.IniLoadSave(true));
}
