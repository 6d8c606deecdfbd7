#include "Screenshot.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <cstdio>
#include <string>
#include <utility>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "BoardWidget.h"
#include "EditorWindow.h"
#include "FormView.h"
#include "FormWindow.h"
#include "NativeFiles.h"
#include "QtUiServices.h"
#include "board/BadukTable.h"
#include "forms/BoardControl.h"
#include "forms/TavolinMain.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

using Done = std::function<void(bool)>;

// Calls `then` with the widget `find` gives, once it is shown and `ready` says so.
void WhenShown(std::function<QWidget*()> find, std::function<bool(QWidget*)> ready,
               std::function<void(QWidget*)> then) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, find, ready, then] {
    QWidget* w = find();
    if (!w || !w->isVisible() || !ready(w)) return;
    poll->stop();
    poll->deleteLater();
    // One more pass of the loop, so that what the first paint asked for is done.
    QTimer::singleShot(0, w, [w, then] { then(w); });
  });
  poll->start();
}

bool AlwaysReady(QWidget*) { return true; }

// Whole or not at all, like every file the program writes.
bool Save(const QPixmap& picture, const QString& out) {
  QByteArray png;
  QBuffer buffer(&png);
  if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return false;
  std::string error;
  if (WriteFileAtomically(QFile::encodeName(out).toStdString(), std::string_view(png.constData(), static_cast<size_t>(png.size())), error))
    return true;
  std::fprintf(stderr, "tavolin-editor: cannot write %s\n", error.c_str());
  return false;
}

FormWindow* ReplayWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<FormWindow*>(w); window && window->isVisible()) return window;
  return nullptr;
}

// A dialog the scene's action runs modally: saved and closed from inside its
// loop. That one is shown; any other is still refused.
void ModalScene(QtUiServices& ui, const QString& out, const Done& finished, const std::function<void()>& action) {
  auto saved = std::make_shared<bool>(false);
  WhenShown([] { return QApplication::activeModalWidget(); }, AlwaysReady, [saved, out, &ui](QWidget* w) {
    ui.Unattended = true;
    *saved = Save(w->grab(), out);
    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    else w->close();
  });
  ui.Unattended = false;
  action();
  ui.Unattended = true;
  finished(*saved);
}

// Calls `then` once after the first paint of a widget.
class AfterFirstPaint final : public QObject {
 public:
  AfterFirstPaint(QWidget* widget, std::function<void()> then) : QObject(widget), then_(std::move(then)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && then_) {
      QTimer::singleShot(0, qApp, std::exchange(then_, nullptr));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

QStringList SceneNames() {
  return {"editor",     "help",     "options-menu", "file-menu", "replay",      "start-order",
          "stone-edit", "table-temp", "question",   "information", "error",     "open-dialog",
          "save-dialog", "web-page-dialog", "edit-menu", "view-menu", "unsaved-question"};
}

void TakeScreenshot(EditorWindow& editor, QtUiServices& ui, const QString& scene, const QString& out,
                    std::function<void(bool)> finished) {
  QPointer<EditorWindow> window(&editor);
  ui.Unattended = true;
  auto start = [window, &ui, scene, out, finished] {
    if (!window) return finished(false);
    TFrmTavolinMain& form = window->Editor();
    // A menu is a window of its own: drawn over the editor where it opened.
    auto grabMenu = [window, out, finished](QMenu* menu) {
      WhenShown([menu] { return menu; }, AlwaysReady, [window, menu, out, finished](QWidget*) {
        QPixmap picture = window->grab();
        QPainter painter(&picture);
        painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
        painter.end();
        menu->close();
        finished(Save(picture, out));
      });
    };
    if (scene == "editor") return finished(Save(window->grab(), out));
    if (scene == "help") {
      form.Part<TButtonControl>("ToolButton1").Click();
      return WhenShown([window] { return window.data(); }, AlwaysReady,
                       [out, finished](QWidget* w) { finished(Save(w->grab(), out)); });
    }
    if (scene == "options-menu") {
      QMenu* menu = window->EditorView().MenuNamed("MenuOptions");
      auto* button = qobject_cast<QToolButton*>(window->EditorView().WidgetNamed("ToolButton2"));
      menu->popup(button->mapToGlobal(QPoint(0, button->height())));
      return grabMenu(menu);
    }
    if (scene == "file-menu" || scene == "edit-menu" || scene == "view-menu") {
      // Opened below its title in the menu bar, as a click would open it.
      QMenu* menu = scene == "file-menu" ? window->FileMenu() : scene == "edit-menu" ? window->EditMenu() : window->ViewMenu();
      const QRect title = window->menuBar()->actionGeometry(menu->menuAction());
      menu->popup(window->menuBar()->mapToGlobal(title.bottomLeft()));
      return grabMenu(menu);
    }
    if (scene == "unsaved-question") {
      return ModalScene(ui, out, finished, [window, &form] {
        // A move that is not saved yet, then the question the end would ask.
        form.Part<TAction>("GoLast").Execute();
        form.Part<TAction>("GoBack").Execute();
        window->AskToSave();
      });
    }
    if (scene == "save-dialog")
      return ModalScene(ui, out, finished, [window] { window->SaveAs(); });
    if (scene == "web-page-dialog")
      return ModalScene(ui, out, finished, [window] { window->SaveWebPage(); });
    if (scene == "replay") {
      form.Part<TAction>("FileUserBoard").Execute();
      return WhenShown(
          [] { return static_cast<QWidget*>(ReplayWindow()); },
          [](QWidget* w) {
            auto* board = static_cast<FormWindow*>(w)->View().WidgetNamed("Table");
            return board && static_cast<BoardWidget*>(board)->Paints() > 0;
          },
          [out, finished](QWidget* w) {
            const bool ok = Save(w->grab(), out);
            w->close();
            finished(ok);
          });
    }
    if (scene == "start-order" || scene == "information")
      return ModalScene(ui, out, finished, [&form] { form.Part<TAction>("EditStartOrder").Execute(); });
    if (scene == "question")
      return ModalScene(ui, out, finished, [&form] { form.Part<TAction>("EditCutEvent").Execute(); });
    if (scene == "error")
      return ModalScene(ui, out, finished, [&form] { form.Part<TComboBox>("ComboOrderNo").UserText("-"); });
    if (scene == "open-dialog")
      return ModalScene(ui, out, finished, [&form] { form.Part<TAction>("FileOpen").Execute(); });
    if (scene == "stone-edit") {
      return ModalScene(ui, out, finished, [&form] {
        // Ctrl and a click on a point at the last move: the point's own dialog.
        ZBadukTable& table = form.Table();
        table.SetOrderNo(table.OrderNum());
        const TRect cell = table.Stone(4, 4)->FRect;
        form.TableControl().Click(TMouseButton::mbLeft, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2,
                                  ssCtrl);
      });
    }
    if (scene == "table-temp") {
      return ModalScene(ui, out, finished, [&form] {
        // The question the rebuilding of a diagram's moves asks, over the moves known so far.
        IUiServices& asked = form.Ui();
        if (ZBadukTable* known = asked.TempRecordTable()) {
          const int32_t shown = form.Table().OrderNo();
          known->SetDataString(form.Table().GetDataString());
          known->SetOrderNo(shown);
          form.Table().SetOrderNo(shown);
        }
        asked.AskMovePoint(static_cast<int16_t>(form.Table().OrderNo() + 1));
      });
    }
    finished(false);
  };
  // The editor's board paints once it is shown; the scene starts after that.
  // A board without an area is never painted: then the window's paint will do.
  BoardWidget& board = editor.Board();
  if (board.Paints() > 0) {
    QTimer::singleShot(0, &editor, start);
    return;
  }
  auto started = std::make_shared<bool>(false);
  auto once = [started, start] {
    if (*started) return;
    *started = true;
    start();
  };
  board.OnPainted = [previous = board.OnPainted, once] {
    if (previous) previous();
    QTimer::singleShot(0, qApp, once);
  };
  QPointer<BoardWidget> shown(&board);
  new AfterFirstPaint(&editor, [shown, once] {
    if (!shown || shown->width() <= 0 || shown->height() <= 0 || !shown->isVisible()) once();
  });
}

}  // namespace pel::desktop
