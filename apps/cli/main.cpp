#include <cstdio>

int main() {
  std::puts("tavolin: not built yet");
  return 0;
}
