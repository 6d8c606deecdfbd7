/*
 * Rewrites the editor's game information, all code page 949 bytes, in the forms other record
 * formats use: the Info string cut into its fields, a player field cut into name and rank, dates
 * in SGF or editor form, an event with its edition, and Korean result phrases as SGF results. The
 * date, edition and result functions first turn the text into UTF-8, so the Korean words here
 * compare as written, and turn any text they add back into code page 949. Where the text does not
 * match, the converting functions give it back unchanged, EditionOfEvent gives empty, and
 * ReadInfoDate answers false.
 */
#include "formats/GameInfo.h"

#include <cstdio>

#include "text/Cp949.h"
#include "text/GenUtils.h"

namespace pel {

namespace {

// The phrases are matched in UTF-8, where the Korean words can be written as
// they read; the fields arrive and leave in code page 949.

// What stands between the colour and 승 (win) or 패 (loss), and the SGF reason.
struct TResultReason {
  std::string_view Korean;
  std::string_view Sgf;
};
// Matched only as the whole text between colour and 승 or 패, so order does not matter; a foul and a
// forfeit both give F.
constexpr TResultReason kReasons[] = {
    {"불계", "R"},  // by resignation
    {"시간", "T"},  // on time
    {"기권", "F"},  // by forfeit
    {"반칙", "F"},  // by a foul, which forfeits the game
};
// Results without a winner.
constexpr TResultReason kNoWinner[] = {
    {"무승부", "0"},
    {"무효", "Void"},
};

// Compared only with UTF-8 from Cp949ToUtf8, never with the raw field bytes.
constexpr std::string_view kBlack = "흑";
constexpr std::string_view kWhite = "백";
constexpr std::string_view kWin = "승";
constexpr std::string_view kLoss = "패";
constexpr std::string_view kPoints = "집";
constexpr std::string_view kHalf = "반";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) {
  // Empty is not all digits, so "3." and ".5" fail IsMargin.
  if (s.empty()) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// "3", "3.5", "0.25": a margin as SGF writes it.
bool IsMargin(std::string_view s) {
  const size_t dot = s.find('.');
  // Only the first dot splits; "3.5.1" fails because its fraction still holds a dot.
  if (dot == std::string_view::npos) return AllDigits(s);
  return AllDigits(s.substr(0, dot)) && AllDigits(s.substr(dot + 1));
}

bool EatPrefix(std::string_view& s, std::string_view p) {
  if (s.substr(0, p.size()) != p) return false;
  s.remove_prefix(p.size());
  return true;
}

bool EatSuffix(std::string_view& s, std::string_view p) {
  // The size check comes first because s.size() - p.size() would wrap for a short s.
  if (s.size() < p.size() || s.substr(s.size() - p.size()) != p) return false;
  s.remove_suffix(p.size());
  return true;
}

std::string WithoutBlanks(std::string_view utf8) {
  std::string out;
  for (char c : utf8)
    if (!IsBlank(c)) out += c;
  return out;
}

// The margin between colour and 승/패 in SGF form: "3집반" 3.5, "반집" 0.5, "2.5집" 2.5.
bool KoreanMargin(std::string_view s, std::string& margin) {
  // "반집" is taken whole, since its 반 stands before 집 rather than behind it.
  if (s == "반집") {
    margin = "0.5";
    return true;
  }
  const bool half = EatSuffix(s, kHalf);
  // For "3집반": 반 comes off, then 집, leaving "3", giving "3.5"; "2.5집반" fails because a half needs
  // a whole number in front.
  if (!EatSuffix(s, kPoints) || !IsMargin(s) || (half && !AllDigits(s))) return false;
  margin = std::string(s) + (half ? ".5" : "");
  return true;
}

// m must be 1 to 12; ReadInfoDate checks the month before it asks for the days.
int32_t DaysIn(int32_t y, int32_t m) {
  static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

}  // namespace

TInfoFields SplitInfoString(std::string_view info) {
  TInfoFields fields;
  for (std::string& f : fields) f = std::string(CutTokenView(info, ";"));
  return fields;
}

TPlayerName SplitPlayerRank(std::string_view field) {
  // The last blank splits: "a b 5d" gives name "a b" and rank "5d"; a trailing blank leaves the
  // rank empty.
  const size_t blank = field.rfind(' ');
  if (blank == std::string_view::npos) return {std::string(field), {}};
  return {std::string(field.substr(0, blank)), std::string(field.substr(blank + 1))};
}

bool ReadInfoDate(std::string_view text, TInfoDate& date) {
  const std::string utf8 = Cp949ToUtf8(text);
  std::string_view s = TrimView(utf8);
  int32_t numbers[3] = {0, 0, 0};
  size_t count = 0;
  while (!s.empty()) {
    size_t digits = 0;
    while (digits < s.size() && IsDigit(s[digits])) ++digits;
    // The first number must have exactly four digits and later ones at most two; a fourth number
    // fails.
    if (digits == 0 || count == 3) return false;
    if ((count == 0 && digits != 4) || (count > 0 && digits > 2)) return false;
    int32_t n = 0;
    for (size_t i = 0; i < digits; ++i) n = n * 10 + (s[i] - '0');
    numbers[count++] = n;
    s.remove_prefix(digits);
    // One separator behind each number; the Korean units may stand behind the last.
    const bool unit = EatPrefix(s, "년") || EatPrefix(s, "월") || EatPrefix(s, "일");
    if (!unit && !s.empty() && (s[0] == '/' || s[0] == '-' || s[0] == '.')) {
      s.remove_prefix(1);
      // A separator with nothing behind it, as in "2026/", fails.
      if (s.empty()) return false;
    } else if (!unit && !s.empty() && !IsBlank(s[0])) {
      return false;
    }
    s = TrimView(s);
  }
  // Year 0 is refused; a month or day left unread stays 0.
  if (count == 0 || numbers[0] == 0) return false;
  if (count >= 2 && (numbers[1] < 1 || numbers[1] > 12)) return false;
  if (count == 3 && (numbers[2] < 1 || numbers[2] > DaysIn(numbers[0], numbers[1]))) return false;
  date = {numbers[0], numbers[1], numbers[2]};
  return true;
}

std::string SgfDateText(std::string_view text) {
  TInfoDate d;
  // "2026.3" becomes "2026-03"; unreadable text passes through unchanged.
  if (!ReadInfoDate(text, d)) return std::string(text);
  char out[32];
  if (d.Month == 0) std::snprintf(out, sizeof out, "%04d", static_cast<int>(d.Year));
  else if (d.Day == 0) std::snprintf(out, sizeof out, "%04d-%02d", static_cast<int>(d.Year), static_cast<int>(d.Month));
  else std::snprintf(out, sizeof out, "%04d-%02d-%02d", static_cast<int>(d.Year), static_cast<int>(d.Month), static_cast<int>(d.Day));
  return out;
}

std::string EditorDateText(std::string_view text) {
  TInfoDate d;
  // Only a full date is rewritten: "2026-3" stays as it was.
  if (!ReadInfoDate(text, d) || d.Day == 0) return std::string(text);
  char out[32];
  std::snprintf(out, sizeof out, "%04d/%02d/%02d", static_cast<int>(d.Year), static_cast<int>(d.Month), static_cast<int>(d.Day));
  return out;
}

std::string SgfEventText(std::string_view edition, std::string_view name) {
  const std::string_view e = TrimView(edition);
  if (e.empty()) return std::string(name);
  // Edition "12" with name "국수전" gives "제12기 국수전"; an edition that is not all digits, "A", gives
  // "A 국수전".
  const std::string number = AllDigits(e) ? Utf8ToCp949("제") + std::string(e) : std::string(e);
  if (TrimView(name).empty()) return AllDigits(e) ? number + Utf8ToCp949("기") : number;
  if (name.find(number) != std::string_view::npos) return std::string(name);
  return AllDigits(e) ? number + Utf8ToCp949("기 ") + std::string(name) : number + " " + std::string(name);
}

std::string EditionOfEvent(std::string_view name) {
  const std::string utf8 = Cp949ToUtf8(name);
  std::string_view s = TrimView(utf8);
  if (!EatPrefix(s, "제")) return {};
  size_t digits = 0;
  while (digits < s.size() && IsDigit(s[digits])) ++digits;
  const std::string_view number = s.substr(0, digits);
  s.remove_prefix(digits);
  // "제기" and "제12" without 기 or 회 give empty.
  if (number.empty() || !(EatPrefix(s, "기") || EatPrefix(s, "회"))) return {};
  return std::string(number);
}

std::string SgfResultText(std::string_view korean) {
  // Blanks are removed first, so "흑 불계승" and "흑불계승" read alike.
  const std::string utf8 = WithoutBlanks(Cp949ToUtf8(korean));
  for (const TResultReason& r : kNoWinner)
    if (utf8 == r.Korean) return std::string(r.Sgf);
  std::string_view s = utf8;
  bool black;
  if (EatPrefix(s, kBlack)) black = true;
  else if (EatPrefix(s, kWhite)) black = false;
  else return std::string(korean);
  // A loss flips the winner: "백 불계패" gives "B+R".
  if (EatSuffix(s, kLoss)) black = !black;
  else if (!EatSuffix(s, kWin)) return std::string(korean);

  std::string reason;
  if (s.empty()) {
    reason.clear();  // a win without a margin: "B+"
  } else if (!KoreanMargin(s, reason)) {
    const TResultReason* found = nullptr;
    for (const TResultReason& r : kReasons)
      if (s == r.Korean) found = &r;
    if (!found) return std::string(korean);
    reason = found->Sgf;
  }
  return std::string(black ? "B+" : "W+") + reason;
}

}  // namespace pel
