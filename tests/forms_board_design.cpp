// Each form's board is set up as the board entry of its description says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "board/BadukTable.h"
#include "board/BoardDesign.h"
#include "forms/BoardControl.h"
#include "forms/TableTemp.h"
#include "forms/TavolinMain.h"
#include "forms/UserBoard.h"
#include "forms_helpers.h"

namespace pel::test {
namespace {

// Every design setting as text, from a design and from a board.
std::string Settings(TColor color, TBorderStyle border, int32_t start, stType first,
                     std::initializer_list<int> rest) {
  // Joins the values with single spaces in a fixed order (colour, border style, start number,
  // first stone type, then each value of rest), so one string comparison checks every setting and
  // a failure prints them all; colour 5, border 1, start 1, first 0 and rest {2, 3} give "5 1 1 0
  // 2 3".
  std::string s = std::to_string(color) + " " + std::to_string(border) + " " + std::to_string(start) + " " +
                  std::to_string(first);
  for (int v : rest) s += " " + std::to_string(v);
  return s;
}

// Lists the design's fields in the same order as the board's getters in the overload below;
// reordering one list without the other makes equal settings compare unequal.
std::string Settings(const TBoardDesign& d) {
  return Settings(d.Color, d.BorderStyle, d.StartOrderNo, d.StartStoneType,
                  {d.ShowMarkingNo, d.ShowImageTable, d.ShowImageStone, d.ShowStone, d.ShowImageBack, d.InputMode,
                   d.AlignHorizontal, d.AlignVertical, d.RecordTime, d.MakeEvtOnLoad, d.MyStoneType, d.InputStatic,
                   d.BoardSize, d.ShowOrderNo, d.ShowRuller, d.SoundEnabled});
}

std::string Settings(const ZBadukTable& t) {
  return Settings(t.Color(), t.BorderStyle(), t.StartOrderNo(), t.StartStoneType(),
                  {t.ShowMarkingNo(), t.ShowImageTable(), t.ShowImageStone(), t.ShowStone(), t.ShowImageBack(),
                   t.InputMode(), t.AlignHorizontal(), t.AlignVertical(), t.RecordTime(), t.MakeEvtOnLoad(),
                   t.MyStoneType(), t.InputStatic(), t.BoardSize(), t.ShowOrderNo(), t.ShowRuller(),
                   t.SoundEnabled()});
}

// Takes the Board of the first control whose kind is ckBoard, and gives nullptr when no control
// has that kind.
const TBoardDesign* BoardEntry(const TFormDesc& desc) {
  for (const TCtlDesc& d : desc.Controls)
    if (d.Kind == TCtlKind::ckBoard) return d.Board;
  return nullptr;
}

TEST(BoardDesign, EachFormsBoardIsAsItsDescriptionSays) {
  struct Form {
    const char* name;
    std::function<std::unique_ptr<TDescribedForm>()> make;
    bool ruler, sound, background;
  };
  TFakeHost host;
  // The first two forms are made with the fake host, captured by reference, so host has to outlive
  // every form made in the loop.
  const Form forms[] = {
      {"main", [&] { return std::make_unique<TFrmTavolinMain>(&host); }, true, true, false},
      {"replay", [&] { return std::make_unique<TFrmUserBoard>(&host); }, true, true, false},
      {"temporary", [] { return std::make_unique<TFrmTableTemp>(); }, false, false, true},
  };
  for (const Form& f : forms) {
    const std::unique_ptr<TDescribedForm> form = f.make();
    const TBoardDesign* design = BoardEntry(form->FormDescription());
    // Stops the test here rather than dereferencing a null design further down.
    ASSERT_NE(design, nullptr) << f.name;
    const ZBadukTable& t = form->Part<TBoardControl>("Table").Table();
    // Every setting of the board in the form's "Table" control must equal its board entry, in one
    // comparison.
    EXPECT_EQ(Settings(t), Settings(*design)) << f.name;
    // What sets the boards apart, and what they share.
    EXPECT_EQ(t.ShowRuller(), f.ruler) << f.name;
    EXPECT_EQ(t.SoundEnabled(), f.sound) << f.name;
    EXPECT_EQ(t.ShowImageBack(), f.background) << f.name;
    EXPECT_EQ(t.InputMode(), modeEdit) << f.name;
    EXPECT_EQ(t.AlignHorizontal(), ahCenter) << f.name;
    EXPECT_TRUE(t.ShowImageTable()) << f.name;
    EXPECT_EQ(t.StartOrderNo(), 1) << f.name;
  }
}

TEST(BoardDesign, AppliedToABoardOfOtherSettings) {
  ZBadukTable t;
  t.SetBoardSize(9);
  t.SetInputMode(modeView);
  t.SetShowImageBack(true);
  // The board's size, input mode and background were set away from the design's values first, so
  // the comparison below shows that applying the design overwrites each of them.
  ApplyBoardDesign(t, kEditorBoardDesign);
  EXPECT_EQ(Settings(t), Settings(kEditorBoardDesign));
  // On a new board the ruler comes into the whole board's view.
  ZBadukTable fresh;
  ApplyBoardDesign(fresh, kEditorBoardDesign);
  // Applied to a new board, the design must leave a view from (1, 1) to (20, 20).
  EXPECT_EQ(fresh.ViewRect(), (TRect{1, 1, 20, 20}));
}

}  // namespace
}  // namespace pel::test
