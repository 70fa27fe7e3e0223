// Reading saves for a game's history: the files that the paths given hold, and each file
// boiled down to its digest by a window of the reader's own, so that a folder of hundreds
// of saves can be read beside the window the user looks at (another thread) and by the
// report tool alike.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/save_history.h"
#include "ui/form.h"
#include "ui/window_history.h"

namespace varnak::ui {

// The files of `path`: itself, or for a folder the regular files directly inside it in
// name order (not its sub-folders). A folder that cannot be read or holds no file is a
// problem of its own.
void ListHistoryFiles(const std::string& path, std::vector<std::string>& files,
                      std::vector<HistoryProblem>& problems);

// What went wrong with a load, in its own words: the error of a load that failed, else
// its warnings joined by "; "; empty for a save that loaded whole.
std::string LoadProblem(const LoadStatus& load);

// The window of a run over many saves: "Load File"'s dialog answers with the file set
// here, and what a load reports goes into the caller's output instead of a box.
class FileListHost : public FormHost {
 public:
  std::optional<std::string> File;
  std::optional<std::string> ChooseSaveFile() override { return File; }
  void ShowError(const std::string&) override {}
  void ShowWarning(const WindowText&) override {}
};

// One file read for the history: its digest when it loaded whole, else why it is left out.
struct HistoryRead {
  std::optional<SaveDigest> Digest;
  std::optional<HistoryProblem> Problem;
  std::optional<SaveMap> Map;  // when asked for and the save shows its reader a map
};

// Reads files one at a time as the window loads them, keeping nothing of a save but its
// digest: one window, each load replacing the last. Touches no state but its own.
class HistoryReader {
 public:
  explicit HistoryReader(TextEncoding encoding);
  // With `keeper`, also keeps the save's map (sharing the ground of the saves it kept).
  HistoryRead Read(const std::string& file, SaveMapKeeper* keeper = nullptr);

 private:
  FileListHost host_;
  TForm1 form_;
};

// How far a reading is, for another thread to watch, and to stop it.
struct ReadingProgress {
  std::atomic<size_t> Total = 0;  // the files to read, once the paths are listed
  std::atomic<size_t> Done = 0;
  std::atomic<bool> Cancel = false;
};

// The saves and folders `paths` read as the history of their games: every file they give,
// in order, each save that loads whole kept as its digest, the rest listed as problems in
// the order met; the games built. Stops after the file being read once `progress` says
// cancel, with what was read so far. With `keepMaps`, each save's map is kept too (the
// History page's map); the ground is shared by the whole reading.
WindowHistory ReadHistory(std::span<const std::string> paths, TextEncoding encoding,
                          ReadingProgress* progress = nullptr, bool keepMaps = true);

}  // namespace varnak::ui
