// The Compare page: two saves read side by side, their players' figures and differences,
// the plots that changed hands, what it says of saves it cannot map, and the choice of
// two saves in the History list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "ui/form_fixture.h"
#include "ui/history_reader.h"
#include "ui/history_saves.h"
#include "ui/save_comparison.h"

namespace varnak {
namespace {

using fixture::FormFixture;

void Compare(ui::TForm1& form, const std::string& a, const std::string& b) {
  // Both saves are read with the form's encoding and handed over as the user's choice, just as the
  // page receives them.
  form.UserCompare(ui::ReadComparison(a, b, form.Encoding()));
}

std::vector<std::string> Row(const ui::GridControl& grid, int row) {
  std::vector<std::string> cells;
  // The cells of one row, left to right.
  for (int c = 0; c < grid.Columns; ++c) cells.push_back(grid.Cell(c, row));
  return cells;
}

ui::Color CellColour(const ui::GridControl& grid, int column, int row) {
  // One colour for each cell, stored row by row; at() throws for a cell off the grid.
  return grid.CellColours.at(static_cast<size_t>(row * grid.Columns + column));
}

// The score the leaders grid shows of `slot` in the save `file`.
std::string ShownScore(const std::string& file, int32_t slot) {
  // The save is read in a fixture of its own, so the form under test keeps its state, and the
  // expected score comes from what the leaders grid shows rather than a fixed number.
  FormFixture f;
  f.Form.LoadFile(file);
  return std::to_string(f.Form.ShownLeaderFigures(slot)->Score);
}

// What the grid shows in place of a figure withheld from the reader.
const std::string kWithheld = "\xE2\x80\x94";

TEST(ComparePage, ShowsBothSavesFiguresTheirDifferencesAndThePlotsThatChangedHands) {
  fixture::SaveFixture earlier = Earlier();
  fixture::SaveFixture later = Later();
  earlier.Players[1].Head.LandScore = 5;  // Brennus lost a plot to Aurelia
  later.Players[1].Head.LandScore = 4;
  const std::string a = WriteSave("compare-page", "a20.sav", earlier);
  const std::string b = WriteSave("compare-page", "b30.sav", later);

  FormFixture f;
  f.Form.LoadFile(b);
  EXPECT_FALSE(f.Form.Pages[ui::kComparePage].Visible);
  Compare(f.Form, b, a);  // given later first: the page puts the earlier as A
  EXPECT_TRUE(f.Form.Pages[ui::kComparePage].Visible);
  EXPECT_EQ(f.Form.RequestedPage, ui::kComparePage);
  // Each save is named by its file, turn and year, with the earlier one as A.
  EXPECT_EQ(f.Form.CompareSavesLabel.Text, "A: a20.sav, turn 20, 3200BC    B: b30.sav, turn 30, 2800BC");
  EXPECT_FALSE(f.Form.CompareGamesLabel.Visible);

  const ui::GridControl& grid = f.Form.CompareGrid;
  ASSERT_EQ(grid.Rows, 3);
  EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"Player", "Score A", "Score B", "Score \xC2\xB1", "Land A", "Land B",
                                                     "Land \xC2\xB1", "Pop. A", "Pop. B", "Pop. \xC2\xB1",
                                                     "Cities A", "Cities B", "Cities \xC2\xB1"}));
  const std::string scoreA = ShownScore(a, 0), scoreB = ShownScore(b, 0);
  // A gain is shown with a leading plus; zero and losses are shown as to_string writes them.
  const int scoreChange = std::stoi(scoreB) - std::stoi(scoreA);
  EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"Aurelia", scoreA, scoreB,
                                                     (scoreChange > 0 ? "+" : "") + std::to_string(scoreChange),
                                                     "12", "15", "+3", "6", "9", "+3", "2", "3", "+1"}));
  EXPECT_EQ(Row(grid, 2)[0], "Brennus");
  // Brennus's land went from 5 to 4, and his cities did not change.
  EXPECT_EQ(grid.Cell(6, 2), "-1");
  EXPECT_EQ(grid.Cell(12, 2), "0");
  // Gains green, losses red, the rest as every cell is.
  EXPECT_EQ(CellColour(grid, 6, 1), ui::kGreen);
  EXPECT_EQ(CellColour(grid, 12, 1), ui::kGreen);
  EXPECT_EQ(CellColour(grid, 6, 2), ui::kRed);
  EXPECT_EQ(CellColour(grid, 12, 2), ui::kBlack);
  EXPECT_EQ(CellColour(grid, 4, 1), ui::kBlack);

  // The map: the four plots that changed hands in the later owner's colour (nobody's
  // own), every other plot faded as the World page shows a plot nobody owns.
  EXPECT_EQ(f.Form.CompareMapLabel.Text, "4 of 48 plots changed hands.");
  const ui::MapPicture& map = f.Form.CompareMap.Picture;
  ASSERT_EQ(map.Width, 8);
  ASSERT_EQ(map.Height, 6);
  const ui::MapPalette palette = ui::ChartPalette(f.Form.HistoryChart);
  const ui::Color aurelia = palette.Players()[0];
  const auto pixel = [&](int x, int y) { return map.Pixel(x, ui::PictureRow(y, 6)); };
  EXPECT_EQ(pixel(0, 0), palette.NowNobody());
  EXPECT_EQ(pixel(3, 0), aurelia);
  EXPECT_EQ(pixel(4, 0), aurelia);
  EXPECT_EQ(pixel(7, 5), aurelia) << "taken from Brennus";
  const ui::MapPicture& world = f.Form.WorldMap.Picture;  // of the later save, political
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      // The four plots that changed hands: (0, 0), (3, 0) and (4, 0) on the first row, and (7, 5).
      const bool changed = (y == 0 && (x == 0 || x == 3 || x == 4)) || (y == 5 && x == 7);
      if (changed) continue;
      // Aurelia's plots kept look as her neighbours nobody owns (the same ground).
      const int shownY = y == 0 && x < 3 ? 1 : y;
      EXPECT_EQ(pixel(x, y), world.Pixel(x, ui::PictureRow(shownY, 6))) << x << "," << y;
      EXPECT_NE(pixel(x, y), aurelia);
    }
  ASSERT_GE(f.Form.CompareMap.Legend.size(), 2u);
  EXPECT_EQ(f.Form.CompareMap.Legend[0].Text.English(), "Aurelia");
  EXPECT_EQ(f.Form.CompareMap.Legend[0].Swatch, aurelia);
  EXPECT_EQ(f.Form.CompareMap.Legend[1].Text.English(), "Nobody's now");
  EXPECT_EQ(f.Form.CompareMap.Legend[1].Swatch, palette.NowNobody());
  // The plot under the pointer: its owner in each save.
  EXPECT_EQ(f.Form.ComparedPlotDescription(7, 5).English(), "X 7, Y 5: Brennus in A, Aurelia in B");
  EXPECT_EQ(f.Form.ComparedPlotDescription(0, 0).English(), "X 0, Y 0: Aurelia in A, nobody in B");
  // Coordinates off the 8 x 6 map describe nothing.
  EXPECT_TRUE(f.Form.ComparedPlotDescription(8, 0).Empty());
  EXPECT_TRUE(f.Form.ComparedPlotDescription(0, -1).Empty());

  // The page is not the save's: a load keeps it as it is, the report leaves it out.
  f.Form.LoadFile(a);
  EXPECT_TRUE(f.Form.Pages[ui::kComparePage].Visible);
  EXPECT_EQ(f.Form.CompareMapLabel.Text, "4 of 48 plots changed hands.");
  EXPECT_FALSE(ui::OfTheSave(ui::PageTable()[ui::kComparePage]));
}

struct PageCase {
  const char* name;
  void (*edit)(fixture::SaveFixture& later);
  bool twoGames;
  const char* mapSentence;
  std::vector<std::string> brennusB;  // Score B, Land B, Population B, Cities B
};

class ComparePageCases : public testing::TestWithParam<PageCase> {};

TEST_P(ComparePageCases, SayWhatTheyCannotShow) {
  const PageCase& c = GetParam();
  fixture::SaveFixture later = Later();
  c.edit(later);
  // Each case writes its saves to a folder of its own, so the cases do not overwrite one another's
  // files.
  const std::string folder = std::string("compare-page-") + c.name;
  const std::string a = WriteSave(folder, "a.sav", Earlier());
  const std::string b = WriteSave(folder, "b.sav", later);
  FormFixture f;
  Compare(f.Form, a, b);
  ASSERT_TRUE(f.Form.Comparison);
  EXPECT_EQ(f.Form.CompareGamesLabel.Visible, c.twoGames);
  EXPECT_EQ(f.Form.CompareGamesLabel.Text, c.twoGames ? "These saves are of two different games." : "");
  EXPECT_EQ(f.Form.CompareMapLabel.Text, c.mapSentence);
  // A sentence that begins "No map" goes with no picture, neither drawn nor shown.
  const bool mapped = !std::string(c.mapSentence).starts_with("No map");
  EXPECT_EQ(f.Form.CompareMap.Picture.Width, mapped ? 8 : 0);
  EXPECT_EQ(f.Form.CompareMap.Visible, mapped) << "no empty canvas beside the sentence";
  const ui::GridControl& grid = f.Form.CompareGrid;
  ASSERT_EQ(grid.Rows, 3);
  // An empty brennusB means this case does not check the grid's figures.
  if (!c.brennusB.empty()) {
    EXPECT_EQ((std::vector<std::string>{grid.Cell(2, 2), grid.Cell(5, 2), grid.Cell(8, 2), grid.Cell(11, 2)}), c.brennusB);
    // No difference to a figure withheld.
    for (const int column : {3, 6, 9, 12}) EXPECT_EQ(grid.Cell(column, 2), "") << column;
  }
}

// A game of another name but the same map still maps its plots. A map of another size, or one a
// restricted save withholds, gets only a sentence, and the restricted save also withholds the
// figures of players not met.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ComparePageCases,
    testing::Values(
        PageCase{"AnotherGame", [](fixture::SaveFixture& s) { s.Header.GameName = "Rematch"; }, true,
                 "4 of 48 plots changed hands.", {}},
        PageCase{"AMapOfAnotherSize",
                 [](fixture::SaveFixture& s) {
                   s.Map = fixture::MapFixture{};
                   s.Map.Width = 10;
                   s.Map.Height = 4;
                   s.Map.LandTileCount = 40;
                 },
                 true, "No map: the maps are of two sizes, 8 x 6 and 10 x 4.", {}},
        PageCase{"ARestrictedSaveWithholdsItsMapAndTheFiguresOfPlayersNotMet",
                 [](fixture::SaveFixture& s) { s.Header.AdminPassword = "referee"; }, false,
                 "No map: a save withholds its map from its reader.",
                 {kWithheld, kWithheld, kWithheld, kWithheld}}),
    fixture::CaseName());

TEST(ComparePage, ASaveThatDoesNotLoadIsToldAndLeavesTheWindowAsItWas) {
  const std::string a = WriteSave("compare-page-bad", "a20.sav", Earlier());
  const std::string b = WriteSave("compare-page-bad", "b30.sav", Later());
  // Two bytes that are not a save.
  const std::string bad = WriteFile("compare-page-bad", "notes.txt", {'n', 'o'});
  FormFixture f;
  Compare(f.Form, a, bad);
  // A failed read is told once through the host, and no comparison is set.
  ASSERT_EQ(f.Host.Errors.size(), 1u);
  EXPECT_TRUE(f.Host.Errors[0].starts_with("The file ")) << f.Host.Errors[0];
  EXPECT_FALSE(f.Form.Comparison);
  EXPECT_FALSE(f.Form.Pages[ui::kComparePage].Visible);

  Compare(f.Form, a, b);
  // The page request and its serial are kept, to prove a failed compare asks for no page.
  const int requested = f.Form.RequestedPage;
  const uint32_t serial = f.Form.PageRequestSerial;
  Compare(f.Form, bad, b);
  EXPECT_EQ(f.Host.Errors.size(), 2u);
  ASSERT_TRUE(f.Form.Comparison);
  // The comparison is still the earlier pair, with a as A.
  EXPECT_EQ(f.Form.Comparison->A.Digest.File, a);
  EXPECT_TRUE(f.Form.Pages[ui::kComparePage].Visible);
  EXPECT_EQ(f.Form.CompareMapLabel.Text, "4 of 48 plots changed hands.");
  EXPECT_EQ(f.Form.RequestedPage, requested);
  EXPECT_EQ(f.Form.PageRequestSerial, serial);
}

TEST(ComparePage, TwoSavesChosenInTheHistoryListAreThePairToCompare) {
  FormFixture f;
  const std::vector<std::string> files = PartedLine("compare-page-history");
  const std::string paths[] = {Folder("compare-page-history")};
  f.Form.UserReadHistory(ui::ReadHistory(paths, f.Form.Encoding()));
  // The history grid lets at most two rows be chosen at once.
  EXPECT_EQ(f.Form.HistoryGrid.MostChosen, 2);
  EXPECT_FALSE(f.Form.HistoryChosenPair());
  EXPECT_TRUE(f.Form.UserChooseRows("HistoryGrid", {4, 1}));
  ASSERT_TRUE(f.Form.HistoryChosenPair());
  // The rows were chosen as 4 then 1, yet the pair comes in list order.
  EXPECT_EQ(*f.Form.HistoryChosenPair(), (std::array<std::string, 2>{files[0], files[2]}));
  // Rows off the list are no choice; one save or three are no pair.
  EXPECT_TRUE(f.Form.UserChooseRows("HistoryGrid", {2, 9, 0}));
  EXPECT_FALSE(f.Form.HistoryChosenPair());
  EXPECT_TRUE(f.Form.UserChooseRows("HistoryGrid", {1, 2, 3}));
  EXPECT_FALSE(f.Form.HistoryChosenPair());
  // Another grid refuses this choice of rows.
  EXPECT_FALSE(f.Form.UserChooseRows("CitiesGrid", {1, 2}));

  EXPECT_TRUE(f.Form.UserChooseRows("HistoryGrid", {2, 3}));
  const std::array<std::string, 2> pair = *f.Form.HistoryChosenPair();
  Compare(f.Form, pair[0], pair[1]);
  EXPECT_EQ(f.Form.RequestedPage, ui::kComparePage);
  // The chosen pair reads as turns 20 and 25.
  EXPECT_EQ(f.Form.Comparison->A.Digest.Turn, 20);
  EXPECT_EQ(f.Form.Comparison->B.Digest.Turn, 25);
}

}  // namespace
}  // namespace varnak
