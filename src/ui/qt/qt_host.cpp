#include "ui/qt/qt_host.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "ui/qt/qt_text.h"

namespace varnak::gui {

std::optional<std::string> QtFormHost::ChooseSaveFile() {
  // No filter: saves come with several extensions, and a renamed one still opens.
  const QString path = QFileDialog::getOpenFileName(parent_, tr("Open"), LastFolder());
  if (path.isEmpty()) return std::nullopt;
  SetLastFolder(QFileInfo(path).absolutePath());
  ++chosen_;
  sinceChosen_.start();
  // UTF-8, opened through the wide API on Windows; with the system's separators, since
  // the Path box shows it as the player knows it (C:\Users\..., not C:/Users/...).
  return QDir::toNativeSeparators(path).toStdString();
}

std::optional<std::string> QtFormHost::ChooseTimelapseFile() {
  const QString start = QDir(LastFolder()).filePath(QStringLiteral("timelapse.gif"));
  const QString path = QFileDialog::getSaveFileName(parent_, tr("Export timelapse"), start, tr("GIF pictures (*.gif)"));
  if (path.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(path).toStdString();
}

QString LastFolder() { return QSettings().value(QStringLiteral("LastFolder")).toString(); }

void SetLastFolder(const QString& folder) { QSettings().setValue(QStringLiteral("LastFolder"), folder); }

void QtFormHost::ShowError(const std::string& message) {
  if (beforeDialog_) beforeDialog_();
  ShowMessage(parent_, QMessageBox::Critical, ToQt(message));
}

void QtFormHost::ShowWarning(const ui::WindowText& message) {
  if (beforeDialog_) beforeDialog_();
  ShowMessage(parent_, QMessageBox::Warning, Translated(message));
}

}  // namespace varnak::gui
