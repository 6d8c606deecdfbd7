#pragma once
// The program's main window: the control's surface in the middle (the
// editor fills it and follows every resize), the program's own File menu
// beside it, record files dropped on it opened, and the file's name in the
// title.

#include <QMainWindow>
#include <QMenu>
#include <memory>

namespace pel {
class TTavolin;
class TFrmTavolinMain;
class IUiServices;
}  // namespace pel

namespace pel::desktop {

class BoardWidget;
class FormView;

class EditorWindow final : public QMainWindow {
 public:
  // ui: the services the control's questions go to; null: the installed default.
  explicit EditorWindow(IUiServices* ui = nullptr);
  ~EditorWindow() override;

  TTavolin& Control() const { return *control_; }
  TFrmTavolinMain& Editor() const;
  FormView& EditorView() const { return *editorView_; }
  BoardWidget& Board() const;
  QWidget* Surface() const { return surface_; }
  QMenu* FileMenu() const { return fileMenu_; }

  // The editor's file-open flow for a file the program was given.
  void OpenFile(const QString& path);
  // File menu.
  void SaveAs();
  void SaveWebPage();
  void CopySnippet();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenu();
  void UpdateTitle();
  // The open record's path with another suffix, for a save dialog to start from.
  QString SuggestedName(const QString& suffix) const;
  void ShowSaveError(const QString& path, const QString& error);

  std::unique_ptr<TTavolin> control_;
  QWidget* surface_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QWidget* editorRoot_ = nullptr;
  std::unique_ptr<FormView> surfaceView_;
  std::unique_ptr<FormView> editorView_;
};

}  // namespace pel::desktop
