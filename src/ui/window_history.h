// The saves the window has read as one history (a folder opened, or the saves loaded
// while following one), and how its History page lays out a game's line of saves.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/kept_map.h"
#include "analysis/save_history.h"
#include "ui/controls.h"

namespace varnak::ui {

// A file left out of the history, and why, in the load's own words.
struct HistoryProblem {
  std::string File;
  std::string Error;
  friend bool operator==(const HistoryProblem&, const HistoryProblem&) = default;
};

// What the History page's map keeps of a save: its plots' codes, compactly, and its city
// markers as the World page showed them. Nothing for a save that shows its reader no map.
struct SaveMap {
  KeptMap Map;
  std::shared_ptr<const std::vector<MapCity>> Cities;  // never null
};

// Keeps the maps of saves one after another: the ground shared (MapKeeper), and the city
// markers shared with the save kept before when they are the same (a game's cities
// change far less often than its borders; a stress game's 1,900 cities would be 90 KB a
// save).
class SaveMapKeeper {
 public:
  SaveMap Keep(const PlotCodes& codes, std::vector<MapCity> cities);
  // The bytes of the ground runs and the city markers this keeper started.
  size_t SharedBytes() const { return maps_.SharedBytes() + cityBytes_; }

 private:
  MapKeeper maps_;
  std::shared_ptr<const std::vector<MapCity>> cities_;
  size_t cityBytes_ = 0;
};

class WindowHistory {
 public:
  bool Empty() const { return digests_.empty() && problems_.empty(); }
  // The history of a folder read: what was there before goes. `maps`, when given, holds
  // one entry per digest, kept by `keeper` (whose shared ground the saves added later
  // share too).
  void Replace(std::vector<SaveDigest> digests, std::vector<HistoryProblem> problems,
               std::vector<std::optional<SaveMap>> maps = {}, SaveMapKeeper keeper = {});
  // A save loaded while following: a save read again (a file the game wrote anew) takes
  // its earlier digest's place. `codes` and `cities`: its map as the World page shows it,
  // kept compactly; none when it shows no map.
  void Add(SaveDigest digest, const PlotCodes* codes = nullptr, std::vector<MapCity> cities = {});

  const std::vector<SaveDigest>& Digests() const { return digests_; }
  // The map of each digest, by the digest's index.
  const std::vector<std::optional<SaveMap>>& Maps() const { return maps_; }
  // The bytes the kept maps hold: each map's own, and the shared ground and cities once.
  size_t MapBytes() const;
  const std::vector<HistoryProblem>& Problems() const { return problems_; }
  const std::vector<GameHistory>& Games() const { return games_; }
  // The game that holds the save read from `file`, if any.
  std::optional<size_t> GameOf(const std::string& file) const;

 private:
  std::vector<SaveDigest> digests_;
  std::vector<HistoryProblem> problems_;
  std::vector<GameHistory> games_;
  std::vector<std::optional<SaveMap>> maps_;  // beside digests_
  SaveMapKeeper keeper_;
};

// The saves of the line of play that ends at digest `save` of `game`: its `follows`
// chain, oldest first, `save` last. Nothing for a save the game does not hold.
std::vector<size_t> LineEndingAt(const GameHistory& game, size_t save);

// How deep each save of `game` sits in the tree of its lines of play, in the game's order:
// 0 for the game's first line; a save that continues a save some earlier save already
// continued (the player loaded it and played again) opens a branch one deeper than that
// save, and a save that continues none (the game started again) one at depth 1.
std::vector<int> BranchDepths(const GameHistory& game);

}  // namespace varnak::ui
