#include "analysis/ordo_score.h"

#include <cmath>

#include "analysis/game_score.h"
#include "model/wrapping.h"
#include "reference/reference_tables.h"

namespace varnak {

OrdoResults ComputeOrdoScore(const ScoreInputs& in, const OrdoFactors& f) {
  OrdoResults r;
  const int32_t t = in.OrdoTurnCurr;
  const int32_t limit = in.OrdoTurnMax;
  r.OrdoPopFinal = cScore(f.OrdoPopFactor, t, in.PopScoreWithVassals, in.MaxPopulation, limit);
  r.OrdoLandFinal = cScore(f.OrdoLandFactor, t, in.LandScoreWithVassals, in.MaxLand, limit);
  r.OrdoTechFinal = cScore(f.OrdoTechFactor, t, in.TechScore, in.MaxTech, limit);
  r.OrdoWonderFinal = cScore(f.OrdoWonderFactor, t, in.WonderScore, in.MaxWonders, limit);
  // Both culture values are scored a hundredth as large, as reals, so no fraction
  // of the current value is lost.
  r.OrdoCultureFinal = cScore(f.OrdoCultureFactor, t, in.OrdoCultureCurr / 100.0,
                              in.OrdoCultureMax / 100.0, limit);
  r.OrdoMTechFinal = cScore(f.OrdoMTechFactor, t, in.OrdoMTechCurr, f.OrdoMTechMax, limit);
  // The turn part's target is the turn limit as stored, even when the exponent
  // falls back to 1500 turns: a limit of 0 scores -1.
  r.OrdoTurnFinal = cScore(f.OrdoTurnFactor, t, t, limit, limit);
  for (const int32_t part : {r.OrdoPopFinal, r.OrdoLandFinal, r.OrdoTechFinal, r.OrdoWonderFinal,
                             r.OrdoCultureFinal, r.OrdoMTechFinal, r.OrdoTurnFinal})
    r.OrdoSumFinal = WrapAdd(r.OrdoSumFinal, part);
  return r;
}

int32_t cScore(int32_t factor, int32_t turn, double current, double target, int32_t turnLimit) {
  const int32_t limit = turnLimit <= 0 ? 1500 : turnLimit;
  const long double exponent = static_cast<long double>(turn) / limit;
  // powl gives NaN for a negative base with a fractional exponent; NaN is not
  // above 0, so such a part falls to -1 like a target of 0.
  const long double power = std::pow(static_cast<long double>(target), exponent);
  long double r = -1.0L;
  if (power > 0.0L) r = static_cast<long double>(factor) * current / power;
  // nearbyint rounds halves to even in the default rounding mode; the result of a
  // huge factor over a tiny power can exceed int32 and saturates.
  return TruncToInt32(std::nearbyint(r));
}

int32_t OrdoCultureMaximum(int32_t gameSpeed) {
  const auto& table = reference::OrdoCultureMaxBySpeed;
  return gameSpeed >= 0 && static_cast<size_t>(gameSpeed) < table.size()
             ? table[static_cast<size_t>(gameSpeed)]
             : 50000;
}

int32_t OrdoModernTechPoints(const GameModel& m) {
  int32_t modern = 0;
  for (size_t k = 0; k < kTechs; ++k)
    if (m.TeamHasTech[0][k] != 0 && reference::TechnologyTable[k].TechEra >= reference::kModernEra) ++modern;
  const int32_t robotics = m.TeamHasTech[0][reference::kRobotics] != 0 ? 1 : 0;
  return WrapMul(10, WrapAdd(modern + robotics, m.TeamFutureTechCount[0]));
}

}  // namespace varnak
