// The BDW writer: the Data string, eight entries to a line, and the
// "INFORMATION" section with the keys the editor's information page reads.
//
// The section follows the Data string in the same file, so the Data string
// reader sees it as one last entry whose key starts with "[" and skips it;
// a ";" in a value would cut it into entries, but the Info string's fields
// cannot hold one. The editor joins the name and the rank of a player with
// a blank, so the text behind the last blank goes back to the rank key. The
// move count and the result are written as the information holds them (as a
// file gave them, or the editor shows them); the count falls back on the
// board's when the field is empty.

#include <array>

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "formats/GameInfo.h"
#include "text/GenUtils.h"
#include "formats/RecordWriter.h"
#include "text/ProfileFile.h"

namespace pel {

namespace {

constexpr int kEntriesPerLine = 8;

// A value the profile reader gives back as written: one line, and blanks or
// quotes at its ends kept inside a pair of quotes, which the reader takes off.
std::string ProfileValue(std::string_view text) {
  std::string v(text);
  for (char& c : v)
    if (c == '\r' || c == '\n') c = ' ';
  v = std::string(CutCp949(v, kProfileValueMax));
  const bool guard = !v.empty() && (IsBlank(v.front()) || IsBlank(v.back()) || v.front() == '"' ||
                                    v.front() == '\'');
  return guard ? "\"" + v + "\"" : v;
}

}  // namespace

std::string WriteBdw(ZBadukTable& table, std::string_view infoString) {
  std::string out;
  const std::string data = table.GetDataString();
  std::string_view rest = data;
  int count = 0;
  while (!rest.empty()) {
    const size_t end = rest.find(';');
    const std::string_view entry = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
    rest.remove_prefix(entry.size());
    out.append(entry);
    if (++count % kEntriesPerLine == 0 || rest.empty()) out += "\r\n";
  }

  const TInfoFields info = SplitInfoString(infoString);
  const TPlayerName black = SplitPlayerRank(info[ifBlack]);
  const TPlayerName white = SplitPlayerRank(info[ifWhite]);
  // An SGF event names its edition; so does the edition key.
  const std::string edition = TrimView(info[ifNum]).empty() ? EditionOfEvent(info[ifName]) : info[ifNum];
  const std::array<std::pair<std::string_view, std::string>, 13> keys{{
      {"기수", edition},
      {"기전명", info[ifName]},
      {"단계", info[ifStep]},
      {"흑번", black.Name},
      {"흑기력", black.Rank},
      {"흑소비시간", info[ifBTime]},
      {"백번", white.Name},
      {"백기력", white.Rank},
      {"백소비시간", info[ifWTime]},
      {"총수", TrimView(info[ifTNum]).empty() ? std::to_string(table.OrderNum()) : info[ifTNum]},
      {"대국일", EditorDateText(info[ifDate])},
      {"대국장소", info[ifPlace]},
      {"대국결과", info[ifResult]},
  }};
  out += "[INFORMATION]\r\n";
  for (const auto& [key, value] : keys) out += Utf8ToCp949(key) + "=" + ProfileValue(value) + "\r\n";
  return out;
}

}  // namespace pel
