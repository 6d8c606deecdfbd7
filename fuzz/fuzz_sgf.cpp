// Arbitrary bytes as a file of the SGF and MGT reader.

#include "reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"game.sgf", "game.MGT"};
  return pel::fuzz::LoadAs(kNames, data, size);
}
