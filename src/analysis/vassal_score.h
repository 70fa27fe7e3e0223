// Vassals in the score: a vassal counts half its population and land, and its master
// gets that half too, shared among the master team's members.
#pragma once

#include <cstdint>

#include "model/game_model.h"

namespace varnak {

// Each team's population and land as the teams grid scores them.
struct TeamVassalScores {
  PerSlot<int32_t> ScoredPopulation{};
  PerSlot<int32_t> ScoredLand{};
};
TeamVassalScores ScoreTeamVassals(const GameModel& model);

// Each player's population and land parts with vassals, and the game scores of players
// and teams that follow from them (with the factors the save was loaded with).
struct PlayerVassalScores {
  PerSlot<int32_t> PopScoreWithVassals{};
  PerSlot<int32_t> LandScoreWithVassals{};
  PerSlot<int32_t> PlayerScore{};
  PerSlot<int32_t> TeamScore{};
};
PlayerVassalScores ScorePlayersWithVassals(const GameModel& model);

}  // namespace varnak
