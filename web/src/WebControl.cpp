#include "WebControl.h"

#include "FormView.h"
#include "JsImports.h"
#include "forms/TavolinMain.h"

namespace pel::web {

WebControl::WebControl(IUiServices& ui, int32_t width, int32_t height)
    : control_(std::make_unique<TTavolin>(&ui)) {
  control_->SetBounds(0, 0, width, height);
  surface_ = std::make_unique<FormView>(*control_, FormRole::Surface);
  editor_ = std::make_unique<FormView>(control_->MainForm(), FormRole::Embedded, surface_.get());
  handle_ = surface_->Handle();
  control_->Advise(this);
}

WebControl::~WebControl() {
  // The views let go of the board windows first; then the surface says
  // goodbye (OnDestroy) to the page under the handle it had.
  editor_.reset();
  surface_.reset();
  control_.reset();
}

void WebControl::Invoke(int32_t dispId, std::span<TVariant> args) {
  if (!args.empty()) {
    int32_t key = 0;
    args[0].ToInt32(key);
    pel_js_event(Handle(), dispId, &key);
    args[0] = TVariant::I2(static_cast<int16_t>(key));
  } else {
    pel_js_event(Handle(), dispId, nullptr);
  }
}

}  // namespace pel::web
