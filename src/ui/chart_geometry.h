// The Graph page's chart as arithmetic: which limits it shows, where its ticks fall
// and what they read, where a turn and a value sit in a rectangle of pixels and back,
// which point the pointer stands for, what a dragged rectangle zooms to, and where the
// legend's entries go. The desktop only measures its texts, paints and passes the
// mouse on, so that all of this is tested without a toolkit.
//
// Pixels are counted as on a screen: x to the right, y downwards.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls.h"

namespace varnak::ui {

// The values at the plot's edges: turns across, the history's values up.
struct ChartLimits {
  double Left = 0;
  double Right = 1;
  double Bottom = 0;
  double Top = 0;
  friend bool operator==(const ChartLimits&, const ChartLimits&) = default;
};

// What the window asks the chart to show: the first to the last turn drawn (0..1 when
// nothing is drawn, one turn wide when one turn is), and AxisMin..AxisMax exactly.
ChartLimits WindowLimits(const ChartControl& chart);

// A round step, 1, 2 or 5 times a power of ten and at least 1, that cuts `span` into
// about `parts`.
double TickStep(double span, int parts);

struct ChartTick {
  double Value = 0;
  std::string Label;  // a whole number, no separators in any locale
  friend bool operator==(const ChartTick&, const ChartTick&) = default;
};

// The ticks at the multiples of TickStep that lie from `low` to `high`.
std::vector<ChartTick> Ticks(double low, double high, int parts);

// About as many parts as the chart has always cut its axes into.
inline constexpr int kTurnTickParts = 10;
inline constexpr int kValueTickParts = 8;

struct PixelPoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  bool Contains(PixelPoint p) const { return p.X >= Left && p.X <= Right() && p.Y >= Top && p.Y <= Bottom(); }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Limits laid on a plot rectangle. Limits the wrong way round are drawn the right way
// round, and an axis with no span (every value the same) is drawn one unit wide
// around its value, so that nothing divides by zero.
class ChartFrame {
 public:
  ChartFrame(const ChartLimits& limits, const PixelRect& plot);

  PixelPoint ToPixel(double turn, double value) const;
  // The turn and the value (as X and Y) at a pixel.
  PixelPoint ToData(PixelPoint pixel) const;

  // The limits as drawn.
  const ChartLimits& Drawn() const { return drawn_; }
  const PixelRect& Plot() const { return plot_; }
  friend bool operator==(const ChartFrame&, const ChartFrame&) = default;

 private:
  ChartLimits drawn_;
  PixelRect plot_;
};

// A line as pixels, cut where it leaves the plot (grown by `margin` on every side, so
// that a thick line ends beyond the edge, where the painter's clip cuts it): one run
// of points for each stretch that stays inside. A zoomed chart would otherwise hand
// the painter points millions of pixels away.
std::vector<std::vector<PixelPoint>> LineRuns(const std::vector<std::pair<int32_t, int32_t>>& points,
                                              const ChartFrame& frame, double margin);

struct ChartHit {
  int Series = 0;
  int32_t Turn = 0;
  int32_t Value = 0;
  friend bool operator==(const ChartHit&, const ChartHit&) = default;
};

// The point the pointer at `at` stands for: the line nearest to it, within `reach`
// pixels, and of that line's stretch under the pointer the end nearer along the turns.
// Lines that are `hidden` are passed over; of lines equally near, the one drawn last
// (on top) wins. The pointer may stand up to `reach` beside the plot, where the points
// at its edges are; farther out, where no line is drawn, it reads nothing.
std::optional<ChartHit> NearestPoint(const ChartControl& chart, const std::array<bool, kSeriesCount>& hidden,
                                     const ChartFrame& frame, PixelPoint at, double reach);

// A rectangle dragged smaller than this, across or up, is a click and zooms nothing.
inline constexpr double kLeastZoomDrag = 5;

// The limits shown: the window's, or what the user zoomed to. A zoom lasts until the
// window asks for other limits (another save, another history), or until it is reset.
class ChartZoom {
 public:
  // True when the limits shown changed.
  bool SetWindow(const ChartLimits& limits);
  // Zooms to the rectangle dragged from `from` to `to` in `frame` (cut to its plot),
  // at least one turn wide and one unit high, since the labels are whole numbers.
  // False, changing nothing, for a drag smaller than kLeastZoomDrag either way.
  bool Drag(const ChartFrame& frame, PixelPoint from, PixelPoint to);
  void Reset() { zoom_.reset(); }
  bool Zoomed() const { return zoom_.has_value(); }
  const ChartLimits& Shown() const { return zoom_ ? *zoom_ : window_; }

 private:
  ChartLimits window_;
  std::optional<ChartLimits> zoom_;
};

// What the chart's layout needs measured, in pixels, in the widget's font.
struct ChartMeasures {
  double Width = 0;  // of the widget
  double Height = 0;
  double LineHeight = 0;        // of a line of text
  double ValueLabelWidth = 0;   // the widest label of the value axis
  double TurnLabelWidth = 0;    // the widest label of the turn axis
  struct Entry {
    int Series = 0;
    double TextWidth = 0;  // the whole title
  };
  std::vector<Entry> Legend;  // the series listed, top to bottom
};

struct LegendSlot {
  int Series = 0;
  PixelRect Swatch;
  PixelRect Text;   // as wide as the text may be: a longer title is cut to it
  PixelRect Whole;  // what a click on the entry hits
};

struct ChartLayout {
  PixelRect Plot;
  double ValueLabelsRight = 0;  // where the value labels end, at the left of the plot
  double TurnLabelsTop = 0;     // where the turn labels begin, under the plot
  std::vector<LegendSlot> Legend;
};

// The plot with the value labels at its left and the turn labels under it, and the
// legend at the right, its entries centred from top to bottom. A title takes at most
// a third of the width; entries are squeezed to one line of text each before the
// legend runs past the bottom.
ChartLayout LayOutChart(const ChartMeasures& m);

// The series whose legend entry holds `at`, or -1.
int LegendEntryAt(const ChartLayout& layout, PixelPoint at);

}  // namespace varnak::ui
