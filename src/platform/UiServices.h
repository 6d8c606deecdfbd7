#pragma once
// Modal questions the core puts to the user. The base class answers every
// question as if the user cancelled, so the core runs without any UI.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Rect.h"

namespace pel {

class TForm;
class ZBadukStone;
class ZBadukTable;

// Message box flags and answers, with the usual numeric values.
enum TMsgFlags : uint32_t {
  mbOK = 0x0,
  mbOKCancel = 0x1,
  mbYesNoCancel = 0x3,
  mbYesNo = 0x4,
  mbIconError = 0x10,
  mbIconQuestion = 0x20,
  mbIconWarning = 0x30,
  mbIconInformation = 0x40,
  mbButtonsMask = 0x0F,
  mbIconMask = 0xF0,
};
enum TMsgResult : int32_t { idNone = 0, idOK = 1, idCancel = 2, idYes = 6, idNo = 7 };

// A file the user picked: its name, and its bytes when the host has them in
// hand (a page's file picker); without them the core reads the named file.
struct TPickedFile {
  std::string Name;
  bool HasBytes = false;
  std::vector<uint8_t> Bytes;
};

class IUiServices {
 public:
  virtual ~IUiServices() = default;
  // Modal message box; text and caption are CP949 bytes. Returns the button pressed.
  virtual int32_t MessageBox(std::string_view text, std::string_view caption, uint32_t flags) {
    (void)text, (void)caption, (void)flags;
    return idCancel;
  }
  // The stone edit dialog; changes the point in place, true when confirmed.
  virtual bool EditStone(ZBadukStone& stone) {
    (void)stone;
    return false;
  }
  // The start-order dialog; changes the board's start colour and number on OK.
  virtual void AskStartOrder(ZBadukTable& table) { (void)table; }
  // File-open dialog with a filter; false when cancelled.
  virtual bool OpenFileDialog(std::string_view filter, TPickedFile& file) {
    (void)filter, (void)file;
    return false;
  }
  // The board of the temporary record window, filled with the moves found so
  // far before AskMovePoint; null when the host has no such window.
  virtual ZBadukTable* TempRecordTable() { return nullptr; }
  // Where move n was played; (0, 0) when the user cancels.
  virtual TPoint AskMovePoint(int16_t n) {
    (void)n;
    return {0, 0};
  }

  // Forms. A host shows the form's models as a window and returns when the
  // form has closed (its ModalResult is then set); the base cancels at once.
  virtual int32_t ShowModal(TForm& form);
  // A window of its own beside the others; the host keeps it until the user
  // closes it, then frees it. The base frees it at once.
  virtual void ShowForm(std::unique_ptr<TForm> form);
  // The platform's standard error box for an error's message.
  virtual void ShowError(std::string_view message) { MessageBox(message, {}, mbOK | mbIconError); }
};

// The host's services; the cancelling base class until a host installs its own.
IUiServices& DefaultUiServices();
void SetDefaultUiServices(IUiServices* services);  // null restores the base

}  // namespace pel
