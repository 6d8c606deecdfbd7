#pragma once
// A message box as every host shows it: the caption (its own, else the
// standard one of its icon), its buttons left to right, and what Enter,
// Escape and a box closed without an answer give. Hosts draw this and
// decide nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/UiServices.h"

namespace pel {

struct TMsgButton {
  int32_t Result = idNone;     // idOK, idCancel, idYes, idNo
  std::string_view Caption{};  // UTF-8, as the user sees it
  std::string_view Name{};     // the word a script presses it by
};

struct TMsgBox {
  std::string Caption;  // UTF-8
  std::string Text;     // UTF-8
  uint32_t Icon = 0;    // one of mbIconError, mbIconQuestion, mbIconWarning, mbIconInformation; 0 none
  std::span<const TMsgButton> Buttons;
  int32_t DefaultResult = idNone;     // Enter: the first button
  int32_t EscapeResult = idNone;      // idNone: Escape does nothing (a Yes/No box)
  int32_t UnansweredResult = idNone;  // no one answered: as Escape, else No
};

// Text and caption in code page 949, flags as IUiServices::MessageBox takes
// them. Button sets other than the four known ones show one OK button; an
// unknown icon shows none.
TMsgBox MessageBoxOf(std::string_view text, std::string_view caption, uint32_t flags);

// The button named as a script names it (without case), or null.
const TMsgButton* MsgButtonNamed(const TMsgBox& box, std::string_view name);

}  // namespace pel
