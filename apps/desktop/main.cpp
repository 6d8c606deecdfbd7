// tavolin-editor: the control's editor in a window of its own.

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BoardWidget.h"
#include "DesktopServices.h"
#include "EditorWindow.h"
#include "Screenshot.h"
#include "board/BadukTable.h"
#include "control/TavolinImpl.h"
#include "control/Variant.h"
#include "formats/GenUtils.h"
#include "forms/TavolinMain.h"

namespace {

struct Options {
  QString file;
  QString screenshot;
  QString scene = QStringLiteral("editor");
  int width = 0, height = 0;
  int move = -1;
  bool snippet = false;
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "Usage: tavolin-editor [--size WxH] [--move N] [--snippet] [FILE]\n"
               "       tavolin-editor --screenshot OUT.png [--scene NAME] [--size WxH] [--move N] [--snippet] [FILE]\n\n"
               "Opens the editor on FILE (any record file the editor opens). --screenshot saves\n"
               "the painted window to OUT.png and exits; without a display it runs offscreen.\n"
               "--scene picks the window to save: %s.\n"
               "--size sets the control's size (474x350 at start), --move shows that move,\n"
               "--snippet prints the control's HTML snippet (after the picture is taken).\n",
               pel::desktop::SceneNames().join(", ").toUtf8().constData());
}

bool ParseSize(const QString& text, int& w, int& h) {
  const QStringList parts = text.split(u'x');
  bool a = false, b = false;
  if (parts.size() == 2) {
    w = parts[0].toInt(&a);
    h = parts[1].toInt(&b);
  }
  return a && b && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

// 0: go on; otherwise the exit status.
int ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    auto next = [&](QString& value) {
      if (i + 1 >= argc) return false;
      value = QString::fromLocal8Bit(argv[++i]);
      return true;
    };
    QString value;
    if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return -1;
    } else if (arg == "--screenshot") {
      if (!next(o.screenshot)) return 2;
    } else if (arg == "--scene") {
      if (!next(o.scene) || !pel::desktop::SceneNames().contains(o.scene)) return 2;
    } else if (arg == "--size") {
      if (!next(value) || !ParseSize(value, o.width, o.height)) return 2;
    } else if (arg == "--move") {
      bool ok = false;
      if (!next(value) || (o.move = value.toInt(&ok), !ok)) return 2;
    } else if (arg == "--snippet") {
      o.snippet = true;
    } else if (arg.startsWith("--") || !o.file.isEmpty()) {
      return 2;
    } else {
      o.file = arg;
    }
  }
  return 0;
}

void PrintSnippet(pel::TTavolin& control) {
  const std::string text = pel::WideToUtf8(control.GetHtmlObject());
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// With PELMORAT_T0 set to the start time in nanoseconds since the epoch
// (`date +%s%N` just before starting), the time to the first painted board
// goes to stderr.
void ReportFirstPaint(pel::desktop::BoardWidget& board) {
  const QByteArray t0 = qgetenv("PELMORAT_T0");
  if (t0.isEmpty()) return;
  const long long start = t0.toLongLong();
  board.OnPainted = [previous = board.OnPainted, start, done = false]() mutable {
    if (previous) previous();
    if (done) return;
    done = true;
    const long long now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::fprintf(stderr, "first paint: %.1f ms\n", static_cast<double>(now - start) / 1e6);
  };
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const int status = ParseArgs(argc, argv, options); status != 0) {
    if (status > 0) PrintUsage(stderr);
    return status > 0 ? status : 0;
  }
  // No display: the window is drawn offscreen, which serves --screenshot.
  const bool chosePlatform = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (chosePlatform && noDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tavolin-editor"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (options.screenshot.isEmpty() && chosePlatform && noDisplay) {
    std::fprintf(stderr, "tavolin-editor: no display to show the editor on; use --screenshot OUT.png\n");
    return 1;
  }

  pel::desktop::DesktopServices services;
  auto* window = new pel::desktop::EditorWindow;
  if (options.width > 0) window->resize(options.width, window->height() - window->Control().Height() + options.height);
  ReportFirstPaint(window->Board());
  if (!options.file.isEmpty()) window->OpenFile(options.file);
  if (options.move >= 0) window->Editor().Table().SetOrderNo(options.move);
  window->show();

  if (!options.screenshot.isEmpty()) {
    pel::desktop::TakeScreenshot(*window, options.scene, options.screenshot, [&options, window](bool ok) {
      if (ok && options.snippet) PrintSnippet(window->Control());
      if (!ok) std::fprintf(stderr, "tavolin-editor: could not save %s\n", options.screenshot.toLocal8Bit().constData());
      QCoreApplication::exit(ok ? 0 : 1);
    });
  } else if (options.snippet) {
    PrintSnippet(window->Control());
  }
  const int status = app.exec();
  // Every window goes before the services it uses; replay windows included.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) windows << w;
  for (const QPointer<QWidget>& w : windows) delete w.data();
  return status;
}
