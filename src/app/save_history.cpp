/*
 * Runs `varnak-report --history`: ui::ReadHistory reads every path and groups the saves into games
 * of ordered steps, which are printed as JSON or as CSV. Steps refer to saves by index into the
 * digest list, so each output function looks up files, turns and dates through `digests`. Files
 * that failed are reported as problems, inside the JSON or on the error stream beside the CSV.
 * Once the arguments parse, the command returns 0 whatever the files held.
 */
#include "app/save_history.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>

#include "analysis/save_history.h"
#include "app/command_line.h"
#include "app/save_table.h"
#include "ui/history_reader.h"
#include "ui/save_history_text.h"

namespace varnak::app {
namespace {

using nlohmann::ordered_json;

// An absent index becomes JSON null, and a present one becomes that save's file name.
ordered_json Nullable(const std::optional<size_t>& save, const std::vector<SaveDigest>& digests) {
  return save ? ordered_json(digests[*save].File) : ordered_json(nullptr);
}

// Needs both Parts and PartsFrom. It describes, in English, how this save first differs from the
// save it parts from.
std::string PartsText(const HistoryStep& step, const std::vector<SaveDigest>& digests) {
  return ui::DescribeDifference(*step.Parts, digests[step.Save], digests[*step.PartsFrom]).English();
}

// The game's name, map and players come from the save of its first step, so Steps must not be
// empty.
ordered_json GameJson(const GameHistory& game, const std::vector<SaveDigest>& digests) {
  const SaveDigest& first = digests[game.Steps.front().Save];
  ordered_json players = ordered_json::array();
  for (size_t slot = 0; slot < first.Setup.Slots.size(); ++slot)
    // As the leaders grid shows them: a restricted view leaves out the players not met.
    if (!first.Setup.Slots[slot].HumanName.empty() && !first.Shown.PlayerNames[slot].empty())
      players.push_back(first.Shown.PlayerNames[slot]);
  ordered_json saves = ordered_json::array();
  for (const HistoryStep& step : game.Steps) {
    const SaveDigest& save = digests[step.Save];
    ordered_json parts = nullptr;
    // Filled only when both the save it parts from and the point of parting are known; otherwise
    // "parts" stays null.
    if (step.PartsFrom && step.Parts)
      parts = {{"from", digests[*step.PartsFrom].File}, {"turn", step.Parts->Turn},
               {"what", PartsText(step, digests)}};
    saves.push_back({{"file", save.File}, {"turn", save.Turn}, {"date", save.Shown.Date},
                     {"sessions", save.Sessions}, {"follows", Nullable(step.Follows, digests)},
                     {"parts", parts}});
  }
  return {{"game", first.Shown.GameName}, {"map", first.Shown.MapScript}, {"players", players},
          {"saves", saves}};
}

void WriteJson(std::ostream& out, const std::vector<GameHistory>& games, const std::vector<SaveDigest>& digests,
               const std::vector<ui::HistoryProblem>& problems) {
  // The two keys are made up front, so an input with no games or no problems still prints empty
  // arrays.
  ordered_json history = {{"games", ordered_json::array()}, {"problems", ordered_json::array()}};
  for (const GameHistory& game : games) history["games"].push_back(GameJson(game, digests));
  for (const ui::HistoryProblem& p : problems) history["problems"].push_back({{"file", p.File}, {"error", p.Error}});
  // A dump at -1 prints the whole history on one line, and invalid UTF-8 in the save texts is
  // replaced instead of throwing.
  out << history.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

// One row per save, in the same game and step order as the JSON. A missing follows or parts leaves
// its fields empty. Problems are not written into this table.
void WriteCsv(std::ostream& out, const std::vector<GameHistory>& games, const std::vector<SaveDigest>& digests) {
  WriteCsvRecord(out, std::vector<std::string_view>{"Game", "File", "Turn", "Date", "Sessions", "Follows",
                                                    "Parts from", "Parts at turn", "What"});
  for (const GameHistory& game : games) {
    const std::string& name = digests[game.Steps.front().Save].Shown.GameName;
    for (const HistoryStep& step : game.Steps) {
      const SaveDigest& save = digests[step.Save];
      const bool parts = step.PartsFrom && step.Parts;
      const std::string turn = std::to_string(save.Turn);
      const std::string sessions = std::to_string(save.Sessions);
      // The numbers and text are built into named strings first, because the record holds
      // string_views that must point at text living until the row is written.
      const std::string partsTurn = parts ? std::to_string(step.Parts->Turn) : "";
      const std::string what = parts ? PartsText(step, digests) : "";
      WriteCsvRecord(out, std::vector<std::string_view>{
                              name, save.File, turn, save.Shown.Date, sessions,
                              step.Follows ? std::string_view(digests[*step.Follows].File) : "",
                              parts ? std::string_view(digests[*step.PartsFrom].File) : "", partsTurn, what});
    }
  }
}

}  // namespace

bool AsksForHistory(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--history") != args.end();
}

int RunHistory(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App cli("Reads the saves given, and the files of the folders given, as the history of their games.",
               "varnak-report --history");
  bool history = false;
  bool csv = false;
  std::vector<std::string> paths;
  cli.add_flag("--history", history, "the history of the games of the saves given")->required();
  std::string codePage;
  AddCodePageOption(cli, codePage);
  cli.add_flag("--csv", csv, "one CSV row per save instead of JSON");
  cli.add_option("PATH", paths, "saves, and folders whose files are read in name order")->required();
  if (const std::optional<int> status = ParseCommandLine(cli, args, out, err)) return *status;

  // Of a save that loads whole only its digest stays.
  const ui::WindowHistory read = ui::ReadHistory(paths, *ui::TextEncodingFromName(codePage), nullptr, false);
  if (csv) {
    WriteCsv(out, read.Games(), read.Digests());
    // One row per save: what was left out is told beside it.
    for (const ui::HistoryProblem& p : read.Problems()) err << p.File << ": " << p.Error << "\n";
  } else {
    WriteJson(out, read.Games(), read.Digests(), read.Problems());
  }
  // The result is 0 even when every file failed, since the problems have already been reported.
  return 0;
}

}  // namespace varnak::app
