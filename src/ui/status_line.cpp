/*
 * Builds the status bar's file name, turn and date, and load time from the window's last
 * successful load.
 */
#include "ui/status_line.h"

#include "saveio/platform.h"
#include "ui/form.h"
#include "ui/format.h"

namespace varnak::ui {

std::optional<StatusLine> StatusAfterLoad(const TForm1& form, int64_t loadMilliseconds) {
  const LoadStatus& load = form.LastLoad();
  if (!load.File || !load.Ok) return std::nullopt;
  StatusLine line;
  line.File = Utf8FromPath(PathFromUtf8(*load.File).filename());
  const GameModel& m = form.Model();
  std::string date = PlainYear(m.CurrentYear);
  // Without a month, the date is the year alone.
  if (!m.CurrentMonth.empty()) date += " " + m.CurrentMonth;  // a name from the game's table
  line.TurnAndDate = {QT_TRANSLATE_NOOP("Window", "Turn %1, %2"), {Format("%d", m.CurrentTurn), date}};
  // The cast makes the 64-bit count match %lld on every platform.
  line.LoadTime = {QT_TRANSLATE_NOOP("Window", "Loaded in %1 ms"),
                   {Format("%lld", static_cast<long long>(loadMilliseconds))}};
  return line;
}

}  // namespace varnak::ui
