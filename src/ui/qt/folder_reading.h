// A folder's saves read for their history on a thread of the reading's own: a folder of
// hundreds of saves takes seconds, and the window must go on painting and answer Cancel.
// The reading touches nothing of the window; the window takes what it read once it is over.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <thread>

#include "ui/history_reader.h"

namespace varnak::gui {

class FolderReading {
 public:
  // Starts reading `folder`; `over` runs on the reading's thread when it stops, read to
  // the end or cancelled.
  FolderReading(std::string folder, ui::TextEncoding encoding, std::function<void()> over);
  // Cancels what is left, and waits for the file being read.
  ~FolderReading();
  FolderReading(const FolderReading&) = delete;
  FolderReading& operator=(const FolderReading&) = delete;

  void Cancel() { progress_.Cancel = true; }
  bool Cancelled() const { return progress_.Cancel; }
  size_t Total() const { return progress_.Total; }
  size_t Done() const { return progress_.Done; }

  // Once `over` has run: the history read, its games built.
  ui::WindowHistory Take();

 private:
  ui::ReadingProgress progress_;
  ui::WindowHistory history_;
  std::thread thread_;  // last: it starts once everything it uses is there
};

}  // namespace varnak::gui
