/*
 * Plays the core's 16-bit samples through a Qt audio sink on the default output. PlaySamples stops
 * and drops the previous sink, points the single buffer at the new samples and starts a fresh sink
 * reading from it; plays_ counts only the plays that reached a device.
 */
#include "QtSound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace pel::desktop {

QAudioFormat SamplesAudioFormat(const TSoundSamples& sound) {
  // A default QAudioFormat is invalid, so PlaySamples returns here without sound.
  if (sound.Frames() == 0 || sound.Rate == 0) return {};
  QAudioFormat format;
  format.setSampleFormat(QAudioFormat::Int16);
  format.setChannelCount(sound.Channels);
  format.setSampleRate(static_cast<int>(sound.Rate));
  return format;
}

QtSound::QtSound() = default;

QtSound::~QtSound() {
  if (sink_) sink_->stop();
}

void QtSound::PlaySamples(const TSoundSamples& sound) {
  // The new sound replaces the old one at once.
  if (sink_) {
    sink_->stop();
    sink_.reset();
  }
  // Closed before setData so the buffer can take the new samples; the sink that read it was
  // already stopped and freed.
  buffer_.close();
  const QAudioFormat format = SamplesAudioFormat(sound);
  if (!format.isValid()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  // The samples live as long as the program: no copy.
  buffer_.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(sound.Samples.data()),
                                          static_cast<qsizetype>(sound.Frames() * sound.Channels * 2)));
  if (!buffer_.open(QIODevice::ReadOnly)) return;
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(&buffer_);
  ++plays_;
}

}  // namespace pel::desktop
