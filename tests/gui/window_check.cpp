/*
 * Compares each widget of a shown main window with the control state its form holds, and returns
 * one line of text for each mismatch. WindowDifferences checks the caption and the pages, brings
 * every visible page on the screen so it renders, and restores the current page. It then walks
 * each control of the form, picks the widget type through WidgetOf, and finds exactly one widget
 * by the control's name. Unless that widget sits on a hidden page, the matching Check overload
 * compares its properties through Differences::Same, and each mismatch is appended to one shared
 * list.
 */
#include "window_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "ui/qt/frame_slider.h"
#include "ui/qt/history_chart_view.h"
#include "ui/qt/log_view.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/world_map_view.h"

namespace varnak::fixture {
namespace {

using gui::ToQt;

class Differences {
 public:
  // Keeps a reference to the caller's list, so that list must outlive this object; name_ starts
  // each line written, naming the widget or part checked.
  Differences(QStringList& out, std::string_view name) : out_(out), name_(ToQt(std::string(name))) {}

  template <typename T>
  void Same(const char* what, const T& shown, const T& held) {
    // Equal values write nothing. A mismatch writes one line such as `window caption: shows "A",
    // holds "B"`, with each side rendered by the Text overload its type selects.
    if (shown == held) return;
    out_ << QStringLiteral("%1 %2: shows %3, holds %4").arg(name_, what, Text(shown), Text(held));
  }

 private:
  static QString Text(const QString& s) { return '"' + s + '"'; }
  // A list reads as its items joined by '|', e.g. [Rome|Ostia].
  static QString Text(const QStringList& s) { return '[' + s.join(QStringLiteral("|")) + ']'; }
  static QString Text(const QColor& c) { return c.name(); }
  static QString Text(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
  static QString Text(int i) { return QString::number(i); }
  static QString Text(double d) { return QString::number(d); }
  // Each item is turned to text first and then joined, so a QList<int> of 80 and 120 reads
  // [80|120].
  template <typename T>
  static QString Text(const QList<T>& list) {
    QStringList items;
    for (const auto& item : list) items << Text(item);
    return Text(items);
  }
  static QString Text(const QPointF& p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

  QStringList& out_;
  QString name_;
};

// The widget that shows each kind of control.
template <typename Control> struct WidgetOf;
// Each control type that ForEachControl visits needs a specialisation here, because
// WindowDifferences reads ::Type from it and the primary template is left undefined.
template <> struct WidgetOf<ui::EditControl> { using Type = QLineEdit; };
template <> struct WidgetOf<ui::LabelControl> { using Type = QLabel; };
template <> struct WidgetOf<ui::ListControl> { using Type = QListWidget; };
template <> struct WidgetOf<ui::LogControl> { using Type = gui::LogView; };
template <> struct WidgetOf<ui::SelectControl> { using Type = QComboBox; };
template <> struct WidgetOf<ui::CheckControl> { using Type = QCheckBox; };
template <> struct WidgetOf<ui::GridControl> { using Type = QTableWidget; };
template <> struct WidgetOf<ui::ChartControl> { using Type = gui::HistoryChartView; };
template <> struct WidgetOf<ui::MapControl> { using Type = gui::WorldMapView; };
template <> struct WidgetOf<ui::SliderControl> { using Type = gui::FrameSlider; };
template <> struct WidgetOf<ui::ButtonControl> { using Type = QPushButton; };

QStringList Items(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << ToQt(item);
  return list;
}

void Check(Differences& d, QLineEdit* w, const ui::EditControl& c) {
  d.Same("text", w->text(), ToQt(c.Text));
  // The text colour comes from the palette's Text role; a label below uses WindowText instead.
  d.Same("colour", w->palette().color(QPalette::Text), ToQt(c.FontColor));
  d.Same("read-only", w->isReadOnly(), c.ReadOnly);
  d.Same("visible", !w->isHidden(), c.Visible);
}

void Check(Differences& d, QLabel* w, const ui::LabelControl& c) {
  d.Same("text", w->text(), ToQt(c.Text));
  d.Same("colour", w->palette().color(QPalette::WindowText), ToQt(c.FontColor));
  d.Same("visible", !w->isHidden(), c.Visible);
}

void Check(Differences& d, QListWidget* w, const ui::ListControl& c) {
  QStringList shown;
  for (int i = 0; i < w->count(); ++i) shown << w->item(i)->text();
  d.Same("items", shown, Items(c.Items));
  // Whatever the control holds, the list must be drawn in a fixed-pitch font.
  d.Same("fixed pitch", QFontInfo(w->font()).fixedPitch(), true);
}

void Check(Differences& d, gui::LogView* w, const ui::LogControl& c) {
  const gui::LogModel& model = w->Lines();
  QStringList texts, held;
  QList<QColor> colours, heldColours;
  for (int r = 0; r < model.rowCount(); ++r) {
    // Rows are read in model order, so lines and colours are compared position by position with
    // the held lines.
    texts << model.index(r).data(Qt::DisplayRole).toString();
    colours << model.index(r).data(Qt::ForegroundRole).value<QColor>();
  }
  for (const ui::LogLine& line : c.Lines) {
    held << ToQt(line.Text);
    heldColours << ToQt(line.LineColor);
  }
  d.Same("lines", texts, held);
  d.Same("line colours", colours, heldColours);
  d.Same("fixed pitch", QFontInfo(w->font()).fixedPitch(), true);
}

void Check(Differences& d, QComboBox* w, const ui::SelectControl& c) {
  QStringList shown;
  for (int i = 0; i < w->count(); ++i) shown << w->itemText(i);
  // The program's own words in the language shown; the design's and the save's as they are.
  const auto word = [&c](const std::string& text) { return c.ItemWords ? gui::WindowWord(text) : ToQt(text); };
  QStringList held;
  for (const std::string& item : c.Items) held << word(item);
  d.Same("items", shown, held);
  d.Same("selected", w->currentIndex(), c.Selected);
  d.Same("text", w->currentText(), word(c.Text));
  d.Same("editable", w->isEditable(), c.Editable);
  d.Same("visible", !w->isHidden(), c.Visible);
}

void Check(Differences& d, QCheckBox* w, const ui::CheckControl& c) {
  d.Same("caption", w->text(), ToQt(c.Caption));
  d.Same("checked", w->isChecked(), c.Checked);
  d.Same("visible", !w->isHidden(), c.Visible);
}

void Check(Differences& d, QTableWidget* w, const ui::GridControl& c) {
  d.Same("columns", w->columnCount(), c.Columns);
  // Row 0 of the held grid is the header row, so a grid with Rows 5 shows 4 table rows, and held
  // Cell(col, r) sits in item(r - 1, col).
  d.Same("rows below the headers", w->rowCount(), c.Rows - 1);
  QStringList headers, heldHeaders, cells, heldCells;
  QList<int> widths;
  for (int col = 0; col < c.Columns; ++col) {
    const QTableWidgetItem* header = w->horizontalHeaderItem(col);
    // A missing header or item reads as an empty string, so it matches a held cell that is empty.
    headers << (header ? header->text() : QString());
    heldHeaders << (c.HeaderWords ? gui::WindowWord(c.Cell(col, 0)) : ToQt(c.Cell(col, 0)));
    widths << w->columnWidth(col);
  }
  d.Same("headers", headers, heldHeaders);
  d.Same("column widths", widths, QList<int>(c.ColumnWidths.begin(), c.ColumnWidths.end()));
  for (int r = 1; r < c.Rows; ++r)
    for (int col = 0; col < c.Columns; ++col) {
      const QTableWidgetItem* item = w->item(r - 1, col);
      cells << (item ? item->text() : QString());
      heldCells << ToQt(c.Cell(col, r));
    }
  d.Same("cells", cells, heldCells);
}

QList<QPointF> PointsOf(const ui::ChartSeries& series) {
  QList<QPointF> points;
  for (const auto& [x, y] : series.Points) points << QPointF(x, y);
  return points;
}

void Check(Differences& d, gui::HistoryChartView* w, const ui::ChartControl& c) {
  // The held axis bounds are converted to double to match the view's limits.
  d.Same("axis minimum", w->Limits().Bottom, static_cast<double>(c.AxisMin));
  d.Same("axis maximum", w->Limits().Top, static_cast<double>(c.AxisMax));
  d.Same("line width", gui::HistoryChartView::kLineWidth, 2);
  QStringList listed;
  for (int i = 0; i < ui::kSeriesCount; ++i) {
    const ui::ChartSeries& s = c.Series[static_cast<size_t>(i)];
    const ui::ChartSeries& shown = w->Series(i);
    const std::string what = "series " + std::to_string(i + 1);
    d.Same((what + " title").c_str(), ToQt(shown.Title), ToQt(s.Title));
    d.Same((what + " colour").c_str(), ToQt(shown.LineColor), ToQt(s.LineColor));
    d.Same((what + " in legend").c_str(), w->InLegend(i), s.InLegend);
    d.Same((what + " points").c_str(), PointsOf(shown), PointsOf(s));
    // listed collects the titles of series shown in the legend, in series order, for the legend
    // comparison below.
    if (s.InLegend) listed << ToQt(s.Title);
  }
  // A title longer than the legend's room is drawn cut, ending in an ellipsis.
  QStringList drawn = w->LegendTexts();
  // Only the pairs both lists have are repaired, so a difference in count still shows. For
  // example, a drawn "Gross nat…" whose listed title starts with "Gross nat" is replaced by that
  // full title.
  for (qsizetype k = 0; k < std::min(drawn.size(), listed.size()); ++k)
    if (drawn[k].endsWith(QChar(0x2026)) && listed[k].startsWith(drawn[k].chopped(1))) drawn[k] = listed[k];
  d.Same("legend", drawn, listed);
}

// Finds the page that contains the widget and reports whether its tab is hidden; a widget on no
// page counts as shown.
bool OnHiddenPage(const QTabWidget* pages, const QWidget* widget) {
  for (int i = 0; i < pages->count(); ++i)
    if (pages->widget(i)->isAncestorOf(widget)) return !pages->isTabVisible(i);
  return false;
}

void Check(Differences& d, gui::WorldMapView* w, const ui::MapControl& c) {
  const QImage& image = w->Canvas()->Image();
  d.Same("picture width", image.width(), static_cast<int>(c.Picture.Width));
  d.Same("picture height", image.height(), static_cast<int>(c.Picture.Height));
  int wrong = 0;
  // Pixels are compared only where both pictures overlap, and one line reports how many differ
  // instead of one line per pixel.
  for (int y = 0; y < image.height() && y < c.Picture.Height; ++y)
    for (int x = 0; x < image.width() && x < c.Picture.Width; ++x)
      if (image.pixelColor(x, y) != ToQt(c.Picture.Pixel(x, y))) ++wrong;
  d.Same("pixels that differ", wrong, 0);
  QStringList legend, held;
  for (int i = 0; i < w->Legend()->count(); ++i) legend << w->Legend()->item(i)->text();
  for (const ui::LegendEntry& entry : c.Legend) held << gui::Translated(entry.Text);
  d.Same("legend", legend, held);
}

void Check(Differences& d, gui::FrameSlider* w, const ui::SliderControl& c) {
  d.Same("minimum", w->Slider()->minimum(), c.Minimum);
  d.Same("maximum", w->Slider()->maximum(), c.Maximum);
  d.Same("value", w->Slider()->value(), c.Value);
  d.Same("enabled", w->Slider()->isEnabled(), c.Enabled);
  // An empty held caption expects an empty label rather than a translation of nothing.
  d.Same("caption", w->Caption()->text(), c.Caption.Empty() ? QString() : gui::Translated(c.Caption));
}

void Check(Differences& d, QPushButton* w, const ui::ButtonControl& c) {
  d.Same("caption", w->text(), gui::WindowWord(c.Caption));
  d.Same("enabled", w->isEnabled(), c.Enabled);
}

}  // namespace

// An empty result means every checked widget matches its control.
QStringList WindowDifferences(gui::MainWindow& window) {
  QStringList out;
  ui::TForm1& form = window.Form();
  Differences caption(out, "window");
  caption.Same("caption", window.windowTitle(), ToQt(form.Caption));
  QTabWidget* pages = window.PageControl();
  Differences tabs(out, "page control");
  tabs.Same("pages", pages->count(), ui::kPageCount);
  // Both the page count and the loop bound guard against a tab widget with fewer or more pages
  // than the form holds.
  for (int i = 0; i < ui::kPageCount && i < pages->count(); ++i) {
    const ui::Page& page = form.Pages[static_cast<size_t>(i)];
    // Pages marked BeyondDesign have their captions translated; the others show the caption as
    // held.
    const bool words = ui::PageTable()[static_cast<size_t>(i)].BeyondDesign;
    tabs.Same("page caption", pages->tabText(i), words ? gui::WindowWord(page.Caption) : ToQt(page.Caption));
    tabs.Same("page visible", pages->isTabVisible(i), page.Visible);
  }
  // The window renders a page as it comes on the screen: show each one as a user would.
  const int current = pages->currentIndex();
  // Hidden tabs are skipped; their widgets are also skipped below, since no user could see them.
  for (int i = 0; i < pages->count(); ++i) {
    if (!pages->isTabVisible(i)) continue;
    pages->setCurrentIndex(i);
    QApplication::processEvents();
  }
  // Putting back the page that was current leaves the window showing what it showed before the
  // check.
  pages->setCurrentIndex(current);
  form.ForEachControl([&](std::string_view name, const auto& control) {
    using W = typename WidgetOf<std::decay_t<decltype(control)>>::Type;
    const QString objectName = ToQt(std::string(name));
    const QList<W*> found = window.findChildren<W*>(objectName);
    // Zero widgets or several with the same name give one line and no property check, since there
    // is no single widget to compare against.
    if (found.size() != 1) {
      out << QStringLiteral("%1: %2 widgets of its kind by that name").arg(objectName).arg(found.size());
      return;
    }
    if (OnHiddenPage(pages, found.front())) return;  // nobody sees it
    Differences d(out, name);
    // The overload is chosen by the widget pointer type that WidgetOf gives, so each control meets
    // the Check written for its widget.
    Check(d, found.front(), control);
  });
  return out;
}

}  // namespace varnak::fixture
