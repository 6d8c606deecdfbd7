// The platform adapters of the desktop: Qt timers, the WAVE format for Qt
// Multimedia and the silent sound without a device, the open dialog's
// filter, and key chords.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtTest>

#include "FileFilter.h"
#include "KeyChords.h"
#include "QtSound.h"
#include "QtTimer.h"
#include "board/BadukTable.h"
#include "text/Cp949.h"
#include "forms/TavolinMain.h"
#include "platform/Timer.h"
#include "render/Media.h"

using namespace pel;
using namespace pel::desktop;

namespace {

// A RIFF WAVE of `samples` bytes of silence.
QByteArray Wave(uint16_t formatTag, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t samples) {
  QByteArray w;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) w.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    w.append(static_cast<char>(v & 0xFF));
    w.append(static_cast<char>(v >> 8));
  };
  w.append("RIFF");
  u32(36 + samples);
  w.append("WAVEfmt ");
  u32(16);
  u16(formatTag);
  u16(channels);
  u32(rate);
  u32(rate * channels * bits / 8);
  u16(static_cast<uint16_t>(channels * bits / 8));
  u16(bits);
  w.append("data");
  u32(samples);
  w.append(QByteArray(static_cast<qsizetype>(samples), bits == 8 ? '\x80' : '\0'));
  return w;
}

std::span<const uint8_t> Bytes(const QByteArray& a) {
  return {reinterpret_cast<const uint8_t*>(a.constData()), static_cast<size_t>(a.size())};
}

}  // namespace

class TestAdapters : public QObject {
  Q_OBJECT

 private slots:
  void timerWithZeroIntervalNeverTicks() {
    QtTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    timer.SetInterval(0);
    timer.SetEnabled(true);
    QVERIFY(!timer.Running());
    QTest::qWait(60);
    QCOMPARE(ticks, 0);
  }

  void timerTicksUntilSwitchedOff() {
    QtTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    timer.SetInterval(10);
    timer.SetEnabled(true);
    QTRY_VERIFY(ticks >= 3);
    timer.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(60);
    QCOMPARE(ticks, stopped);
    // A new interval on a stopped timer does not start it.
    timer.SetInterval(5);
    QVERIFY(!timer.Running());
  }

  void coreTimersAreQtTimersOnceInstalled() {
    SetTimerFactory(MakeQtTimer);
    QVERIFY(dynamic_cast<QtTimer*>(CreateTimer().get()));
    // The editor's auto-play with "0.5" steps by itself on the Qt timer.
    TFrmTavolinMain editor;
    editor.Table().SetDataString("O1=B,4,4;O2=W,16,16;O3=B,16,4;");
    editor.Table().SetOrderNo(0);
    editor.Part<TComboBox>("ComboAutoPlay").UserSelect(1);
    QCOMPARE(editor.Table().OrderNo(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(editor.Table().OrderNo(), 3, 3000);
    QCOMPARE(editor.Part<TComboBox>("ComboAutoPlay").ItemIndex(), -1);
    SetTimerFactory({});
  }

  void waveFormats_data() {
    QTest::addColumn<QByteArray>("wave");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::newRow("8-bit mono") << Wave(1, 1, 11025, 8, 100) << true << 8 << 1 << 11025;
    QTest::newRow("16-bit stereo") << Wave(1, 2, 44100, 16, 400) << true << 16 << 2 << 44100;
    QTest::newRow("not PCM") << Wave(3, 1, 44100, 32, 400) << false << 0 << 0 << 0;
    QTest::newRow("24-bit") << Wave(1, 1, 44100, 24, 300) << false << 0 << 0 << 0;
    QTest::newRow("no channels") << Wave(1, 0, 44100, 16, 300) << false << 0 << 0 << 0;
    QTest::newRow("cut short") << Wave(1, 1, 11025, 8, 100).left(60) << false << 0 << 0 << 0;
    QTest::newRow("not a wave") << QByteArray("RIFX0000") << false << 0 << 0 << 0;
  }

  void waveFormats() {
    QFETCH(QByteArray, wave);
    QFETCH(bool, valid);
    std::span<const uint8_t> samples;
    const QAudioFormat format = WaveAudioFormat(Bytes(wave), samples);
    QCOMPARE(format.isValid(), valid);
    if (!valid) {
      QVERIFY(samples.empty());
      return;
    }
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QCOMPARE(format.bytesPerSample() * 8, bits);
    QCOMPARE(format.channelCount(), channels);
    QCOMPARE(format.sampleRate(), rate);
    QCOMPARE(static_cast<qsizetype>(samples.size()), wave.size() - 44);
  }

  void placementSoundIsPlayableAndSilentWithoutADevice() {
    std::span<const uint8_t> samples;
    QVERIFY(WaveAudioFormat(StonePlacementSound(), samples).isValid());
    QtSound sound;
    const QByteArray broken("RIFF");
    sound.PlayWaveAsync(StonePlacementSound());
    sound.PlayWaveAsync(Bytes(broken));
    sound.PlayWaveAsync(StonePlacementSound());
    QCOMPARE(sound.Plays(), QMediaDevices::defaultAudioOutput().isNull() ? 0 : 2);
  }

  void openDialogFilter() {
    TFrmTavolinMain editor;
    const QStringList filters = NameFilters(Utf8ToCp949(editor.Part<TComponent>("OpenDialog").Desc()->Filter));
    QCOMPARE(filters.size(), 8);
    QCOMPARE(filters[0], QString("모든 기보 파일 (*.bdl;*.bdt;*.bdx;*.bdw;*.bdt.eps;*.mgt;*.sgf) "
                                 "(*.b?? *.b??.eps *.mgt *.sgf)"));
    // The list's trailing ";" leaves no empty pattern.
    QCOMPARE(filters[6], QString("BDT 바둑 나뉜 파일 (*.b01~b99) "
                                 "(*.b0? *.b1? *.b2? *.b3? *.b4? *.b5? *.b6? *.b7? *.b8? *.b9?)"));
    QCOMPARE(filters[7], QString("IGS 바둑 파일 (*.mgt;*.sgf) (*.mgt *.sgf)"));
    // A description without patterns shows everything; a dangling one is dropped.
    QCOMPARE(NameFilters("All||Text|*.txt|Odd"), QStringList({"All (*)", "Text (*.txt)"}));
  }

  void keyChords_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<uint>("chord");
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << (uint(scCtrl) | 'O');
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << (uint(scCtrl) | kcHome);
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << (uint(scCtrl) | kcDelete);
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << int(Qt::ControlModifier) << (uint(scCtrl) | kcDown);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << uint(kcReturn);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << uint(kcEscape);
    QTest::newRow("Shift+Alt+7") << int(Qt::Key_7) << int(Qt::ShiftModifier | Qt::AltModifier)
                                 << (uint(scShift | scAlt) | '7');
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << uint(kcF1 + 1);
    QTest::newRow("a key without a code") << int(Qt::Key_Menu) << int(Qt::ControlModifier) << 0u;
  }

  void keyChords() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(uint, chord);
    QCOMPARE(KeyChord(key, Qt::KeyboardModifiers(modifiers)), chord);
  }
};

QTEST_MAIN(TestAdapters)
#include "tst_adapters.moc"
