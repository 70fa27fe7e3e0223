// `varnak-report --timelapse`: fixture saves of one game, given in any order among saves
// of another game, of another map size and a file that is no save, written as a GIF and
// read back frame by frame against `--export WorldMap` of each save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "ui/history_saves.h"
#include "app/gif_file.h"
#include "app/save_table.h"
#include "ui/history_reader.h"
#include "ui/report_run.h"

#ifdef VARNAK_HAVE_PNG
#include "app/png_reader.h"
#endif

#ifdef VARNAK_HAVE_GIF
#include "app/gif_reader.h"
#endif

namespace varnak {
namespace {

using nlohmann::json;

// Paths of the files that Saves writes: three saves on one line of a game, a parted save of the
// same game, another game, a smaller map, and a text file.
struct TestSaves {
  std::string a10, a20, a30, b40, rematch, small, notes;
};

// The game's saves and the others, written once into one folder.
const TestSaves& Saves() {
  // The static initialiser writes the files once, on the first call, and every test in the process
  // shares them.
  static const TestSaves folder = [] {
    TestSaves f;
    f.a10 = WriteSave("timelapse", "a10.sav", GameAt(10));
    f.a20 = WriteSave("timelapse", "a20.sav", GameAt(20));
    f.a30 = WriteSave("timelapse", "a30.sav", GameAt(30));
    // Another line of the same game, parted at turn 15: a frame like the others.
    fixture::SaveFixture parted = GameAt(40);
    // Changing the turn-15 score makes b40's history part from a10–a30 at that turn, yet the test
    // still expects it to be the fourth frame.
    parted.Players[0].Tail.Score[15].Value += 9;
    f.b40 = WriteSave("timelapse", "b40.sav", parted);
    fixture::SaveFixture rematch = GameAt(25);
    // A different game name: the save is left out as "another game than" the first save given.
    rematch.Header.GameName = "Rematch";
    f.rematch = WriteSave("timelapse", "rematch.sav", rematch);
    fixture::SaveFixture small = GameAt(15);
    // The fixture map is reset to 5 x 4, so the save is left out because its map is not the 8 x 6
    // of the others.
    small.Map = fixture::MapFixture{};
    small.Map.Width = 5;
    small.Map.Height = 4;
    f.small = WriteSave("timelapse", "small.sav", small);
    // Not a save at all; its error text is whatever a plain report says about it.
    f.notes = WriteFile("timelapse", "notes.txt", {'n', 'o', 't', 'e', 's'});
    return f;
  }();
  return folder;
}

#ifdef VARNAK_HAVE_GIF

// The PNG `--export WorldMap` writes of `save` in mode `mode`, read back; where the build
// writes no PNG, the picture it would write: the window's.
ui::MapPicture ExportedMap(const std::string& save, int mode) {
  ui::MapPicture picture;
#ifdef VARNAK_HAVE_PNG
  const std::string png = fixture::TempPath("timelapse-frame.png");
  // Exports the world map in the given map mode as a PNG from one save.
  const ReportRun r = Report({"--select", "WorldMapModeSelect=" + std::to_string(mode), "--export",
                              "WorldMap=" + png, save});
  EXPECT_EQ(r.status, 0) << r.err;
  // A failed read gives an empty picture, so the frame comparison fails instead of using a picture
  // from an earlier call.
  if (!fixture::ReadBack(png, picture)) picture = {};
#else
  // Without PNG support, the expected picture is the one the window's world map draws after
  // loading the save in the same mode.
  ui::FileListHost host;
  ui::TForm1 form(host);
  form.UserSelect("WorldMapModeSelect", mode);
  host.File = save;
  form.UserLoad();
  picture = form.WorldMap.Picture;
#endif
  return picture;
}

// One command line: the extra options, then the map-mode index, scale and GIF delay the result
// must show.
struct TimelapseCase {
  const char* name;
  std::vector<std::string> options;
  int mode;
  int scale;
  // The --delay option is in milliseconds and is truncated to hundredths: 250 gives 25, 1234 gives
  // 123, 0 stays 0, and the default gives 50.
  int delay;  // in hundredths of a second
};

class Timelapse : public testing::TestWithParam<TimelapseCase> {};

TEST_P(Timelapse, WritesTheGamesSavesInTheHistorysOrderEachAsItsExportedMap) {
  const TimelapseCase& c = GetParam();
  const TestSaves& f = Saves();
  const std::string gif = fixture::TempPath(std::string("timelapse-") + c.name + ".gif");
  std::vector<std::string> args = {"--timelapse", gif};
  args.insert(args.end(), c.options.begin(), c.options.end());
  // Shuffled, the game's first-given save first; the others left out.
  for (const std::string* save : {&f.a20, &f.rematch, &f.b40, &f.notes, &f.a10, &f.small, &f.a30})
    args.push_back(*save);
  const ReportRun r = Report(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // The text file's error is taken from a plain report on it, so the test does not spell that
  // error out.
  const std::string notesError = json::parse(Report({f.notes}).out)["load"]["error"];
  // The skipped files are expected in this order: the file that is no save first, then the other
  // game, then the other map size; each is compared with a20, the first save given.
  EXPECT_EQ(r.err, "varnak-report: left out " + f.notes + ": " + notesError + "\n" +
                       "varnak-report: left out " + f.rematch + ": another game than " + f.a20 + "\n" +
                       "varnak-report: left out " + f.small + ": a map of 5 x 4 plots, not 8 x 6 as " + f.a20 + "\n");

  const fixture::ReadGif back = fixture::ReadGifFile(gif);
  ASSERT_TRUE(back.Ok);
  EXPECT_TRUE(back.Loops);
  // The 8 x 6 plot map times the scale; for example, the default scale of 4 gives 32 x 24.
  EXPECT_EQ(back.Width, 8 * c.scale);
  EXPECT_EQ(back.Height, 6 * c.scale);
  // History order, even though the saves were given shuffled; b40 comes last.
  const std::vector<std::string> order = {f.a10, f.a20, f.a30, f.b40};
  ASSERT_EQ(back.Frames.size(), order.size());
  for (size_t k = 0; k < order.size(); ++k) {
    SCOPED_TRACE(order[k]);
    // Each frame must equal that save's exported map, scaled the way the GIF scales it.
    const ui::MapPicture expected = fixture::Scaled(ExportedMap(order[k], c.mode), c.scale);
    EXPECT_EQ(back.Frames[k].Picture.Width, expected.Width);
    EXPECT_TRUE(back.Frames[k].Picture.Rgb == expected.Rgb);
    EXPECT_EQ(back.Frames[k].DelayCentiseconds, c.delay);
  }
  // The frames differ where the forest grew.
  EXPECT_FALSE(back.Frames[1].Picture.Rgb == back.Frames[2].Picture.Rgb);
}

// The mode numbers follow the --map-mode given (none is 0); "PoliticalInCyrillic" also checks that
// a codepage option leaves the frames the same as the default map.
INSTANTIATE_TEST_SUITE_P(
    Options, Timelapse,
    testing::Values(TimelapseCase{"Defaults", {}, 0, 4, 50},
                    TimelapseCase{"Terrain", {"--map-mode", "terrain", "--scale", "1", "--delay", "250"}, 1, 1, 25},
                    TimelapseCase{"Resources", {"--map-mode", "resources", "--scale", "3", "--delay", "0"}, 2, 3, 0},
                    TimelapseCase{"PoliticalInCyrillic", {"--codepage", "cp1251", "--delay", "1234"}, 0, 4, 123}),
    fixture::CaseName());

// The desktop's "Export timelapse..." of the History page, into the file its dialog gives.
class ExportHost : public ui::FileListHost {
 public:
  // The path the save dialog returns; an empty value stands for a cancelled dialog.
  std::optional<std::string> Gif;
  std::vector<std::string> Warnings;
  std::optional<std::string> ChooseTimelapseFile() override { return Gif; }
  // Warnings are collected in English so tests can compare their text.
  void ShowWarning(const ui::WindowText& message) override { Warnings.push_back(message.English()); }
};

// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Timelapse, TheDesktopsExportIsTheReportsFileForTheLinesSaves) {
  const TestSaves& f = Saves();
  ExportHost host;
  ui::TForm1 form(host);
  // The form writes through this function, so the desktop export and the report share one writer.
  form.WriteTimelapse = app::WriteTimelapse;
  const std::string paths[] = {f.a10, f.a20, f.a30, f.b40};
  form.UserReadHistory(ui::ReadHistory(paths, form.Encoding()));
  // The line that ends at a30; b40 was played again from a10.
  for (int row = 1; row < form.HistoryGrid.Rows; ++row)
    if (form.HistoryFileAt(row) == f.a30) form.UserChooseRow("HistoryGrid", row);
  // A maximum of 2 means three frames: a10, a20 and a30, the line that ends at a30.
  ASSERT_EQ(form.HistoryFrameSlider.Maximum, 2);

  struct Case {
    int mode, speed;
    std::vector<std::string> options;
  };
  // Each desktop mode and speed is paired with the report options expected to give the same bytes:
  // speed 1 matches the default delay, speed 3 matches 125, and speed 0 matches 1000.
  for (const Case& c : {Case{0, 1, {}}, Case{1, 3, {"--map-mode", "terrain", "--delay", "125"}},
                        Case{2, 0, {"--map-mode", "resources", "--delay", "1000"}}}) {
    SCOPED_TRACE(c.mode);
    form.UserSelect("HistoryMapModeSelect", c.mode);
    form.UserSelect("HistorySpeedSelect", c.speed);
    host.Gif = fixture::TempPath("timelapse-desktop.gif");
    // Removed first, so that a file left by an earlier case cannot pass the comparison.
    std::filesystem::remove(*host.Gif);
    ASSERT_TRUE(form.UserPress("HistoryExportButton"));
    EXPECT_EQ(host.Warnings, std::vector<std::string>{});
    const std::string report = fixture::TempPath("timelapse-report.gif");
    std::vector<std::string> args = {"--timelapse", report};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // Only the line's saves, given out of order; the report orders them itself.
    args.insert(args.end(), {f.a30, f.a10, f.a20});
    ASSERT_EQ(Report(args).status, 0);
    const std::vector<uint8_t> written = Bytes(*host.Gif);
    // The file must not be empty, so that two missing files cannot compare equal.
    EXPECT_FALSE(written.empty());
    EXPECT_TRUE(written == Bytes(report)) << "byte for byte";
  }

  // A file that cannot be written says so and leaves nothing; a cancelled dialog writes nothing.
  host.Gif = Folder("timelapse") + "no-such-folder/t.gif";
  form.UserPress("HistoryExportButton");
  ASSERT_EQ(host.Warnings.size(), 1u);
  // rfind with position 0 checks that the warning starts with this text.
  EXPECT_EQ(host.Warnings[0].rfind("The timelapse could not be written: ", 0), 0u) << host.Warnings[0];
  EXPECT_FALSE(std::filesystem::exists(*host.Gif));
  host.Gif.reset();
  EXPECT_TRUE(form.UserPress("HistoryExportButton"));
  // A cancelled dialog still counts as a handled press, and it adds no warning.
  EXPECT_EQ(host.Warnings.size(), 1u);
}

#endif

// Status 1 means the command line was understood but nothing could be written.
TEST(Timelapse, WritesNothingWhenNoSaveGivesAFrameOrTheFileCannotBeWritten) {
  const TestSaves& f = Saves();
  const std::string gif = fixture::TempPath("timelapse-none.gif");
  std::filesystem::remove(gif);
  ReportRun r = Report({"--timelapse", gif, f.notes});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("varnak-report: no save gave a frame: " + gif + " was not written\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(gif));

  fixture::SaveFixture restricted = GameAt(10);
  // A save with an admin password shows no map, so it gives no frame.
  restricted.Header.AdminPassword = "referee";
  const std::string hidden = WriteSave("timelapse", "restricted.sav", restricted);
  r = Report({"--timelapse", gif, hidden});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "varnak-report: left out " + hidden + ": the save shows its reader no map\n" +
                       "varnak-report: no save gave a frame: " + gif + " was not written\n");

  // A folder as the target fails, and the folder is left in place.
  const std::string folder = Folder("timelapse");  // a folder is no file to write
  r = Report({"--timelapse", folder, f.a10});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // A scale of 20000 is accepted as an option (status 1, not 2), but no file results.
  r = Report({"--timelapse", gif, "--scale", "20000", f.a10});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(std::filesystem::exists(gif));
}

TEST(Timelapse, ACommandLineThatCannotBeUnderstoodWritesNothing) {
  const TestSaves& f = Saves();
  const std::string gif = fixture::TempPath("timelapse-bad.gif");
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--scale", "0"}, {"--scale", "x"}, {"--delay", "-1"}, {"--delay", "655351"},
        {"--map-mode", "political2"}, {"--codepage", "ebcdic"}}) {
    std::vector<std::string> args = {"--timelapse", gif};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(f.a10);
    const ReportRun r = Report(args);
    // Status 2 marks a command line that could not be understood, unlike the status 1 of a failed
    // write.
    EXPECT_EQ(r.status, 2) << options[0] << " " << options[1];
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
  // --timelapse with no save at all is also a bad command line.
  EXPECT_EQ(Report({"--timelapse", gif}).status, 2);
  EXPECT_FALSE(std::filesystem::exists(gif));
}

}  // namespace
}  // namespace varnak
