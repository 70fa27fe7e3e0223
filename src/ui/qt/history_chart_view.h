// The "Graph" page's line chart: 19 lines, a legend of the series the window lists,
// and a vertical axis whose limits the window sets. Painted here; where anything goes
// is decided in ui/chart_geometry.h.
//
// Beyond that, as a chart on a desktop reads: the pointer over a line shows what that
// point is (the text comes from the window, see SetReadout); dragging a rectangle
// zooms in, a right-click or the "Reset zoom" button goes back to the window's
// limits; a click on a legend entry hides or shows that player's line.
//
// Every text is drawn as plain text: titles are players' nicks, and a nick is the
// save's to choose.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/chart_geometry.h"
#include "ui/controls.h"

class QToolButton;

namespace varnak::gui {

class HistoryChartView : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(HistoryChartView)

 public:
  explicit HistoryChartView(QWidget* parent = nullptr);

  void Show(const ui::ChartControl& chart);

  // A series as the chart holds it: what it draws and lists.
  const ui::ChartSeries& Series(int index) const { return shown_.Series[static_cast<size_t>(index)]; }
  bool InLegend(int index) const { return Series(index).InLegend; }
  static constexpr int kLineWidth = 2;

  // The limits shown now: the window's, or a zoom.
  const ui::ChartLimits& Limits() const { return zoom_.Shown(); }
  // Where a turn and a value are drawn, in the widget's pixels.
  QPoint PixelOf(double turn, double value);
  // The legend's titles as drawn, top to bottom, and where the title of a series
  // stands (empty when it is not listed); a click on it hides or shows the line.
  QStringList LegendTexts();
  QRectF LegendTitle(int index);
  // The labels and the legend are a point larger than the window's font, as a chart's
  // texts are read from further off than a grid's.
  QFont TextFont() const;

  // The text for the point of a series at a turn, or nothing where it has none.
  using Readout = std::function<std::optional<std::string>(int series, int32_t turn)>;
  void SetReadout(Readout readout) { readout_ = std::move(readout); }
  // What the pointer shows now (also as a tooltip); empty when it is over no line.
  const QString& PointText() const { return pointText_; }

  void SetContextMenu(std::function<void(const QPoint& global)> open) { contextMenu_ = std::move(open); }

  bool Zoomed() const { return zoom_.Zoomed(); }
  void ResetZoom();
  // The line of a series as the legend left it: hidden by a click on its entry.
  bool LineShown(int index) const { return !hidden_[static_cast<size_t>(index)]; }
  void ToggleLine(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // A right-click on a zoomed chart resets the zoom; on a chart at the window's limits
  // it opens the context menu (SetContextMenu).
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // What painting needs, worked out again only when the size, the font, the limits
  // or a line changed.
  void LayOut();
  void DrawLines(const ui::ChartFrame& frame);
  void Hover(QPointF at);
  void ClearHover();
  void ZoomChanged();
  void PlaceResetZoom();  // in the top right corner, as wide as its word
  ui::ChartFrame Frame() const { return ui::ChartFrame(zoom_.Shown(), layout_.Plot); }

  ui::ChartControl shown_;  // the window's chart last shown
  std::array<bool, ui::kSeriesCount> hidden_{};  // by the user, through the legend
  ui::ChartZoom zoom_;

  bool laidOut_ = false;
  ui::ChartLayout layout_;
  std::vector<ui::ChartTick> turnTicks_;
  std::vector<ui::ChartTick> valueTicks_;
  std::array<QString, ui::kSeriesCount> legendTexts_;  // cut to the room they have
  // The lines as painted, over the plot: stroking 19 long lines costs tens of
  // milliseconds, so the pointer's readout and the rubber band are painted over this
  // picture, which is painted again only for another frame, other data or a line
  // hidden or shown.
  QImage lines_;
  std::optional<ui::ChartFrame> linesFrame_;
  bool linesStale_ = true;

  std::optional<ui::ChartHit> hover_;
  QString pointText_;
  std::optional<QPointF> dragFrom_;
  QPointF dragTo_;
  int pressedEntry_ = -1;

  QToolButton* resetZoom_ = nullptr;
  Readout readout_;
  std::function<void(const QPoint&)> contextMenu_;
};

}  // namespace varnak::gui
