// `varnak-report --history`: fixture saves written with a shared past and a known turn
// where their lines part, read as the history of their games.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>

#include "support/case_name.h"
#include "support/save_fixture.h"
#include "ui/history_saves.h"
#include "ui/report_run.h"

namespace varnak {
namespace {

using nlohmann::json;

// Runs the report with "--history" put before `args`. The status and error stream are checked with
// EXPECT rather than ASSERT, so the output is still parsed when they fail. `json::parse` throws on
// output that is not JSON, which fails the calling test.
json History(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--history"};
  all.insert(all.end(), args.begin(), args.end());
  const ReportRun r = Report(all);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  return json::parse(r.out);
}

// What a save of the history should say: the save it follows and where it parts from
// the one before it (both by their file names in the case).
struct Expected {
  const char* File;
  const char* Follows;    // nullptr: none
  const char* PartsFrom;  // nullptr: no parting
  // Read only when `PartsFrom` is set.
  int32_t PartsTurn = 0;
  // Only the first "{dir}" in the sentence is replaced, by the folder path with its trailing
  // separator.
  const char* What = "";  // the sentence, "{dir}" standing for the folder
};

// `name` names both the case's own folder and the test instance, through `fixture::CaseName()`.
struct LineCase {
  const char* name;
  std::vector<Played> saves;     // as written into the folder
  std::vector<Expected> history;  // in the game's order
};

class HistoryLines : public testing::TestWithParam<LineCase> {};

TEST_P(HistoryLines, EachSaveFollowsTheLatestSaveItContinuesAndSaysWhereItParts) {
  const LineCase& c = GetParam();
  // Each case gets its own folder, so one case never reads another case's saves.
  const std::string folder = std::string("lines-") + c.name;
  for (const Played& p : c.saves) WriteSave(folder, p.File, SaveOf(p));
  // `Folder` ends with the separator, so `dir + e.File` is the exact path the history prints.
  const std::string dir = Folder(folder);
  const json history = History({dir});
  // All the saves come from `SaveOf` on the same basic fixture, so they must make a single game
  // whatever their lines.
  ASSERT_EQ(history["games"].size(), 1u) << history.dump(1);
  EXPECT_EQ(history["problems"], json::array());
  const json& saves = history["games"][0]["saves"];
  ASSERT_EQ(saves.size(), c.history.size()) << saves.dump(1);
  for (size_t i = 0; i < c.history.size(); ++i) {
    const Expected& e = c.history[i];
    const json& save = saves[i];
    SCOPED_TRACE(e.File);
    EXPECT_EQ(save["file"], dir + e.File);
    EXPECT_EQ(save["follows"], e.Follows ? json(dir + e.Follows) : json(nullptr));
    if (e.PartsFrom == nullptr) {
      EXPECT_EQ(save["parts"], json(nullptr));
      continue;
    }
    std::string what = e.What;
    what.replace(what.find("{dir}"), 5, dir);
    EXPECT_EQ(save["parts"], (json{{"from", dir + e.PartsFrom}, {"turn", e.PartsTurn}, {"what", what}}));
  }
}

// Scores follow 100 + 3t, plus `By` from `PartsAt` on. For b25 (15, -2) at turn 15 that gives 145
// - 2 = 143 against a20's 145. So b25 follows a10, its latest save before turn 15, and a30 parts
// again from b25. In "GameStartedAgain" the saves part at turn 0 (107 against 100), so new20
// follows nothing. c30 shares b20's line (19, +5: 157 + 5 = 162), so it follows b20 without
// parting.
INSTANTIATE_TEST_SUITE_P(
    Lines, HistoryLines,
    testing::Values(
        LineCase{"StraightLine",
                 {{"a10.sav", 10}, {"a30.sav", 30}, {"a20.sav", 20}},
                 {{"a10.sav", nullptr, nullptr}, {"a20.sav", "a10.sav", nullptr}, {"a30.sav", "a20.sav", nullptr}}},
        LineCase{"PartsOnceAndComesBackToAnOlderSave",
                 {{"a10.sav", 10}, {"a20.sav", 20}, {"a30.sav", 30}, {"b25.sav", 25, 15, -2}},
                 {{"a10.sav", nullptr, nullptr},
                  {"a20.sav", "a10.sav", nullptr},
                  {"b25.sav", "a10.sav", "a20.sav", 15, "Score of Aurelia at turn 15: 143 here, 145 in {dir}a20.sav"},
                  {"a30.sav", "a20.sav", "b25.sav", 15, "Score of Aurelia at turn 15: 145 here, 143 in {dir}b25.sav"}}},
        LineCase{"GameStartedAgain",
                 {{"a10.sav", 10}, {"new20.sav", 20, 0, 7}},
                 {{"a10.sav", nullptr, nullptr},
                  {"new20.sav", nullptr, "a10.sav", 0, "Score of Aurelia at turn 0: 107 here, 100 in {dir}a10.sav"}}},
        LineCase{"OnlyTheReplayLogParts",
                 {{"a20.sav", 20}, {"b30.sav", 30, INT32_MAX, 0, "Antium"}},
                 {{"a20.sav", nullptr, nullptr},
                  {"b30.sav", nullptr, "a20.sav", 12,
                   "Replay log at turn 12 (3520BC): \"Aurelia founded Antium\" here, \"Aurelia founded Roma\" in "
                   "{dir}a20.sav"}}},
        LineCase{"ALogItsReaderMayNotSee",
                 {{"a20.sav", 20}, {"b30.sav", 30, INT32_MAX, 0, "Antium", true}},
                 {{"a20.sav", nullptr, nullptr},
                  {"b30.sav", nullptr, "a20.sav", 12,
                   "Replay log at turn 12 (3520BC): withheld here, \"Aurelia founded Roma\" in {dir}a20.sav"}}},
        LineCase{"ASaveOfTheSameTurnFromAnotherLine",
                 {{"a20.sav", 20}, {"b20.sav", 20, 19, 5}, {"c30.sav", 30, 19, 5}},
                 {{"a20.sav", nullptr, nullptr},
                  {"b20.sav", nullptr, "a20.sav", 19, "Score of Aurelia at turn 19: 162 here, 157 in {dir}a20.sav"},
                  {"c30.sav", "b20.sav", nullptr}}}),
    fixture::CaseName());

// The line that parts once, written into `folder`; the files in the order of their names.
std::vector<std::string> PartedLine(const std::string& folder) {
  // Returns the paths in name order a10, a20, a30, b25; only b25 parts, by -2 from turn 15.
  return {WriteSave(folder, "a10.sav", SaveOf({"", 10})), WriteSave(folder, "a20.sav", SaveOf({"", 20})),
          WriteSave(folder, "a30.sav", SaveOf({"", 30})), WriteSave(folder, "b25.sav", SaveOf({"", 25, 15, -2}))};
}

TEST(History, PrintsTheJsonAndTheCsvOfAPartedLineExactly) {
  PartedLine("pinned");
  const std::string dir = Folder("pinned");
  // The whole output, including its closing newline, is compared byte for byte.
  const ReportRun run = Report({"--history", dir});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string expected =
      R"({"games":[{"game":"Fixture Game","map":"Continents","players":["Aurelia"],"saves":[)"
      R"({"file":"{dir}a10.sav","turn":10,"date":"3600BC","sessions":2,"follows":null,"parts":null},)"
      R"({"file":"{dir}a20.sav","turn":20,"date":"3200BC","sessions":2,"follows":"{dir}a10.sav","parts":null},)"
      R"({"file":"{dir}b25.sav","turn":25,"date":"3000BC","sessions":2,"follows":"{dir}a10.sav",)"
      R"("parts":{"from":"{dir}a20.sav","turn":15,"what":"Score of Aurelia at turn 15: 143 here, 145 in {dir}a20.sav"}},)"
      R"({"file":"{dir}a30.sav","turn":30,"date":"2800BC","sessions":2,"follows":"{dir}a20.sav",)"
      R"("parts":{"from":"{dir}b25.sav","turn":15,"what":"Score of Aurelia at turn 15: 145 here, 143 in {dir}b25.sav"}}]}],)"
      R"("problems":[]})"
      "\n";
  const std::string quoted = json(dir).dump();  // a Windows path's backslashes escaped
  const std::string inJson = quoted.substr(1, quoted.size() - 2);
  // Every "{dir}" is replaced, not just the first.
  for (size_t at; (at = expected.find("{dir}")) != std::string::npos;) expected.replace(at, 5, inJson);
  EXPECT_EQ(run.out, expected);

  // In the CSV, rows end in CRLF, null columns stay empty, and a field with a comma is quoted. The
  // path goes in unescaped, as at the next replacement loop.
  const ReportRun csv = Report({"--history", "--csv", dir});
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::string rows =
      "Game,File,Turn,Date,Sessions,Follows,Parts from,Parts at turn,What\r\n"
      "Fixture Game,{dir}a10.sav,10,3600BC,2,,,,\r\n"
      "Fixture Game,{dir}a20.sav,20,3200BC,2,{dir}a10.sav,,,\r\n"
      "Fixture Game,{dir}b25.sav,25,3000BC,2,{dir}a10.sav,{dir}a20.sav,15,"
      "\"Score of Aurelia at turn 15: 143 here, 145 in {dir}a20.sav\"\r\n"
      "Fixture Game,{dir}a30.sav,30,2800BC,2,{dir}a20.sav,{dir}b25.sav,15,"
      "\"Score of Aurelia at turn 15: 145 here, 143 in {dir}b25.sav\"\r\n";
  for (size_t at; (at = rows.find("{dir}")) != std::string::npos;) rows.replace(at, 5, dir);
  EXPECT_EQ(csv.out, rows);
}

TEST(History, SavesGivenInAShuffledOrderMakeTheSameHistoryAsTheirFolder) {
  const std::vector<std::string> files = PartedLine("shuffled");
  const json fromFolder = History({Folder("shuffled")});
  // files[3] is b25. Giving the files in a scrambled order must still give the same game order,
  // follows and partings, so the order comes from the saves themselves.
  const json shuffled = History({files[3], files[0], files[2], files[1]});
  EXPECT_EQ(shuffled, fromFolder);
}

// An organiser's folder: two games of one setup told apart by their human's name, a save
// of another map, a damaged save and a file that is no save; beside it an empty folder.
TEST(History, GroupsAFolderIntoGamesAndListsWhatIsNoSaveAndTheRunGoesOn) {
  const std::string folder = "organiser";
  fixture::SaveFixture cassia = SaveOf({"", 40});
  cassia.Header.Slots[0].Name = "Cassia";
  fixture::SaveFixture pangaea = SaveOf({"", 40});
  pangaea.Header.GameName = "=Pangaea duel";
  pangaea.Header.MapScript = "Pangaea";
  std::vector<uint8_t> cutBody = fixture::WriteBody(SaveOf({"", 30}));
  // Only the body is cut in half; the header stays whole and readable.
  cutBody.resize(cutBody.size() / 2);
  const fixture::SaveFixture aurelia = SaveOf({"", 30});
  const std::string cut = WriteFile(folder, "d cut.sav", fixture::WrapSave(fixture::WriteHeader(aurelia), cutBody));
  const std::string notes = WriteFile(folder, "e notes.txt", {'n', 'o', ' ', 's', 'a', 'v', 'e', '\n'});
  WriteSave(folder, "f pangaea.sav", pangaea);
  WriteSave(folder, "c cassia 40.sav", cassia);
  WriteSave(folder, "b aurelia 30.sav", aurelia);
  // This save differs from aurelia only by the human's name and its turn, which must be enough to
  // put it in Cassia's game.
  WriteSave(folder, "a cassia 20.sav", [] {
    fixture::SaveFixture s = SaveOf({"", 20});
    s.Header.Slots[0].Name = "Cassia";
    return s;
  }());
  WriteSave(folder + "/sub", "z aurelia 40.sav", SaveOf({"", 40}));  // a sub-folder is not read
  const std::string empty = Folder("empty folder");
  const std::string dir = Folder(folder);

  // The empty folder is given first, so its problem is expected first.
  const json history = History({empty, dir});
  const json& games = history["games"];
  // Cassia's saves differ from Aurelia's only by the slot name; pangaea differs by game name and
  // map script. The expected order matches their first file names: a, b, f.
  ASSERT_EQ(games.size(), 3u) << history.dump(1);
  EXPECT_EQ(games[0]["players"], json::array({"Cassia"}));
  EXPECT_EQ(games[1]["players"], json::array({"Aurelia"}));
  EXPECT_EQ(games[2]["game"], "=Pangaea duel");
  auto files = [](const json& game) {
    std::vector<std::string> names;
    for (const json& save : game["saves"]) names.push_back(save["file"]);
    return names;
  };
  EXPECT_EQ(files(games[0]), (std::vector<std::string>{dir + "a cassia 20.sav", dir + "c cassia 40.sav"}));
  EXPECT_EQ(games[0]["saves"][1]["follows"], dir + "a cassia 20.sav");
  EXPECT_EQ(files(games[1]), (std::vector<std::string>{dir + "b aurelia 30.sav"}));
  EXPECT_EQ(files(games[2]), (std::vector<std::string>{dir + "f pangaea.sav"}));

  // Each problem in the load's own words.
  const json& problems = history["problems"];
  // The sub-folder's save gives neither a game nor a problem.
  ASSERT_EQ(problems.size(), 3u) << problems.dump(1);
  EXPECT_EQ(problems[0]["file"], empty);
  EXPECT_EQ(problems[0]["error"], "The folder \"" + empty + "\" holds no file.");
  EXPECT_EQ(problems[1]["file"], cut);
  // Only the prefix is compared, since an offset follows it.
  EXPECT_TRUE(problems[1]["error"].get<std::string>().starts_with("The save looks damaged: the data ends at 0x"))
      << problems[1]["error"];
  EXPECT_EQ(problems[2]["file"], notes);
  EXPECT_EQ(problems[2]["error"], "The file \"" + notes + "\" is not a save: no compressed game data was found in it.");

  // The CSV neutralises a formula in a save's text.
  const ReportRun csv = Report({"--history", "--csv", dir});
  // The "\r\n" before it makes this the start of a row, so the game column carries the leading
  // apostrophe put before "=".
  EXPECT_NE(csv.out.find("\r\n'=Pangaea duel,"), std::string::npos) << csv.out;
}

}  // namespace
}  // namespace varnak
