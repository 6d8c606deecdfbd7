#pragma once
// Playing a short WAVE sound without waiting for it.

#include <cstdint>
#include <span>

namespace pel {

class ISound {
 public:
  virtual ~ISound() = default;
  // Starts playing a RIFF WAVE image and returns at once; a new play replaces
  // a sound that is still playing. The bytes stay valid for the program's life.
  virtual void PlayWaveAsync(std::span<const uint8_t> wave) = 0;
};

// Does nothing; used when no host has installed a sound.
class NullSound final : public ISound {
 public:
  void PlayWaveAsync(std::span<const uint8_t>) override {}
};

// The host's sound for every board; the null sound until a host installs one.
ISound& DefaultSound();
void SetDefaultSound(ISound* sound);  // null restores the null sound

}  // namespace pel
