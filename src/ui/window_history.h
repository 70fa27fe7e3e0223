// The saves the window has read as one history (a folder opened, or the saves loaded
// while following one), and how its History page lays out a game's line of saves.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/save_history.h"

namespace varnak::ui {

// A file left out of the history, and why, in the load's own words.
struct HistoryProblem {
  std::string File;
  std::string Error;
  friend bool operator==(const HistoryProblem&, const HistoryProblem&) = default;
};

class WindowHistory {
 public:
  bool Empty() const { return digests_.empty() && problems_.empty(); }
  // The history of a folder read: what was there before goes.
  void Replace(std::vector<SaveDigest> digests, std::vector<HistoryProblem> problems);
  // A save loaded while following: a save read again (a file the game wrote anew) takes
  // its earlier digest's place.
  void Add(SaveDigest digest);

  const std::vector<SaveDigest>& Digests() const { return digests_; }
  const std::vector<HistoryProblem>& Problems() const { return problems_; }
  const std::vector<GameHistory>& Games() const { return games_; }
  // The game that holds the save read from `file`, if any.
  std::optional<size_t> GameOf(const std::string& file) const;

 private:
  std::vector<SaveDigest> digests_;
  std::vector<HistoryProblem> problems_;
  std::vector<GameHistory> games_;
};

// How deep each save of `game` sits in the tree of its lines of play, in the game's order:
// 0 for the game's first line; a save that continues a save some earlier save already
// continued (the player loaded it and played again) opens a branch one deeper than that
// save, and a save that continues none (the game started again) one at depth 1.
std::vector<int> BranchDepths(const GameHistory& game);

}  // namespace varnak::ui
