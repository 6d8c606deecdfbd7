// What the cancelling base services do with a form. Defined beside the form
// model because they touch it; the services' interface only names it.
#include "platform/UiServices.h"
#include "widgets/Controls.h"

namespace pel {

int32_t IUiServices::ShowModal(TForm& form) {
  form.SetModalResult(mrCancel);
  return mrCancel;
}

void IUiServices::ShowForm(std::unique_ptr<TForm> form) { form.reset(); }

}  // namespace pel
