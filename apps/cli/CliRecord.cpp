#include "CliRecord.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <utility>

#include "CliText.h"
#include "NativeFiles.h"
#include "board/PointNames.h"
#include "text/Cp949.h"
#include "text/GenUtils.h"
#include "formats/RecordFile.h"
#include "platform/Errors.h"
#include "platform/UiServices.h"

namespace pel::cli {

namespace {

// "] 수를 입력해 주세요."
constexpr std::string_view kAskTail = "] \xBC\xF6\xB8\xA6 \xC0\xD4\xB7\xC2\xC7\xD8 \xC1\xD6\xBC\xBC\xBF\xE4.";

}  // namespace

int32_t TCliUi::MessageBox(std::string_view text, std::string_view, uint32_t flags) {
  // Lines as the terminal ends them; nothing else in the text acts on it.
  std::string lines = Cp949ToUtf8(text);
  for (size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) lines.erase(at, 1);
  // What the command line lost goes on the line of the file's own report: one line a file.
  if ((flags & 0xF0) == mbIconInformation)
    if (const std::string lost = TakeCommandLineLoss(); !lost.empty()) lines += ' ' + lost;
  std::fprintf(stderr, "tavolin: %s\n", EscapeControls(lines, "\n").c_str());
  if ((flags & 0xF0) == mbIconWarning || (flags & 0xF0) == mbIconError) failed = true;
  return idOK;
}

TPoint TCliUi::AskMovePoint(int16_t n) {
  if (!::isatty(STDIN_FILENO)) return {0, 0};
  std::string prompt = "[";
  prompt += std::to_string(n);
  prompt += kAskTail;
  for (;;) {
    std::fprintf(stderr, "%s ", Cp949ToUtf8(prompt).c_str());
    std::fflush(stderr);
    std::string line;
    if (!std::getline(std::cin, line)) return {0, 0};
    line = Trim(line);
    if (line.empty()) return {0, 0};
    int32_t x = 0, y = 0;
    if (ParsePointName(line, x, y)) return {x, y};
    std::fprintf(stderr, "tavolin: '%s' is not a point; type e.g. D4 or 4,4, or nothing to stop\n", line.c_str());
  }
}

void ReportUnreadable(const std::string& path) {
  std::string why = WhyUnreadable(path, kMaxRecordFileSize);
  if (why.empty()) why = "it could not be read";
  // The name as the command line gave it, with nothing in it that acts on a terminal.
  std::fprintf(stderr, "tavolin: Cannot open file \"%s\": %s.\n", EscapeControls(path).c_str(), why.c_str());
}

bool CheckReadable(const std::string& path) {
  if (path == "-" || WhyUnreadable(path, kMaxRecordFileSize).empty()) return true;
  ReportUnreadable(path);
  return false;
}

bool ReadRecordInput(const std::string& path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  if (path != "-") {
    if (!CheckReadable(path)) return false;
    if (TryReadFileBytes(path, bytes)) return true;
    ReportUnreadable(path);
    return false;
  }
  // Standard input has the size limit of a record file.
  uint8_t block[65536];
  size_t n = 0;
  while (bytes.size() <= kMaxRecordFileSize && (n = std::fread(block, 1, sizeof block, stdin)) > 0)
    bytes.insert(bytes.end(), block, block + n);
  std::string why;
  if (bytes.size() > kMaxRecordFileSize) why = "it is larger than " + std::to_string(kMaxRecordFileSize >> 20) + " MB";
  else if (std::ferror(stdin)) why = "it could not be read";
  if (why.empty()) return true;
  std::fprintf(stderr, "tavolin: Cannot read the record from standard input: %s.\n", why.c_str());
  bytes.clear();
  return false;
}

std::string WhyNotOverInput(const std::string& output, const std::string& input) {
  TFileId out, in;
  if (!FileIdOf(output, out) || !FileIdOf(input, in) || out != in) return {};
  return "it is the record file " + EscapeControls(input);
}

bool LoadRecordForCli(ZBadukTable& board, const std::string& path, bool makeMoves, std::string& info) {
  std::vector<uint8_t> bytes;
  if (!ReadRecordInput(path, bytes)) return false;
  TCliUi ui;
  board.SetUiServices(&ui);
  board.SetMakeEvtOnLoad(makeMoves);
  bool ok = true;
  TRecordLoad result;
  try {
    LoadRecordData(board, path, bytes, result);
    // A file with nothing readable in it fails too; the loader's box has said so on stderr.
    ok = !result.FoundNothing;
  } catch (const ConversionError& e) {
    std::fprintf(stderr, "tavolin: %s\n", Cp949ToUtf8(e.what()).c_str());
    ok = false;
  }
  info = std::move(result.Info);
  board.SetUiServices(nullptr);
  // The command line never makes a sound; the loader turns it back on.
  board.SetSoundEnabled(false);
  return ok && !ui.failed;
}

}  // namespace pel::cli
