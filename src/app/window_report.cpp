/*
 * Runs the analyzer's window without a screen and prints its state as JSON. RunReport first hands
 * off to the table, history, compare or timelapse runner when their flag appears. Otherwise it
 * parses --select/--check/--edit/--type/--export and at most one save, and checks every event and
 * export against a fresh window before anything is loaded. It then loads the save, replays the
 * events in command-line order, writes the exports, and prints WindowState. The Describe overloads
 * turn each control kind into a JSON object, picked by overload resolution inside the generic
 * callbacks of ForEachControlOfTheSave.
 */
#include "app/window_report.h"

#include <CLI/CLI.hpp>

#include <map>
#include <optional>
#include <ostream>
#include <type_traits>

#include "app/command_line.h"
#include "app/png_file.h"
#include "app/save_compare.h"
#include "app/save_history.h"
#include "app/save_table.h"
#include "app/timelapse.h"
#include "ui/export_csv.h"
#include "saveio/codepage.h"
#include "ui/format.h"

namespace varnak::app {
namespace {

using nlohmann::ordered_json;

// Two uppercase hex digits per channel, for example R=255, G=8, B=0 gives "#FF0800".
std::string Hex(ui::Color c) { return ui::Format("#%02X%02X%02X", c.R, c.G, c.B); }

ordered_json Describe(const ui::EditControl& c) {
  ordered_json edit = {{"kind", "edit"}, {"text", c.Text}, {"color", Hex(c.FontColor)}, {"visible", c.Visible}};
  // The "caption" key appears only when the edit box has a caption, so readers must treat it as
  // optional.
  if (!c.Caption.empty()) edit["caption"] = c.Caption;
  return edit;
}
ordered_json Describe(const ui::LabelControl& c) {
  return {{"kind", "label"}, {"text", c.Text}, {"color", Hex(c.FontColor)}, {"visible", c.Visible}};
}
ordered_json Describe(const ui::ListControl& c) { return {{"kind", "list"}, {"items", c.Items}}; }
ordered_json Describe(const ui::LogControl& c) {
  ordered_json lines = ordered_json::array();
  for (const ui::LogLine& line : c.Lines)
    lines.push_back({{"text", line.Text}, {"color", Hex(line.LineColor)}});
  return {{"kind", "log"}, {"lines", std::move(lines)}};
}
ordered_json Describe(const ui::SelectControl& c) {
  return {{"kind", "select"}, {"items", c.Items}, {"selected", c.Selected},
          {"text", c.Text},   {"visible", c.Visible}};
}
ordered_json Describe(const ui::CheckControl& c) {
  return {{"kind", "check"}, {"checked", c.Checked}, {"visible", c.Visible}};
}
// The History page's: it shows more than the one save, so the report of a save leaves
// them out; described all the same, should a page of the save ever hold one.
ordered_json Describe(const ui::SliderControl& c) {
  return {{"kind", "slider"}, {"min", c.Minimum}, {"max", c.Maximum}, {"value", c.Value},
          {"caption", c.Caption.English()}, {"enabled", c.Enabled}};
}
ordered_json Describe(const ui::ButtonControl& c) {
  return {{"kind", "button"}, {"caption", c.Caption}, {"enabled", c.Enabled}};
}
ordered_json Describe(const ui::GridControl& c) {
  ordered_json rows = ordered_json::array();
  // Rows are the outer array and columns the inner one, while Cell takes (column, row); a grid of
  // 2 columns and 3 rows gives 3 arrays of 2 cells.
  for (int r = 0; r < c.Rows; ++r) {
    ordered_json row = ordered_json::array();
    for (int col = 0; col < c.Columns; ++col) row.push_back(c.Cell(col, r));
    rows.push_back(std::move(row));
  }
  return {{"kind", "grid"}, {"cells", std::move(rows)}};
}
ordered_json Describe(const ui::ChartControl& c) {
  ordered_json series = ordered_json::array();
  for (const ui::ChartSeries& s : c.Series) {
    ordered_json points = ordered_json::array();
    // Each point becomes a two-element array [x, y].
    for (const auto& [x, y] : s.Points) points.push_back({x, y});
    series.push_back({{"title", s.Title},
                      {"color", Hex(s.LineColor)},
                      {"legend", s.InLegend},
                      {"points", std::move(points)}});
  }
  return {{"kind", "chart"},
          {"axis", {{"min", c.AxisMin}, {"max", c.AxisMax}}},
          {"series", std::move(series)}};
}

ordered_json Describe(const ui::MapControl& c) {
  ordered_json legend = ordered_json::array();
  // Legend texts go out in their English form, whatever code page the window shows.
  for (const ui::LegendEntry& entry : c.Legend) legend.push_back({{"text", entry.Text.English()}, {"color", Hex(entry.Swatch)}});
  // Only the mode, size and legend are reported, not the pixels; the picture itself leaves only
  // through --export WorldMap=FILE.
  return {{"kind", "map"},
          {"mode", c.Mode},
          {"width", c.Picture.Width},
          {"height", c.Picture.Height},
          {"legend", std::move(legend)}};
}

// Stands in for the window's dialogs: the load's file dialog is answered with File, which
// RunReport sets to the save just before UserLoad.
class ReportHost : public ui::FormHost {
 public:
  std::optional<std::string> File;
  std::optional<std::string> ChooseSaveFile() override { return File; }
  void ShowError(const std::string&) override {}    // kept by the window's error list
  void ShowWarning(const ui::WindowText&) override {}  // kept by the load status
};

enum class EventKind { Select, Check, Edit, Type };

// One user action from the command line: Name is the control, Value the raw text after the first
// "=".
struct Event {
  EventKind Kind;
  std::string Name;
  std::string Value;
};

// NAME=VALUE, split at the first "=".
bool Split(const std::string& text, std::string& name, std::string& value) {
  // "a=b=c" gives name "a" and value "b=c"; "=x" is refused for its empty name, while "x=" is
  // accepted with an empty value.
  const size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  name = text.substr(0, eq);
  value = text.substr(eq + 1);
  return true;
}

template <typename Control>
bool HasControl(ui::TForm1& form, const std::string& wanted, bool editableOnly = false) {
  bool found = false;
  form.ForEachControlOfTheSave([&](std::string_view name, auto& control) {
    if constexpr (std::is_same_v<std::decay_t<decltype(control)>, Control>) {
      if (name == wanted) {
        if constexpr (std::is_same_v<Control, ui::SelectControl>)
          found = !editableOnly || control.Editable;
        else
          found = true;
      }
    }
  });
  return found;
}

// The world map's name: its picture goes out as PNG.
constexpr std::string_view kMapControl = "WorldMap";

bool CanExport(ui::TForm1& form, const std::string& wanted) {
  // The world map can always be named, even with no picture yet; otherwise only a control with a
  // CSV form qualifies.
  bool found = wanted == kMapControl;
  form.ForEachControlOfTheSave([&](std::string_view name, const auto& control) {
    if constexpr (ui::kHasCsv<std::decay_t<decltype(control)>>) found = found || name == wanted;
  });
  return found;
}

// Writes control `wanted` to `file`: CSV for a grid, list, log or the chart, PNG for the
// map. Nothing when written, else why not.
std::optional<std::string> Export(ui::TForm1& form, const std::string& wanted, const std::string& file) {
  // The "no control" message stays only when nothing matched. A CSV control replaces it with the
  // write's result, and for the map the PNG write's result decides.
  std::optional<std::string> problem = "no control " + wanted + " to write";
  form.ForEachControlOfTheSave([&](std::string_view name, const auto& control) {
    if constexpr (ui::kHasCsv<std::decay_t<decltype(control)>>)
      if (name == wanted) problem = ui::WriteWholeFile(file, ui::CsvOf(control));
  });
  if (wanted == kMapControl) {
    // No save, a failed load or a hidden page leave no picture, and nothing is written.
    std::string why;
    problem = WritePng(form.WorldMap.Picture, file, why) ? std::nullopt : std::optional(why);
  }
  return problem;
}

// Only text StrToInt cannot convert is refused; whether the index fits the selector's items is
// left to UserSelect.
std::optional<int> ParseIndex(const std::string& text) {
  try {
    return ui::StrToInt(text);
  } catch (const ui::ConvertError&) {
    return std::nullopt;
  }
}

}  // namespace

// ordered_json keeps insertion order, so the keys always come out as caption, load, errors, pages,
// controls.
ordered_json WindowState(ui::TForm1& form) {
  const ui::LoadStatus& load = form.LastLoad();
  ordered_json state;
  state["caption"] = form.Caption;
  state["load"] = {{"file", load.File ? ordered_json(*load.File) : ordered_json(nullptr)},
                   {"ok", load.Ok},
                   {"error", load.Error ? ordered_json(*load.Error) : ordered_json(nullptr)},
                   {"warnings", load.Warnings},
                   {"codepage", CodePageName(form.ShownCodePage())}};
  state["errors"] = form.ErrorReports();
  ordered_json pages = ordered_json::array();
  for (const ui::PageRow& row : ui::PageTable()) {
    // Pages stay in PageTable's order, and only those of the save are listed.
    if (!ui::OfTheSave(row)) continue;
    const ui::Page& page = form.Pages[static_cast<size_t>(row.Id)];
    pages.push_back({{"caption", page.Caption}, {"visible", page.Visible}});
  }
  state["pages"] = std::move(pages);
  ordered_json controls = ordered_json::object();
  form.ForEachControlOfTheSave(
      [&](std::string_view name, const auto& control) { controls[std::string(name)] = Describe(control); });
  state["controls"] = std::move(controls);
  return state;
}

int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The first matching mode wins, so arguments holding both --table and --history run the table.
  if (AsksForTable(args)) return RunTable(args, out, err);
  if (AsksForHistory(args)) return RunHistory(args, out, err);
  if (AsksForCompare(args)) return RunCompare(args, out, err);
  if (AsksForTimelapse(args)) return RunTimelapse(args, out, err);
  CLI::App cli("The analyzer's window without a screen: prints its whole state as JSON.",
               "varnak-report");
  cli.footer(std::string("Many saves at once:\n") + kTableUsage + "\n\nA game's saves:\n" + kHistoryUsage +
             "\n\nTwo saves side by side:\n" + kCompareUsage + "\n\nThe map through time:\n" + kTimelapseUsage);
  std::vector<std::string> selects, checks, edits, types, exports;
  std::vector<std::string> saves;
  auto* selectOpt = cli.add_option("--select", selects, "chose entry INDEX of selector NAME (NAME=INDEX)");
  auto* checkOpt = cli.add_option("--check", checks, "cleared (0) or ticked (1) check box NAME (NAME=0|1)");
  auto* editOpt = cli.add_option("--edit", edits, "replaced the text of edit box NAME, then left it (NAME=TEXT)");
  auto* typeOpt = cli.add_option("--type", types, "typed TEXT into the drop-down NAME (NAME=TEXT)");
  auto* exportOpt = cli.add_option("--export", exports, "write control NAME to FILE, after the events (NAME=FILE)");
  // TakeAll keeps every repetition of an option, and allow_extra_args(false) makes each occurrence
  // take exactly one value.
  for (CLI::Option* o : {selectOpt, checkOpt, editOpt, typeOpt, exportOpt})
    o->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->allow_extra_args(false);
  std::string codePage;
  AddCodePageOption(cli, codePage);
  // The save is optional; without one the window's empty state is reported.
  cli.add_option("SAVE", saves, "the save file to load")->expected(0, 1);

  if (const std::optional<int> status = ParseCommandLine(cli, args, out, err)) return *status;

  // The events in command-line order.
  std::map<const CLI::Option*, size_t> taken;
  std::vector<Event> events;
  // parse_order lists an option once per occurrence, and `taken` counts how far into that option's
  // vector each occurrence is. For "--select a=1 --check b=0 --select c=2" the events come out as
  // a=1, b=0, c=2.
  for (const CLI::Option* option : cli.parse_order()) {
    const std::vector<std::string>* values = nullptr;
    EventKind kind{};
    if (option == selectOpt) values = &selects, kind = EventKind::Select;
    else if (option == checkOpt) values = &checks, kind = EventKind::Check;
    else if (option == editOpt) values = &edits, kind = EventKind::Edit;
    else if (option == typeOpt) values = &types, kind = EventKind::Type;
    else continue;
    const std::string& raw = (*values)[taken[option]++];
    Event event{kind, {}, {}};
    if (!Split(raw, event.Name, event.Value)) {
      err << "varnak-report: expected NAME=VALUE, got '" << raw << "'\n";
      return 2;
    }
    events.push_back(std::move(event));
  }
  std::vector<std::pair<std::string, std::string>> toWrite;
  for (const std::string& raw : exports) {
    std::string name, file;
    // An export also needs a non-empty file name after the "=".
    if (!Split(raw, name, file) || file.empty()) {
      err << "varnak-report: expected NAME=FILE, got '" << raw << "'\n";
      return 2;
    }
    toWrite.emplace_back(std::move(name), std::move(file));
  }

  ReportHost host;
  ui::TForm1 form(host);
  // Every event is checked before the save is loaded, so a bad command line returns 2 with nothing
  // read and nothing on out.
  for (const Event& e : events) {
    bool known = false;
    switch (e.Kind) {
      case EventKind::Select:
        known = HasControl<ui::SelectControl>(form, e.Name) && ParseIndex(e.Value).has_value();
        break;
      case EventKind::Check:
        known = HasControl<ui::CheckControl>(form, e.Name) && (e.Value == "0" || e.Value == "1");
        break;
      case EventKind::Edit: known = HasControl<ui::EditControl>(form, e.Name); break;
      // Typing needs a drop-down whose text can be edited, not just any selector.
      case EventKind::Type: known = HasControl<ui::SelectControl>(form, e.Name, true); break;
    }
    if (!known) {
      err << "varnak-report: no such control or value: " << e.Name << "=" << e.Value << "\n";
      return 2;
    }
  }
  for (const auto& [name, file] : toWrite) {
    if (!CanExport(form, name)) {
      err << "varnak-report: no control to export: " << name << "\n";
      return 2;
    }
  }

  // The encoding is chosen before the load, so the load's texts are shown in it.
  form.UserChooseEncoding(*ui::TextEncodingFromName(codePage));
  if (!saves.empty()) {
    host.File = saves.front();
    form.UserLoad();
  }
  // The events run after the load, in command-line order; each Select index already parsed during
  // the checks above.
  for (const Event& e : events) {
    switch (e.Kind) {
      case EventKind::Select: form.UserSelect(e.Name, *ParseIndex(e.Value)); break;
      case EventKind::Check: form.UserCheck(e.Name, e.Value == "1"); break;
      case EventKind::Edit: form.UserEdit(e.Name, e.Value); break;
      case EventKind::Type: form.UserType(e.Name, e.Value); break;
    }
  }
  // A failed export sets 1, but the remaining exports are still tried and the state is still
  // printed.
  int status = 0;
  for (const auto& [name, file] : toWrite) {
    if (const std::optional<std::string> problem = Export(form, name, file)) {
      err << "varnak-report: " << name << ": " << *problem << "\n";
      status = 1;
    }
  }
  // dump(-1) prints compact JSON on one line, and the replace handler substitutes invalid UTF-8
  // instead of throwing.
  out << WindowState(form).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return status;
}

}  // namespace varnak::app
