// The analyzer's desktop window: Qt widgets over TForm1.
//
// The widgets hold no state of their own. Every user action goes to the TForm1 action
// that it stands for (UserLoad, UserLoadFile, UserSelect, UserCheck, UserTextChanged,
// UserLeave, UserType, UserSortGrid, UserOpenCity, UserChooseEncoding); after it the
// page on show is rendered again from TForm1's controls, and each other page as it
// comes on the screen.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/status_line.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/export_menu.h"
#include "ui/qt/qt_host.h"

class QAction;
class QFileSystemWatcher;
class QLabel;
class QMenu;
class QProgressDialog;
class QTabWidget;
class QTimer;

namespace varnak::ui {
class SaveFollower;
}

namespace varnak::gui {

class EncodingMenu;
class FolderReading;

class MainWindow : public QMainWindow, private ControlEvents {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)

 public:
  MainWindow();
  ~MainWindow() override;

  ui::TForm1& Form() { return form_; }
  QTabWidget* PageControl() const { return pages_; }

  // Opens `path` as "Load File" does once its dialog has given the file (the save named
  // on the command line and a dropped file).
  void LoadFile(const std::string& path);
  // Shows TForm1's state: the frame and the page on the screen now; every other page
  // when it is next shown.
  void Render();

  // ---- Around the design's window: menus, status bar, settings (menus.cpp, status_bar.cpp,
  // window_settings.cpp, follow_folder.cpp) ----
  ExportMenus& Exports() { return *exports_; }
  // Opens the newest save of `folder` and loads every newer one the game writes there.
  void FollowFolder(const std::string& folder);
  void StopFollowing();
  void WatchFollowedPaths();  // the paths the follower asks to watch, each once
  // Looks at the followed folder now, as the watcher does when it changed.
  void LookAtFollowedFolder();
  bool Following() const;
  // Reads every save of `folder` as one history, in the background (open_folder.cpp);
  // the History page shows it, and the window the latest save of its first game.
  void OpenFolder(const std::string& folder);
  bool ReadingFolder() const;
  QProgressDialog* FolderProgress() const { return progress_; }
  // Moves to the next (+1) or previous (-1) shown page, round the end.
  void StepPage(int step);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void closeEvent(QCloseEvent* event) override;  // remembers the window
  // Another language: every text the Qt layer wrote is written again (RetranslateUi).
  void changeEvent(QEvent* event) override;

 private:
  void TextEdited(const std::string& name, const std::string& text) override;
  void Left(const std::string& name) override;
  void Chosen(const std::string& name, int index) override;
  void Typed(const std::string& name, const std::string& text) override;
  void Clicked(const std::string& name, bool checked) override;
  void HeaderClicked(const std::string& grid, int column) override;
  void RowOpened(const std::string& grid, int row) override;
  void RowChosen(const std::string& grid, int row) override;
  void Slid(const std::string& name, int value) override;
  void Pressed(const std::string& name) override;
  // Play on the History page: steps the window's frames while it plays, at its pace.
  void FollowPlaying();
  void RowsChosen(const std::string& grid, const std::vector<int>& rows) override;

  // Runs one user action on the window, then renders it.
  template <typename Action>
  void Dispatch(Action&& action);
  // Dispatch for the files beside this one; false when the action could not run now.
  bool TryAction(const std::function<void()>& action);
  QWidget* BuildTop();
  void BuildPages();
  void RenderPage(int page);
  void BuildMenus();
  void BuildStatusBar();
  // Writes every text of the Qt layer's own, and the window's words it shows, in the
  // language installed now; nothing the user set changes.
  void RetranslateUi();
  void RetranslateMenus();
  static QString AboutText();
  void ShowStatusLine();
  void RestoreSettings();
  void RememberSettings() const;
  // After a load of `path` that took `ms`: the status bar, the recent files, the folder.
  void AfterLoad(const std::string& path, qint64 ms);
  void OpenWithDialog();
  void FillRecentMenu();
  void ShowStatus(const QString& message);
  void FinishFolderReading();
  // Two saves read side by side (compare.cpp): File > Compare With..., with the save
  // shown, and the History list's two saves chosen.
  void CompareWithDialog();
  void CompareChosenSaves();
  void CompareSaves(const std::string& a, const std::string& b);
  void RenderCompareChoice();
  void ShowFolderRead();

  QtFormHost host_;
  ui::TForm1 form_;
  ControlWidgets widgets_;
  QTabWidget* pages_ = nullptr;
  uint64_t revision_ = 0;               // counts the renderings of the state
  std::vector<uint64_t> pageRevision_;  // the rendering each page last showed
  std::unique_ptr<ExportMenus> exports_;
  QLabel* statusParts_[3] = {};
  std::optional<ui::StatusLine> statusLine_;  // of the save shown, worded as the language asks
  QMenu* fileMenu_ = nullptr;
  QAction* openAction_ = nullptr;
  QAction* openFolderAction_ = nullptr;
  QAction* compareAction_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* exportMenu_ = nullptr;
  QAction* quitAction_ = nullptr;
  QMenu* viewMenu_ = nullptr;  // the pages, then how the save's texts are shown
  QAction* previousAction_ = nullptr;
  QAction* nextAction_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* aboutAction_ = nullptr;
  QAction* followAction_ = nullptr;
  std::unique_ptr<ui::SaveFollower> follower_;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* settle_ = nullptr;  // the pause between two looks at a save still being written
  EncodingMenu* encodingMenu_ = nullptr;
  bool busy_ = false;     // an action runs (its message box may be open)
  bool closing_ = false;  // the widgets are being destroyed
  uint32_t pageRequestShown_ = 0;  // the window's last page request that was carried out
  // A folder being read, and what it gave so far.
  std::unique_ptr<FolderReading> reading_;
  QProgressDialog* progress_ = nullptr;
  QTimer* progressTimer_ = nullptr;
  QTimer* playTimer_ = nullptr;  // the History page's Play
  std::string readingFolder_;
  QElapsedTimer readingClock_;
  std::unique_ptr<ui::WindowHistory> readHistory_;  // read, waiting to be shown
  qint64 readMs_ = 0;
};

}  // namespace varnak::gui
