#include "forms/RecordExport.h"

#include <utility>
#include <vector>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "text/GenUtils.h"
#include "formats/RecordFile.h"
#include "forms/TavolinMain.h"
#include "widgets/Controls.h"
#include "platform/UiServices.h"

namespace pel {

namespace {

// Answers every question as a user who only reads: OK, cancel, no point.
class TQuietUi : public IUiServices {
 public:
  int32_t MessageBox(std::string_view text, std::string_view, uint32_t flags) override {
    const uint32_t icon = flags & 0xF0;
    if (icon == mbIconWarning || icon == mbIconError) {
      if (error.empty()) error = std::string(text);
    } else {
      notes.emplace_back(text);
    }
    return idOK;
  }
  std::string error;
  std::vector<std::string> notes;
};

bool HoldsGame(const ZBadukTable& t) {
  if (!t.MoveList().empty() || t.HasMoves()) return true;
  for (int32_t y = 1; y <= t.BoardSize(); ++y)
    for (int32_t x = 1; x <= t.BoardSize(); ++x)
      if (t.Stone(x, y)->StoneType() != stNone) return true;
  return false;
}

}  // namespace

TExportResult ExportEditor(TFrmTavolinMain& editor, const TExportOptions& options) {
  TExportResult result;
  ZBadukTable& table = editor.Table();
  const std::string text = editor.Part<TMemo>("MemoText").Text();
  if (options.Format == TExportFormat::efSgf) {
    result.Bytes = WriteSgf(table, {editor.GetInfoString(), text}, options.Charset);
    // The seconds of each move have no place in SGF.
    bool timed = false;
    for (const ZMoveRecord& r : table.MoveList()) timed = timed || (r.Kind == 0 && r.Seconds != 0);
    if (timed) result.Notes.push_back(Utf8ToCp949("SGF 파일에는 수마다 쓴 시간을 담을 수 없어 뺐습니다."));
  } else {
    // The Data string shows the last move on its way out; the editor goes
    // back to the move it showed, silently.
    const int32_t shown = table.OrderNo();
    const bool sound = table.SoundEnabled();
    table.SetSoundEnabled(false);
    result.Bytes = WriteBdw(table, editor.GetInfoString());
    table.SetOrderNo(shown);
    table.SetSoundEnabled(sound);
    if (!TrimView(text).empty()) result.Notes.push_back(Utf8ToCp949("BDW 파일에는 해설(내용)을 담을 수 없어 뺐습니다."));
  }
  result.Ok = true;
  return result;
}

TExportResult ExportRecordFile(const std::string& path, const TExportOptions& options) {
  TExportResult result;
  // A missing file is named as missing whatever its name says it holds.
  std::vector<uint8_t> bytes;
  switch (ReadFileBytes(path, bytes)) {
    case TFileRead::frRead: return ExportRecordData(path, bytes, options);
    case TFileRead::frCannotOpen:
      result.Error = Utf8ToCp949("파일을 열 수 없습니다: " + path) + "\r\n" + CannotOpenReason(path);
      break;
    case TFileRead::frTooLarge: {
      TQuietUi ui;
      ShowRecordTooLarge(ui);
      result.Error = std::move(ui.error);
      break;
    }
  }
  return result;
}

TExportResult ExportRecordData(const std::string& name, std::span<const uint8_t> bytes,
                               const TExportOptions& options) {
  TExportResult result;
  TQuietUi ui;
  // A new editor for every file: nothing of the last file stays behind.
  TFrmTavolinMain editor(&ui);
  ZBadukTable& table = editor.Table();
  if (!options.OptionString.empty()) table.SetOptionString(options.OptionString);
  table.SetSoundEnabled(false);
  editor.OpenRecordData(name, bytes);
  table.SetSoundEnabled(false);
  result.Notes = std::move(ui.notes);
  if (!ui.error.empty()) {
    result.Error = std::move(ui.error);
    return result;
  }
  if (!HoldsGame(table)) {
    result.Error = Utf8ToCp949("기보에 수도 배치도 없습니다.");
    return result;
  }
  TExportResult written = ExportEditor(editor, options);
  written.Notes.insert(written.Notes.begin(), result.Notes.begin(), result.Notes.end());
  return written;
}

}  // namespace pel
