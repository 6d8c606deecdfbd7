// tavolin-editor: the control's editor in a window of its own.

#include <QApplication>
#include <QFile>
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
#include "NativeFiles.h"
#include "QtUiServices.h"
#include "Screenshot.h"
#include "StandardStreams.h"
#include "board/BadukTable.h"
#include "control/TavolinImpl.h"
#include "control/Variant.h"
#include "text/GenUtils.h"
#include "forms/TavolinMain.h"

namespace {

// The parsed command line; width and height stay 0 when --size is absent, and hasMove tells an
// explicit --move 0 from no --move at all.
struct Options {
  QString file;
  QString screenshot;
  QString scene = QStringLiteral("editor");
  int width = 0, height = 0;
  bool hasMove = false;
  int move = 0;
  bool snippet = false;
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "Usage: tavolin-editor [--size WxH] [--move N] [--snippet] [FILE]\n"
               "       tavolin-editor --screenshot OUT.png [--scene NAME] [--size WxH] [--move N] [--snippet] [FILE]\n"
               "       tavolin-editor --version | --help\n\n"
               "Opens the editor on FILE (any record file the editor opens). --screenshot saves\n"
               "the painted window to OUT.png and exits; without a display it runs offscreen.\n"
               "--scene picks the window to save: %s.\n"
               "--size sets the control's size (474x350 at start), --move shows that move,\n"
               "--snippet prints the control's HTML snippet (after the picture is taken).\n",
               pel::desktop::SceneNames().join(", ").toUtf8().constData());
}

// Accepts exactly two whole numbers around one x, each in 1..8192: 474x350 gives 474 and 350,
// while 474x, 474x350x2 and 0x350 are refused.
bool ParseSize(const QString& text, int& w, int& h) {
  const QStringList parts = text.split(u'x');
  bool a = false, b = false;
  if (parts.size() == 2) {
    w = parts[0].toInt(&a);
    h = parts[1].toInt(&b);
  }
  return a && b && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

// A usage error: what was wrong, on stderr with the usage after it.
int UsageError(const QString& what) {
  // Control characters of an argument never reach the terminal as they are.
  QString shown;
  for (const QChar c : what) {
    // C0 controls, DEL and C1 controls are written as hex escapes, so an ESC in an argument prints
    // as \x1b instead of reaching the terminal.
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
      shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else
      shown += c;
  }
  std::fprintf(stderr, "tavolin-editor: %s\n\n", shown.toLocal8Bit().constData());
  PrintUsage(stderr);
  // Status 2 marks a usage error; ParseArgs passes it up unchanged as a positive status.
  return 2;
}

// 0: go on; otherwise the exit status.
int ParseArgs(int argc, char** argv, Options& o) {
  // Returns 0 to go on, -1 after --help or --version (main then exits with 0), or the positive
  // usage-error status.
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    QString value;
    auto next = [&] {
      if (i + 1 >= argc) return false;
      value = QString::fromLocal8Bit(argv[++i]);
      return true;
    };
    const bool takesValue = arg == "--screenshot" || arg == "--scene" || arg == "--size" || arg == "--move";
    // The value is taken before the option is looked at, so --size --help uses --help as the size
    // and fails there instead of printing help.
    if (takesValue && !next()) return UsageError(arg + QStringLiteral(" needs a value"));
    if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return -1;
    } else if (arg == "--version") {
      std::printf("tavolin-editor %s\n", PELMORAT_VERSION);
      return -1;
    } else if (arg == "--screenshot") {
      if (value.isEmpty()) return UsageError(QStringLiteral("--screenshot needs the name of the picture to write"));
      o.screenshot = value;
    } else if (arg == "--scene") {
      if (!pel::desktop::SceneNames().contains(value))
        return UsageError(QStringLiteral("--scene: there is no scene '%1'").arg(value));
      o.scene = value;
    } else if (arg == "--size") {
      if (!ParseSize(value, o.width, o.height))
        return UsageError(
            QStringLiteral("--size expects WIDTHxHEIGHT, each in 1..8192, e.g. 474x350, not '%1'").arg(value));
    } else if (arg == "--move") {
      bool ok = false;
      // Any whole number, negative too, is kept here; main checks it against the opened game.
      o.move = value.toInt(&ok);
      if (!ok) return UsageError(QStringLiteral("--move expects a whole number, not '%1'").arg(value));
      o.hasMove = true;
    } else if (arg == "--snippet") {
      o.snippet = true;
    } else if (arg.startsWith("--")) {
      return UsageError(QStringLiteral("unknown option '%1'").arg(arg));
    } else if (!o.file.isEmpty()) {
      return UsageError(QStringLiteral("one file at a time: '%1' and '%2' were given").arg(o.file, arg));
    } else {
      o.file = arg;
    }
  }
  return 0;
}

// The control's snippet, wide text, goes to stdout as UTF-8 bytes and is flushed at once.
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
  // Wraps any handler already set, which still runs on every paint, while done limits the report
  // to the first paint.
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
  pel::HoldStandardStreams();
  Options options;
  if (const int status = ParseArgs(argc, argv, options); status != 0)
    return status > 0 ? status : pel::FinishStandardOutput("tavolin-editor", 0);
  pel::ReportFileSizeLimitAsError();
  if (!options.screenshot.isEmpty()) {
    // Refused before anything is shown: a FIFO or device, or the record itself.
    const std::string out = QFile::encodeName(options.screenshot).toStdString();
    std::string why = pel::WhyUnwritable(out);
    pel::TFileId shot, record;
    // Output and record are compared by file identity, not by name; when either identity cannot be
    // read this check is passed over.
    if (why.empty() && !options.file.isEmpty() && pel::FileIdOf(out, shot) &&
        pel::FileIdOf(QFile::encodeName(options.file).toStdString(), record) && shot == record)
      why = "it is the record file to be shown";
    if (!why.empty()) {
      std::fprintf(stderr, "tavolin-editor: cannot write %s: %s\n", out.c_str(), why.c_str());
      return 1;
    }
  }
  // No display: the window is drawn offscreen, which serves --screenshot.
  const bool chosePlatform = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  // Offscreen is chosen only when QT_QPA_PLATFORM is unset and neither an X11 nor a Wayland
  // display is named, and it must be set before QApplication is made.
  const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (chosePlatform && noDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tavolin-editor"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // A run with a window to show but only the offscreen platform would show nothing, so it ends
  // with status 1.
  if (options.screenshot.isEmpty() && chosePlatform && noDisplay) {
    std::fprintf(stderr, "tavolin-editor: no display to show the editor on; use --screenshot OUT.png\n");
    return 1;
  }

  pel::desktop::DesktopServices services;
  pel::desktop::QtUiServices& ui = services.Ui();
  const bool unattended = !options.screenshot.isEmpty();
  // A screenshot is taken where nobody is: a box or dialog is a failure, not a wait.
  if (unattended) {
    ui.Unattended = true;
    // Any refused box or dialog ends the event loop with status 1.
    ui.OnRefused = [] { QCoreApplication::exit(1); };
  }
  // A screenshot shows the editor as it starts, whatever a user kept.
  auto* window = new pel::desktop::EditorWindow(nullptr, !unattended);
  // The width is the window's; the height keeps what lies around the control: a window 420 tall
  // holding a 350-tall control, with --size 474x300, becomes 474 by 370.
  if (options.width > 0) window->resize(options.width, window->height() - window->Control().Height() + options.height);
  ReportFirstPaint(window->Board());
  if (!options.file.isEmpty()) window->OpenFile(options.file);
  pel::ZBadukTable& table = window->Editor().Table();
  // A box refused while opening the file already fails the run, before any move is checked or the
  // window shown.
  int early = unattended && ui.Refused > 0 ? 1 : 0;
  if (!early && options.hasMove) {
    // Moves run from one before the first numbered move to the last: StartOrderNo 1 and OrderNum
    // 120 accept 0..120, and --move 121 is a usage error with status 2.
    const int first = table.StartOrderNo() - 1;
    if (options.move < first || options.move > table.OrderNum())
      early = UsageError(QStringLiteral("--move %1 is not in this game, whose moves run from %2 to %3")
                             .arg(options.move)
                             .arg(first)
                             .arg(table.OrderNum()));
    else
      table.SetOrderNo(options.move);
  }
  // The window has no parent, so it is deleted here by hand before the services it was built on
  // go.
  if (early) {
    delete window;
    return early;
  }
  window->show();

  if (unattended) {
    // The captured references stay valid because app.exec below runs inside main; the status is 0
    // only when the picture was written and nothing was refused, and only then is the snippet
    // printed.
    pel::desktop::TakeScreenshot(*window, ui, options.scene, options.screenshot, [&options, &ui, window](bool ok) {
      if (ok && ui.Refused == 0 && options.snippet) PrintSnippet(window->Control());
      if (!ok) std::fprintf(stderr, "tavolin-editor: could not save %s\n", options.screenshot.toLocal8Bit().constData());
      QCoreApplication::exit(ok && ui.Refused == 0 ? 0 : 1);
    });
    // Whatever else might wait (a window that never shows), the run ends.
    QTimer::singleShot(std::chrono::minutes(2), qApp, [] {
      std::fprintf(stderr, "tavolin-editor: the screenshot was not taken within two minutes\n");
      std::_Exit(1);
    });
  } else if (options.snippet) {
    PrintSnippet(window->Control());
  }
  const int status = app.exec();
  // Every window goes before the services it uses; replay windows included.
  QList<QPointer<QWidget>> windows;
  // Top-level windows are gathered before any is deleted, and only parentless ones; a QPointer
  // turns null for a window destroyed by an earlier delete, and deleting null does nothing.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!w->parentWidget()) windows << w;
  for (const QPointer<QWidget>& w : windows) delete w.data();
  // The snippet printed must have arrived.
  return pel::FinishStandardOutput("tavolin-editor", status);
}
