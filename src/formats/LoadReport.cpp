/*
 * Gathers what a reader could not load and tells it in one message box: the first cut-off text,
 * the list of skipped parts, and a count of characters replaced by "?", joined by Text in that
 * order. Readers call the adding methods while loading and Show once at the end; Show does nothing
 * when nothing was added.
 */
#include "formats/LoadReport.h"

#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "platform/UiServices.h"

namespace pel {

void TLoadReport::CutOff(std::string_view text) {
  // Only the first cut-off text is kept; later calls change nothing.
  if (cutOff_.empty()) cutOff_ = std::string(text);
}

void TLoadReport::CutOff() { CutOff(Utf8ToCp949("파일이 중간에 끊겼습니다.")); }

void TLoadReport::Skipped(std::string_view what, int64_t n, std::string_view unit) {
  // Counts of zero or less add nothing, so callers can pass their counters unchecked.
  if (n <= 0) return;
  std::string part(what);
  part.append(std::to_string(n)).append(unit);
  skipped_.push_back(std::move(part));
}

void TLoadReport::Skipped(std::string_view what) { skipped_.emplace_back(what); }

void TLoadReport::MovesPastLast(int64_t n) {
  Skipped(Utf8ToCp949(std::to_string(ZBadukTable::kLastOrderNo) + "번째 수 다음의 수 "), n, Utf8ToCp949("개"));
}

void TLoadReport::Replaced(int64_t characters) {
  // Negative counts are ignored; positive ones add up over all calls.
  if (characters > 0) replaced_ += characters;
}

void TLoadReport::Add(const TDataReport& data) {
  if (data.CutOff) CutOff();
  MovesPastLast(data.MovesPastLast);
  Skipped(Utf8ToCp949("범위(" + std::to_string(ZBadukTable::kFirstOrderNo) + "~" +
                      std::to_string(ZBadukTable::kLastOrderNo) + ") 밖이거나 첫 수 뒤에 있는 시작 수순 "),
          data.StartsRefused, Utf8ToCp949("개"));
}

std::string TLoadReport::Text() const {
  std::string text = cutOff_;
  if (!skipped_.empty()) {
    if (!text.empty()) text += ' ';
    // All skipped parts follow one lead sentence, joined by ", " and closed by a period.
    text += Utf8ToCp949("기보의 일부를 읽지 않았습니다: ");
    for (size_t i = 0; i < skipped_.size(); ++i) {
      if (i > 0) text += ", ";
      text += skipped_[i];
    }
    text += '.';
  }
  if (replaced_ > 0) {
    if (!text.empty()) text += ' ';
    text += Utf8ToCp949("코드 페이지 949에 없는 글자 " + std::to_string(replaced_) + "개를 \"?\"로 바꿨습니다.");
  }
  return text;
}

void TLoadReport::Show(IUiServices& ui) const {
  if (Empty()) return;
  ui.MessageBox(Text(), {}, mbOK | mbIconInformation);
}

}  // namespace pel
