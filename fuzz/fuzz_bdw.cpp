// Arbitrary bytes as a file of the BDW reader.

#include "reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"game.bdw"};
  return pel::fuzz::LoadAs(kNames, data, size);
}
