// The status bar: the save shown (file, turn and date, load time) and a word on what
// happened (a followed save loaded, recent files gone).
#include <QLabel>
#include <QFileInfo>
#include <QStatusBar>

#include "ui/status_line.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_text.h"

namespace varnak::gui {

void RememberRecentFile(const std::string& path);  // menus.cpp

void MainWindow::BuildStatusBar() {
  const char* names[3] = {"StatusFile", "StatusTurn", "StatusLoadTime"};
  for (int i = 0; i < 3; ++i) {
    statusParts_[i] = PlainLabel(new QLabel());  // file names
    statusParts_[i]->setObjectName(QString::fromLatin1(names[i]));
    statusBar()->addPermanentWidget(statusParts_[i]);
  }
}

void MainWindow::ShowStatus(const QString& message) { statusBar()->showMessage(message, 15000); }

void MainWindow::ShowStatusLine() {
  if (!statusLine_) return;
  statusParts_[0]->setText(ToQt(statusLine_->File));
  statusParts_[1]->setText(Translated(statusLine_->TurnAndDate));
  statusParts_[2]->setText(Translated(statusLine_->LoadTime));
}

void MainWindow::AfterLoad(const std::string& path, qint64 ms) {
  if (form_.LastLoad().File != path) return;
  const std::optional<ui::StatusLine> line = ui::StatusAfterLoad(form_, ms);
  if (!line) return;
  statusLine_ = line;
  statusParts_[0]->setToolTip(PlainToolTip(ToQt(path)));
  ShowStatusLine();
  RememberRecentFile(path);
  SetLastFolder(QFileInfo(ToQt(path)).absolutePath());
}

}  // namespace varnak::gui
