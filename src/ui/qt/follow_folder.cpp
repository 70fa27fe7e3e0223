// File > Follow Save Folder: the desktop watches the folder and says when to look; the
// follower (ui/save_follower.h) decides what to load.
#include <QAction>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QTimer>

#include "ui/save_follower.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_text.h"

namespace varnak::gui {
namespace {

// A game writes an autosave in well under this; a save that changed since the last
// look is looked at again after it.
constexpr int kSettleMilliseconds = 700;

}  // namespace

bool MainWindow::Following() const { return follower_ != nullptr; }

void MainWindow::FollowFolder(const std::string& folder) {
  StopFollowing();
  // The History page grows with every save loaded while following, the one shown first.
  TryAction([&] { form_.FollowingFolder(true); });
  // The newest save there is what the user wants to see first.
  if (const std::optional<std::string> first = ui::SaveToOpenFirst(folder, form_)) LoadFile(*first);
  const std::optional<std::string> shown = form_.LastLoad().Ok ? form_.LastLoad().File : std::nullopt;
  follower_ = std::make_unique<ui::SaveFollower>(folder, shown);
  watcher_ = new QFileSystemWatcher(this);
  settle_ = new QTimer(this);
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMilliseconds);
  connect(settle_, &QTimer::timeout, this, [this] { LookAtFollowedFolder(); });
  auto changed = [this] { settle_->start(); };
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, changed);
  WatchFollowedPaths();
  followAction_->setChecked(true);
  ShowStatus(tr("Following %1").arg(ToQt(folder)));
}

void MainWindow::WatchFollowedPaths() {
  const QStringList watched = watcher_->files() + watcher_->directories();
  for (const std::string& path : ui::PathsToWatch(follower_->Folder()))
    if (!watched.contains(ToQt(path))) watcher_->addPath(ToQt(path));
}

void MainWindow::StopFollowing() {
  form_.FollowingFolder(false);
  follower_.reset();
  delete watcher_;
  watcher_ = nullptr;
  delete settle_;
  settle_ = nullptr;
  if (followAction_ != nullptr) followAction_->setChecked(false);
}

void MainWindow::LookAtFollowedFolder() {
  if (!follower_) return;
  ui::FollowResult result;
  QElapsedTimer timer;
  timer.start();
  if (!TryAction([&] { result = follower_->Follow(form_); })) {  // the user is in the middle of an action: look once it is over
    settle_->start();
    return;
  }
  if (result.Loaded) AfterLoad(*form_.LastLoad().File, timer.elapsed());
  if (!result.Status.Empty()) ShowStatus(Translated(result.Status));
  WatchFollowedPaths();
  if (result.LookAgain) settle_->start();
  if (result.Report) ShowMessage(this, QMessageBox::Warning, ToQt(*result.Report));
}

}  // namespace varnak::gui
