/*
 * Paints a line chart widget and turns pointer input into hover readouts, drag zooms and legend
 * toggles. Show copies the window's chart into shown_ and marks only what changed as stale: a
 * title or legend change clears laidOut_, while new points or colours set linesStale_ so the
 * cached lines_ picture is redrawn. paintEvent lays out lazily, then draws the grid, the labels,
 * the cached lines, the hover ring, the rubber band and the legend, in that order. Every change of
 * the shown limits goes through ZoomChanged, which forces a new layout and drops the hover.
 */
#include "ui/qt/history_chart_view.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "ui/qt/qt_text.h"

namespace varnak::gui {
namespace {

// Some players' lines are white or pale yellow: a grey plot area keeps them visible.
const QColor kPlotArea(214, 214, 214);
const QColor kGrid(234, 234, 234);
const QColor kPlotEdge(170, 170, 170);
// Alphas out of 255 for a hidden line's legend entry: the swatch fades further than the title, so
// the title stays readable.
constexpr int kHiddenTextAlpha = 110;
constexpr int kHiddenSwatchAlpha = 60;
// How near a line the pointer must come to read it out, in pixels.
constexpr double kReach = 6;

QRectF QtRect(const ui::PixelRect& r) { return QRectF(r.Left, r.Top, r.Width, r.Height); }
ui::PixelPoint FromQt(QPointF p) { return {p.x(), p.y()}; }

// Used to reserve room for the tick labels in the layout. It gives 0 when there are no ticks.
double WidestLabel(const QFontMetricsF& metrics, const std::vector<ui::ChartTick>& ticks) {
  double widest = 0;
  for (const ui::ChartTick& tick : ticks) widest = std::max(widest, metrics.horizontalAdvance(ToQt(tick.Label)));
  return widest;
}

}  // namespace

HistoryChartView::HistoryChartView(QWidget* parent) : QWidget(parent) {
  // Mouse tracking delivers moves with no button held, which is what feeds Hover.
  setMouseTracking(true);
  setMinimumSize(200, 150);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  for (ui::ChartSeries& series : shown_.Series) series.InLegend = false;  // nothing to list yet
  // Gives zoom_ a window from the start, so Limits and Frame are valid before the first Show.
  zoom_.SetWindow(ui::WindowLimits(shown_));
  resetZoom_ = new QToolButton(this);
  resetZoom_->setObjectName(QStringLiteral("ResetZoom"));
  resetZoom_->setText(tr("Reset zoom"));
  resetZoom_->hide();
  connect(resetZoom_, &QToolButton::clicked, this, [this] { ResetZoom(); });
}

void HistoryChartView::Show(const ui::ChartControl& state) {
  bool changed = false;   // a line to draw again
  bool relisted = false;  // a title or the legend
  // Series are matched by index, so state must hold at least as many series as shown_. Points and
  // colours only touch the cached lines. A title or legend flag changes the measured legend, so it
  // forces a new layout.
  for (size_t i = 0; i < shown_.Series.size(); ++i) {
    const ui::ChartSeries& from = state.Series[i];
    ui::ChartSeries& held = shown_.Series[i];
    if (from.Points != held.Points) {
      held.Points = from.Points;
      changed = true;
    }
    if (from.Title != held.Title || from.InLegend != held.InLegend) {
      held.Title = from.Title;
      held.InLegend = from.InLegend;
      laidOut_ = false;
      relisted = true;
    }
    if (from.LineColor != held.LineColor) {
      held.LineColor = from.LineColor;
      changed = true;
    }
  }
  if (changed) linesStale_ = true;
  shown_.AxisMin = state.AxisMin;
  shown_.AxisMax = state.AxisMax;
  // Unzoomed, the chart shows the window's limits exactly; a zoom lasts until the
  // window asks for other limits.
  if (zoom_.SetWindow(ui::WindowLimits(state))) ZoomChanged();
  else if (changed || relisted) ClearHover();  // the point or the title read out may be gone
  update();
}

QFont HistoryChartView::TextFont() const {
  QFont larger = font();
  larger.setPointSizeF(larger.pointSizeF() + 1);
  return larger;
}

void HistoryChartView::LayOut() {
  const QFontMetricsF metrics(TextFont());
  // Ticks come from the limits drawn by a frame with an empty plot rect. The plot rect is only
  // known after LayOutChart has measured these tick labels, so the ticks must be made first.
  const ui::ChartLimits drawn = ui::ChartFrame(zoom_.Shown(), {}).Drawn();
  turnTicks_ = ui::Ticks(drawn.Left, drawn.Right, ui::kTurnTickParts);
  valueTicks_ = ui::Ticks(drawn.Bottom, drawn.Top, ui::kValueTickParts);

  ui::ChartMeasures m;
  m.Width = width();
  m.Height = height();
  m.LineHeight = metrics.height();
  m.ValueLabelWidth = WidestLabel(metrics, valueTicks_);
  m.TurnLabelWidth = WidestLabel(metrics, turnTicks_);
  std::array<QString, ui::kSeriesCount> titles;
  for (int i = 0; i < ui::kSeriesCount; ++i) {
    if (!InLegend(i)) continue;
    titles[static_cast<size_t>(i)] = ToQt(Series(i).Title);
    m.Legend.push_back({i, metrics.horizontalAdvance(titles[static_cast<size_t>(i)])});
  }
  layout_ = ui::LayOutChart(m);
  // Legend slots are read in the same order as m.Legend. A title wider than its slot is elided at
  // the right, so an 80-pixel title in a 60-pixel slot ends in an ellipsis.
  for (size_t e = 0; e < layout_.Legend.size(); ++e) {
    const auto series = static_cast<size_t>(layout_.Legend[e].Series);
    legendTexts_[series] = m.Legend[e].TextWidth <= layout_.Legend[e].Text.Width
                               ? titles[series]
                               : metrics.elidedText(titles[series], Qt::ElideRight, layout_.Legend[e].Text.Width);
  }
  laidOut_ = true;
}

void HistoryChartView::paintEvent(QPaintEvent*) {
  // The layout is redone here, lazily, after a resize, a font or style change, a zoom or a
  // relisting.
  if (!laidOut_) LayOut();
  const ui::ChartFrame frame = Frame();
  const QRectF plot = QtRect(layout_.Plot);
  const QFont textFont = TextFont();
  const QFontMetricsF metrics(textFont);
  const QColor text = palette().color(QPalette::Text);

  QPainter painter(this);
  painter.setFont(textFont);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.fillRect(plot, kPlotArea);

  // Grid lines on whole pixels, so that they stay one pixel thin; each tick's label
  // beside its line.
  painter.setPen(QPen(kGrid, 1));
  for (const ui::ChartTick& tick : turnTicks_) {
    // Flooring and adding 0.5 puts the line on a pixel's centre. A tick at x = 103.7 draws at
    // 103.5, filling column 103 alone instead of blurring over two.
    const double x = std::floor(frame.ToPixel(tick.Value, 0).X) + 0.5;
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  }
  for (const ui::ChartTick& tick : valueTicks_) {
    const double y = std::floor(frame.ToPixel(0, tick.Value).Y) + 0.5;
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }
  painter.setPen(kPlotEdge);
  // The rectangle is widened by half a pixel so the edge falls just outside the grey fill.
  painter.drawRect(plot.adjusted(-0.5, -0.5, 0.5, 0.5));
  painter.setPen(text);
  const double lineHeight = metrics.height();
  for (const ui::ChartTick& tick : valueTicks_) {
    const double y = frame.ToPixel(0, tick.Value).Y;
    painter.drawText(QRectF(0, y - lineHeight / 2, layout_.ValueLabelsRight, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                     ToQt(tick.Label));
  }
  for (const ui::ChartTick& tick : turnTicks_) {
    const double x = frame.ToPixel(tick.Value, 0).X;
    // Each turn label is centred in a 200-pixel box around its tick.
    painter.drawText(QRectF(x - 100, layout_.TurnLabelsTop, 200, lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                     ToQt(tick.Label));
  }

  // The cached picture is redrawn for new data or hidden lines, for another frame (zoom or
  // resize), or for another device pixel ratio, such as after a move to another screen.
  if (linesStale_ || linesFrame_ != frame || lines_.devicePixelRatio() != devicePixelRatioF()) DrawLines(frame);
  // This is the same aligned rect DrawLines used, so the picture lands where its lines were drawn.
  const QRect layer = plot.toAlignedRect();
  painter.drawImage(layer.topLeft(), lines_);
  painter.save();
  painter.setClipRect(plot);
  painter.setRenderHint(QPainter::Antialiasing);
  if (hover_) {
    const ui::PixelPoint at = frame.ToPixel(hover_->Turn, hover_->Value);
    painter.setPen(QPen(ToQt(Series(hover_->Series).LineColor), kLineWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(at.X, at.Y), 4, 4);
  }
  painter.restore();

  if (dragFrom_) {
    // Normalising lets the drag go up or left; the band is then clipped to the plot.
    const QRectF band = QRectF(*dragFrom_, dragTo_).normalized().intersected(plot);
    QColor fill = palette().color(QPalette::Highlight);
    painter.setPen(fill);
    fill.setAlpha(50);
    painter.setBrush(fill);
    painter.drawRect(band);
  }

  // Hiding a line greys its entry, which stays to be clicked again.
  for (const ui::LegendSlot& slot : layout_.Legend) {
    const auto series = static_cast<size_t>(slot.Series);
    const bool hidden = hidden_[series];
    QColor swatch = ToQt(shown_.Series[series].LineColor);
    QColor edge = text;
    QColor title = text;
    if (hidden) {
      swatch.setAlpha(kHiddenSwatchAlpha);
      edge.setAlpha(kHiddenSwatchAlpha);
      title.setAlpha(kHiddenTextAlpha);
    }
    painter.setPen(edge);
    painter.setBrush(swatch);
    painter.drawRect(QtRect(slot.Swatch).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(title);
    painter.drawText(QtRect(slot.Text), Qt::AlignLeft | Qt::AlignVCenter, legendTexts_[series]);
  }
}

// Each stretch between two points is a line of its own with round ends, which join as
// round joins do: a polyline with round joins takes several times as long to stroke.
void HistoryChartView::DrawLines(const ui::ChartFrame& frame) {
  linesFrame_ = frame;
  linesStale_ = false;
  const QRect layer = QtRect(frame.Plot()).toAlignedRect();
  const qreal ratio = devicePixelRatioF();
  // The image is sized in device pixels: a 500×300 plot at ratio 2 gets a 1000×600 image.
  lines_ = QImage(layer.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  lines_.setDevicePixelRatio(ratio);
  if (lines_.isNull()) return;
  lines_.fill(Qt::transparent);
  QPainter painter(&lines_);
  painter.setRenderHint(QPainter::Antialiasing);
  // Translating maps widget coordinates into the image, so frame.ToPixel can be used unchanged.
  painter.translate(-layer.topLeft());
  painter.setClipRect(QtRect(frame.Plot()));
  std::vector<QLineF> segments;
  for (size_t i = 0; i < shown_.Series.size(); ++i) {
    if (hidden_[i]) continue;
    painter.setPen(QPen(ToQt(shown_.Series[i].LineColor), kLineWidth, Qt::SolidLine, Qt::RoundCap));
    segments.clear();
    // Each run is drawn on its own, so no segment joins the last point of one run to the first of
    // the next.
    for (const auto& run : ui::LineRuns(shown_.Series[i].Points, frame, kLineWidth)) {
      if (run.size() == 1) painter.drawPoint(QPointF(run[0].X, run[0].Y));  // a history of one turn
      for (size_t k = 1; k < run.size(); ++k)
        segments.emplace_back(run[k - 1].X, run[k - 1].Y, run[k].X, run[k].Y);
    }
    // Drawing one batch per series means one pen setup and one call per line.
    painter.drawLines(segments.data(), static_cast<int>(segments.size()));
  }
}

QPoint HistoryChartView::PixelOf(double turn, double value) {
  // Frame depends on layout_.Plot, so the layout must be current before converting.
  if (!laidOut_) LayOut();
  const ui::PixelPoint p = Frame().ToPixel(turn, value);
  return QPointF(p.X, p.Y).toPoint();
}

QStringList HistoryChartView::LegendTexts() {
  if (!laidOut_) LayOut();
  QStringList texts;
  for (const ui::LegendSlot& slot : layout_.Legend) texts << legendTexts_[static_cast<size_t>(slot.Series)];
  return texts;
}

QRectF HistoryChartView::LegendTitle(int index) {
  if (!laidOut_) LayOut();
  for (const ui::LegendSlot& slot : layout_.Legend)
    if (slot.Series == index) return QtRect(slot.Text);
  return {};
}

void HistoryChartView::Hover(QPointF at) {
  const std::optional<ui::ChartHit> hit = ui::NearestPoint(shown_, hidden_, Frame(), FromQt(at), kReach);
  // An unchanged hit returns early, so the tooltip is not shown again for every pixel the pointer
  // moves.
  if (hit == hover_) return;
  hover_ = hit;
  // The readout is asked only when there is a hit and a callback has been set. Without either, the
  // text is empty and the tooltip hides.
  const std::optional<std::string> readout = hit && readout_ ? readout_(hit->Series, hit->Turn) : std::nullopt;
  pointText_ = readout ? ToQt(*readout) : QString();
  // A tooltip takes anything that looks like markup for markup: the text, which holds
  // a nick, goes escaped, on one line.
  if (pointText_.isEmpty()) QToolTip::hideText();
  else
    QToolTip::showText(mapToGlobal(at.toPoint()),
                       QStringLiteral("<p style='white-space:pre'>%1</p>").arg(pointText_.toHtmlEscaped()), this);
  update();
}

void HistoryChartView::ClearHover() {
  // Nothing to clear means no repaint and no tooltip call, which matters because this runs on
  // every leave and many moves.
  if (!hover_ && pointText_.isEmpty()) return;
  hover_.reset();
  pointText_.clear();
  QToolTip::hideText();
  update();
}

void HistoryChartView::ResetZoom() {
  if (!Zoomed()) return;
  zoom_.Reset();
  ZoomChanged();
}

// The ticks follow the limits shown: a zoomed range keeps as many round ticks as the
// whole one.
void HistoryChartView::ZoomChanged() {
  if (resetZoom_->isVisible() != Zoomed()) resetZoom_->setVisible(Zoomed());
  laidOut_ = false;
  ClearHover();
  update();
}

void HistoryChartView::ToggleLine(int index) {
  // The index is not range-checked. The cached lines are marked stale, and a readout of the line
  // just toggled is dropped.
  bool& hidden = hidden_[static_cast<size_t>(index)];
  hidden = !hidden;
  linesStale_ = true;
  if (hover_ && hover_->Series == index) ClearHover();
  update();
}

void HistoryChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  if (!laidOut_) LayOut();
  const QPointF at = event->position();
  // The entry pressed is remembered, and the line toggles on release only over that same entry, so
  // dragging off an entry cancels the click.
  pressedEntry_ = ui::LegendEntryAt(layout_, FromQt(at));
  // A drag starts only inside the plot and off the legend. It drops the hover so no readout shows
  // under the band.
  if (pressedEntry_ < 0 && layout_.Plot.Contains(FromQt(at))) {
    dragFrom_ = at;
    dragTo_ = at;
    ClearHover();
  }
}

void HistoryChartView::mouseMoveEvent(QMouseEvent* event) {
  // During a drag the pointer only moves the band; no readout is taken.
  if (dragFrom_) {
    dragTo_ = event->position();
    update();
  } else {
    Hover(event->position());
  }
}

void HistoryChartView::mouseReleaseEvent(QMouseEvent* event) {
  // A right-click acts through contextMenuEvent alone.
  if (event->button() != Qt::LeftButton) {
    event->accept();
    return;
  }
  const QPointF at = event->position();
  // The entry is checked against the layout at release time.
  if (pressedEntry_ >= 0 && ui::LegendEntryAt(layout_, FromQt(at)) == pressedEntry_) ToggleLine(pressedEntry_);
  pressedEntry_ = -1;
  if (dragFrom_) {
    const QPointF from = *dragFrom_;
    dragFrom_.reset();
    // zoom_.Drag decides whether the band makes a zoom and returns true when the limits change.
    // The repaint after it removes the band either way.
    if (zoom_.Drag(Frame(), FromQt(from), FromQt(at))) ZoomChanged();
    update();
  }
}

void HistoryChartView::leaveEvent(QEvent*) { ClearHover(); }

void HistoryChartView::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  // A zoomed chart uses the right-click to reset. Otherwise the menu opens only when a callback
  // has been set.
  if (Zoomed()) ResetZoom();
  else if (contextMenu_) contextMenu_(event->globalPos());
}

void HistoryChartView::resizeEvent(QResizeEvent*) {
  // Ticks and legend room depend on the size, so the layout is redone at the next paint.
  laidOut_ = false;
  PlaceResetZoom();
}

void HistoryChartView::PlaceResetZoom() {
  resetZoom_->adjustSize();
  // The button is kept 6 pixels from the top and right edges.
  resetZoom_->move(width() - resetZoom_->width() - 6, 6);
}

void HistoryChartView::changeEvent(QEvent* event) {
  // The font and the style change every text measure the layout rests on.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) laidOut_ = false;
  if (event->type() == QEvent::LanguageChange) {
    resetZoom_->setText(tr("Reset zoom"));
    PlaceResetZoom();  // another width, still in the corner
    ClearHover();  // the readout is worded again as the pointer moves
  }
  QWidget::changeEvent(event);
}

}  // namespace varnak::gui
