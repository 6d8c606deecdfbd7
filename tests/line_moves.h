#pragma once
// A Data string of n moves without captures, for stepping through a game:
// black along row 1 (then 5), white along row 3 (then 7), column by column.

#include <string>

namespace pel::fixtures {

inline std::string LineMoves(int n) {
  std::string data;
  for (int i = 1; i <= n; ++i) {
    const int x = (i - 1) % 19 + 1, y = (i - 1) / 19 * 4 + (i % 2 ? 1 : 3);
    data.append("O").append(std::to_string(i)).append(i % 2 ? "=B," : "=W,");
    data.append(std::to_string(x)).append(",").append(std::to_string(y)).append(";");
  }
  return data;
}

}  // namespace pel::fixtures
