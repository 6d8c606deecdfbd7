#pragma once
// The questions a board asks (edit a stone, the start order, where a move was
// played) answered by the dialog forms, shown modally by the host. Everything
// else goes straight to the host's services.

#include <memory>

#include "platform/UiServices.h"

namespace pel {

class TFrmTableTemp;

class TFormUiServices final : public IUiServices {
 public:
  // host null: the host's default services at the time of each call.
  explicit TFormUiServices(IUiServices* host = nullptr);
  ~TFormUiServices() override;

  IUiServices& Host() const { return host_ ? *host_ : DefaultUiServices(); }
  // The host as given: null follows the default.
  IUiServices* HostPointer() const { return host_; }

  int32_t MessageBox(std::string_view text, std::string_view caption, uint32_t flags) override;
  bool EditStone(ZBadukStone& stone) override;
  void AskStartOrder(ZBadukTable& table) override;
  bool OpenFileDialog(std::string_view filter, TPickedFile& file) override;
  ZBadukTable* TempRecordTable() override;
  TPoint AskMovePoint(int16_t n) override;
  int32_t ShowModal(TForm& form) override;
  void ShowForm(std::unique_ptr<TForm> form) override;
  void ShowError(std::string_view message) override;

 private:
  IUiServices* host_;
  // Kept for repeated questions while moves are rebuilt.
  std::unique_ptr<TFrmTableTemp> tableTemp_;
};

}  // namespace pel
