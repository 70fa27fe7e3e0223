/*
 * Runs the report program in --table mode over a folder of saves, parses its CSV output, and
 * checks every data row against the single-save report of the same file with the same options.
 * RowOfSingleReport builds a row from that report's JSON: the file, the load error or the joined
 * warnings, and the trimmed text of each control named in kColumns. SubmittedSaves writes good,
 * truncated, corrupt, empty, missing and non-save files, so failures can be seen next to good
 * rows. A parameterised suite checks that malformed command lines exit with status 2 and print
 * nothing on stdout.
 */
#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/save_fixture.h"
#include "ui/report_run.h"

namespace varnak {
namespace {

using nlohmann::json;
using Rows = std::vector<std::vector<std::string>>;

// RFC 4180: fields split at commas, records at CRLF, quoted fields with doubled quotes.
Rows ParseCsv(const std::string& text) {
  // Parsing starts with one open record. Each CRLF closes the current record and opens the next,
  // so well-formed text leaves an empty record at the end, which is popped below. For "a,b\r\n"
  // the result is the single row {a, b}.
  Rows rows(1);
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') field += '"', ++i;
      else quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().push_back(std::move(field));
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      rows.back().push_back(std::move(field));
      field.clear();
      rows.emplace_back();
      ++i;
    } else {
      field += c;
    }
  }
  // Text after the last CRLF stays in the open record and fails this check, and pop_back then
  // drops it from the result.
  EXPECT_TRUE(rows.back().empty() && field.empty()) << "the last record ends without CRLF";
  rows.pop_back();
  return rows;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // Only spaces are stripped, at both ends. An empty or all-space text gives "", and "   812"
  // gives "812".
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The columns after "File" and "Problem", each the text of one control of the window.
constexpr std::pair<const char*, const char*> kColumns[] = {
    {"Nick", "NickE"},          {"Leader", "LeaderE"},          {"Nation", "CountryE"},
    {"Turn", "Edit3"},          {"Date", "Edit4"},              {"Difficulty", "Edit8"},
    {"Game score", "Edit6"},    {"Final score", "Edit13"},      {"Status", "Edit7"},
    {"Playing time", "Edit5"},  {"Sessions", "Edit9"},          {"Pre-sessions", "Edit11"},
    {"Play sessions", "Edit10"}, {"Average session", "Edit12"}, {"Ordo score", "OrdoSumFinalE"},
};

// What the single-save report says of `save`, as a row of the table.
std::vector<std::string> RowOfSingleReport(const std::string& save, std::vector<std::string> options = {}) {
  // The save path goes last, after any options, matching where the table puts the paths on its
  // command line.
  options.push_back(save);
  const ReportRun r = Report(options);
  EXPECT_EQ(r.status, 0) << r.err;
  const json state = json::parse(r.out);
  const json& load = state["load"];
  std::string problem;
  // A failed load puts its error in Problem and leaves every control column empty. A successful
  // load joins its warnings with "; ", giving "" when there are none.
  if (!load["ok"].get<bool>()) {
    problem = load["error"].get<std::string>();
  } else {
    for (const json& warning : load["warnings"])
      problem += (problem.empty() ? "" : "; ") + warning.get<std::string>();
  }
  std::vector<std::string> row = {save, problem};
  for (const auto& [header, control] : kColumns)
    row.push_back(load["ok"].get<bool>() ? Trim(state["controls"][control]["text"]) : "");
  return row;
}

std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = fixture::TempPath(name);
  fixture::WriteFile(path, bytes);
  return path;
}

// A folder of submitted saves as an organiser gets it: good ones, damaged ones and
// files that are no save at all, in an order where each failure follows a good save.
std::vector<std::string> SubmittedSaves() {
  // The nick holds both a quote and a comma, so the table has to quote the field and double the
  // quotes inside it.
  fixture::SaveFixture quoted = fixture::SaveFixture::Basic();
  quoted.Header.Slots[0].Name = "Aurelia \"the Bold\", Jr.";
  quoted.Game.ElapsedTurns = 240;
  quoted.Game.SessionCount = 7;

  const fixture::SaveFixture basic = fixture::SaveFixture::Basic();
  std::vector<uint8_t> cutBody = fixture::WriteBody(basic);
  // Half the body after a valid header makes a save that still loads but ends early. It is
  // reported as damaged, with the offset where the data ends.
  cutBody.resize(cutBody.size() / 2);
  const std::vector<uint8_t> badStream = {0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x11, 0x22};
  fixture::SaveFixture western = fixture::SaveFixture::Basic();
  // The nick holds high bytes that only read as the expected "Renée…" when the save is read in a
  // Western code page.
  western.Header.Slots[0].Name = "Ren\xE9" "e\x85";

  // Rows 1 and 8 are the same good save, and both write the same path with the same bytes. Rows 2,
  // 5, 6 and 7 fail to load, and row 3 loads with a damage warning.
  return {
      Write("good.sav", fixture::WriteSaveFile(basic)),
      Write("notes.txt", {'n', 'o', ' ', 's', 'a', 'v', 'e', '\n'}),
      Write("cut short.sav", fixture::WrapSave(fixture::WriteHeader(basic), cutBody)),
      Write("quoted, later.sav", fixture::WriteSaveFile(quoted)),
      Write("bad stream.sav", fixture::WrapPacked(fixture::WriteHeader(basic), badStream)),
      Write("empty.sav", {}),
      fixture::TempPath("missing.sav"),
      Write("good.sav", fixture::WriteSaveFile(basic)),
      // Cyrillic names, then Western ones: each save is shown in its own code page.
      VARNAK_RUSSIAN_SAMPLE_SAVE,
      Write("western.sav", fixture::WriteSaveFile(western)),
  };
}

// The table of `saves`, each row checked against the single-save report with the same
// options.
Rows TableOf(const std::vector<std::string>& saves, const std::vector<std::string>& options = {},
             std::string* text = nullptr) {
  // --table comes first, then the options in the caller's order, then the save paths.
  std::vector<std::string> args = {"--table"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), saves.begin(), saves.end());
  const ReportRun r = Report(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  if (text != nullptr) *text = r.out;
  const Rows rows = ParseCsv(r.out);
  // There is one header row plus one row per save, in the order the saves were given.
  EXPECT_EQ(rows.size(), saves.size() + 1);
  // The bound on rows.size keeps a short table from being indexed past its end; in that case the
  // size check above has already failed.
  for (size_t i = 0; i < saves.size() && i + 1 < rows.size(); ++i)
    EXPECT_EQ(rows[i + 1], RowOfSingleReport(saves[i], options)) << saves[i];
  return rows;
}

TEST(SaveTable, EveryRowEqualsTheSingleSaveReportOfItsSave) {
  const std::vector<std::string> saves = SubmittedSaves();
  std::string text;
  const Rows rows = TableOf(saves, {}, &text);
  ASSERT_EQ(rows.size(), saves.size() + 1);
  std::vector<std::string> header = {"File", "Problem"};
  for (const auto& [title, control] : kColumns) header.push_back(title);
  EXPECT_EQ(rows[0], header);

  // TableOf compared each row with its single-save report; that is only as good as what
  // the rows hold.
  EXPECT_EQ(rows[1][2], "Aurelia");
  EXPECT_EQ(rows[1][1], "");
  EXPECT_NE(rows[1][5], "");
  // The same save read twice gives identical rows, so the failures read between the two copies
  // leave no trace in the row.
  EXPECT_EQ(rows[1], rows[8]);
  EXPECT_TRUE(rows[3][1].starts_with("The save looks damaged: the data ends at 0x")) << rows[3][1];
  EXPECT_NE(rows[3][2], "");
  for (size_t failed : {size_t{2}, size_t{5}, size_t{6}, size_t{7}}) {
    // Rows are offset by the header, so row n reports saves[n - 1].
    EXPECT_NE(rows[failed][1], "") << saves[failed - 1];
    EXPECT_EQ(rows[failed][2], "") << saves[failed - 1];
  }
  EXPECT_EQ(rows[7][1], "Cannot open the file \"" + saves[6] + "\": No such file or directory.");
  EXPECT_EQ(rows[4][2], "Aurelia \"the Bold\", Jr.");
  // Column 12 is Sessions: File and Problem come first, then kColumns starting with Nick at index
  // 2.
  EXPECT_EQ(rows[4][12], "7");
  // Quoting, seen in the raw text.
  EXPECT_NE(text.find(",\"Aurelia \"\"the Bold\"\", Jr.\","), std::string::npos);
  // A path that contains a comma is quoted as well.
  EXPECT_NE(text.find("\"" + saves[3] + "\""), std::string::npos);
  EXPECT_EQ(rows[9][1], "");
  EXPECT_EQ(rows[9][2], "Владимир");
  EXPECT_EQ(rows[10][2], "Renée…");
}

TEST(SaveTable, TheCodePageChosenHoldsForEveryRow) {
  const std::vector<std::string> saves = {VARNAK_RUSSIAN_SAMPLE_SAVE, fixture::TempPath("missing.sav")};
  const Rows latin1 = TableOf(saves, {"--codepage", "latin1"});
  ASSERT_EQ(latin1.size(), 3u);
  // With latin1 chosen, the save that is shown in Cyrillic when no code page is given comes out as
  // accented Latin letters instead.
  EXPECT_EQ(latin1[1][2], "\u00C2\u00EB\u00E0\u00E4\u00E8\u00EC\u00E8\u00F0");  // Владимир as Latin-1
  const Rows cyrillic = TableOf(saves, {"--codepage", "cp1251"});
  EXPECT_EQ(cyrillic[1][2], "Владимир");
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
};

// The command lines of both modes that read many saves, --table and --history.
class ManySavesUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(ManySavesUsage, ACommandLineThatCannotBeUnderstoodExitsWith2) {
  const ReportRun r = Report(GetParam().args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err, "");
}

// Each case breaks the command line in one way: no save, a --select event, an unknown option or
// code page, --history without a path, --table together with --history, or --csv without
// --history.
INSTANTIATE_TEST_SUITE_P(
    Usage, ManySavesUsage,
    testing::Values(UsageCase{"NoSave", {"--table"}},
                    UsageCase{"AnEventBesideTheTable", {"--table", "--select", "GraphSelect=1", "a.sav"}},
                    UsageCase{"UnknownOption", {"a.sav", "--table", "--frobnicate"}},
                    UsageCase{"UnknownCodePage", {"--table", "--codepage", "utf8", "a.sav"}},
                    UsageCase{"NoPathOfAHistory", {"--history"}},
                    UsageCase{"AnEventBesideTheHistory", {"--history", "--select", "GraphSelect=1", "a.sav"}},
                    UsageCase{"TheTableBesideTheHistory", {"--history", "--table", "a.sav"}},
                    UsageCase{"CsvWithoutTheHistory", {"--csv", "a.sav"}},
                    UsageCase{"UnknownCodePageOfAHistory", {"--history", "--codepage", "utf8", "a.sav"}}),
    fixture::CaseName());

}  // namespace
}  // namespace varnak
