// Two saves side by side: each player's figures in both, and whether they are of one
// game. The figures are those the window shows of each save; the rules here only pair
// them up.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/save_history.h"
#include "model/game_model.h"

namespace varnak {

// The leaders grid's "Score", "Land" and "Population" of one player (the population's
// count, before its share): a dead player's score reads 0.
struct LeaderFigures {
  int32_t Score = 0;
  int32_t Land = 0;
  int32_t Population = 0;
  bool operator==(const LeaderFigures&) const = default;
};
LeaderFigures LeaderFiguresOf(const GameModel& m, int32_t slot);

// What the window shows of one player of one save; nothing where it shows nothing (a
// player its reader has not met, a page the save hides).
struct PlayerFigures {
  std::optional<LeaderFigures> Leader;
  std::optional<int64_t> Cities;  // the rows of the Cities page that are the player's
  bool operator==(const PlayerFigures&) const = default;
};

struct SaveFigures {
  PerSlot<bool> Named{};  // slots with a name of their own: the players
  PerSlot<PlayerFigures> Players{};
};

// One player in both saves; a side is empty where the slot is no named player.
struct PlayerComparison {
  int32_t Slot = 0;
  std::optional<PlayerFigures> A;
  std::optional<PlayerFigures> B;
};

// Every slot that is a named player in either save, in slot order.
std::vector<PlayerComparison> ComparePlayers(const SaveFigures& a, const SaveFigures& b);

// Whether two saves are of one game, as the history decides it.
inline bool SameGame(const SaveDigest& a, const SaveDigest& b) { return a.Setup == b.Setup; }

}  // namespace varnak
