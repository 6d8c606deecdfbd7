/*
 * Reads a RIFF WAVE buffer by walking its chunks after the 12-byte header. It takes the playback
 * fields from the "fmt " chunk and stops at the first "data" chunk. Samples is a subspan of the
 * input, so it is valid only while the caller's bytes are.
 */
#include "render/WaveHeader.h"

#include <cstring>

namespace pel {

namespace {

// Reads the four bytes as little-endian, whatever the host's byte order.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool ParseWave(std::span<const uint8_t> file, WaveInfo& info) {
  info = WaveInfo();
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
    return false;
  bool haveFormat = false;
  size_t pos = 12;
  // pos never passes file.size(), so this subtraction cannot wrap.
  while (file.size() - pos >= 8) {
    const uint8_t* chunk = file.data() + pos;
    const size_t size = U32(chunk + 4);
    pos += 8;
    // Comparing against the remaining bytes avoids overflowing pos + size.
    if (size > file.size() - pos) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The fields read below need 16 bytes of chunk data; the bit depth is at data offset 14.
      if (size < 16) return false;
      info.FormatTag = U16(chunk + 8);
      info.Channels = U16(chunk + 10);
      info.SamplesPerSec = U32(chunk + 12);
      info.BitsPerSample = U16(chunk + 22);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A "data" chunk that comes before "fmt " is rejected.
      if (!haveFormat) return false;
      info.Samples = file.subspan(pos, size);
      return true;
    }
    // A chunk of size 5 advances pos by 6.
    pos += size + (size & 1);  // chunks are word aligned
    if (pos > file.size()) return false;
  }
  return false;
}

}  // namespace pel
