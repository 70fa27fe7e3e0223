// The CSV that the desktop's export and `varnak-report --export` share.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/png_file.h"
#include "app/window_report.h"
#include "support/case_name.h"
#include "ui/csv.h"
#include "ui/export_csv.h"
#include "ui/form_fixture.h"

namespace varnak {
namespace {

using ui::ChartControl;
using ui::GridControl;
using ui::ListControl;
using ui::LogControl;

// The csv field is computed when the suite is instantiated, so each test only compares two
// finished strings; expected holds the exact bytes, CRLF record ends included.
struct CsvCase {
  const char* name;
  std::string csv;       // what the writer made
  std::string expected;
};

class Csv : public testing::TestWithParam<CsvCase> {};

TEST_P(Csv, IsRfc4180WithAHeaderRowAndTrimmedTexts) { EXPECT_EQ(GetParam().csv, GetParam().expected); }

// Cell takes column then row, and row 0 becomes the header record. From the expected output, " 1"
// and "   120" lose their padding. The cell with a comma and quotes is wrapped in quotes with its
// quotes doubled. The embedded newline stays inside a quoted field. The unset cells (0,2) and
// (2,2) come out as empty fields.
GridControl Grid() {
  GridControl g(3, 3);
  g.Cell(0, 0) = "\xE2\x84\x96";  // UTF-8 kept as it is
  g.Cell(1, 0) = "Leader name";
  g.Cell(2, 0) = "Score";
  g.Cell(0, 1) = " 1";
  g.Cell(1, 1) = "Caesar, \"the\" great";
  g.Cell(2, 1) = "   120";
  g.Cell(1, 2) = "two\nlines";
  return g;
}

// The three items give three records under an "Item" header. "  1  -3000 " becomes "1  -3000":
// outer spaces go, inner ones stay. The empty item still gives its own empty record.
ListControl List() { return {{"  1  -3000 ", "Time victory", ""}}; }

// The pair on each pushed line marks where turn, date and event split. For "  12 3520BC  Roma,
// founded" with {4, 13}: [0,4) gives "12", [4,13) gives "3520BC" and the rest gives "Roma,
// founded", each trimmed. For {4, 16}, [4,16) is "  900AD Jul " and becomes "900AD Jul". The line
// added with Add has no split, so its turn and date fields are empty. A colour {1, 2, 3} is
// written as #010203, two hex digits per channel.
LogControl Log() {
  LogControl log;
  log.Add("Not Available", ui::kRed);  // a notice: no turn, no date
  std::string text = "  12 3520BC  Roma, founded";
  log.Lines.push_back({text, ui::kOlive, {4, 13}});
  log.Lines.push_back({" 130  900AD Jul  A \"great\" wonder", {1, 2, 3}, {4, 16}});
  return log;
}

// Series 0, 1 and 4 are set. Series 1 has a false flag and no points, and gets no column. The rows
// are the turns of all columns in order (10 to 13). A series with no point at a turn leaves its
// field empty, as in "13,,4". The name with a comma is quoted in the header.
ChartControl Chart() {
  ChartControl c;
  c.Series[0] = {"Aurelia", ui::kRed, true, {{10, 5}, {11, -7}, {12, 0}}};
  c.Series[1] = {"Graph02", ui::kBlue, false, {}};  // no points: no column
  c.Series[4] = {"Brennus, the Gaul", ui::kBlue, true, {{11, 3}, {13, 4}}};
  return c;
}

// An empty chart or log still writes its header record, so an export is never a zero-byte file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Csv,
    testing::Values(
        CsvCase{"GridRowZeroFirstQuotedWhereNeeded", ui::CsvOf(Grid()),
                "\xE2\x84\x96,Leader name,Score\r\n"
                "1,\"Caesar, \"\"the\"\" great\",120\r\n"
                ",\"two\nlines\",\r\n"},
        CsvCase{"ListUnderItem", ui::CsvOf(List()), "Item\r\n1  -3000\r\nTime victory\r\n\r\n"},
        CsvCase{"LogSplitAtItsFields", ui::CsvOf(Log()),
                "Turn,Date,Event,Color\r\n"
                ",,Not Available,#FF0000\r\n"
                "12,3520BC,\"Roma, founded\",#808000\r\n"
                "130,900AD Jul,\"A \"\"great\"\" wonder\",#010203\r\n"},
        CsvCase{"ChartOneColumnPerDrawnSeries", ui::CsvOf(Chart()),
                "Turn,Aurelia,\"Brennus, the Gaul\"\r\n"
                "10,5,\r\n11,-7,3\r\n12,0,\r\n13,,4\r\n"},
        CsvCase{"EmptyChartIsItsHeader", ui::CsvOf(ChartControl{}), "Turn\r\n"},
        CsvCase{"EmptyLogIsItsHeader", ui::CsvOf(LogControl{}), "Turn,Date,Event,Color\r\n"}),
    fixture::CaseName());

// A cell that a spreadsheet would evaluate is written as text; numbers stay numbers.
struct CellCase {
  const char* name;
  // cell is the raw text fed to a one-field record; written is that field without the record's
  // end, which the test appends.
  std::string cell;
  std::string written;
};

class CsvCell : public testing::TestWithParam<CellCase> {};

// The CsvRecord is a temporary, and the expected CRLF shows the record is ended by the time this
// statement finishes.
TEST_P(CsvCell, IsWrittenSoThatNoSpreadsheetEvaluatesIt) {
  std::string out;
  ui::CsvRecord(out) << GetParam().cell;
  EXPECT_EQ(out, GetParam().written + "\r\n");
}

// The first non-space character decides the prefix. A leading =, +, -, @, tab or CR gets an
// apostrophe, including after padding ("  =1"). When the field also needs quoting, the apostrophe
// goes inside the quotes. A sign escapes the prefix only if the rest reads as a plain decimal with
// at least one digit and at most one point: "-.5" stays, but "-.", "-1.2.3" and "-1e5" do not.
// Padding is kept here (" -12 "), so trimming happens in CsvOf, not in the record writer.
INSTANTIATE_TEST_SUITE_P(
    Cells, CsvCell,
    testing::Values(
        CellCase{"Formula",              "=1+2",                                     "'=1+2"},
        CellCase{"FormulaQuoted",        R"(=HYPERLINK("http://evil.example","Click"))",
                                         R"csv("'=HYPERLINK(""http://evil.example"",""Click"")")csv"},
        CellCase{"Plus",                 "+cmd|' /C calc'!A0",                       "'+cmd|' /C calc'!A0"},
        CellCase{"MinusExpression",      "-2+3",                                     "'-2+3"},
        CellCase{"At",                   "@SUM(A1)",                                 "'@SUM(A1)"},
        CellCase{"Tab",                  "\t=1",                                     "'\t=1"},
        CellCase{"CarriageReturnQuoted", "\r=1",                                     "\"'\r=1\""},
        CellCase{"FormulaAfterPadding",  "  =1",                                     "'  =1"},
        CellCase{"LoneMinus",            "-",                                        "'-"},
        CellCase{"SignAndPointOnly",     "-.",                                       "'-."},
        CellCase{"TwoPoints",            "-1.2.3",                                   "'-1.2.3"},
        CellCase{"Exponent",             "-1e5",                                     "'-1e5"},
        CellCase{"NegativeInteger",      "-12",                                      "-12"},
        CellCase{"NegativeDecimal",      "-0.50",                                    "-0.50"},
        CellCase{"PositiveInteger",      "+3",                                       "+3"},
        CellCase{"PointFirst",           "-.5",                                      "-.5"},
        CellCase{"PaddedNumber",         " -12 ",                                    " -12 "},
        CellCase{"SignLaterInTheText",   "a=1",                                      "a=1"},
        CellCase{"Markup",               "<b>x</b>",                                 "<b>x</b>"},
        CellCase{"Empty",                "",                                         ""}),
    fixture::CaseName());

// The log lines the views write know their own fields.
TEST(CsvOfTheWindow, LogsOfTheViewsSplitIntoTurnDateAndEvent) {
  // The save goes through the real file, dialog and load path, so the log lines are the ones the
  // views build.
  fixture::FormFixture f;
  fixture::SaveFixture save = fixture::SaveFixture::Basic();
  save.Players[0].Tail.Messages = {{"Roma grew, at last", 2, 12, 1}};
  save.Game.Replay.push_back({41, {}, "Brennus met Aurelia", 36});
  f.Load(save);
  ASSERT_TRUE(f.Form.LastLoad().Ok);
  EXPECT_EQ(*ui::CsvOfControl(f.Form, "PlayerLog"),
            "Turn,Date,Event,Color\r\n12,3520BC,\"Roma grew, at last\",#000000\r\n");
  // Only turn 41 starting a record and the event followed by a colour are pinned; the replay's
  // date field is not checked.
  const std::string replay = *ui::CsvOfControl(f.Form, "ReplayList");
  EXPECT_NE(replay.find("\r\n41,"), std::string::npos) << replay;
  EXPECT_NE(replay.find(",Brennus met Aurelia,#"), std::string::npos) << replay;
  // The result is empty both for a control kind that has no CSV and for a name the window does not
  // have.
  EXPECT_FALSE(ui::CsvOfControl(f.Form, "Edit1"));  // an edit box has no CSV
  EXPECT_FALSE(ui::CsvOfControl(f.Form, "NoSuchControl"));
}

// The file is read in binary so CRLF ends compare byte for byte. A missing file reads as an empty
// string, so the comparison fails instead of throwing.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The report writes after the events what the window's controls then hold.
TEST(ReportExport, WritesEachKindAsTheWindowHoldsItAfterTheEvents) {
  fixture::SaveFixture save = fixture::SaveFixture::Basic();
  save.Players[0].Tail.Messages = {{"Roma grew", 2, 12, 3}, {"A fight", 36, 13, 5}};
  save.Players[0].Tail.Score = {{0, 10}, {1, 25}};
  const std::string path = fixture::TempPath("export.sav");
  fixture::WriteFile(path, fixture::WriteSaveFile(save));

  // This window gets the same check and selection that the report gets as flags. Its CsvOfControl
  // output is therefore what each exported file must equal.
  fixture::FormFixture f;
  f.Host.NextFile = path;
  f.Form.UserLoad();
  f.Form.UserCheck("ShowCombatsCheckBox", true);
  f.Form.UserSelect("GraphSelect", 1);

  const char* names[] = {"LeadersGrid", "SessionListBox", "PlayerLog", "HistoryChart"};
  std::vector<std::string> args = {"--check", "ShowCombatsCheckBox=1", "--select", "GraphSelect=1"};
  for (const char* name : names)
    args.insert(args.end(), {"--export", std::string(name) + "=" + fixture::TempPath(std::string(name) + ".csv")});
  args.push_back(path);
  std::ostringstream out, err;
  ASSERT_EQ(app::RunReport(args, out, err), 0) << err.str();
  for (const char* name : names)
    EXPECT_EQ(Slurp(fixture::TempPath(std::string(name) + ".csv")), *ui::CsvOfControl(f.Form, name)) << name;
  // Beyond matching the window, this shows the "A fight" message reached the exported log with the
  // check box set.
  EXPECT_NE(Slurp(fixture::TempPath("PlayerLog.csv")).find("A fight"), std::string::npos);
}

// Texts of a stranger's save: text in every CSV the report writes, as they are in the JSON.
TEST(ReportExport, TextsOfTheSaveStayTextInEveryCsvAndAsTheyAreInTheJson) {
  const std::string formula = R"(=HYPERLINK("http://evil.example","Click"))";
  const std::string markup = R"(<h1 style="color:red">BIG</h1><img src="file:///a/local/picture.png">)";
  fixture::SaveFixture save = fixture::SaveFixture::Basic();
  save.Header.Slots[0].Name = formula;
  save.Header.Slots[1].Name = markup;
  save.Players[0].Tail.Messages = {{"@SUM(1+1) gold", 2, 12, 1}};
  const std::string path = fixture::TempPath("hostile.sav");
  fixture::WriteFile(path, fixture::WriteSaveFile(save));
  // Expected fields: the formula gets an apostrophe inside quotes. The markup is only quoted
  // because of its double quotes, and is otherwise unchanged.
  const std::string formulaCell = R"csv("'=HYPERLINK(""http://evil.example"",""Click"")")csv";
  const std::string markupCell = R"csv("<h1 style=""color:red"">BIG</h1><img src=""file:///a/local/picture.png"">")csv";

  const std::string leaders = fixture::TempPath("hostile-leaders.csv");
  const std::string log = fixture::TempPath("hostile-log.csv");
  std::ostringstream out, err;
  ASSERT_EQ(app::RunReport({"--export", "LeadersGrid=" + leaders, "--export", "PlayerLog=" + log, path}, out, err), 0)
      << err.str();
  const std::string grid = Slurp(leaders);
  // Slot 0's name is the second field of grid row 1, and slot 1's name of row 2, each in its
  // escaped form.
  EXPECT_NE(grid.find("\r\n1," + formulaCell + ",Julius Caesar,"), std::string::npos) << grid;
  EXPECT_NE(grid.find("\r\n2," + markupCell + ","), std::string::npos) << grid;
  // A message starting with @ gets the apostrophe but no quotes, since it has no comma, quote or
  // line break.
  EXPECT_EQ(Slurp(log), "Turn,Date,Event,Color\r\n12,3520BC,'@SUM(1+1) gold,#000000\r\n");

  // The state printed on out keeps every text raw, with no apostrophe and no quoting.
  const nlohmann::json state = nlohmann::json::parse(out.str());
  EXPECT_EQ(state["controls"]["NickE"]["text"], formula);
  EXPECT_EQ(state["controls"]["LeadersGrid"]["cells"][1][1], formula);
  EXPECT_EQ(state["controls"]["LeadersGrid"]["cells"][2][1], markup);
  EXPECT_TRUE(state["controls"]["PlayerLog"]["lines"][0]["text"].get<std::string>().ends_with(" @SUM(1+1) gold"));

  std::ostringstream table, tableErr;
  // With --table, each save's record starts with its path and an empty field, then carries the
  // same escaped slot name.
  ASSERT_EQ(app::RunReport({"--table", path}, table, tableErr), 0) << tableErr.str();
  EXPECT_NE(table.str().find("\r\n" + path + ",," + formulaCell + ",Julius Caesar,"), std::string::npos) << table.str();
}

// The map goes out as the PNG of the picture the window holds, one pixel per plot.
TEST(ReportExport, WritesTheMapAsThePictureOfTheModeShown) {
  if (!app::PngAvailable()) GTEST_SKIP() << "this build writes no PNG";
  fixture::FormFixture f;
  f.Host.NextFile = VARNAK_SAMPLE_SAVE;
  f.Form.UserLoad();
  f.Form.UserSelect("WorldMapModeSelect", 1);
  // A picture with content is required; otherwise two empty outputs would compare equal and prove
  // nothing.
  ASSERT_GT(f.Form.WorldMap.Picture.Width, 0);
  const std::string expected = fixture::TempPath("map-expected.png");
  std::string why;
  ASSERT_TRUE(app::WritePng(f.Form.WorldMap.Picture, expected, why)) << why;

  const std::string written = fixture::TempPath("map-report.png");
  std::ostringstream out, err;
  ASSERT_EQ(app::RunReport({"--select", "WorldMapModeSelect=1", "--export", "WorldMap=" + written,
                            VARNAK_SAMPLE_SAVE},
                           out, err),
            0)
      << err.str();
  EXPECT_EQ(Slurp(written), Slurp(expected));
}

struct ExportFailure {
  const char* name;
  std::vector<std::string> args;
  int status;
};

class ReportExportFailure : public testing::TestWithParam<ExportFailure> {};

// An export that cannot be written still prints the state (status 1); one that cannot
// be understood prints nothing (status 2).
TEST_P(ReportExportFailure, ExitsWithItsStatus) {
  std::ostringstream out, err;
  EXPECT_EQ(app::RunReport(GetParam().args, out, err), GetParam().status);
  EXPECT_FALSE(err.str().empty());
  EXPECT_EQ(out.str().empty(), GetParam().status == 2);
}

// NoMapShown fails to write because no save means no picture. An edit box or an unknown name is
// rejected as not understood (status 2), which matches CsvOfControl returning nothing for both.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ReportExportFailure,
    testing::Values(
        ExportFailure{"UnwritableFile", {"--export", "TechGrid=/nonexistent/dir/t.csv"}, 1},
        ExportFailure{"NoMapShown", {"--export", "WorldMap=/tmp/varnak-map.png"}, 1},
        ExportFailure{"AnEditBox", {"--export", "Edit1=x.csv"}, 2},
        ExportFailure{"NoSuchControl", {"--export", "NoGrid=x.csv"}, 2},
        ExportFailure{"NoFile", {"--export", "TechGrid="}, 2},
        ExportFailure{"NoEqualsSign", {"--export", "TechGrid"}, 2}),
    fixture::CaseName());

}  // namespace
}  // namespace varnak
