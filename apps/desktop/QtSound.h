#pragma once
// The placement sound through Qt Multimedia: played asynchronously from the
// embedded WAVE, a new play cutting off the one still playing. Without an
// audio device, or for a WAVE the device cannot take, it stays silent.

#include <QAudioFormat>
#include <QBuffer>
#include <memory>
#include <span>

#include "platform/Sound.h"

class QAudioSink;

namespace pel::desktop {

// The format of a PCM WAVE's samples; an invalid format for anything else.
QAudioFormat WaveAudioFormat(std::span<const uint8_t> wave, std::span<const uint8_t>& samples);

class QtSound final : public ISound {
 public:
  QtSound();
  ~QtSound() override;
  void PlayWaveAsync(std::span<const uint8_t> wave) override;
  // Plays started on a device so far (for tests; 0 without a device).
  int Plays() const { return plays_; }

 private:
  std::unique_ptr<QAudioSink> sink_;
  QBuffer buffer_;
  int plays_ = 0;
};

}  // namespace pel::desktop
