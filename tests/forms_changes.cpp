// Unsaved work and undo in the editor: the history of published states, the
// changes a user makes (moves, setup stones, deletes, information, commentary,
// opening a file), undo and redo, a failed open, and what a new file clears.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/BadukTable.h"
#include "forms/BoardControl.h"
#include "forms/EditHistory.h"
#include "forms/TavolinMain.h"
#include "forms_helpers.h"
#include "widgets/FormControls.h"

namespace pel::test {
namespace {

std::string Example(const char* name) {
  return (std::filesystem::path(PELMORAT_SOURCE_DIR) / "examples" / name).string();
}

TGameState State(std::string data, std::string text = {}) {
  TGameState s;
  s.Data = std::move(data);
  s.Text = std::move(text);
  return s;
}

TEST(EditHistory, UndoRedoAndTheSavedState) {
  TEditHistory h;
  h.Reset(State("a"));
  EXPECT_FALSE(h.Modified());
  EXPECT_FALSE(h.Record(State("a"), TChangeKind::ckGame));
  EXPECT_TRUE(h.Record(State("b"), TChangeKind::ckGame));
  EXPECT_TRUE(h.Record(State("c"), TChangeKind::ckGame));
  EXPECT_TRUE(h.Modified());
  EXPECT_EQ(h.Undo().Data, "b");
  EXPECT_EQ(h.Undo().Data, "a");
  EXPECT_FALSE(h.Modified());
  EXPECT_FALSE(h.CanUndo());
  EXPECT_EQ(h.Undo().Data, "a");
  EXPECT_EQ(h.Redo().Data, "b");
  h.MarkSaved();
  EXPECT_FALSE(h.Modified());
  // A new change drops what could be redone.
  EXPECT_TRUE(h.Record(State("d"), TChangeKind::ckGame));
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(h.Undo().Data, "b");
  EXPECT_FALSE(h.Modified());
}

TEST(EditHistory, TypingRunsAreOneStepButTheSavedStateStays) {
  TEditHistory h;
  h.Reset(State("a"));
  // The first letter after the saved state is a step of its own.
  h.Record(State("a", "x"), TChangeKind::ckComment);
  h.Record(State("a", "xy"), TChangeKind::ckComment);
  h.Record(State("a", "xyz"), TChangeKind::ckComment);
  EXPECT_EQ(h.Count(), 2u);
  h.Record(State("b", "xyz"), TChangeKind::ckGame);
  h.Record(State("b", "xyz!"), TChangeKind::ckComment);
  EXPECT_EQ(h.Count(), 4u);
  EXPECT_EQ(h.Undo().Text, "xyz");
  EXPECT_EQ(h.Undo().Text, "xyz");
  EXPECT_EQ(h.Undo().Text, "");
  // Typing after an undo starts a new run rather than rewriting an old state.
  h.Redo();
  h.Record(State("a", "xyzw"), TChangeKind::ckComment);
  EXPECT_EQ(h.Undo().Text, "xyz");
}

TEST(EditHistory, BoundedByStatesAndBytes) {
  TEditHistory byCount(3);
  byCount.Reset(State("0"));
  for (int i = 1; i <= 10; ++i) byCount.Record(State(std::to_string(i)), TChangeKind::ckGame);
  EXPECT_EQ(byCount.Count(), 3u);
  EXPECT_EQ(byCount.Undo().Data, "9");
  EXPECT_EQ(byCount.Undo().Data, "8");
  EXPECT_FALSE(byCount.CanUndo());
  // The file's state fell out of the history: it still counts as changed.
  EXPECT_TRUE(byCount.Modified());

  TEditHistory byBytes(100, 250);
  byBytes.Reset(State(std::string(100, 'a')));
  byBytes.Record(State(std::string(100, 'b')), TChangeKind::ckGame);
  byBytes.Record(State(std::string(100, 'c')), TChangeKind::ckGame);
  EXPECT_EQ(byBytes.Count(), 2u);
  // The current state stays whatever its size.
  byBytes.Record(State(std::string(1000, 'd')), TChangeKind::ckGame);
  EXPECT_EQ(byBytes.Count(), 1u);
  EXPECT_EQ(byBytes.Current().Data.size(), 1000u);
}

class Changes : public ::testing::Test {
 protected:
  TFakeHost host;
  TFrmTavolinMain form{&host};
  ZBadukTable& table = form.Table();
  TMemo& memo = form.Part<TMemo>("MemoText");
  int stateChanges = 0;

  void SetUp() override {
    form.TrackChanges();
    form.OnEditStateChange = [this] { ++stateChanges; };
  }
  void ClickPoint(int x, int y, TShiftState shift = {}) {
    const TRect cell = table.CellRect(x, y);
    form.TableControl().Click(TMouseButton::mbLeft, cell.Left + cell.Width() / 2, cell.Top + cell.Height() / 2,
                              shift);
  }
  std::string Field(std::string_view name) { return form.Part<TEdit>(name).Text(); }
  std::filesystem::path Temp(const char* name, std::string_view content) {
    const auto path = std::filesystem::path(::testing::TempDir()) / name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
};

TEST(ChangesUntracked, AFormThatDoesNotTrackHasNoHistory) {
  TFakeHost host;
  TFrmTavolinMain form(&host);
  form.Table().SetDataString("O1=B,4,4;");
  form.SetCommentText("note");
  EXPECT_FALSE(form.Modified());
  EXPECT_FALSE(form.CanUndo());
  form.Undo();
  EXPECT_EQ(form.Table().OrderNum(), 1);
  // A failed open still leaves the game as it was.
  EXPECT_FALSE(form.OpenRecordFile((std::filesystem::path(::testing::TempDir()) / "missing.sgf").string()));
  EXPECT_EQ(form.Table().OrderNum(), 1);
  EXPECT_EQ(form.GetCommentText(), "note");
}

TEST_F(Changes, MovesAreUndoneAndRedoneAndTheSavedStateIsKnown) {
  EXPECT_FALSE(form.Modified());
  EXPECT_FALSE(form.CanUndo());
  ClickPoint(4, 4);
  ClickPoint(16, 16);
  EXPECT_EQ(table.OrderNum(), 2);
  EXPECT_TRUE(form.HasChanges());
  EXPECT_GT(stateChanges, 0);
  form.Undo();
  EXPECT_EQ(table.OrderNum(), 1);
  EXPECT_EQ(table.Stone(16, 16)->StoneType(), stNone);
  EXPECT_EQ(form.Part<TComboBox>("ComboOrderNo").Items().size(), 1u);
  form.Undo();
  EXPECT_EQ(table.OrderNum(), 0);
  EXPECT_FALSE(form.Modified());
  form.Redo();
  form.Redo();
  EXPECT_EQ(table.OrderNum(), 2);
  EXPECT_EQ(table.Stone(16, 16)->StoneType(), stWhite);
  form.MarkSaved();
  EXPECT_FALSE(form.Modified());
  // A click on an occupied point changes nothing and is no step.
  ClickPoint(4, 4);
  EXPECT_FALSE(form.Modified());
}

TEST_F(Changes, DeletesAndSetupStonesAreUndone) {
  ClickPoint(4, 4);
  ClickPoint(5, 5);
  ClickPoint(6, 6, ssCtrl | ssShift);  // a black setup stone
  EXPECT_EQ(table.Stone(6, 6)->StoneType(), stBlack);
  // "수순 삭제", answered Yes, takes all moves: one undo brings them back.
  host.Answers.push_back(idYes);
  form.Part<TAction>("EditCutEvent").Execute();
  EXPECT_EQ(table.OrderNum(), 0);
  form.Undo();
  EXPECT_EQ(table.OrderNum(), 2);
  EXPECT_EQ(table.Stone(5, 5)->StoneType(), stWhite);
  form.Undo();
  EXPECT_EQ(table.Stone(6, 6)->StoneType(), stNone);
  EXPECT_EQ(table.OrderNum(), 2);
  // "한 수 삭제" at the last move.
  form.Part<TAction>("GoBack").Execute();
  EXPECT_EQ(table.OrderNum(), 1);
  form.Undo();
  EXPECT_EQ(table.OrderNum(), 2);
}

TEST_F(Changes, TypingIsAChangeAndARunUndoesAtOnce) {
  auto& black = form.Part<TEdit>("EditBlack");
  black.UserText("A");
  black.UserText("Al");
  EXPECT_TRUE(form.HasChanges());
  memo.SetText(K("가"));
  memo.SetText(K("가나"));
  form.Undo();
  EXPECT_EQ(memo.Text(), "");
  EXPECT_EQ(Field("EditBlack"), "Al");
  form.Undo();
  EXPECT_EQ(Field("EditBlack"), "");
  EXPECT_FALSE(form.Modified());
  form.Redo();
  form.Redo();
  EXPECT_EQ(memo.Text(), K("가나"));
}

TEST_F(Changes, NavigationIsNoChange) {
  table.SetDataString("O1=B,4,4;O2=W,16,16;O3=B,4,16;");
  form.MarkSaved();
  form.Part<TAction>("GoFirst").Execute();
  form.Part<TAction>("GoNext").Execute();
  EXPECT_EQ(table.OrderNo(), 2);
  EXPECT_FALSE(form.Modified());
  // Taking the state in leaves the board where it was.
  EXPECT_EQ(table.OrderNo(), 2);
}

TEST_F(Changes, AFileThatGivesNoGameLeavesTheGameAsItWas) {
  ClickPoint(4, 4);
  form.Part<TEdit>("EditBlack").UserText("B");
  memo.SetText("note");
  const std::string before = table.GetDataString();
  const struct {
    std::string path;
    size_t errors, boxes;
  } cases[] = {
      {(std::filesystem::path(::testing::TempDir()) / "missing.sgf").string(), 1, 0},
      {Temp("notes.txt", "hello").string(), 0, 1},
      {Temp("empty.sgf", "no game here").string(), 0, 1},
      {Temp("bad.bdl", "not a record").string(), 0, 1},
  };
  for (const auto& c : cases) {
    host.Errors.clear();
    host.Boxes.clear();
    EXPECT_FALSE(form.OpenRecordFile(c.path)) << c.path;
    EXPECT_EQ(host.Errors.size(), c.errors) << c.path;
    EXPECT_EQ(host.Boxes.size(), c.boxes) << c.path;
    EXPECT_EQ(table.GetDataString(), before) << c.path;
    EXPECT_EQ(Field("EditBlack"), "B") << c.path;
    EXPECT_EQ(memo.Text(), "note") << c.path;
    EXPECT_EQ(form.Caption(), "") << c.path;
    EXPECT_TRUE(form.Modified()) << c.path;
  }
}

TEST_F(Changes, AFileOpenedClearsWhatItDoesNotBringAndIsUndone) {
  ASSERT_TRUE(form.OpenRecordFile(Example("chungram.mgt")));
  EXPECT_FALSE(memo.Text().empty());
  EXPECT_TRUE(form.ReaderMode());
  EXPECT_FALSE(form.Modified());
  ASSERT_TRUE(form.OpenRecordFile(Example("chungram.bdx")));
  // The commentary of the last file is not kept; the file opens for editing.
  EXPECT_EQ(memo.Text(), "");
  EXPECT_EQ(form.GetCommentText(), "");
  EXPECT_FALSE(form.ReaderMode());
  EXPECT_EQ(table.InputMode(), modeEdit);
  EXPECT_TRUE(table.ShowOrderNo());
  EXPECT_FALSE(form.Modified());
  // Opening is a step of its own: undo brings back the last file.
  form.Undo();
  EXPECT_FALSE(memo.Text().empty());
  EXPECT_NE(form.Caption().find("chungram.mgt"), std::string::npos);
  EXPECT_TRUE(form.Modified());
}

TEST_F(Changes, ReaderModeIsLeftOnRequest) {
  form.SetInfoString("1;T;F;B;;W;;;;;;");
  EXPECT_TRUE(form.ReaderMode());
  EXPECT_FALSE(table.ShowOrderNo());
  form.LeaveReaderMode();
  EXPECT_FALSE(form.ReaderMode());
  EXPECT_EQ(table.InputMode(), modeEdit);
  EXPECT_TRUE(form.Part<TAction>("ShowOrderNo").Checked());
  ClickPoint(3, 3);
  EXPECT_EQ(table.OrderNum(), 1);
}

TEST_F(Changes, SidePagesKeptWhenAsked) {
  const std::string plain = Temp("plain.sgf", "(;SZ[19];B[pd];W[dd])").string();
  auto& text = form.Part<TTabSheet>("TabText");
  auto& info = form.Part<TTabSheet>("TabInfo");
  ASSERT_TRUE(form.OpenRecordFile(plain));
  // The control's own rule: a file without names or commentary hides both.
  EXPECT_FALSE(text.TabVisible());
  EXPECT_FALSE(info.TabVisible());
  form.SetKeepSidePages(true);
  EXPECT_TRUE(text.TabVisible());
  EXPECT_TRUE(info.TabVisible());
  ASSERT_TRUE(form.OpenRecordFile(plain));
  form.SetCommentText("");
  EXPECT_TRUE(text.TabVisible());
  EXPECT_TRUE(info.TabVisible());
}

TEST_F(Changes, OpeningAskedFirstWhenThereIsUnsavedWork) {
  int asked = 0;
  bool goOn = false;
  form.OnQuerySave = [&] {
    ++asked;
    return goOn;
  };
  host.OpenAnswer = Example("hanbit.sgf");
  // Nothing to lose: no question.
  form.Part<TAction>("FileOpen").Execute();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(host.Filters.size(), 1u);
  form.Part<TAction>("GoLast").Execute();
  form.Part<TAction>("GoBack").Execute();
  ASSERT_TRUE(form.HasChanges());
  const std::string data = table.GetDataString();
  form.Part<TAction>("FileOpen").Execute();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(host.Filters.size(), 1u);  // cancelled: no dialog
  EXPECT_EQ(table.GetDataString(), data);
  goOn = true;
  form.Part<TAction>("FileOpen").Execute();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(host.Filters.size(), 2u);
  EXPECT_FALSE(form.Modified());
}

TEST_F(Changes, NewGameOfEachSize) {
  ASSERT_TRUE(form.OpenRecordFile(Example("chungram.mgt")));
  for (int size : {9, 13, 15, 19}) {
    form.NewGame(size);
    EXPECT_EQ(table.BoardSize(), size);
    EXPECT_EQ(table.OrderNum(), 0);
    EXPECT_EQ(form.Caption(), "");
    EXPECT_EQ(form.GetInfoString(), ";;;;;;;;;;;");
    EXPECT_EQ(form.GetCommentText(), "");
    EXPECT_FALSE(form.ReaderMode());
    EXPECT_FALSE(form.Modified());
  }
  // Undone step by step back to the file.
  form.Undo();
  EXPECT_EQ(table.BoardSize(), 15);
  form.Undo();
  form.Undo();
  form.Undo();
  EXPECT_EQ(table.BoardSize(), 19);
  EXPECT_GT(table.OrderNum(), 0);
  EXPECT_NE(form.GetInfoString(), ";;;;;;;;;;;");
}

TEST_F(Changes, ARefusedMoveSaysWhy) {
  std::vector<std::string> said;
  form.OnStatusText = [&](const std::string& text) { said.push_back(Cp949ToUtf8(text)); };
  // White takes the black stone at (5,4); Black taking back at once is a ko.
  for (TPoint p : {TPoint{4, 3}, {5, 3}, {3, 4}, {6, 4}, {4, 5}, {5, 5}, {5, 4}, {4, 4}}) ClickPoint(p.X, p.Y);
  ASSERT_EQ(table.Stone(5, 4)->StoneType(), stNone);
  EXPECT_TRUE(said.empty());
  const std::string data = table.GetDataString();
  ClickPoint(5, 4);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("패"), std::string::npos);
  EXPECT_EQ(table.OrderNum(), 8);
  EXPECT_EQ(table.GetDataString(), data);
}

}  // namespace
}  // namespace pel::test
