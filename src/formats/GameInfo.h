#pragma once
// The editor's game information in the words of other record formats: the
// eleven fields of the Info string, a player's rank behind the name, dates,
// the event with its edition, and results as Korean phrases and as SGF has
// them. All text is code page 949 bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pel {

// The fields of the Info string, in its order.
enum TInfoField : uint8_t {
  ifNum,     // edition of the tournament ("기수")
  ifName,    // tournament ("기전명")
  ifStep,    // stage ("단계")
  ifBlack,   // Black and rank ("흑번" + " " + "흑기력")
  ifBTime,   // time used by Black ("흑소비시간")
  ifWhite,   // White and rank
  ifWTime,   // time used by White
  ifTNum,    // number of moves ("총수")
  ifDate,    // date ("대국일")
  ifPlace,   // place ("대국장소")
  ifResult,  // result ("대국결과")
  ifCount
};

using TInfoFields = std::array<std::string, ifCount>;

// Cut as the editor cuts it: eleven pieces at ";", missing ones empty, the rest ignored.
TInfoFields SplitInfoString(std::string_view info);

struct TPlayerName {
  std::string Name;
  std::string Rank;
};

// The editor shows a player as the name, a blank and the rank, whether it
// read them from an SGF file or from a record's INFORMATION section; so the
// text after the last blank is the rank, and a text without a blank is a name.
TPlayerName SplitPlayerRank(std::string_view field);

struct TInfoDate {
  int32_t Year = 0;
  int32_t Month = 0;  // 0: the year only
  int32_t Day = 0;    // 0: year and month only
};

// A date with a four-digit year first: "2026/03/14", "2026-3-14",
// "2026.03.14", "2026년 3월 14일", also without the day or the month. False
// for anything else and for a month or day that does not exist.
bool ReadInfoDate(std::string_view text, TInfoDate& date);
// "YYYY-MM-DD" (or "YYYY-MM", "YYYY") when the text reads as a date; the text otherwise.
std::string SgfDateText(std::string_view text);
// "yyyy/mm/dd" as the editor writes dates, when the text reads as a full date; the text otherwise.
std::string EditorDateText(std::string_view text);

// The SGF event: the tournament with its edition ("제12기 국수전"), unless
// the name already carries the edition.
std::string SgfEventText(std::string_view edition, std::string_view name);
// The edition a tournament name starts with ("제12회 ..." gives "12"); empty when none.
std::string EditionOfEvent(std::string_view name);

// Korean result phrases as SGF results: "흑 불계승" B+R, "백 3집반승" W+3.5,
// "흑 시간승" B+T, losses too ("백 불계패" B+R); anything else comes back unchanged.
std::string SgfResultText(std::string_view korean);

}  // namespace pel
