#include "ui/qt/folder_reading.h"

namespace varnak::gui {

FolderReading::FolderReading(std::vector<std::string> files, ui::TextEncoding encoding, std::function<void()> over)
    : files_(std::move(files)), thread_([this, encoding, over = std::move(over)] { Read(encoding, over); }) {}

FolderReading::~FolderReading() {
  cancel_ = true;
  if (thread_.joinable()) thread_.join();
}

void FolderReading::Read(ui::TextEncoding encoding, const std::function<void()>& over) {
  ui::HistoryReader reader(encoding);
  for (const std::string& file : files_) {
    if (cancel_) break;
    ui::HistoryRead read = reader.Read(file);
    if (read.Digest) digests_.push_back(std::move(*read.Digest));
    else if (read.Problem) problems_.push_back(std::move(*read.Problem));
    ++done_;
  }
  over();
}

std::vector<SaveDigest> FolderReading::TakeDigests() {
  if (thread_.joinable()) thread_.join();
  return std::move(digests_);
}

std::vector<ui::HistoryProblem> FolderReading::TakeProblems() {
  if (thread_.joinable()) thread_.join();
  return std::move(problems_);
}

}  // namespace varnak::gui
