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

namespace pel::desktop {

namespace {

// The standard captions of the four kinds of box.
QString StandardCaption(uint32_t icon) {
  switch (icon) {
    case mbIconError: return QStringLiteral("오류");
    case mbIconQuestion: return QStringLiteral("확인");
    case mbIconWarning: return QStringLiteral("경고");
    default: return QStringLiteral("정보");
  }
}

QMessageBox::Icon BoxIcon(uint32_t icon) {
  switch (icon) {
    case mbIconError: return QMessageBox::Critical;
    case mbIconQuestion: return QMessageBox::Question;
    case mbIconWarning: return QMessageBox::Warning;
    case mbIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

QWidget* DialogOwner() { return QApplication::activeWindow(); }

void QtUiServices::Refuse(const QString& what) {
  ++Refused;
  std::fprintf(stderr, "tavolin-editor: no one to answer %s\n", what.toLocal8Bit().constData());
  if (OnRefused) OnRefused();
}

int32_t QtUiServices::MessageBox(std::string_view text, std::string_view caption, uint32_t flags) {
  const uint32_t icon = flags & 0xF0u;
  if (Unattended) {
    Refuse(QStringLiteral("the box \"%1\": %2")
               .arg(caption.empty() ? StandardCaption(icon) : FromCp949(caption), FromCp949(text)));
    // Cancel where the box has it, else its one answer.
    const uint32_t buttons = flags & 0x0Fu;
    return buttons == mbYesNo ? idNo : buttons == mbOK ? idOK : idCancel;
  }
  QMessageBox box(DialogOwner());
  box.setIcon(BoxIcon(icon));
  box.setWindowTitle(caption.empty() ? StandardCaption(icon) : FromCp949(caption));
  box.setText(FromCp949(text));
  box.setTextFormat(Qt::PlainText);
  struct Choice {
    const char16_t* text;
    QMessageBox::ButtonRole role;
    int32_t result;
  };
  std::vector<Choice> choices;
  switch (flags & 0x0Fu) {
    case mbOKCancel: choices = {{u"확인", QMessageBox::AcceptRole, idOK}, {u"취소", QMessageBox::RejectRole, idCancel}}; break;
    case mbYesNoCancel:
      choices = {{u"예", QMessageBox::YesRole, idYes},
                 {u"아니요", QMessageBox::NoRole, idNo},
                 {u"취소", QMessageBox::RejectRole, idCancel}};
      break;
    case mbYesNo: choices = {{u"예", QMessageBox::YesRole, idYes}, {u"아니요", QMessageBox::NoRole, idNo}}; break;
    default: choices = {{u"확인", QMessageBox::AcceptRole, idOK}}; break;
  }
  std::vector<QAbstractButton*> buttons;
  for (const Choice& c : choices) buttons.push_back(box.addButton(QString::fromUtf16(c.text), c.role));
  box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
  // Escape answers Cancel, or the only button of an OK box; a Yes/No box has no escape.
  const int32_t escapeResult = choices.size() == 1 ? idOK : choices.back().result == idCancel ? idCancel : idNone;
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].result == escapeResult) box.setEscapeButton(buttons[i]);
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return choices[i].result;
  return escapeResult != idNone ? escapeResult : idNo;
}

bool QtUiServices::OpenFileDialog(std::string_view filter, std::string& fileName) {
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
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
  if (!LastFolder.isEmpty()) dialog.setDirectory(LastFolder);
  if (!fileName.empty()) dialog.selectFile(QFile::decodeName(fileName.c_str()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().front();
  LastFolder = QFileInfo(chosen).absolutePath();
  // The file system's own bytes: the loader opens the file by them.
  fileName = QFile::encodeName(chosen).toStdString();
  return true;
}

int32_t QtUiServices::ShowModal(TForm& form) {
  auto* described = dynamic_cast<TDescribedForm*>(&form);
  if (!described || Unattended) {
    if (Unattended) Refuse(QStringLiteral("the dialog \"%1\"").arg(FromCp949(form.Caption())));
    return IUiServices::ShowModal(form);
  }
  return RunModal(*described, DialogOwner());
}

void QtUiServices::ShowForm(std::unique_ptr<TForm> form) {
  auto* described = dynamic_cast<TDescribedForm*>(form.get());
  if (!described) return;  // nothing to show it with: freed here
  form.release();
  auto* window = new FormWindow(std::unique_ptr<TDescribedForm>(described));
  window->show();
}

}  // namespace pel::desktop
