#include "DesktopServices.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "FreeTypeGlyphs.h"
#include "IconvTextDecoder.h"
#include "JpegDecoder.h"
#include "QtSound.h"
#include "QtTimer.h"
#include "QtUiServices.h"
#include "platform/BusyCursor.h"
#include "platform/Glyphs.h"
#include "platform/ImageDecoder.h"
#include "platform/Sound.h"
#include "platform/TextDecoder.h"
#include "platform/Timer.h"
#include "render/Media.h"

namespace pel::desktop {

namespace {

// Qt's own texts (the open dialog's labels and buttons) in the control's language.
void InstallKoreanQtTexts() {
  static QTranslator* translator = nullptr;
  if (translator) return;
  translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

}  // namespace

struct DesktopServices::Busy final : IBusyCursor {
  void SetBusy(bool busy) override {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  }
};

DesktopServices::DesktopServices()
    : glyphs_(std::make_unique<FreeTypeGlyphs>()),
      sound_(std::make_unique<QtSound>()),
      ui_(std::make_unique<QtUiServices>()),
      busy_(std::make_unique<Busy>()) {
  InstallKoreanQtTexts();
  SetDefaultGlyphs(glyphs_.get());
  // The ornament around the board is a JPEG: decoded as the command line does.
  SetDefaultJpegDecoder(&NativeJpegDecoder());
  // SGF files in other charsets, as the command line reads them.
  SetDefaultTextDecoder(&NativeTextDecoder());
  ReloadSharedPictures();
  SetDefaultSound(sound_.get());
  SetTimerFactory(MakeQtTimer);
  SetDefaultUiServices(ui_.get());
  SetDefaultBusyCursor(busy_.get());
}

DesktopServices::~DesktopServices() {
  SetDefaultBusyCursor(nullptr);
  SetDefaultUiServices(nullptr);
  SetTimerFactory({});
  SetDefaultSound(nullptr);
  SetDefaultTextDecoder(nullptr);
  SetDefaultJpegDecoder(nullptr);
  SetDefaultGlyphs(nullptr);
}

}  // namespace pel::desktop
