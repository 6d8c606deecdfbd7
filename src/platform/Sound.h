#pragma once
// Playing a short sound without waiting for it. The core decodes its sounds;
// a host only plays the samples it is handed.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pel {

// PCM ready to play: signed 16-bit samples, the channels of a frame one
// after another.
struct TSoundSamples {
  uint16_t Channels = 0;
  uint32_t Rate = 0;  // frames per second
  std::vector<int16_t> Samples;
  size_t Frames() const { return Channels ? Samples.size() / Channels : 0; }
};

class ISound {
 public:
  virtual ~ISound() = default;
  // Starts playing and returns at once; a new play replaces a sound that is
  // still playing. The samples stay valid, at the same address, for the
  // program's life, so a host may keep what it made of them by that address.
  virtual void PlaySamples(const TSoundSamples& sound) = 0;
};

// Does nothing; used when no host has installed a sound.
class NullSound final : public ISound {
 public:
  void PlaySamples(const TSoundSamples&) override {}
};

// The host's sound for every board; the null sound until a host installs one.
ISound& DefaultSound();
void SetDefaultSound(ISound* sound);  // null restores the null sound

}  // namespace pel
