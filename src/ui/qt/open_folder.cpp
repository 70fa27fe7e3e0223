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
  readingFolder_ = folder;
  readingClock_.start();
  reading_ = std::make_unique<FolderReading>(folder, form_.Encoding(), [this] {
    QMetaObject::invokeMethod(this, [this] { FinishFolderReading(); }, Qt::QueuedConnection);
  });

  progress_ = new QProgressDialog(this);
  progress_->setWindowTitle(tr("Open Folder"));
  // A folder's name is the user's, shown as it is.
  progress_->setLabel(PlainLabel(new QLabel(tr("Reading the saves of %1").arg(ToQt(folder)))));
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setMinimumDuration(250);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  connect(progress_, &QProgressDialog::canceled, this, [this] {
    if (reading_) reading_->Cancel();
  });
  progressTimer_ = new QTimer(this);
  connect(progressTimer_, &QTimer::timeout, this, [this] {
    // A modal dialog's setValue runs the event loop, where the reading may end.
    if (!reading_ || progress_ == nullptr) return;
    QProgressDialog* progress = progress_;
    progress->setMaximum(static_cast<int>(reading_->Total()));
    progress->setValue(static_cast<int>(reading_->Done()));
  });
  progressTimer_->start(kProgressMilliseconds);
}

void MainWindow::FinishFolderReading() {
  if (!reading_) return;
  std::unique_ptr<FolderReading> reading = std::move(reading_);
  // The timer's tick may be what runs this (inside the dialog's setValue): both go once
  // control is back in the event loop.
  progressTimer_->stop();
  progressTimer_->deleteLater();
  progressTimer_ = nullptr;
  progress_->hide();
  progress_->deleteLater();
  progress_ = nullptr;
  if (reading->Cancelled()) {
    ShowStatus(tr("Reading %1 was cancelled: the window is as it was").arg(ToQt(readingFolder_)));
    return;
  }
  readHistory_ = std::make_unique<ui::WindowHistory>(reading->Take());
  readMs_ = readingClock_.elapsed();
  ShowFolderRead();
}

void MainWindow::ShowFolderRead() {
  if (!readHistory_) return;
  const size_t saves = readHistory_->Digests().size();
  const bool loads = !readHistory_->Games().empty();  // the window loads a save of the first game
  QElapsedTimer timer;
  timer.start();
  if (!TryAction([&] { form_.UserReadHistory(std::move(*readHistory_)); })) {
    // Another action's message box is open: show the history once it is closed.
    QTimer::singleShot(kProgressMilliseconds, this, [this] { ShowFolderRead(); });
    return;
  }
  readHistory_.reset();
  if (loads && form_.LastLoad().File) AfterLoad(*form_.LastLoad().File, timer.elapsed());
  ShowStatus(tr("%n save(s) of %1 read in %2 ms", nullptr, static_cast<int>(saves))
                 .arg(ToQt(readingFolder_))
                 .arg(readMs_));
}

}  // namespace varnak::gui
