#include "ui/window_history.h"

#include <algorithm>
#include <unordered_map>

namespace varnak::ui {

void WindowHistory::Replace(std::vector<SaveDigest> digests, std::vector<HistoryProblem> problems) {
  digests_ = std::move(digests);
  problems_ = std::move(problems);
  games_ = BuildHistory(digests_);
}

void WindowHistory::Add(SaveDigest digest) {
  const std::string file = digest.File;
  std::erase_if(problems_, [&](const HistoryProblem& p) { return p.File == file; });
  const auto same = std::find_if(digests_.begin(), digests_.end(),
                                 [&](const SaveDigest& d) { return d.File == digest.File; });
  if (same != digests_.end()) *same = std::move(digest);
  else digests_.push_back(std::move(digest));
  games_ = BuildHistory(digests_);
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
    const size_t parent = found != stepOf.end() ? found->second : i;
    if (parent < i && !continued[parent]) {
      depths[i] = depths[parent];  // the line goes on
      continued[parent] = true;
    } else if (parent < i) {
      depths[i] = depths[parent] + 1;  // played again from that save: a branch off its line
    } else {
      depths[i] = i == 0 ? 0 : 1;  // the game started again
    }
  }
  return depths;
}

}  // namespace varnak::ui
