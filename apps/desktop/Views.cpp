/*
 * Builds the view for a control model by the kind in its description, handing it to that kind's
 * factory in Views.h. Several kinds share a factory: plain and INI edits, combo box and combo
 * list, button and bit button, speed and tool buttons, and the separator, cool bar and tool bar. A
 * kind with no widget of its own gets no view.
 */
#include "Views.h"

namespace pel::desktop {

std::unique_ptr<ControlView> MakeView(FormView& form, TComponent& model, QWidget* parent) {
  const TCtlDesc* d = model.Desc();
  // A model without a description gets no view, just as the kinds below that no widget shows.
  if (!d) return nullptr;
  switch (d->Kind) {
    case TCtlKind::ckLabel: return MakeLabelView(form, model, parent);
    case TCtlKind::ckGroupBox: return MakeGroupBoxView(form, model, parent);
    case TCtlKind::ckPanel: return MakePanelView(form, model, parent);
    case TCtlKind::ckImage: return MakeImageView(form, model, parent);
    case TCtlKind::ckEdit:
    case TCtlKind::ckIniEdit: return MakeEditView(form, model, parent);
    case TCtlKind::ckMemo: return MakeMemoView(form, model, parent);
    case TCtlKind::ckComboBox:
    case TCtlKind::ckComboList: return MakeComboView(form, model, parent);
    case TCtlKind::ckButton:
    case TCtlKind::ckBitBtn: return MakePushButtonView(form, model, parent);
    case TCtlKind::ckSpeedButton:
    case TCtlKind::ckToolButton: return MakeToolButtonView(form, model, parent);
    case TCtlKind::ckToolSeparator:
    case TCtlKind::ckCoolBar:
    case TCtlKind::ckToolBar: return MakeBarView(form, model, parent);
    case TCtlKind::ckPageControl: return MakePageControlView(form, model, parent);
    case TCtlKind::ckTabSheet: return MakeTabSheetView(form, model, parent);
    case TCtlKind::ckSpinEdit: return MakeSpinEditView(form, model, parent);
    case TCtlKind::ckRadioGroup: return MakeRadioGroupView(form, model, parent);
    case TCtlKind::ckBoard: return MakeBoardView(form, model, parent);
    case TCtlKind::ckPopupMenu: return MakePopupMenuView(form, model, parent);
    case TCtlKind::ckMenuItem: return MakeMenuItemView(form, model, parent);
    case TCtlKind::ckForm:
    case TCtlKind::ckTimer:
    case TCtlKind::ckImageList:
    case TCtlKind::ckActionList:
    case TCtlKind::ckAction:
    case TCtlKind::ckOpenDialog:
    case TCtlKind::ckIniData: return nullptr;
  }
  // Reached only for a kind value that no case names, which also gets no view.
  return nullptr;
}

}  // namespace pel::desktop
