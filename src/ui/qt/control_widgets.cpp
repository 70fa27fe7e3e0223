/*
 * Builds one Qt widget for each control the form lists, keeps them by control name, and copies the
 * form's control state into them on every render. The constructor walks ForEachControl, makes the
 * widget matching each control kind, parents it to a holder widget, and connects its Qt signals to
 * ControlEvents under the control's name. Pages then take widgets from the holder; Unplaced names
 * those still in it, and FindPages records which tab each one ended under. Render walks the
 * controls again, either all of them or one page's. Each Render overload changes a widget only
 * where it differs from the state, blocking signals where a change would echo back as the user's
 * input.
 */
#include "ui/qt/control_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <type_traits>

#include "ui/qt/frame_slider.h"
#include "ui/qt/history_chart_view.h"
#include "ui/qt/log_view.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/world_map_view.h"

namespace varnak::gui {
namespace {

// A page number no tab has, since FindPages uses -1 for a control on no page. It marks a render of
// every control.
constexpr int kEveryPage = -2;

// Reports a box as left when the focus moves on to another control of the window,
// whether or not its text changed: QLineEdit::editingFinished comes only after an edit.
// Focus that goes to another window (a message box, another program) has not left it.
class LeaveWatcher : public QObject {
 public:
  // events_ is a reference, so the ControlEvents must outlive the box. The watcher is owned by the
  // box it watches, as its parent.
  LeaveWatcher(ControlEvents& events, QObject* parent) : QObject(parent), events_(events) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Focus going to another window or to a popup, such as a menu or a drop-down list, is not a
      // leave. Any other reason, such as Tab or a click, reports Left under the box's object name,
      // which the constructor sets to the control's name.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        events_.Left(FromQt(watched->objectName()));
    }
    // Returning false lets the box handle its focus-out as usual.
    return false;
  }

 private:
  ControlEvents& events_;
};

QLineEdit* MakeEdit(const std::string& name, ControlEvents& events) {
  auto* edit = new QLineEdit();
  // A file dropped on a box opens it (the window takes the drop), it is not typed in.
  edit->setAcceptDrops(false);
  // textEdited comes only from the user's typing, not from setText, so Render writing the box is
  // not reported as an edit.
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [&events, name](const QString& text) { events.TextEdited(name, FromQt(text)); });
  // Enter takes the box's text as leaving it does, without moving on.
  QObject::connect(edit, &QLineEdit::returnPressed, edit, [&events, name] { events.Left(name); });
  edit->installEventFilter(new LeaveWatcher(events, edit));
  return edit;
}

QComboBox* MakeSelect(const std::string& name, const ui::SelectControl& state, ControlEvents& events) {
  auto* box = new QComboBox();
  // activated comes only from the user's choice, not from setCurrentIndex, so Render setting the
  // index is not reported.
  QObject::connect(box, &QComboBox::activated, box,
                   [&events, name](int index) { events.Chosen(name, index); });
  if (state.Editable) {
    box->setEditable(true);
    // With NoInsert, Enter does not add the typed text as a new item, so the items stay those of
    // the state.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // what the user types is what the box holds
    box->lineEdit()->setAcceptDrops(false);
    // Typing in an editable box reports Typed; picking from its list still reports Chosen.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box,
                     [&events, name](const QString& text) { events.Typed(name, FromQt(text)); });
  }
  return box;
}

QCheckBox* MakeCheck(const std::string& name, ControlEvents& events) {
  auto* box = new QCheckBox();
  // clicked comes from the user, not from setChecked, so Render's changes are not reported.
  QObject::connect(box, &QCheckBox::clicked, box,
                   [&events, name](bool checked) { events.Clicked(name, checked); });
  return box;
}

QTableWidget* MakeGrid(const ui::GridControl& state) {
  // The state counts its header row in Rows, while Qt keeps headers apart. A state of 5 rows gives
  // 4 table rows, and state row r is table row r - 1 throughout this file.
  auto* grid = new QTableWidget(state.Rows - 1, state.Columns);  // row 0 holds the headers
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid->horizontalHeader()->setMinimumSectionSize(8);  // the "№" column is narrow
  grid->horizontalHeader()->setHighlightSections(false);
  // Cells are read-only and chosen one at a time unless ReportChoosing widens the selection.
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setWordWrap(false);
  grid->setAlternatingRowColors(true);
  return grid;
}

// The grids whose rows the window sorts by a header, and those whose rows it opens by a
// double-click.
void ReportSorting(QTableWidget* grid, const std::string& name, ControlEvents& events) {
  grid->horizontalHeader()->setSectionsClickable(true);
  // Qt's own sorting stays off: a header click only tells the window the column, and the window
  // rewrites the rows in its order.
  QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, grid,
                   [&events, name](int column) { events.HeaderClicked(name, column); });
}
void ReportCurrentRow(QTableWidget* grid, const std::string& name, ControlEvents& events) {
  QObject::connect(grid, &QTableWidget::currentCellChanged, grid,
                   [&events, name](int row, int, int previous, int) {
                     // Reported in state numbering, table row + 1. A move to no row (-1), or to
                     // the same row, is not reported.
                     if (row >= 0 && row != previous) events.RowChosen(name, row + 1);
                   });
}
void ReportOpening(QTableWidget* grid, const std::string& name, ControlEvents& events) {
  QObject::connect(grid, &QTableWidget::cellDoubleClicked, grid,
                   [&events, name](int row, int) { events.RowOpened(name, row + 1); });
}
// A grid whose rows the user chooses several of: whole rows, Ctrl and Shift as usual.
void ReportChoosing(QTableWidget* grid, const std::string& name, ControlEvents& events) {
  grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  QObject::connect(grid, &QTableWidget::itemSelectionChanged, grid, [grid, &events, name] {
    std::vector<int> rows;
    // Each change of the selection reports the whole set of chosen rows in state numbering, in the
    // order the selection model gives them. An empty set is reported too.
    for (const QModelIndex& index : grid->selectionModel()->selectedRows()) rows.push_back(index.row() + 1);
    events.RowsChosen(name, rows);
  });
}

// A cell's text: the program's sentence in the language shown, else the cell as it is.
QString CellText(const ui::GridControl& state, int row, int column) {
  // Sentences starts at data row 1, so row 3 takes Sentences[2]. Other columns, rows past the list
  // and empty sentences fall back to the cell's own text.
  if (column == state.SentenceColumn && row >= 1 && static_cast<size_t>(row) <= state.Sentences.size()) {
    const ui::WindowText& sentence = state.Sentences[static_cast<size_t>(row - 1)];
    if (!sentence.Empty()) return Translated(sentence);
  }
  return ToQt(state.Cell(column, row));
}

// A row's place in a tree, as an indent before the text of the grid's indented column.
QString Indented(const ui::GridControl& state, int row, int column, QString text) {
  // Indent holds one depth per data row. Each level puts four spaces before the text, so depth 2
  // gives eight.
  if (column != state.IndentColumn || row < 1 || static_cast<size_t>(row) > state.Indent.size()) return text;
  const int depth = state.Indent[static_cast<size_t>(row - 1)];
  return depth > 0 ? QString(depth * 4, QLatin1Char(' ')) + text : text;
}

QListWidget* MakeList() {
  auto* list = new QListWidget();
  // A fixed-pitch font with no eliding keeps lined-up columns of text whole.
  list->setFont(FixedPitchFont());
  list->setTextElideMode(Qt::ElideNone);
  return list;
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  // A palette already holding the colour is left untouched, so a render with nothing new does not
  // reset it.
  if (palette.color(role) == colour) return;
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

void SetShown(QWidget* widget, bool visible) {
  // Acts only when the widget's own hidden flag disagrees with the state. isHidden reads that
  // flag, not whether a parent is shown, so a control on a tab out of view keeps its flag.
  if (widget->isHidden() == visible) widget->setHidden(!visible);
}

void Render(QLineEdit* edit, const ui::EditControl& state) {
  const QString text = ToQt(state.Text);
  // Compared first, since setText would move the cursor of a box the user is in.
  if (edit->text() != text) edit->setText(text);
  if (edit->isReadOnly() != state.ReadOnly) {
    edit->setReadOnly(state.ReadOnly);
    // Boxes that only show results look like the window behind them.
    QPalette palette = edit->palette();
    // The colour comes from the application's palette, not the widget's, so a box made editable
    // again gets its ordinary background back.
    palette.setColor(QPalette::Base, QApplication::palette().color(
                                         state.ReadOnly ? QPalette::Window : QPalette::Base));
    edit->setPalette(palette);
  }
  SetTextColour(edit, QPalette::Text, ToQt(state.FontColor));
  SetShown(edit, state.Visible);
}

void Render(QLabel* label, const ui::LabelControl& state) {
  // Words, when set, wins over Text and is shown translated; Text is shown as it is.
  const QString text = state.Words.Empty() ? ToQt(state.Text) : Translated(state.Words);
  if (label->text() != text) label->setText(text);
  SetTextColour(label, QPalette::WindowText, ToQt(state.FontColor));
  SetShown(label, state.Visible);
}

bool SameItems(const QStringList& items, int count, auto&& itemText) {
  // Compared item by item, so a render with the same items leaves the widget, its scroll and its
  // choice alone.
  if (items.size() != count) return false;
  for (int i = 0; i < count; ++i)
    if (itemText(i) != items[i]) return false;
  return true;
}

// `words`: the items are the program's words, shown translated.
QStringList ToQtList(const std::vector<std::string>& items, bool words = false) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) list.append(words ? WindowWord(item) : ToQt(item));
  return list;
}

void Render(QListWidget* list, const ui::ListControl& state) {
  const QStringList items = ToQtList(state.Items);
  // List items are shown as they are, never translated, and any difference replaces the whole
  // list.
  if (SameItems(items, list->count(), [&](int i) { return list->item(i)->text(); })) return;
  list->clear();
  list->addItems(items);
}

void Render(QComboBox* box, const ui::SelectControl& state) {
  // Blocked for the whole render, since clear, addItems and setCurrentIndex would otherwise emit
  // index changes.
  const QSignalBlocker blocker(box);
  const QStringList items = ToQtList(state.Items, state.ItemWords);
  if (!SameItems(items, box->count(), [&](int i) { return box->itemText(i); })) {
    // Items in another language keep the choice: it is the window's, set below.
    box->clear();
    box->addItems(items);
  }
  if (QLineEdit* typed = box->lineEdit()) {
    // The cursor is kept across a rewrite of the typed text, clipped to the new length: cursor 7
    // in a text now 4 long goes to 4.
    const int cursor = typed->cursorPosition();
    // In an editable box, setting the index replaces the edit text with that item, so the state's
    // Text is written after it.
    if (box->currentIndex() != state.Selected) box->setCurrentIndex(state.Selected);
    const QString text = ToQt(state.Text);
    if (typed->text() != text) {
      box->setEditText(text);
      typed->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
    }
  } else if (box->currentIndex() != state.Selected) {
    box->setCurrentIndex(state.Selected);
  }
  SetShown(box, state.Visible);
}

void Render(QCheckBox* box, const ui::CheckControl& state) {
  const QSignalBlocker blocker(box);
  const QString caption = ToQt(state.Caption);
  if (box->text() != caption) box->setText(caption);
  if (box->isChecked() != state.Checked) box->setChecked(state.Checked);
  SetShown(box, state.Visible);
}

void Render(QPushButton* button, const ui::ButtonControl& state) {
  // Button captions are the program's words, always shown translated.
  const QString caption = WindowWord(state.Caption);
  if (button->text() != caption) button->setText(caption);
  button->setEnabled(state.Enabled);
}

void SetCell(QTableWidget* grid, int row, int column, const QString& text) {
  QTableWidgetItem* item = grid->item(row, column);
  // A missing cell gets a new item, which the grid owns. An existing one is given its text only
  // when the text differs.
  if (item == nullptr) grid->setItem(row, column, new QTableWidgetItem(text));
  else if (item->text() != text) item->setText(text);
}

void Render(QTableWidget* grid, const ui::GridControl& state, std::vector<int>& appliedWidths) {
  // Rows come and go as the window writes them: that moves no current row of the user's.
  const QSignalBlocker blocker(grid);
  if (grid->rowCount() != state.Rows - 1) grid->setRowCount(state.Rows - 1);
  if (grid->columnCount() != state.Columns) grid->setColumnCount(state.Columns);
  for (int c = 0; c < state.Columns; ++c) {
    // Row 0 of the state holds the headers. HeaderWords decides whether they are the program's
    // words, translated, or text shown as it is.
    const QString header = state.HeaderWords ? WindowWord(state.Cell(c, 0)) : ToQt(state.Cell(c, 0));
    const QTableWidgetItem* item = grid->horizontalHeaderItem(c);
    if (item == nullptr || item->text() != header)
      grid->setHorizontalHeaderItem(c, new QTableWidgetItem(header));
  }
  // Widths the user dragged stay until the window sets other ones.
  if (appliedWidths != state.ColumnWidths) {
    for (size_t c = 0; c < state.ColumnWidths.size(); ++c)
      grid->setColumnWidth(static_cast<int>(c), state.ColumnWidths[c]);
    // Remembered per grid, so a later render with the same widths leaves the user's dragging
    // alone, and any change in the state applies them all again.
    appliedWidths = state.ColumnWidths;
  }
  for (int r = 1; r < state.Rows; ++r)
    for (int c = 0; c < state.Columns; ++c) SetCell(grid, r - 1, c, Indented(state, r, c, CellText(state, r, c)));
  // Colours apply only when there is one per cell of the state, header row included, at r *
  // Columns + c: with 3 columns, row 2 column 1 takes index 7.
  if (state.CellColours.size() == state.CellText.size())
    for (int r = 1; r < state.Rows; ++r)
      for (int c = 0; c < state.Columns; ++c) {
        const QColor colour = ToQt(state.CellColours[static_cast<size_t>(r * state.Columns + c)]);
        QTableWidgetItem* item = grid->item(r - 1, c);
        // The cell loop above made an item for every cell, so item is never null here.
        if (item->foreground().color() != colour) item->setForeground(colour);
      }
  if (state.Chooses) {
    // The current row is the window's, set without telling it back (the grid's signals
    // are blocked while it is written): a row the window no longer holds as chosen is
    // news again when clicked.
    const int current = state.Current >= 1 && state.Current < state.Rows ? state.Current - 1 : -1;
    // State rows outside 1..Rows-1 mean no current row, set as an invalid index. NoUpdate moves
    // only the current index and leaves the selection as it is.
    if (grid->currentRow() != current)
      grid->selectionModel()->setCurrentIndex(current >= 0 ? grid->model()->index(current, 0) : QModelIndex(),
                                              QItemSelectionModel::NoUpdate);
  }
  if (state.MostChosen > 1) {
    // The window's choice, shown without telling it back. Compared row by row, not range
    // by range: a render in the middle of a click or a drag must leave Qt's own
    // selection alone when it chooses the same rows.
    std::vector<int> shown;
    for (const QModelIndex& index : grid->selectionModel()->selectedRows()) shown.push_back(index.row() + 1);
    std::sort(shown.begin(), shown.end());
    std::vector<int> wanted;
    // Rows outside the table are dropped from what is wanted.
    for (const int row : state.Chosen)
      if (row >= 1 && row < state.Rows) wanted.push_back(row);
    std::sort(wanted.begin(), wanted.end());
    if (shown != wanted) {
      QItemSelection chosen;
      for (const int row : wanted)
        chosen.select(grid->model()->index(row - 1, 0), grid->model()->index(row - 1, state.Columns - 1));
      grid->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
      grid->viewport()->update();
    }
  }
}

}  // namespace

// The holder owns every widget until a page reparents it, and widgets_ keeps plain pointers to
// them. The lambdas capture form and events by reference, so both must outlive the widgets.
ControlWidgets::ControlWidgets(ui::TForm1& form, ControlEvents& events) : holder_(std::make_unique<QWidget>()) {
  form.ForEachControl([&](std::string_view view, auto& control) {
    using C = std::decay_t<decltype(control)>;
    const std::string name(view);
    QWidget* widget = nullptr;
    if constexpr (std::is_same_v<C, ui::EditControl>) widget = MakeEdit(name, events);
    else if constexpr (std::is_same_v<C, ui::LabelControl>) widget = PlainLabel(new QLabel());
    else if constexpr (std::is_same_v<C, ui::ListControl>) widget = MakeList();
    else if constexpr (std::is_same_v<C, ui::LogControl>) widget = new LogView();
    else if constexpr (std::is_same_v<C, ui::SelectControl>) widget = MakeSelect(name, control, events);
    else if constexpr (std::is_same_v<C, ui::CheckControl>) widget = MakeCheck(name, events);
    else if constexpr (std::is_same_v<C, ui::GridControl>) widget = MakeGrid(control);
    else if constexpr (std::is_same_v<C, ui::ChartControl>) widget = new HistoryChartView();
    else if constexpr (std::is_same_v<C, ui::MapControl>)
      widget = new WorldMapView([&form, name](int32_t x, int32_t y) { return form.MapPlotDescription(name, x, y); },
                                ToQt(name));
    else if constexpr (std::is_same_v<C, ui::SliderControl>)
      widget = new FrameSlider([&events, name](int value) { events.Slid(name, value); });
    else if constexpr (std::is_same_v<C, ui::ButtonControl>) {
      auto* button = new QPushButton();
      QObject::connect(button, &QPushButton::clicked, button, [&events, name] { events.Pressed(name); });
      widget = button;
    }
    else static_assert(!sizeof(C), "a kind of control without a widget");
    // The object name is the control's name: LeaveWatcher reports by it, and pages can find the
    // widget with findChild.
    widget->setObjectName(ToQt(name));
    widget->setParent(holder_.get());
    widgets_.emplace(name, widget);
    // Grids that sort also open rows by double-click. A grid whose MostChosen exceeds 1 takes
    // several whole rows at once.
    if constexpr (std::is_same_v<C, ui::GridControl>) {
      if (control.Sorts) ReportSorting(static_cast<QTableWidget*>(widget), name, events);
      if (control.Sorts || control.Opens) ReportOpening(static_cast<QTableWidget*>(widget), name, events);
      if (control.Chooses) ReportCurrentRow(static_cast<QTableWidget*>(widget), name, events);
      if (control.MostChosen > 1) ReportChoosing(static_cast<QTableWidget*>(widget), name, events);
    }
  });
}

template <typename W>
W* ControlWidgets::Get(std::string_view name) const {
  const auto found = widgets_.find(std::string(name));
  // A name not built here and a widget of another kind both end in qFatal, so each accessor
  // returns a widget or stops the program.
  W* widget = found == widgets_.end() ? nullptr : dynamic_cast<W*>(found->second);
  if (widget == nullptr) qFatal("the window has no control %.*s of that kind", static_cast<int>(name.size()), name.data());
  return widget;
}

QLineEdit* ControlWidgets::Edit(std::string_view name) const { return Get<QLineEdit>(name); }
QLabel* ControlWidgets::Label(std::string_view name) const { return Get<QLabel>(name); }
QListWidget* ControlWidgets::List(std::string_view name) const { return Get<QListWidget>(name); }
LogView* ControlWidgets::Log(std::string_view name) const { return Get<LogView>(name); }
QComboBox* ControlWidgets::Select(std::string_view name) const { return Get<QComboBox>(name); }
QCheckBox* ControlWidgets::Check(std::string_view name) const { return Get<QCheckBox>(name); }
QTableWidget* ControlWidgets::Grid(std::string_view name) const { return Get<QTableWidget>(name); }
HistoryChartView* ControlWidgets::Chart(std::string_view name) const { return Get<HistoryChartView>(name); }
// Every widget is a QWidget, so this accepts a control of any kind.
QWidget* ControlWidgets::Widget(std::string_view name) const { return Get<QWidget>(name); }
WorldMapView* ControlWidgets::Map(std::string_view name) const { return Get<WorldMapView>(name); }
FrameSlider* ControlWidgets::Slider(std::string_view name) const { return Get<FrameSlider>(name); }
QPushButton* ControlWidgets::Button(std::string_view name) const { return Get<QPushButton>(name); }

std::vector<std::string> ControlWidgets::Unplaced() const {
  std::vector<std::string> names;
  for (const auto& [name, widget] : widgets_)
    if (widget->parent() == holder_.get()) names.push_back(name);
  return names;
}

void ControlWidgets::FindPages(const QTabWidget* pages) {
  std::unordered_map<const QWidget*, int> pageWidgets;
  // Maps each tab page widget to its index, to find each control's nearest ancestor that is a
  // page.
  for (int i = 0; i < pages->count(); ++i) pageWidgets.emplace(pages->widget(i), i);
  for (const auto& [name, widget] : widgets_) {
    int page = -1;
    // Walks up from the control's parent. A control under no tab keeps -1.
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
      const auto found = pageWidgets.find(up);
      if (found != pageWidgets.end()) {
        page = found->second;
        break;
      }
    }
    pageOf_[name] = page;
  }
}

void ControlWidgets::Render(ui::TForm1& form) { Render(form, kEveryPage); }

void ControlWidgets::Render(ui::TForm1& form, int page) {
  form.ForEachControl([&](std::string_view view, const auto& control) {
    using C = std::decay_t<decltype(control)>;
    const std::string name(view);
    if (page != kEveryPage) {
      const auto on = pageOf_.find(name);
      // Skipped only when the control is known to sit on another page. Controls FindPages has not
      // seen, and those on no page (-1), are rendered with every page.
      if (on != pageOf_.end() && on->second != -1 && on->second != page) return;
    }
    // at() throws for a name the constructor did not make. A grid's applied widths live in
    // gridWidths_ under its name, empty at first, so its first render sets the state's widths.
    QWidget* widget = widgets_.at(name);
    if constexpr (std::is_same_v<C, ui::EditControl>) gui::Render(static_cast<QLineEdit*>(widget), control);
    else if constexpr (std::is_same_v<C, ui::LabelControl>) gui::Render(static_cast<QLabel*>(widget), control);
    else if constexpr (std::is_same_v<C, ui::ListControl>) gui::Render(static_cast<QListWidget*>(widget), control);
    else if constexpr (std::is_same_v<C, ui::LogControl>) static_cast<LogView*>(widget)->Show(control.Lines);
    else if constexpr (std::is_same_v<C, ui::SelectControl>) gui::Render(static_cast<QComboBox*>(widget), control);
    else if constexpr (std::is_same_v<C, ui::CheckControl>) gui::Render(static_cast<QCheckBox*>(widget), control);
    else if constexpr (std::is_same_v<C, ui::GridControl>)
      gui::Render(static_cast<QTableWidget*>(widget), control, gridWidths_[name]);
    else if constexpr (std::is_same_v<C, ui::ChartControl>) static_cast<HistoryChartView*>(widget)->Show(control);
    else if constexpr (std::is_same_v<C, ui::MapControl>) {
      static_cast<WorldMapView*>(widget)->Show(control);
      // A map's Visible is applied here, beside what its view shows.
      SetShown(widget, control.Visible);
    }
    else if constexpr (std::is_same_v<C, ui::SliderControl>) static_cast<FrameSlider*>(widget)->Show(control);
    else if constexpr (std::is_same_v<C, ui::ButtonControl>) gui::Render(static_cast<QPushButton*>(widget), control);
  });
}

}  // namespace varnak::gui
