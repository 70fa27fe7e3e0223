/*
 * Boils loaded models down to SaveDigests and orders digests into per-game histories. DigestOf
 * keeps the setup, the recorded series of slots that hold non-zero values, and the replay lines
 * before the current turn. FirstDifference compares two digests below a turn, Continues builds on
 * it, and BuildHistory groups digests by setup, sorts each group and links every save to the
 * latest earlier one it continues.
 */
#include "analysis/save_history.h"

#include <algorithm>
#include <tuple>

#include "model/wrapping.h"

namespace varnak {
namespace {

constexpr int32_t kHumanSlot = 3;  // SlotStatus of a slot a human plays

using SeriesTable = const GameModel::History GameModel::*;
// The order here fixes each series' index, both in SeriesValues and in SaveDifference::Series.
constexpr std::array<SeriesTable, kRecordedSeries> kSeriesTables = {
    &GameModel::ScoreHistory,   &GameModel::EconomyHistory, &GameModel::IndustryHistory,
    &GameModel::AgricultureHistory, &GameModel::PowerHistory, &GameModel::CultureHistory,
    &GameModel::EspionageHistory};

}  // namespace

GameSetup SetupOf(const GameModel& m) {
  GameSetup s;
  s.GameName = m.GameName;
  s.MapScript = m.MapScript;
  s.WorldSize = m.WorldSize;
  s.Climate = m.Climate;
  s.SeaLevel = m.SeaLevel;
  s.StartEra = m.StartEra;
  s.GameSpeed = m.GameSpeed;
  s.Calendar = m.Calendar;
  s.StartTurn = m.StartTurn;
  s.MapWidth = m.MapWidth;
  s.MapHeight = m.MapHeight;
  for (size_t i = 0; i < s.Slots.size(); ++i) {
    const TLeaderInfoRec& slot = m.SlotTable[i];
    s.Slots[i] = {slot.SlotLeader, slot.SlotNation, slot.SlotTeam,
                  slot.SlotStatus == kHumanSlot ? slot.SlotName : std::string()};
  }
  return s;
}

namespace {

// Slots in one digest's series rows, kept only where they hold something.
void KeepSeries(const GameModel& m, SaveDigest& d) {
  const auto n = static_cast<size_t>(d.Recorded);
  // -1 marks a slot with no row, which SeriesValue reads as all zeros.
  d.SeriesRow.fill(-1);
  int16_t rows = 0;
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    const bool holds = std::any_of(kSeriesTables.begin(), kSeriesTables.end(), [&](SeriesTable t) {
      const auto& values = (m.*t)[slot];
      return std::any_of(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n),
                         [](int32_t v) { return v != 0; });
    });
    // Rows are numbered in slot order among the slots that hold something; if only slots 2 and 5
    // hold values, they get rows 0 and 1.
    if (holds) d.SeriesRow[slot] = rows++;
  }
  d.SeriesValues.reserve(static_cast<size_t>(rows) * kRecordedSeries * n);
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    if (d.SeriesRow[slot] < 0) continue;
    for (SeriesTable t : kSeriesTables) {
      const auto& values = (m.*t)[slot];
      d.SeriesValues.insert(d.SeriesValues.end(), values.begin(),
                            values.begin() + static_cast<std::ptrdiff_t>(n));
    }
  }
}

void KeepReplay(const GameModel& m, SaveDigest& d) {
  // The first pass sizes the entry vector and the text buffer, so the second pass appends without
  // reallocating.
  size_t kept = 0;
  size_t bytes = 0;
  for (const TReplayMsgRec& msg : m.ReplayLog) {
    if (msg.Turn >= d.Turn) continue;
    ++kept;
    bytes += msg.Text.size();
  }
  d.Replay.reserve(kept);
  d.ReplayTexts.reserve(bytes);
  for (const TReplayMsgRec& msg : m.ReplayLog) {
    if (msg.Turn >= d.Turn) continue;
    // Texts are packed end to end in ReplayTexts, and each entry keeps its own begin and end
    // offsets.
    const auto begin = static_cast<uint32_t>(d.ReplayTexts.size());
    d.ReplayTexts += msg.Text;
    d.Replay.push_back({msg.Turn, msg.Kind, begin, static_cast<uint32_t>(d.ReplayTexts.size())});
  }
}

bool SameLine(const SaveDigest& a, const ReplayEntry& x, const SaveDigest& b, const ReplayEntry& y) {
  return x.Turn == y.Turn && x.Kind == y.Kind && a.ReplayText(x) == b.ReplayText(y);
}

// The first series value that differs at an index below `indexes`, series by series
// and slot by slot within the earliest such index.
std::optional<SaveDifference> FirstSeriesDifference(const SaveDigest& here, const SaveDigest& there,
                                                    int64_t indexes) {
  // Indexes up to the longer digest are compared; past the shorter one's Recorded, SeriesValue
  // gives 0, so there a difference shows only where the longer one holds a non-zero value.
  const int64_t held = std::max(here.Recorded, there.Recorded);
  for (int64_t i = 0; i < std::min(indexes, held); ++i) {
    // The index is the outer loop, so the earliest turn wins; within one index, series come before
    // slots.
    for (int s = 0; s < kRecordedSeries; ++s) {
      for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        const int32_t a = here.SeriesValue(slot, s, i);
        const int32_t b = there.SeriesValue(slot, s, i);
        if (a == b) continue;
        SaveDifference d;
        d.Turn = static_cast<int32_t>(std::clamp<int64_t>(here.Setup.StartTurn + i, INT32_MIN, INT32_MAX));
        d.Series = s;
        d.Slot = slot;
        d.HereValue = a;
        d.ThereValue = b;
        return d;
      }
    }
  }
  return std::nullopt;
}

// The first line, among those dated before `beforeTurn`, where the two logs differ.
std::optional<SaveDifference> FirstReplayDifference(const SaveDigest& here, const SaveDigest& there,
                                                    int32_t beforeTurn) {
  // next skips lines dated at or after beforeTurn, so those lines are never compared.
  auto next = [beforeTurn](const SaveDigest& d, size_t from) {
    while (from < d.Replay.size() && d.Replay[from].Turn >= beforeTurn) ++from;
    return from;
  };
  size_t a = next(here, 0);
  size_t b = next(there, 0);
  while (a < here.Replay.size() || b < there.Replay.size()) {
    const bool hasA = a < here.Replay.size();
    const bool hasB = b < there.Replay.size();
    if (hasA && hasB && SameLine(here, here.Replay[a], there, there.Replay[b])) {
      a = next(here, a + 1);
      b = next(there, b + 1);
      continue;
    }
    SaveDifference d;
    d.HereLine = hasA ? static_cast<int64_t>(a) : -1;
    d.ThereLine = hasB ? static_cast<int64_t>(b) : -1;
    // When both logs have a line, the earlier turn is reported: lines at turns 40 and 42 give turn
    // 40.
    d.Turn = hasA && hasB ? std::min(here.Replay[a].Turn, there.Replay[b].Turn)
                          : (hasA ? here.Replay[a].Turn : there.Replay[b].Turn);
    return d;
  }
  return std::nullopt;
}

}  // namespace

int32_t SaveDigest::SeriesValue(int32_t slot, int series, int64_t index) const {
  if (!ValidSlot(slot) || series < 0 || series >= kRecordedSeries || index < 0 || index >= Recorded)
    return 0;
  const int16_t row = SeriesRow[static_cast<size_t>(slot)];
  if (row < 0) return 0;
  // For example, row 1, series 2, index 5 with Recorded 10 sits at (1 * 7 + 2) * 10 + 5 = 95.
  const auto at = (static_cast<size_t>(row) * kRecordedSeries + static_cast<size_t>(series)) *
                      static_cast<size_t>(Recorded) + static_cast<size_t>(index);
  return at < SeriesValues.size() ? SeriesValues[at] : 0;
}

std::string_view SaveDigest::ReplayText(const ReplayEntry& entry) const {
  if (entry.TextBegin > entry.TextEnd || entry.TextEnd > ReplayTexts.size()) return {};
  return std::string_view(ReplayTexts).substr(entry.TextBegin, entry.TextEnd - entry.TextBegin);
}

SaveDigest DigestOf(const GameModel& m) {
  SaveDigest d;
  d.Turn = m.CurrentTurn;
  d.Sessions = m.SessionCount;
  d.Setup = SetupOf(m);
  // This is the count of turns since the start, clamped to the range 0 to kHistoryWritable; a
  // current turn before the start turn gives 0.
  d.Recorded = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{m.CurrentTurn} - int64_t{m.StartTurn}, 0, kHistoryWritable));
  // Both helpers read d.Recorded and d.Turn, so these must be set first.
  KeepSeries(m, d);
  KeepReplay(m, d);
  return d;
}

std::optional<SaveDifference> FirstDifference(const SaveDigest& here, const SaveDigest& there,
                                              int32_t beforeTurn) {
  const int64_t indexes = int64_t{beforeTurn} - int64_t{here.Setup.StartTurn};
  std::optional<SaveDifference> series = FirstSeriesDifference(here, there, indexes);
  std::optional<SaveDifference> replay = FirstReplayDifference(here, there, beforeTurn);
  // Ties go to the series difference: a series and a replay difference at turn 50 both report the
  // series.
  if (series && (!replay || series->Turn <= replay->Turn)) return series;
  return replay;
}

bool Continues(const SaveDigest& later, const SaveDigest& earlier) {
  return !FirstDifference(later, earlier, earlier.Turn).has_value();
}

std::vector<std::vector<size_t>> GamesInOrder(std::span<const SaveDigest> saves) {
  std::vector<std::vector<size_t>> games;
  for (size_t i = 0; i < saves.size(); ++i) {
    auto game = std::find_if(games.begin(), games.end(),
                             [&](const std::vector<size_t>& g) { return saves[g.front()].Setup == saves[i].Setup; });
    // A new game is appended at the end, so games keep the order of their first save.
    if (game == games.end()) game = games.emplace(games.end());
    game->push_back(i);
  }
  for (std::vector<size_t>& game : games) {
    // Saves equal in turn, time and path keep their input order.
    std::stable_sort(game.begin(), game.end(), [&](size_t x, size_t y) {
      const SaveDigest& a = saves[x];
      const SaveDigest& b = saves[y];
      return std::tie(a.Turn, a.Modified, a.File) < std::tie(b.Turn, b.Modified, b.File);
    });
  }
  return games;
}

std::vector<GameHistory> BuildHistory(std::span<const SaveDigest> saves) {
  std::vector<GameHistory> games;
  for (const std::vector<size_t>& order : GamesInOrder(saves)) {
    GameHistory& game = games.emplace_back();
    for (size_t save : order) game.Steps.push_back({save, std::nullopt, std::nullopt, std::nullopt});
    for (size_t k = 1; k < game.Steps.size(); ++k) {
      HistoryStep& step = game.Steps[k];
      const SaveDigest& save = saves[step.Save];
      // The search runs backwards from the step just before k, so Follows is the latest earlier
      // save this one continues; if none is found, Follows stays empty.
      for (size_t j = k; j-- > 0;) {
        if (Continues(save, saves[game.Steps[j].Save])) {
          step.Follows = game.Steps[j].Save;
          break;
        }
      }
      const size_t before = game.Steps[k - 1].Save;
      // When a save does not continue its direct predecessor, the parting point is taken against
      // that predecessor, up to its turn, even when Follows names an older save.
      if (step.Follows == before) continue;
      step.PartsFrom = before;
      step.Parts = FirstDifference(save, saves[before], saves[before].Turn);
    }
  }
  return games;
}

}  // namespace varnak
