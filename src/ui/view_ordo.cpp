// The "Score Calculations" group of the Ordo page: player 0's game by the Ordo scheme.
#include "analysis/ordo_score.h"
#include "ui/form.h"
#include "ui/score_boxes.h"
#include "ui/format.h"

namespace varnak::ui {

void TForm1::OrdoScoreCalc() {
  OrdoResult = ComputeOrdoScore(Inputs, Ordo);
  ShowBoxes(OrdoBoxes(), OrdoValues{Inputs, Ordo, OrdoResult});
}

// Recomputes the Ordo score from its boxes. Each value is stored as soon as it is
// read, so a bad box keeps what came before it.
void TForm1::OrdoPopCurrEExit() {
  StoreInputs(OrdoBoxes(), OrdoValues{Inputs, Ordo, OrdoResult});
  OrdoScoreCalc();
}

}  // namespace varnak::ui
