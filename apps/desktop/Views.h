#pragma once
// The widget for each kind of control model, one file each. Every factory
// makes its widget inside `parent` and gives back the view binding the two.

#include <memory>

#include "ControlView.h"
#include "widgets/FormDesc.h"

class QMenu;

namespace pel::desktop {

class FormView;

std::unique_ptr<ControlView> MakeLabelView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeGroupBoxView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakePanelView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeImageView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeEditView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeMemoView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeComboView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakePushButtonView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeToolButtonView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeBarView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakePageControlView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeTabSheetView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeSpinEditView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeRadioGroupView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeBoardView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakePopupMenuView(FormView& form, TComponent& model, QWidget* parent);
std::unique_ptr<ControlView> MakeMenuItemView(FormView& form, TComponent& model, QWidget* parent);

// The view for a model of that kind; null for parts shown by no widget
// (actions, timers, the image list, the open dialog, INI data).
std::unique_ptr<ControlView> MakeView(FormView& form, TComponent& model, QWidget* parent);

// The menu a popup-menu view shows (null for other views).
QMenu* MenuOf(ControlView* view);

}  // namespace pel::desktop
