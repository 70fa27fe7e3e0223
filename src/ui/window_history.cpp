/*
 * Keeps the saves read as one history: their digests, the files left out, and one optional map per
 * digest, with `games_` rebuilt from the digests after every change. Replace swaps in a whole
 * folder at once. Add puts in one save, or replaces the save with the same file, keeping `maps_`
 * index-aligned with `digests_`. SaveMapKeeper shares ground through MapKeeper, and reuses the
 * city list of the save kept just before when the new one is equal. The free functions walk a
 * game's steps: LineEndingAt follows the `Follows` links back from one save, and BranchDepths
 * gives each step its depth in the tree of lines.
 */
#include "ui/window_history.h"

#include <algorithm>
#include <unordered_map>

namespace varnak::ui {

void WindowHistory::Replace(std::vector<SaveDigest> digests, std::vector<HistoryProblem> problems,
                            std::vector<std::optional<SaveMap>> maps, SaveMapKeeper keeper) {
  digests_ = std::move(digests);
  problems_ = std::move(problems);
  maps_ = std::move(maps);
  // Resizing keeps one map entry per digest even when `maps` is left at its empty default; every
  // missing entry becomes nullopt.
  maps_.resize(digests_.size());
  keeper_ = std::move(keeper);
  games_ = BuildHistory(digests_);
}

void WindowHistory::Add(SaveDigest digest, const PlotCodes* codes, std::vector<MapCity> cities) {
  const std::string file = digest.File;
  // A file that now loads drops any problem recorded for it earlier, so it is never listed both as
  // a save and as left out.
  std::erase_if(problems_, [&](const HistoryProblem& p) { return p.File == file; });
  std::optional<SaveMap> map;
  if (codes != nullptr) map = keeper_.Keep(*codes, std::move(cities));
  const auto same = std::find_if(digests_.begin(), digests_.end(),
                                 [&](const SaveDigest& d) { return d.File == digest.File; });
  if (same != digests_.end()) {
    // The replaced save keeps its index, so its map goes in the same slot. The index is taken from
    // `same` before `digest` is moved in.
    maps_[static_cast<size_t>(same - digests_.begin())] = std::move(map);
    *same = std::move(digest);
  } else {
    digests_.push_back(std::move(digest));
    maps_.push_back(std::move(map));
  }
  games_ = BuildHistory(digests_);
}

SaveMap SaveMapKeeper::Keep(const PlotCodes& codes, std::vector<MapCity> cities) {
  // Only the list kept just before is compared. An equal list reuses that pointer and adds no
  // bytes; a different one, even one matching an older save, is counted and stored anew.
  if (!cities_ || *cities_ != cities) {
    cities.shrink_to_fit();
    cityBytes_ += sizeof(std::vector<MapCity>) + cities.capacity() * sizeof(MapCity);
    for (const MapCity& city : cities)
      if (city.Name.capacity() > std::string().capacity()) cityBytes_ += city.Name.capacity() + 1;
    cities_ = std::make_shared<const std::vector<MapCity>>(std::move(cities));
  }
  return {maps_.Keep(codes), cities_};
}

size_t WindowHistory::MapBytes() const {
  size_t bytes = keeper_.SharedBytes();
  for (const std::optional<SaveMap>& map : maps_)
    if (map) bytes += map->Map.OwnBytes();
  return bytes;
}

std::vector<size_t> LineEndingAt(const GameHistory& game, size_t save) {
  std::unordered_map<size_t, const HistoryStep*> stepOf;
  for (const HistoryStep& step : game.Steps) stepOf.emplace(step.Save, &step);
  std::vector<size_t> line;
  // Each step follows an earlier one, so the walk ends; the bound guards a chain that
  // loops all the same.
  for (auto at = stepOf.find(save); at != stepOf.end() && line.size() <= game.Steps.size();) {
    line.push_back(at->first);
    at = at->second->Follows ? stepOf.find(*at->second->Follows) : stepOf.end();
  }
  std::reverse(line.begin(), line.end());
  return line;
}

std::optional<size_t> WindowHistory::GameOf(const std::string& file) const {
  for (size_t g = 0; g < games_.size(); ++g)
    for (const HistoryStep& step : games_[g].Steps)
      if (digests_[step.Save].File == file) return g;
  return std::nullopt;
}

std::vector<int> BranchDepths(const GameHistory& game) {
  std::vector<int> depths(game.Steps.size(), 0);
  // Per step, whether a later save of the game continues it already.
  std::vector<bool> continued(game.Steps.size(), false);
  std::unordered_map<size_t, size_t> stepOf;  // a save's place in the game's order
  for (size_t i = 0; i < game.Steps.size(); ++i) {
    stepOf.emplace(game.Steps[i].Save, i);
    const std::optional<size_t> follows = game.Steps[i].Follows;
    const auto found = follows ? stepOf.find(*follows) : stepOf.end();
    // A step with no `Follows`, or one that follows a save not seen earlier in the order, gets
    // itself as parent and is treated as a restart. For example, with A, then B following A, then
    // C following A: B gets depth 0 and C gets depth 1.
    const size_t parent = found != stepOf.end() ? found->second : i;
    if (parent < i && !continued[parent]) {
      depths[i] = depths[parent];  // the line goes on
      continued[parent] = true;
    } else if (parent < i) {
      depths[i] = depths[parent] + 1;  // played again from that save: a branch off its line
    } else {
      // Only the game's very first step sits at depth 0. Each later restart opens a line at depth
      // 1.
      depths[i] = i == 0 ? 0 : 1;  // the game started again
    }
  }
  return depths;
}

}  // namespace varnak::ui
