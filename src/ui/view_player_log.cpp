// The "Player Log" page: one player's messages in colour, with two filters.
#include "analysis/calendar.h"
#include "model/refill.h"
#include "ui/form.h"
#include "ui/format.h"

namespace varnak::ui {
namespace {

constexpr int32_t kCityEventKind = 3;
constexpr int32_t kCombatKind = 5;

// Combat and city-event kinds take fixed colours whatever their MessageColor. Colour codes 8 and
// 33 are overridden; the rest go to GameMessageColor.
Color MessageColour(const TMessageRec& msg) {
  if (msg.MessageKind == kCombatKind) return kPurple;
  if (msg.MessageKind == kCityEventKind) return kGreen;
  switch (msg.MessageColor) {
    case 8: return kRed;
    case 33: return kOlive;
    default: return GameMessageColor(msg.MessageColor);
  }
}

}  // namespace

void TForm1::DrawPlayerLog() {
  const GameModel& m = *model_;
  const int32_t p = SlotShownBy(PlayerLogSelect);
  if (viewer_.HistoryWithheld()) {
    PlayerLog.Clear();
    PlayerLog.Add("Not Available", kRed);
    return;
  }
  const auto& messages = m.MessageTable[static_cast<size_t>(p)];
  Refill<LogLine> lines(PlayerLog.Lines);
  lines.Reserve(messages.size());
  std::string month;
  std::string shown;
  for (size_t j = 0; j < messages.size(); ++j) {
    const TMessageRec& msg = messages[j];
    // Empty and filtered messages continue before Slot and Keep are called.
    if (msg.MessageText.empty()) continue;
    if (!ShowCombatsCheckBox.Checked && msg.MessageKind == kCombatKind) continue;
    if (!ShowCityEventsCheckBox.Checked && msg.MessageKind == kCityEventKind) continue;
    // Turn2Date fills month through its out parameter.
    const int32_t year = Turn2Date(m.GameSpeed, msg.MessageTurn, month);
    // AppendShownText appends, so the reused buffer is emptied for each message. j is the
    // message's index in the full table, not its place among the shown lines.
    shown.clear();
    AppendShownText(shown, msg.MessageText, TextField::MessageText, p, static_cast<int32_t>(j));
    LogLine& line = lines.Slot();
    line.Fields = WriteLogLine(line.Text, msg.MessageTurn, year, month, shown);
    line.LineColor = MessageColour(msg);
    lines.Keep();
  }
}

// The combat box redraws the whole log, so both filters are applied afresh.
void TForm1::ShowCombatsCheckBoxClick() { DrawPlayerLog(); }

}  // namespace varnak::ui
