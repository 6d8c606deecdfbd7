#include "QtSound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include "render/WaveHeader.h"

namespace pel::desktop {

QAudioFormat WaveAudioFormat(std::span<const uint8_t> wave, std::span<const uint8_t>& samples) {
  samples = {};
  WaveInfo info;
  if (!ParseWave(wave, info) || info.FormatTag != 1 || info.Channels == 0 || info.SamplesPerSec == 0) return {};
  QAudioFormat format;
  switch (info.BitsPerSample) {
    case 8: format.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: format.setSampleFormat(QAudioFormat::Int16); break;
    case 32: format.setSampleFormat(QAudioFormat::Int32); break;
    default: return {};
  }
  format.setChannelCount(info.Channels);
  format.setSampleRate(static_cast<int>(info.SamplesPerSec));
  samples = info.Samples;
  return format;
}

QtSound::QtSound() = default;

QtSound::~QtSound() {
  if (sink_) sink_->stop();
}

void QtSound::PlayWaveAsync(std::span<const uint8_t> wave) {
  // The new sound replaces the old one at once.
  if (sink_) {
    sink_->stop();
    sink_.reset();
  }
  buffer_.close();
  std::span<const uint8_t> samples;
  const QAudioFormat format = WaveAudioFormat(wave, samples);
  if (!format.isValid() || samples.empty()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  // The bytes live as long as the program: no copy.
  buffer_.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(samples.data()),
                                          static_cast<qsizetype>(samples.size())));
  if (!buffer_.open(QIODevice::ReadOnly)) return;
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(&buffer_);
  ++plays_;
}

}  // namespace pel::desktop
