// `varnak-report --compare`: two fixture saves whose figures and changed plots are known.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <vector>

#include "support/case_name.h"
#include "ui/history_saves.h"
#include "ui/report_run.h"

namespace varnak {
namespace {

using nlohmann::json;

// The number a cell of the leaders grid starts with, as the window's report shows it.
json GridNumber(const json& state, int column, int row) {
  // Row 0 of the grid is not a slot's, so slot s is row s + 1; std::stoi keeps only the cell's
  // leading integer.
  return std::stoi(state["controls"]["LeadersGrid"]["cells"][static_cast<size_t>(row)][static_cast<size_t>(column)].get<std::string>());
}

// The figures of slot `slot` as the window's own report of `file` shows them.
json ShownFigures(const std::string& file, int slot, int cities) {
  // Columns 3, 5 and 9 of the single-file report give score, population and land, so the
  // comparison is held to the window's figures. Cities are not in the grid and come from the
  // caller.
  const json state = json::parse(Report({file}).out);
  return {{"score", GridNumber(state, 3, slot + 1)},
          {"land", GridNumber(state, 9, slot + 1)},
          {"population", GridNumber(state, 5, slot + 1)},
          {"cities", cities}};
}

// The date of `file` as --history writes it.
json HistoryDate(const std::string& file) {
  // The date is taken from the first save of the first game in the --history output.
  return json::parse(Report({"--history", file}).out)["games"][0]["saves"][0]["date"];
}

// The fixtures are saved at turns 20 and 30. nlohmann::json equality ignores key order, so the raw
// text is checked for its opening keys as well.
TEST(Compare, GivesEachPlayersFiguresAsTheWindowShowsThemAndTheChangedPlots) {
  const std::string a = WriteSave("compare", "a20.sav", Earlier());
  const std::string b = WriteSave("compare", "b30.sav", Later());
  const ReportRun r = Report({"--compare", a, b});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const json c = json::parse(r.out);
  const json expected = {
      {"a", {{"file", a}, {"turn", 20}, {"date", HistoryDate(a)}}},
      {"b", {{"file", b}, {"turn", 30}, {"date", HistoryDate(b)}}},
      {"same_game", true},
      {"players",
       {{{"slot", 0}, {"name", "Aurelia"}, {"a", ShownFigures(a, 0, 2)}, {"b", ShownFigures(b, 0, 3)}},
        {{"slot", 1}, {"name", "Brennus"}, {"a", ShownFigures(a, 1, 1)}, {"b", ShownFigures(b, 1, 1)}}}},
      {"plots", {{"compared", 48}, {"changed_owner", 4}}}};
  EXPECT_EQ(c, expected) << c.dump(1);
  // These pin two figures to numbers, since ShownFigures alone would pass a report that is wrong
  // in both places.
  EXPECT_EQ(c["players"][0]["b"]["land"], 15);
  EXPECT_EQ(c["players"][0]["b"]["population"], 9);
  // Keys in the contract's order.
  EXPECT_EQ(r.out.find("{\"a\":{\"file\":"), 0u);
}

// edit changes the later fixture before it is written. plots is the expected plots value or null,
// and laterBrennus is slot 1's later figures when brennusAsShown is false.
struct PairCase {
  const char* name;
  void (*edit)(fixture::SaveFixture& later);
  bool sameGame;
  json plots;
  bool brennusAsShown;  // slot 1 of the later save: as its leaders grid shows it, else:
  json laterBrennus;
  size_t players = 2;
};

class ComparePairs : public testing::TestWithParam<PairCase> {};

TEST_P(ComparePairs, SayWhetherTheSavesAreOfOneGameAndCompareOnlyMapsOfOneSize) {
  const PairCase& c = GetParam();
  fixture::SaveFixture later = Later();
  c.edit(later);
  // Each case writes into its own folder named after it, so one case's files never replace
  // another's.
  const std::string folder = std::string("compare-") + c.name;
  const std::string a = WriteSave(folder, "a.sav", Earlier());
  const std::string b = WriteSave(folder, "b.sav", later);
  const ReportRun r = Report({"--compare", a, b});
  ASSERT_EQ(r.status, 0) << r.err;
  const json result = json::parse(r.out);
  EXPECT_EQ(result["same_game"], c.sameGame);
  EXPECT_EQ(result["plots"], c.plots);
  ASSERT_EQ(result["players"].size(), c.players) << result.dump(1);
  if (c.players > 2) {  // slot 2, named in the later save alone
    EXPECT_EQ(result["players"][2]["name"], "Cato");
    EXPECT_EQ(result["players"][2]["a"], nullptr);
    EXPECT_EQ(result["players"][2]["b"], ShownFigures(b, 2, 0));
  }
  EXPECT_EQ(result["players"][1]["b"], c.brennusAsShown ? ShownFigures(b, 1, 1) : c.laterBrennus);
  EXPECT_EQ(result["players"][0]["a"], ShownFigures(a, 0, 2));
}

// Renaming the game clears same_game, but the plots stay comparable. An admin password keeps
// same_game true, yet makes plots and every later figure of slot 1 null.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ComparePairs,
    testing::Values(
        PairCase{"AnotherGameOnAMapOfTheSameSize", [](fixture::SaveFixture& s) { s.Header.GameName = "Rematch"; },
                 false, {{"compared", 48}, {"changed_owner", 4}}, true, nullptr},
        PairCase{"AMapOfAnotherSize",
                 [](fixture::SaveFixture& s) {
                   // A 10 by 4 map whose 40 plots are all land differs in size from the earlier
                   // save's map, so no plots are compared and plots is null.
                   s.Map = fixture::MapFixture{};
                   s.Map.Width = 10;
                   s.Map.Height = 4;
                   s.Map.LandTileCount = 40;
                 },
                 false, nullptr, true, nullptr},
        PairCase{"ARestrictedSaveShowsNoMapAndOnlyThePlayersItsReaderMet",
                 [](fixture::SaveFixture& s) { s.Header.AdminPassword = "referee"; }, true, nullptr, false,
                 {{"score", nullptr}, {"land", nullptr}, {"population", nullptr}, {"cities", nullptr}}},
        PairCase{"APlayerOnlyTheLaterSaveNames",
                 [](fixture::SaveFixture& s) {
                   // Naming slot 2 only in the later save makes same_game false and adds a third
                   // player, whose a side is null and whose later figures show 0 cities.
                   s.Header.Slots[2].Name = "Cato";
                   s.Header.Slots[2].Leader = 3;
                 },
                 false, {{"compared", 48}, {"changed_owner", 4}}, true, nullptr, 3}),
    fixture::CaseName());

// A load failure exits with 1 and prints nothing to standard output. It writes to standard error
// exactly the load error that the single-file report gives for the failing save, plus a newline;
// the third tuple member names that save.
TEST(Compare, ASaveThatDoesNotLoadPrintsItsErrorAndNothingElse) {
  const std::string good = WriteSave("compare-bad", "good.sav", Earlier());
  const std::string bad = WriteFile("compare-bad", "notes.txt", {'n', 'o', ' ', 's', 'a', 'v', 'e'});
  const std::string missing = Folder("compare-bad") + "missing.sav";
  for (const auto& [first, second, failing] :
       {std::tuple{good, bad, bad}, std::tuple{missing, good, missing}}) {
    const ReportRun r = Report({"--compare", first, second});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const json state = json::parse(Report({failing}).out);
    EXPECT_EQ(r.err, state["load"]["error"].get<std::string>() + "\n");
  }
  // One file, three files, or an option besides the two paths each exit with 2, print nothing to
  // standard output and print something to standard error.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--compare", good}, {"--compare", good, good, good}, {"--compare", "--codepage", "x", good, good}}) {
    const ReportRun r = Report(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
}

}  // namespace
}  // namespace varnak
