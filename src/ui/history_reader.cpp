/*
 * Reads a list of save paths into a WindowHistory. ReadHistory first expands each path with
 * ListHistoryFiles into files or folder problems, then passes each file through one HistoryReader.
 * The reader drives its own TForm1 through a FileListHost whose File answers the load dialog, so
 * UserLoad opens exactly that file and no box appears. LoadProblem turns the form's last load
 * status into one text: empty keeps the save as a digest, and optionally its map through a shared
 * SaveMapKeeper. Progress counts and the cancel flag go through ReadingProgress's atomics, which
 * another thread may watch.
 */
#include "ui/history_reader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>

#include "saveio/platform.h"
#include "ui/save_history_text.h"

namespace varnak::ui {

void ListHistoryFiles(const std::string& path, std::vector<std::string>& files,
                      std::vector<HistoryProblem>& problems) {
  std::error_code ec;
  const std::filesystem::path folder = PathFromUtf8(path);
  // A path that is not a directory, or cannot be checked, is passed on as a file itself, and the
  // load decides what becomes of it.
  if (!std::filesystem::is_directory(folder, ec)) {
    files.push_back(path);
    return;
  }
  std::vector<std::string> names;
  // increment(ec) reports errors in ec instead of throwing, and the loop ends at the first one.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    // An entry whose kind cannot be read counts as not regular and is skipped, as sub-folders are.
    if (it->is_regular_file(kind)) names.push_back(Utf8FromPath(it->path().filename()));
  }
  // After an error no file of the folder is listed, even those already found: the whole folder
  // becomes one problem.
  if (ec) {
    problems.push_back({path, "Cannot read the folder \"" + path + "\": " + ec.message() + "."});
    return;
  }
  if (names.empty()) {
    problems.push_back({path, "The folder \"" + path + "\" holds no file."});
    return;
  }
  // Sorted by the bytes of the UTF-8 names, so "save10" comes before "save2".
  std::sort(names.begin(), names.end());
  // In the system's own form, as the follower and the dialogs name files, so that one save
  // reached two ways is one file of the history.
  const bool separated = path.ends_with('/') || path.ends_with('\\');
  const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
  for (const std::string& name : names) files.push_back(separated ? path + name : path + separator + name);
}

std::string LoadProblem(const LoadStatus& load) {
  // A failed load reports its error alone and drops its warnings. A good load that has warnings is
  // still a problem, so Read leaves that save out.
  if (!load.Ok) return load.Error.value_or("");
  std::string problem;
  for (const std::string& warning : load.Warnings) {
    if (!problem.empty()) problem += "; ";
    problem += warning;
  }
  return problem;
}

// host_ is declared before form_, so it exists when the form takes it. The encoding is chosen once
// and holds for every file this reader reads.
HistoryReader::HistoryReader(TextEncoding encoding) : form_(host_) { form_.UserChooseEncoding(encoding); }

HistoryRead HistoryReader::Read(const std::string& file, SaveMapKeeper* keeper) {
  // The next UserLoad asks the host for its file, and the host answers with this one.
  host_.File = file;
  form_.UserLoad();
  if (std::string problem = LoadProblem(form_.LastLoad()); !problem.empty())
    return {std::nullopt, HistoryProblem{file, std::move(problem)}, std::nullopt};
  HistoryRead read{DigestOfShownSave(form_, file, form_.LastLoadModified()), std::nullopt, std::nullopt};
  // A map is kept only when a keeper is given and the form shows plot codes; otherwise Map stays
  // empty and the digest is still kept.
  if (keeper != nullptr)
    if (const PlotCodes* codes = ShownPlotCodes(form_)) read.Map = keeper->Keep(*codes, form_.WorldMap.Cities);
  return read;
}

WindowHistory ReadHistory(std::span<const std::string> paths, TextEncoding encoding, ReadingProgress* progress,
                          bool keepMaps) {
  // Listed first, so that the progress knows the whole; problems keep the order met.
  std::vector<std::variant<std::string, HistoryProblem>> items;
  // Counts files only: folder problems are not read and do not move the progress.
  size_t total = 0;
  for (const std::string& path : paths) {
    std::vector<std::string> files;
    std::vector<HistoryProblem> problems;
    ListHistoryFiles(path, files, problems);
    // A folder yields either problems or files, never both, so each path adds one kind of item.
    for (HistoryProblem& p : problems) items.emplace_back(std::move(p));
    for (std::string& file : files) items.emplace_back(std::move(file));
    total += files.size();
  }
  if (progress != nullptr) progress->Total = total;
  HistoryReader reader(encoding);
  std::vector<SaveDigest> digests;
  std::vector<HistoryProblem> problems;
  std::vector<std::optional<SaveMap>> maps;
  SaveMapKeeper keeper;
  for (auto& item : items) {
    if (HistoryProblem* problem = std::get_if<HistoryProblem>(&item)) {
      problems.push_back(std::move(*problem));
      continue;
    }
    // Cancel is checked only before a file, so after it the problems and files listed later are
    // all dropped.
    if (progress != nullptr && progress->Cancel) break;
    HistoryRead read = reader.Read(std::get<std::string>(item), keepMaps ? &keeper : nullptr);
    if (read.Digest) {
      digests.push_back(std::move(*read.Digest));
      // maps stays aligned with digests: one entry per digest, empty where no map was kept.
      maps.push_back(std::move(read.Map));
    } else if (read.Problem) {
      problems.push_back(std::move(*read.Problem));
    }
    // Done counts every file tried, kept or not, so it reaches Total when nothing is cancelled.
    if (progress != nullptr) ++progress->Done;
  }
  WindowHistory history;
  history.Replace(std::move(digests), std::move(problems), std::move(maps), std::move(keeper));
  return history;
}

}  // namespace varnak::ui
