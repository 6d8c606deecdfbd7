// The message box every host draws: caption, buttons and answers for each flag set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Cp949.h"
#include "widgets/MessageBox.h"

using namespace pel;

namespace {

struct TBoxCase {
  uint32_t Flags;
  const char* Caption;  // as given, UTF-8
  const char* Shown;    // the caption shown
  uint32_t Icon;
  std::vector<int32_t> Buttons;
  int32_t Escape;
  int32_t Unanswered;
};

const TBoxCase kBoxes[] = {
    {mbOK | mbIconInformation, "", "정보", mbIconInformation, {idOK}, idOK, idOK},
    {mbOK | mbIconWarning, "", "경고", mbIconWarning, {idOK}, idOK, idOK},
    {mbOK | mbIconError, "", "오류", mbIconError, {idOK}, idOK, idOK},
    {mbYesNo | mbIconQuestion, "", "확인", mbIconQuestion, {idYes, idNo}, idNone, idNo},
    // A caption of its own wins over the icon's.
    {mbYesNo | mbIconQuestion, "수순 삭제", "수순 삭제", mbIconQuestion, {idYes, idNo}, idNone, idNo},
    {mbOKCancel | mbIconWarning, "", "경고", mbIconWarning, {idOK, idCancel}, idCancel, idCancel},
    {mbYesNoCancel | mbIconQuestion, "", "확인", mbIconQuestion, {idYes, idNo, idCancel}, idCancel, idCancel},
    // No icon: no standard box, so the caption stays as given, even empty.
    {mbOK, "", "", 0, {idOK}, idOK, idOK},
    {mbYesNo, "", "", 0, {idYes, idNo}, idNone, idNo},
    {mbOKCancel, "제목", "제목", 0, {idOK, idCancel}, idCancel, idCancel},
    // Button sets and icons no host knows: one OK button, no icon.
    {0x2 | mbIconError, "", "오류", mbIconError, {idOK}, idOK, idOK},
    {0x5 | 0x50, "", "", 0, {idOK}, idOK, idOK},
    {mbYesNo | 0xF0, "", "", 0, {idYes, idNo}, idNone, idNo},
};

TEST(MessageBoxLayout, EachFlagSetHasItsCaptionButtonsAndAnswers) {
  for (const TBoxCase& c : kBoxes) {
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.Flags << " caption " << c.Caption);
    const TMsgBox box = MessageBoxOf(Utf8ToCp949("본문"), Utf8ToCp949(c.Caption), c.Flags);
    EXPECT_EQ(box.Caption, c.Shown);
    EXPECT_EQ(box.Text, "본문");
    EXPECT_EQ(box.Icon, c.Icon);
    std::vector<int32_t> results;
    for (const TMsgButton& b : box.Buttons) results.push_back(b.Result);
    EXPECT_EQ(results, c.Buttons);
    EXPECT_EQ(box.DefaultResult, c.Buttons.front());
    EXPECT_EQ(box.EscapeResult, c.Escape);
    EXPECT_EQ(box.UnansweredResult, c.Unanswered);
  }
}

TEST(MessageBoxLayout, ButtonsAreKoreanAndScriptsPressThemByName) {
  const TMsgBox box = MessageBoxOf({}, {}, mbYesNoCancel);
  const struct {
    const char* Name;
    int32_t Result;
    const char* Caption;
  } kNamed[] = {{"Yes", idYes, "예"}, {"no", idNo, "아니요"}, {"CANCEL", idCancel, "취소"}};
  for (const auto& n : kNamed) {
    const TMsgButton* b = MsgButtonNamed(box, n.Name);
    ASSERT_NE(b, nullptr) << n.Name;
    EXPECT_EQ(b->Result, n.Result);
    EXPECT_EQ(b->Caption, n.Caption);
  }
  EXPECT_EQ(MsgButtonNamed(box, "OK"), nullptr);
  EXPECT_EQ(MsgButtonNamed(box, "Ye"), nullptr);
  EXPECT_EQ(MessageBoxOf({}, {}, mbOK).Buttons.front().Caption, "확인");
}

}  // namespace
