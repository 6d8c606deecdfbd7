// The platform adapters of the desktop: Qt timers, the samples' format for Qt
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
#include "resources/WaveSamples.h"

using namespace pel;
using namespace pel::desktop;

// QTEST_MAIN runs each private slot as a test, and keyChords_data supplies the rows for keyChords.
class TestAdapters : public QObject {
  Q_OBJECT

 private slots:
  void timerWithZeroIntervalNeverTicks() {
    QtTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    timer.SetInterval(0);
    timer.SetEnabled(true);
    // With a zero interval, enabling does not start the timer, and no tick comes during the 60 ms
    // wait.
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
    // QTRY_VERIFY spins the event loop until three ticks have come, so the ticks are driven by
    // Qt's event loop.
    QTRY_VERIFY(ticks >= 3);
    timer.SetEnabled(false);
    // Taken after the switch-off, so any tick during the following wait would show the timer still
    // running.
    const int stopped = ticks;
    QTest::qWait(60);
    QCOMPARE(ticks, stopped);
    // A new interval on a stopped timer does not start it.
    timer.SetInterval(5);
    QVERIFY(!timer.Running());
  }

  void coreTimersAreQtTimersOnceInstalled() {
    // With the factory installed, CreateTimer builds Qt timers; the empty factory put back at the
    // end restores the default.
    SetTimerFactory(MakeQtTimer);
    QVERIFY(dynamic_cast<QtTimer*>(CreateTimer().get()));
    // The editor's auto-play with "0.5" steps by itself on the Qt timer.
    TFrmTavolinMain editor;
    editor.Table().SetDataString("O1=B,4,4;O2=W,16,16;O3=B,16,4;");
    editor.Table().SetOrderNo(0);
    // Item 1 plays a move at once (0 to 1); the timer then steps to 3, the last of the three
    // moves, and by then the selection is cleared to -1.
    editor.Part<TComboBox>("ComboAutoPlay").UserSelect(1);
    QCOMPARE(editor.Table().OrderNo(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(editor.Table().OrderNo(), 3, 3000);
    QCOMPARE(editor.Part<TComboBox>("ComboAutoPlay").ItemIndex(), -1);
    SetTimerFactory({});
  }

  void samplesFormat() {
    TSoundSamples stereo;
    stereo.Channels = 2;
    stereo.Rate = 44100;
    stereo.Samples = {1, 2, 3, 4};
    const QAudioFormat format = SamplesAudioFormat(stereo);
    QVERIFY(format.isValid());
    QCOMPARE(format.sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(format.channelCount(), 2);
    QCOMPARE(format.sampleRate(), 44100);
    // Default samples give an invalid format, the case PlaySamples meets with the empty sound
    // below.
    QVERIFY(!SamplesAudioFormat(TSoundSamples{}).isValid());
  }

  void placementSoundIsPlayableAndSilentWithoutADevice() {
    const TSoundSamples& stone = StoneSoundSamples();
    QCOMPARE(SamplesAudioFormat(stone).sampleRate(), 11025);
    QtSound sound;
    sound.PlaySamples(stone);
    sound.PlaySamples(TSoundSamples{});
    sound.PlaySamples(stone);
    // The empty samples are never counted: with an output device the two stone sounds count as
    // plays, without one none do.
    QCOMPARE(sound.Plays(), QMediaDevices::defaultAudioOutput().isNull() ? 0 : 2);
  }

  void openDialogFilter() {
    TFrmTavolinMain editor;
    // NameFilters is given the filter as CP949 text, so the UTF-8 text of the form description is
    // converted first.
    const QStringList filters = NameFilters(Utf8ToCp949(editor.Part<TComponent>("OpenDialog").Desc()->Filter));
    QCOMPARE(filters.size(), 8);
    // Each entry keeps its description, and the patterns, split at ";", are listed again with
    // spaces.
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
    // Letters and digits keep their character code, and held modifiers are ORed in as the sc bits.
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << (uint(scCtrl) | 'O');
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << (uint(scCtrl) | kcHome);
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << (uint(scCtrl) | kcDelete);
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << int(Qt::ControlModifier) << (uint(scCtrl) | kcDown);
    // The keypad modifier adds no bit: keypad Enter gives the plain Return code.
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << uint(kcReturn);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << uint(kcEscape);
    QTest::newRow("Shift+Alt+7") << int(Qt::Key_7) << int(Qt::ShiftModifier | Qt::AltModifier)
                                 << (uint(scShift | scAlt) | '7');
    // Function keys count up from kcF1, so F2 is kcF1 + 1.
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << uint(kcF1 + 1);
    // A key with no code gives 0 even with Ctrl held, not the Ctrl bit alone.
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
