#include "Screenshot.h"

#include <QApplication>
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
#include "board/BadukTable.h"
#include "forms/BoardControl.h"
#include "forms/TavolinMain.h"
#include "platform/FormControls.h"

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

bool Save(const QPixmap& picture, const QString& out) { return !picture.isNull() && picture.save(out, "PNG"); }

FormWindow* ReplayWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<FormWindow*>(w); window && window->isVisible()) return window;
  return nullptr;
}

// A dialog the scene's action runs modally: saved and closed from inside its loop.
void ModalScene(const QString& out, const Done& finished, const std::function<void()>& action) {
  auto saved = std::make_shared<bool>(false);
  WhenShown([] { return QApplication::activeModalWidget(); }, AlwaysReady, [saved, out](QWidget* w) {
    *saved = Save(w->grab(), out);
    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    else w->close();
  });
  action();
  finished(*saved);
}

}  // namespace

QStringList SceneNames() {
  return {"editor",     "help",     "options-menu", "file-menu", "replay",      "start-order",
          "stone-edit", "table-temp", "question",   "information", "error",     "open-dialog",
          "save-dialog", "web-page-dialog"};
}

void TakeScreenshot(EditorWindow& editor, const QString& scene, const QString& out, std::function<void(bool)> finished) {
  QPointer<EditorWindow> window(&editor);
  auto start = [window, scene, out, finished] {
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
    if (scene == "file-menu") {
      // Opened from the menu bar as a click would open it.
      QMenu* menu = window->FileMenu();
      menu->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
      return grabMenu(menu);
    }
    if (scene == "save-dialog")
      return ModalScene(out, finished, [window] { window->SaveAs(); });
    if (scene == "web-page-dialog")
      return ModalScene(out, finished, [window] { window->SaveWebPage(); });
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
      return ModalScene(out, finished, [&form] { form.Part<TAction>("EditStartOrder").Execute(); });
    if (scene == "question")
      return ModalScene(out, finished, [&form] { form.Part<TAction>("EditCutEvent").Execute(); });
    if (scene == "error")
      return ModalScene(out, finished, [&form] { form.Part<TComboBox>("ComboOrderNo").UserText("-"); });
    if (scene == "open-dialog")
      return ModalScene(out, finished, [&form] { form.Part<TAction>("FileOpen").Execute(); });
    if (scene == "stone-edit") {
      return ModalScene(out, finished, [&form] {
        // Ctrl and a click on a point at the last move: the point's own dialog.
        ZBadukTable& table = form.Table();
        table.SetOrderNo(table.OrderNum());
        const TRect cell = table.Stone(4, 4)->FRect;
        form.TableControl().Click(TMouseButton::mbLeft, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2,
                                  ssCtrl);
      });
    }
    if (scene == "table-temp") {
      return ModalScene(out, finished, [&form] {
        // The question the rebuilding of a diagram's moves asks, over the moves known so far.
        IUiServices& ui = form.Ui();
        if (ZBadukTable* known = ui.TempRecordTable()) {
          const int32_t shown = form.Table().OrderNo();
          known->SetDataString(form.Table().GetDataString());
          known->SetOrderNo(shown);
          form.Table().SetOrderNo(shown);
        }
        ui.AskMovePoint(static_cast<int16_t>(form.Table().OrderNo() + 1));
      });
    }
    finished(false);
  };
  // The editor's board paints once it is shown; the scene starts after that.
  BoardWidget& board = editor.Board();
  if (board.Paints() > 0) {
    QTimer::singleShot(0, &editor, start);
    return;
  }
  auto started = std::make_shared<bool>(false);
  board.OnPainted = [previous = board.OnPainted, started, start] {
    if (previous) previous();
    if (*started) return;
    *started = true;
    QTimer::singleShot(0, qApp, start);
  };
}

}  // namespace pel::desktop
