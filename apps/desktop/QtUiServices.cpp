/*
 * Answers the core's UI requests with Qt dialogs and windows. Every request checks Unattended
 * first: Refuse then logs it to stderr, bumps Refused and calls OnRefused, and the request returns
 * its unanswered value with nothing shown. Otherwise dialogs belong to the active window,
 * described forms run modally through RunModal, and forms shown modelessly become FormWindows that
 * free themselves on close.
 */
#include "QtUiServices.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "FileFilter.h"
#include "FormDialog.h"
#include "FormWindow.h"
#include "Text.h"
#include "forms/DescribedForm.h"
#include "widgets/MessageBox.h"

namespace pel::desktop {

namespace {

QMessageBox::Icon BoxIcon(uint32_t icon) {
  switch (icon) {
    case mbIconError: return QMessageBox::Critical;
    case mbIconQuestion: return QMessageBox::Question;
    case mbIconWarning: return QMessageBox::Warning;
    case mbIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Result codes other than yes, no and cancel all get the accept role.
QMessageBox::ButtonRole ButtonRole(int32_t result) {
  switch (result) {
    case idYes: return QMessageBox::YesRole;
    case idNo: return QMessageBox::NoRole;
    case idCancel: return QMessageBox::RejectRole;
    default: return QMessageBox::AcceptRole;
  }
}

}  // namespace

QWidget* DialogOwner() { return QApplication::activeWindow(); }

void QtUiServices::Refuse(const QString& what) {
  ++Refused;
  // Written to stderr even when OnRefused is set, so a script run still shows what was skipped.
  std::fprintf(stderr, "tavolin-editor: no one to answer %s\n", what.toLocal8Bit().constData());
  if (OnRefused) OnRefused();
}

int32_t QtUiServices::MessageBox(std::string_view text, std::string_view caption, uint32_t flags) {
  // MessageBoxOf decodes the flags into text, buttons and the default, escape and unanswered
  // results, so the unattended path and the shown box answer with the same values.
  const TMsgBox shown = MessageBoxOf(text, caption, flags);
  if (Unattended) {
    Refuse(QStringLiteral("the box \"%1\": %2").arg(FromUtf8(shown.Caption), FromUtf8(shown.Text)));
    return shown.UnansweredResult;
  }
  QMessageBox box(DialogOwner());
  box.setIcon(BoxIcon(shown.Icon));
  box.setWindowTitle(FromUtf8(shown.Caption));
  box.setText(FromUtf8(shown.Text));
  box.setTextFormat(Qt::PlainText);
  std::vector<QAbstractButton*> buttons;
  for (const TMsgButton& b : shown.Buttons) {
    QAbstractButton* button = box.addButton(FromUtf8(b.Caption), ButtonRole(b.Result));
    if (b.Result == shown.DefaultResult) box.setDefaultButton(static_cast<QPushButton*>(button));
    if (b.Result == shown.EscapeResult) box.setEscapeButton(button);
    buttons.push_back(button);
  }
  box.exec();
  // The buttons were stored in the order of shown.Buttons, so index i maps the clicked button back
  // to its result; if no stored button was clicked, the unanswered result is returned.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return shown.Buttons[i].Result;
  return shown.UnansweredResult;
}

bool QtUiServices::OpenFileDialog(std::string_view filter, TPickedFile& file) {
  if (Unattended) {
    Refuse(QStringLiteral("the open dialog"));
    return false;
  }
  QFileDialog dialog(DialogOwner(), QStringLiteral("열기"));
  // The same dialog on every desktop, and one the tests can answer.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  const QStringList filters = NameFilters(filter);
  dialog.setNameFilters(filters);
  // The first filter is preselected, so the dialog opens on the core's first file kind.
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
  if (!LastFolder.isEmpty()) dialog.setDirectory(LastFolder);
  if (!file.Name.empty()) dialog.selectFile(QFile::decodeName(file.Name.c_str()));
  // Cancelling leaves both file.Name and LastFolder untouched.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().front();
  LastFolder = QFileInfo(chosen).absolutePath();
  // The file system's own bytes: the core reads the file by them.
  file.Name = QFile::encodeName(chosen).toStdString();
  return true;
}

int32_t QtUiServices::ShowModal(TForm& form) {
  auto* described = dynamic_cast<TDescribedForm*>(&form);
  // Both a form that is not a TDescribedForm (no description to build widgets from) and an
  // unattended call fall back to the base ShowModal; only the unattended case is counted as
  // refused.
  if (!described || Unattended) {
    if (Unattended) Refuse(QStringLiteral("the dialog \"%1\"").arg(FromCp949(form.Caption())));
    return IUiServices::ShowModal(form);
  }
  return RunModal(*described, DialogOwner());
}

void QtUiServices::ShowForm(std::unique_ptr<TForm> form) {
  auto* described = dynamic_cast<TDescribedForm*>(form.get());
  if (!described) return;  // nothing to show it with: freed here
  // The pointer is released before it is rewrapped, so the form has one owner: the FormWindow,
  // which deletes itself on close and frees the form with it.
  form.release();
  auto* window = new FormWindow(std::unique_ptr<TDescribedForm>(described));
  window->show();
}

}  // namespace pel::desktop
