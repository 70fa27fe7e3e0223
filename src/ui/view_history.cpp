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
  // When the path has no file-name part, the name is empty and the whole string is shown instead.
  const std::string name = Utf8FromPath(PathFromUtf8(file).filename());
  return name.empty() ? file : name;
}

// A game as the selector names it: its name, its map and its human players.
std::string GameCaption(const GameHistory& game, const std::vector<SaveDigest>& digests) {
  // The caption comes from the game's first step, so Steps must not be empty. The game name leads,
  // else the map script; when both are present, the map follows. Only slots with both a human name
  // and a shown player name are listed, with PlayerNames indexed like Setup.Slots.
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

// Play's paces, the frames a second and each frame's time; the second, the timelapse's
// own default, first chosen.
constexpr const char* kSpeedNames[] = {
    QT_TRANSLATE_NOOP("Window", "1 frame a second"), QT_TRANSLATE_NOOP("Window", "2 frames a second"),
    QT_TRANSLATE_NOOP("Window", "4 frames a second"), QT_TRANSLATE_NOOP("Window", "8 frames a second")};
// Milliseconds per frame, 1000 divided by the frames a second. Each entry lines up with the name
// at the same index, and the asserts keep the counts equal and the default on the timelapse's own
// delay.
constexpr int kSpeedMs[] = {1000, 500, 250, 125};
static_assert(std::size(kSpeedNames) == std::size(kSpeedMs));
constexpr int kDefaultSpeed = 1;
static_assert(kSpeedMs[kDefaultSpeed] == kTimelapseDelayMs);

constexpr const char* kShownMark = "\xC2\xBB";      // the save the window shows
constexpr const char* kPartsMark = "\xE2\x86\xB3";  // where a line parts from the save before

}  // namespace

void TForm1::SetUpHistoryPage() {
  static constexpr const char* kHeaders[] = {
      "", QT_TRANSLATE_NOOP("Window", "Turn"), QT_TRANSLATE_NOOP("Window", "Date"),
      QT_TRANSLATE_NOOP("Window", "Sessions"), QT_TRANSLATE_NOOP("Window", "File"),
      QT_TRANSLATE_NOOP("Window", "Where the line parts")};
  // Six widths and six headers, one per column. The loop fills only row 0, the header; column 0
  // holds the marks and has an empty header.
  HistoryGrid.ColumnWidths = {28, 45, 80, 60, 190, 420};
  for (int c = 0; c < HistoryGrid.Columns; ++c) HistoryGrid.Cell(c, 0) = kHeaders[c];
  HistoryGrid.Opens = true;
  HistoryGrid.Chooses = true;
  HistoryGrid.HeaderWords = true;
  HistoryGrid.IndentColumn = 4;
  HistoryGrid.SentenceColumn = 5;
  HistoryGrid.MostChosen = 2;  // two saves to compare
  HistoryGameSelect.Clear();
  HistorySpeedSelect.Items = {std::begin(kSpeedNames), std::end(kSpeedNames)};
  HistorySpeedSelect.ItemWords = true;
  HistorySpeedSelect.Select(kDefaultSpeed);
  HistoryPlayButton.Caption = QT_TRANSLATE_NOOP("Window", "Play");
  HistoryExportButton.Caption = QT_TRANSLATE_NOOP("Window", "Export timelapse...");
  Pages[kHistoryPage].Visible = false;  // until saves are read together
}

// Clearing the game selector makes PrintHistoryPage fall back to game 0. Resetting the chosen save
// lets ChooseHistoryLine pick again from what is shown.
void TForm1::ShowReadHistory(WindowHistory history) {
  History = std::move(history);
  historyChosen_.reset();
  HistoryGameSelect.Clear();
  Pages[kHistoryPage].Visible = !History.Empty();
  PrintHistoryPage();
  RequestedPage = kHistoryPage;
  ++PageRequestSerial;
  // Every page shows a save of the history: the latest of its first game.
  if (!History.Games().empty()) {
    const GameHistory& first = History.Games().front();
    // Steps.back() is the game's latest save, so the first game needs at least one step.
    LoadFile(History.Digests()[first.Steps.back().Save].File);
  }
}

void TForm1::FollowingFolder(bool following) {
  // Only a change from not following to following adds the shown save. Even then it needs a load
  // that succeeded with no warnings and named a file. Further calls with true add nothing.
  const bool starts = following && !historyGrowsWithLoads_;
  historyGrowsWithLoads_ = following;
  if (starts && lastLoad_.Ok && lastLoad_.Warnings.empty() && lastLoad_.File) KeepShownSaveInHistory();
}

void TForm1::KeepShownSaveInHistory() {
  // The shown save goes in with its digest, plot codes and cities. The page is made visible at
  // once, since the history now holds at least this save.
  History.Add(DigestOfShownSave(*this, *lastLoad_.File, lastLoadModified_), ShownPlotCodes(*this), WorldMap.Cities);
  Pages[kHistoryPage].Visible = true;
  ShowHistoryOfLoad();
}

void TForm1::ShowHistoryOfLoad() {
  // The page turns to the game of the save loaded, when the history holds it.
  if (lastLoad_.Ok && lastLoad_.File)
    if (const std::optional<size_t> game = History.GameOf(*lastLoad_.File)) {
      // The selector gets room for every game before the selection is made, so the index is in
      // range. PrintHistoryPage then refills the captions and keeps that selection.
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
  // A selection out of range, such as -1 after Clear, falls back to the first game.
  if (HistoryGameSelect.Selected >= 0 && static_cast<size_t>(HistoryGameSelect.Selected) < games.size())
    game = static_cast<size_t>(HistoryGameSelect.Selected);
  else if (!games.empty())
    game = 0;
  HistoryGameSelect.Items.clear();
  for (const GameHistory& g : games) HistoryGameSelect.Items.push_back(GameCaption(g, digests));
  // The captions are rebuilt each print, then the selection is put back; it is -1 when there are
  // no games.
  HistoryGameSelect.Select(game ? static_cast<int>(*game) : -1);

  // historyRows_, Sentences and Indent are filled in step, one entry per data row, so grid row r+1
  // shows save historyRows_[r]. Chosen rows are dropped, since their numbers would point at the
  // old rows.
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
      // A row marks a parting only when both the save it parts from and the parting data are
      // present. The sentence then compares this save with that earlier one, named by file.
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
  // The extra row is the header, so a game of 3 saves gives 4 rows.
  HistoryGrid.Rows = static_cast<int>(rows.size()) + 1;
  HistoryGrid.CellText.resize(static_cast<size_t>(HistoryGrid.Columns * HistoryGrid.Rows));
  for (size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < HistoryGrid.Columns; ++c)
      HistoryGrid.Cell(c, static_cast<int>(r) + 1) = std::move(rows[r][static_cast<size_t>(c)]);

  HistoryProblemList.Items.clear();
  for (const HistoryProblem& p : History.Problems()) HistoryProblemList.Items.push_back(FileName(p.File) + ": " + p.Error);
  ChooseHistoryLine();
}

void TForm1::ChooseHistoryLine() {
  const std::vector<SaveDigest>& digests = History.Digests();
  const auto listed = [&](size_t save) { return std::find(historyRows_.begin(), historyRows_.end(), save) != historyRows_.end(); };
  // The save chosen in the list; else the one shown; else the game's latest.
  std::optional<size_t> end;
  // A save chosen earlier counts only while it is still a row of the current game. Only then does
  // the grid's current row move to it; otherwise it stays at 0, the header.
  if (historyChosen_ && listed(*historyChosen_)) end = historyChosen_;
  HistoryGrid.Current = 0;
  for (size_t r = 0; end && r < historyRows_.size(); ++r)
    if (historyRows_[r] == *end) HistoryGrid.Current = static_cast<int>(r) + 1;
  // Without a chosen save, the shown save is used; the loop keeps the last row that matches its
  // file.
  if (!end && lastLoad_.Ok && lastLoad_.File)
    for (size_t save : historyRows_)
      if (digests[save].File == *lastLoad_.File) end = save;
  if (!end && !historyRows_.empty()) end = historyRows_.back();
  historyLine_.clear();
  // A selection of -1 is read as game 0. With no games, historyLine_ stays empty.
  const size_t game = static_cast<size_t>(std::max(HistoryGameSelect.Selected, 0));
  if (end && game < History.Games().size()) historyLine_ = LineEndingAt(History.Games()[game], *end);
  HistoryPlaying = false;
  HistoryFrameSlider.Minimum = 0;
  // The slider runs from 0 to the last frame and starts at the end: a line of 4 saves gives 0 to
  // 3, with value 3. An empty line gives 0, and play stops on every new line.
  HistoryFrameSlider.Maximum = std::max(static_cast<int>(historyLine_.size()) - 1, 0);
  HistoryFrameSlider.Value = HistoryFrameSlider.Maximum;
  DrawHistoryMap();
}

void TForm1::DrawHistoryMap() {
  const MapMode mode = MapModeOf(HistoryMapModeSelect);
  HistoryMap.Mode = kMapModeNames[static_cast<size_t>(mode)];
  // Everything drawn before is cleared first, so an empty line or a save without a map leaves a
  // blank picture, no legend and no plot codes.
  HistoryMap.Picture.Width = HistoryMap.Picture.Height = 0;
  HistoryMap.Picture.Rgb.clear();
  HistoryMap.Legend.clear();
  HistoryMap.Cities.clear();
  historyCodes_.Columns = historyCodes_.Rows = 0;
  historyCodes_.Grounds.clear();
  historyCodes_.Owners.clear();
  const bool line = historyLine_.size() > 1;
  HistoryFrameSlider.Enabled = line;
  // Play, the slider and the button need at least two frames. Export needs only one save on the
  // line with a kept map.
  HistoryPlaying = HistoryPlaying && line;
  HistoryPlayButton.Enabled = line;
  HistoryPlayButton.Caption = HistoryPlaying ? QT_TRANSLATE_NOOP("Window", "Pause") : QT_TRANSLATE_NOOP("Window", "Play");
  HistoryExportButton.Enabled = std::any_of(historyLine_.begin(), historyLine_.end(),
                                            [&](size_t save) { return History.Maps()[save].has_value(); });
  HistoryFrameSlider.Caption = {};
  if (historyLine_.empty()) return;

  const size_t frame = static_cast<size_t>(std::clamp(HistoryFrameSlider.Value, 0, HistoryFrameSlider.Maximum));
  const size_t save = historyLine_[frame];
  const SaveDigest& digest = History.Digests()[save];
  const std::optional<SaveMap>& kept = History.Maps()[save];
  // Frames are counted from 1 in the caption: frame 0 of a 5-save line reads "1 of 5".
  HistoryFrameSlider.Caption = {kept ? QT_TRANSLATE_NOOP("Window", "Turn %1, %2 (%3 of %4)")
                                     : QT_TRANSLATE_NOOP("Window", "Turn %1, %2 (%3 of %4): the save shows no map"),
                                {std::to_string(digest.Turn), digest.Shown.Date, std::to_string(frame + 1),
                                 std::to_string(historyLine_.size())}};
  if (!kept) return;

  // Drawn as the World page draws, into memory kept from one frame to the next: a frame
  // is one unpacking and one pass of look-ups, no load.
  const MapPalette palette = ChartPalette(HistoryChart);
  kept->Map.Unpack(historyCodes_);
  DrawMapIndexes(historyCodes_, palette.Mode(mode), historyIndexes_);
  SpellOut(historyIndexes_, palette.Mode(mode), HistoryMap.Picture);
  std::vector<NamedPlayer> named;
  // The political legend lists slots that own a plot or have a name in this save. Owner codes of
  // kSlotCount or more are not slots and are ignored.
  if (mode == MapMode::Political) {
    std::array<bool, kSlotCount> owns{};
    for (uint8_t owner : historyCodes_.Owners)
      if (owner < kSlotCount) owns[owner] = true;
    for (size_t slot = 0; slot < kSlotCount; ++slot)
      if (owns[slot] || !digest.Shown.PlayerNames[slot].empty())
        named.push_back({static_cast<int32_t>(slot), digest.Shown.PlayerNames[slot]});
  }
  HistoryMap.Legend = MapLegend(mode, palette, named);
  HistoryMap.Cities = *kept->Cities;
}

WindowText TForm1::HistoryPlotDescription(int32_t column, int32_t row) const {
  const PlotCodes& codes = historyCodes_;
  // A picture width of 0 means this frame drew no map. Past this check, the frame's save has a
  // kept map and historyCodes_ is its unpacking.
  if (HistoryMap.Picture.Width == 0 || !codes.Whole() || column < 0 || row < 0 || column >= codes.Columns ||
      row >= codes.Rows)
    return {};
  const size_t frame = static_cast<size_t>(std::clamp(HistoryFrameSlider.Value, 0, HistoryFrameSlider.Maximum));
  const size_t save = historyLine_[frame];
  const SaveDigest& digest = History.Digests()[save];
  // Plots are row-major: with 10 columns, column 3 of row 2 is plot 23.
  const size_t plot = static_cast<size_t>(row) * static_cast<size_t>(codes.Columns) + static_cast<size_t>(column);
  const uint8_t owner = codes.Owners[plot];
  std::optional<TextPart> ownerName;
  if (owner < kSlotCount) ownerName = TextPart(digest.Shown.PlayerNames[owner]);
  const Ground ground = GroundOf(codes.Grounds[plot]);
  // The first city on the plot is described. Its owner name is given only for a slot in range;
  // otherwise it is left empty.
  for (const MapCity& city : *History.Maps()[save]->Cities)
    if (city.X == column && city.Y == row) {
      const PlotCity on{city.Name, city.Slot >= 0 && city.Slot < kSlotCount
                                       ? digest.Shown.PlayerNames[static_cast<size_t>(city.Slot)]
                                       : std::string()};
      return DescribePlot(column, row, ground, ownerName, &on);
    }
  return DescribePlot(column, row, ground, ownerName, nullptr);
}

int TForm1::HistoryFrameMs() const {
  const int speed = HistorySpeedSelect.Selected;
  // A selection out of range, such as none, plays at the default pace.
  return speed >= 0 && speed < static_cast<int>(std::size(kSpeedMs)) ? kSpeedMs[speed] : kSpeedMs[kDefaultSpeed];
}

void TForm1::ExportTimelapse() {
  // When no writer is set, the user is told and nothing else happens.
  if (!WriteTimelapse) {
    host_.ShowWarning({QT_TRANSLATE_NOOP("Window", "This build cannot write a timelapse."), {}});
    return;
  }
  // The line the slider runs over, as the report orders the same saves; those without a
  // map, or with another size than the first map's, left out as the report leaves them.
  std::vector<const KeptMap*> maps;
  std::string leftOut;
  for (size_t save : historyLine_) {
    const std::optional<SaveMap>& kept = History.Maps()[save];
    // Sizes are compared with the first map kept. After an 80 by 50 map, an 84 by 52 one is left
    // out and its file is named in the warning.
    if (kept && (maps.empty() || (kept->Map.Columns == maps.front()->Columns && kept->Map.Rows == maps.front()->Rows))) {
      maps.push_back(&kept->Map);
      continue;
    }
    if (!leftOut.empty()) leftOut += ", ";
    leftOut += FileName(History.Digests()[save].File);
  }
  // With no map at all, it returns before asking for a file, with no warning.
  if (maps.empty()) return;
  const std::optional<std::string> path = host_.ChooseTimelapseFile();
  if (!path) return;
  const MapPalette palette = ChartPalette(HistoryChart);
  std::string why;
  if (!WriteTimelapse(*path, maps, palette.Mode(MapModeOf(HistoryMapModeSelect)), kTimelapseScale, HistoryFrameMs(), why)) {
    host_.ShowWarning({QT_TRANSLATE_NOOP("Window", "The timelapse could not be written: %1"), {why}});
    return;
  }
  // Left-out saves are reported only after the timelapse has been written.
  if (!leftOut.empty())
    host_.ShowWarning({QT_TRANSLATE_NOOP("Window",
                                         "Left out of the timelapse, as they show no map or a map of another size: %1"),
                       {leftOut}});
}

bool TForm1::UserChooseRows(const std::string& name, std::vector<int> rows) {
  // Any other grid gets false. Row numbers outside the data rows, header included, are dropped,
  // and the rest are sorted and deduplicated, so {3, 0, 3, 1} becomes {1, 3}.
  if (name != "HistoryGrid") return false;
  std::erase_if(rows, [&](int row) { return row < 1 || static_cast<size_t>(row) > historyRows_.size(); });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  HistoryGrid.Chosen = std::move(rows);
  return true;
}

std::optional<std::array<std::string, 2>> TForm1::HistoryChosenPair() const {
  if (HistoryGrid.Chosen.size() != 2) return std::nullopt;
  // The dereferences rely on Chosen getting only rows checked by UserChooseRows, and on it being
  // cleared whenever historyRows_ is rebuilt.
  return std::array<std::string, 2>{*HistoryFileAt(HistoryGrid.Chosen[0]), *HistoryFileAt(HistoryGrid.Chosen[1])};
}

std::optional<std::string> TForm1::HistoryFileAt(int row) const {
  // Rows count from 1 because row 0 is the header, so row 1 is historyRows_[0].
  if (row < 1 || static_cast<size_t>(row) > historyRows_.size()) return std::nullopt;
  return History.Digests()[historyRows_[static_cast<size_t>(row - 1)]].File;
}

}  // namespace varnak::ui
