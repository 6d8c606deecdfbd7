#pragma once
// The placement sound through Qt Multimedia: the samples the core decoded,
// played asynchronously, a new play cutting off the one still playing.
// Without an audio device it stays silent.

#include <QAudioFormat>
#include <QBuffer>
#include <memory>

#include "platform/Sound.h"

class QAudioSink;

namespace pel::desktop {

// The format of the core's samples; an invalid format for an empty sound.
QAudioFormat SamplesAudioFormat(const TSoundSamples& sound);

class QtSound final : public ISound {
 public:
  QtSound();
  ~QtSound() override;
  void PlaySamples(const TSoundSamples& sound) override;
  // Plays started on a device so far (for tests; 0 without a device).
  int Plays() const { return plays_; }

 private:
  std::unique_ptr<QAudioSink> sink_;
  QBuffer buffer_;
  int plays_ = 0;
};

}  // namespace pel::desktop
