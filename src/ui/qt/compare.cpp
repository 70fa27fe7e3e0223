// Two saves side by side: File > Compare With... (the save shown and one chosen) and the
// History list's two saves chosen. Reading both takes two loads: the window waits with
// the wait cursor, and hands what was read to the window, which shows the Compare page
// or tells why a save did not load.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

#include "ui/qt/main_window.h"
#include "ui/qt/qt_text.h"
#include "ui/save_comparison.h"

namespace varnak::gui {

void MainWindow::CompareWithDialog() {
  if (!form_.LastLoad().Ok || !form_.LastLoad().File) return;
  const std::string shown = *form_.LastLoad().File;
  // The folder of the save shown: the save to compare it with is most often beside it.
  const QString path = QFileDialog::getOpenFileName(this, tr("Compare With"), QFileInfo(ToQt(shown)).absolutePath());
  if (path.isEmpty()) return;
  SetLastFolder(QFileInfo(path).absolutePath());
  CompareSaves(shown, QDir::toNativeSeparators(path).toStdString());
}

void MainWindow::CompareChosenSaves() {
  if (const std::optional<std::array<std::string, 2>> pair = form_.HistoryChosenPair()) CompareSaves((*pair)[0], (*pair)[1]);
}

void MainWindow::CompareSaves(const std::string& a, const std::string& b) {
  if (busy_ || closing_) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ui::ComparisonRead read = ui::ReadComparison(a, b, form_.Encoding());
  QApplication::restoreOverrideCursor();
  TryAction([&] { form_.UserCompare(std::move(read)); });
}

void MainWindow::RenderCompareChoice() {
  if (compareAction_ != nullptr) compareAction_->setEnabled(form_.LastLoad().Ok && form_.LastLoad().File);
  if (pages_ == nullptr) return;
  if (auto* button = pages_->findChild<QPushButton*>(QStringLiteral("HistoryCompareButton")))
    button->setEnabled(form_.HistoryChosenPair().has_value());
}

}  // namespace varnak::gui
