// Random text at the control's interface: puts of Data, Info and Text (as
// UTF-16 code units, lone surrogates included, or as UTF-8), puts of the
// other members with values of every kind, gets, restoring from page
// parameters, and the editor's navigation in between. Nothing may crash or
// hang, and every call must come back with an HRESULT.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzBytes.h"
#include "control/TavolinImpl.h"
#include "forms/TavolinMain.h"
#include "widgets/FormControls.h"

namespace {

using namespace pel;

struct Reader : FuzzBytes {
  using FuzzBytes::FuzzBytes;

  // A text of up to 255 units: code units two bytes each, or UTF-8 bytes.
  std::u16string Text() {
    const uint8_t head = Byte();
    const size_t length = head & 0x7F;
    std::u16string text;
    if (head & 0x80) {
      for (size_t i = 0; i < length && More(); ++i)
        text.push_back(static_cast<char16_t>(Byte() | Byte() << 8));
    } else {
      std::string utf8;
      for (size_t i = 0; i < length * 2 && More(); ++i) utf8.push_back(static_cast<char>(Byte()));
      text = Utf8ToWide(utf8);
    }
    return text;
  }

  TVariant Value() {
    switch (Byte() % 5) {
      case 0: return TVariant::Bool(Byte() & 1);
      case 1: return TVariant::I2(static_cast<int16_t>(Byte() | Byte() << 8));
      case 2: return TVariant::I4(static_cast<int32_t>(Byte() | Byte() << 8 | Byte() << 16 | Byte() << 24));
      case 3: return TVariant::Bstr(Text());
      default: return TVariant();
    }
  }
};

constexpr std::array<std::string_view, 3> kGame = {"Data", "Info", "Text"};
constexpr std::array<std::string_view, 9> kActions = {"GoFirst", "GoPrev",     "GoNext",     "GoLast",     "GoBack",
                                                      "ShowRuller", "ShowOrderNo", "EditZoomOut", "EditCutEvent"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No host: every question is cancelled, timers and sound are silent.
  TTavolin control;
  Reader in{data, size};
  int steps = 0;
  while (in.More() && ++steps < 200) {
    const uint8_t op = in.Byte();
    switch (op % 7) {
      case 0:
      case 1:
        control.Put(kGame[op / 7 % 3], TVariant::Bstr(in.Text()));
        break;
      case 2: {
        TVariant v;
        control.Get(std::array<std::string_view, 4>{"Data", "Info", "Text", "HtmlObject"}[op / 7 % 4], v);
        break;
      }
      case 3: {
        const auto members = TavolinMembers();
        const TMemberInfo& m = members[in.Byte() % members.size()];
        const TVariant value = in.Value();
        control.Invoke(m.DispId, (op & 0x80) ? TInvokeKind::PropertyPutRef : TInvokeKind::PropertyPut,
                       std::span<const TVariant>(&value, 1), nullptr);
        TVariant back;
        control.Invoke(m.DispId, TInvokeKind::PropertyGet, {}, &back);
        break;
      }
      case 4: {
        std::array<std::u16string, 3> params{in.Text(), in.Text(), in.Text()};
        const uint8_t present = in.Byte();
        control.LoadFromParams([&](std::string_view name, std::u16string& value) {
          for (size_t i = 0; i < kGame.size(); ++i) {
            if (name == kGame[i] && (present >> i & 1)) {
              value = params[i];
              return true;
            }
          }
          return false;
        });
        break;
      }
      case 5:
        control.MainForm().Part<TAction>(kActions[in.Byte() % kActions.size()]).Execute();
        break;
      default: {
        // The jump box and the interval box, as a user types into them.
        const std::string text = WideToCp949(in.Text());
        if (op & 0x80) control.MainForm().Part<TComboBox>("ComboOrderNo").UserText(text);
        else control.MainForm().Part<TComboBox>("ComboAutoPlay").UserSelect(in.Byte() % 12);
        break;
      }
    }
  }
  return 0;
}
