/*
 * Tests the World page's map and the Cities grid by building a GameModel from TwoPlayerModel,
 * showing it in a FormFixture and reading back the form's controls. Map modes are changed through
 * the user-facing select, then pixels, legend entries and plot descriptions are checked against
 * the MapPalette, which takes its player colours from the History chart's series. Plot tables are
 * indexed At(row, column) with row 0 in the south, while picture rows run from the top, so every
 * pixel lookup flips y. Later tests load models with cities and check the grid's listing, sorting,
 * persistence across loads and the request to open a city's plot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "support/case_name.h"
#include "ui/form_fixture.h"
#include "ui/save_history_text.h"
#include "ui/world_map.h"

namespace varnak {
namespace {

using fixture::FormFixture;
using fixture::TwoPlayerModel;
using ui::Color;

// Pixels are compared to these directly, so they must stay equal to the History chart's series
// colours for those slots.
constexpr Color kRedPlayer{255, 0, 0};  // the Graph page's colours of slots 0, 1 and 18
constexpr Color kBluePlayer{0, 0, 255};
constexpr Color kBlackPlayer{0, 0, 0};

// Only the first four fields are set by aggregate order; owner defaults to 255, which these tests
// treat as unowned, and -1 feature or bonus reads as none (see the "no feature, no resource"
// description).
TPlotRec Plot(int16_t type, int16_t terrain, int16_t feature = -1, int16_t bonus = -1, uint8_t owner = 255) {
  TPlotRec p{type, terrain, feature, bonus};
  p.Owner = owner;
  return p;
}

// A 4 x 3 map; row 0 is the south. Every plot grassland flat unless set.
GameModel MapModel(int32_t width = 4, int32_t height = 3) {
  // Starts from the two-player model so owners 0 and 1 have names and chart colours.
  GameModel m = TwoPlayerModel();
  m.MapWidth = width;
  m.MapHeight = height;
  // The table is resized to the header's sides before filling, so every cell is a fresh Plot(2, 0)
  // with owner 255.
  m.PlotTable.Resize(width, height);
  for (TPlotRec& p : m.PlotTable.Cells) p = Plot(2, 0);
  return m;
}

// Plot y counts from the south but picture rows count from the top; with Height 3, plot row 0 is
// picture row 2.
Color PixelOfPlot(const ui::MapControl& map, int32_t x, int32_t y) {
  return map.Picture.Pixel(x, map.Picture.Height - 1 - y);
}

// Goes through UserSelect with the mode's integer as the list index, as a user would, so the
// form's own index-to-mode mapping is exercised.
void SelectMode(FormFixture& f, ui::MapMode mode) {
  f.Form.UserSelect("WorldMapModeSelect", static_cast<int>(mode));
}

// Political is the mode shown without any selection.
TEST(WorldMap, PoliticalUsesTheGraphColoursAndFadesTheRestNorthUp) {
  FormFixture f;
  GameModel m = MapModel();
  m.PlotTable.At(0, 0) = Plot(2, 0, -1, -1, 0);   // south-west: player 0
  m.PlotTable.At(2, 3) = Plot(3, 6, -1, -1, 1);   // north-east: player 1, water
  m.PlotTable.At(2, 0) = Plot(1, 1, 4, -1, 18);   // north-west: the last slot
  m.PlotTable.At(1, 1) = Plot(2, 0, -1, -1, 19);  // an owner no player has
  f.Show(m);
  const ui::MapControl& map = f.Form.WorldMap;
  EXPECT_EQ(map.Mode, "Political");
  ASSERT_EQ(map.Picture.Width, 4);
  ASSERT_EQ(map.Picture.Height, 3);
  // Three bytes per plot: 4 * 3 plots * 3 = 36.
  ASSERT_EQ(map.Picture.Rgb.size(), 4u * 3 * 3);
  EXPECT_EQ(map.Picture.Pixel(0, 2), kRedPlayer);  // the bottom row is row 0
  EXPECT_EQ(map.Picture.Pixel(3, 0), kBluePlayer);  // the top row is the last
  EXPECT_EQ(map.Picture.Pixel(0, 0), kBlackPlayer);
  // Owner 19 is nobody: the same faded grassland as an unowned plot.
  EXPECT_EQ(PixelOfPlot(map, 1, 1), PixelOfPlot(map, 2, 1));
  // Guards against an out-of-range owner being read as slot 0.
  EXPECT_NE(PixelOfPlot(map, 1, 1), Color(f.Form.HistoryChart.Series[0].LineColor));
}

// Every code a plot may hold, in every mode: the same codes give the same colour,
// faded terrain is never a player's colour nor a resource's mark, codes outside the
// tables show "unknown".
TEST(MapPalette, KeepsMarksApartForEveryCode) {
  FormFixture f;
  // Each slot's colour is its History chart series line colour, so the palette and the graph
  // agree.
  std::array<Color, kSlotCount> players{};
  for (size_t s = 0; s < players.size(); ++s) players[s] = f.Form.HistoryChart.Series[s].LineColor;
  const ui::MapPalette palette(players);
  std::vector<Color> marks(players.begin(), players.end());
  // Marks are every colour that carries meaning: each player's and each resource kind's.
  for (int k = 0; k < ui::kResourceKinds; ++k) marks.push_back(ui::ResourceKindColour(static_cast<ui::ResourceKind>(k)));
  // Each loop runs one code past the known range on both sides: types 0..3, terrains 0..8,
  // features up to 5.
  for (int16_t type = -1; type <= 4; ++type) {
    for (int16_t terrain = -1; terrain <= 9; ++terrain) {
      for (int16_t feature = -2; feature <= 6; ++feature) {
        const TPlotRec p = Plot(type, terrain, feature);
        const Color faded = palette.Faded(p);
        EXPECT_EQ(std::count(marks.begin(), marks.end(), faded), 0) << type << " " << terrain << " " << feature;
        EXPECT_NE(faded, ui::kUnknownCodeColour);
        // Any negative feature means no feature, so feature -2 still counts as known terrain.
        const bool known = type >= 0 && type <= 3 && terrain >= 0 && terrain <= 8 && feature <= 5;
        EXPECT_EQ(palette.Terrain(p) == ui::kUnknownCodeColour, !known) << type << " " << terrain << " " << feature;
        // These plots have no bonus and no owner, so Resource and Political modes fall back to the
        // faded terrain.
        EXPECT_EQ(palette.Resource(p), faded);
        EXPECT_EQ(palette.Political(p), faded);
        // Owned plots take the slot colour whatever their codes, even codes Terrain mode calls
        // unknown.
        for (uint8_t owner : {uint8_t{0}, uint8_t{7}, uint8_t{18}})
          EXPECT_EQ(palette.Political(Plot(type, terrain, feature, -1, owner)), players[owner]);
      }
    }
  }
  // Peaks and hills stand apart from flat land of the same terrain, and so does
  // each feature; no two features look alike.
  std::vector<Color> looks = {palette.Terrain(Plot(2, 0)), palette.Terrain(Plot(1, 0)), palette.Terrain(Plot(0, 0))};
  // Six features on flat grassland, joined with grassland flat, hill and peak: nine looks that
  // must all differ.
  for (int16_t feature = 0; feature < 6; ++feature) looks.push_back(palette.Terrain(Plot(2, 0, feature)));
  // Sorted by RGB so that any two equal colours end up next to each other for adjacent_find.
  std::sort(looks.begin(), looks.end(), [](Color a, Color b) { return std::tie(a.R, a.G, a.B) < std::tie(b.R, b.G, b.B); });
  EXPECT_EQ(std::adjacent_find(looks.begin(), looks.end()), looks.end());
}

// Every picture is drawn through the plot codes: the window's, and a frame drawn from a
// kept map, are each plot's colour in the palette, north up, for every code a plot may
// hold.
TEST(WorldMap, AFrameOfAKeptMapIsTheWindowsPictureInEveryMode) {
  FormFixture f;
  // A non-square 17 x 23 map, so swapped x and y would fail the size and pixel checks.
  GameModel m = MapModel(17, 23);
  uint32_t seed = 7;
  for (TPlotRec& p : m.PlotTable.Cells) {
    // Linear congruential step from a fixed seed, so each run draws the same map.
    seed = seed * 1664525u + 1013904223u;
    // Fields come from separate bit ranges: type -2..5, terrain -2..13, feature -1..6, bonus
    // -20..43, and an owner from the top six bits when below 24, else 255, so codes fall both
    // inside and outside every table.
    p = Plot(static_cast<int16_t>(static_cast<int>(seed >> 8 & 7) - 2), static_cast<int16_t>(static_cast<int>(seed >> 12 & 15) - 2),
             static_cast<int16_t>(static_cast<int>(seed >> 16 & 7) - 1), static_cast<int16_t>(static_cast<int>(seed >> 20 & 63) - 20),
             static_cast<uint8_t>(seed >> 26 < 24 ? seed >> 26 : 255));
  }
  f.Show(m);
  // Built from the chart the same way as the window's, so its colours can be compared to shown
  // pixels.
  const ui::MapPalette palette = ui::ChartPalette(f.Form.HistoryChart);
  MapKeeper keeper;
  for (int mode = 0; mode < ui::kMapModeCount; ++mode) {
    SCOPED_TRACE(mode);
    SelectMode(f, static_cast<ui::MapMode>(mode));
    const ui::MapPicture& shown = f.Form.WorldMap.Picture;
    ASSERT_EQ(shown.Width, 17);
    ASSERT_EQ(shown.Height, 23);
    // Every plot of the window's picture must equal the palette's colour for that mode, after the
    // north-up flip.
    for (int32_t y = 0; y < 23; ++y)
      for (int32_t x = 0; x < 17; ++x)
        ASSERT_EQ(PixelOfPlot(f.Form.WorldMap, x, y), palette.Of(static_cast<ui::MapMode>(mode), m.PlotTable.At(y, x)))
            << x << " " << y;
    // Non-null only while the World page is shown (see the WorldPages test).
    const PlotCodes* codes = ui::ShownPlotCodes(f.Form);
    ASSERT_NE(codes, nullptr);
    PlotCodes unpacked;
    // Keep and Unpack round-trip the codes; a frame drawn from the unpacked copy must match the
    // window byte for byte.
    keeper.Keep(*codes).Unpack(unpacked);
    const ui::MapPicture frame = ui::DrawMapPicture(unpacked, static_cast<ui::MapMode>(mode), palette);
    EXPECT_EQ(frame.Width, shown.Width);
    EXPECT_TRUE(frame.Rgb == shown.Rgb);
    // No mode may use more distinct colours than kMostModeColours.
    EXPECT_LE(palette.Mode(static_cast<ui::MapMode>(mode)).Colours.size(), ui::kMostModeColours);
  }
}

// One bonus code and the resource kind its mark must show.
struct ResourceCase {
  const char* name;
  int16_t bonus;
  ui::ResourceKind kind;
};

class ResourceMark : public testing::TestWithParam<ResourceCase> {};

TEST_P(ResourceMark, ShowsTheKindOfTheResource) {
  const ResourceCase& c = GetParam();
  // All-black player colours: the resource mark must not depend on them.
  const ui::MapPalette palette(std::array<Color, kSlotCount>{});
  EXPECT_EQ(palette.Resource(Plot(2, 0, -1, c.bonus)), ui::ResourceKindColour(c.kind));
  // On an owned water plot with a feature, the resource mark still wins in Resources mode.
  EXPECT_EQ(palette.Resource(Plot(3, 6, 0, c.bonus, 3)), ui::ResourceKindColour(c.kind));
}

// Each pair is the first and last code of a kind: 8 and 9, 19 and 20, 31 and 32 are neighbours of
// different kinds, and 35 is unknown, so any shifted boundary fails.
INSTANTIATE_TEST_SUITE_P(Kinds, ResourceMark,
                         testing::Values(ResourceCase{"Aluminum", 0, ui::ResourceKind::Strategic},
                                         ResourceCase{"Uranium", 8, ui::ResourceKind::Strategic},
                                         ResourceCase{"Banana", 9, ui::ResourceKind::Food},
                                         ResourceCase{"Wheat", 19, ui::ResourceKind::Food},
                                         ResourceCase{"Dye", 20, ui::ResourceKind::Luxury},
                                         ResourceCase{"Whale", 31, ui::ResourceKind::Luxury},
                                         ResourceCase{"Drama", 32, ui::ResourceKind::Culture},
                                         ResourceCase{"Movies", 34, ui::ResourceKind::Culture}),
                         fixture::CaseName());

TEST(WorldMap, ModesPictureTheSameCodesAlikeAndTheChoicePersists) {
  FormFixture f;
  GameModel m = MapModel();
  m.PlotTable.At(0, 0) = Plot(1, 1, 4, 4, 0);
  // Two plots with the same codes but different owners must look alike outside Political mode.
  m.PlotTable.At(2, 3) = Plot(1, 1, 4, 4, 1);  // the same codes, another owner
  m.PlotTable.At(1, 2) = Plot(2, 0, -1, 35);   // a resource no table has
  m.PlotTable.At(1, 3) = Plot(9, 0);           // a plot type no table has
  f.Show(m);
  SelectMode(f, ui::MapMode::Terrain);
  const ui::MapControl& map = f.Form.WorldMap;
  EXPECT_EQ(map.Mode, "Terrain");
  EXPECT_EQ(PixelOfPlot(map, 0, 0), PixelOfPlot(map, 3, 2));
  EXPECT_EQ(PixelOfPlot(map, 3, 1), ui::kUnknownCodeColour);
  // Column 2, row 1 carries the unknown resource yet matches a plain grassland plot in Terrain
  // mode.
  EXPECT_EQ(PixelOfPlot(map, 2, 1), PixelOfPlot(map, 1, 1));  // the resource does not show here

  SelectMode(f, ui::MapMode::Resources);
  EXPECT_EQ(PixelOfPlot(map, 0, 0), ui::ResourceKindColour(ui::ResourceKind::Strategic));  // Iron
  // An unknown bonus shows the unknown colour only in Resources mode, so it differs from a plain
  // plot.
  EXPECT_EQ(PixelOfPlot(map, 2, 1), ui::kUnknownCodeColour);
  EXPECT_NE(PixelOfPlot(map, 1, 1), PixelOfPlot(map, 2, 1));

  f.Show(MapModel());  // a new load keeps the mode the user chose
  // Index 2 is the Resources mode chosen before the reload.
  EXPECT_EQ(f.Form.WorldMapModeSelect.Selected, 2);
  EXPECT_EQ(map.Mode, "Resources");
  // An index past the list falls back to the first mode, Political.
  f.Form.UserSelect("WorldMapModeSelect", 7);  // no such entry: the first mode
  EXPECT_EQ(map.Mode, "Political");
}

TEST(WorldMap, LegendNamesThePlayersAsTheLeadersGridDoes) {
  FormFixture f;
  GameModel m = MapModel();
  // The name holds a single byte beyond ASCII; the legend must show it as the same UTF-8 text the
  // Leaders grid shows.
  m.SlotTable[1].SlotName = "Br\xe9nnus";
  // Slot 5 has no name but owns a plot, so it gets the third legend entry with its chart colour.
  m.PlotTable.At(0, 0).Owner = 5;  // a nameless slot that owns land still has a colour
  f.Show(m);
  const auto& legend = f.Form.WorldMap.Legend;
  ASSERT_GE(legend.size(), 3u);
  EXPECT_EQ(legend[0].Text.English(), f.Form.LeadersGrid.Cell(1, 1));
  EXPECT_EQ(legend[0].Swatch, kRedPlayer);
  EXPECT_EQ(legend[1].Text.English(), "Br\u00e9nnus");
  EXPECT_EQ(legend[1].Text.English(), f.Form.LeadersGrid.Cell(1, 2));
  EXPECT_EQ(legend[1].Swatch, kBluePlayer);
  EXPECT_EQ(legend[2].Swatch, f.Form.HistoryChart.Series[5].LineColor);
  SelectMode(f, ui::MapMode::Resources);
  // In Resources mode the legend lists resource kinds instead of players, Strategic first.
  EXPECT_EQ(legend[0].Text.English(), "Strategic resource");
}

struct VisibilityCase {
  const char* name;
  // Applied to the model before Show, so each case changes only what hides or shows the pages.
  void (*edit)(GameModel&);
  bool shown;
};

class WorldPages : public testing::TestWithParam<VisibilityCase> {};

// Shown with the analysis pages, unless the view is restricted; hidden pages hold
// no map and no city.
TEST_P(WorldPages, FollowTheAnalysisPagesAndTheRestriction) {
  FormFixture f;
  GameModel m = MapModel();
  // City fields run name, X, Y, founding turn, population, culture in hundredths (see the
  // CitiesGrid tests).
  m.PlayerCities[0].push_back({"Roma", 1, 1, 0, 3, 100});
  GetParam().edit(m);
  f.Show(m);
  const bool shown = GetParam().shown;
  EXPECT_EQ(f.Form.Pages[ui::kWorldPage].Visible, shown);
  EXPECT_EQ(f.Form.Pages[ui::kCitiesPage].Visible, shown);
  EXPECT_EQ(f.Form.WorldMap.Picture.Width, shown ? 4 : 0);
  EXPECT_EQ(f.Form.WorldMap.Cities.size(), shown ? 1u : 0u);
  // The row count includes the header row, so 2 means one city listed.
  EXPECT_EQ(f.Form.CitiesGrid.Rows, shown ? 2 : 1);
  // Hidden pages give no description even for a plot inside the map.
  EXPECT_EQ(f.Form.PlotDescription(1, 1).Empty(), !shown);
  EXPECT_EQ(ui::ShownPlotCodes(f.Form) != nullptr, shown);
}

INSTANTIATE_TEST_SUITE_P(
    Views, WorldPages,
    testing::Values(VisibilityCase{"PlainGame", [](GameModel&) {}, true},
                    VisibilityCase{"RestrictedView", [](GameModel& m) {
                                     // A restricted view with game state 0 hides both pages.
                                     m.AdminPassword = "secret";
                                     m.GameState = 0;
                                   }, false},
                    VisibilityCase{"FifthText", [](GameModel& m) { m.SlotTable[1].SlotFifthText = "x"; }, false},
                    VisibilityCase{"GameTypeThree", [](GameModel& m) { m.GameType = 3; }, false}),
    fixture::CaseName());

struct SizeCase {
  const char* name;
  int32_t width, height;
  // The sides the picture must take after the table is clamped.
  int32_t heldWidth, heldHeight;
};

class MapSizes : public testing::TestWithParam<SizeCase> {};

// Whatever the header says, the picture is the held table: nothing for a map of no
// plots, never more than the table.
TEST_P(MapSizes, PictureTheHeldTable) {
  const SizeCase& c = GetParam();
  FormFixture f;
  GameModel m = TwoPlayerModel();
  m.MapWidth = c.width;
  m.MapHeight = c.height;
  // The held table is the header's sides clamped to 0..kPlotTableSide, so negative sides hold no
  // plots.
  m.PlotTable.Resize(std::clamp(c.width, 0, kPlotTableSide), std::clamp(c.height, 0, kPlotTableSide));
  // X equals the held width, one column past the last, so the city is listed but never drawn.
  m.PlayerCities[1].push_back({"Far", c.heldWidth, 0, 0, 1, 0});  // just off the table
  f.Show(m);
  const ui::MapPicture& picture = f.Form.WorldMap.Picture;
  EXPECT_EQ(picture.Width, c.heldWidth);
  EXPECT_EQ(picture.Height, c.heldHeight);
  EXPECT_EQ(picture.Rgb.size(), static_cast<size_t>(c.heldWidth) * static_cast<size_t>(c.heldHeight) * 3);
  EXPECT_TRUE(f.Form.WorldMap.Cities.empty());
  // Descriptions outside the held table are empty on both the high and the negative side.
  EXPECT_TRUE(f.Form.PlotDescription(c.heldWidth, 0).Empty());
  EXPECT_TRUE(f.Form.PlotDescription(-1, 0).Empty());
  EXPECT_EQ(f.Form.CitiesGrid.Cell(3, 1), std::to_string(c.heldWidth));  // still listed
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapSizes,
                         testing::Values(SizeCase{"NoPlots", 0, 0, 0, 0},
                                         SizeCase{"OnePlot", 1, 1, 1, 1},
                                         SizeCase{"OneRow", 500, 1, 500, 1},
                                         SizeCase{"NegativeSides", -4, -9, 0, 0},
                                         SizeCase{"LargerThanTheTable", 640, 520, 500, 500}),
                         fixture::CaseName());

TEST(WorldMap, DescribesThePlotUnderTheCursor) {
  FormFixture f;
  GameModel m = MapModel();
  m.PlotTable.At(2, 1) = Plot(1, 1, 4, 4, 1);
  // Every code beyond the tables and owner 19 give "Unknown" fields and "owner: nobody".
  m.PlotTable.At(0, 3) = Plot(7, 12, 6, 40, 19);
  // A city on the plot adds its name and its owner's name to the description.
  m.PlayerCities[1].push_back({"Alesia", 1, 2, 30, 4, 250});
  f.Show(m);
  EXPECT_EQ(f.Form.PlotDescription(1, 2).English(), "X 1, Y 2: Hill, Plains, Forest, Iron; owner: Brennus; city: Alesia (Brennus)");
  EXPECT_EQ(f.Form.PlotDescription(3, 0).English(), "X 3, Y 0: Unknown, Unknown, Unknown, Unknown; owner: nobody");
  EXPECT_EQ(f.Form.PlotDescription(0, 0).English(), "X 0, Y 0: Flat, Grassland, no feature, no resource; owner: nobody");
  ASSERT_EQ(f.Form.WorldMap.Cities.size(), 1u);
  EXPECT_EQ(f.Form.WorldMap.Cities[0].Name, "Alesia");
}

GameModel CitiesModel() {
  GameModel m = MapModel(8, 6);
  // With start turn 0, turn 0 shows as 4000BC and turn 40 as 2400BC.
  m.StartTurn = 0;
  m.PlayerCities[1] = {{"Bibracte", 5, 4, 10, 9, 1234}, {"Alesia", 6, 1, 40, 100, 5}};
  m.PlayerCities[0] = {{"Roma", 2, 3, 0, 10, 90050}};
  // Slot 18's city has negative X, a Y far off the map and negative population and culture, to
  // test formatting of odd values.
  m.PlayerCities[18] = {{"Camp", -3, 70000, 200, -1, -250}};
  return m;
}

// Row 0 holds headers, so only city rows are gathered.
std::vector<std::string> Column(const ui::GridControl& grid, int column) {
  std::vector<std::string> cells;
  for (int r = 1; r < grid.Rows; ++r) cells.push_back(grid.Cell(column, r));
  return cells;
}

TEST(CitiesGrid, ListsEveryCityBySlotThenFileOrder) {
  FormFixture f;
  f.Show(CitiesModel());
  const ui::GridControl& g = f.Form.CitiesGrid;
  ASSERT_EQ(g.Rows, 5);
  const std::vector<std::string> headers = {"\u2116", "City", "Owner", "X", "Y", "Founded", "Population", "Culture"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(g.Cell(c, 0), headers[static_cast<size_t>(c)]);
  // Culture 90050 is shown in hundredths as 900.50, right-aligned to nine characters.
  const std::vector<std::string> roma = {"1", "Roma", "Aurelia", "2", "3", " 4000BC", "10", "   900.50"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(g.Cell(c, 1), roma[static_cast<size_t>(c)]) << c;
  // Listed by slot, then in each slot's file order: slot 0, both slot 1 cities, slot 18.
  EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"Roma", "Bibracte", "Alesia", "Camp"}));
  EXPECT_EQ(Column(g, 5)[2], " 2400BC");  // the replay log's date of turn 40
  EXPECT_EQ(Column(g, 4)[3], "70000");
  // Culture -250 becomes -2.50 with the same padding.
  EXPECT_EQ(Column(g, 7)[3], "    -2.50");
  EXPECT_EQ(f.Form.Model().ElapsedTurns, 100);  // the dates leave the graph's turns alone
}

TEST(CitiesGrid, SortsNumbersAsNumbersAndAgainReversed) {
  FormFixture f;
  f.Show(CitiesModel());
  ui::TForm1& w = f.Form;
  ASSERT_TRUE(w.UserSortGrid("CitiesGrid", 6));
  // Numeric order puts 9 before 10 and 100, which text order would not.
  EXPECT_EQ(Column(w.CitiesGrid, 6), (std::vector<std::string>{"-1", "9", "10", "100"}));
  // A second click on the same column reverses it.
  ASSERT_TRUE(w.UserSortGrid("CitiesGrid", 6));
  EXPECT_EQ(Column(w.CitiesGrid, 6), (std::vector<std::string>{"100", "10", "9", "-1"}));
  ASSERT_TRUE(w.UserSortGrid("CitiesGrid", 1));
  EXPECT_EQ(Column(w.CitiesGrid, 1), (std::vector<std::string>{"Alesia", "Bibracte", "Camp", "Roma"}));
  // A first click on a new column sorts ascending: cultures -250, 5, 1234, 90050 belong to rows
  // numbered 4, 3, 2, 1.
  ASSERT_TRUE(w.UserSortGrid("CitiesGrid", 7));
  EXPECT_EQ(Column(w.CitiesGrid, 0), (std::vector<std::string>{"4", "3", "2", "1"}));
  // Column 8 is past the eight columns and TechGrid is not this grid, so both are refused.
  EXPECT_FALSE(w.UserSortGrid("CitiesGrid", 8));
  EXPECT_FALSE(w.UserSortGrid("TechGrid", 1));
  f.Show(CitiesModel());  // the order chosen stays for the next load
  EXPECT_EQ(Column(w.CitiesGrid, 0), (std::vector<std::string>{"4", "3", "2", "1"}));
  ASSERT_TRUE(w.UserSortGrid("CitiesGrid", 0));
  EXPECT_EQ(Column(w.CitiesGrid, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(CitiesGrid, OpeningACityAsksForTheWorldPageOnItsPlot) {
  FormFixture f;
  f.Show(CitiesModel());
  ui::TForm1& w = f.Form;
  ASSERT_TRUE(w.UserSortGrid("CitiesGrid", 1));  // Alesia first
  // Only a successful open may advance the serial.
  const uint32_t serial = w.PageRequestSerial;
  ASSERT_TRUE(w.UserOpenCity(1));
  EXPECT_EQ(w.RequestedPage, ui::kWorldPage);
  EXPECT_EQ(w.PageRequestSerial, serial + 1);
  // Alesia sits at X 6, Y 1 in CitiesModel.
  EXPECT_EQ(w.WorldMap.FocusX, 6);
  EXPECT_EQ(w.WorldMap.FocusY, 1);
  // Row 0 is the header and row 5 is past the four cities, so both fail and leave the serial
  // alone.
  EXPECT_FALSE(w.UserOpenCity(0));
  EXPECT_FALSE(w.UserOpenCity(5));
  EXPECT_EQ(w.PageRequestSerial, serial + 1);
}

TEST(CitiesGrid, ALoadedSaveListsItsCities) {
  FormFixture f;
  fixture::SaveFixture s = fixture::SaveFixture::Basic();
  s.Players[1].Cities.resize(2);
  s.Players[1].Cities[1].Name = "Second";
  s.Players[1].Cities[1].Population = 17;
  s.Players[0].Cities.clear();
  // A negative city count must not hide the other player's cities or stop the load.
  s.Players[0].Head.CityCountField = -3;
  f.Load(s);
  const ui::GridControl& g = f.Form.CitiesGrid;
  EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"Bibracte", "Second"}));
  EXPECT_EQ(Column(g, 6), (std::vector<std::string>{"5", "17"}));
  // The owner column uses the same name text as the Leaders grid for slot 1.
  EXPECT_EQ(Column(g, 2)[0], f.Form.LeadersGrid.Cell(1, 2));
}

}  // namespace
}  // namespace varnak
