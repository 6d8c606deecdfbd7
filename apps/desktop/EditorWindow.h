#pragma once
// The program's main window: the control's surface in the middle (the
// editor fills it and follows every resize), the program's own menus around
// it (File, Edit, View), a status bar, record files dropped on it opened,
// and the file's name with a mark for unsaved work in the title. Unsaved
// work is asked about before it would be lost.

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
struct SaveFormat;

class EditorWindow final : public QMainWindow {
 public:
  // ui: the services the control's questions go to; null: the installed default.
  // settings: the window's size and place, the recent files and the options
  // switches are read at the start and kept at the end (the program does so
  // unless it takes a screenshot; tests start from the design state).
  explicit EditorWindow(IUiServices* ui = nullptr, bool settings = false);
  ~EditorWindow() override;

  TTavolin& Control() const { return *control_; }
  TFrmTavolinMain& Editor() const;
  FormView& EditorView() const { return *editorView_; }
  BoardWidget& Board() const;
  QWidget* Surface() const { return surface_; }
  QMenu* FileMenu() const { return fileMenu_; }
  QMenu* EditMenu() const { return editMenu_; }
  QMenu* ViewMenu() const { return viewMenu_; }
  QMenu* RecentMenu() const { return recentMenu_; }
  // A menu action by its object name ("undo", "redo", "editMode", "save", …).
  QAction* Action(const char* name) const;

  // The editor's file-open flow for a file the program was given, after
  // asking about unsaved work. False when nothing was opened.
  bool OpenFile(const QString& path);
  // File menu. False when nothing was written.
  bool Save();
  bool SaveAs();
  void SaveWebPage();
  void CopySnippet();
  void NewGame(int boardSize);
  // The control at this many times its design size.
  void ScaleTo(double factor);

  // Unsaved work: asks 저장 / 저장 안 함 / 취소. True to go on.
  bool AskToSave();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void UpdateTitle();
  void UpdateActions();
  void EditStateChanged();
  void RebuildRecentMenu();
  void RememberFile(const QString& path);
  void LoadSettings();
  void SaveSettings() const;
  // The open record's path with another suffix, for a save dialog to start from.
  QString SuggestedName(const QString& suffix) const;
  void ShowSaveError(const QString& path, const QString& error);
  bool WriteRecord(const SaveFormat& format, const QString& path);

  std::unique_ptr<TTavolin> control_;
  QWidget* surface_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QWidget* editorRoot_ = nullptr;
  QString lastCaption_;
  bool settings_ = false;
  std::unique_ptr<FormView> surfaceView_;
  std::unique_ptr<FormView> editorView_;
};

}  // namespace pel::desktop
