// A folder's saves read for their history on a thread of the reading's own: a folder of
// hundreds of saves takes seconds, and the window must go on painting and answer Cancel.
// The reading touches nothing of the window; the window takes what it read once it is over.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/save_history.h"
#include "ui/history_reader.h"

namespace varnak::gui {

class FolderReading {
 public:
  // Starts reading `files`; `over` runs on the reading's thread when it stops, read to the
  // end or cancelled.
  FolderReading(std::vector<std::string> files, ui::TextEncoding encoding, std::function<void()> over);
  // Cancels what is left, and waits for the file being read.
  ~FolderReading();
  FolderReading(const FolderReading&) = delete;
  FolderReading& operator=(const FolderReading&) = delete;

  void Cancel() { cancel_ = true; }
  bool Cancelled() const { return cancel_; }
  size_t Total() const { return files_.size(); }
  size_t Done() const { return done_; }

  // Once `over` has run: the digests of the saves that loaded whole, and the files left
  // out, both in the files' order.
  std::vector<SaveDigest> TakeDigests();
  std::vector<ui::HistoryProblem> TakeProblems();

 private:
  void Read(ui::TextEncoding encoding, const std::function<void()>& over);

  std::vector<std::string> files_;
  std::atomic<bool> cancel_ = false;
  std::atomic<size_t> done_ = 0;
  std::vector<SaveDigest> digests_;
  std::vector<ui::HistoryProblem> problems_;
  std::thread thread_;  // last: it starts once everything it uses is there
};

}  // namespace varnak::gui
