/*
 * Computes a chart's geometry in pixels without drawing anything. LayOutChart divides the widget,
 * from measured text sizes, into the plot rectangle, the label positions and the legend slots.
 * WindowLimits takes the turn range from the series' points and the value range from the control.
 * A ChartFrame then maps between data and pixels for that plot. Ticks, LineRuns and NearestPoint
 * all work through the frame to place axis labels, to clip each series to the plot and to find the
 * point under the pointer, while ChartZoom keeps the data window and an optional zoom set by a
 * drag.
 */
#include "ui/chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace varnak::ui {
namespace {

// An axis of no span is drawn one unit wide around its value.
std::pair<double, double> Drawable(double a, double b) {
  double low = std::min(a, b);
  double high = std::max(a, b);
  // For a = b = 5 this gives 4.5..5.5, so ToPixel never divides by a zero span.
  if (high == low) low -= 0.5, high += 0.5;
  return {low, high};
}

// At least `least` wide, around the middle.
std::pair<double, double> AtLeast(double low, double high, double least) {
  if (high - low >= least) return {low, high};
  const double middle = (low + high) / 2;
  // For example, 3..3.4 with least 1 becomes 2.7..3.7.
  return {middle - least / 2, middle + least / 2};
}

PixelRect Grown(const PixelRect& r, double by) {
  return {r.Left - by, r.Top - by, r.Width + 2 * by, r.Height + 2 * by};
}

double Distance(PixelPoint a, PixelPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

double DistanceToSegment(PixelPoint p, PixelPoint a, PixelPoint b) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  if (length2 == 0) return Distance(p, a);
  // t is the projection of p onto the line, as a fraction of a..b, clamped so that a projection
  // past either end measures to that end.
  const double t = std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0);
  return Distance(p, {a.X + t * dx, a.Y + t * dy});
}

// Liang-Barsky: the part of a..b inside `box`, as the fractions t0 <= t1 of the way
// from a to b; false when no part is inside.
bool ClipSegment(const PixelRect& box, PixelPoint a, PixelPoint b, double& t0, double& t1) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  // The entries are for the left, right, top and bottom edges; pixel Y grows downward, so the top
  // edge uses -dy.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.X - box.Left, box.Right() - a.X, a.Y - box.Top, box.Bottom() - a.Y};
  t0 = 0;
  t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;  // parallel to this edge, and outside it
      continue;
    }
    const double t = q[i] / p[i];
    // Where p is negative the segment enters across this edge, which raises t0; where it is
    // positive it leaves, which lowers t1.
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

PixelPoint Along(PixelPoint a, PixelPoint b, double t) {
  if (t == 0) return a;  // exact, so that a run goes on from the point itself
  if (t == 1) return b;
  return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
}

// Room between the parts of the chart, in pixels.
constexpr double kMargin = 8;
constexpr double kLabelGap = 6;     // between a value label and the plot
constexpr double kTurnLabelGap = 4;  // between the plot and the turn labels
constexpr double kLegendGap = 16;   // between the plot and the legend
constexpr double kSwatch = 10;
constexpr double kSwatchGap = 6;
constexpr double kEntrySpace = 6;  // between two entries of the legend

}  // namespace

ChartLimits WindowLimits(const ChartControl& chart) {
  double first = std::numeric_limits<double>::infinity();
  double last = -std::numeric_limits<double>::infinity();
  for (const ChartSeries& series : chart.Series)
    for (const auto& point : series.Points) {
      first = std::min(first, static_cast<double>(point.first));
      last = std::max(last, static_cast<double>(point.first));
    }
  // first exceeds last only while both are still infinite, that is, when no series has any point;
  // the window is then 0..1.
  if (first > last) first = 0, last = 1;  // nothing drawn
  // A single turn is widened to one turn.
  if (first == last) last = first + 1;
  // Only the turns come from the points; the value range is the control's AxisMin..AxisMax.
  return {first, last, static_cast<double>(chart.AxisMin), static_cast<double>(chart.AxisMax)};
}

double TickStep(double span, int parts) {
  if (!(span > 0) || parts <= 0) return 1;
  const double raw = span / parts;
  // power is the decade of raw: a span of 730 in 5 parts gives raw 146 and power 100, and 146 <=
  // 200 makes the step 200. No step is below 1.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (raw <= m * power) return std::max(1.0, m * power);
  return std::max(1.0, 10 * power);
}

std::vector<ChartTick> Ticks(double low, double high, int parts) {
  std::vector<ChartTick> ticks;
  if (!std::isfinite(low) || !std::isfinite(high)) return ticks;
  const double step = TickStep(high - low, parts);
  // k starts at ceil(low / step), so the first tick is the first multiple at or above low: low -30
  // with step 20 gives k = -1 and a tick at -20, then 0, 20, and so on up to high.
  for (double k = std::ceil(low / step); k * step <= high; ++k) {
    const double value = k * step;
    // The label is the value rounded to a whole number, which matches every value because the step
    // is at least 1.
    ticks.push_back({value, std::to_string(std::llround(value))});
  }
  return ticks;
}

ChartFrame::ChartFrame(const ChartLimits& limits, const PixelRect& plot) : plot_(plot) {
  std::tie(drawn_.Left, drawn_.Right) = Drawable(limits.Left, limits.Right);
  // Drawable orders the pair, so Bottom is the lower value even if limits.Top is below
  // limits.Bottom.
  std::tie(drawn_.Bottom, drawn_.Top) = Drawable(limits.Bottom, limits.Top);
}

PixelPoint ChartFrame::ToPixel(double turn, double value) const {
  // Y is flipped: a value at drawn_.Bottom lands on the plot's bottom edge, and drawn_.Top on its
  // top.
  return {plot_.Left + (turn - drawn_.Left) / (drawn_.Right - drawn_.Left) * plot_.Width,
          plot_.Bottom() - (value - drawn_.Bottom) / (drawn_.Top - drawn_.Bottom) * plot_.Height};
}

PixelPoint ChartFrame::ToData(PixelPoint pixel) const {
  // A plot of no width or height maps every pixel to the left or bottom of the window instead of
  // dividing by zero.
  const double across = plot_.Width > 0 ? (pixel.X - plot_.Left) / plot_.Width : 0;
  const double up = plot_.Height > 0 ? (plot_.Bottom() - pixel.Y) / plot_.Height : 0;
  return {drawn_.Left + across * (drawn_.Right - drawn_.Left), drawn_.Bottom + up * (drawn_.Top - drawn_.Bottom)};
}

std::vector<std::vector<PixelPoint>> LineRuns(const std::vector<std::pair<int32_t, int32_t>>& points,
                                              const ChartFrame& frame, double margin) {
  // Clipping is to the plot grown by margin, so a line is drawn up to margin pixels past the
  // plot's edges.
  const PixelRect box = Grown(frame.Plot(), margin);
  std::vector<std::vector<PixelPoint>> runs;
  bool open = false;  // the last run ends at the previous point, inside
  PixelPoint previous;
  for (size_t i = 0; i < points.size(); ++i) {
    const PixelPoint p = frame.ToPixel(points[i].first, points[i].second);
    if (i == 0) {
      open = box.Contains(p);
      if (open) runs.push_back({p});
    } else if (double t0 = 0, t1 = 1; ClipSegment(box, previous, p, t0, t1)) {
      // A segment coming in from outside starts a new run at its entry point.
      if (!open) runs.push_back({Along(previous, p, t0)});
      runs.back().push_back(Along(previous, p, t1));
      // The run stays open only when the segment ends inside; one cut at t1 < 1 has left the box,
      // so a later segment that comes back starts a new run.
      open = t1 == 1;
    } else {
      // A segment wholly outside the box ends any open run.
      open = false;
    }
    previous = p;
  }
  return runs;
}

std::optional<ChartHit> NearestPoint(const ChartControl& chart, const std::array<bool, kSeriesCount>& hidden,
                                     const ChartFrame& frame, PixelPoint at, double reach) {
  // A pointer beyond reach of the plot hits nothing, without any series being searched.
  if (!Grown(frame.Plot(), reach).Contains(at)) return std::nullopt;
  std::optional<ChartHit> hit;
  // best starts at reach, so only stretches within reach count, and each nearer one replaces the
  // hit.
  double best = reach;
  for (int s = 0; s < kSeriesCount; ++s) {
    const auto& points = chart.Series[static_cast<size_t>(s)].Points;
    if (hidden[static_cast<size_t>(s)] || points.empty()) continue;
    PixelPoint a = frame.ToPixel(points[0].first, points[0].second);
    // A line of one point is that point; otherwise each stretch between two points.
    for (size_t i = points.size() == 1 ? 0 : 1; i < points.size(); ++i) {
      const PixelPoint b = frame.ToPixel(points[i].first, points[i].second);
      // For a one-point line i is 0 and from and b are the same point, so the distance is to that
      // point.
      const PixelPoint from = i == 0 ? b : a;
      a = b;
      // Stretches whose bounding box lies farther than best from the pointer on either axis are
      // skipped before any distance is computed.
      if (std::min(from.X, b.X) > at.X + best || std::max(from.X, b.X) < at.X - best ||
          std::min(from.Y, b.Y) > at.Y + best || std::max(from.Y, b.Y) < at.Y - best)
        continue;
      const double d = DistanceToSegment(at, from, b);
      if (d > best) continue;
      best = d;
      const auto& nearer =
          std::abs(from.X - at.X) <= std::abs(b.X - at.X) ? points[i == 0 ? 0 : i - 1] : points[i];
      hit = ChartHit{s, nearer.first, nearer.second};
    }
  }
  return hit;
}

bool ChartZoom::SetWindow(const ChartLimits& limits) {
  // Setting the same window again returns false and keeps the zoom; any new window drops it.
  if (limits == window_) return false;
  window_ = limits;
  zoom_.reset();
  return true;
}

bool ChartZoom::Drag(const ChartFrame& frame, PixelPoint from, PixelPoint to) {
  const PixelRect& plot = frame.Plot();
  auto inside = [&plot](PixelPoint p) {
    // Both ends of the drag are clamped into the plot, so a drag past its edge zooms only up to
    // the edge.
    return PixelPoint{std::clamp(p.X, plot.Left, plot.Right()), std::clamp(p.Y, plot.Top, plot.Bottom())};
  };
  from = inside(from);
  to = inside(to);
  // A drag shorter than kLeastZoomDrag pixels on either axis returns false and leaves the zoom as
  // it was.
  if (std::abs(to.X - from.X) < kLeastZoomDrag || std::abs(to.Y - from.Y) < kLeastZoomDrag) return false;
  const PixelPoint a = frame.ToData(from);
  const PixelPoint b = frame.ToData(to);
  ChartLimits zoom;
  // Each axis of the zoom spans at least one unit of data, around the middle of the dragged range.
  std::tie(zoom.Left, zoom.Right) = AtLeast(std::min(a.X, b.X), std::max(a.X, b.X), 1);
  std::tie(zoom.Bottom, zoom.Top) = AtLeast(std::min(a.Y, b.Y), std::max(a.Y, b.Y), 1);
  zoom_ = zoom;
  return true;
}

ChartLayout LayOutChart(const ChartMeasures& m) {
  ChartLayout layout;
  // Legend titles wider than a third of the widget are cut to that width, both for the legend's
  // width and for each text rectangle.
  const double titleRoom = m.Width / 3;
  double widest = 0;
  for (const ChartMeasures::Entry& e : m.Legend) widest = std::max(widest, std::min(e.TextWidth, titleRoom));
  const double legendWidth = m.Legend.empty() ? 0 : kSwatch + kSwatchGap + widest;
  const double legendLeft = m.Width - kMargin - legendWidth;

  // The first and the last label stand half beside the plot.
  const double halfTurnLabel = m.TurnLabelWidth / 2;
  // With no legend, the plot stops half a turn label short of the margin. With one, the gap before
  // the legend is the larger of kLegendGap and the room the last turn label needs.
  const double right = m.Legend.empty() ? m.Width - kMargin - halfTurnLabel
                                        : legendLeft - std::max(kLegendGap, halfTurnLabel + kLabelGap);
  const double left = kMargin + m.ValueLabelWidth + kLabelGap;
  const double top = kMargin + m.LineHeight / 2;
  const double bottom = m.Height - kMargin - m.LineHeight - kTurnLabelGap;
  // Width and height are clamped at zero, so a widget too small for its labels gets an empty plot
  // and never a negative one.
  layout.Plot = {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
  layout.ValueLabelsRight = left - kLabelGap;
  layout.TurnLabelsTop = layout.Plot.Bottom() + kTurnLabelGap;

  const auto count = static_cast<double>(m.Legend.size());
  double pitch = m.LineHeight + kEntrySpace;
  // Entries that do not fit at the usual pitch are squeezed, but never below one line height, so a
  // long legend can still run past the bottom.
  if (count * pitch > m.Height - 2 * kMargin) pitch = std::max(m.LineHeight, (m.Height - 2 * kMargin) / count);
  // The legend is centred vertically but never starts above the margin.
  const double first = std::max(kMargin, (m.Height - count * pitch) / 2);
  for (size_t i = 0; i < m.Legend.size(); ++i) {
    const ChartMeasures::Entry& e = m.Legend[i];
    const double y = first + static_cast<double>(i) * pitch;
    // Each slot holds the swatch centred in its row, the title's rectangle, and the whole row,
    // which LegendEntryAt tests.
    layout.Legend.push_back({e.Series,
                             {legendLeft, y + (pitch - kSwatch) / 2, kSwatch, kSwatch},
                             {legendLeft + kSwatch + kSwatchGap, y + (pitch - m.LineHeight) / 2,
                              std::min(e.TextWidth, titleRoom), m.LineHeight},
                             {legendLeft, y, legendWidth, pitch}});
  }
  return layout;
}

int LegendEntryAt(const ChartLayout& layout, PixelPoint at) {
  for (const LegendSlot& slot : layout.Legend)
    if (slot.Whole.Contains(at)) return slot.Series;
  // -1 when the point is in no legend row.
  return -1;
}

}  // namespace varnak::ui
