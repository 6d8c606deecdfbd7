#pragma once
// One live control in the page: the surface with the editor inside, shown
// through two form views, its events going to the page.

#include <cstdint>
#include <memory>

#include "control/TavolinImpl.h"

namespace pel::web {

class FormView;

class WebControl final : public ITavolinEvents {
 public:
  WebControl(IUiServices& ui, int32_t width, int32_t height);
  ~WebControl() override;

  TTavolin& Control() { return *control_; }
  // The surface's handle: the page's name for this control.
  int32_t Handle() const { return handle_; }

  void Invoke(int32_t dispId, std::span<TVariant> args) override;

 private:
  std::unique_ptr<TTavolin> control_;
  std::unique_ptr<FormView> surface_;
  std::unique_ptr<FormView> editor_;
  int32_t handle_ = 0;
};

}  // namespace pel::web
