/*
 * Builds a form's controls from its description and keeps them laid out. The constructor treats
 * the first entry as the form itself and makes one part per later entry. A second pass then links
 * parents, actions and data sources by name and sets bounds, and the final sizing runs Realign.
 * Realign places each container's children by kind, then by edge alignment. HandleKey routes a
 * chord through shortcuts, the focused control, the form's keys and the default and cancel
 * buttons.
 */
#include "forms/DescribedForm.h"

#include <algorithm>
#include <vector>

#include "board/BoardDesign.h"
#include "text/Cp949.h"
#include "forms/BoardControl.h"
#include "forms/ReadingKeys.h"
#include "inictrl/ZINICtrl.h"
#include "widgets/FormControls.h"

namespace pel {

namespace {

// The shared default when neither a control nor its parents name a font.
constexpr TFontDesc kSystemFont{.Name = "Arial", .Height = 13, .Charset = fcAnsi};

// Descriptions hold UTF-8; every caption, item and ini key is converted to CP949 before it reaches
// a control.
std::string Text(std::string_view utf8) { return Utf8ToCp949(utf8); }

std::vector<std::string> Texts(std::span<const std::string_view> utf8) {
  std::vector<std::string> out;
  out.reserve(utf8.size());
  for (std::string_view s : utf8) out.push_back(Text(s));
  return out;
}

// A label sizes itself to its caption: Hangul takes a full em, other
// characters about half of it (the faces the hosts use are close to this).
void AutoSizeLabel(TControl& label, const TCtlDesc& d) {
  // With no font the em is 13. Code points from 0x1100 up add a full em and others 7/13 of it,
  // rounded: with em 13, "ab" plus one Hangul syllable is 7 + 7 + 13 = 27 wide.
  const int32_t em = d.Font ? d.Font->Height : 13;
  int32_t width = 0;
  const std::u32string text = Cp949ToUtf32(Text(d.Caption));
  for (char32_t c : text) width += c >= 0x1100 ? em : (em * 7 + 6) / 13;
  label.SetBounds(d.Left, d.Top, width, em);
}

std::unique_ptr<TComponent> MakePart(const TCtlDesc& d) {
  switch (d.Kind) {
    case TCtlKind::ckForm:
      break;
    case TCtlKind::ckPanel: {
      auto p = std::make_unique<TPanel>();
      p->SetCaption(Text(d.Caption));
      return p;
    }
    case TCtlKind::ckLabel:
    case TCtlKind::ckGroupBox: {
      std::unique_ptr<TLabel> p;
      if (d.Kind == TCtlKind::ckLabel) p = std::make_unique<TLabel>();
      else p = std::make_unique<TGroupBox>();
      p->SetCaption(Text(d.Caption));
      return p;
    }
    case TCtlKind::ckEdit: {
      auto p = std::make_unique<TEdit>();
      p->SetText(Text(d.Caption));
      return p;
    }
    case TCtlKind::ckIniEdit: {
      auto p = std::make_unique<ZIniEdit>();
      p->SetIniKey(Text(d.IniKey));
      p->SetMoveCursor(false);
      return p;
    }
    case TCtlKind::ckMemo:
      return std::make_unique<TMemo>();
    case TCtlKind::ckComboBox:
    case TCtlKind::ckComboList: {
      auto p = std::make_unique<TComboBox>();
      p->SetStyle(d.Kind == TCtlKind::ckComboList ? csDropDownList : csDropDown);
      p->SetItems(Texts(d.Items));
      p->SetItemIndex(d.ItemIndex);
      return p;
    }
    case TCtlKind::ckButton:
    case TCtlKind::ckBitBtn:
    case TCtlKind::ckSpeedButton:
    case TCtlKind::ckToolButton: {
      auto p = std::make_unique<TButtonControl>();
      p->SetCaption(Text(d.Caption));
      p->SetToggle((d.Flags & cfToggle) != 0);
      p->SetDown((d.Flags & cfDown) != 0);
      p->SetModalResult(d.ModalResult);
      return p;
    }
    case TCtlKind::ckToolSeparator:
    case TCtlKind::ckCoolBar:
    case TCtlKind::ckToolBar:
      return std::make_unique<TBarControl>();
    case TCtlKind::ckPageControl:
      return std::make_unique<TPageControl>();
    case TCtlKind::ckTabSheet: {
      auto p = std::make_unique<TTabSheet>();
      p->SetCaption(Text(d.Caption));
      return p;
    }
    case TCtlKind::ckImage:
      return std::make_unique<TImage>();
    case TCtlKind::ckSpinEdit: {
      auto p = std::make_unique<TSpinEdit>();
      p->SetLimits(d.MinValue, d.MaxValue);
      p->SetValue(d.Value);
      return p;
    }
    case TCtlKind::ckRadioGroup: {
      auto p = std::make_unique<TRadioGroup>();
      p->SetCaption(Text(d.Caption));
      p->SetItems(Texts(d.Items));
      p->SetItemIndex(d.ItemIndex);
      return p;
    }
    case TCtlKind::ckBoard: {
      auto p = std::make_unique<TBoardControl>();
      if (d.Board) ApplyBoardDesign(p->Table(), *d.Board);
      return p;
    }
    case TCtlKind::ckTimer: {
      auto p = std::make_unique<TTimerControl>();
      p->SetInterval(d.Value);
      return p;
    }
    case TCtlKind::ckAction: {
      auto p = std::make_unique<TAction>();
      p->SetCaption(Text(d.Caption));
      p->SetShortCut(d.ShortCut);
      p->SetChecked((d.Flags & cfChecked) != 0);
      p->SetShowsCheck((d.Flags & cfAutoCheck) != 0);
      return p;
    }
    case TCtlKind::ckMenuItem: {
      auto p = std::make_unique<TMenuItem>();
      p->SetCaption(Text(d.Caption));
      return p;
    }
    case TCtlKind::ckPopupMenu:
      return std::make_unique<TPopupMenu>();
    case TCtlKind::ckIniData:
      return std::make_unique<ZIniData>();
    case TCtlKind::ckImageList:
    case TCtlKind::ckActionList:
    case TCtlKind::ckOpenDialog:
      // Kinds with no model of their own still get a component, so they carry a name, tag and
      // description and can be found by name.
      return std::make_unique<TDescribedPart>();
  }
  // Reached for ckForm, whose only place is the first entry, and for any kind value the switch
  // does not list.
  throw DescriptionError("a form description may hold only one form: " + std::string(d.Name));
}

TAlign AlignOf(const TControl& c) { return c.Desc() ? c.Desc()->Align : TAlign::alNone; }

TCtlKind KindOf(const TControl& c) { return c.Desc() ? c.Desc()->Kind : TCtlKind::ckPanel; }

// The area aligned children share: inside the border of a panel.
TRect ClientArea(const TControl& c) {
  // A lowered panel 100 wide with BorderWidth 2 has inset 3, so its children share 3 to 97. The
  // max keeps the far edge from passing the near one.
  int32_t inset = 0;
  if (const TCtlDesc* d = c.Desc()) {
    inset = d->BorderWidth;
    if (d->Kind == TCtlKind::ckPanel && (d->Flags & cfLowered)) inset += 1;
  }
  return Rect(inset, inset, std::max(inset, c.Width() - inset), std::max(inset, c.Height() - inset));
}

// The classic order: top, bottom, left and right edges in turn, then the client.
void AlignEdges(const std::vector<TControl*>& children, TRect area) {
  // Each pass lays out its children within the area the earlier passes left. So an alTop child
  // spans the full width, while an alLeft child is only as tall as the space the tops and bottoms
  // left. Hidden children take no space.
  for (TAlign a : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    for (TControl* c : children) {
      if (AlignOf(*c) != a || !c->Visible()) continue;
      const int32_t w = area.Width(), h = area.Height();
      switch (a) {
        case TAlign::alTop:
          c->SetBounds(area.Left, area.Top, w, c->Height());
          // The clamps keep the area from turning over. In an area 50 tall, a top child of 30
          // leaves 30 to 50; a bottom child of 30 then goes at 20, and Bottom stays 30.
          area.Top = std::min(area.Bottom, area.Top + c->Height());
          break;
        case TAlign::alBottom:
          c->SetBounds(area.Left, area.Bottom - c->Height(), w, c->Height());
          area.Bottom = std::max(area.Top, area.Bottom - c->Height());
          break;
        case TAlign::alLeft:
          c->SetBounds(area.Left, area.Top, c->Width(), h);
          area.Left = std::min(area.Right, area.Left + c->Width());
          break;
        case TAlign::alRight:
          c->SetBounds(area.Right - c->Width(), area.Top, c->Width(), h);
          area.Right = std::max(area.Left, area.Right - c->Width());
          break;
        case TAlign::alClient:
          c->SetBounds(area.Left, area.Top, w, h);
          break;
        case TAlign::alNone:
          break;
      }
    }
  }
}

// Bands side by side on one row; the last takes what is left of the width.
void AlignBands(TControl& bar, const std::vector<TControl*>& bands) {
  // A bar 300 wide with bands designed 100 and 80 gets the first band at x 2, width 100. The last
  // band is then stretched to 300 - 104 - 2 = 194, and the bar becomes the tallest band plus 4.
  int32_t x = kBandGap;
  int32_t height = 0;
  for (size_t i = 0; i < bands.size(); ++i) {
    TControl* band = bands[i];
    const int32_t designWidth = band->Desc() ? band->Desc()->Width : band->Width();
    const int32_t width = i + 1 == bands.size() ? std::max(0, bar.Width() - x - kBandGap) : designWidth;
    band->SetBounds(x, kBandGap, width, band->Height());
    x += width + kBandGap;
    height = std::max(height, band->Height());
  }
  // The bar sizes itself to its bands.
  if (!bands.empty()) bar.SetHeight(height + 2 * kBandGap);
}

// Tool bar items left to right at their own widths, centred in the bar's height.
void AlignToolItems(const TControl& bar, const std::vector<TControl*>& items) {
  int32_t x = 0;
  for (TControl* item : items) {
    if (!item->Visible()) continue;
    // An item 22 tall in a bar 30 tall sits at y 4, and an item taller than the bar sits at 0.
    item->SetBounds(x, std::max(0, (bar.Height() - item->Height()) / 2), item->Width(), item->Height());
    x += item->Width();
  }
}

void AlignPages(const TControl& pages, const std::vector<TControl*>& sheets) {
  // Every sheet gets the same rectangle below the tab row: in a page control 200 by 150, each
  // sheet is at 4, 24 and is 192 by 122.
  const int32_t w = std::max(0, pages.Width() - 2 * kPageFrame);
  const int32_t h = std::max(0, pages.Height() - kTabHeight - 2 * kPageFrame);
  for (TControl* sheet : sheets) sheet->SetBounds(kPageFrame, kTabHeight + kPageFrame, w, h);
}

}  // namespace

const TFontDesc& EffectiveFont(const TControl& control) {
  // The walk starts at the control itself, so its own font wins over any parent's.
  for (const TControl* c = &control; c; c = c->Parent()) {
    if (c->Desc() && c->Desc()->Font) return *c->Desc()->Font;
  }
  return kSystemFont;
}

TDescribedForm::TDescribedForm(const TFormDesc& desc) : desc_(desc) {
  // The form keeps a reference to the description and each part keeps a pointer to its entry, so
  // the description must outlive the form.
  if (desc.Controls.empty() || desc.Controls[0].Kind != TCtlKind::ckForm)
    throw DescriptionError("a form description starts with the form: " + std::string(desc.Name));
  const TCtlDesc& self = desc.Controls[0];
  SetDesc(&self);
  SetName(std::string(self.Name));
  SetCaption(Text(self.Caption));
  SetPosition((self.Flags & cfCentered) ? poScreenCenter : poDesigned);
  SetMinSize(self.MinWidth, self.MinHeight);

  for (const TCtlDesc& d : desc.Controls.subspan(1)) {
    std::unique_ptr<TComponent> part = MakePart(d);
    part->SetName(std::string(d.Name));
    part->SetTag(d.Tag);
    part->SetDesc(&d);
    InsertComponent(std::move(part));
  }
  // Second pass: references by name need every part to exist.
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* part = Components(i);
    const TCtlDesc& d = *part->Desc();
    if (auto* control = dynamic_cast<TControl*>(part)) {
      // An empty parent name means the form itself. A name that is missing or not a control throws
      // DescriptionError.
      control->SetParent(d.Parent.empty() ? this : &Part<TControl>(d.Parent));
      if (d.Kind == TCtlKind::ckLabel && d.Width == 0) AutoSizeLabel(*control, d);
      else control->SetBounds(d.Left, d.Top, d.Width, d.Height);
      if (d.Flags & cfHidden) control->SetVisible(false);
    }
    if (auto* edit = dynamic_cast<TEdit*>(part)) {
      edit->SetMaxLength(d.MaxLength);
      edit->SetReadOnly((d.Flags & cfReadOnly) != 0);
    }
    // An action name binds only buttons and menu items, and a data source name binds only
    // ZIniBound parts; other kinds ignore these names.
    if (!d.Action.empty()) {
      if (auto* button = dynamic_cast<TButtonControl*>(part)) button->SetAction(&Part<TAction>(d.Action));
      if (auto* item = dynamic_cast<TMenuItem*>(part)) item->SetAction(&Part<TAction>(d.Action));
    }
    if (!d.DataSource.empty()) {
      if (auto* bound = dynamic_cast<ZIniBound*>(part)) bound->SetIniDataSource(&Part<ZIniData>(d.DataSource));
    }
  }
  // Resizing lays the controls out.
  SetBounds(0, 0, self.Width, self.Height);
}

bool TDescribedForm::HandleKey(TShortCut chord) {
  // A disabled form, or one inside a disabled control, takes no keys.
  if (!EnabledWithParents()) return false;
  // Shortcuts come first, so a chord bound to an enabled action never reaches the focused control.
  // The first matching action in component order runs.
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* action = dynamic_cast<TAction*>(Components(i));
    if (action && action->ShortCut() == chord && action->Enabled()) {
      action->Execute();
      return true;
    }
  }
  // The key code is the low 16 bits with the modifier flags cleared. Those flags become the
  // matching TShiftState bits.
  const auto key = static_cast<uint16_t>(chord & 0xFFFF & ~(scShift | scCtrl | scAlt));
  TShiftState shift = 0;
  if (chord & scShift) shift |= ssShift;
  if (chord & scCtrl) shift |= ssCtrl;
  if (chord & scAlt) shift |= ssAlt;
  TControl* focused = ActiveControl();
  if (focused) {
    uint16_t k = key;
    focused->KeyDown(k, shift);
    // KeyDown takes the key by reference; a result of 0 means the control used it, which ends the
    // routing here.
    if (k == 0) return true;
  }
  // While a control that KeepsPlainKeys accepts has the focus, the form's own keys do not run.
  if (!(focused && KeepsPlainKeys(*focused)) && FormKey(chord)) return true;
  // Only a bare Enter or Escape goes on to the buttons.
  if (shift != 0 || (key != kcReturn && key != kcEscape)) return false;
  const uint32_t role = key == kcReturn ? cfDefault : cfCancel;
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* button = dynamic_cast<TButtonControl*>(Components(i));
    // The first button in component order whose description carries the role flag and which can
    // take the focus is clicked.
    if (button && button->Desc() && (button->Desc()->Flags & role) && button->CanFocus()) {
      button->Click();
      return true;
    }
  }
  return false;
}

void TDescribedForm::Realign() {
  // Parents come before their children in a description, so one walk in
  // creation order places every container before its contents.
  // The controls are found once (a cast of every component for every
  // container was slow in the web build); the form itself comes first.
  std::vector<TControl*> controls{this};
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* c = dynamic_cast<TControl*>(Components(i))) controls.push_back(c);
  }
  std::vector<TControl*> children;
  for (TControl* parent : controls) {
    children.clear();
    for (TControl* c : controls) {
      if (c->Parent() == parent) children.push_back(c);
    }
    if (children.empty()) continue;
    switch (KindOf(*parent)) {
      case TCtlKind::ckCoolBar:
        AlignBands(*parent, children);
        break;
      case TCtlKind::ckToolBar:
        AlignToolItems(*parent, children);
        break;
      case TCtlKind::ckPageControl:
        AlignPages(*parent, children);
        break;
      default:
        break;
    }
    // Band bars size themselves, so edges are laid out after them.
    AlignEdges(children, ClientArea(*parent));
  }
}

}  // namespace pel
