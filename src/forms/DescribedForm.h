#pragma once
// A form whose control models are built from its description. It owns them,
// finds them by name, and lays out the aligned ones whenever it is resized,
// so every host places the controls at the same pixels.

#include <stdexcept>
#include <string>
#include <string_view>

#include "widgets/Controls.h"
#include "widgets/FormDesc.h"

namespace pel {

// A name the form's code asks for is missing from its description, or has
// another kind: a fault of the program, not of the user's input.
class DescriptionError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class TDescribedForm : public TForm {
 public:
  explicit TDescribedForm(const TFormDesc& desc);

  const TFormDesc& FormDescription() const { return desc_; }

  // The part of this form with that name and kind.
  template <class T>
  T& Part(std::string_view name) const {
    if (auto* part = dynamic_cast<T*>(FindComponent(name))) return *part;
    throw DescriptionError("no part " + std::string(name) + " of the right kind in " + std::string(desc_.Name));
  }

  // A key chord (key code with scShift, scCtrl, scAlt) while this form has
  // the focus: an action's shortcut first, then the focused control, then
  // the form's own keys unless that control keeps plain keys, then Enter and
  // Escape press the default and cancel buttons. True when taken.
  bool HandleKey(TShortCut chord);

  // Places the aligned controls, the pages of page controls and the contents
  // of band and tool bars from the current sizes.
  void Realign();

 protected:
  void Resized() override { Realign(); }
  // Keys a form reads itself, such as the steps through a game; true when taken.
  virtual bool FormKey(TShortCut) { return false; }

 private:
  const TFormDesc& desc_;
};

// The font a control is drawn with: its own or the nearest parent's.
const TFontDesc& EffectiveFont(const TControl& control);

// Layout measures the hosts draw with.
inline constexpr int32_t kTabHeight = 20;      // the tab row of a page control
inline constexpr int32_t kPageFrame = 4;       // page control border around a page
inline constexpr int32_t kBandGap = 2;         // band bar: border and gap between bands

}  // namespace pel
