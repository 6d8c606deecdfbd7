#include "EditorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>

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

// A single local file among the dropped things, or an empty text.
QString DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile() ? url.toLocalFile() : QString();
}

}  // namespace

EditorWindow::EditorWindow(IUiServices* ui) : control_(std::make_unique<TTavolin>(ui)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setAcceptDrops(true);
  surface_ = new QWidget(this);
  surface_->setObjectName("Tavolin");
  setCentralWidget(surface_);
  editorRoot_ = new QWidget(surface_);
  editorRoot_->setObjectName("FrmTavolinMain");
  surfaceView_ = std::make_unique<FormView>(*control_, surface_, false);
  editorView_ = std::make_unique<FormView>(Editor(), editorRoot_, true);
  editorView_->OnFormChanged = [this] { UpdateTitle(); };
  BuildMenu();
  UpdateTitle();
  // The control's own size at the start; the window follows the menu bar.
  resize(control_->Width(), control_->Height() + menuBar()->sizeHint().height());
  surface_->setFocus();
}

EditorWindow::~EditorWindow() {
  // Views first, while the models they show still exist; replay windows
  // opened from here stay, their "놓아보기" disabled by the core.
  editorView_.reset();
  surfaceView_.reset();
  control_.reset();
}

TFrmTavolinMain& EditorWindow::Editor() const { return control_->MainForm(); }

BoardWidget& EditorWindow::Board() const {
  return *static_cast<BoardWidget*>(editorView_->WidgetNamed("Table"));
}

void EditorWindow::BuildMenu() {
  QMenu* file = fileMenu_ = menuBar()->addMenu(QStringLiteral("파일(&F)"));
  // The control's shortcut does the same from inside the editor; the menu
  // only names it, so the key is not taken twice.
  file->addAction(QStringLiteral("열기(&O)...\tCtrl+O"), this,
                  [this] { Editor().Part<TAction>("FileOpen").Execute(); });
  QAction* save = file->addAction(QStringLiteral("다른 이름으로 저장(&A)..."), this, [this] { SaveAs(); });
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  file->addSeparator();
  QAction* copy = file->addAction(QStringLiteral("HTML 코드 복사(&C)"), this, [this] { CopySnippet(); });
  copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  file->addAction(QStringLiteral("웹 페이지로 저장(&W)..."), this, [this] { SaveWebPage(); });
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("끝내기(&X)"), qApp, [] {
    QApplication::closeAllWindows();
    QApplication::quit();
  });
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void EditorWindow::UpdateTitle() {
  // The editor's caption is the path of the open record file.
  const QString path = FromCp949(Editor().Caption());
  const QString name = FromCp949(control_->Caption());
  setWindowTitle(path.isEmpty() ? name : QFileInfo(path).fileName() + QStringLiteral(" - ") + name);
}

void EditorWindow::OpenFile(const QString& path) {
  Editor().OpenRecordFile(QFile::encodeName(path).toStdString());
}

QString EditorWindow::SuggestedName(const QString& suffix) const {
  const QString current = FromCp949(Editor().Caption());
  if (current.isEmpty()) return {};
  const QFileInfo record(current);
  return record.absoluteDir().filePath(record.completeBaseName() + QStringLiteral(".") + suffix);
}

void EditorWindow::ShowSaveError(const QString& path, const QString& error) {
  QMessageBox::critical(this, QStringLiteral("오류"), path.isEmpty() ? error : path + QStringLiteral("\n") + error);
}

void EditorWindow::SaveAs() {
  const std::vector<SaveFormat>& formats = SaveFormats();
  QStringList filters;
  for (const SaveFormat& f : formats) filters << f.Filter;
  QFileDialog dialog(this, QStringLiteral("다른 이름으로 저장"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  // The suffix is added before the dialog asks about replacing a file.
  dialog.setDefaultSuffix(formats.front().Suffix);
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &formats, filters](const QString& filter) {
    const qsizetype chosen = filters.indexOf(filter);
    if (chosen >= 0) dialog.setDefaultSuffix(formats[static_cast<size_t>(chosen)].Suffix);
  });
  if (const QString name = SuggestedName(formats.front().Suffix); !name.isEmpty()) dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
  const SaveFormat& format = formats[static_cast<size_t>(std::max<qsizetype>(0, chosen))];
  const QString path = dialog.selectedFiles().front();
  QString error;
  std::vector<std::string> notes;
  if (!SaveRecord(Editor(), format, path, error, notes)) return ShowSaveError(path, error);
  // What the file could not hold, once it is written.
  for (const std::string& note : notes) Editor().Ui().MessageBox(note, {}, mbOK | mbIconInformation);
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
  if (!WriteWebPage(path, WideToUtf8(control_->GetHtmlObject()), web, error)) ShowSaveError(path, error);
}

void EditorWindow::CopySnippet() {
  QGuiApplication::clipboard()->setText(QString::fromStdU16String(control_->GetHtmlObject()));
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenFile(path);
}

void EditorWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) control_->Activate();
  else control_->Deactivate();
}

}  // namespace pel::desktop
