#pragma once
// The fields of a RIFF WAVE file that decide whether it can be played as is.

#include <cstdint>
#include <span>

namespace pel {

struct WaveInfo {
  uint16_t FormatTag = 0;  // 1 = PCM
  uint16_t Channels = 0;
  uint32_t SamplesPerSec = 0;
  uint16_t BitsPerSample = 0;
  std::span<const uint8_t> Samples;  // the "data" chunk, inside the file's bytes
};

// Walks the chunks of a RIFF WAVE file; false when the "fmt " or "data" chunk is
// missing or runs past the end of the bytes.
bool ParseWave(std::span<const uint8_t> file, WaveInfo& info);

}  // namespace pel
