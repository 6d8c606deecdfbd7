// The BDW writer: the Data string and the INFORMATION section, read back by
// the editor to the same game and information.

#include <gtest/gtest.h>

#include "formats/GameInfo.h"
#include "formats/RecordWriter.h"
#include "formats_helpers.h"
#include "writers_helpers.h"

namespace pel {
namespace {

using test::K;

TEST(BdwWriterTest, DataStringThenTheInformationSection) {
  ZBadukTable t;
  t.SetSoundEnabled(false);
  t.SetDataString("P=W,3;S1=4,4,1,0,;O1=B,3,3;O2=B,5,5;O3=B,6,6;O4=B,7,7;O5=B,8,8;O6=B,9,9;O7=B,0,0;");
  const std::string info = K(";제12회 한빛배;결승;박서진 9단;2시간;이도현 ;;99;2026-03-14; 서울 ;B+R;");
  EXPECT_EQ(WriteBdw(t, info),
            "P=W,3;V=1,1,19,19;S1=4,4,1,0,;O3=W,3,3;O4=B,5,5;O5=W,6,6;O6=B,7,7;O7=W,8,8;\r\n"
            "O8=B,9,9;O9=X,0,0;\r\n" +
                K("[INFORMATION]\r\n"
                  "기수=12\r\n"
                  "기전명=제12회 한빛배\r\n"
                  "단계=결승\r\n"
                  "흑번=박서진\r\n"
                  "흑기력=9단\r\n"
                  "흑소비시간=2시간\r\n"
                  "백번=이도현\r\n"
                  "백기력=\r\n"
                  "백소비시간=\r\n"
                  "총수=99\r\n"
                  "대국일=2026/03/14\r\n"
                  "대국장소=\" 서울 \"\r\n"
                  "대국결과=B+R\r\n"));
}

TEST(BdwWriterTest, ValuesStayOnTheirLine) {
  ZBadukTable t;
  const std::string bdw = WriteBdw(t, K("1\r\n2;\"q\";;a\nb;"));
  EXPECT_NE(bdw.find(K("기수=1  2\r\n")), std::string::npos);
  EXPECT_NE(bdw.find(K("기전명=\"\"q\"\"\r\n")), std::string::npos);
  EXPECT_NE(bdw.find(K("흑번=a b\r\n흑기력=\r\n")), std::string::npos);
}

// Open a record in the editor, write it as BDW, open that: the same game and
// information; and a second trip changes nothing at all.
TEST(BdwWriterTest, EverySampleRoundTripsThroughTheEditor) {
  test::TTempDir dir;
  for (const std::string& name : test::ExampleNames()) {
    test::TEditor first;
    first.Open(test::Example(name));
    ASSERT_TRUE(first.host.Errors.empty()) << name;
    const std::string info = first.form->GetInfoString();
    const std::string data = first.Table().GetDataString();
    const std::string path = dir.Write(name + ".bdw", WriteBdw(first.Table(), info));

    test::TEditor second;
    second.Open(path);
    EXPECT_EQ(second.Table().GetDataString(), data) << name;
    const TInfoFields was = SplitInfoString(info);
    const TInfoFields is = SplitInfoString(second.form->GetInfoString());
    const bool sgf = name.ends_with(".sgf") || name.ends_with(".mgt");
    for (size_t f = 0; f < ifCount; ++f) {
      // SGF gives the event with its edition and ISO dates; BDW has the editor's keys and forms.
      if (sgf && f == ifNum) EXPECT_EQ(is[f], name == "hanbit.sgf" ? "12" : "5") << name;
      else if (sgf && f == ifDate) EXPECT_EQ(is[f], name == "hanbit.sgf" ? "2026/03/14" : "2025/11/02") << name;
      // The count of moves is the board's, also for a diagram whose section named another.
      else if (f == ifTNum) EXPECT_EQ(is[f], std::to_string(second.Table().OrderNum())) << name;
      else EXPECT_EQ(is[f], was[f]) << name << " field " << f + 1;
    }

    const std::string again = dir.Write(name + ".again.bdw", WriteBdw(second.Table(), second.form->GetInfoString()));
    test::TEditor third;
    third.Open(again);
    EXPECT_EQ(third.form->GetInfoString(), second.form->GetInfoString()) << name;
    EXPECT_EQ(third.Table().GetDataString(), second.Table().GetDataString()) << name;
  }
}

}  // namespace
}  // namespace pel
