// The two "Score Calculations" groups: the game's score of player 0 (Base page) and
// player 0's game by the Ordo scheme (Ordo page). Both compute from the user's
// ScoreInputs; the rules are in src/analysis, the boxes in score_boxes.
#include "analysis/game_score.h"
#include "analysis/ordo_score.h"
#include "ui/form.h"
#include "ui/score_boxes.h"

namespace varnak::ui {

void TForm1::ClearScoreTable() {
  for (const GameScoreBox& box : GameScoreBoxes()) (this->*box.Box).Text.clear();
}

void TForm1::ScoreCalc() {
  GameScoreResult = ComputeGameScore(Inputs, GameFactors);
  ShowBoxes(GameScoreBoxes(), GameScoreValues{Inputs, GameFactors, GameScoreResult});
}

void TForm1::OrdoScoreCalc() {
  OrdoResult = ComputeOrdoScore(Inputs, Ordo);
  ShowBoxes(OrdoBoxes(), OrdoValues{Inputs, Ordo, OrdoResult});
}

// Each leave handler reads its group's inputs in order and recomputes the group. Each
// value is stored as soon as it is read, so a bad box keeps what came before it.
void TForm1::DiffCoeffEChange() {
  StoreInputs(GameScoreBoxes(), GameScoreValues{Inputs, GameFactors, GameScoreResult});
  ScoreCalc();
}

void TForm1::OrdoPopCurrEExit() {
  StoreInputs(OrdoBoxes(), OrdoValues{Inputs, Ordo, OrdoResult});
  OrdoScoreCalc();
}

}  // namespace varnak::ui
