// What the two score groups compute from: the save's own values as a load found them,
// then as the user types them. The groups share one set, so a value typed in one shows
// in the other; the loaded model is never written.
#pragma once

#include <cstdint>

#include "model/game_model.h"

namespace varnak {

struct ScoreInputs {
  // Player 0's parts; population and land also with what vassals add.
  int32_t PopScore = 0, LandScore = 0, TechScore = 0, WonderScore = 0;
  int32_t PopScoreWithVassals = 0, LandScoreWithVassals = 0;
  int32_t MaxPopulation = 0, MaxLand = 0, MaxTech = 0, MaxWonders = 0;
  int32_t InitPopulation = 0, InitLand = 0, InitTech = 0, InitWonders = 0;
  double DiffCoeff = 0.0;
  int32_t CurrentTurn = 0, EstimatedEndTurn = 0;
  int32_t GameSpeed = 0;
  // The Ordo scheme's own.
  int32_t OrdoCultureCurr = 0, OrdoMTechCurr = 0, OrdoTurnCurr = 0;
  int32_t OrdoCultureMax = 0, OrdoTurnMax = 0;
};

// The values of a freshly loaded save.
ScoreInputs ScoreInputsOf(const GameModel& model);

}  // namespace varnak
