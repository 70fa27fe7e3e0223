// The History page's map: the kept frames of a line of play against the World page of
// each save loaded, the line a save's `follows` chain, Play, and the hover line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/form_fixture.h"
#include "ui/history_reader.h"
#include "ui/history_saves.h"

namespace varnak {
namespace {

using fixture::FormFixture;

struct LineFolder {
  std::string a10, a20, a30, b25;
};

// A game whose land grows, and a line played again from a10 that parts at turn 15; a30
// holds a city.
const LineFolder& Saves() {
  // The static lambda writes the four saves once per process, and every test shares them.
  static const LineFolder folder = [] {
    LineFolder f;
    f.a10 = WriteSave("histmap", "a10.sav", GameAt(10));
    f.a20 = WriteSave("histmap", "a20.sav", GameAt(20));
    fixture::SaveFixture a30 = GameAt(30);
    fixture::CityFixture roma;
    roma.X = 1;
    roma.Y = 0;
    roma.Name = "Roma";
    a30.Players[0].Cities.push_back(roma);
    f.a30 = WriteSave("histmap", "a30.sav", a30);
    fixture::SaveFixture b25 = GameAt(25);
    // Changing one of b25's score entries makes it disagree with a20 and a30 there, which is where
    // the line parts.
    b25.Players[0].Tail.Score[15].Value += 9;
    f.b25 = WriteSave("histmap", "b25.sav", b25);
    return f;
  }();
  return folder;
}

void ReadFolder(ui::TForm1& form) {
  // Saves() runs first so the folder holds the files before it is read.
  Saves();
  const std::string paths[] = {Folder("histmap")};
  form.UserReadHistory(ui::ReadHistory(paths, form.Encoding()));
}

// The World page of `save` loaded on its own, in `mode`.
struct Loaded {
  ui::FileListHost host;
  ui::TForm1 form{host};
  // The mode is chosen before loading, so the World page is drawn in that mode when the save
  // arrives.
  Loaded(const std::string& save, int mode) {
    form.UserSelect("WorldMapModeSelect", mode);
    host.File = save;
    form.UserLoad();
  }
};

// The legend is flattened to "text R,G,B" strings so that a mismatch prints readably.
std::vector<std::string> Legend(const ui::MapControl& map) {
  std::vector<std::string> entries;
  for (const ui::LegendEntry& e : map.Legend)
    entries.push_back(e.Text.English() + " " + std::to_string(e.Swatch.R) + "," + std::to_string(e.Swatch.G) + "," +
                      std::to_string(e.Swatch.B));
  return entries;
}

// The row of HistoryGrid that shows `file`.
int RowOf(const ui::TForm1& form, const std::string& file) {
  // Row 0 holds headers, so the search starts at 1. -1 means the file is not listed.
  for (int row = 1; row < form.HistoryGrid.Rows; ++row)
    if (form.HistoryFileAt(row) == file) return row;
  return -1;
}

TEST(HistoryMap, EachFrameOfTheLineIsTheWorldPageOfItsSaveAndNoneLoadsIt) {
  FormFixture f;
  ReadFolder(f.Form);
  const LineFolder& s = Saves();
  ASSERT_EQ(f.Form.LastLoad().File, s.a30);
  const std::vector<std::string> line = {s.a10, s.a20, s.a30};
  for (int mode = 0; mode < ui::kMapModeCount; ++mode) {
    SCOPED_TRACE(ui::kMapModeNames[static_cast<size_t>(mode)]);
    EXPECT_TRUE(f.Form.UserSelect("HistoryMapModeSelect", mode));
    // Maximum 2 means three frames: a10, a20 and a30. b25 is not on a30's line.
    ASSERT_EQ(f.Form.HistoryFrameSlider.Maximum, 2) << "the shown save's line";
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_TRUE(f.Form.UserSlide("HistoryFrameSlider", frame));
      const Loaded loaded(line[static_cast<size_t>(frame)], mode);
      const ui::MapControl& kept = f.Form.HistoryMap;
      const ui::MapControl& world = loaded.form.WorldMap;
      EXPECT_EQ(kept.Mode, world.Mode);
      ASSERT_EQ(kept.Picture.Width, world.Picture.Width);
      EXPECT_EQ(kept.Picture.Height, world.Picture.Height);
      EXPECT_TRUE(kept.Picture.Rgb == world.Picture.Rgb) << "frame " << frame;
      EXPECT_EQ(Legend(kept), Legend(world)) << "frame " << frame;
      ASSERT_EQ(kept.Cities.size(), world.Cities.size());
      for (size_t c = 0; c < kept.Cities.size(); ++c) EXPECT_EQ(kept.Cities[c].Name, world.Cities[c].Name);
      // The hover line is the World page's, plot by plot.
      for (int32_t y = 0; y < world.Picture.Height; ++y)
        for (int32_t x = 0; x < world.Picture.Width; ++x)
          ASSERT_EQ(f.Form.MapPlotDescription("HistoryMap", x, y).English(), loaded.form.PlotDescription(x, y).English())
              << "frame " << frame << " at " << x << ", " << y;
      // x equal to the width is one past the last column and gives an empty description.
      EXPECT_TRUE(f.Form.HistoryPlotDescription(world.Picture.Width, 0).Empty()) << "off the picture";
    }
  }
  EXPECT_EQ(f.Form.LastLoad().File, s.a30) << "moving through the frames loads nothing";
  EXPECT_EQ(f.Form.HistoryFrameSlider.Caption.English(), "Turn 30, 2800BC (3 of 3)");
  // Plot (1, 0) is where a30's city was placed, so the last frame shows it in the hover line.
  EXPECT_NE(f.Form.MapPlotDescription("HistoryMap", 1, 0).English().find("city: Roma (Aurelia)"), std::string::npos);
}

TEST(HistoryMap, TheLineIsTheChosenSavesFollowsChain) {
  FormFixture f;
  ReadFolder(f.Form);
  const LineFolder& s = Saves();
  struct Case {
    const std::string* chosen;
    std::vector<std::string> captions;
  };
  // b25 follows a10, so its line skips a20 and has two frames. a10 alone has one frame.
  const Case cases[] = {
      {&s.b25, {"Turn 10, 3600BC (1 of 2)", "Turn 25, 3000BC (2 of 2)"}},  // played again from a10
      {&s.a20, {"Turn 10, 3600BC (1 of 2)", "Turn 20, 3200BC (2 of 2)"}},
      {&s.a10, {"Turn 10, 3600BC (1 of 1)"}},
      {&s.a30, {"Turn 10, 3600BC (1 of 3)", "Turn 20, 3200BC (2 of 3)", "Turn 30, 2800BC (3 of 3)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.chosen);
    ASSERT_TRUE(f.Form.UserChooseRow("HistoryGrid", RowOf(f.Form, *c.chosen)));
    const ui::SliderControl& slider = f.Form.HistoryFrameSlider;
    EXPECT_EQ(slider.Value, slider.Maximum) << "the chosen save first";
    // A line of one frame leaves the slider disabled.
    EXPECT_EQ(slider.Enabled, c.captions.size() > 1);
    std::vector<std::string> captions;
    for (int frame = 0; frame <= slider.Maximum; ++frame) {
      f.Form.UserSlide("HistoryFrameSlider", frame);
      captions.push_back(slider.Caption.English());
    }
    EXPECT_EQ(captions, c.captions);
  }
  EXPECT_FALSE(f.Form.UserChooseRow("HistoryGrid", 0)) << "the headers are no save";
  // Rows run 1 to 4 for the four saves, so 5 is past the end.
  EXPECT_FALSE(f.Form.UserChooseRow("HistoryGrid", 5));
  EXPECT_EQ(f.Form.LastLoad().File, s.a30) << "choosing a row loads nothing";
}

TEST(HistoryMap, PlayStepsAtTheChosenPaceAndStopsAtTheLinesEnd) {
  FormFixture f;
  ReadFolder(f.Form);
  ui::TForm1& form = f.Form;
  EXPECT_EQ(form.HistoryFrameMs(), 500) << "the timelapse's own pace first";
  EXPECT_TRUE(form.UserSelect("HistorySpeedSelect", 3));
  // Speed choice 3 gives a quarter of the 500 ms default.
  EXPECT_EQ(form.HistoryFrameMs(), 125);

  // Play at the line's end starts it again from its first save.
  ASSERT_TRUE(form.UserPress("HistoryPlayButton"));
  EXPECT_TRUE(form.HistoryPlaying);
  EXPECT_STREQ(form.HistoryPlayButton.Caption, "Pause");
  // Reading the folder leaves the slider on the last frame, so Play restarts from 0.
  EXPECT_EQ(form.HistoryFrameSlider.Value, 0);
  form.UserPlayStep();
  EXPECT_EQ(form.HistoryFrameSlider.Value, 1);
  EXPECT_TRUE(form.HistoryPlaying);
  form.UserPlayStep();
  EXPECT_EQ(form.HistoryFrameSlider.Value, 2);
  EXPECT_FALSE(form.HistoryPlaying) << "the last frame stops it";
  EXPECT_STREQ(form.HistoryPlayButton.Caption, "Play");
  // A step after playing stopped leaves the frame where it is.
  form.UserPlayStep();
  EXPECT_EQ(form.HistoryFrameSlider.Value, 2);

  // Pause keeps the frame; a save of one frame has nothing to play.
  form.UserSlide("HistoryFrameSlider", 0);
  form.UserPress("HistoryPlayButton");
  form.UserPlayStep();
  form.UserPress("HistoryPlayButton");
  EXPECT_FALSE(form.HistoryPlaying);
  EXPECT_EQ(form.HistoryFrameSlider.Value, 1);
  form.UserChooseRow("HistoryGrid", RowOf(form, Saves().a10));
  // a10's line has one frame, so Play is disabled and pressing it reports false.
  EXPECT_FALSE(form.HistoryPlayButton.Enabled);
  EXPECT_FALSE(form.UserPress("HistoryPlayButton"));
  EXPECT_FALSE(form.HistoryPlaying);
}

TEST(HistoryMap, AFollowedSaveJoinsWithItsMap) {
  FormFixture f;
  const LineFolder& s = Saves();
  // No folder is read; following makes each later load join the history.
  f.Form.FollowingFolder(true);
  for (const std::string* save : {&s.a10, &s.a20}) {
    f.Host.NextFile = *save;
    f.Form.UserLoad();
  }
  EXPECT_EQ(f.Form.HistoryFrameSlider.Maximum, 1);
  ASSERT_EQ(f.Form.History.Maps().size(), 2u);
  ASSERT_TRUE(f.Form.History.Maps()[0].has_value() && f.Form.History.Maps()[1].has_value());
  // a10 and a20 hold the same cities; only a30 adds Roma.
  EXPECT_EQ(f.Form.History.Maps()[0]->Cities, f.Form.History.Maps()[1]->Cities) << "the same cities kept once";
  f.Form.UserSlide("HistoryFrameSlider", 0);
  const Loaded loaded(s.a10, 0);
  // Frame 0 must be a10's World page in mode 0, since no mode was selected.
  EXPECT_TRUE(f.Form.HistoryMap.Picture.Rgb == loaded.form.WorldMap.Picture.Rgb);
}

}  // namespace
}  // namespace varnak
