#pragma once
// One form shown in the page: every component gets a handle, the page gets
// the form's description and state as JSON and builds its elements from
// them, and each model change is sent again when the current call into the
// core ends (one message per changed component, however often it changed).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pel {
class TComponent;
class TForm;
}  // namespace pel

namespace pel::web {

class WebBoardWindow;

enum class FormRole : int32_t { Surface = 0, Window = 1, Modal = 2, Embedded = 3 };

class FormView {
 public:
  // parent: the view an embedded form sits in (the control's surface).
  FormView(TForm& form, FormRole role, const FormView* parent = nullptr);
  ~FormView();
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;

  TForm& Form() const { return form_; }
  int32_t Handle() const { return handle_; }
  FormRole Role() const { return role_; }

 private:
  void Watch(TComponent& component);
  void Changed(TComponent& component);

  TForm& form_;
  FormRole role_;
  int32_t handle_ = 0;
  std::vector<int32_t> handles_;
  std::vector<std::unique_ptr<WebBoardWindow>> boards_;
};

// The state of every component whose model changed, to the page; then the
// board windows' changed pixels. Run at the end of each call into the core
// and before waiting for the user.
void FlushModels();

// The JSON state of one component (what the page mirrors). Items go as
// what changed since the page was last sent them.
std::string ModelState(const TComponent& component);

}  // namespace pel::web
