/*
 * Checks the chart's geometry piece by piece. WindowLimits takes the turn span from every drawn
 * series and the value span from the axis settings. Ticks picks round labels between two limits,
 * and a ChartFrame maps a turn and value to a pixel and back. LineRuns cuts a series into runs
 * inside the plot, NearestPoint reads the point under the pointer, ChartZoom keeps the limits
 * shown between window redraws, and LayOutChart places the labels, the plot and the legend. The
 * shared kTens frame and the Crossing chart serve the line and pointer cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "ui/chart_geometry.h"

namespace varnak::ui {
namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// Turns 0..10 and values 0..10 on a plot of 100 x 100 pixels at the origin: a turn is
// ten pixels across, a value ten pixels up from y = 100.
const ChartFrame kTens({0, 10, 0, 10}, {0, 0, 100, 100});

// Keeps only the label text, so a whole tick case compares as one list of strings.
std::vector<std::string> Labels(const std::vector<ChartTick>& ticks) {
  std::vector<std::string> labels;
  for (const ChartTick& t : ticks) labels.push_back(t.Label);
  return labels;
}

TEST(ChartLimitsOfTheWindow, TurnsDrawnAcrossAndTheAxisAsSetUp) {
  ChartControl chart;
  // With no points the turn span is still one turn wide, and the value span comes from the default
  // axis settings alone.
  EXPECT_EQ(WindowLimits(chart), (ChartLimits{0, 1, 0, 0}));  // nothing drawn

  chart.AxisMin = -20;
  chart.AxisMax = 1050;
  // The value span comes from AxisMin and AxisMax and not from the points: value 1 still gives
  // -20..1050. Series 4 counts as well as series 0.
  chart.Series[4].Points = {{75, 1}};
  EXPECT_EQ(WindowLimits(chart), (ChartLimits{75, 76, -20, 1050}));  // one turn: one turn wide

  chart.Series[0].Points = {{80, 5}, {81, 6}};
  chart.Series[18].Points = {{70, 0}, {78, 2}};
  chart.Series[18].InLegend = false;  // a line drawn but not listed still counts
  // The turns join across series: 70 from series 18, 81 from series 0, and the 75 of series 4 lies
  // between them.
  EXPECT_EQ(WindowLimits(chart), (ChartLimits{70, 81, -20, 1050}));
}

// The limits, the number of parts asked for, and the labels expected, in order.
struct TickCase {
  const char* name;
  double low;
  double high;
  int parts;
  std::vector<std::string> labels;
};

class ChartTicks : public testing::TestWithParam<TickCase> {};

TEST_P(ChartTicks, FallOnRoundStepsInsideTheLimits) {
  const TickCase& c = GetParam();
  const std::vector<ChartTick> ticks = Ticks(c.low, c.high, c.parts);
  EXPECT_EQ(Labels(ticks), c.labels);
  // Every tick must lie within the limits, so no label may round out past either end.
  for (const ChartTick& t : ticks) {
    EXPECT_GE(t.Value, c.low);
    EXPECT_LE(t.Value, c.high);
  }
}

// The expected steps: 0..149 in ten parts goes in steps of 20, ending at 140 because 160 would
// pass 149. -20..1050 goes in steps of 200 from 0, because -200 is below -20. The labels carry no
// thousands separators, and the whole int32 range must not overflow. Between 0.2 and 0.8 there is
// no whole number, so no tick.
INSTANTIATE_TEST_SUITE_P(
    Axes, ChartTicks,
    testing::Values(
        TickCase{"TurnsOfAGame",        0,     149,  10, {"0", "20", "40", "60", "80", "100", "120", "140"}},
        TickCase{"ScoreFromBelowZero", -20,    1050, 8,  {"0", "200", "400", "600", "800", "1000"}},
        TickCase{"NegativeEconomy",    -315,   210,  8,  {"-300", "-200", "-100", "0", "100", "200"}},
        TickCase{"ZoomedBetweenTurns",  1.37,  3.2,  10, {"2", "3"}},  // never finer than 1
        TickCase{"NoSeparators",        0,     5e6,  8,  {"0", "1000000", "2000000", "3000000", "4000000", "5000000"}},
        TickCase{"WholeInt32Range",    -2147483648.0, 2147483647.0, 8,
                 {"-2000000000", "-1000000000", "0", "1000000000", "2000000000"}},
        TickCase{"OneValue",            0,     0,    8,  {"0"}},
        TickCase{"NoneInsideAFraction", 0.2,   0.8,  8,  {}}),
    fixture::CaseName());

// A turn and value, the pixel they must map to within the plot, and the reverse.
struct MappingCase {
  const char* name;
  ChartLimits limits;
  PixelRect plot;
  double turn;
  double value;
  PixelPoint pixel;
};

class ChartMapping : public testing::TestWithParam<MappingCase> {};

TEST_P(ChartMapping, GoesBothWays) {
  const MappingCase& c = GetParam();
  const ChartFrame frame(c.limits, c.plot);
  const PixelPoint p = frame.ToPixel(c.turn, c.value);
  EXPECT_DOUBLE_EQ(p.X, c.pixel.X);
  EXPECT_DOUBLE_EQ(p.Y, c.pixel.Y);
  // Mapping the expected pixel back must give the turn and value again, so ToData must invert
  // ToPixel.
  const PixelPoint back = frame.ToData(c.pixel);
  EXPECT_DOUBLE_EQ(back.X, c.turn);
  EXPECT_DOUBLE_EQ(back.Y, c.value);
}

// Inside, worked: turns 75..175 over 500 pixels from x 40 put turn 100 at 40 + 250 = 165. Values
// -20..1050 over 214 pixels give 0.2 pixel a unit, so 515 is 107 pixels up from the bottom at 224,
// giving 117. Points beyond the limits are not clamped. Reversed limits map as 0..10. A span of
// one value puts it halfway down.
INSTANTIATE_TEST_SUITE_P(
    Frames, ChartMapping,
    testing::Values(
        //          name                 limits                 plot                  turn  value  pixel
        MappingCase{"Corners",           {0, 10, 0, 10},        {0, 0, 100, 100},     0,    0,     {0, 100}},
        MappingCase{"Inside",            {75, 175, -20, 1050},  {40, 10, 500, 214},   100,  515,   {165, 117}},
        MappingCase{"BeyondTheLimits",   {0, 10, 0, 10},        {0, 0, 100, 100},     20,   -5,    {200, 150}},
        MappingCase{"LimitsReversed",    {10, 0, 10, 0},        {0, 0, 100, 100},     2,    3,     {20, 70}},
        MappingCase{"OneValueInTheMiddle", {0, 10, 0, 0},       {0, 0, 100, 100},     5,    0,     {50, 50}}),
    fixture::CaseName());

TEST(ChartMapping, APlotOfNoSizeMapsEveryPixelToItsCorner) {
  // The plot {5, 5, 0, 0} has no width or height. Any pixel then maps to the limits' low corner,
  // turn 0 and value 0.
  const ChartFrame flat({0, 10, 0, 10}, {5, 5, 0, 0});
  EXPECT_EQ(flat.ToData({50, 50}), (PixelPoint{0, 0}));
}

struct RunsCase {
  const char* name;
  Points points;
  std::vector<std::vector<PixelPoint>> runs;
};

class ChartLineRuns : public testing::TestWithParam<RunsCase> {};

void ExpectRuns(const std::vector<std::vector<PixelPoint>>& runs, const std::vector<std::vector<PixelPoint>>& expected) {
  // The sizes are asserted first so that the index loops below stay within both vectors.
  ASSERT_EQ(runs.size(), expected.size());
  for (size_t r = 0; r < runs.size(); ++r) {
    ASSERT_EQ(runs[r].size(), expected[r].size()) << "run " << r;
    for (size_t i = 0; i < runs[r].size(); ++i) {
      // Clipped crossings fall on thirds of a pixel, so the points are compared within a
      // thousandth.
      EXPECT_NEAR(runs[r][i].X, expected[r][i].X, 1e-3) << "run " << r << " point " << i;
      EXPECT_NEAR(runs[r][i].Y, expected[r][i].Y, 1e-3) << "run " << r << " point " << i;
    }
  }
}

TEST_P(ChartLineRuns, CutTheLineWhereItLeavesThePlot) {
  const RunsCase& c = GetParam();
  // A margin of 0 cuts each line exactly at the plot's edge.
  ExpectRuns(LineRuns(c.points, kTens, 0), c.runs);
}

// OutAndBack, worked: (5, 5) to (6, 20) runs from pixel (50, 50) to (60, -100). It reaches y 0 at
// a third of the way, at x 50 + 10/3. The way back from (60, -100) to (70, 50) meets y 0 two
// thirds along, at 60 + 20/3. A segment with both ends outside that never enters the plot gives no
// run.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChartLineRuns,
    testing::Values(
        RunsCase{"Nothing", {}, {}},
        RunsCase{"Inside", {{0, 5}, {5, 5}, {10, 0}}, {{{0, 50}, {50, 50}, {100, 100}}}},
        RunsCase{"OnePointInside", {{3, 4}}, {{{30, 60}}}},
        RunsCase{"OnePointOutside", {{3, 40}}, {}},
        // Leaves through the top at value 10 and comes back.
        RunsCase{"OutAndBack", {{0, 5}, {5, 5}, {6, 20}, {7, 5}, {10, 5}},
                 {{{0, 50}, {50, 50}, {50 + 10.0 / 3, 0}}, {{60 + 20.0 / 3, 0}, {70, 50}, {100, 50}}}},
        // A zoomed chart's far points become the edge they cross, never huge pixels.
        RunsCase{"FarOutside", {{-1000000000, 5}, {5, 5}, {1000000000, 5}}, {{{0, 50}, {50, 50}, {100, 50}}}},
        RunsCase{"PassingOver", {{-5, 20}, {15, 20}}, {}}),
    fixture::CaseName());

TEST(ChartLineRuns, AMarginLetsALineEndBeyondTheEdge) {
  // Turn 20 would sit at x 200; the margin of 2 lets the run stop at 102 instead of at the edge of
  // 100.
  ExpectRuns(LineRuns({{0, 5}, {20, 5}}, kTens, 2), {{{0, 50}, {102, 50}}});
}

// Series 0 rises one a turn, series 1 falls, crossing at turn 5; series 2 lies flat at
// 5; series 3 is the one point (5, 8); series 4 lies at 5 before the plot, never drawn.
ChartControl Crossing() {
  ChartControl chart;
  for (int32_t t = 0; t <= 10; ++t) {
    chart.Series[0].Points.emplace_back(t, t);
    chart.Series[1].Points.emplace_back(t, 10 - t);
    chart.Series[2].Points.emplace_back(t, 5);
  }
  chart.Series[3].Points = {{5, 8}};
  // Turns -10 and -1 lie left of turn 0, at x -100 and -10 in kTens.
  chart.Series[4].Points = {{-10, 5}, {-1, 5}};
  return chart;
}

// hit holds the series, the turn and the value, as the Crossing points bear out: {3, 5, 8} is
// series 3's one point. flatHidden hides series 2.
struct HitCase {
  const char* name;
  PixelPoint at;
  bool flatHidden;
  std::optional<ChartHit> hit;
};

class ChartPointer : public testing::TestWithParam<HitCase> {};

TEST_P(ChartPointer, ReadsTheNearestLineWithinReach) {
  const HitCase& c = GetParam();
  std::array<bool, kSeriesCount> hidden{};
  hidden[2] = c.flatHidden;
  // The reach is 6 pixels.
  EXPECT_EQ(NearestPoint(Crossing(), hidden, kTens, c.at, 6), c.hit);
}

// Distance is measured to the drawn line, and the hit names the line's nearest turn. (20, 75) lies
// 5/√2 from the line x + y = 100 of series 0, and (20, 70) lies 10/√2. (36, 64) lies on that line
// at turn 3.6, which rounds to 4. Where three lines meet at (50, 50), series 2 wins, and with it
// hidden, series 1. Both of these are the higher-numbered series. (-3, 50) is 3 pixels from turn 0
// of the flat line; (-12, 50) is 12.
INSTANTIATE_TEST_SUITE_P(
    Pointer, ChartPointer,
    testing::Values(
        //       name                  at          flat hidden  hit
        HitCase{"OnARisingPoint",      {21, 79},   false, ChartHit{0, 2, 2}},
        HitCase{"BetweenTwoPoints",    {36, 64},   false, ChartHit{0, 4, 4}},  // nearer turn 4 than 3
        HitCase{"WithinReach",         {20, 75},   false, ChartHit{0, 2, 2}},  // 3.5 pixels off
        HitCase{"OutOfReach",          {20, 70},   false, std::nullopt},       // 7 pixels off
        HitCase{"WhereLinesCrossTheTopOneWins", {50, 50}, false, ChartHit{2, 5, 5}},
        HitCase{"AHiddenLineIsPassedOver", {50, 50}, true, ChartHit{1, 5, 5}},
        HitCase{"OnTheFlatLine",       {80, 51},   false, ChartHit{2, 8, 5}},
        HitCase{"OnlyOnAHiddenLine",   {80, 51},   true,  std::nullopt},
        HitCase{"ALineOfOnePoint",     {52, 21},   false, ChartHit{3, 5, 8}},
        HitCase{"JustBesideThePlot",   {-3, 50},   false, ChartHit{2, 0, 5}},
        HitCase{"FarBesideThePlot",    {-12, 50},  false, std::nullopt}),
    fixture::CaseName());

// An empty zoom means the drag counts as a click and changes nothing.
struct DragCase {
  const char* name;
  PixelPoint from;
  PixelPoint to;
  std::optional<ChartLimits> zoom;
};

class ChartDrag : public testing::TestWithParam<DragCase> {};

// Turns 0..8 across 1,024 pixels, 128 a turn; values 0..64 up 1,024 pixels, 16 a unit.
const ChartLimits kWindow{0, 8, 0, 64};
const PixelRect kSquare{0, 0, 1024, 1024};

TEST_P(ChartDrag, ZoomsToTheRectangle) {
  const DragCase& c = GetParam();
  ChartZoom zoom;
  zoom.SetWindow(kWindow);
  // Drag returns whether it zoomed. Shown falls back to the window's limits when it did not.
  EXPECT_EQ(zoom.Drag(ChartFrame(kWindow, kSquare), c.from, c.to), c.zoom.has_value());
  EXPECT_EQ(zoom.Zoomed(), c.zoom.has_value());
  EXPECT_EQ(zoom.Shown(), c.zoom.value_or(kWindow));
}

// Pixels divide by 128 across and count up from y 1024 in sixteenths, so (128, 256)..(512, 768)
// gives turns 1..4 and values 48..16, put in order. Corners off the plot are cut to it. A drag 64
// pixels wide covers half a turn, 1..1.5, and is widened about its middle to 0.75..1.75. Eight
// pixels high covers 55.5..56, widened to 55.25..56.25. Four pixels is a click.
INSTANTIATE_TEST_SUITE_P(
    Drags, ChartDrag,
    testing::Values(
        //        name                from          to            zoom
        DragCase{"DownAndRight",      {128, 256},   {512, 768},   ChartLimits{1, 4, 16, 48}},
        DragCase{"UpAndLeft",         {512, 768},   {128, 256},   ChartLimits{1, 4, 16, 48}},
        DragCase{"CutToThePlot",      {-50, -50},   {384, 1200},  ChartLimits{0, 3, 0, 64}},
        DragCase{"AtLeastOneTurn",    {128, 128},   {192, 512},   ChartLimits{0.75, 1.75, 32, 56}},
        DragCase{"AtLeastOneValue",   {128, 128},   {512, 136},   ChartLimits{1, 4, 55.25, 56.25}},
        DragCase{"TooNarrowIsAClick", {128, 128},   {132, 512},   std::nullopt},
        DragCase{"TooFlatIsAClick",   {128, 128},   {512, 132},   std::nullopt},
        DragCase{"AllBeyondThePlot",  {1100, 100},  {1300, 400},  std::nullopt}),
    fixture::CaseName());

TEST(ChartZoom, LastsUntilTheWindowAsksForOtherLimitsOrItIsReset) {
  const ChartFrame frame(kWindow, kSquare);
  ChartZoom zoom;
  // SetWindow returns true only when the limits it is given differ from the last ones.
  EXPECT_TRUE(zoom.SetWindow(kWindow));
  EXPECT_FALSE(zoom.SetWindow(kWindow));
  ASSERT_TRUE(zoom.Drag(frame, {128, 256}, {512, 768}));
  EXPECT_FALSE(zoom.SetWindow(kWindow));  // the window drawn again
  EXPECT_TRUE(zoom.Zoomed());

  // A zoom inside a zoom takes its pixels from the zoomed frame.
  ASSERT_TRUE(zoom.Drag(ChartFrame(zoom.Shown(), kSquare), {0, 0}, {512, 512}));
  // In the zoomed frame, turns 1..4 and values 16..48 span 1,024 pixels. So x 0..512 is turns
  // 1..2.5 and y 0..512 is values 48..32.
  EXPECT_EQ(zoom.Shown(), (ChartLimits{1, 2.5, 32, 48}));

  zoom.Reset();
  EXPECT_FALSE(zoom.Zoomed());
  EXPECT_EQ(zoom.Shown(), kWindow);

  ASSERT_TRUE(zoom.Drag(frame, {128, 256}, {512, 768}));
  const ChartLimits later{0, 9, 0, 64};  // a turn later
  // Limits that differ from the last ones drop the zoom and show them.
  EXPECT_TRUE(zoom.SetWindow(later));
  EXPECT_FALSE(zoom.Zoomed());
  EXPECT_EQ(zoom.Shown(), later);
}

ChartMeasures Measures(double width, double height, int entries, double titleWidth) {
  // The three numbers fill the line height and the two label widths that LayOutChart reads, and
  // the legend list starts empty.
  ChartMeasures m{width, height, 16, 30, 24, {}};
  for (int i = 0; i < entries; ++i) m.Legend.push_back({i * 2, titleWidth});  // every other series listed
  return m;
}

// Edges may touch and still count as inside.
bool Inside(const PixelRect& outer, const PixelRect& inner) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

void ExpectLegendInOrderApartAndInside(const ChartLayout& layout, const ChartMeasures& m) {
  const PixelRect widget{0, 0, m.Width, m.Height};
  ASSERT_EQ(layout.Legend.size(), m.Legend.size());
  for (size_t i = 0; i < layout.Legend.size(); ++i) {
    const LegendSlot& slot = layout.Legend[i];
    EXPECT_EQ(slot.Series, m.Legend[i].Series);
    EXPECT_TRUE(Inside(widget, slot.Whole)) << i;
    EXPECT_TRUE(Inside(slot.Whole, slot.Swatch) && Inside(slot.Whole, slot.Text)) << i;
    EXPECT_LE(slot.Swatch.Right(), slot.Text.Left) << i;
    EXPECT_GT(slot.Whole.Left, layout.Plot.Right() + m.TurnLabelWidth / 2) << i;  // clear of the last turn label
    if (i > 0) {
      // The tolerance lets a slot that starts exactly where the one before ends count as apart,
      // despite rounding.
      EXPECT_GE(slot.Whole.Top + 1e-9, layout.Legend[i - 1].Whole.Bottom()) << i;
    }
  }
}

TEST(ChartLayout, LabelsLeftAndBelowThePlotAndTheLegendCentredAtTheRight) {
  const ChartMeasures m = Measures(750, 420, 8, 70);
  const ChartLayout layout = LayOutChart(m);
  EXPECT_GE(layout.ValueLabelsRight, m.ValueLabelWidth);
  EXPECT_LT(layout.ValueLabelsRight, layout.Plot.Left);
  EXPECT_GE(layout.Plot.Top, m.LineHeight / 2);  // the top label stands half above the plot
  EXPECT_GT(layout.TurnLabelsTop, layout.Plot.Bottom());
  EXPECT_LE(layout.TurnLabelsTop + m.LineHeight, m.Height);
  EXPECT_GT(layout.Plot.Width, m.Width / 2);
  ExpectLegendInOrderApartAndInside(layout, m);
  // The legend is centred vertically: the gap above the first slot equals the gap below the last.
  EXPECT_DOUBLE_EQ(layout.Legend.front().Whole.Top, m.Height - layout.Legend.back().Whole.Bottom());
  // A 70-pixel title is narrower than any cut, so it keeps its width.
  EXPECT_DOUBLE_EQ(layout.Legend[3].Text.Width, 70);

  // LegendEntryAt answers with the series number, so slot 3 gives series 6, and -1 off every slot.
  // A pixel just above the first slot is already off.
  EXPECT_EQ(LegendEntryAt(layout, {layout.Legend[3].Text.Left + 1, layout.Legend[3].Text.Top + 1}), 6);
  EXPECT_EQ(LegendEntryAt(layout, {layout.Legend[0].Swatch.Left + 1, layout.Legend[0].Swatch.Top + 1}), 0);
  EXPECT_EQ(LegendEntryAt(layout, {layout.Plot.Left + 1, layout.Plot.Top + 1}), -1);
  EXPECT_EQ(LegendEntryAt(layout, {layout.Legend[0].Whole.Left + 1, layout.Legend[0].Whole.Top - 1}), -1);
}

TEST(ChartLayout, ALongTitleIsCutAndManyEntriesSqueezedToFit) {
  const ChartMeasures m = Measures(600, 340, 19, 1000);
  const ChartLayout layout = LayOutChart(m);
  ExpectLegendInOrderApartAndInside(layout, m);
  // A 1000-pixel title is cut to 200, a third of the 600-pixel width, and 19 entries still fit
  // inside the widget.
  EXPECT_DOUBLE_EQ(layout.Legend[0].Text.Width, 200);  // a third of the width
  EXPECT_GT(layout.Plot.Width, 0);
}

TEST(ChartLayout, WithoutALegendThePlotReachesTheRight) {
  const ChartMeasures m = Measures(750, 420, 0, 0);
  const ChartLayout layout = LayOutChart(m);
  EXPECT_TRUE(layout.Legend.empty());
  // With no legend, the plot ends within a turn label and 10 pixels of the right edge, leaving at
  // least half a label for the last turn's text.
  EXPECT_GT(layout.Plot.Right(), m.Width - m.TurnLabelWidth - 10);
  EXPECT_LE(layout.Plot.Right() + m.TurnLabelWidth / 2, m.Width);
  EXPECT_EQ(LegendEntryAt(layout, {740, 200}), -1);
}

}  // namespace
}  // namespace varnak::ui
