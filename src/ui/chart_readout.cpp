#include "ui/chart_readout.h"

#include "analysis/calendar.h"
#include "ui/form.h"
#include "ui/format.h"

namespace varnak::ui {

std::optional<WindowText> ChartReadout(const TForm1& form, int series, int32_t turn) {
  if (series < 0 || series >= kSeriesCount) return std::nullopt;
  const ChartSeries& line = form.HistoryChart.Series[static_cast<size_t>(series)];
  for (const auto& [x, y] : line.Points) {
    if (x != turn) continue;
    const GameModel& m = form.Model();
    std::string month;
    std::string date = PlainYear(Turn2Date(m.GameSpeed, turn, month));
    if (!month.empty()) date += " " + month;  // a name from the game's table
    // The history's name is the design's item, as the chart's selector shows it.
    return WindowText{QT_TRANSLATE_NOOP("Window", "%1, turn %2 (%3): %4 %5"),
                      {line.Title, Format("%d", turn), date, form.GraphSelect.Text, Format("%d", y)}};
  }
  return std::nullopt;
}

}  // namespace varnak::ui
