/*
 * Hosts the control in a main window: the control's own form fills the central widget, and the
 * editor form sits inside it on a child widget whose bounds follow the form. The editor's
 * callbacks feed the title, the menu actions, the status bar and the save question; the file
 * actions here go through the editor's QuerySave before anything is replaced, and every successful
 * save passes through WriteRecord, which also adds the file to the recent list. Settings are read
 * in the constructor and written on an accepted close, and only when settings_ is set. An
 * application-wide filter gives Alt+Backspace and Ctrl+Y to the program's undo and redo anywhere
 * in this window.
 */
#include "EditorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

#include "BoardWidget.h"
#include "FormView.h"
#include "QtUiServices.h"
#include "RecordSaving.h"
#include "Text.h"
#include "WebPageSaving.h"
#include "control/TavolinImpl.h"
#include "control/Variant.h"
#include "forms/TavolinMain.h"
#include "widgets/FormControls.h"

namespace pel::desktop {

namespace {

// RememberFile trims the recent list to at most this many paths, dropping the oldest.
constexpr int kRecentFiles = 8;
// The options menu's switches kept between runs, by action name.
constexpr const char* kOptionActions[] = {"ShowOrderNo", "ShowRuller", "SoundEnabled"};
// The eventFilter compares each key chord against these two, so they act even where a text field
// would take them.
const QKeySequence kUndoKey(Qt::ALT | Qt::Key_Backspace);
const QKeySequence kRedoKey(Qt::CTRL | Qt::Key_Y);

// A single local file among the dropped things, or an empty text.
QString DroppedFile(const QMimeData* data) {
  // Two dropped files, or none, give an empty text, and dragEnterEvent then refuses the drag.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  // A folder or a remote URL also gives an empty text.
  return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile() ? url.toLocalFile() : QString();
}

// Each caller opens a fresh QSettings on the same store, so what one writes, such as recentFiles,
// is seen by the next reader.
QSettings Settings() { return QSettings(QStringLiteral("pelmorat"), QStringLiteral("tavolin-editor")); }

}  // namespace

// The control is created first because Editor() and both views need it; surface_ shows the
// control's form, and editorRoot_, a child of it, shows the editor form.
EditorWindow::EditorWindow(IUiServices* ui, bool settings)
    : control_(std::make_unique<TTavolin>(ui)), settings_(settings) {
  // After an accepted closeEvent the window deletes itself.
  setAttribute(Qt::WA_DeleteOnClose);
  setAcceptDrops(true);
  surface_ = new QWidget(this);
  surface_->setObjectName("Tavolin");
  setCentralWidget(surface_);
  editorRoot_ = new QWidget(surface_);
  editorRoot_->setObjectName("FrmTavolinMain");
  // The surface view is not embedded, so resizing the window resizes the control's form; the
  // editor view is embedded, so editorRoot_ takes its geometry from the editor form instead.
  surfaceView_ = std::make_unique<FormView>(*control_, surface_, false);
  editorView_ = std::make_unique<FormView>(Editor(), editorRoot_, true);
  // FormView calls this from its SyncForm, whenever the editor form reports a change.
  editorView_->OnFormChanged = [this] { UpdateTitle(); };

  // An author fills in both pages whatever the file brought.
  TFrmTavolinMain& editor = Editor();
  editor.TrackChanges();
  editor.SetKeepSidePages(true);
  editor.OnQuerySave = [this] { return AskToSave(); };
  editor.OnEditStateChange = [this] { EditStateChanged(); };
  // The editor's status text is CP949 and stays in the status bar for 8 seconds.
  editor.OnStatusText = [this](const std::string& text) { statusBar()->showMessage(FromCp949(text), 8000); };

  // Menus come before LoadSettings and UpdateActions, which need recentMenu_ and look the actions
  // up by name.
  BuildMenus();
  statusBar()->setSizeGripEnabled(true);
  LoadSettings();
  UpdateTitle();
  UpdateActions();
  // Keys reach the editor from the start: the form itself holds the focus
  // until the user moves it (Tab goes on to the form's first control).
  editorRoot_->setFocusPolicy(Qt::ClickFocus);
  editorRoot_->setFocus(Qt::OtherFocusReason);
  // Undo and redo are the program's, whichever field has the focus.
  qApp->installEventFilter(this);
}

// The filter goes first, so no key can reach Editor() while the control is being destroyed.
EditorWindow::~EditorWindow() {
  qApp->removeEventFilter(this);
  // Views first, while the models they show still exist; replay windows
  // opened from here stay, their "놓아보기" disabled by the core.
  TFrmTavolinMain& editor = Editor();
  // Cleared so that tearing down the editor cannot call back into this half-destroyed window.
  editor.OnQuerySave = nullptr;
  editor.OnEditStateChange = nullptr;
  editor.OnStatusText = nullptr;
  editorView_.reset();
  surfaceView_.reset();
  control_.reset();
}

TFrmTavolinMain& EditorWindow::Editor() const { return control_->MainForm(); }

BoardWidget& EditorWindow::Board() const {
  // WidgetNamed gives null when there is no "Table" part; the cast relies on that part being shown
  // by a BoardWidget.
  return *static_cast<BoardWidget*>(editorView_->WidgetNamed("Table"));
}

// Searches this window's descendants, where the actions are found by the object names BuildMenus
// gives them; null when there is none.
QAction* EditorWindow::Action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void EditorWindow::BuildMenus() {
  // The object name is what Action() looks up; an empty key sequence leaves the action without a
  // shortcut.
  auto named = [](QAction* action, const char* name, const QKeySequence& key = {}) {
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
  };
  QMenu* file = fileMenu_ = menuBar()->addMenu(QStringLiteral("파일(&F)"));
  QMenu* fresh = file->addMenu(QStringLiteral("새 기보(&N)"));
  // One action per board size, named "new19", "new15", "new13" and "new9".
  for (int size : {19, 15, 13, 9}) {
    named(fresh->addAction(QStringLiteral("%1줄 바둑판").arg(size), this, [this, size] { NewGame(size); }),
          QStringLiteral("new%1").arg(size).toLatin1().constData());
  }
  // The control's shortcut does the same from inside the editor; the menu
  // only names it, so the key is not taken twice.
  named(file->addAction(QStringLiteral("열기(&O)...\tCtrl+O"), this,
                        [this] { Editor().Part<TAction>("FileOpen").Execute(); }),
        "open");
  // Left empty here; RebuildRecentMenu fills it.
  recentMenu_ = file->addMenu(QStringLiteral("최근 파일(&R)"));
  file->addSeparator();
  named(file->addAction(QStringLiteral("저장(&S)"), this, [this] { Save(); }), "save", QKeySequence::Save);
  named(file->addAction(QStringLiteral("다른 이름으로 저장(&A)..."), this, [this] { SaveAs(); }), "saveAs",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file->addSeparator();
  named(file->addAction(QStringLiteral("HTML 코드 복사(&C)"), this, [this] { CopySnippet(); }), "copySnippet",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  named(file->addAction(QStringLiteral("웹 페이지로 저장(&W)..."), this, [this] { SaveWebPage(); }), "saveWebPage");
  file->addSeparator();
  // close() runs closeEvent; if the user cancels the save question it returns false and no other
  // window is closed.
  named(file->addAction(QStringLiteral("끝내기(&X)"), this,
                        [this] {
                          // The window asks about unsaved work; the replay windows go with it.
                          if (!close()) return;
                          QApplication::closeAllWindows();
                        }),
        "quit", QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* edit = editMenu_ = menuBar()->addMenu(QStringLiteral("편집(&E)"));
  // Keys of their own, apart from the control's shortcuts (Ctrl+Z is its "수순 삭제").
  named(edit->addAction(QStringLiteral("되돌리기(&U)"), this, [this] { Editor().Undo(); }), "undo", kUndoKey);
  named(edit->addAction(QStringLiteral("다시 하기(&R)"), this, [this] { Editor().Redo(); }), "redo", kRedoKey);
  edit->addSeparator();
  // UpdateActions enables this only while the editor is in reader mode.
  named(edit->addAction(QStringLiteral("편집 모드(&M)"), this, [this] { Editor().LeaveReaderMode(); }), "editMode");

  QMenu* view = viewMenu_ = menuBar()->addMenu(QStringLiteral("보기(&V)"));
  // The factors multiply the control's design size, kTavolinWidth by kTavolinHeight.
  const struct {
    const char* name;
    const char* caption;
    double factor;
  } sizes[] = {{"size100", "창 크기 1배(&1)", 1.0}, {"size150", "창 크기 1.5배(&5)", 1.5}, {"size200", "창 크기 2배(&2)", 2.0}};
  for (const auto& s : sizes)
    named(view->addAction(QString::fromUtf8(s.caption), this, [this, f = s.factor] { ScaleTo(f); }), s.name);
}

// With factor 1.5 the central area gets qRound(1.5 × the design size); the hinted heights of the
// menu bar and the status bar are added to the window's height so the control keeps exactly that
// size.
void EditorWindow::ScaleTo(double factor) {
  const int w = qRound(kTavolinWidth * factor);
  const int h = qRound(kTavolinHeight * factor);
  // A maximized or full-screen window would ignore the resize, so it is restored first.
  if (isMaximized() || isFullScreen()) showNormal();
  resize(w, h + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

// Examples: path "/d/game.sgf" with changes gives "game.sgf* - " plus the control's caption; no
// path with changes gives "제목 없음* - " plus the caption; no path and no changes gives the control's
// caption alone.
void EditorWindow::UpdateTitle() {
  // The editor's caption is the path of the open record file; a mark while
  // the game has changes not saved.
  const QString path = FromCp949(Editor().Caption());
  const QString name = FromCp949(control_->Caption());
  const bool changed = Editor().HasChanges();
  setWindowModified(changed);
  if (path.isEmpty() && !changed) return setWindowTitle(name);
  const QString file = path.isEmpty() ? QStringLiteral("제목 없음") : QFileInfo(path).fileName();
  setWindowTitle(file + (changed ? QStringLiteral("*") : QString()) + QStringLiteral(" - ") + name);
}

void EditorWindow::UpdateActions() {
  TFrmTavolinMain& editor = Editor();
  // Undo is on when the editor can undo or when it has any unsaved changes.
  if (QAction* a = Action("undo")) a->setEnabled(editor.CanUndo() || editor.HasChanges());
  if (QAction* a = Action("redo")) a->setEnabled(editor.CanRedo());
  if (QAction* a = Action("editMode")) a->setEnabled(editor.ReaderMode());
}

// Called on every edit-state change; lastCaption_ keeps the same file from being added to the
// recent list again on each edit, and new games, whose caption is empty, are never added.
void EditorWindow::EditStateChanged() {
  // Another file with nothing unsaved: it was opened or saved.
  const QString caption = FromCp949(Editor().Caption());
  if (!caption.isEmpty() && caption != lastCaption_ && !Editor().HasChanges()) {
    lastCaption_ = caption;
    RememberFile(caption);
  }
  UpdateTitle();
  UpdateActions();
}

// Save returns Save()'s result, so a failed write or a cancelled save-as dialog also stops the
// caller; Discard goes on, and Cancel or Escape stops.
bool EditorWindow::AskToSave() {
  const QString path = FromCp949(Editor().Caption());
  QMessageBox box(QMessageBox::Warning, FromCp949(control_->Caption()),
                  QStringLiteral("%1의 변경 내용을 저장하시겠습니까?")
                      .arg(path.isEmpty() ? QStringLiteral("제목 없는 기보") : QFileInfo(path).fileName()),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setInformativeText(QStringLiteral("저장하지 않으면 변경 내용이 사라집니다."));
  box.button(QMessageBox::Save)->setText(QStringLiteral("저장"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("저장 안 함"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("취소"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save: return Save();
    case QMessageBox::Discard: return true;
    default: return false;
  }
}

// QuerySave may ask the user through OnQuerySave; the path is passed in the local file-name
// encoding.
bool EditorWindow::OpenFile(const QString& path) {
  TFrmTavolinMain& editor = Editor();
  if (!editor.QuerySave()) return false;
  return editor.OpenRecordFile(QFile::encodeName(path).toStdString());
}

void EditorWindow::NewGame(int boardSize) {
  if (!Editor().QuerySave()) return;
  Editor().NewGame(boardSize);
}

// Example: caption "/d/a.b.sgf" with suffix "html" gives "/d/a.b.html"; with no open file the
// result is empty and the dialog starts without a name.
QString EditorWindow::SuggestedName(const QString& suffix) const {
  const QString current = FromCp949(Editor().Caption());
  if (current.isEmpty()) return {};
  const QFileInfo record(current);
  return record.absoluteDir().filePath(record.completeBaseName() + QStringLiteral(".") + suffix);
}

void EditorWindow::ShowSaveError(const QString& path, const QString& error) {
  QMessageBox::critical(this, QStringLiteral("오류"), path.isEmpty() ? error : path + QStringLiteral("\n") + error);
}

// SaveRecord fills error when it fails and notes when it succeeds; only after a successful write
// is the editor given the new path and the file remembered.
bool EditorWindow::WriteRecord(const SaveFormat& format, const QString& path) {
  QString error;
  std::vector<std::string> notes;
  if (!SaveRecord(Editor(), format, path, error, notes)) {
    ShowSaveError(path, error);
    return false;
  }
  Editor().SavedAs(QFile::encodeName(path).toStdString());
  RememberFile(path);
  // What the file could not hold, once it is written.
  for (const std::string& note : notes) Editor().Ui().MessageBox(note, {}, mbOK | mbIconInformation);
  statusBar()->showMessage(QStringLiteral("저장했습니다: %1").arg(QDir::toNativeSeparators(path)), 5000);
  return true;
}

// Example: "/d/game.SGF" has the suffix "sgf"; a format with that suffix that holds the whole game
// writes in place. A matching format that cannot hold the game, a file with no matching format, or
// no file at all goes to SaveAs.
bool EditorWindow::Save() {
  // The file the game came from, when its format holds the whole game.
  const QString path = FromCp949(Editor().Caption());
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const SaveFormat& format : SaveFormats()) {
    if (path.isEmpty() || suffix != format.Suffix) continue;
    if (!FormatHoldsGame(Editor(), format)) break;
    return WriteRecord(format, path);
  }
  return SaveAs();
}

bool EditorWindow::SaveAs() {
  const std::vector<SaveFormat>& formats = SaveFormats();
  QStringList filters;
  for (const SaveFormat& f : formats) filters << f.Filter;
  QFileDialog dialog(this, QStringLiteral("다른 이름으로 저장"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  // The suffix is added before the dialog asks about replacing a file.
  dialog.setDefaultSuffix(formats.front().Suffix);
  // The last folder is read only when settings are kept; otherwise the dialog opens in its own
  // default place.
  const QString lastFolder = settings_ ? Settings().value(QStringLiteral("lastFolder")).toString() : QString();
  if (!lastFolder.isEmpty()) dialog.setDirectory(lastFolder);
  if (const QString name = SuggestedName(formats.front().Suffix); !name.isEmpty()) dialog.selectFile(name);
  // The name follows the chosen format's extension.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &formats, filters](const QString& filter) {
    // filters and formats run in parallel, so the filter's index picks the format.
    const qsizetype chosen = filters.indexOf(filter);
    if (chosen < 0) return;
    const QString suffix = formats[static_cast<size_t>(chosen)].Suffix;
    dialog.setDefaultSuffix(suffix);
    const QStringList picked = dialog.selectedFiles();
    // With nothing picked, or a folder picked, only the default suffix changes.
    if (picked.isEmpty() || QFileInfo(picked.front()).isDir()) return;
    const QFileInfo name(picked.front());
    // Example: "game.sgf" becomes "game." plus the chosen format's suffix.
    dialog.selectFile(name.completeBaseName() + QStringLiteral(".") + suffix);
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  // An unknown filter gives -1, which max turns into 0, the first format.
  const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
  const SaveFormat& format = formats[static_cast<size_t>(std::max<qsizetype>(0, chosen))];
  return WriteRecord(format, dialog.selectedFiles().front());
}

void EditorWindow::SaveWebPage() {
  // The web build first: no name is asked for a page that cannot be made.
  WebControlFiles web;
  QString error;
  if (!ReadWebControl(web, error)) return ShowSaveError({}, error);
  QFileDialog dialog(this, QStringLiteral("웹 페이지로 저장"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QStringLiteral("웹 페이지 (*.html *.htm)")});
  dialog.setDefaultSuffix(QStringLiteral("html"));
  if (const QString name = SuggestedName(QStringLiteral("html")); !name.isEmpty()) dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().front();
  // The control's HTML object is UTF-16 and is written as UTF-8.
  if (!WriteWebPage(path, WideToUtf8(control_->GetHtmlObject()), web, error, FromCp949(Editor().Caption())))
    ShowSaveError(path, error);
}

void EditorWindow::CopySnippet() {
  // The clipboard gets the same HTML object that SaveWebPage writes into the page.
  QGuiApplication::clipboard()->setText(QString::fromStdU16String(control_->GetHtmlObject()));
}

// ---- recent files and settings ----

void EditorWindow::RememberFile(const QString& path) {
  // Without settings nothing is remembered and the recent menu is not rebuilt.
  if (!settings_) return;
  QSettings settings = Settings();
  const QString full = QFileInfo(path).absoluteFilePath();
  QStringList recent = settings.value(QStringLiteral("recentFiles")).toStringList();
  // Removing before prepending moves a known path to the top: remembering b in [a, b, c] gives [b,
  // a, c].
  recent.removeAll(full);
  recent.prepend(full);
  while (recent.size() > kRecentFiles) recent.removeLast();
  settings.setValue(QStringLiteral("recentFiles"), recent);
  settings.setValue(QStringLiteral("lastFolder"), QFileInfo(full).absolutePath());
  // Only when the host is a QtUiServices is its LastFolder set to the remembered file's folder.
  if (auto* ui = dynamic_cast<QtUiServices*>(&Editor().Ui().Host())) ui->LastFolder = QFileInfo(full).absolutePath();
  RebuildRecentMenu();
}

void EditorWindow::RebuildRecentMenu() {
  recentMenu_->clear();
  const QStringList recent = settings_ ? Settings().value(QStringLiteral("recentFiles")).toStringList() : QStringList();
  int n = 0;
  for (const QString& path : recent) {
    ++n;
    // The number becomes the item's mnemonic; each item captures its path by value and opens it
    // through OpenFile, which asks about unsaved work first.
    recentMenu_->addAction(QStringLiteral("&%1 %2").arg(n).arg(QDir::toNativeSeparators(path)), this,
                           [this, path] { OpenFile(path); });
  }
  // An empty list, as always without settings, leaves the menu disabled.
  recentMenu_->setEnabled(!recent.isEmpty());
}

void EditorWindow::LoadSettings() {
  // Without settings the window takes its design size and an empty recent menu.
  if (!settings_) {
    ScaleTo(1.0);
    RebuildRecentMenu();
    return;
  }
  QSettings settings = Settings();
  if (const QByteArray geometry = settings.value(QStringLiteral("geometry")).toByteArray(); !geometry.isEmpty())
    restoreGeometry(geometry);
  else
    ScaleTo(1.0);
  TFrmTavolinMain& editor = Editor();
  for (const char* name : kOptionActions) {
    const QVariant stored = settings.value(QStringLiteral("options/%1").arg(QLatin1String(name)));
    TAction& action = editor.Part<TAction>(name);
    // Execute toggles the option, so it runs only when the stored state differs from the current
    // one; an option never stored keeps its design state.
    if (stored.isValid() && stored.toBool() != action.Checked()) action.Execute();
  }
  const QString lastFolder = settings.value(QStringLiteral("lastFolder")).toString();
  // The host's LastFolder is set only from a non-empty stored folder.
  if (auto* ui = dynamic_cast<QtUiServices*>(&editor.Ui().Host()); ui && !lastFolder.isEmpty()) ui->LastFolder = lastFolder;
  RebuildRecentMenu();
}

// Only the geometry and the option switches are written here; the recent files and the last folder
// are written by RememberFile as they change.
void EditorWindow::SaveSettings() const {
  if (!settings_) return;
  QSettings settings = Settings();
  settings.setValue(QStringLiteral("geometry"), saveGeometry());
  for (const char* name : kOptionActions)
    settings.setValue(QStringLiteral("options/%1").arg(QLatin1String(name)), Editor().Part<TAction>(name).Checked());
}

// ---- events ----

void EditorWindow::closeEvent(QCloseEvent* event) {
  // Declining the question keeps the window open, and then no settings are written.
  if (!Editor().QuerySave()) {
    event->ignore();
    return;
  }
  SaveSettings();
  event->accept();
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // A text field takes its own undo keys before a menu's shortcut: the
  // program's undo and redo win within this window.
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  // With no focus widget the key press is delivered to the window itself.
  if (widget == this && !focusWidget() && event->type() == QEvent::KeyPress) {
    // Nothing holds the focus (a dialog just closed): the keys are the editor's.
    editorRoot_->setFocus(Qt::OtherFocusReason);
    // Sent again to editorRoot_, the event comes back through this filter, now with a focused
    // widget, so undo and redo still apply to it.
    QCoreApplication::sendEvent(editorRoot_, event);
    return true;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  const QKeySequence chord(key->keyCombination());
  const bool undo = chord == kUndoKey;
  if (!undo && chord != kRedoKey) return false;
  // Accepting the override makes Qt deliver the chord as a key press instead of triggering a
  // shortcut; that press returns here and is handled below.
  if (event->type() == QEvent::ShortcutOverride) {
    // Taken as a key press here rather than by the field or the menu.
    event->accept();
    return true;
  }
  // The press is consumed, so neither the focused field nor the menu's own shortcut acts on it.
  if (undo) Editor().Undo();
  else Editor().Redo();
  return true;
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Without acceptance the drag is refused and no drop follows.
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // OpenFile asks about unsaved work before replacing the game.
  OpenFile(path);
}

void EditorWindow::changeEvent(QEvent* event) {
  // The base class runs first; only activation changes are passed on to the control.
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) control_->Activate();
  else control_->Deactivate();
}

}  // namespace pel::desktop
