// The "Score Calculations" group of the Base page: the game's score of player 0.
#include "analysis/game_score.h"
#include "ui/form.h"
#include "ui/score_boxes.h"
#include "ui/format.h"

namespace varnak::ui {

void TForm1::ClearScoreTable() {
  for (const GameScoreBox& box : GameScoreBoxes()) (this->*box.Box).Text.clear();
}

void TForm1::ScoreCalc() {
  GameScoreResult = ComputeGameScore(Inputs, GameFactors);
  ShowBoxes(GameScoreBoxes(), GameScoreValues{Inputs, GameFactors, GameScoreResult});
}

// Recomputes the game score group from its boxes. Each value is stored as soon as it
// is read, so a bad box keeps what came before it.
void TForm1::DiffCoeffEChange() {
  StoreInputs(GameScoreBoxes(), GameScoreValues{Inputs, GameFactors, GameScoreResult});
  ScoreCalc();
}

}  // namespace varnak::ui
