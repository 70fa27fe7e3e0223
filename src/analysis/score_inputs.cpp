/*
 * Copies a freshly loaded model's score inputs into a ScoreInputs value: player 0's score parts
 * with and without vassals, the game-wide maximum and initial values, the difficulty coefficient,
 * turns, speed and the Ordo scheme's values. The model is only read.
 */
#include "analysis/score_inputs.h"

namespace varnak {

ScoreInputs ScoreInputsOf(const GameModel& m) {
  ScoreInputs in;
  // Per-player values are read from slot 0 alone.
  in.PopScore = m.PlayerPopScore[0];
  in.LandScore = m.PlayerLandScore[0];
  in.TechScore = m.PlayerTechScore[0];
  in.WonderScore = m.PlayerWonderScore[0];
  in.PopScoreWithVassals = m.PlayerPopScoreWithVassals[0];
  in.LandScoreWithVassals = m.PlayerLandScoreWithVassals[0];
  in.MaxPopulation = m.MaxPopulation;
  in.MaxLand = m.MaxLand;
  in.MaxTech = m.MaxTech;
  in.MaxWonders = m.MaxWonders;
  in.InitPopulation = m.InitPopulation;
  in.InitLand = m.InitLand;
  in.InitTech = m.InitTech;
  in.InitWonders = m.InitWonders;
  in.DiffCoeff = m.DiffCoeff;
  in.CurrentTurn = m.CurrentTurn;
  in.EstimatedEndTurn = m.EstimatedEndTurn;
  in.GameSpeed = m.GameSpeed;
  in.OrdoCultureCurr = m.OrdoCultureCurr;
  in.OrdoMTechCurr = m.OrdoMTechCurr;
  in.OrdoTurnCurr = m.OrdoTurnCurr;
  in.OrdoCultureMax = m.OrdoCultureMax;
  in.OrdoTurnMax = m.OrdoTurnMax;
  return in;
}

}  // namespace varnak
