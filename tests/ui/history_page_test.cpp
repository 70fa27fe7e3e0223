// The History page: a folder's saves read as one history, what the page shows of a game's
// line, loading a save from it, and the history growing while a folder is followed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/window_report.h"
#include "support/case_name.h"
#include "ui/form_fixture.h"
#include "ui/history_reader.h"
#include "ui/history_saves.h"

namespace varnak {
namespace {

using fixture::FormFixture;

// Reads `folder` as the desktop does (on its reading thread), and hands it to the window.
void ReadFolder(ui::TForm1& form, const std::string& folder) {
  const std::string paths[] = {folder};
  form.UserReadHistory(ui::ReadHistory(paths, form.Encoding()));
}

std::vector<std::string> Row(const ui::GridControl& grid, int row) {
  std::vector<std::string> cells;
  for (int c = 0; c < grid.Columns; ++c) cells.push_back(grid.Cell(c, row));
  return cells;
}

const std::string kShown = "\xC2\xBB";
const std::string kParts = "\xE2\x86\xB3";

TEST(HistoryPage, ShowsAFoldersLineWhereItPartsAndLoadsTheSaveDoubleClicked) {
  FormFixture f;
  EXPECT_FALSE(f.Form.Pages[ui::kHistoryPage].Visible) << "no history before a folder is read";
  const std::vector<std::string> files = PartedLine("page-parted");
  ReadFolder(f.Form, Folder("page-parted"));

  EXPECT_TRUE(f.Form.Pages[ui::kHistoryPage].Visible);
  EXPECT_EQ(f.Form.RequestedPage, ui::kHistoryPage);
  EXPECT_EQ(f.Form.LastLoad().File, files[2]) << "the latest save of the game is shown";
  EXPECT_EQ(f.Form.HistoryGameSelect.Items,
            std::vector<std::string>{"Fixture Game \xC2\xB7 Continents \xC2\xB7 Aurelia"});
  const ui::GridControl& grid = f.Form.HistoryGrid;
  ASSERT_EQ(grid.Rows, 5);
  EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"", "Turn", "Date", "Sessions", "File", "Where the line parts"}));
  EXPECT_EQ(Row(grid, 1), (std::vector<std::string>{"", "10", "3600BC", "2", "a10.sav", ""}));
  EXPECT_EQ(Row(grid, 2), (std::vector<std::string>{"", "20", "3200BC", "2", "a20.sav", ""}));
  EXPECT_EQ(Row(grid, 3), (std::vector<std::string>{kParts, "25", "3000BC", "2", "b25.sav",
                                                     "Score of Aurelia at turn 15: 143 here, 145 in a20.sav"}));
  EXPECT_EQ(Row(grid, 4), (std::vector<std::string>{kShown + kParts, "30", "2800BC", "2", "a30.sav",
                                                     "Score of Aurelia at turn 15: 145 here, 143 in b25.sav"}));
  EXPECT_EQ(grid.Indent, (std::vector<int>{0, 0, 1, 0})) << "the save played again from a10 is a branch";

  // A double-click loads the save; every page shows it, and the mark moves to it.
  EXPECT_TRUE(f.Form.UserOpenRow("HistoryGrid", 3));
  EXPECT_EQ(f.Form.LastLoad().File, files[3]);
  EXPECT_EQ(f.Form.Edit3.Text.substr(0, 4), "  25");
  EXPECT_EQ(grid.Cell(0, 3), kShown + kParts);
  EXPECT_EQ(grid.Cell(0, 4), kParts);
  EXPECT_FALSE(f.Form.UserOpenRow("HistoryGrid", 5));
  EXPECT_FALSE(f.Form.UserOpenRow("HistoryGrid", 0));
}

TEST(HistoryPage, ListsTheGamesOfAFolderAndTheFilesLeftOut) {
  FormFixture f;
  fixture::SaveFixture cassia = SaveOf({"", 40});
  cassia.Header.Slots[0].Name = "Cassia";
  WriteSave("page-games", "a aurelia 30.sav", SaveOf({"", 30}));
  const std::string cassiaFile = WriteSave("page-games", "b cassia 40.sav", cassia);
  WriteFile("page-games", "c notes.txt", {'n', 'o'});
  ReadFolder(f.Form, Folder("page-games"));

  EXPECT_EQ(f.Form.HistoryGameSelect.Items.size(), 2u);
  EXPECT_EQ(f.Form.HistoryGameSelect.Selected, 0);
  ASSERT_EQ(f.Form.HistoryProblemList.Items.size(), 1u);
  EXPECT_TRUE(f.Form.HistoryProblemList.Items[0].starts_with("c notes.txt: The file ")) << f.Form.HistoryProblemList.Items[0];

  // Choosing the other game lists its saves; loading one of them keeps that game chosen.
  ASSERT_TRUE(f.Form.UserSelect("HistoryGameSelect", 1));
  ASSERT_EQ(f.Form.HistoryGrid.Rows, 2);
  EXPECT_EQ(f.Form.HistoryGrid.Cell(4, 1), "b cassia 40.sav");
  EXPECT_EQ(f.Form.HistoryGrid.Cell(0, 1), "") << "the window shows a save of the other game";
  ASSERT_TRUE(f.Form.UserOpenRow("HistoryGrid", 1));
  EXPECT_EQ(f.Form.LastLoad().File, cassiaFile);
  EXPECT_EQ(f.Form.HistoryGameSelect.Selected, 1);
  EXPECT_EQ(f.Form.HistoryGrid.Cell(0, 1), kShown);

  // A folder with no save shows the page with what was left out, and loads nothing.
  FormFixture g;
  WriteFile("page-nosave", "readme.txt", {'x'});
  ReadFolder(g.Form, Folder("page-nosave"));
  EXPECT_TRUE(g.Form.Pages[ui::kHistoryPage].Visible);
  EXPECT_EQ(g.Form.HistoryGrid.Rows, 1);
  EXPECT_EQ(g.Form.HistoryProblemList.Items.size(), 1u);
  EXPECT_FALSE(g.Form.LastLoad().File);
  EXPECT_TRUE(g.Form.ErrorReports().empty());
}

TEST(HistoryPage, GrowsWithEverySaveLoadedWholeWhileAFolderIsFollowed) {
  FormFixture f;
  const std::string a10 = WriteSave("page-follow", "a10.sav", SaveOf({"", 10}));
  const std::string a20 = WriteSave("page-follow", "a20.sav", SaveOf({"", 20}));
  const std::string b25 = WriteSave("page-follow", "b25.sav", SaveOf({"", 25, 15, -2}));
  std::vector<uint8_t> cutBody = fixture::WriteBody(SaveOf({"", 30}));
  cutBody.resize(cutBody.size() / 2);
  const std::string cut =
      WriteFile("page-follow", "cut.sav", fixture::WrapSave(fixture::WriteHeader(SaveOf({"", 30})), cutBody));

  f.Form.UserLoadFile(a10);
  EXPECT_FALSE(f.Form.Pages[ui::kHistoryPage].Visible) << "a save opened alone makes no history";
  f.Form.FollowingFolder(true);  // the save shown joins at once
  EXPECT_TRUE(f.Form.Pages[ui::kHistoryPage].Visible);
  EXPECT_EQ(f.Form.HistoryGrid.Rows, 2);
  f.Form.UserLoadFile(a20);
  f.Form.UserLoadFile(cut);  // damaged: shown, but not a save the history can trust
  f.Form.UserLoadFile(b25);
  f.Form.UserLoadFile(b25);  // the same file again takes its own place
  ASSERT_EQ(f.Form.HistoryGrid.Rows, 4);
  EXPECT_EQ(f.Form.HistoryGrid.Cell(4, 3), "b25.sav");
  EXPECT_EQ(f.Form.HistoryGrid.Cell(0, 3), kShown + kParts);
  f.Form.FollowingFolder(false);
  f.Form.UserLoadFile(a10);
  EXPECT_EQ(f.Form.HistoryGrid.Rows, 4) << "once following stops, loads no longer join";
  EXPECT_EQ(f.Form.HistoryGrid.Cell(0, 1), kShown);
}

TEST(HistoryPage, TheReportOfASaveLeavesTheWindowsHistoryOut) {
  FormFixture f;
  PartedLine("page-report");
  ReadFolder(f.Form, Folder("page-report"));
  const nlohmann::ordered_json state = app::WindowState(f.Form);
  EXPECT_EQ(state["pages"].size(), 14u);
  EXPECT_EQ(state["pages"].back()["caption"], "Cities");
  EXPECT_FALSE(state["controls"].contains("HistoryGrid"));
  EXPECT_FALSE(state["controls"].contains("HistoryGameSelect"));
}

// How deep a game's saves sit in the tree of its lines of play.
struct LinesCase {
  const char* name;
  std::vector<std::optional<size_t>> follows;  // per save in the game's order: the step it follows
  std::vector<int> lines;
};

class HistoryBranchDepths : public testing::TestWithParam<LinesCase> {};

TEST_P(HistoryBranchDepths, ASaveThatContinuesAnAlreadyContinuedSaveBranchesOffIt) {
  GameHistory game;
  for (size_t i = 0; i < GetParam().follows.size(); ++i)
    game.Steps.push_back(
        {i + 10, GetParam().follows[i] ? std::optional(*GetParam().follows[i] + 10) : std::nullopt, {}, {}});
  EXPECT_EQ(ui::BranchDepths(game), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HistoryBranchDepths,
    testing::Values(LinesCase{"Straight", {std::nullopt, 0, 1, 2}, {0, 0, 0, 0}},
                    LinesCase{"PartsOnce", {std::nullopt, 0, 0, 1}, {0, 0, 1, 0}},
                    LinesCase{"TwoLinesInterleaved", {std::nullopt, 0, 0, 1, 2, 3, 4}, {0, 0, 1, 0, 1, 0, 1}},
                    LinesCase{"StartedAgain", {std::nullopt, 0, std::nullopt, 2}, {0, 0, 1, 1}},
                    LinesCase{"ThreeTriesFromOneSave", {std::nullopt, 0, 0, 0}, {0, 0, 1, 1}},
                    LinesCase{"ABranchOfABranch", {std::nullopt, 0, 1, 1, 3, 3}, {0, 0, 0, 1, 1, 2}}),
    fixture::CaseName());

}  // namespace
}  // namespace varnak
