/*
 * Shows the window's map picture, one RGB pixel per plot, scaled to `scale_` pixels per plot and
 * placed at `origin_`, with city markers drawn over it, and turns wheel, drag and pointer moves
 * into zoom, pan and a description of the plot under the cursor. WorldMapView::Show hands each
 * MapControl to MapCanvas::Show, which rebuilds the image only when its pixels change, and then
 * rebuilds the legend list only when its translated texts or swatches change. PixelOf and PlotAt
 * both read `scale_` and `origin_`, and Fit, ZoomAt, CentreOn and dragging rewrite those two, so
 * drawing, markers and hover always agree. `fitted_` makes resizes refit the picture until the
 * user zooms, pans or a plot is centred. A centring request that arrives while the canvas is
 * hidden waits in `focusPending_` until the canvas is shown.
 */
#include "ui/qt/world_map_view.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/qt/qt_text.h"
#include "ui/world_map.h"

namespace varnak::gui {
namespace {

constexpr double kMaxScale = 64.0;
constexpr double kFocusScale = 16.0;
constexpr double kWheelStep = 1.25;  // per notch of the wheel

// Compares line by line because a QImage pads each scan line to 4 bytes, while the picture's Rgb
// is packed (5 plots wide is 15 bytes there, 16 in the image). An empty picture counts as the same
// as a null image.
bool SamePicture(const QImage& image, const ui::MapPicture& picture) {
  if (image.width() != picture.Width || image.height() != picture.Height) return false;
  const auto rowBytes = static_cast<size_t>(picture.Width) * 3;
  for (int y = 0; y < image.height(); ++y)
    if (std::memcmp(image.constScanLine(y), picture.Rgb.data() + static_cast<size_t>(y) * rowBytes, rowBytes) != 0)
      return false;
  return true;
}

// A zero or negative size gives a null image, which paint, zoom, centring and the context menu
// treat as "no map". Rows are copied one at a time for the same padding reason as SamePicture.
QImage ToImage(const ui::MapPicture& picture) {
  if (picture.Width <= 0 || picture.Height <= 0) return {};
  QImage image(picture.Width, picture.Height, QImage::Format_RGB888);
  const auto rowBytes = static_cast<size_t>(picture.Width) * 3;
  for (int y = 0; y < picture.Height; ++y)
    std::memcpy(image.scanLine(y), picture.Rgb.data() + static_cast<size_t>(y) * rowBytes, rowBytes);
  return image;
}

}  // namespace

MapCanvas::MapCanvas(QLabel* hoverLine, Describe describe)
    : hoverLine_(hoverLine), describe_(std::move(describe)) {
  setMouseTracking(true);
  setMinimumSize(200, 150);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setCursor(Qt::OpenHandCursor);
}

void MapCanvas::Show(const ui::MapControl& map) {
  if (!SamePicture(image_, map.Picture)) {
    // Decided before `image_` is replaced. A picture of the same size but other pixels keeps the
    // current zoom and pan unless the view was fitted.
    const bool newSize = image_.width() != map.Picture.Width || image_.height() != map.Picture.Height;
    image_ = ToImage(map.Picture);
    if (newSize) fitted_ = true;  // another map: show it whole
    if (fitted_) Fit();
    // The old text described the previous picture; it stays empty until the pointer moves again.
    hoverLine_->clear();
  }
  cities_ = map.Cities;
  // A new FocusSerial means a new centring request. Showing the same focus again does not
  // re-centre, so it does not undo the user's pan.
  if (map.FocusSerial != focusSerial_) {
    focusSerial_ = map.FocusSerial;
    focusX_ = map.FocusX;
    focusY_ = map.FocusY;
    focusPending_ = true;
  }
  // A request made while the page was hidden waits until the canvas has its size.
  if (focusPending_ && isVisible() && width() > 0) {
    focusPending_ = false;
    CentreOn(focusX_, focusY_);
  }
  update();
}

void MapCanvas::Fit() {
  fitted_ = true;
  if (image_.isNull() || width() <= 0 || height() <= 0) return;
  // For example, a 400x300 widget and an 80x50 image give min(5, 6) = 5, and the origin (0, 25)
  // centres the picture vertically.
  scale_ = std::min(width() / static_cast<double>(image_.width()), height() / static_cast<double>(image_.height()));
  origin_ = QPointF((width() - scale_ * image_.width()) / 2, (height() - scale_ * image_.height()) / 2);
  update();
}

void MapCanvas::ZoomAt(QPointF at, double factor) {
  if (image_.isNull()) return;
  const double fit = std::min(width() / static_cast<double>(image_.width()), height() / static_cast<double>(image_.height()));
  // Zooming out stops at the fitted scale or at 1 pixel per plot, whichever is smaller: a fit of 5
  // allows 1 to 64.
  const double scale = std::clamp(scale_ * factor, std::min(fit, 1.0), kMaxScale);
  // The point of the picture under the cursor stays under it.
  const QPointF onPicture = (at - origin_) / scale_;
  scale_ = scale;
  origin_ = at - onPicture * scale_;
  fitted_ = false;
  update();
}

void MapCanvas::CentreOn(int32_t column, int32_t row) {
  if (image_.isNull()) return;
  // Never zooms out here. 16 is above kNamesFrom (12), so the centred city is shown with its name.
  scale_ = std::max(scale_, kFocusScale);
  fitted_ = false;
  const QPointF middle(width() / 2.0, height() / 2.0);
  // With the origin at zero, PixelOf gives only the plot's offset at the new scale. For example,
  // column 10, picture row 5 at scale 16 gives (168,88), so in a 400x300 widget the origin becomes
  // (32,62).
  origin_ = QPointF(0, 0);
  origin_ = middle - PixelOf(column, row);
  update();
}

QPointF MapCanvas::PixelOf(int32_t column, int32_t row) const {
  const int32_t top = ui::PictureRow(row, image_.height());
  // The 0.5 moves the point to the middle of the scaled square: at scale 16, column 0 lies 8
  // pixels in from the origin.
  return origin_ + QPointF((column + 0.5) * scale_, (top + 0.5) * scale_);
}

bool MapCanvas::PlotAt(QPointF at, int32_t& column, int32_t& row) const {
  if (image_.isNull()) return false;
  const QPointF p = (at - origin_) / scale_;
  // Off the picture it returns false and leaves `column` and `row` as they were.
  if (p.x() < 0 || p.y() < 0 || p.x() >= image_.width() || p.y() >= image_.height()) return false;
  column = static_cast<int32_t>(p.x());
  row = ui::PictureRow(static_cast<int32_t>(p.y()), image_.height());
  return true;
}

void MapCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Dark));
  if (image_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);  // plots stay crisp squares
  painter.drawImage(QRectF(origin_, QSizeF(image_.width() * scale_, image_.height() * scale_)), image_);

  // Scale 4 gives 1.4, raised to 2.5; scale 16 gives 5.6; scale 64 gives 22.4, capped at 8.
  const double radius = std::clamp(scale_ * 0.35, 2.5, 8.0);
  const bool named = scale_ >= kNamesFrom;
  painter.setRenderHint(QPainter::Antialiasing, true);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  for (const ui::MapCity& city : cities_) {
    const QPointF at = PixelOf(city.X, city.Y);
    // Cities whose centre lies beyond a margin of 200 pixels to the sides or 50 above and below
    // are skipped. The margin still draws a name that reaches into view from a marker just outside
    // it.
    if (!rect().adjusted(-200, -50, 200, 50).contains(at.toPoint())) continue;
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, radius, radius);
    if (!named) continue;
    const QString name = ToQt(city.Name);
    const QPointF textAt = at + QPointF(radius + 3, -radius - 2);
    painter.setPen(Qt::black);  // a dark rim keeps the name readable on any colour
    for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
      painter.drawText(textAt + d, name);
    painter.setPen(Qt::white);
    painter.drawText(textAt, name);
  }
}

void MapCanvas::resizeEvent(QResizeEvent*) {
  if (fitted_) Fit();
  if (focusPending_ && isVisible()) {
    focusPending_ = false;
    CentreOn(focusX_, focusY_);
  }
}

void MapCanvas::wheelEvent(QWheelEvent* event) {
  // A standard wheel gives 120 per notch. Two notches zoom by 1.25^2 = 1.5625, negative values
  // zoom out, and fine-grained devices give fractions of a notch.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches != 0) ZoomAt(event->position(), std::pow(kWheelStep, notches));
  event->accept();
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  dragFrom_ = event->position();
  setCursor(Qt::ClosedHandCursor);
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    // `dragFrom_` moves with the pointer, so each move adds only its own step to the pan.
    origin_ += event->position() - dragFrom_;
    dragFrom_ = event->position();
    fitted_ = false;
    update();
  }
  // Runs while dragging too, since the plot under the cursor changes as the map moves.
  Hover(event->position());
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  setCursor(Qt::OpenHandCursor);
}

void MapCanvas::leaveEvent(QEvent*) { hoverLine_->clear(); }

void MapCanvas::Hover(QPointF at) {
  int32_t column = 0, row = 0;
  const QString text = PlotAt(at, column, row) ? Translated(describe_(column, row)) : QString();
  // Setting the text only when it differs saves relabelling on every pointer move within one plot.
  if (hoverLine_->text() != text) hoverLine_->setText(text);
}

QImage MapCanvas::Shown() {
  // Renders the widget at its current size, markers and names included, not the whole map at full
  // scale.
  QImage shown(size(), QImage::Format_RGB32);
  render(&shown);
  return shown;
}

bool MapCanvas::SaveShown(const QString& path) { return Shown().save(path, "PNG"); }

void MapCanvas::contextMenuEvent(QContextMenuEvent* event) {
  if (image_.isNull()) return;
  QMenu menu(this);
  QAction* save = menu.addAction(tr("Save Picture as PNG..."));
  // exec returns null when the menu is dismissed, so anything but the save entry ends here.
  if (menu.exec(event->globalPos()) != save) return;
  const QString path =
      QFileDialog::getSaveFileName(this, tr("Save Picture"), QStringLiteral("world.png"), tr("PNG pictures (*.png)"));
  // An empty path means the dialog was cancelled. The file is written as PNG whatever extension
  // was typed.
  if (!path.isEmpty() && !SaveShown(path)) ShowMessage(this, QMessageBox::Warning, tr("Cannot write '%1'.").arg(path));
}

WorldMapView::WorldMapView(MapCanvas::Describe describe, const QString& name) {
  setObjectName(name);
  hoverLine_ = PlainLabel(new QLabel());  // names of the save's players and cities
  hoverLine_->setObjectName(name + QStringLiteral("Hover"));
  hoverLine_->setMinimumHeight(hoverLine_->fontMetrics().height() + 4);
  canvas_ = new MapCanvas(hoverLine_, std::move(describe));
  canvas_->setObjectName(name + QStringLiteral("Canvas"));
  fit_ = new QPushButton(tr("Fit"));
  fit_->setObjectName(name + QStringLiteral("Fit"));
  // With `canvas_` as the context object, the connection ends when the canvas is destroyed.
  connect(fit_, &QPushButton::clicked, canvas_, [this] { canvas_->Fit(); });
  legend_ = new QListWidget();
  legend_->setObjectName(name + QStringLiteral("Legend"));
  legend_->setFlow(QListView::LeftToRight);
  legend_->setWrapping(true);
  legend_->setResizeMode(QListView::Adjust);
  legend_->setSelectionMode(QAbstractItemView::NoSelection);
  // Room for four lines of entries, each the font height plus 6, plus 6: a 14-pixel font gives
  // 4*20+6 = 86 pixels.
  legend_->setFixedHeight(4 * (legend_->fontMetrics().height() + 6) + 6);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(3);
  layout->addWidget(canvas_, 1);
  auto* under = new QHBoxLayout();
  under->addWidget(hoverLine_, 1);
  under->addWidget(fit_);
  layout->addLayout(under);
  layout->addWidget(legend_);
}

void WorldMapView::Show(const ui::MapControl& map) {
  canvas_->Show(map);
  std::vector<std::pair<QString, ui::Color>> legend;
  legend.reserve(map.Legend.size());
  for (const ui::LegendEntry& entry : map.Legend) legend.emplace_back(Translated(entry.Text), entry.Swatch);
  // The texts are compared after translation, so a language change rebuilds the legend on the next
  // Show even if the data is the same.
  if (legend == shownLegend_) return;
  shownLegend_ = std::move(legend);
  legend_->clear();
  // The swatch is 2 pixels shorter than a line of text: a 14-pixel font gives 12.
  const int side = legend_->fontMetrics().height() - 2;
  for (const auto& [text, colour] : shownLegend_) {
    QPixmap swatch(side, side);
    swatch.fill(ToQt(colour));
    QPainter frame(&swatch);
    frame.setPen(Qt::darkGray);
    // side - 1 keeps the 1-pixel frame inside the pixmap.
    frame.drawRect(0, 0, side - 1, side - 1);
    // The painter must finish before the pixmap goes into the icon.
    frame.end();
    legend_->addItem(new QListWidgetItem(QIcon(swatch), text));
  }
}

void WorldMapView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    fit_->setText(tr("Fit"));
    hoverLine_->clear();  // the next move of the pointer words it anew
  }
  QWidget::changeEvent(event);
}

}  // namespace varnak::gui
