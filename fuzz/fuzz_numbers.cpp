// Start numbers and move numbers at and beyond the ends of their range,
// through the editor: Data strings put as a page puts them, record files of
// every kind opened as the user opens them, then navigation, deleting moves,
// the jump box and the start-order dialog. The jump list must hold the game's
// move numbers and nothing else, every number must stay in its range, and the
// Data string written must read back as itself. A broken rule traps.

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzBytes.h"
#include "board/BadukTable.h"
#include "text/GenUtils.h"
#include "forms/TavolinMain.h"
#include "widgets/FormControls.h"
#include "platform/UiServices.h"

namespace {

using namespace pel;

// The numbers that broke things once, and their neighbours.
constexpr std::array<int64_t, 20> kNumbers = {
    INT32_MIN, -2000000000, -16000000, -32769, -32768, -1, 0, 1, 2, 49, 50, 9999, 10000,
    32765,     32766,       32767,     32768,  65535,  65536, INT32_MAX};

struct Reader : FuzzBytes {
  using FuzzBytes::FuzzBytes;
  int64_t Number() {
    const uint8_t b = Byte();
    if (b < 200) return kNumbers[b % kNumbers.size()];
    return static_cast<int32_t>(Byte() | Byte() << 8 | Byte() << 16 | static_cast<uint32_t>(Byte()) << 24);
  }
  int Point() { return Byte() % 21; }
};

// Answers the delete question with Yes or No and the start-order dialog with
// a number from the input; every other box with OK.
class TUi : public IUiServices {
 public:
  explicit TUi(Reader& in) : in_(in) {}
  int32_t MessageBox(std::string_view, std::string_view, uint32_t flags) override {
    if ((flags & 0xF) == mbYesNo) return (in_.Byte() & 1) ? idYes : idNo;
    return idOK;
  }
  int32_t ShowModal(TForm& form) override {
    if (auto* dialog = dynamic_cast<TDescribedForm*>(&form)) {
      if (auto* spin = dynamic_cast<TSpinEdit*>(dialog->FindComponent("SpinOrderNo")))
        spin->UserText(std::to_string(in_.Number()));
      if (auto* ok = dynamic_cast<TButtonControl*>(dialog->FindComponent("BitBtn1"))) ok->Click();
    }
    if (!form.Closed()) form.Close();
    return form.ModalResult();
  }

 private:
  Reader& in_;
};

// A game as text: P entries with any number, moves with their numbers,
// moves onto occupied points, passes, removals and setup.
std::string Data(Reader& in) {
  std::string d;
  const int entries = in.Byte() % 24;
  for (int i = 0; i < entries; ++i) {
    const uint8_t kind = in.Byte();
    switch (kind % 5) {
      case 0: d += std::string("P=") + ((kind & 8) ? "W," : "B,") + std::to_string(in.Number()) + ";"; break;
      case 1: d += "O" + std::to_string(in.Number()) + "=B," + std::to_string(in.Point()) + "," + std::to_string(in.Point()) + ";"; break;
      case 2: d += "O0=X,0,0;"; break;
      case 3: d += "D1=W," + std::to_string(in.Point()) + "," + std::to_string(in.Point()) + ";"; break;
      default: d += "S1=" + std::to_string(in.Point()) + "," + std::to_string(in.Point()) + ",2,0,;"; break;
    }
  }
  // Many passes at once reach the last number quickly.
  if (in.Byte() == 0xFF) {
    const int passes = 32700 + in.Byte();
    for (int i = 0; i < passes; ++i) d += "O1=X,0,0;";
  }
  return d;
}

// A record file of some kind whose numbers come from the input.
std::string File(Reader& in, std::string& ext) {
  switch (in.Byte() % 3) {
    case 0:
      ext = ".bdw";
      return Data(in) + "\r\n[INFORMATION]\r\n";
    case 1: {
      ext = ".sgf";
      std::string s = "(;SZ[19]MN[" + std::to_string(in.Number()) + "]";
      const int moves = in.Byte() % 16;
      for (int i = 0; i < moves; ++i) {
        s += (i % 2 ? ";W[" : ";B[");
        s += static_cast<char>('a' + in.Byte() % 20);
        s += static_cast<char>('a' + in.Byte() % 20);
        s += "]";
        if (in.Byte() & 1) s += "MN[" + std::to_string(in.Number()) + "]";
      }
      return s + ")";
    }
    default: {
      ext = ".bdx";
      const int64_t count = in.Number();
      std::string s = "[MAIN]\r\nEVENTNUM=" + std::to_string(count) + "\r\n";
      const int moves = in.Byte() % 16;
      for (int i = 1; i <= moves; ++i)
        s += "O" + std::to_string(i) + "=0," + std::to_string(in.Byte() % 20) + "," + std::to_string(in.Byte() % 20) + "\r\n";
      return s;
    }
  }
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckGame(TFrmTavolinMain& editor) {
  ZBadukTable& t = editor.Table();
  Check(ZBadukTable::InOrderRange(t.StartOrderNo()));
  Check(t.OrderNum() == 0 || (t.OrderNum() >= t.StartOrderNo() - 1 && t.OrderNum() <= ZBadukTable::kLastOrderNo));
  // The jump list: one item per number the game holds, none without moves.
  const auto& items = editor.Part<TComboBox>("ComboOrderNo").Items();
  const int64_t held = t.HasMoves() ? int64_t{t.OrderNum()} - t.StartOrderNo() + 1 : 0;
  Check(static_cast<int64_t>(items.size()) == held);
  Check(items.empty() || items.front() == std::to_string(t.StartOrderNo()));
  // What is written reads back as itself, with no number wrapped.
  const int32_t shown = t.OrderNo();
  const std::string data = t.GetDataString();
  Check(data.find("O-") == std::string::npos && data.find("D-") == std::string::npos);
  ZBadukTable back;
  back.SetOptionString(t.OptionString());
  TDataReport report;
  back.SetDataString(data, &report);
  Check(!report.Any());
  Check(back.GetDataString() == data);
  t.SetOrderNo(shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  TUi ui(in);
  TFrmTavolinMain editor(&ui);
  editor.Table().SetSoundEnabled(false);
  static const std::string base = "/tmp/pelmorat-fuzz-numbers-" + std::to_string(::getpid());
  constexpr std::array<std::string_view, 8> kActions = {"GoFirst", "GoPrev", "GoNext", "GoLast",
                                                        "GoBack",  "GoBack", "EditCutEvent", "EditStartOrder"};
  int steps = 0;
  while (in.More() && ++steps < 64) {
    const uint8_t op = in.Byte();
    switch (op % 5) {
      case 0:
        editor.PutDataString(Data(in));
        break;
      case 1: {
        std::string ext;
        const std::string bytes = File(in, ext);
        const std::string path = base + ext;
        if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
          std::fwrite(bytes.data(), 1, bytes.size(), f);
          std::fclose(f);
          editor.OpenRecordFile(path);
          std::remove(path.c_str());
        }
        break;
      }
      case 2:
        editor.Part<TAction>(kActions[in.Byte() % kActions.size()]).Execute();
        break;
      case 3:
        editor.Part<TComboBox>("ComboOrderNo").UserText(std::to_string(in.Number()));
        break;
      default:
        // A move on the board, as a click plays it.
        editor.Table().PlayMove(in.Point(), in.Point(), 0, true);
        editor.Table().SetError(erNone);
        break;
    }
    CheckGame(editor);
  }
  return 0;
}
