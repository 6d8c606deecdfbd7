#include "CliBoard.h"

#include "CliRecord.h"
#include "CliText.h"
#include "formats/Cp949.h"

namespace pel::cli {

std::unique_ptr<ZBadukTable> MakeEditorBoard() {
  auto board = std::make_unique<ZBadukTable>();
  board->SetInputMode(modeEdit);
  board->SetAlignHorizontal(ahCenter);
  board->SetAlignVertical(avCenter);
  board->SetMyStoneType(stNone);
  board->SetRecordTime(false);
  board->SetShowImageBack(false);
  board->SetColor(RGB(253, 210, 124));
  board->SetOptionString("BoardSize=19;BoardColor=WoodColor;ShowOrderNo=1;ShowRuller=1;SoundEnabled=0;");
  return board;
}

bool LoadGame(ZBadukTable& board, const Args& args) {
  if (const std::string* options = args.Value("--options")) board.SetOptionString(FromCommandLine(*options));
  // The command line never makes a sound, whatever the options say.
  board.SetSoundEnabled(false);

  const std::string* data = args.Value("--data");
  if (data && !args.positionals.empty()) throw UsageError("give either --data or a record file, not both");
  if (data) {
    board.SetDataString(FromCommandLine(*data));
    return true;
  }
  if (!args.positionals.empty()) {
    std::string info;
    return LoadRecordForCli(board, args.positionals[0], args.Has("--make-moves"), info);
  }
  throw UsageError("no game given: use --data STRING or a record file");
}

std::string ToUtf8(const std::string& cp949) { return Cp949ToUtf8(cp949); }

}  // namespace pel::cli
