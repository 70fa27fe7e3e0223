// One player's standing as the "Player" page shows it: what its power is made of,
// its rank among the players its team has met, its vassals and its next Great General.
#pragma once

#include <cstdint>

#include "model/game_model.h"

namespace varnak {

// Power splits into technologies, buildings, population and, what is left, units.
struct PowerSplit {
  int32_t Total = 0;
  int32_t Technologies = 0;  // the power of every technology the player's team knows
  int32_t Buildings = 0;
  int32_t Population = 0;    // half the population
  int32_t Units = 0;         // the rest, never below 0
};
PowerSplit SplitPower(const GameModel& model, int32_t player);

// Rank by score among the named players the player's team has met, and how many that
// is. The player counts itself when its team has met itself, so its rank is one more
// than the number of met players with a higher score; the last slot, which the named
// players leave out, counts itself once more.
struct MetRank {
  int32_t Rank = 0;
  int32_t Met = 0;
};
MetRank RankAmongMet(const GameModel& model, int32_t player);

// The Great General points the player's next Great General needs.
int32_t GreatGeneralThreshold(const GameModel& model, int32_t player);

// How many players belong to teams that are vassals of the player's team.
int32_t VassalPlayerCount(const GameModel& model, int32_t player);

}  // namespace varnak
