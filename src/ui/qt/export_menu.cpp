/*
 * At construction, collects the names of the form's controls whose type has a CSV and gives each
 * control's widget a context menu filled by AddActions. The chart receives its menu through
 * SetContextMenu instead. AddActions with named entries also serves the Export menu for the
 * controls that NamesOn finds on a page. Each action takes its text from ui::CsvOfControl and
 * copies it to the clipboard or writes it to a file chosen in a save dialog. The chart can also be
 * grabbed as a PNG.
 */
#include "ui/qt/export_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPixmap>

#include <type_traits>

#include "ui/export_csv.h"
#include "ui/qt/history_chart_view.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_text.h"

namespace varnak::gui {

ExportMenus::ExportMenus(ui::TForm1& form, const ControlWidgets& widgets, QWidget* window)
    : form_(form), widgets_(widgets), window_(window) {
  form.ForEachControl([&](std::string_view name, const auto& control) {
    // if constexpr removes the branch for control types without a CSV at compile time, so names_
    // keeps the order of ForEachControl.
    if constexpr (ui::kHasCsv<std::decay_t<decltype(control)>>) names_.emplace_back(name);
  });
  for (const std::string& name : names_) {
    QWidget* widget = widgets_.Widget(name);
    // The name is captured by value because the lambda outlives this loop iteration. The menu is
    // local, and exec blocks until it closes, so its actions run while it still exists.
    auto open = [this, name](const QPoint& global) {
      QMenu menu(window_);
      AddActions(&menu, name, false);
      menu.exec(global);
    };
    // The chart's right-click also resets a zoom: it decides when the menu opens.
    if (auto* chart = dynamic_cast<HistoryChartView*>(widget)) {
      chart->SetContextMenu(open);
      continue;
    }
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [open](const QPoint&) { open(QCursor::pos()); });
  }
}

std::vector<std::string> ExportMenus::NamesOn(const QWidget* page) const {
  std::vector<std::string> names;
  for (const std::string& name : names_)
    if (page != nullptr && page->isAncestorOf(widgets_.Widget(name))) names.push_back(name);
  return names;
}

void ExportMenus::AddActions(QMenu* menu, const std::string& name, bool named) const {
  // The control's name is the window's (LeadersGrid), the same in every language.
  const QString what = ToQt(name);
  QAction* copy = menu->addAction(named ? tr("Copy %1 as CSV").arg(what) : tr("Copy as CSV"));
  QObject::connect(copy, &QAction::triggered, menu, [this, name] { CopyCsv(name); });
  QAction* csv = menu->addAction(named ? tr("Export %1 to CSV...").arg(what) : tr("Export to CSV..."));
  QObject::connect(csv, &QAction::triggered, menu, [this, name] { AskAndSave(name, false); });
  if (dynamic_cast<HistoryChartView*>(widgets_.Widget(name)) != nullptr) {
    QAction* png = menu->addAction(named ? tr("Save %1 as PNG...").arg(what) : tr("Save as PNG..."));
    QObject::connect(png, &QAction::triggered, menu, [this, name] { AskAndSave(name, true); });
  }
}

void ExportMenus::CopyCsv(const std::string& name) const {
  // When CsvOfControl gives nothing, the clipboard receives an empty text.
  QApplication::clipboard()->setText(ToQt(ui::CsvOfControl(form_, name).value_or(std::string())));
}

bool ExportMenus::SaveCsv(const std::string& name, const QString& path) const {
  const std::optional<std::string> problem =
      ui::WriteWholeFile(path.toStdString(), ui::CsvOfControl(form_, name).value_or(std::string()));
  if (problem) ShowMessage(window_, QMessageBox::Warning, ToQt(*problem));
  return !problem;
}

bool ExportMenus::SavePng(const std::string& name, const QString& path) const {
  // grab paints the widget's current look into a pixmap at the widget's size.
  if (widgets_.Widget(name)->grab().save(path, "PNG")) return true;
  ShowMessage(window_, QMessageBox::Warning, tr("Cannot write '%1'.").arg(path));
  return false;
}

void ExportMenus::AskAndSave(const std::string& name, bool png) const {
  const QString suffix = png ? QStringLiteral("png") : QStringLiteral("csv");
  // Example: for LeadersGrid with png false, the dialog opens at LeadersGrid.csv inside
  // LastFolder().
  const QString start = QDir(LastFolder()).filePath(ToQt(name) + QLatin1Char('.') + suffix);
  const QString filter = png ? tr("PNG pictures (*.png)") : tr("CSV files (*.csv)");
  const QString path = QFileDialog::getSaveFileName(window_, tr("Export"), start, filter);
  // An empty path means the dialog was cancelled. The results of SavePng and SaveCsv are not
  // needed here because both have already warned the user on failure.
  if (path.isEmpty()) return;
  if (png) SavePng(name, path);
  else SaveCsv(name, path);
}

}  // namespace varnak::gui
