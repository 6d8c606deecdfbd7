// The helpers that shape information read from record files.
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "text/GenUtils.h"
#include "forms/TavolinMain.h"

namespace pel {

namespace {

bool IsLeap(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t DaysIn(int32_t y, int32_t m) {
  static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

int32_t CurrentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

// One number of a date: digits, blanks around them allowed.
bool DateNumber(std::string_view part, int32_t& value, size_t& digits) {
  part = TrimView(part);
  if (part.empty() || part.size() > 4) return false;
  value = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  digits = part.size();
  return true;
}

}  // namespace

std::string NormalizeDate(std::string_view text) {
  std::vector<int32_t> numbers;
  std::vector<size_t> widths;
  std::string_view rest = text;
  for (;;) {
    const size_t slash = rest.find('/');
    int32_t n = 0;
    size_t digits = 0;
    if (!DateNumber(rest.substr(0, slash), n, digits)) return std::string(text);
    numbers.push_back(n);
    widths.push_back(digits);
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  if (numbers.size() < 2 || numbers.size() > 3) return std::string(text);
  // Year, month, day; two numbers are a month and day of this year.
  int32_t y = numbers.size() == 3 ? numbers[0] : CurrentYear();
  const int32_t m = numbers[numbers.size() - 2];
  const int32_t d = numbers.back();
  // A year of one or two digits: 00 to 68 this century, 69 to 99 the last.
  if (numbers.size() == 3 && widths[0] <= 2) y += y <= 68 ? 2000 : 1900;
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysIn(y, m)) return std::string(text);
  char out[40];
  std::snprintf(out, sizeof out, "%04d/%02d/%02d", y, m, d);
  return out;
}

std::string FormatSeconds(int32_t seconds) {
  const int32_t hours = seconds / 3600;
  const int32_t minutes = (seconds % 3600) / 60;
  const int32_t secs = seconds % 60;
  return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(secs);
}

}  // namespace pel
