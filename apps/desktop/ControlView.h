#pragma once
// One control model shown by one widget. A view mirrors its model into the
// widget (Sync) and sends the user's input back through the model's entry
// points; FormView places the widget, shows, hides and enables it.

#include <QObject>
#include <QWidget>

#include "widgets/Controls.h"

namespace pel::desktop {

class FormView;

class ControlView {
 public:
  ControlView(FormView& form, TComponent& model) : form_(form), model_(model) {}
  virtual ~ControlView() = default;
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  TComponent& Model() const { return model_; }
  // Null for parts without a widget of their own (menus, menu items).
  virtual QWidget* Widget() const = 0;
  // Where the widgets of the controls inside this one go.
  virtual QWidget* Container() const { return Widget(); }
  // The model (or a part it shows, such as a button's action) changed.
  virtual void Sync() {}
  // Whether the widget is shown; a tab sheet also needs to be the active page.
  virtual bool Shown() const;
  // Whether the widget takes input; a button also asks its action.
  virtual bool Enabled() const;
  // The widget was put at the model's place.
  virtual void Placed() {}
  // A control inside this one was placed (containers that scroll their contents).
  virtual void ChildPlaced() {}
  // The form goes away before the widgets: forget the models.
  virtual void Detach() {}

 protected:
  FormView& form_;
  TComponent& model_;
  // The context of the view's signal connections: they end with the view,
  // even when its widget lives on a little longer.
  QObject guard_;
};

}  // namespace pel::desktop
