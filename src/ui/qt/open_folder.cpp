// File > Open Folder: every save of a folder read as one history, on a thread of its own,
// with a progress dialog whose Cancel leaves the window as it was.
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>

#include "ui/qt/folder_reading.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_text.h"

namespace varnak::gui {
namespace {

// How often the progress dialog looks at how far the reading is.
constexpr int kProgressMilliseconds = 100;

}  // namespace

bool MainWindow::ReadingFolder() const { return reading_ != nullptr; }

void MainWindow::OpenFolder(const std::string& folder) {
  if (reading_) return;  // one folder at a time: its dialog is open
  std::vector<std::string> files;
  std::vector<ui::HistoryProblem> listed;
  ui::ListHistoryFiles(folder, files, listed);
  readingFolder_ = folder;
  readingListed_ = std::move(listed);
  readingClock_.start();
  const int total = static_cast<int>(files.size());
  reading_ = std::make_unique<FolderReading>(std::move(files), form_.Encoding(), [this] {
    QMetaObject::invokeMethod(this, [this] { FinishFolderReading(); }, Qt::QueuedConnection);
  });

  progress_ = new QProgressDialog(this);
  progress_->setWindowTitle(QStringLiteral("Open Folder"));
  // A folder's name is the user's, shown as it is.
  progress_->setLabel(PlainLabel(new QLabel(QStringLiteral("Reading the saves of %1").arg(ToQt(folder)))));
  progress_->setRange(0, total);
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setMinimumDuration(250);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  connect(progress_, &QProgressDialog::canceled, this, [this] {
    if (reading_) reading_->Cancel();
  });
  auto* timer = new QTimer(progress_);
  connect(timer, &QTimer::timeout, this, [this] {
    if (reading_ && progress_) progress_->setValue(static_cast<int>(reading_->Done()));
  });
  timer->start(kProgressMilliseconds);
  progress_->setValue(0);
}

void MainWindow::FinishFolderReading() {
  if (!reading_) return;
  std::unique_ptr<FolderReading> reading = std::move(reading_);
  delete progress_;
  progress_ = nullptr;
  if (reading->Cancelled()) {
    ShowStatus(QStringLiteral("Reading %1 was cancelled: the window is as it was").arg(ToQt(readingFolder_)));
    return;
  }
  for (ui::HistoryProblem& problem : reading->TakeProblems()) readingListed_.push_back(std::move(problem));
  readDigests_ = reading->TakeDigests();
  readMs_ = readingClock_.elapsed();
  ShowFolderRead();
}

void MainWindow::ShowFolderRead() {
  const size_t saves = readDigests_.size();
  QElapsedTimer timer;
  timer.start();
  if (!TryAction([&] { form_.UserReadHistory(std::move(readDigests_), std::move(readingListed_)); })) {
    // Another action's message box is open: show the history once it is closed.
    QTimer::singleShot(kProgressMilliseconds, this, [this] { ShowFolderRead(); });
    return;
  }
  if (form_.LastLoad().File) AfterLoad(*form_.LastLoad().File, timer.elapsed());
  ShowStatus(QStringLiteral("%1 saves of %2 read in %3 ms").arg(saves).arg(ToQt(readingFolder_)).arg(readMs_));
}

}  // namespace varnak::gui
