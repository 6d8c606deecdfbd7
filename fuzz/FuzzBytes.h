#pragma once

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes read one at a time; past the end every byte is 0, so a
// target's own readers never need to check the length.
struct FuzzBytes {
  FuzzBytes(const uint8_t* bytes, size_t count) : data(bytes), size(count) {}
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
  bool More() const { return pos < size; }
  uint8_t Byte() { return pos < size ? data[pos++] : 0; }
};
