#pragma once
// RIFF WAVE files: their fields, and their PCM decoded into the samples a
// host plays.

#include <cstdint>
#include <span>

#include "platform/Sound.h"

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

// PCM of 8, 16, 24 or 32 bits a sample, any number of channels, as signed
// 16-bit samples (8-bit PCM is unsigned around 128; wider samples keep their
// top 16 bits). A last frame cut short is dropped. False, with `sound`
// empty, for anything else or a file without a whole frame.
bool DecodeWaveSamples(std::span<const uint8_t> file, TSoundSamples& sound);

// WAV_SETSTONE, the sound of a stone put down, decoded on first use.
const TSoundSamples& StoneSoundSamples();

}  // namespace pel
