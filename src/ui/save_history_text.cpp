#include "ui/save_history_text.h"

#include "analysis/calendar.h"
#include "analysis/viewer.h"
#include "ui/csv.h"
#include "ui/format.h"

namespace varnak::ui {
namespace {

// A player as either save names it; a slot neither names is called by its number.
TextPart PlayerOf(int32_t slot, const SaveDigest& here, const SaveDigest& there) {
  if (ValidSlot(slot)) {
    const auto s = static_cast<size_t>(slot);
    if (!here.Shown.PlayerNames[s].empty()) return TextPart(here.Shown.PlayerNames[s]);
    if (!there.Shown.PlayerNames[s].empty()) return TextPart(there.Shown.PlayerNames[s]);
  }
  return TextPart("player " + std::to_string(slot));
}

// The date of `turn` as the replay log writes it beside its lines.
std::string LogDate(int32_t speed, int32_t turn) {
  std::string month;
  const int32_t year = Turn2Date(speed, turn, month);
  return std::string(WithoutPadding(PaddedYear(year) + " " + month));
}

const ReplayEntry* LineAt(const SaveDigest& d, int64_t line) {
  return line >= 0 && static_cast<uint64_t>(line) < d.Replay.size() ? &d.Replay[static_cast<size_t>(line)]
                                                                     : nullptr;
}

// A replay line as the sentence quotes it; its colour too when both lines read the same.
TextPart Quoted(const SaveDigest& d, const ReplayEntry* line, bool withColour) {
  if (d.Shown.ReplayWithheld) return Word(QT_TRANSLATE_NOOP("Window", "withheld"));
  if (line == nullptr) return Word(QT_TRANSLATE_NOOP("Window", "no line"));
  std::string text = "\"" + ToUtf8(d.ReplayText(*line), d.Shown.Page) + "\"";
  if (withColour) {
    const Color c = ReplayLineColor(d.ReplayText(*line), line->Kind);
    text += Format(" (#%02X%02X%02X)", c.R, c.G, c.B);
  }
  return TextPart(std::move(text));
}

TextPart ValueOf(const SaveDigest& d, int32_t slot, int32_t value) {
  const bool withheld = !ValidSlot(slot) || d.Shown.SeriesWithheld[static_cast<size_t>(slot)];
  return withheld ? Word(QT_TRANSLATE_NOOP("Window", "withheld")) : TextPart(std::to_string(value));
}

}  // namespace

SaveDigest DigestOfShownSave(const TForm1& form, const std::string& file, int64_t modified) {
  const GameModel& m = form.Model();
  SaveDigest d = DigestOf(m);
  d.File = file;
  d.Modified = modified;
  d.Shown.Date = std::string(WithoutPadding(form.Edit4.Text));
  d.Shown.GameName = form.GameNameE.Text;
  d.Shown.MapScript = form.MapScriptE.Text;
  d.Shown.Page = form.ShownCodePage();
  // As the Graph page and the replay log decide it for this save.
  const Viewer viewer(m);
  d.Shown.ReplayWithheld = !viewer.SeesReplay();
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    const auto s = static_cast<size_t>(slot);
    // Named as the leaders grid names them: a restricted view names only the players met.
    if (!m.SlotTable[s].SlotName.empty() && (viewer.NamesOnly() || viewer.Sees(slot)))
      d.Shown.PlayerNames[s] = form.PlayerName(slot);
    // The chart draws player 0, and the others only where its reader may choose them.
    const bool charted = slot == 0 || (viewer.ChoosesPlayers() && viewer.Sees(slot));
    d.Shown.SeriesWithheld[s] = !viewer.AnalysisPages() || viewer.HistoryWithheld() || !charted;
  }
  return d;
}

SaveFigures FiguresOfShownSave(const TForm1& form) {
  const GameModel& m = form.Model();
  SaveFigures figures;
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    const auto s = static_cast<size_t>(slot);
    figures.Named[s] = !m.SlotTable[s].SlotName.empty();
    figures.Players[s] = {form.ShownLeaderFigures(slot), form.ListedCities(slot)};
  }
  return figures;
}

const PlotCodes* ShownPlotCodes(const TForm1& form) {
  return form.WorldMap.Picture.Width > 0 && form.MapCodes().Whole() && !form.MapCodes().Grounds.empty()
             ? &form.MapCodes()
             : nullptr;
}

WindowText DescribeDifference(const SaveDifference& difference, const SaveDigest& here, const SaveDigest& there,
                              std::string_view thereName) {
  const std::string thereFile(thereName.empty() ? std::string_view(there.File) : thereName);
  if (difference.Series >= 0 && difference.Series < kRecordedSeries) {
    return {QT_TRANSLATE_NOOP("Window", "%1 of %2 at turn %3: %4 here, %5 in %6"),
            {TextPart(std::string(kRecordedSeriesNames[difference.Series])), PlayerOf(difference.Slot, here, there),
             TextPart(std::to_string(difference.Turn)), ValueOf(here, difference.Slot, difference.HereValue),
             ValueOf(there, difference.Slot, difference.ThereValue), TextPart(thereFile)}};
  }
  const ReplayEntry* a = LineAt(here, difference.HereLine);
  const ReplayEntry* b = LineAt(there, difference.ThereLine);
  const bool sameText = a != nullptr && b != nullptr && here.ReplayText(*a) == there.ReplayText(*b);
  return {QT_TRANSLATE_NOOP("Window", "Replay log at turn %1 (%2): %3 here, %4 in %5"),
          {TextPart(std::to_string(difference.Turn)), TextPart(LogDate(here.Setup.GameSpeed, difference.Turn)),
           Quoted(here, a, sameText), Quoted(there, b, sameText), TextPart(thereFile)}};
}

}  // namespace varnak::ui
