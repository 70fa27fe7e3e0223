#include "ui/history_reader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "saveio/platform.h"
#include "ui/save_history_text.h"

namespace varnak::ui {

void ListHistoryFiles(const std::string& path, std::vector<std::string>& files,
                      std::vector<HistoryProblem>& problems) {
  std::error_code ec;
  const std::filesystem::path folder = PathFromUtf8(path);
  if (!std::filesystem::is_directory(folder, ec)) {
    files.push_back(path);
    return;
  }
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) names.push_back(Utf8FromPath(it->path().filename()));
  }
  if (ec) {
    problems.push_back({path, "Cannot read the folder \"" + path + "\": " + ec.message() + "."});
    return;
  }
  if (names.empty()) {
    problems.push_back({path, "The folder \"" + path + "\" holds no file."});
    return;
  }
  std::sort(names.begin(), names.end());
  const bool separated = path.ends_with('/') || path.ends_with('\\');
  for (const std::string& name : names) files.push_back(separated ? path + name : path + "/" + name);
}

std::string LoadProblem(const LoadStatus& load) {
  if (!load.Ok) return load.Error.value_or("");
  std::string problem;
  for (const std::string& warning : load.Warnings) {
    if (!problem.empty()) problem += "; ";
    problem += warning;
  }
  return problem;
}

HistoryReader::HistoryReader(TextEncoding encoding) : form_(host_) { form_.UserChooseEncoding(encoding); }

HistoryRead HistoryReader::Read(const std::string& file) {
  host_.File = file;
  form_.UserLoad();
  if (std::string problem = LoadProblem(form_.LastLoad()); !problem.empty())
    return {std::nullopt, HistoryProblem{file, std::move(problem)}};
  return {DigestOfShownSave(form_, file, InputFile(file).ModifiedUnixSeconds()), std::nullopt};
}

}  // namespace varnak::ui
