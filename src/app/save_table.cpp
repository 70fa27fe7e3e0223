/*
 * Runs `varnak-report --table`: one window form is driven without a display, each save is loaded
 * into it in turn, and the texts of chosen edit boxes are printed as one CSV row per save after a
 * header row. Both the header and every row take their column order from kColumns, so the two
 * always line up.
 */
#include "app/save_table.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/command_line.h"
#include "ui/csv.h"
#include "ui/form.h"

namespace varnak::app {
namespace {

// Pairs a header with a pointer to the TForm1 member holding that edit box, so one table drives
// both the header and the rows.
struct Column {
  const char* Header;
  ui::EditControl ui::TForm1::*Box;
};

// After "File" and "Problem", each column is the text of one edit box of the window.
constexpr Column kColumns[] = {
    {"Nick", &ui::TForm1::NickE},
    {"Leader", &ui::TForm1::LeaderE},
    {"Nation", &ui::TForm1::CountryE},
    {"Turn", &ui::TForm1::Edit3},
    {"Date", &ui::TForm1::Edit4},
    {"Difficulty", &ui::TForm1::Edit8},
    {"Game score", &ui::TForm1::Edit6},
    {"Final score", &ui::TForm1::Edit13},
    {"Status", &ui::TForm1::Edit7},
    {"Playing time", &ui::TForm1::Edit5},
    {"Sessions", &ui::TForm1::Edit9},
    {"Pre-sessions", &ui::TForm1::Edit11},
    {"Play sessions", &ui::TForm1::Edit10},
    {"Average session", &ui::TForm1::Edit12},
    {"Ordo score", &ui::TForm1::OrdoSumFinalE},
};

void WriteHeader(std::ostream& out) {
  std::vector<std::string_view> header = {"File", "Problem"};
  for (const Column& column : kColumns) header.emplace_back(column.Header);
  WriteCsvRecord(out, header);
}

// The row of the save the window has just tried to load; a failed load leaves the
// previous save on show, so its row takes nothing from the controls.
void WriteSaveRow(std::ostream& out, const std::string& save, ui::TForm1& form) {
  const ui::LoadStatus& load = form.LastLoad();
  const std::string problem = ui::LoadProblem(load);
  std::vector<std::string_view> row = {save, problem};
  for (const Column& column : kColumns)
    row.push_back(load.Ok ? ui::WithoutPadding((form.*column.Box).Text) : std::string_view());
  WriteCsvRecord(out, row);
}

}  // namespace

bool AsksForTable(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--table") != args.end();
}

int RunTable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App cli("Loads each SAVE in turn and prints one CSV row per SAVE.", "varnak-report --table");
  std::vector<std::string> saves;
  bool table = false;
  cli.add_flag("--table", table, "one CSV row per SAVE")->required();
  std::string codePage;
  AddCodePageOption(cli, codePage);
  cli.add_option("SAVE", saves, "the save files, in the order of their rows")->required();
  if (const std::optional<int> status = ParseCommandLine(cli, args, out, err)) return *status;

  ui::FileListHost host;
  ui::TForm1 form(host);
  // The encoding is chosen once, before the first load, and holds for every save read.
  form.UserChooseEncoding(*ui::TextEncodingFromName(codePage));
  WriteHeader(out);
  // One form serves all saves, so each row is written immediately after its load, before the next
  // load replaces what the controls show.
  for (const std::string& save : saves) {
    host.File = save;
    form.UserLoad();
    WriteSaveRow(out, save, form);
  }
  return 0;
}

}  // namespace varnak::app
