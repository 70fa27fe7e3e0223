/*
 * Turns the window's controls into CSV text and writes bytes to a file. Each CsvOf overload builds
 * a string through CsvRecord, whose destructor appends the CRLF, so the scope of a record object
 * decides where a line ends. CsvOfControl walks the form's controls and converts the first whose
 * name matches and whose type has a CsvOf overload. WriteWholeFile stands apart and reports a
 * failure as one sentence.
 */
#include "ui/export_csv.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "saveio/platform.h"
#include "ui/csv.h"
#include "ui/form.h"
#include "ui/format.h"

namespace varnak::ui {
namespace {

// A field of a log line, without the blanks that line it up.
std::string_view Part(const std::string& text, size_t from, size_t to) {
  // Both ends are clamped to the text, so a notice line, whose fields are 0 and 0, gives an empty
  // Turn and Date and its whole text as the Event.
  from = std::min(from, text.size());
  return WithoutPadding(std::string_view(text).substr(from, std::min(to, text.size()) - from));
}

}  // namespace

std::string CsvOf(const GridControl& grid) {
  std::string out;
  for (int r = 0; r < grid.Rows; ++r) {
    // Declared inside the loop, so each row's CRLF is written as the iteration ends; row 0 holds
    // the headers.
    CsvRecord record(out);
    for (int c = 0; c < grid.Columns; ++c) record << WithoutPadding(grid.Cell(c, r));
  }
  return out;
}

std::string CsvOf(const ListControl& list) {
  std::string out;
  // A temporary record is destroyed at the end of its statement, which ends the line there.
  CsvRecord(out) << "Item";
  for (const std::string& item : list.Items) CsvRecord(out) << WithoutPadding(item);
  return out;
}

std::string CsvOf(const LogControl& log) {
  std::string out;
  CsvRecord(out) << "Turn" << "Date" << "Event" << "Color";
  for (const LogLine& line : log.Lines) {
    const LogFields& f = line.Fields;
    const Color c = line.LineColor;
    // The colour becomes #RRGGBB; kGreen {0,128,0} gives "#008000".
    CsvRecord(out) << Part(line.Text, 0, f.DateAt) << Part(line.Text, f.DateAt, f.EventAt)
                   << Part(line.Text, f.EventAt, line.Text.size())
                   << Format("#%02X%02X%02X", c.R, c.G, c.B);
  }
  return out;
}

std::string CsvOf(const ChartControl& chart) {
  // Only series that hold points get a column; the rows are the sorted union of their turns, so
  // series at turns 1,3 and 2,3 give rows 1, 2 and 3.
  std::vector<const ChartSeries*> drawn;
  std::vector<int32_t> turns;
  for (const ChartSeries& series : chart.Series) {
    if (series.Points.empty()) continue;
    drawn.push_back(&series);
    for (const auto& point : series.Points) turns.push_back(point.first);
  }
  std::sort(turns.begin(), turns.end());
  turns.erase(std::unique(turns.begin(), turns.end()), turns.end());

  std::string out;
  {
    CsvRecord header(out);
    header << "Turn";
    for (const ChartSeries* series : drawn) header << WithoutPadding(series->Title);
  }
  // Each series' points are in turn order: one cursor per series walks along the rows.
  std::vector<size_t> next(drawn.size(), 0);
  for (const int32_t turn : turns) {
    CsvRecord row(out);
    row << std::to_string(turn);
    for (size_t s = 0; s < drawn.size(); ++s) {
      const auto& points = drawn[s]->Points;
      size_t& i = next[s];
      while (i < points.size() && points[i].first < turn) ++i;
      // A series with no point at this turn gets an empty cell; in the example above, the first
      // series is empty at turn 2.
      row << (i < points.size() && points[i].first == turn ? std::to_string(points[i].second) : "");
    }
  }
  return out;
}

std::optional<std::string> CsvOfControl(TForm1& form, std::string_view wanted) {
  std::optional<std::string> csv;
  form.ForEachControl([&](std::string_view name, const auto& control) {
    // if constexpr keeps CsvOf from being instantiated for control types without an overload; only
    // the first matching name is converted.
    if constexpr (kHasCsv<std::decay_t<decltype(control)>>)
      if (!csv && name == wanted) csv = CsvOf(control);
  });
  return csv;
}

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::ofstream file(PathFromUtf8(path), std::ios::binary | std::ios::trunc);
  // Each step runs only while the stream is still good, so a failed open, write or close all fall
  // through to the error sentence built from errno.
  if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file) file.close();
  if (file) return std::nullopt;
  return "Cannot write '" + path + "': " + std::strerror(errno) + ".";
}

}  // namespace varnak::ui
