#include "widgets/MessageBox.h"

#include "text/Cp949.h"

namespace pel {

namespace {

constexpr TMsgButton kOK{idOK, "확인", "OK"};
constexpr TMsgButton kCancel{idCancel, "취소", "Cancel"};
constexpr TMsgButton kYes{idYes, "예", "Yes"};
constexpr TMsgButton kNo{idNo, "아니요", "No"};

constexpr TMsgButton kOKOnly[] = {kOK};
constexpr TMsgButton kOKCancel[] = {kOK, kCancel};
constexpr TMsgButton kYesNoCancel[] = {kYes, kNo, kCancel};
constexpr TMsgButton kYesNo[] = {kYes, kNo};

std::span<const TMsgButton> ButtonsOf(uint32_t flags) {
  switch (flags & mbButtonsMask) {
    case mbOKCancel: return kOKCancel;
    case mbYesNoCancel: return kYesNoCancel;
    case mbYesNo: return kYesNo;
    default: return kOKOnly;
  }
}

// The caption of the platform's standard boxes; a box without an icon is no
// standard box and shows the caption it was given, even an empty one.
std::string_view StandardCaption(uint32_t icon) {
  switch (icon) {
    case mbIconError: return "오류";
    case mbIconQuestion: return "확인";
    case mbIconWarning: return "경고";
    case mbIconInformation: return "정보";
    default: return {};
  }
}

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
  }
  return true;
}

}  // namespace

TMsgBox MessageBoxOf(std::string_view text, std::string_view caption, uint32_t flags) {
  TMsgBox box;
  const uint32_t icon = flags & mbIconMask;
  box.Icon = StandardCaption(icon).empty() ? 0 : icon;
  box.Caption = caption.empty() ? std::string(StandardCaption(box.Icon)) : Cp949ToUtf8(caption);
  box.Text = Cp949ToUtf8(text);
  box.Buttons = ButtonsOf(flags);
  box.DefaultResult = box.Buttons.front().Result;
  // Escape is the Cancel button, or the one button of an OK box.
  if (box.Buttons.size() == 1) box.EscapeResult = box.Buttons.front().Result;
  else if (box.Buttons.back().Result == idCancel) box.EscapeResult = idCancel;
  box.UnansweredResult = box.EscapeResult != idNone ? box.EscapeResult : idNo;
  return box;
}

const TMsgButton* MsgButtonNamed(const TMsgBox& box, std::string_view name) {
  for (const TMsgButton& b : box.Buttons) {
    if (SameWord(b.Name, name)) return &b;
  }
  return nullptr;
}

}  // namespace pel
