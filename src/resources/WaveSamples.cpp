/*
 * Turns WAVE bytes into signed 16-bit samples, interleaved by channel. It also provides the stone
 * placement sound, built once for the process, either from the packed 8-bit samples or by decoding
 * the embedded WAV file.
 */
#include "resources/WaveSamples.h"

#include <cstring>

#include "resources/EmbeddedMedia.h"

namespace pel {

namespace {

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

// This walks chunks exactly as WaveHeader's ParseWave does.
bool ParseWave(std::span<const uint8_t> file, WaveInfo& info) {
  info = WaveInfo();
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
    return false;
  bool haveFormat = false;
  size_t pos = 12;
  while (file.size() - pos >= 8) {
    const uint8_t* chunk = file.data() + pos;
    const size_t size = U32(chunk + 4);
    pos += 8;
    if (size > file.size() - pos) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return false;
      info.FormatTag = U16(chunk + 8);
      info.Channels = U16(chunk + 10);
      info.SamplesPerSec = U32(chunk + 12);
      info.BitsPerSample = U16(chunk + 22);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return false;
      info.Samples = file.subspan(pos, size);
      return true;
    }
    pos += size + (size & 1);  // chunks are word aligned
    if (pos > file.size()) return false;
  }
  return false;
}

bool DecodeWaveSamples(std::span<const uint8_t> file, TSoundSamples& sound) {
  sound = TSoundSamples();
  WaveInfo info;
  // Only PCM with format tag 1 and a nonzero channel count and rate is accepted.
  if (!ParseWave(file, info) || info.FormatTag != 1 || info.Channels == 0 || info.SamplesPerSec == 0) return false;
  const uint16_t bits = info.BitsPerSample;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  const size_t width = bits / 8;
  // A trailing partial frame is dropped. For example, 10 bytes of 16-bit stereo data use 4 bytes
  // per frame, so 2 frames are read and 2 bytes are ignored.
  const size_t frames = info.Samples.size() / (width * info.Channels);
  if (frames == 0) return false;
  sound.Channels = info.Channels;
  sound.Rate = info.SamplesPerSec;
  sound.Samples.resize(frames * info.Channels);
  const uint8_t* at = info.Samples.data();
  // 8-bit samples are unsigned around 128: byte 0 becomes -32768 and byte 255 becomes 32512. Wider
  // samples keep only their top two bytes, so a 24-bit sample uses bytes 1 and 2.
  for (int16_t& sample : sound.Samples) {
    // Little-endian; the last two bytes of a sample are its top 16 bits.
    sample = width == 1 ? static_cast<int16_t>((at[0] - 128) * 256)
                        : static_cast<int16_t>(static_cast<uint16_t>(at[width - 2] | at[width - 1] << 8));
    at += width;
  }
  return true;
}

const TSoundSamples& StoneSoundSamples() {
  // Made once and never freed: hosts keep what they made of it by its address.
  static const TSoundSamples* const sound = [] {
    // The object is allocated and never deleted, so the returned reference stays valid for the
    // whole run.
    auto* s = new TSoundSamples;
#ifdef PELMORAT_PACKED_MEDIA
    // Decoded when the media were packed: only the samples' form is left to change.
    const PackedSound packed = StoneSoundPacked();
    s->Channels = packed.Channels;
    s->Rate = packed.Rate;
    s->Samples.reserve(packed.Pcm8.size());
    // This uses the same 8-bit to 16-bit mapping as DecodeWaveSamples.
    for (const uint8_t b : packed.Pcm8) s->Samples.push_back(static_cast<int16_t>((b - 128) * 256));
#else
    // If decoding fails, s is left reset, with no samples.
    DecodeWaveSamples(FindResource("WAV_SETSTONE"), *s);
#endif
    return s;
  }();
  return *sound;
}

}  // namespace pel
