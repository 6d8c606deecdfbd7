// The board's points, properties, clearing, setup points, clock and view rectangle.

#include <gtest/gtest.h>

#include "board_helpers.h"
#include "platform/Timer.h"
#include "resources/WaveSamples.h"

namespace pel {
namespace {

using test::CountingSound;
using test::RecordingView;

TEST(BoardConstruction, StartsEmptyWithRulerLabelsAndDefaults) {
  ZBadukTable t;
  // Every point of the 19 board starts empty, not preset, and knows its own coordinates and table.
  for (int x = 1; x <= 19; ++x) {
    for (int y = 1; y <= 19; ++y) {
      const ZBadukStone* p = t.Stone(x, y);
      ASSERT_EQ(p->StoneType(), stNone) << x << "," << y;
      EXPECT_FALSE(p->Preset());
      EXPECT_EQ(p->PosX(), x);
      EXPECT_EQ(p->PosY(), y);
      EXPECT_EQ(p->Table(), &t);
    }
  }
  struct Label {
    int x, y;
    const char* text;
  };
  for (const Label& l : {Label{1, 20, "A"}, Label{3, 20, "C"}, Label{9, 20, "I"}, Label{19, 20, "S"},
                         Label{20, 1, "1"}, Label{20, 7, "7"}, Label{20, 19, "19"}}) {
    EXPECT_EQ(t.Stone(l.x, l.y)->StoneType(), stChar) << l.text;
    EXPECT_EQ(t.Stone(l.x, l.y)->StoneChar(), l.text);
  }
  // The corner where the two ruler lines meet holds no label, and indices outside 1 to 20 give no
  // point at all.
  EXPECT_EQ(t.Stone(20, 20)->StoneType(), stNone);
  EXPECT_EQ(t.Stone(0, 5), nullptr);
  EXPECT_EQ(t.Stone(21, 5), nullptr);

  EXPECT_EQ(t.BoardSize(), 19);
  EXPECT_EQ(t.OrderNo(), 0);
  EXPECT_EQ(t.OrderNum(), 0);
  EXPECT_EQ(t.MarkingNo(), 0);
  EXPECT_EQ(t.StartOrderNo(), 1);
  EXPECT_EQ(t.StartStoneType(), stBlack);
  EXPECT_EQ(t.CurrStoneType(), stNone);
  EXPECT_EQ(t.MyStoneType(), stNone);
  EXPECT_TRUE(t.SoundEnabled());
  EXPECT_TRUE(t.ShowOrderNo());
  EXPECT_TRUE(t.ShowStone());
  EXPECT_TRUE(t.ShowImageTable());
  EXPECT_TRUE(t.ShowImageStone());
  EXPECT_TRUE(t.ShowImageBack());
  EXPECT_TRUE(t.ShowMarkingNo());
  EXPECT_FALSE(t.ShowRuller());
  EXPECT_FALSE(t.RecordTime());
  EXPECT_FALSE(t.MakeEvtOnLoad());
  EXPECT_FALSE(t.InputStatic());
  EXPECT_EQ(t.InputMode(), modeGame);
  EXPECT_EQ(t.AlignHorizontal(), ahLeft);
  EXPECT_EQ(t.AlignVertical(), avTop);
  EXPECT_EQ(t.BorderStyle(), bsNone);
  EXPECT_EQ(t.Color(), clWindow);
  EXPECT_EQ(t.ViewRect(), (TRect{1, 1, 19, 19}));
  EXPECT_EQ(t.Width(), 300);
  EXPECT_EQ(t.Height(), 300);
  // With the ruler off, 19 cells share the default 300 pixels, so 300 / 19 = 15.
  EXPECT_EQ(t.FCellSize, 300 / 19);
  EXPECT_EQ(t.Clock().Interval(), 1000);
  EXPECT_FALSE(t.Clock().Enabled());
  EXPECT_EQ(t.LastError(), erNone);
  EXPECT_TRUE(t.ReplaceList().empty());
  EXPECT_TRUE(t.MoveList().empty());
}

TEST(BoardStone, StoneCharOnStonesAndEmptyPoints) {
  ZBadukTable t;
  ZBadukStone& p = *t.Stone(4, 4);
  p.SetStoneType(stBlack);
  // Text that reads as a number sits on a stone as its label and leaves the type alone; other text
  // turns the point into stChar.
  p.SetStoneChar("12");
  EXPECT_EQ(p.StoneType(), stBlack);
  EXPECT_EQ(p.StoneChar(), "12");

  p.SetStoneChar("A");
  EXPECT_EQ(p.StoneType(), stChar);
  EXPECT_EQ(p.StoneChar(), "A");

  ZBadukStone& q = *t.Stone(5, 5);
  // The sign still counts as part of a number, yet with no stone to carry it the point turns into
  // a label.
  q.SetStoneChar("-3");
  EXPECT_EQ(q.StoneType(), stChar) << "a number on an empty point becomes a label";

  ZBadukStone& w = *t.Stone(6, 6);
  w.SetStoneType(stWhite);
  w.SetStoneOrderNo(7);
  w.SetStoneChar("+5");
  EXPECT_EQ(w.StoneType(), stWhite);
  EXPECT_EQ(w.StoneOrderNo(), 0) << "a label replaces the move number";
}

TEST(BoardStone, SettersRedrawOnlyWhenSomethingIsDrawn) {
  ZBadukTable t;
  RecordingView view;
  t.SetView(&view);
  ZBadukStone& p = *t.Stone(3, 3);
  p.SetStoneType(stBlack);
  p.SetStoneShape(shTriangle);
  // SetStoneType and SetStoneShape each change what is drawn, so each asks for one redraw of its
  // point.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"redraw 3,3", "redraw 3,3"}));

  view.calls.clear();
  // A shape it already has, an empty text, a flag and the preset mark change nothing drawn, so
  // none of them asks for a redraw.
  p.SetStoneShape(shNone);
  p.SetStoneChar("");
  p.SetFlag(flTemp);
  p.SetPreset(true);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(p.StoneShape(), shNone);
  EXPECT_EQ(p.StoneType(), stBlack) << "an empty text keeps the type";

  t.SetViewRect(5, 5, 10, 10);
  view.calls.clear();
  // (3, 3) now lies outside the 5 to 10 view, so its change is not redrawn, while (6, 6) inside
  // the view is.
  p.SetStoneOrderNo(4);  // out of view
  t.Stone(6, 6)->SetStoneMark(true);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"redraw 6,6"}));
  t.SetView(nullptr);
}

TEST(BoardStone, StoneTypeClearsByKind) {
  struct Case {
    stType type;
    bool keepsChar, keepsShape;
  };
  // Per the cases, only stHousing keeps the move number. stChar and stHousing keep the text, and
  // stInfo and stHousing keep the shape. Every type but stNone leaves the point preset, and
  // stNone, stBlack and stWhite clear the flag.
  for (const Case& c : {Case{stNone, false, false}, Case{stBlack, false, false}, Case{stWhite, false, false},
                        Case{stChar, true, false}, Case{stInfo, false, true}, Case{stHousing, true, true}}) {
    // Text and shape never stand together, so each is tried on its own point.
    ZBadukStone withText;
    // Both points start as stHousing, which keeps text, shape and move number alike, so whatever
    // the new type drops shows up.
    withText.SetStoneType(stHousing);
    withText.SetStoneChar("12");
    withText.SetStoneOrderNo(9);
    ZBadukStone withShape;
    withShape.SetStoneType(stHousing);
    withShape.SetStoneShape(shCircle);
    withShape.SetStoneOrderNo(9);
    for (ZBadukStone* p : {&withText, &withShape}) {
      p->SetStoneMark(true);
      p->SetPreset(true);
      p->SetFlag(flBlackArea);
      p->SetStoneType(c.type);
      EXPECT_EQ(p->StoneType(), c.type);
      EXPECT_EQ(p->StoneOrderNo(), c.type == stHousing ? 9 : 0) << int(c.type);
      EXPECT_TRUE(p->StoneMark()) << "the mark is never touched";
      EXPECT_EQ(p->Preset(), c.type != stNone);
      const bool clearsFlag = c.type == stNone || c.type == stBlack || c.type == stWhite;
      EXPECT_EQ(p->Flag(), clearsFlag ? flNone : flBlackArea) << int(c.type);
    }
    EXPECT_EQ(withText.StoneChar() == "12", c.keepsChar) << int(c.type);
    EXPECT_EQ(withShape.StoneShape() == shCircle, c.keepsShape) << int(c.type);
  }
}

TEST(BoardStone, PlaceStoneKeepsLabelAndPlaysSound) {
  ZBadukTable t;
  CountingSound sound;
  t.SetSound(&sound);
  ZBadukStone& p = *t.Stone(2, 2);
  p.SetStoneChar("A");
  // Placing a stone keeps a label already there and plays the sound once, unless sound is
  // disabled.
  p.PlaceStone(stWhite, 12);
  EXPECT_EQ(p.StoneType(), stWhite);
  EXPECT_EQ(p.StoneOrderNo(), 12);
  EXPECT_EQ(p.StoneChar(), "A");
  EXPECT_EQ(sound.plays, 1);

  t.SetSoundEnabled(false);
  t.Stone(3, 3)->PlaceStone(stBlack, 1);
  EXPECT_EQ(sound.plays, 1);

  t.SetSoundEnabled(true);
  p.SetPreset(true);
  // Placing stNone takes the stone off: the preset mark and the label go with it, and no sound
  // plays.
  p.PlaceStone(stNone, 5);
  EXPECT_EQ(p.StoneType(), stNone);
  EXPECT_FALSE(p.Preset());
  EXPECT_TRUE(p.StoneChar().empty());
  EXPECT_EQ(sound.plays, 1) << "taking a stone off is silent";
}

TEST(BoardStone, AssignCopiesContentOnly) {
  ZBadukStone src;
  src.SetStoneType(stBlack);
  src.SetStoneOrderNo(33);
  src.SetStoneMark(true);
  src.SetPreset(true);
  src.SetFlag(flTemp);
  ZBadukStone dst;
  // Only type and move number are copied; the target's mark, preset mark and flag stay at their
  // defaults.
  dst.Assign(src);
  EXPECT_EQ(dst.StoneType(), stBlack);
  EXPECT_EQ(dst.StoneOrderNo(), 33);
  EXPECT_FALSE(dst.StoneMark());
  EXPECT_FALSE(dst.Preset());
  EXPECT_EQ(dst.Flag(), flNone);
}

TEST(BoardProperties, BoardSizeFallsBackTo19AndKeepsTheGame) {
  ZBadukTable t;
  t.SetShowRuller(true);
  // Each of these sizes is refused and the board stays at 19; 9 is taken below.
  for (int bad : {17, 0, -9, 20, 100}) {
    t.SetBoardSize(bad);
    EXPECT_EQ(t.BoardSize(), 19) << bad;
  }
  test::Play(t, {{3, 3}, {12, 12}});
  // The view follows the new size, 1 to 10 with the ruler, and 300 / 10 gives 30-pixel cells. The
  // moves and the stones past column 9 are left as they were.
  t.SetBoardSize(9);
  EXPECT_EQ(t.BoardSize(), 9);
  EXPECT_EQ(t.ViewRect(), (TRect{1, 1, 10, 10}));
  EXPECT_EQ(t.Stone(12, 12)->StoneType(), stWhite) << "stones beyond the board stay";
  EXPECT_EQ(t.OrderNum(), 2);
  EXPECT_EQ(t.FCellSize, 30);
}

TEST(BoardProperties, DisplaySwitchesRepaintOrNot) {
  ZBadukTable t;
  RecordingView view;
  t.SetView(&view);
  t.SetShowOrderNo(false);
  t.SetShowStone(false);
  t.SetColor(RGB(253, 210, 124));
  // Move numbers, stone display and background colour change the picture, so each repaints; the
  // image and marking-number switches below ask for nothing.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"repaint", "repaint", "repaint"}));
  view.calls.clear();
  t.SetShowImageTable(false);
  t.SetShowImageStone(false);
  t.SetShowImageBack(false);
  t.SetShowMarkingNo(false);
  EXPECT_TRUE(view.calls.empty());
  t.SetShowRuller(true);
  // The ruler adds a row and a column, so turning it on changes the layout and widens the view to
  // index 20.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"layout"}));
  EXPECT_EQ(t.ViewRect(), (TRect{1, 1, 20, 20}));
  t.SetView(nullptr);
}

TEST(BoardProperties, InputModeClearsFlagsAndCapturedCounts) {
  ZBadukTable t;
  t.SetCapturedBlack(3);
  t.SetCapturedWhite(4);
  t.Stone(5, 5)->SetFlag(flBlackArea);
  // Entering modeHousing clears the flags but keeps the captured counts; entering modeView clears
  // both.
  t.SetInputMode(modeHousing);
  EXPECT_EQ(t.CapturedBlack(), 3);
  EXPECT_EQ(t.CapturedWhite(), 4);
  EXPECT_EQ(t.Stone(5, 5)->Flag(), flNone);
  t.Stone(5, 5)->SetFlag(flEmptyUser);
  t.SetInputMode(modeView);
  EXPECT_EQ(t.CapturedBlack(), 0);
  EXPECT_EQ(t.CapturedWhite(), 0);
  EXPECT_EQ(t.Stone(5, 5)->Flag(), flNone);
}

// Board size and ruler set the upper bound, 19 or 20 on a 19 board, that the view rectangle in is
// brought to; out is the rectangle expected back.
struct NormCase {
  int size;
  bool ruler;
  TRect in, out;
};

class BoardNormalize : public ::testing::TestWithParam<NormCase> {};

// All the cases fit one trace, for example the ruler-off {20, 20, 0, 0}. Right and Bottom outside
// the range fall back to 19, Left and Top keep 20, and the pair is then swapped into order, giving
// {19, 19, 20, 20}.
TEST_P(BoardNormalize, BringsTheViewIntoRangeAndOrder) {
  const NormCase& c = GetParam();
  ZBadukTable t;
  t.SetBoardSize(c.size);
  t.SetShowRuller(c.ruler);
  t.SetViewRect(c.in.Left, c.in.Top, c.in.Right, c.in.Bottom);
  EXPECT_EQ(t.ViewRect(), c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardNormalize,
    ::testing::Values(NormCase{19, true, {0, 0, 0, 0}, {1, 1, 20, 20}},
                      NormCase{19, true, {5, 5, 19, 19}, {5, 5, 20, 20}},
                      NormCase{19, true, {10, 10, 3, 3}, {3, 3, 10, 10}},
                      NormCase{19, false, {1, 1, 20, 20}, {1, 1, 19, 19}},
                      NormCase{19, false, {5, 6, 18, 17}, {5, 6, 18, 17}},
                      NormCase{9, true, {0, 0, 0, 0}, {1, 1, 10, 10}},
                      NormCase{9, false, {0, 0, 0, 0}, {1, 1, 9, 9}},
                      NormCase{19, true, {21, -3, 25, 5}, {1, 1, 20, 5}},
                      // Left and Top may keep the ruler index with the ruler off.
                      NormCase{19, false, {20, 20, 0, 0}, {19, 19, 20, 20}},
                      NormCase{13, true, {12, 2, 12, 2}, {12, 2, 12, 2}}));

TEST(BoardClearGame, KeepSetupLeavesSetupAndStartValues) {
  ZBadukTable t;
  std::vector<std::string> log;
  t.SetPoint(3, 3, stBlack, shNone, "", true);
  t.SetPoint(4, 4, stWhite, shNone, "", true);
  t.SetStartOrderNo(5);
  t.SetStartStoneType(stWhite);
  test::Play(t, {{5, 5}, {6, 6}});
  // Start 5 numbers the two moves 5 and 6.
  ASSERT_EQ(t.OrderNo(), 6);
  // A move record on a setup point: the stone there goes with the moves.
  t.PlayMove(4, 4, 0, false);
  t.SetViewRect(2, 2, 5, 5);
  test::RecordEvents(t, log);

  // The setup stones and the start number and colour survive; the moves, the view rectangle and
  // the current colour are reset.
  t.ClearGame(true);
  EXPECT_EQ(t.Stone(3, 3)->StoneType(), stBlack);
  EXPECT_TRUE(t.Stone(3, 3)->Preset());
  EXPECT_EQ(t.Stone(5, 5)->StoneType(), stNone);
  EXPECT_EQ(t.Stone(6, 6)->StoneType(), stNone);
  EXPECT_EQ(t.StartOrderNo(), 5);
  EXPECT_EQ(t.StartStoneType(), stWhite);
  // The empty game whatever its start, told once the counters are 0.
  EXPECT_EQ(t.OrderNo(), 0);
  EXPECT_EQ(t.OrderNum(), 0);
  EXPECT_FALSE(t.HasMoves());
  EXPECT_EQ(t.CurrStoneType(), stNone);
  EXPECT_TRUE(t.MoveList().empty());
  EXPECT_EQ(t.ViewRect(), (TRect{1, 1, 19, 19}));
  EXPECT_EQ(log, std::vector<std::string>{"no"});
}

TEST(BoardClearGame, FullClearResetsEverything) {
  ZBadukTable t;
  std::vector<std::string> log;
  t.SetPoint(3, 3, stBlack, shCircle, "", true);
  t.SetStartOrderNo(5);
  // Black (2, 1), white (1, 1), then black (1, 2) leaves the white stone no liberty, so one white
  // stone dies.
  test::Play(t, {{2, 1}, {1, 1}, {1, 2}});
  // A move onto an occupied point without the rules fills the replace list that the clear must
  // empty.
  t.PlayMove(1, 2, 0, false);
  t.SetTimeBlack(3);
  t.SetTimeWhite(4);
  t.SetCapturedBlack(1);
  // The tick puts seconds on the clock, which the clear must also drop.
  t.ClockTick();
  ASSERT_EQ(t.DeadWhite(), 1);
  ASSERT_FALSE(t.ReplaceList().empty());
  test::RecordEvents(t, log);

  t.ClearGame(false);
  EXPECT_EQ(log, (std::vector<std::string>{"no"}));
  for (int x = 1; x <= 19; ++x) {
    for (int y = 1; y <= 19; ++y) {
      EXPECT_EQ(t.Stone(x, y)->StoneType(), stNone);
      EXPECT_FALSE(t.Stone(x, y)->StoneMark());
    }
  }
  EXPECT_EQ(t.Stone(3, 20)->StoneChar(), "C") << "the ruler stays";
  EXPECT_EQ(t.StartOrderNo(), 1);
  EXPECT_EQ(t.StartStoneType(), stBlack);
  EXPECT_EQ(t.OrderNo(), 0);
  EXPECT_EQ(t.OrderNum(), 0);
  EXPECT_EQ(t.MarkingNo(), 0);
  EXPECT_EQ(t.DeadWhite(), 0);
  EXPECT_EQ(t.TimeBlack(), 0);
  EXPECT_EQ(t.TimeWhite(), 0);
  EXPECT_EQ(t.CapturedBlack(), 0);
  EXPECT_EQ(t.KoOrderNo(), 0);
  EXPECT_EQ(t.KoPoint(), (TPoint{0, 0}));
  EXPECT_TRUE(t.ReplaceList().empty());
  // The clock's seconds were dropped too.
  t.PlayMove(0, 0, 0, true);
  EXPECT_EQ(t.MoveList().back().Seconds, 0);
}

TEST(BoardSetPoint, SetsOnePointInOneCall) {
  ZBadukTable t;
  t.SetPoint(4, 4, stBlack, shNone, "", true);
  EXPECT_EQ(t.Stone(4, 4)->StoneType(), stBlack);
  EXPECT_TRUE(t.Stone(4, 4)->Preset());

  t.SetPoint(5, 5, stWhite, shTriangle, "", true);
  EXPECT_EQ(t.Stone(5, 5)->StoneShape(), shTriangle);

  // A text that is not a number overrides the requested colour and leaves a stChar label, so the
  // preset argument has nothing to mark.
  t.SetPoint(6, 6, stBlack, shNone, "B", false);
  EXPECT_EQ(t.Stone(6, 6)->StoneType(), stChar) << "a non-numeric text wins";
  EXPECT_EQ(t.Stone(6, 6)->StoneChar(), "B");
  EXPECT_FALSE(t.Stone(6, 6)->Preset());

  t.SetPoint(7, 7, stWhite, shCircle, "3", true);
  EXPECT_EQ(t.Stone(7, 7)->StoneType(), stWhite);
  EXPECT_EQ(t.Stone(7, 7)->StoneChar(), "3");
  EXPECT_EQ(t.Stone(7, 7)->StoneShape(), shNone) << "the text clears the shape";

  // Ruler cells and indices outside the board are ignored. (20, 3) keeps its label, (0, 3) changes
  // nothing, and on the 9 board (12, 3) lies past the edge and stays empty.
  t.SetPoint(20, 3, stBlack, shNone, "", true);
  EXPECT_EQ(t.Stone(20, 3)->StoneChar(), "3") << "ruler cells cannot be set";
  EXPECT_EQ(t.Stone(20, 3)->StoneType(), stChar);
  t.SetPoint(0, 3, stBlack, shNone, "", true);
  t.SetBoardSize(9);
  t.SetPoint(12, 3, stBlack, shNone, "", true);
  EXPECT_EQ(t.Stone(12, 3)->StoneType(), stNone);
}

TEST(BoardClock, ChargesTheSideToMove) {
  ZBadukTable t;
  std::vector<std::string> log;
  test::RecordEvents(t, log);
  t.SetStartStoneType(stWhite);
  // Before any move, the side to move is the start colour, so with white starting, the first tick
  // goes to white and raises OnTimeTick.
  t.ClockTick();
  EXPECT_EQ(t.TimeWhite(), 1);
  EXPECT_EQ(t.TimeBlack(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"tick"}));

  t.PlayMove(3, 3, 0, true);  // white plays; black is charged now
  t.ClockTick();
  t.ClockTick();
  EXPECT_EQ(t.TimeBlack(), 2);
  t.PlayMove(0, 0, 0, true);  // black passes and keeps the clock's seconds
  // The pass records the 2 seconds black's clock built up since white played.
  EXPECT_EQ(t.MoveList().back().Seconds, 2);
  t.ClockTick();
  EXPECT_EQ(t.TimeWhite(), 2);
  ZMoveRecord* r = t.PlayMove(4, 4, 9, true);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Seconds, 9) << "a placed stone takes the caller's seconds";
}

TEST(BoardClock, RecordTimeRunsTheTimer) {
  ZBadukTable t;
  // The table's clock is a ManualTimer here, so the test fires it by hand instead of waiting for
  // it.
  auto* timer = dynamic_cast<ManualTimer*>(&t.Clock());
  ASSERT_NE(timer, nullptr);
  // A fire while RecordTime is off charges nothing.
  timer->Fire();
  EXPECT_EQ(t.TimeBlack(), 0) << "the clock is off by default";
  t.SetRecordTime(true);
  EXPECT_TRUE(t.Clock().Enabled());
  timer->Fire();
  timer->Fire();
  EXPECT_EQ(t.TimeBlack(), 2);
  t.SetRecordTime(false);
  timer->Fire();
  EXPECT_EQ(t.TimeBlack(), 2);
}

TEST(BoardError, SetErrorRaisesOnlyForRefusals) {
  ZBadukTable t;
  std::vector<std::string> log;
  test::RecordEvents(t, log);
  t.SetError(erKo);
  t.SetError(erNone);
  t.SetError(erSuicide);
  // erNone raises no event; the codes logged are the enum values, 2 for erKo and 1 for erSuicide.
  EXPECT_EQ(log, (std::vector<std::string>{"error 2", "error 1"}));
  EXPECT_EQ(t.LastError(), erSuicide);
}

TEST(BoardGlyph, ColoursAsCp949Bytes) {
  EXPECT_EQ(MoveGlyph(stBlack), "\xA1\xDC");
  EXPECT_EQ(MoveGlyph(stWhite), "\xA1\xDB");
  // Only black and white have a glyph; a pass and an empty point give an empty string.
  EXPECT_EQ(MoveGlyph(stPass), "");
  EXPECT_EQ(MoveGlyph(stNone), "");
}

}  // namespace
}  // namespace pel

namespace pel {
namespace {

// Keeps just the address of the samples played, so the test can compare it with the shared decoded
// sound.
struct HeardSound : ISound {
  const TSoundSamples* heard = nullptr;
  void PlaySamples(const TSoundSamples& sound) override { heard = &sound; }
};

TEST(BoardStone, PlacementSoundIsTheEmbeddedWaveDecoded) {
  ZBadukTable t;
  HeardSound sound;
  t.SetSound(&sound);
  t.PlayMove(3, 3, 0, true);
  ASSERT_NE(sound.heard, nullptr);
  // One decoded sound for every stone: hosts keep what they make of it by its address.
  EXPECT_EQ(sound.heard, &StoneSoundSamples());
  EXPECT_EQ(sound.heard->Channels, 1);
  EXPECT_EQ(sound.heard->Rate, 11025u);
  // At 11025 frames a second in mono, 1710 frames last about 0.155 seconds.
  EXPECT_EQ(sound.heard->Frames(), 1710u) << "one sample a byte of the 8-bit data";
}

}  // namespace
}  // namespace pel
