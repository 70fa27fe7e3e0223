/*
 * Runs `varnak-report --compare`: it parses two save paths and a code page, reads both saves with
 * the comparison reader, and prints one JSON object. The object holds each save's file, turn and
 * date, whether the two belong to one game, each player's figures in either save, and how many
 * plots changed owner. ordered_json keeps the keys in the order they are inserted.
 */
#include "app/save_compare.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <ostream>

#include "analysis/kept_map.h"
#include "analysis/save_compare.h"
#include "app/command_line.h"
#include "ui/save_comparison.h"

namespace varnak::app {
namespace {

using nlohmann::ordered_json;

using ui::ComparedSave;

template <typename T>
ordered_json OrNull(const std::optional<T>& value) {
  return value ? ordered_json(*value) : ordered_json(nullptr);
}

// A player absent from a save gives null. A player present without leader figures still gives the
// city count, with score, land and population left null.
ordered_json FiguresJson(const std::optional<PlayerFigures>& side) {
  if (!side) return nullptr;
  const std::optional<LeaderFigures>& leader = side->Leader;
  return {{"score", leader ? ordered_json(leader->Score) : ordered_json(nullptr)},
          {"land", leader ? ordered_json(leader->Land) : ordered_json(nullptr)},
          {"population", leader ? ordered_json(leader->Population) : ordered_json(nullptr)},
          {"cities", OrNull(side->Cities)}};
}

ordered_json SaveJson(const SaveDigest& d) {
  return {{"file", d.File}, {"turn", d.Turn}, {"date", d.Shown.Date}};
}

ordered_json ComparisonJson(const ComparedSave& a, const ComparedSave& b) {
  ordered_json players = ordered_json::array();
  for (const PlayerComparison& p : ComparePlayers(a.Figures, b.Figures)) {
    const auto s = static_cast<size_t>(p.Slot);
    // The name comes from the later save when the player is in it, and otherwise from the earlier
    // one.
    const std::string& name = p.B ? b.Digest.Shown.PlayerNames[s] : a.Digest.Shown.PlayerNames[s];
    players.push_back({{"slot", p.Slot}, {"name", name}, {"a", FiguresJson(p.A)}, {"b", FiguresJson(p.B)}});
  }
  ordered_json plots = nullptr;
  // Plot counts appear only when both saves have a map and CompareOwners returns a result for the
  // pair; otherwise "plots" stays null.
  if (a.Map && b.Map)
    if (const std::optional<OwnerComparison> owners = CompareOwners(*a.Map, *b.Map))
      plots = {{"compared", owners->Compared}, {"changed_owner", owners->ChangedOwner}};
  return {{"a", SaveJson(a.Digest)}, {"b", SaveJson(b.Digest)}, {"same_game", SameGame(a.Digest, b.Digest)},
          {"players", players}, {"plots", plots}};
}

}  // namespace

bool AsksForCompare(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--compare") != args.end();
}

int RunCompare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App cli("Two saves side by side: each player's figures in both, and the plots whose owner changed.",
               "varnak-report --compare");
  bool compare = false;
  std::vector<std::string> saves;
  cli.add_flag("--compare", compare, "compare two saves")->required();
  std::string codePage;
  AddCodePageOption(cli, codePage);
  cli.add_option("SAVE", saves, "the earlier save, then the later")->required()->expected(2);
  // When ParseCommandLine yields a status, the command ends with it before any save is read.
  if (const std::optional<int> status = ParseCommandLine(cli, args, out, err)) return *status;

  const ui::ComparisonRead read = ui::ReadComparison(saves[0], saves[1], *ui::TextEncodingFromName(codePage));
  if (!read.Comparison) {
    err << *read.Error << "\n";
    return 1;
  }
  // Invalid UTF-8 in the saves' texts is replaced rather than thrown on, so the dump cannot fail
  // because of a save's text.
  out << ComparisonJson(read.Comparison->A, read.Comparison->B).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return 0;
}

}  // namespace varnak::app
