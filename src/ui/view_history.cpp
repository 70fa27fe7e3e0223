// "History": the saves the window has read as one history, game by game; each save in the
// game's order with where its line parts, and a double-click loads it.
#include <algorithm>
#include <filesystem>

#include "saveio/platform.h"
#include "ui/form.h"
#include "ui/save_history_text.h"

namespace varnak::ui {
namespace {

// A save as the page names it: its file's name; the folder is the one the user opened.
std::string FileName(const std::string& file) {
  const std::string name = Utf8FromPath(PathFromUtf8(file).filename());
  return name.empty() ? file : name;
}

// A game as the selector names it: its name, its map and its human players.
std::string GameCaption(const GameHistory& game, const std::vector<SaveDigest>& digests) {
  const SaveDigest& first = digests[game.Steps.front().Save];
  std::string caption = first.Shown.GameName.empty() ? first.Shown.MapScript : first.Shown.GameName;
  if (!first.Shown.GameName.empty() && !first.Shown.MapScript.empty()) caption += " \xC2\xB7 " + first.Shown.MapScript;
  std::string players;
  for (size_t slot = 0; slot < first.Setup.Slots.size(); ++slot) {
    if (first.Setup.Slots[slot].HumanName.empty() || first.Shown.PlayerNames[slot].empty()) continue;
    if (!players.empty()) players += ", ";
    players += first.Shown.PlayerNames[slot];
  }
  if (!players.empty()) caption += " \xC2\xB7 " + players;
  return caption;
}

constexpr const char* kShownMark = "\xC2\xBB";      // the save the window shows
constexpr const char* kPartsMark = "\xE2\x86\xB3";  // where a line parts from the save before

}  // namespace

void TForm1::SetUpHistoryPage() {
  static constexpr const char* kHeaders[] = {
      "", QT_TRANSLATE_NOOP("Window", "Turn"), QT_TRANSLATE_NOOP("Window", "Date"),
      QT_TRANSLATE_NOOP("Window", "Sessions"), QT_TRANSLATE_NOOP("Window", "File"),
      QT_TRANSLATE_NOOP("Window", "Where the line parts")};
  HistoryGrid.ColumnWidths = {28, 45, 80, 60, 190, 420};
  for (int c = 0; c < HistoryGrid.Columns; ++c) HistoryGrid.Cell(c, 0) = kHeaders[c];
  HistoryGrid.Opens = true;
  HistoryGrid.HeaderWords = true;
  HistoryGrid.IndentColumn = 4;
  HistoryGrid.SentenceColumn = 5;
  HistoryGrid.MostChosen = 2;  // two saves to compare
  HistoryGameSelect.Clear();
  Pages[kHistoryPage].Visible = false;  // until saves are read together
}

void TForm1::ShowReadHistory(WindowHistory history) {
  History = std::move(history);
  HistoryGameSelect.Clear();
  Pages[kHistoryPage].Visible = !History.Empty();
  PrintHistoryPage();
  RequestedPage = kHistoryPage;
  ++PageRequestSerial;
  // Every page shows a save of the history: the latest of its first game.
  if (!History.Games().empty()) {
    const GameHistory& first = History.Games().front();
    LoadFile(History.Digests()[first.Steps.back().Save].File);
  }
}

void TForm1::FollowingFolder(bool following) {
  const bool starts = following && !historyGrowsWithLoads_;
  historyGrowsWithLoads_ = following;
  if (starts && lastLoad_.Ok && lastLoad_.Warnings.empty() && lastLoad_.File) KeepShownSaveInHistory();
}

void TForm1::KeepShownSaveInHistory() {
  History.Add(DigestOfShownSave(*this, *lastLoad_.File, lastLoadModified_));
  Pages[kHistoryPage].Visible = true;
  ShowHistoryOfLoad();
}

void TForm1::ShowHistoryOfLoad() {
  // The page turns to the game of the save loaded, when the history holds it.
  if (lastLoad_.Ok && lastLoad_.File)
    if (const std::optional<size_t> game = History.GameOf(*lastLoad_.File)) {
      HistoryGameSelect.Items.resize(History.Games().size());
      HistoryGameSelect.Select(static_cast<int>(*game));
    }
  PrintHistoryPage();
}

void TForm1::PrintHistoryPage() {
  const std::vector<GameHistory>& games = History.Games();
  const std::vector<SaveDigest>& digests = History.Digests();
  const std::optional<std::string> shown = lastLoad_.Ok ? lastLoad_.File : std::nullopt;

  // The game chosen; the first while none is.
  std::optional<size_t> game;
  if (HistoryGameSelect.Selected >= 0 && static_cast<size_t>(HistoryGameSelect.Selected) < games.size())
    game = static_cast<size_t>(HistoryGameSelect.Selected);
  else if (!games.empty())
    game = 0;
  HistoryGameSelect.Items.clear();
  for (const GameHistory& g : games) HistoryGameSelect.Items.push_back(GameCaption(g, digests));
  HistoryGameSelect.Select(game ? static_cast<int>(*game) : -1);

  historyRows_.clear();
  HistoryGrid.Chosen.clear();
  HistoryGrid.Indent.clear();
  HistoryGrid.Sentences.clear();
  std::vector<std::vector<std::string>> rows;
  if (game) {
    const GameHistory& g = games[*game];
    const std::vector<int> depths = BranchDepths(g);
    for (size_t i = 0; i < g.Steps.size(); ++i) {
      const HistoryStep& step = g.Steps[i];
      const SaveDigest& save = digests[step.Save];
      const bool parts = step.PartsFrom && step.Parts;
      std::string mark = shown && save.File == *shown ? kShownMark : "";
      if (parts) mark += kPartsMark;
      WindowText sentence;
      if (parts)
        sentence = DescribeDifference(*step.Parts, save, digests[*step.PartsFrom], FileName(digests[*step.PartsFrom].File));
      rows.push_back({mark, std::to_string(save.Turn), save.Shown.Date, std::to_string(save.Sessions),
                      FileName(save.File), sentence.English()});
      HistoryGrid.Sentences.push_back(std::move(sentence));
      historyRows_.push_back(step.Save);
      HistoryGrid.Indent.push_back(depths[i]);
    }
  }
  HistoryGrid.Rows = static_cast<int>(rows.size()) + 1;
  HistoryGrid.CellText.resize(static_cast<size_t>(HistoryGrid.Columns * HistoryGrid.Rows));
  for (size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < HistoryGrid.Columns; ++c)
      HistoryGrid.Cell(c, static_cast<int>(r) + 1) = std::move(rows[r][static_cast<size_t>(c)]);

  HistoryProblemList.Items.clear();
  for (const HistoryProblem& p : History.Problems()) HistoryProblemList.Items.push_back(FileName(p.File) + ": " + p.Error);
}

bool TForm1::UserChooseRows(const std::string& name, std::vector<int> rows) {
  if (name != "HistoryGrid") return false;
  std::erase_if(rows, [&](int row) { return row < 1 || static_cast<size_t>(row) > historyRows_.size(); });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  HistoryGrid.Chosen = std::move(rows);
  return true;
}

std::optional<std::array<std::string, 2>> TForm1::HistoryChosenPair() const {
  if (HistoryGrid.Chosen.size() != 2) return std::nullopt;
  return std::array<std::string, 2>{*HistoryFileAt(HistoryGrid.Chosen[0]), *HistoryFileAt(HistoryGrid.Chosen[1])};
}

std::optional<std::string> TForm1::HistoryFileAt(int row) const {
  if (row < 1 || static_cast<size_t>(row) > historyRows_.size()) return std::nullopt;
  return History.Digests()[historyRows_[static_cast<size_t>(row - 1)]].File;
}

}  // namespace varnak::ui
