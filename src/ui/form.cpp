/*
 * Keeps the window's controls as plain state and drives them from the front ends' events.
 * Construction runs FormCreate, which fills captions, grids, score defaults, chart series and the
 * map pages. The User* entry points find a control by name, update its state and run the matching
 * handler through Run, which reports an exception as an error and keeps what was already written.
 * A load reads and analyses a save into a new GameModel; ShowLoadedModel then replaces the shown
 * model and reprints everything from it. Save texts come from the model's wide texts when it has
 * them, else they are converted from the code page in force.
 */
#include "ui/form.h"

#include <algorithm>
#include <ctime>
#include <span>

#include "analysis/text_sample.h"
#include "parser/save_analyse.h"
#include "reference/reference_tables.h"
#include "saveio/platform.h"
#include "saveio/save_loader.h"
#include "ui/format.h"
#include "ui/world_map.h"

namespace varnak::ui {
namespace {

// One colour per chart series, by index; SetUpGraphAndLogPages gives series s the colour at s.
constexpr Color kSeriesColors[kSeriesCount] = {
    {255, 0, 0},   {0, 0, 255},     {0, 255, 0},     {255, 255, 0},  {255, 128, 0},
    {0, 255, 255}, {128, 0, 255},   {128, 128, 0},   {255, 255, 255}, {255, 0, 255},
    {0, 64, 0},    {128, 255, 128}, {255, 255, 128}, {128, 128, 64}, {64, 0, 64},
    {128, 255, 255}, {0, 64, 64},   {255, 128, 64},  {0, 0, 0},
};

// Leaving this box recomputes the game score group too, though the Ordo page shows it.
constexpr std::string_view kAlsoRecomputesGameScore = "OrdoDateE";

// The first box of that name decides; a name missing from the table is not an input by this test.
template <typename Box>
bool IsInput(std::span<const Box> boxes, std::string_view name) {
  for (const Box& box : boxes)
    if (box.Name == name) return box.Role != BoxRole::Result;
  return false;
}

std::string FileDate(int64_t unixSeconds) {
  std::tm local{};
  // An empty text when LocalTime fails; otherwise a 19-character year-month-day
  // hour:minute:second, which fits the 32-byte buffer.
  if (!LocalTime(unixSeconds, local)) return {};
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

template <size_t N>
std::vector<std::string> Names(const std::array<std::string_view, N>& table) {
  return {table.begin(), table.end()};
}

template <size_t N>
void SetRows(GridControl& grid, const char* header, const std::array<std::string_view, N>& names) {
  // Column 0 gets the header and the names from row 1 down; column 1 is headed "Count". The grid
  // needs at least two columns and N+1 rows, since Cell does no bounds checking.
  grid.ColumnWidths = {100, 55};
  grid.Cell(0, 0) = header;
  grid.Cell(1, 0) = "Count";
  for (size_t i = 0; i < N; ++i) grid.Cell(0, static_cast<int>(i) + 1) = std::string(names[i]);
}

// Finds a control of one kind by name.
template <typename Control>
Control* Find(TForm1& form, std::string_view wanted) {
  // The first control of exactly this type with this name, or nullptr.
  Control* found = nullptr;
  form.ForEachControl([&](std::string_view name, auto& control) {
    if constexpr (std::is_same_v<std::decay_t<decltype(control)>, Control>) {
      if (found == nullptr && name == wanted) found = &control;
    }
  });
  return found;
}

// The section is the parser's name for it, marked there.
WindowText DamageWarning(const GameModel& m) {
  // The offset is shown in hex, and the section through TextPart.
  return {QT_TRANSLATE_NOOP("Window",
                            "The save looks damaged: the data ends at %1, inside %2; what follows is shown as zeros."),
          {Format("0x%llX", static_cast<unsigned long long>(m.Damage.Offset)), TextPart(m.Damage.Section, true)}};
}

}  // namespace

// model_ starts as an empty GameModel, so the setup and the first views have a model before any
// load.
TForm1::TForm1(FormHost& host) : host_(host), model_(std::make_unique<GameModel>()) {
  FormCreate();
}

void TForm1::FormCreate() {
  SetUpWindow();
  SetUpGrids();
  SetUpScoreGroups();
  // Each selector entry names a SelectControl member by pointer-to-member; all of them are
  // emptied, so no player is listed before a load.
  for (const PlayerSelector& selector : kPlayerSelectors) (this->*selector.Box).Clear();
  SetUpGraphAndLogPages();
  SetUpAnarchyGroup();
  SetUpWorldPages();
  SetUpHistoryPage();
  SetUpComparePage();
}

// The caption, the pages, which boxes the user types in, and the selectors that a load
// shows.
void TForm1::SetUpWindow() {
  Caption = "Varnak Skarn Save Analyzer (version " VARNAK_VERSION ")";
  // Pages is indexed by each page's Id, and every page starts visible.
  for (const PageRow& page : PageTable()) Pages[static_cast<size_t>(page.Id)] = {page.Caption, true};

  // Boxes that only show results; the rest are the user's inputs.
  ForEachControl([&](std::string_view name, auto& control) {
    // Every edit box is read-only except the score and Ordo inputs, OrdoDateE, Edit11 and the two
    // anarchy boxes, the same boxes that UserTextChanged and UserLeave give handlers.
    if constexpr (std::is_same_v<std::decay_t<decltype(control)>, EditControl>)
      control.ReadOnly = !IsInput(GameScoreBoxes(), name) && !IsInput(OrdoBoxes(), name) &&
                         name != kAlsoRecomputesGameScore && name != "Edit11" &&
                         name != "NewCivicsE" && name != "AnarchyCitiesE";
  });
  Edit11.FontColor = kBlue;
  AggressiveAIE.FontColor = kGrey;
  // Memory captions come from the reference table by index, so Memory must not outnumber its
  // entries.
  for (size_t k = 0; k < Memory.size(); ++k) Memory[k].Caption = reference::MemoryKindNames[k];

  // Hidden until a load; ShowLoadedModel shows them when the viewer chooses players.
  PlayerLogSelect.Visible = false;
  PlayerInfoSelect.Visible = false;
}

// Headers, widths and row names of every grid.
void TForm1::SetUpGrids() {
  static constexpr const char* kLeaderHeaders[] = {
      "\xE2\x84\x96", "Leader name", "Original name", "Score", "Territory", "Population",
      "Civ description", "Civ adjective", "Team", "Land", ""};
  LeadersGrid.ColumnWidths = {20, 135, 115, 50, 85, 85, 125, 100, 50, 50, 200};
  // Eleven headers and eleven widths; the counts in these loops must match the arrays.
  for (int c = 0; c < 11; ++c) LeadersGrid.Cell(c, 0) = kLeaderHeaders[c];
  static constexpr const char* kTeamHeaders[] = {
      "\xE2\x84\x96", "Leader name", "Score", "Territory", "Population", "Vassal", "Level",
      "SlotStatus", "SlotClaim", "Playable"};
  TeamsGrid.ColumnWidths = {20, 135, 70, 105, 105, 37, 60, 60, 60, 60};
  for (int c = 0; c < 10; ++c) TeamsGrid.Cell(c, 0) = kTeamHeaders[c];
  static constexpr const char* kTechHeaders[] = {"\xE2\x84\x96", "Tech", "Era", "Cost", "Power",
                                                 "Known"};
  TechGrid.ColumnWidths = {20, 200, 70, 50, 50, 50};
  for (int c = 0; c < 6; ++c) TechGrid.Cell(c, 0) = kTechHeaders[c];
  // Row numbers are padded to width 2, so row 7 reads " 7"; WithoutPadding strips the blank for
  // CSV.
  for (int row = 1; row <= kTechs; ++row) TechGrid.Cell(0, row) = Format("%2d", row);

  SetRows(PlotTypeGrid, "PlotType", reference::PlotTypeNames);
  SetRows(TerrainTypeGrid, "TerrainType", reference::TerrainNames);
  SetRows(FeatureTypeGrid, "FeatureType", reference::FeatureNames);
  SetRows(BonusTypeGrid, "BonusType", reference::BonusNames);
  CitiesGrid.ColumnWidths = {36, 140, 135, 40, 40, 95, 70, 80};
  CitiesGrid.Sorts = true;
  CitiesGrid.HeaderWords = true;
}

// The default factors of both score groups, and the technology grid's row order.
void TForm1::SetUpScoreGroups() {
  // The default factors, shown in the boxes that edit them.
  ShowFactors(GameScoreBoxes(), GameScoreValues{Inputs, GameFactors, GameScoreResult});
  ShowFactors(OrdoBoxes(), OrdoValues{Inputs, Ordo, OrdoResult});

  // By era, then by base cost; equal ones keep their table order.
  for (int i = 0; i < kTechs; ++i) {
    const auto& tech = reference::TechnologyTable[static_cast<size_t>(i)];
    TechDisplayOrder[static_cast<size_t>(i)] = {i, tech.TechBaseCost, tech.TechEra};
  }
  std::stable_sort(TechDisplayOrder.begin(), TechDisplayOrder.end(),
                   [](const TechDisplayEntry& a, const TechDisplayEntry& b) {
                     return a.Era != b.Era ? a.Era < b.Era : a.Cost < b.Cost;
                   });
}

void TForm1::SetUpGraphAndLogPages() {
  GraphSelect.Items = {"Score", "Economy", "Industry", "Agriculture",
                       "Power", "Culture", "Espionage", "Science"};
  // Selects "Score"; the readout names the chart's history by this box's Text.
  GraphSelect.Select(0);
  ShowAICheckBox.Caption = "Show AI";
  ShowCombatsCheckBox.Caption = "Show Combats";
  ShowCityEventsCheckBox.Caption = "Show City Events";
  // The value axis stays 0..0 until data is drawn.
  HistoryChart.AxisMax = 0;
  HistoryChart.AxisMin = 0;
  // Titles run Graph01 to Graph19, and every series stays out of the legend until it is filled.
  for (int s = 0; s < kSeriesCount; ++s) {
    ChartSeries& series = HistoryChart.Series[static_cast<size_t>(s)];
    series.Title = Format("Graph%02d", s + 1);
    series.LineColor = kSeriesColors[s];
    series.InLegend = false;
  }
}

void TForm1::SetUpAnarchyGroup() {
  // Padded to width 3, as Format("%3d") writes numbers elsewhere.
  NewCivicsE.Text = "  0";
  AnarchyCitiesE.Text = " 10";
  AnarchyWorldSizeBox.Items = Names(reference::WorldSizeNames);
  AnarchyWorldSizeBox.Editable = true;
  // Default choices by index into the reference tables; Select turns an index out of range into -1
  // and an empty text.
  AnarchyWorldSizeBox.Select(3);
  AnarchyGameSpeedBox.Items = Names(reference::GameSpeedNames);
  AnarchyGameSpeedBox.Editable = true;
  AnarchyGameSpeedBox.Select(2);
  AnarchyStartEraBox.Items = Names(reference::EraNames);
  AnarchyStartEraBox.Editable = true;
  AnarchyStartEraBox.Select(0);
  AnarchyLengthL.Text = "= 0 turns";
}

// The pages beyond the design: the map's modes, an empty map and grid.
void TForm1::SetUpWorldPages() {
  // The history map offers the same modes; DrawWorldMap here draws from the empty model.
  WorldMapModeSelect.Items = {kMapModeNames.begin(), kMapModeNames.end()};
  WorldMapModeSelect.ItemWords = true;
  WorldMapModeSelect.Select(0);
  DrawWorldMap();
  HistoryMapModeSelect.Items = WorldMapModeSelect.Items;
  HistoryMapModeSelect.ItemWords = true;
  HistoryMapModeSelect.Select(0);
  PrintCitiesPage();
}

// ---- Events ----

// The one error policy of both front ends: whatever ends an action is reported as the
// toolkit reports an error, in the action's own words, and the window goes on with
// what was written before it.
template <typename Handler>
void TForm1::Run(Handler&& handler) {
  // Only std::exception is caught; anything else still leaves the handler.
  try {
    handler();
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
}

void TForm1::ReportError(const std::string& message) {
  // Every error is kept in errors_ as well as shown by the host.
  errors_.push_back(message);
  host_.ShowError(message);
}

void TForm1::UserLoad() {
  Run([&] { Button1Click(); });
}

void TForm1::UserLoadFile(const std::string& path) {
  Run([&] { LoadFile(path); });
}

void TForm1::UserReadHistory(WindowHistory history) {
  Run([&] { ShowReadHistory(std::move(history)); });
}

bool TForm1::UserOpenHistorySave(int row) {
  // No file for the row returns false without running anything.
  const std::optional<std::string> file = HistoryFileAt(row);
  if (!file) return false;
  Run([&] { LoadFile(*file); });
  return true;
}

bool TForm1::UserChooseRow(const std::string& name, int row) {
  // Rows count from 1, because row 0 is the headers; historyRows_ is indexed by row - 1.
  if (name != "HistoryGrid" || row < 1 || static_cast<size_t>(row) > historyRows_.size()) return false;
  Run([&] {
    historyChosen_ = historyRows_[static_cast<size_t>(row - 1)];
    ChooseHistoryLine();
  });
  return true;
}

bool TForm1::UserSlide(const std::string& name, int value) {
  if (name != "HistoryFrameSlider" || !HistoryFrameSlider.Enabled) return false;
  // A disabled slider ignores the event; a value past the ends is clamped, so 15 with a maximum of
  // 10 gives 10.
  HistoryFrameSlider.Value = std::clamp(value, HistoryFrameSlider.Minimum, HistoryFrameSlider.Maximum);
  Run([&] { DrawHistoryMap(); });
  return true;
}

bool TForm1::UserPress(const std::string& name) {
  if (name == "HistoryPlayButton" && HistoryPlayButton.Enabled) {
    Run([&] {
      // Each press toggles playing.
      HistoryPlaying = !HistoryPlaying;
      // Play at the last frame starts the line again.
      if (HistoryPlaying && HistoryFrameSlider.Value >= HistoryFrameSlider.Maximum)
        HistoryFrameSlider.Value = HistoryFrameSlider.Minimum;
      DrawHistoryMap();
    });
    return true;
  }
  if (name == "HistoryExportButton" && HistoryExportButton.Enabled) {
    Run([&] { ExportTimelapse(); });
    return true;
  }
  return false;
}

void TForm1::UserPlayStep() {
  // Steps only while playing: one frame forward, and playing stops on reaching the maximum, so 9
  // of 10 goes to 10 and stops.
  if (!HistoryPlaying) return;
  Run([&] {
    if (HistoryFrameSlider.Value < HistoryFrameSlider.Maximum) ++HistoryFrameSlider.Value;
    if (HistoryFrameSlider.Value >= HistoryFrameSlider.Maximum) HistoryPlaying = false;
    DrawHistoryMap();
  });
}

bool TForm1::UserSelect(const std::string& name, int index) {
  SelectControl* box = Find<SelectControl>(*this, name);
  if (box == nullptr) return false;
  // Select clamps the index before any handler runs.
  box->Select(index);
  Run([&] {
    // Dispatch is by the box's address; any select box not listed here ends in NewCivicsEChange.
    if (box == &GraphSelect) GraphSelectChange();
    else if (box == &PlayerLogSelect) ShowCombatsCheckBoxClick();
    else if (box == &PlayerInfoSelect) PlayerInfoSelectChange();
    else if (box == &AttLeaderSel1 || box == &AttLeaderSel2) AttLeaderSel1Change();
    else if (box == &WorldMapModeSelect) DrawWorldMap();
    else if (box == &HistoryGameSelect) PrintHistoryPage();
    else if (box == &HistoryMapModeSelect) DrawHistoryMap();
    else if (box == &HistorySpeedSelect) {}  // Play's pace: the next step takes it
    else NewCivicsEChange();  // the three anarchy boxes
  });
  return true;
}

bool TForm1::UserCheck(const std::string& name, bool checked) {
  CheckControl* box = Find<CheckControl>(*this, name);
  if (box == nullptr) return false;
  // An unchanged state still counts as handled, but recomputes nothing.
  if (box->Checked == checked) return true;
  box->Checked = checked;
  Run([&] {
    if (box == &ShowAICheckBox) GraphSelectChange();
    else ShowCombatsCheckBoxClick();
  });
  return true;
}

bool TForm1::UserTextChanged(const std::string& name, const std::string& text) {
  EditControl* box = Find<EditControl>(*this, name);
  if (box == nullptr) return false;
  box->Text = text;
  // Only Edit11 reacts to each change; the other boxes wait until they are left.
  if (box == &Edit11) Run([&] { Edit11Change(); });
  return true;
}

bool TForm1::UserLeave(const std::string& name) {
  if (Find<EditControl>(*this, name) == nullptr) return false;
  // A known box with no handler here is still reported as handled, and does nothing.
  Run([&] {
    if (IsInput(GameScoreBoxes(), name) || name == kAlsoRecomputesGameScore) DiffCoeffEChange();
    else if (IsInput(OrdoBoxes(), name)) OrdoPopCurrEExit();
    else if (name == "NewCivicsE" || name == "AnarchyCitiesE") NewCivicsEChange();
  });
  return true;
}

bool TForm1::UserEdit(const std::string& name, const std::string& text) {
  // The leave runs only when the text was taken, since && stops at a false.
  return UserTextChanged(name, text) && UserLeave(name);
}

bool TForm1::UserType(const std::string& name, const std::string& text) {
  SelectControl* box = Find<SelectControl>(*this, name);
  if (box == nullptr || !box->Editable) return false;
  // Typed text selects an item only on an exact match; otherwise Selected becomes -1 and the typed
  // text stays.
  const auto match = std::find(box->Items.begin(), box->Items.end(), text);
  box->Selected = match == box->Items.end() ? -1 : static_cast<int>(match - box->Items.begin());
  box->Text = text;
  Run([&] { NewCivicsEChange(); });
  return true;
}

void TForm1::UserChooseEncoding(TextEncoding encoding) {
  const CodePage before = ShownCodePage();
  encoding_ = encoding;
  // Texts are reprinted only when autoCodePage_ holds and the code page in force has changed.
  if (autoCodePage_ && ShownCodePage() != before) Run([&] { PrintSaveTexts(); });
}

// ---- Save texts ----

void TForm1::AppendShownText(std::string& out, std::string_view bytes, TextField field, int32_t row,
                             int32_t item) const {
  // A wide text found for this field, row and item wins over the stored bytes.
  const WideTexts& unicode = model_->Unicode;
  if (!unicode.Empty()) {
    if (const std::string* whole = unicode.Find(field, row, item)) {
      out += *whole;
      return;
    }
  }
  AppendUtf8(bytes, ShownCodePage(), out);
}

std::string TForm1::ShowText(std::string_view bytes, TextField field, int32_t row, int32_t item) const {
  std::string out;
  AppendShownText(out, bytes, field, row, item);
  return out;
}

// This overload has no field to look up, so it always converts by the code page in force.
std::string TForm1::ShowText(std::string_view bytes) const { return ToUtf8(bytes, ShownCodePage()); }

// ---- Load ----

void TForm1::Button1Click() {
  const std::optional<std::string> path = host_.ChooseSaveFile();
  // A cancelled dialog loads nothing.
  if (!path) return;
  LoadFile(*path);
}

// A save read and analysed, or the loader's reason why not.
struct TForm1::ReadSave {
  // A null Model means the load failed, and Error says why.
  std::unique_ptr<GameModel> Model;
  std::string Error;
  std::string Date;  // the file's modification time, as Edit2 shows it
  int64_t Modified = 0;
};

TForm1::ReadSave TForm1::ReadSaveFile(const std::string& path, GameModel* donor) const {
  LoadedSave loaded = LoadSaveFile(path);
  // On a loader failure only the error is kept; Modified stays 0.
  if (!loaded.Ok) return {nullptr, loaded.Error, {}};
  ReadSave read{SaveAnalyse(loaded.Image, GameFactors, donor), {}, FileDate(loaded.ModifiedUnixSeconds),
                loaded.ModifiedUnixSeconds};
  // The image is handed to RecycleImage once the analysis has been built from it.
  RecycleImage(std::move(loaded.Image));
  return read;
}

void TForm1::LoadFile(const std::string& path) {
  // The shown model is passed as the donor.
  ReadSave read = ReadSaveFile(path, model_.get());
  // On failure the shown model stays, and the failure is recorded in lastLoad_ and reported.
  if (!read.Model) {
    lastLoad_ = {path, false, read.Error, {}};
    ReportError(read.Error);
    return;
  }
  lastLoadModified_ = read.Modified;
  ShowLoadedModel(std::move(read.Model), path, read.Date);
}

std::optional<std::string> TForm1::LoadFileIfWhole(const std::string& path) {
  // No donor: the records of the shown model stay its own until the new one is known whole.
  ReadSave read = ReadSaveFile(path, nullptr);
  if (!read.Model) return read.Error;
  // A damaged save is refused and the shown model kept; the message is the path followed by the
  // English warning.
  if (read.Model->Damage.Damaged) return path + ": " + DamageWarning(*read.Model).English();
  lastLoadModified_ = read.Modified;
  // Showing runs under Run, so an error while printing is reported and the call still returns
  // nothing, as a load.
  Run([&] { ShowLoadedModel(std::move(read.Model), path, read.Date); });
  return std::nullopt;
}

void TForm1::ShowLoadedModel(std::unique_ptr<GameModel> fresh, const std::string& path,
                             const std::string& date) {
  // The old model is destroyed here, so viewer_ and Inputs are rebuilt from the new one straight
  // after.
  model_ = std::move(fresh);
  const GameModel& m = *model_;
  viewer_ = Viewer(m);
  Inputs = ScoreInputsOf(m);
  autoCodePage_ = DetectSaveCodePage(m);
  lastLoad_ = {path, true, std::nullopt, {}};
  SelectorPlayers = {};

  Edit1.Text = path;
  Edit2.Text = date;
  ClearScoreTable();

  SessionListBox.Items.clear();
  for (const SessionListEntry& s : m.SessionList)
    SessionListBox.Items.push_back(Format("%3d%6d %s", s.Number, s.Year, s.Month.c_str()));
  Edit11.Text = Format("%3d", m.PreSessionCount);
  // The pre-session count is written padded to width 3, then handled as if typed.
  Run([&] { Edit11Change(); });

  const bool chooses = viewer_.ChoosesPlayers();
  PlayerLogSelect.Visible = chooses;
  PlayerInfoSelect.Visible = chooses;
  ShowAICheckBox.Visible = chooses;
  // A viewer that cannot choose players also unchecks Show AI, so hidden AI lines are not left
  // selected.
  if (!chooses) ShowAICheckBox.Checked = false;

  Run([&] {
    // CheckValues runs before PrintData, both under one Run, so an error in the first skips the
    // second.
    CheckValues();
    PrintData();
  });

  // A damaged save is warned about and recorded in lastLoad_, and is not added to the history;
  // only a whole one is, when historyGrowsWithLoads_ is set.
  if (m.Damage.Damaged) {
    const WindowText warning = DamageWarning(m);
    lastLoad_.Warnings.push_back(warning.English());
    host_.ShowWarning(warning);
  } else if (historyGrowsWithLoads_) {
    Run([&] { KeepShownSaveInHistory(); });
  }
}

}  // namespace varnak::ui
