#include "ui/page_table.h"

#include "ui/form.h"
#include "ui/window_text.h"

namespace varnak::ui {
namespace {

constexpr PageControl kWorldControls[] = {
    {"WorldMapModeSelect", &TForm1::WorldMapModeSelect},
    {"WorldMap", &TForm1::WorldMap},
};
constexpr PageControl kCitiesControls[] = {
    {"CitiesGrid", &TForm1::CitiesGrid},
};
constexpr PageControl kHistoryControls[] = {
    {"HistoryGameSelect", &TForm1::HistoryGameSelect},
    {"HistoryGrid", &TForm1::HistoryGrid},
    {"HistoryProblemList", &TForm1::HistoryProblemList},
    {"HistoryMapModeSelect", &TForm1::HistoryMapModeSelect},
    {"HistoryMap", &TForm1::HistoryMap},
    {"HistoryFrameSlider", &TForm1::HistoryFrameSlider},
    {"HistoryPlayButton", &TForm1::HistoryPlayButton},
    {"HistorySpeedSelect", &TForm1::HistorySpeedSelect},
    {"HistoryExportButton", &TForm1::HistoryExportButton},
};
constexpr PageControl kCompareControls[] = {
    {"CompareSavesLabel", &TForm1::CompareSavesLabel},
    {"CompareGamesLabel", &TForm1::CompareGamesLabel},
    {"CompareGrid", &TForm1::CompareGrid},
    {"CompareMapLabel", &TForm1::CompareMapLabel},
    {"CompareMap", &TForm1::CompareMap},
};

}  // namespace

std::span<const PageRow> PageTable() {
  using F = TForm1;
  using enum PageShown;
  static constexpr PageRow kPages[] = {
      // id            caption       beyond  shown                     view                    texts
      {kBasePage,      "Base",       false,  Always,                   &F::PrintBasePage,      true,  {}},
      {kMapPage,       "Map",        false,  Always,                   &F::PrintMapPage,       true,  {}},
      {kLeadersPage,   "Leaders",    false,  WithAnalysis,             &F::PrintPlayerGrids,   true,  {}},
      {kTeamsPage,     "Teams",      false,  WithAnalysis,             nullptr,                true,  {}},
      {kReplayPage,    "Replay",     false,  WithAnalysis,             &F::PrintReplayPage,    true,  {}},
      {kGraphPage,     "Graph",      false,  WithAnalysis,             &F::DrawGraph,          true,  {}},
      {kPlayerLogPage, "Player Log", false,  WithAnalysis,             &F::DrawPlayerLog,      true,  {}},
      {kReloadsPage,   "Reloads",    false,  WithAnalysis,             nullptr,                false, {}},
      {kPlayerPage,    "Player",     false,  WithAnalysis,             &F::PrintPlayerInfo,    false, {}},
      {kOrdoPage,      "Ordo",       false,  WithAnalysis,             nullptr,                false, {}},
      {kAttitudesPage, "Attitudes",  false,  WithAnalysis,             &F::PrintLeaderAttitude, false, {}},
      {kTerrainPage,   "Terrain",    false,  WithAnalysis,             &F::CountTerrain,       false, {}},
      {kWorldPage,     QT_TRANSLATE_NOOP("Window", "World"),      true,   WithAnalysisUnrestricted, &F::DrawWorldMap,       true,  kWorldControls},
      {kCitiesPage,    QT_TRANSLATE_NOOP("Window", "Cities"),     true,   WithAnalysisUnrestricted, &F::PrintCitiesPage,    true,  kCitiesControls},
      {kHistoryPage,   QT_TRANSLATE_NOOP("Window", "History"),    true,   WithHistory,              &F::ShowHistoryOfLoad,  false, kHistoryControls},
      {kComparePage,   QT_TRANSLATE_NOOP("Window", "Compare"),    true,   WithComparison,           nullptr,                false, kCompareControls},
  };
  // Teams: the Leaders view writes both grids. Reloads: CheckValues writes it as the load
  // begins and whenever Edit11 changes. Ordo: its score group, computed with the Base
  // page's while the analysis pages are shown. History: its texts are kept as each save
  // showed them when it was read, so a change of code page leaves them. Compare: written
  // when two saves are compared (UserCompare), its texts kept as the history's are.
  static_assert(std::size(kPages) == kPageCount);
  static_assert([] {
    for (int i = 0; i < kPageCount; ++i)
      if (kPages[i].Id != i) return false;
    return true;
  }(), "rows in page order");
  return kPages;
}

}  // namespace varnak::ui
