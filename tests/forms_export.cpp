// The game an open editor holds, written out as the File menu saves it: the
// commentary goes where the format holds it, and the editor keeps showing
// the move it showed.
#include <gtest/gtest.h>

#include "board/BadukTable.h"
#include "board_helpers.h"
#include "forms/RecordExport.h"
#include "forms/TavolinMain.h"
#include "forms_helpers.h"
#include "widgets/Controls.h"

namespace pel::test {
namespace {

constexpr const char* kDropped = "BDW 파일에는 해설(내용)을 담을 수 없어 뺐습니다.";

class EditorExport : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string data;
    for (int i = 1; i <= 10; ++i)
      data += "O" + std::to_string(i) + "=" + (i % 2 ? "B," : "W,") + std::to_string(i) + (i % 2 ? ",1;" : ",3;");
    table.SetDataString(data);
    table.SetSound(&sound);
    table.SetSoundEnabled(true);
  }
  TExportResult Export(TExportFormat format) {
    TExportOptions options;
    options.Format = format;
    return ExportEditor(form, options);
  }

  TFakeHost host;
  TFrmTavolinMain form{&host};
  ZBadukTable& table = form.Table();
  CountingSound sound;
};

TEST_F(EditorExport, CommentaryGoesWhereTheFormatHoldsIt) {
  struct Case {
    TExportFormat format;
    const char* memo;  // UTF-8
    bool dropped;      // the note that BDW leaves the commentary out
  } const cases[] = {
      {TExportFormat::efSgf, "첫 줄\r\n둘째 줄", false},
      {TExportFormat::efBdw, "첫 줄\r\n둘째 줄", true},
      {TExportFormat::efBdw, " \r\n ", false},
      {TExportFormat::efBdw, "", false},
  };
  for (const Case& c : cases) {
    form.Part<TMemo>("MemoText").SetText(K(c.memo));
    const TExportResult r = Export(c.format);
    EXPECT_TRUE(r.Ok) << c.memo;
    EXPECT_EQ(r.Notes, c.dropped ? std::vector<std::string>{K(kDropped)} : std::vector<std::string>{}) << c.memo;
    if (c.format == TExportFormat::efSgf) EXPECT_NE(r.Bytes.find("둘째 줄"), std::string::npos) << r.Bytes;
    else EXPECT_EQ(r.Bytes.find(K("첫 줄")), std::string::npos) << c.memo;
  }
}

TEST_F(EditorExport, EditorStaysOnTheShownMoveWithoutASound) {
  for (const TExportFormat format : {TExportFormat::efSgf, TExportFormat::efBdw}) {
    table.SetOrderNo(9);
    sound.plays = 0;
    const TExportResult r = Export(format);
    EXPECT_NE(r.Bytes.find(format == TExportFormat::efSgf ? ";W[jc]" : "O10=W,10,3;"), std::string::npos) << r.Bytes;
    EXPECT_EQ(table.OrderNo(), 9);
    EXPECT_EQ(table.Stone(10, 3)->StoneType(), stNone);
    EXPECT_EQ(sound.plays, 0);
    EXPECT_TRUE(table.SoundEnabled());
  }
}

// BDW keeps the information as the editor holds it: the result as the user
// typed it (no sentence made of it) and the move count the file gave, which
// is not the number of moves on the board.
TEST_F(EditorExport, BdwKeepsTheResultAsTypedAndTheCountAsHeld) {
  form.SetInfoString(K(";;;;;;;211;;;W+R;"));
  TExportResult r = Export(TExportFormat::efBdw);
  ASSERT_TRUE(r.Ok);
  EXPECT_NE(r.Bytes.find(K("총수=211\r\n")), std::string::npos) << r.Bytes;
  EXPECT_NE(r.Bytes.find(K("대국결과=W+R\r\n")), std::string::npos) << r.Bytes;
  form.Part<TEdit>("EditResult").UserText(K("흑 3집반 승"));
  r = Export(TExportFormat::efBdw);
  EXPECT_NE(r.Bytes.find(K("대국결과=흑 3집반 승\r\n")), std::string::npos) << r.Bytes;
}

}  // namespace
}  // namespace pel::test
