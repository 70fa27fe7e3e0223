// `varnak-report --timelapse`: fixture saves of one game, given in any order among saves
// of another game, of another map size and a file that is no save, written as a GIF and
// read back frame by frame against `--export WorldMap` of each save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "ui/history_saves.h"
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

// A save of the test game at `turn`: Aurelia's land grows along the southern row, one
// plot every ten turns, Brennus holds the north-east; at turn 30 a forest grows.
fixture::SaveFixture GameAt(int32_t turn) {
  fixture::SaveFixture s = SaveOf({"", turn});
  for (int x = 0; x < turn / 10 && x < 8; ++x) s.Map.At(x, 0).Owner = 0;
  s.Map.At(7, 5).Owner = 1;
  s.Map.At(6, 5).Owner = 1;
  s.Map.At(3, 3).TerrainType = 6;
  s.Map.At(3, 3).PlotType = 3;
  s.Map.At(5, 2).BonusType = 14;
  if (turn >= 30) s.Map.At(2, 4).FeatureType = 4;
  return s;
}

struct TestSaves {
  std::string a10, a20, a30, b40, rematch, small, notes;
};

// The game's saves and the others, written once into one folder.
const TestSaves& Saves() {
  static const TestSaves folder = [] {
    TestSaves f;
    f.a10 = WriteSave("timelapse", "a10.sav", GameAt(10));
    f.a20 = WriteSave("timelapse", "a20.sav", GameAt(20));
    f.a30 = WriteSave("timelapse", "a30.sav", GameAt(30));
    // Another line of the same game, parted at turn 15: a frame like the others.
    fixture::SaveFixture parted = GameAt(40);
    parted.Players[0].Tail.Score[15].Value += 9;
    f.b40 = WriteSave("timelapse", "b40.sav", parted);
    fixture::SaveFixture rematch = GameAt(25);
    rematch.Header.GameName = "Rematch";
    f.rematch = WriteSave("timelapse", "rematch.sav", rematch);
    fixture::SaveFixture small = GameAt(15);
    small.Map = fixture::MapFixture{};
    small.Map.Width = 5;
    small.Map.Height = 4;
    f.small = WriteSave("timelapse", "small.sav", small);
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
  const ReportRun r = Report({"--select", "WorldMapModeSelect=" + std::to_string(mode), "--export",
                              "WorldMap=" + png, save});
  EXPECT_EQ(r.status, 0) << r.err;
  if (!fixture::ReadBack(png, picture)) picture = {};
#else
  ui::FileListHost host;
  ui::TForm1 form(host);
  form.UserSelect("WorldMapModeSelect", mode);
  host.File = save;
  form.UserLoad();
  picture = form.WorldMap.Picture;
#endif
  return picture;
}

struct TimelapseCase {
  const char* name;
  std::vector<std::string> options;
  int mode;
  int scale;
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
  const std::string notesError = json::parse(Report({f.notes}).out)["load"]["error"];
  EXPECT_EQ(r.err, "varnak-report: left out " + f.notes + ": " + notesError + "\n" +
                       "varnak-report: left out " + f.rematch + ": another game than " + f.a20 + "\n" +
                       "varnak-report: left out " + f.small + ": a map of 5 x 4 plots, not 8 x 6 as " + f.a20 + "\n");

  const fixture::ReadGif back = fixture::ReadGifFile(gif);
  ASSERT_TRUE(back.Ok);
  EXPECT_TRUE(back.Loops);
  EXPECT_EQ(back.Width, 8 * c.scale);
  EXPECT_EQ(back.Height, 6 * c.scale);
  const std::vector<std::string> order = {f.a10, f.a20, f.a30, f.b40};
  ASSERT_EQ(back.Frames.size(), order.size());
  for (size_t k = 0; k < order.size(); ++k) {
    SCOPED_TRACE(order[k]);
    const ui::MapPicture expected = fixture::Scaled(ExportedMap(order[k], c.mode), c.scale);
    EXPECT_EQ(back.Frames[k].Picture.Width, expected.Width);
    EXPECT_TRUE(back.Frames[k].Picture.Rgb == expected.Rgb);
    EXPECT_EQ(back.Frames[k].DelayCentiseconds, c.delay);
  }
  // The frames differ where the forest grew.
  EXPECT_FALSE(back.Frames[1].Picture.Rgb == back.Frames[2].Picture.Rgb);
}

INSTANTIATE_TEST_SUITE_P(
    Options, Timelapse,
    testing::Values(TimelapseCase{"Defaults", {}, 0, 4, 50},
                    TimelapseCase{"Terrain", {"--map-mode", "terrain", "--scale", "1", "--delay", "250"}, 1, 1, 25},
                    TimelapseCase{"Resources", {"--map-mode", "resources", "--scale", "3", "--delay", "0"}, 2, 3, 0},
                    TimelapseCase{"PoliticalInCyrillic", {"--codepage", "cp1251", "--delay", "1234"}, 0, 4, 123}),
    fixture::CaseName());

#endif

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
  restricted.Header.AdminPassword = "referee";
  const std::string hidden = WriteSave("timelapse", "restricted.sav", restricted);
  r = Report({"--timelapse", gif, hidden});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "varnak-report: left out " + hidden + ": the save shows its reader no map\n" +
                       "varnak-report: no save gave a frame: " + gif + " was not written\n");

  const std::string folder = Folder("timelapse");  // a folder is no file to write
  r = Report({"--timelapse", folder, f.a10});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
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
    EXPECT_EQ(r.status, 2) << options[0] << " " << options[1];
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
  EXPECT_EQ(Report({"--timelapse", gif}).status, 2);
  EXPECT_FALSE(std::filesystem::exists(gif));
}

}  // namespace
}  // namespace varnak
