// Arbitrary bytes as a file of the EPS reader.

#include "reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"game.bdt.eps"};
  return pel::fuzz::LoadAs(kNames, data, size);
}
