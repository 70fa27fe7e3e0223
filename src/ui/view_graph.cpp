// The "Graph" page: one line per player of the chosen history.
#include <algorithm>

#include "model/wrapping.h"
#include "ui/form.h"
#include "ui/format.h"

namespace varnak::ui {
namespace {

// Maps the selector's position to one of the model's eight histories; any other position gives
// null, which the loop below plots as a line of zeros.
const GameModel::History* HistoryOf(const GameModel& m, int entry) {
  switch (entry) {
    case 0: return &m.ScoreHistory;
    case 1: return &m.EconomyHistory;
    case 2: return &m.IndustryHistory;
    case 3: return &m.AgricultureHistory;
    case 4: return &m.PowerHistory;
    case 5: return &m.CultureHistory;
    case 6: return &m.EspionageHistory;
    case 7: return &m.ScienceHistory;
    default: return nullptr;
  }
}

}  // namespace

void TForm1::DrawGraph() {
  const GameModel& m = *model_;
  if (viewer_.HistoryWithheld()) return;
  const int entry = GraphSelect.Selected;
  const GameModel::History* history = HistoryOf(m, entry);
  // The history rows hold kHistoryTurns values; a damaged save may claim more turns.
  const int32_t turns = std::clamp(m.ElapsedTurns, 0, kHistoryTurns);
  // Both bounds start at zero, so the axis range always takes in zero.
  int32_t lo = 0;
  int32_t hi = 0;
  for (int32_t i = 0; i < kSlotCount; ++i) {
    const TLeaderInfoRec& slot = m.SlotTable[static_cast<size_t>(i)];
    ChartSeries& series = HistoryChart.Series[static_cast<size_t>(i)];
    series.Points.clear();
    // Slot 0 is always drawn. Another slot needs the AI box ticked, a leader of at least zero and
    // the viewer seeing it. Its points were cleared first, so a hidden series keeps no old line.
    const bool shown = i == 0 || (ShowAICheckBox.Checked && slot.SlotLeader >= 0 && viewer_.Sees(i));
    series.InLegend = shown;
    if (!shown) continue;
    series.Title = ShowText(slot.SlotName, TextField::SlotName, i);
    series.Points.reserve(static_cast<size_t>(turns));
    for (int32_t j = 0; j < turns; ++j) {
      const int32_t v = history != nullptr ? (*history)[static_cast<size_t>(i)][static_cast<size_t>(j)] : 0;
      series.Points.emplace_back(WrapAdd(m.StartTurn, j), v);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  // Five percent of headroom: hi 200 gives a top of 210. For entry 1 a negative low gets the same
  // margin, so lo -40 gives -42. Other entries sit just under zero at -2% of hi, so hi 500 gives
  // -10.
  HistoryChart.AxisMax = WrapMul(hi, 105) / 100;
  if (entry == 1)
    HistoryChart.AxisMin = lo < 0 ? WrapMul(lo, 105) / 100 : 0;
  else
    HistoryChart.AxisMin = WrapSub(0, WrapMul(2, hi)) / 100;
}

void TForm1::GraphSelectChange() { DrawGraph(); }

}  // namespace varnak::ui
