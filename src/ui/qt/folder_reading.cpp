/*
 * The constructor starts the thread at once. The destructor sets Cancel and joins, and Take joins
 * before moving the history out, so history_ is read only after the thread has ended.
 */
#include "ui/qt/folder_reading.h"

namespace varnak::gui {

FolderReading::FolderReading(std::string folder, ui::TextEncoding encoding, std::function<void()> over)
    : thread_([this, folder = std::move(folder), encoding, over = std::move(over)] {
        const std::string paths[] = {folder};
        history_ = ui::ReadHistory(paths, encoding, &progress_);
        over();
      }) {}

FolderReading::~FolderReading() {
  progress_.Cancel = true;
  if (thread_.joinable()) thread_.join();
}

ui::WindowHistory FolderReading::Take() {
  if (thread_.joinable()) thread_.join();
  return std::move(history_);
}

}  // namespace varnak::gui
