// Arbitrary bytes as a file of the BDL family (moves, diagrams, split parts).

#include "reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"game.bdl", "game.BDT", "game.b01", "game.x7"};
  return pel::fuzz::LoadAs(kNames, data, size);
}
