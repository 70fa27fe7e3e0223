// TForm1: the analyzer's main window as plain state and actions, without a toolkit.
//
// Every named control is a member holding what it shows. Views write the controls
// from the GameModel; event handlers run what the window binds to each user action.
// The desktop front end and the report tool both drive the window only through the
// User* actions below and read it only through its controls, so what a test sees
// here is what a player sees.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/kept_map.h"
#include "analysis/save_compare.h"
#include "analysis/score_inputs.h"
#include "analysis/viewer.h"
#include "model/game_model.h"
#include "ui/controls.h"
#include "ui/page_table.h"
#include "ui/save_comparison.h"
#include "ui/score_boxes.h"
#include "ui/text_encoding.h"
#include "ui/window_history.h"
#include "ui/world_map.h"

namespace varnak::ui {

// What the window asks of its surroundings: the file dialog and the toolkit's error
// report. Tests and the report tool replace it.
class FormHost {
 public:
  virtual ~FormHost() = default;
  // The file the user chose in the open dialog, or nothing when cancelled.
  virtual std::optional<std::string> ChooseSaveFile() = 0;
  // The toolkit's error report (a message box in the desktop window).
  virtual void ShowError(const std::string& message) = 0;
  // Something the user should know about a save that did load (e.g. damage), in the
  // program's words (ui/window_text.h).
  virtual void ShowWarning(const WindowText& message) = 0;
  // The GIF file the user chose to write the timelapse into, or nothing when cancelled.
  virtual std::optional<std::string> ChooseTimelapseFile() { return std::nullopt; }
};

// Writes the saves' maps, in order and of one size, as an animated GIF at `path`, each
// frame in `colours`, every plot `scale` x `scale` pixels, shown `delayMs`: false, with
// why, when it could not (and no file is left). The report tool's writer, handed to the
// window by the program, so that the desktop and `--timelapse` write the same file.
using TimelapseWriter = std::function<bool(const std::string& path, std::span<const KeptMap* const> maps,
                                           const ModeColours& colours, int32_t scale, int32_t delayMs,
                                           std::string& why)>;
inline constexpr int32_t kTimelapseScale = 4;
inline constexpr int32_t kTimelapseDelayMs = 500;

struct LoadStatus {
  std::optional<std::string> File;  // as the dialog gave it; nothing before any load
  bool Ok = false;
  std::optional<std::string> Error;
  std::vector<std::string> Warnings;
};

struct TechDisplayEntry {
  int32_t Tech;
  int32_t Cost;
  int32_t Era;
};

// Edit boxes by page, in the order the report lists them. The numbered ones show:
//   Edit1  the loaded file's path         Edit2  the file's date
//   Edit3  current turn / estimated end    Edit4  the current date
//   Edit5  playing time                    Edit6  the game score as saved
//   Edit7  game status                     Edit8  difficulty
//   Edit9  sessions                        Edit10 play sessions
//   Edit11 sessions before the log began (typed)
//   Edit12 average session time            Edit13 the recomputed final score
#define VARNAK_EDIT_BOXES(X)                                                                    \
  X(Edit1) X(Edit2)                                                                             \
  X(Edit3) X(Edit4) X(Edit5) X(Edit6) X(Edit13) X(Edit7) X(Edit8) X(NickE) X(LeaderE)           \
  X(CountryE) X(TurnLimitE) X(TurnTimeLeftE) X(VassalPopScoredE) X(VassalLandScoredE)           \
  X(InitPopE) X(InitLandE) X(InitTechE) X(InitWonderE)                                          \
  X(CurrPopScoreE) X(CurrLandScoreE) X(CurrTechScoreE) X(CurrWonderScoreE)                      \
  X(MaxPopScoreE) X(MaxLandScoreE) X(MaxTechScoreE) X(MaxWonderScoreE)                          \
  X(PopCoeffE) X(LandCoeffE) X(TechCoeffE) X(WonderCoeffE)                                      \
  X(PopScoreE) X(LandScoreE) X(TechScoreE) X(WonderScoreE) X(GameScoreSumE)                     \
  X(PopFinalScoreE) X(LandFinalScoreE) X(TechFinalScoreE) X(WonderFinalScoreE)                  \
  X(FinalScoreSumE) X(DiffCoeffE)                                                               \
  X(SaveFlagE) X(GameTypeE) X(GameNameE) X(MapScriptE) X(WorldSizeE) X(ClimateE) X(SeaLevelE)   \
  X(EraE) X(GameSpeedE) X(CalenderE) X(MapSizeE) X(LatitudesE) X(LandTilesE) X(OwnedTilesE)     \
  X(WrapXE) X(WrapYE) X(StartTurnDateE) X(PitbossTurnTimeE) X(MaxCityEliminationE)              \
  X(AdvancedStartPointsE)                                                                       \
  X(Edit9) X(Edit11) X(Edit10) X(Edit12)                                                        \
  X(GoldE) X(GoldPerTurnE) X(ResearchingE) X(CurrTechBeakersE) X(City1CultureE)                 \
  X(City2CultureE) X(City3CultureE) X(PowerE) X(PowerSE) X(PowerBE) X(PowerUE) X(PowerPE)       \
  X(EspionageE) X(WWPointsE) X(GeneralPointsE) X(GPCreatedE) X(VassalsE) X(RankMetE)            \
  X(TechNumberE) X(UnitNumberE) X(CityNumberE)                                                  \
  X(OrdoPopCurrE) X(OrdoLandCurrE) X(OrdoTechCurrE) X(OrdoWonderCurrE) X(OrdoCultureCurrE)      \
  X(OrdoMTechCurrE) X(OrdoTurnCurrE)                                                            \
  X(OrdoPopMaxE) X(OrdoLandMaxE) X(OrdoTechMaxE) X(OrdoWonderMaxE) X(OrdoCultureMaxE)           \
  X(OrdoMTechMaxE) X(OrdoTurnMaxE)                                                              \
  X(OrdoPopFactorE) X(OrdoLandFactorE) X(OrdoTechFactorE) X(OrdoWonderFactorE)                  \
  X(OrdoCultureFactorE) X(OrdoMTechFactorE) X(OrdoTurnFactorE)                                  \
  X(OrdoPopFinalE) X(OrdoLandFinalE) X(OrdoTechFinalE) X(OrdoWonderFinalE) X(OrdoCultureFinalE) \
  X(OrdoMTechFinalE) X(OrdoTurnFinalE)                                                          \
  X(OrdoPopPercentE) X(OrdoLandPercentE) X(OrdoTechPercentE) X(OrdoWonderPercentE)              \
  X(OrdoCulturePercentE) X(OrdoMTechPercentE) X(OrdoTurnPercentE)                               \
  X(OrdoSumFinalE) X(OrdoDateE) X(NewCivicsE) X(AnarchyCitiesE)                                 \
  X(BaseAttitudeE) X(HandicapAttitudeE) X(AggressiveAIE) X(PeaceWeightE) X(WarmongerRespectE)   \
  X(TeamSizeDifferenceE)                                                                        \
  X(RankDifferenceE) X(RankDifferenceMaxE) X(HighRanksE) X(HighRanksMaxE) X(WarSuccessE)        \
  X(WarSuccessMaxE) X(CloseBordersE) X(CloseBordersMaxE) X(WarAttitudeE) X(WarAttitudeMaxE)     \
  X(PeaceAttitudeE) X(PeaceAttitudeMaxE) X(SameReligionE) X(SameReligionMaxE)                   \
  X(DifferentReligionE) X(DifferentReligionMaxE) X(BonusTradeE) X(BonusTradeMaxE)               \
  X(OpenBordersE) X(OpenBordersMaxE) X(DefensivePactE) X(DefensivePactMaxE)                     \
  X(RivalDefensivePactE) X(RivalDefensivePactMaxE) X(RivalVassalE) X(RivalVassalMaxE)           \
  X(ShareWarE) X(ShareWarMaxE) X(FavoriteCivicE) X(FavoriteCivicMaxE) X(TradeAttitudeE)         \
  X(TradeAttitudeMaxE) X(EnemyTradeAttitudeE) X(EnemyTradeAttitudeMaxE) X(ColonyAttitudeE)      \
  X(ColonyAttitudeMaxE) X(ExtraAttitudeE) X(ExtraAttitudeMaxE)

#define VARNAK_ATTITUDE_SUMMARY_BOXES(X) \
  X(SummaryAttitudeE) X(SummaryAttitudeTextE) X(Espionage1E) X(Espionage2E) X(Rank1E) X(Rank2E)

#define VARNAK_LABELS(X) X(AnarchyLengthL) X(CivicsStr)
#define VARNAK_LISTS(X) X(GameOptionBox) X(VictoryConditionBox) X(MPOptionBox) X(SessionListBox)
#define VARNAK_LOGS(X) X(ReplayList) X(PlayerLog)
#define VARNAK_SELECTS(X)                                                                        \
  X(GraphSelect) X(PlayerLogSelect) X(PlayerInfoSelect) X(AttLeaderSel1) X(AttLeaderSel2)       \
  X(AnarchyWorldSizeBox) X(AnarchyGameSpeedBox) X(AnarchyStartEraBox)
#define VARNAK_CHECKS(X) X(ShowAICheckBox) X(ShowCombatsCheckBox) X(ShowCityEventsCheckBox)
#define VARNAK_GRIDS(X)                                                                          \
  X(LeadersGrid) X(TeamsGrid) X(TechGrid) X(PlotTypeGrid) X(TerrainTypeGrid) X(FeatureTypeGrid) \
  X(BonusTypeGrid)
// The controls of the pages beyond the design's window are listed in their pages' rows
// (page_table.cpp), after all of the design's.

inline constexpr int kMemoryBoxes = kMemoryKinds;  // one per attitude memory kind

class TForm1 {
 public:
  explicit TForm1(FormHost& host);  // runs FormCreate
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // ---- Controls ----
#define VARNAK_DECLARE(name) EditControl name;
  VARNAK_EDIT_BOXES(VARNAK_DECLARE)
  VARNAK_ATTITUDE_SUMMARY_BOXES(VARNAK_DECLARE)
#undef VARNAK_DECLARE
  std::array<EditControl, kMemoryBoxes> Memory;  // Memory0 .. Memory32
#define VARNAK_DECLARE(name) LabelControl name;
  VARNAK_LABELS(VARNAK_DECLARE)
#undef VARNAK_DECLARE
#define VARNAK_DECLARE(name) ListControl name;
  VARNAK_LISTS(VARNAK_DECLARE)
#undef VARNAK_DECLARE
#define VARNAK_DECLARE(name) LogControl name;
  VARNAK_LOGS(VARNAK_DECLARE)
#undef VARNAK_DECLARE
#define VARNAK_DECLARE(name) SelectControl name;
  VARNAK_SELECTS(VARNAK_DECLARE)
#undef VARNAK_DECLARE
#define VARNAK_DECLARE(name) CheckControl name;
  VARNAK_CHECKS(VARNAK_DECLARE)
#undef VARNAK_DECLARE
  GridControl LeadersGrid{11, 20};
  GridControl TeamsGrid{10, 20};
  GridControl TechGrid{6, 93};
  GridControl PlotTypeGrid{2, 5};
  GridControl TerrainTypeGrid{2, 10};
  GridControl FeatureTypeGrid{2, 7};
  GridControl BonusTypeGrid{2, 36};
  ChartControl HistoryChart;
  SelectControl WorldMapModeSelect;  // "Political", "Terrain", "Resources"
  MapControl WorldMap;
  GridControl CitiesGrid{8, 1};  // a row per city the model keeps, below the headers
  // The History page: the games of the saves read, the saves of the game chosen in order,
  // and the files left out.
  SelectControl HistoryGameSelect;
  GridControl HistoryGrid{6, 1};
  ListControl HistoryProblemList;
  // Beside the list, the World picture of the save chosen in it, through the saves of the
  // line of play that ends there: a frame per save, played or moved through.
  SelectControl HistoryMapModeSelect;  // the World page's modes
  MapControl HistoryMap;
  SliderControl HistoryFrameSlider;  // the frame shown, oldest 0; its caption the turn and date
  ButtonControl HistoryPlayButton;   // "Play", or "Pause" while playing
  SelectControl HistorySpeedSelect;  // frames a second
  ButtonControl HistoryExportButton;  // "Export timelapse..."
  // The Compare page: both saves named, whether they are of one game, each player's
  // figures in both with the difference, and the plots that changed hands.
  LabelControl CompareSavesLabel;
  LabelControl CompareGamesLabel;
  GridControl CompareGrid{13, 1};
  LabelControl CompareMapLabel;
  MapControl CompareMap;
  std::array<Page, kPageCount> Pages;
  std::string Caption;
  // A page the window asks the front end to bring forward (a city opened from the
  // cities grid opens "World"); each request has a new serial.
  int RequestedPage = -1;
  uint32_t PageRequestSerial = 0;

  // Visits every named control in page order: visit(name, control).
  template <typename Visitor>
  void ForEachControl(Visitor&& visit);
  // The same, less the controls of pages that show more than the one save loaded (the
  // report's state is the save's).
  template <typename Visitor>
  void ForEachControlOfTheSave(Visitor&& visit);

  // ---- What the user does (the toolkit's events) ----
  // Each runs the handlers the window binds to the action and reports a failed
  // conversion as the toolkit does. False when the window has no such control.
  void UserLoad();  // "Load File"
  void UserLoadFile(const std::string& path);  // a file given otherwise (command line, drop)
  bool UserSelect(const std::string& name, int index);
  bool UserCheck(const std::string& name, bool checked);
  bool UserTextChanged(const std::string& name, const std::string& text);
  bool UserLeave(const std::string& name);
  bool UserEdit(const std::string& name, const std::string& text);  // type, then leave
  bool UserType(const std::string& name, const std::string& text);  // editable drop-downs
  // The "Text encoding" menu: every text of the save on show is written again in the
  // code page chosen; nothing is loaded again and nothing the user set changes.
  void UserChooseEncoding(TextEncoding encoding);

  // A click on the header of column `column` of a grid that sorts (CitiesGrid): sorts
  // its rows by that column, numbers as numbers; the same column again reverses them.
  bool UserSortGrid(const std::string& name, int column);
  // A double-click on row `row` (1 = the first below the headers) of CitiesGrid: opens
  // "World" on that city's plot.
  bool UserOpenCity(int row);
  // A double-click on row `row` of the grid `name`: what opening a row of it does (a city
  // of CitiesGrid); false for a grid whose rows open nothing.
  bool UserOpenRow(const std::string& name, int row);

  // The file of the save that row `row` of HistoryGrid shows (1 = the first below the headers).
  std::optional<std::string> HistoryFileAt(int row) const;
  // A folder's saves read as one history (read elsewhere, since it takes a while): the
  // History page shows it, and the window loads the latest save of its first game.
  void UserReadHistory(WindowHistory history);
  // The current row of a grid moved to `row` (1 = the first below the headers): of
  // HistoryGrid, the save whose line the History page's map shows.
  bool UserChooseRow(const std::string& name, int row);
  // A slider moved to `value`.
  bool UserSlide(const std::string& name, int value);
  // A button pressed: Play or Pause, "Export timelapse...".
  bool UserPress(const std::string& name);
  // While HistoryPlaying, the front end calls this every HistoryFrameMs(): the next frame,
  // and at the line's last one the playing stops.
  void UserPlayStep();
  bool HistoryPlaying = false;
  int HistoryFrameMs() const;
  // Writes "Export timelapse..."'s file; none set, the button says it cannot.
  TimelapseWriter WriteTimelapse;
  // The rows `rows` of the grid `name` chosen (1 = the first below the headers); false
  // for a grid whose rows are not chosen. Rows beyond the grid are left out.
  bool UserChooseRows(const std::string& name, std::vector<int> rows);
  // The files of the two saves chosen in HistoryGrid, in the grid's order; nothing
  // unless exactly two are chosen.
  std::optional<std::array<std::string, 2>> HistoryChosenPair() const;
  // Two saves read for a comparison (read elsewhere: ReadComparison): the Compare page
  // shows them, the earlier as A, and comes forward. A save that did not load is
  // reported as a load's error is, and the window stays as it was.
  void UserCompare(ComparisonRead read);

  // What the World page says of the plot at (column, row) of the map, in one line;
  // empty for a plot off the picture.
  WindowText PlotDescription(int32_t column, int32_t row) const;
  // The same of the History page's map, from the codes kept of the frame shown.
  WindowText HistoryPlotDescription(int32_t column, int32_t row) const;
  // The same of the map control `name`.
  WindowText MapPlotDescription(std::string_view name, int32_t column, int32_t row) const;
  // What the Compare page's map says of the plot at (column, row): its owner in each
  // save; empty for a plot off the picture.
  WindowText ComparedPlotDescription(int32_t column, int32_t row) const;

  // ---- Handlers and operations under their window names ----
  void FormCreate();
  void Button1Click();              // asks for a file and loads it
  void Edit11Change();              // recomputes the session figures of "Reloads"
  void GraphSelectChange();         // redraws the chart (GraphSelect, ShowAICheckBox)
  void ShowCombatsCheckBoxClick();  // redraws the player log (its selector and both filters)
  void PlayerInfoSelectChange();    // refills the "Player" page
  void AttLeaderSel1Change();       // recomputes the attitude breakdown (either leader)
  void DiffCoeffEChange();          // reads the game score group's inputs, recomputes it
  void OrdoPopCurrEExit();          // reads the Ordo group's inputs, recomputes it
  void NewCivicsEChange();          // recomputes the anarchy length

  void ClearScoreTable();
  void CheckValues();
  void PrintData();
  void ClearLeadersGrid();  // empties both player grids, LeadersGrid and TeamsGrid
  void ScoreCalc();
  void OrdoScoreCalc();
  void DrawPlayerLog();
  void DrawGraph();
  void PrintPlayerInfo();
  void PrintLeaderAttitude();
  void DrawWorldMap();     // WorldMapModeSelect's change handler too
  void PrintCitiesPage();
  void PrintHistoryPage();   // HistoryGameSelect's change handler
  void DrawHistoryMap();     // the frame the slider stands at; HistoryMapModeSelect's handler
  void ShowHistoryOfLoad();  // the game of the save loaded, on every load
  void PrintComparePage();

  // ---- State behind the controls ----
  const GameModel& Model() const { return *model_; }
  GameModel& Model() { return *model_; }
  const LoadStatus& LastLoad() const { return lastLoad_; }
  // The loaded file's modification time (seconds since 1970), as the load read it.
  int64_t LastLoadModified() const { return lastLoadModified_; }
  const std::vector<std::string>& ErrorReports() const { return errors_; }
  // The user's choice of code page, and the code page the texts are shown in (what
  // Auto chose for the save on show, else the one chosen).
  TextEncoding Encoding() const { return encoding_; }
  CodePage ShownCodePage() const { return CodePageOf(encoding_, autoCodePage_.value_or(CodePage::Cp1252)); }
  // How the menu words `encoding` now ("Auto (Cyrillic)" once a save is on show).
  std::string EncodingCaption(TextEncoding encoding) const { return TextEncodingCaption(encoding, autoCodePage_); }

  // Every text of the save that a view shows passes here, as UTF-8: its 8-bit form
  // through the code page in force, or its whole form when the save wrote it with a
  // character above 255 (GameModel::Unicode, looked up at field, row and item).
  std::string ShowText(std::string_view bytes, TextField field, int32_t row = 0, int32_t item = 0) const;
  // A text of the save that is kept 8-bit only.
  std::string ShowText(std::string_view bytes) const;
  // ShowText, appended to `out` (whose memory a long log reuses).
  void AppendShownText(std::string& out, std::string_view bytes, TextField field, int32_t row = 0,
                       int32_t item = 0) const;
  // The name of player `slot` as the leaders grid shows it.
  std::string PlayerName(int32_t slot) const;
  // The figures the leaders grid shows of player `slot`; nothing where it shows none.
  std::optional<LeaderFigures> ShownLeaderFigures(int32_t slot) const;
  // The plot codes the World page's picture is drawn from; none (no plot) while it
  // shows no picture.
  const PlotCodes& MapCodes() const { return mapCodes_; }
  // How many rows of the Cities page are player `slot`'s; nothing while it is hidden.
  std::optional<int64_t> ListedCities(int32_t slot) const;

  // The saves read as one history; while the desktop follows a folder, every save that
  // loads whole joins it, the one shown when following begins too.
  WindowHistory History;
  void FollowingFolder(bool following);
  // The two saves the Compare page shows, the earlier as A; nothing before any.
  std::optional<SaveComparison> Comparison;

  // What the user sets: the factors of both score groups outlive a load; the inputs
  // start from each load's values and then hold what is typed, the model untouched.
  GameScoreFactors GameFactors;
  OrdoFactors Ordo;
  ScoreInputs Inputs;
  int32_t PreSessionCount = 0;  // Edit11, the sessions before the log began
  std::array<TechDisplayEntry, kTechs> TechDisplayOrder{};
  PerSlot<int32_t> SelectorPlayers{};
  std::array<int32_t, 4> PlotTypeCounts{};
  std::array<int32_t, 9> TerrainTypeCounts{};
  std::array<int32_t, 6> FeatureTypeCounts{};
  std::array<int32_t, 35> BonusTypeCounts{};
  GameScoreResults GameScoreResult;
  OrdoResults OrdoResult;
  int32_t PlaySessionCount = 0;
  int32_t AverageSessionSeconds = 0;

  // Loads the file at `path` as "Load File" does after its dialog.
  void LoadFile(const std::string& path);
  // Loads the file at `path` only when it loads whole: no loader error and no damage.
  // Otherwise the window stays exactly as it was and nothing is reported; the reason
  // is returned (a save that the game is still writing is not worth a message yet).
  std::optional<std::string> LoadFileIfWhole(const std::string& path);
  // Shows a freshly read model as the end of a load does (tests state models here).
  void ShowLoadedModel(std::unique_ptr<GameModel> model, const std::string& path,
                       const std::string& date);

 private:
  friend std::span<const PageRow> PageTable();  // names each page's view
  template <typename Visitor>
  void VisitControls(Visitor& visit, bool pagesBeyondTheSave);
  template <typename Handler>
  void Run(Handler&& handler);
  void ReportError(const std::string& message);
  struct ReadSave;
  // Reads and analyses the file at `path`, reusing the records of `donor` when given.
  ReadSave ReadSaveFile(const std::string& path, GameModel* donor) const;
  // FormCreate's steps.
  void SetUpWindow();
  void SetUpGrids();
  void SetUpScoreGroups();
  void SetUpGraphAndLogPages();
  void SetUpAnarchyGroup();
  void SetUpWorldPages();
  void SetUpHistoryPage();
  void SetUpComparePage();
  // The save just loaded joins the history (while following).
  void KeepShownSaveInHistory();
  void ShowReadHistory(WindowHistory history);
  // A double-click on row `row` of HistoryGrid: loads that save.
  bool UserOpenHistorySave(int row);
  void PrintBasePage();
  void PrintMapPage();
  void PrintPlayerGrids();
  void PrintReplayPage();
  void FillPlayerSelectors();
  void NamePlayerSelectors();  // the names of the entries FillPlayerSelectors made
  void PrintSaveTexts();       // every view that shows a text of the save, once more
  // The slot the Player and Player Log pages show for their selector's position.
  int32_t SlotShownBy(const SelectControl& box) const;
  template <typename Values>
  void ShowBoxes(std::span<const ScoreBox<Values>> boxes, const Values& values) {
    for (const ScoreBox<Values>& box : boxes)
      if (std::optional<std::string> text = box.Show(values)) (this->*box.Box).Text = std::move(*text);
  }
  template <typename Values>
  void ShowFactors(std::span<const ScoreBox<Values>> boxes, const Values& values) {
    for (const ScoreBox<Values>& box : boxes)
      if (box.Role == BoxRole::Factor) (this->*box.Box).Text = *box.Show(values);
  }
  template <typename Values>
  void StoreInputs(std::span<const ScoreBox<Values>> boxes, Values values) {
    for (const ScoreBox<Values>& box : boxes)
      if (box.Store != nullptr) box.Store(values, (this->*box.Box).Text);
  }
  void CountTerrain();
  // A city's name as the Cities page shows it.
  std::string CityName(int32_t slot, size_t index) const;  // city `index` of player `slot`
  void SortCityRows();  // by the column last clicked, if any
  void WriteCitiesGrid();

  // Which city each row of CitiesGrid shows, with the raw values its columns sort by.
  struct CityRow {
    int32_t Slot = 0;
    int32_t Index = 0;  // in the player's cities
    int32_t Number = 0;
  };
  std::vector<CityRow> cityRows_;
  // Which save each row of HistoryGrid shows: its digest's index.
  std::vector<size_t> historyRows_;
  // The History page's map: the save chosen in the list (its digest), the line that ends
  // at the save it shows (digests, oldest first), and the kept frame unpacked.
  std::optional<size_t> historyChosen_;
  std::vector<size_t> historyLine_;
  PlotCodes historyCodes_;
  IndexedPicture historyIndexes_;
  // The line of the save chosen (or shown), the slider at its end.
  void ChooseHistoryLine();
  void ExportTimelapse();
  int64_t lastLoadModified_ = 0;  // the loaded file's modification time
  bool historyGrowsWithLoads_ = false;
  PlotCodes comparedEarlier_, comparedLater_;  // the Compare page's maps, unpacked
  PlotCodes mapCodes_;  // of the picture shown, their memory reused from load to load
  IndexedPicture mapIndexes_;
  int citiesSortColumn_ = -1;
  bool citiesSortDescending_ = false;

  FormHost& host_;
  std::unique_ptr<GameModel> model_;
  Viewer viewer_;
  LoadStatus lastLoad_;
  TextEncoding encoding_ = TextEncoding::Auto;
  std::optional<CodePage> autoCodePage_;  // what Auto chose for the save on show
  std::vector<std::string> errors_;
};

template <typename Visitor>
void TForm1::ForEachControl(Visitor&& visit) {
  VisitControls(visit, true);
}

template <typename Visitor>
void TForm1::ForEachControlOfTheSave(Visitor&& visit) {
  VisitControls(visit, false);
}

template <typename Visitor>
void TForm1::VisitControls(Visitor& visit, bool pagesBeyondTheSave) {
#define VARNAK_VISIT(name) visit(std::string_view(#name), name);
  VARNAK_EDIT_BOXES(VARNAK_VISIT)
  for (int k = 0; k < kMemoryBoxes; ++k)
    visit(std::string_view("Memory" + std::to_string(k)), Memory[static_cast<size_t>(k)]);
  VARNAK_ATTITUDE_SUMMARY_BOXES(VARNAK_VISIT)
  VARNAK_LABELS(VARNAK_VISIT)
  VARNAK_LISTS(VARNAK_VISIT)
  VARNAK_LOGS(VARNAK_VISIT)
  VARNAK_SELECTS(VARNAK_VISIT)
  VARNAK_CHECKS(VARNAK_VISIT)
  VARNAK_GRIDS(VARNAK_VISIT)
  visit("HistoryChart", HistoryChart);
#undef VARNAK_VISIT
  for (const PageRow& page : PageTable())
    if (pagesBeyondTheSave || OfTheSave(page))
      for (const PageControl& control : page.Controls)
        std::visit([&](auto member) { visit(std::string_view(control.Name), this->*member); }, control.Member);
}

// The four player selectors: each entry stands for the slot SelectorPlayers names.
struct PlayerSelector {
  const char* Name;
  SelectControl TForm1::*Box;
};
inline constexpr PlayerSelector kPlayerSelectors[] = {
    {"PlayerLogSelect", &TForm1::PlayerLogSelect},
    {"PlayerInfoSelect", &TForm1::PlayerInfoSelect},
    {"AttLeaderSel1", &TForm1::AttLeaderSel1},
    {"AttLeaderSel2", &TForm1::AttLeaderSel2},
};

}  // namespace varnak::ui
