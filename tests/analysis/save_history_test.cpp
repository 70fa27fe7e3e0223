// The history's rules over digests: what a digest keeps of a model, the first
// difference of two digests, and the games, orders and lines of a set of them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "analysis/save_history.h"
#include "support/case_name.h"

namespace varnak {
namespace {

// StartTurn 2 and CurrentTurn 5 leave turns 2 to 4 recorded, so Recorded is 3, and index 3 (turn
// 5) reads back as 0. Only slots 3 and 7 hold compared series, so they get rows 0 and 1, and the
// digest holds 2 x kRecordedSeries x 3 values.
TEST(SaveDigest, KeepsOnlyWhatWasRecordedBeforeTheTurnOfSlotsThatHoldSomething) {
  auto m = std::make_unique<GameModel>();
  m->StartTurn = 2;
  m->CurrentTurn = 5;
  m->ScoreHistory[3][0] = 11;
  m->ScoreHistory[3][2] = 13;
  m->ScoreHistory[3][3] = 99;  // turn 5, the save's own: not yet recorded
  m->EspionageHistory[7][1] = 4;
  m->ScienceHistory[0][0] = 8;  // derived by the load, never compared
  m->ReplayLog = {{1, {}, "one", 2}, {4, {}, "four", 38}, {5, {}, "five", 2}, {9, {}, "nine", 2}};
  const SaveDigest d = DigestOf(*m);

  EXPECT_EQ(d.Recorded, 3);
  EXPECT_EQ(d.SeriesRow[0], -1);
  EXPECT_EQ(d.SeriesRow[3], 0);
  EXPECT_EQ(d.SeriesRow[7], 1);
  EXPECT_EQ(d.SeriesValues.size(), 2u * kRecordedSeries * 3u);
  EXPECT_EQ(d.SeriesValue(3, 0, 0), 11);
  EXPECT_EQ(d.SeriesValue(3, 0, 2), 13);
  EXPECT_EQ(d.SeriesValue(3, 0, 3), 0);
  EXPECT_EQ(d.SeriesValue(7, 6, 1), 4);
  // Only the replay lines of turns before 5 are kept, each with its text and its Kind.
  ASSERT_EQ(d.Replay.size(), 2u);
  EXPECT_EQ(d.ReplayText(d.Replay[0]), "one");
  EXPECT_EQ(d.ReplayText(d.Replay[1]), "four");
  EXPECT_EQ(d.Replay[1].Kind, 38);

  // A turn before the start records nothing; one far beyond the tables all they hold.
  m->CurrentTurn = -7;
  // Both extremes are clamped: a negative span records nothing, and a huge turn stops at
  // kHistoryWritable.
  EXPECT_EQ(DigestOf(*m).Recorded, 0);
  m->CurrentTurn = INT32_MAX;
  EXPECT_EQ(DigestOf(*m).Recorded, kHistoryWritable);
}

// A digest of turn `turn` from turn 0 whose slot 0 scores 10 * i at index i.
SaveDigest Line(int32_t turn, const char* file = "") {
  // With one row, series s at turn t sits at index s * turn + t, since Recorded equals turn. Only
  // series 0 is filled, as 0, 10, 20 and so on.
  SaveDigest d;
  d.File = file;
  d.Turn = turn;
  d.Recorded = turn;
  d.SeriesRow.fill(-1);
  d.SeriesRow[0] = 0;
  d.SeriesValues.assign(static_cast<size_t>(kRecordedSeries * turn), 0);
  for (int32_t i = 0; i < turn; ++i) d.SeriesValues[static_cast<size_t>(i)] = 10 * i;
  return d;
}

// All texts share one buffer, and each line keeps its offsets into it: adding "ab" then "c" gives
// ranges 0 to 2 and 2 to 3.
void AddLine(SaveDigest& d, int32_t turn, const std::string& text, int32_t kind = 2) {
  const auto begin = static_cast<uint32_t>(d.ReplayTexts.size());
  d.ReplayTexts += text;
  d.Replay.push_back({turn, kind, begin, static_cast<uint32_t>(d.ReplayTexts.size())});
}

// before bounds the turns compared, and turn is the expected difference's turn, or nothing.
// series, slot and the two line indices stay -1 where the difference is not of that kind.
struct DifferenceCase {
  const char* name;
  std::function<void(SaveDigest& here, SaveDigest& there)> change;
  int32_t before;
  std::optional<int32_t> turn;  // nothing: no difference
  int series = -1;
  int32_t slot = -1;
  int64_t hereLine = -1, thereLine = -1;
};

class FirstDifferenceCases : public testing::TestWithParam<DifferenceCase> {};

// here runs to turn 20 and there to turn 10, with the same line at turn 3, so only the case's
// change can differ. here's turns from 10 on lie past before.
TEST_P(FirstDifferenceCases, NamesTheEarliestTurnAndNeverReadsOutsideADigest) {
  const DifferenceCase& c = GetParam();
  SaveDigest here = Line(20);
  SaveDigest there = Line(10);
  AddLine(here, 3, "Roma founded");
  AddLine(there, 3, "Roma founded");
  c.change(here, there);
  const std::optional<SaveDifference> d = FirstDifference(here, there, c.before);
  ASSERT_EQ(d.has_value(), c.turn.has_value());
  if (!d) return;
  EXPECT_EQ(d->Turn, *c.turn);
  EXPECT_EQ(d->Series, c.series);
  EXPECT_EQ(d->Slot, c.slot);
  EXPECT_EQ(d->HereLine, c.hereLine);
  EXPECT_EQ(d->ThereLine, c.thereLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstDifferenceCases,
    testing::Values(
        DifferenceCase{"SameBefore", [](SaveDigest&, SaveDigest&) {}, 10, std::nullopt},
        DifferenceCase{"AValueAtTheTurnItselfIsNotCompared",
                       [](SaveDigest& h, SaveDigest&) { h.SeriesValues[10] = -1; }, 10, std::nullopt},
        DifferenceCase{"ASeriesValue", [](SaveDigest& h, SaveDigest&) { h.SeriesValues[20 * 4 + 6] = 1; }, 10, 6, 4, 0},
        DifferenceCase{"AReplayLine", [](SaveDigest& h, SaveDigest&) { AddLine(h, 5, "Antium founded"); }, 10, 5,
                       -1, -1, 1, -1},
        DifferenceCase{"AReplayLineOnlyInTheEarlierSave",
                       [](SaveDigest&, SaveDigest& was) { AddLine(was, 8, "Antium founded"); }, 10, 8, -1, -1, -1, 1},
        DifferenceCase{"TheColourOfALine", [](SaveDigest& h, SaveDigest&) { h.Replay[0].Kind = 38; }, 10, 3, -1, -1,
                       0, 0},
        DifferenceCase{"ASeriesBeforeALineOfTheSameTurn",
                       [](SaveDigest& h, SaveDigest&) {
                         // The series and the line both differ at turn 3; the series is reported
                         // and the line indices stay -1.
                         h.SeriesValues[3] = 1;
                         h.Replay[0].Kind = 38;
                       },
                       10, 3, 0, 0},
        DifferenceCase{"SeriesShorterThanTheyClaim",
                       [](SaveDigest& h, SaveDigest& was) {
                         // here keeps only turns 0 to 3 while claiming 20, and there maps slot 5
                         // to a row it lacks. The expected difference is slot 0's at turn 4, where
                         // here's values run out.
                         h.SeriesValues.resize(4);
                         was.SeriesRow[5] = 9;
                       },
                       10, 4, 0, 0},
        DifferenceCase{"ATextRangeBeyondTheTexts",
                       [](SaveDigest& h, SaveDigest&) { h.Replay[0].TextEnd = 1000; }, 10, 3, -1, -1, 0, 0},
        DifferenceCase{"EmptyLogsAndNoSeries",
                       [](SaveDigest& h, SaveDigest& was) { h = SaveDigest{}; was = SaveDigest{}; }, 1000, std::nullopt}),
    fixture::CaseName());

// Within one setup, saves go by turn, then Modified, then path. Save 0 agrees with save 2 through
// turn 10 but parts from save 4 at turn 12, holding 120 where save 4 holds 7, so it follows save 2
// and names save 4 as PartsFrom.
TEST(BuildHistory, GroupsBySetupOrdersByTurnTimeAndPathAndFollowsTheLatestSaveContinued) {
  std::vector<SaveDigest> saves = {Line(30, "c"), Line(10, "b"), Line(10, "a"), Line(20, "z"), Line(25, "x")};
  saves[1].Modified = 1;  // older than "a": first of the two saves of turn 10
  saves[2].Modified = 2;
  saves[3].Setup.MapScript = "Pangaea";  // another game, given after the first one began
  saves[4].SeriesValues[12] = 7;         // parts from the others at turn 12
  const std::vector<GameHistory> games = BuildHistory(saves);
  ASSERT_EQ(games.size(), 2u);
  std::vector<size_t> order;
  for (const HistoryStep& step : games[0].Steps) order.push_back(step.Save);
  EXPECT_EQ(order, (std::vector<size_t>{1, 2, 4, 0}));
  EXPECT_EQ(games[0].Steps[0].Follows, std::nullopt);
  EXPECT_EQ(games[0].Steps[1].Follows, 1u);
  EXPECT_EQ(games[0].Steps[1].PartsFrom, std::nullopt);
  EXPECT_EQ(games[0].Steps[2].Follows, 2u);
  EXPECT_EQ(games[0].Steps[3].Follows, 2u);
  EXPECT_EQ(games[0].Steps[3].PartsFrom, 4u);
  ASSERT_TRUE(games[0].Steps[3].Parts.has_value());
  EXPECT_EQ(games[0].Steps[3].Parts->Turn, 12);
  EXPECT_EQ(games[0].Steps[3].Parts->HereValue, 120);
  EXPECT_EQ(games[0].Steps[3].Parts->ThereValue, 7);
  ASSERT_EQ(games[1].Steps.size(), 1u);
  EXPECT_EQ(games[1].Steps[0].Save, 3u);
}

}  // namespace
}  // namespace varnak
