// The menu bar: File, View and Help, around the design's window.
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QtGlobal>

#include "saveio/save_loader.h"
#include "ui/recent_files.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/startup.h"

namespace varnak::gui {
namespace {

// Keeps the recent-files list in QSettings under one key and builds the File, View and Help menus
// of the window. Each menu entry calls into the MainWindow method it stands for. The entries are
// created with empty texts, and RetranslateMenus gives them their words. The Export, Open Recent
// and View menus are filled again each time they are about to show, so they match the page on
// screen and the stored files at that moment. The recent list is read from the settings, changed
// and written back on each use; no copy is held in memory.
const QString kRecentKey = QStringLiteral("RecentFiles");

// A missing key reads as an empty string list, so the list starts empty.
ui::RecentFiles StoredRecentFiles() {
  std::vector<std::string> paths;
  for (const QString& path : QSettings().value(kRecentKey).toStringList()) paths.push_back(path.toStdString());
  return ui::RecentFiles(paths);
}

void StoreRecentFiles(const ui::RecentFiles& recent) {
  QStringList paths;
  for (const std::string& path : recent.Paths()) paths.append(ToQt(path));
  QSettings().setValue(kRecentKey, paths);
}

}  // namespace

QString MainWindow::AboutText() {
  // Rich text of the program's own; the values put in are the program's too.
  return QStringLiteral("<p><b>%1</b><br>%2</p><p>%3</p><p>%4<br>%5</p>")
      .arg(QString::fromUtf8(kApplicationTitle), tr("version %1").arg(QStringLiteral(VARNAK_VERSION)),
           tr("Free software under the GNU General Public License, version 3 or any later version "
              "(GPL-3.0-or-later): you may run, study, share and change it."),
           tr("Qt %1 (built with %2), under the GNU LGPL version 3")
               .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
           ToQt(InflaterVersions()));
}

// Read, change and write back in one call, so two windows' changes meet in the settings rather
// than in a copy held here.
void RememberRecentFile(const std::string& path) {
  ui::RecentFiles recent = StoredRecentFiles();
  recent.Opened(path);
  StoreRecentFiles(recent);
}

// Every text is written by RetranslateMenus, at the end and at each change of language.
void MainWindow::BuildMenus() {
  // Every title and text stays empty until RetranslateMenus runs at the end, which needs every
  // pointer it sets to be made here first.
  QMenu* file = fileMenu_ = menuBar()->addMenu(QString());
  file->setObjectName(QStringLiteral("FileMenu"));
  openAction_ = file->addAction(QString(), this, [this] { OpenWithDialog(); });
  openAction_->setShortcut(QKeySequence::Open);
  openFolderAction_ = file->addAction(QString(), this, [this] {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open Folder"), LastFolder());
    if (!folder.isEmpty()) OpenFolder(QDir::toNativeSeparators(folder).toStdString());
  });
  openFolderAction_->setObjectName(QStringLiteral("OpenFolder"));
  compareAction_ = file->addAction(QString(), this, [this] { CompareWithDialog(); });
  compareAction_->setObjectName(QStringLiteral("CompareWith"));
  recentMenu_ = file->addMenu(QString());
  recentMenu_->setObjectName(QStringLiteral("OpenRecentMenu"));
  connect(recentMenu_, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  followAction_ = file->addAction(QString());
  followAction_->setObjectName(QStringLiteral("FollowSaveFolder"));
  followAction_->setCheckable(true);
  connect(followAction_, &QAction::triggered, this, [this](bool on) {
    // Unchecking stops following at once; checking needs a folder first.
    if (!on) {
      StopFollowing();
      return;
    }
    // The folder of the save shown; without one, the user names it.
    QString folder;
    if (form_.LastLoad().File) folder = QFileInfo(ToQt(*form_.LastLoad().File)).absolutePath();
    if (folder.isEmpty())
      folder = QFileDialog::getExistingDirectory(this, tr("Follow Save Folder"), LastFolder());
    // Without a folder (no save shown and the dialog cancelled), the check mark is taken back so
    // the menu does not claim to follow.
    if (folder.isEmpty()) followAction_->setChecked(false);
    else FollowFolder(QDir::toNativeSeparators(folder).toStdString());
  });
  QMenu* exportMenu = exportMenu_ = file->addMenu(QString());
  exportMenu->setObjectName(QStringLiteral("ExportMenu"));
  connect(exportMenu, &QMenu::aboutToShow, this, [this, exportMenu] {
    // Rebuilt on each showing, so it lists only what the page on screen can export.
    exportMenu->clear();
    const std::vector<std::string> names = exports_->NamesOn(pages_->currentWidget());
    for (const std::string& name : names) {
      // Comparing addresses puts a separator before every name but the first, even when two names
      // are equal.
      if (&name != &names.front()) exportMenu->addSeparator();
      exports_->AddActions(exportMenu, name, true);
    }
    if (names.empty()) exportMenu->addAction(tr("Nothing to export on this page"))->setEnabled(false);
  });
  file->addSeparator();
  quitAction_ = file->addAction(QString(), this, [this] { close(); });
  quitAction_->setShortcut(QKeySequence::Quit);

  // One entry per page, from the window's own page list.
  QMenu* view = viewMenu_ = menuBar()->addMenu(QString());
  view->setObjectName(QStringLiteral("ViewMenu"));
  auto* shownPage = new QActionGroup(this);
  // Needs BuildPages to have run: the entries are made once from the tabs present now, and entry i
  // stands for tab i.
  for (int i = 0; i < pages_->count(); ++i) {
    QAction* page = view->addAction(pages_->tabText(i), this, [this, i] { pages_->setCurrentIndex(i); });
    page->setCheckable(true);
    shownPage->addAction(page);
  }
  // Texts and visibility are taken from the tabs again on each showing, since tab texts change
  // with the language and tabs can be hidden. The group is exclusive, so only the current page
  // stays checked.
  connect(view, &QMenu::aboutToShow, this, [this, shownPage] {
    const QList<QAction*> pages = shownPage->actions();
    for (int i = 0; i < pages.size(); ++i) {
      pages[i]->setText(pages_->tabText(i));
      pages[i]->setVisible(pages_->isTabVisible(i));
      pages[i]->setChecked(pages_->currentIndex() == i);
    }
  });
  view->addSeparator();
  previousAction_ = view->addAction(QString(), this, [this] { StepPage(-1); });
  previousAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
  nextAction_ = view->addAction(QString(), this, [this] { StepPage(+1); });
  nextAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));

  helpMenu_ = menuBar()->addMenu(QString());
  aboutAction_ = helpMenu_->addAction(QString(), this, [this] { QMessageBox::about(this, tr("About"), AboutText()); });
  RetranslateMenus();
}

void MainWindow::RetranslateMenus() {
  fileMenu_->setTitle(tr("&File"));
  openAction_->setText(tr("&Open..."));
  openFolderAction_->setText(tr("Open &Folder..."));
  compareAction_->setText(tr("&Compare With..."));
  recentMenu_->setTitle(tr("Open &Recent"));
  followAction_->setText(tr("&Follow Save Folder"));
  exportMenu_->setTitle(tr("&Export"));
  quitAction_->setText(tr("&Quit"));
  viewMenu_->setTitle(tr("&View"));
  previousAction_->setText(tr("&Previous Page"));
  nextAction_->setText(tr("&Next Page"));
  helpMenu_->setTitle(tr("&Help"));
  aboutAction_->setText(tr("&About"));
}

void MainWindow::StepPage(int step) {
  const int count = pages_->count();
  // Starts at i = 1 and stops before count, so the current page is never chosen again; if no other
  // page is visible, nothing changes. The outer "+ count" and second "%" undo C++'s negative
  // remainder: with 5 pages, page 0 and step -1 give ((0 - 1) % 5 + 5) % 5 = 4.
  for (int i = 1; i < count; ++i) {
    const int page = ((pages_->currentIndex() + step * i) % count + count) % count;
    if (pages_->isTabVisible(page)) {
      pages_->setCurrentIndex(page);
      return;
    }
  }
}

void MainWindow::FillRecentMenu() {
  ui::RecentFiles recent = StoredRecentFiles();
  // Missing files are dropped and the shorter list is stored before the menu is built, so they
  // leave the settings too.
  const std::vector<std::string> gone = recent.DropMissing();
  StoreRecentFiles(recent);
  recentMenu_->clear();
  for (const std::string& path : recent.Paths())
    recentMenu_->addAction(PlainMenuText(ToQt(path)), this, [this, path] { LoadFile(path); });
  if (recent.Paths().empty()) recentMenu_->addAction(tr("No saves yet"))->setEnabled(false);
  // One missing file is named by its path; for several, only their count is given, through the %n
  // plural form.
  if (gone.size() == 1)
    ShowStatus(tr("%1 is no longer there: it left Open Recent").arg(ToQt(gone.front())));
  else if (!gone.empty())
    ShowStatus(tr("%n saves are no longer there: they left Open Recent", nullptr, static_cast<int>(gone.size())));
}

}  // namespace varnak::gui
