/*
 * Forwards message boxes, file dialogs, forms and errors to the host, and answers the board's
 * stone, start-order and move-point questions with dialog forms that the host shows modally. The
 * temporary record table form is created on first need and kept for later questions.
 */
#include "forms/FormUi.h"

#include "forms/StartOrder.h"
#include "forms/StoneEdit.h"
#include "forms/TableTemp.h"

namespace pel {

TFormUiServices::TFormUiServices(IUiServices* host) : host_(host) {}

TFormUiServices::~TFormUiServices() = default;

int32_t TFormUiServices::MessageBox(std::string_view text, std::string_view caption, uint32_t flags) {
  return Host().MessageBox(text, caption, flags);
}

bool TFormUiServices::EditStone(ZBadukStone& stone) {
  TFrmStoneEdit dialog;
  return dialog.EditStone(stone, Host());
}

void TFormUiServices::AskStartOrder(ZBadukTable& table) {
  TFrmStartOrder dialog;
  dialog.AskStartOrder(table, Host());
}

bool TFormUiServices::OpenFileDialog(std::string_view filter, TPickedFile& file) {
  return Host().OpenFileDialog(filter, file);
}

ZBadukTable* TFormUiServices::TempRecordTable() {
  if (!tableTemp_) tableTemp_ = std::make_unique<TFrmTableTemp>();
  return &tableTemp_->Table();
}

TPoint TFormUiServices::AskMovePoint(int16_t n) {
  // Creates tableTemp_ if needed, so that it is never null on the next line.
  TempRecordTable();
  return tableTemp_->AskMovePoint(n, Host());
}

int32_t TFormUiServices::ShowModal(TForm& form) { return Host().ShowModal(form); }

void TFormUiServices::ShowForm(std::unique_ptr<TForm> form) { Host().ShowForm(std::move(form)); }

void TFormUiServices::ShowError(std::string_view message) { Host().ShowError(message); }

}  // namespace pel
