/*
 * Turns a save's score inputs into the game's score figures. gScore scales a part's share of its
 * maximum by the part's factor, while fScore divides factor × current by the value expected at
 * this turn and scales the result by the difficulty coefficient. Real steps run in long double and
 * pass through Stored wherever the game keeps a double, and every integer sum wraps through
 * WrapAdd. ComputeGameScore applies both formulas to the four parts of player 0, and
 * PlayerGameScore sums one player's four game scores from the model's load-time factors.
 */
#include "analysis/game_score.h"

#include <cmath>
#include <limits>

#include "model/wrapping.h"
#include "reference/reference_tables.h"

namespace varnak {
namespace {

// What the game keeps of an intermediate result.
double Stored(long double v) { return static_cast<double>(v); }

// Squares the base once per exponent bit and multiplies it in where the bit is set: exponent 5
// (binary 101) gives b × b⁴. A negative exponent inverts the finished product.
long double IntPower(long double base, int64_t exponent) {
  long double result = 1.0L;
  const bool negative = exponent < 0;
  uint64_t e = negative ? static_cast<uint64_t>(-exponent) : static_cast<uint64_t>(exponent);
  long double b = base;
  while (e != 0) {
    if ((e & 1U) != 0) result *= b;
    b *= b;
    e >>= 1U;
  }
  return negative ? 1.0L / result : result;
}

// Whole exponents below 9e18 go through IntPower, which keeps the cast to int64 in range and makes
// a power such as k¹ exact. Only fractional exponents fall back to exp(x·log base).
long double Power(long double base, long double exponent) {
  if (exponent == 0.0L) return 1.0L;
  if (base == 0.0L && exponent > 0.0L) return 0.0L;
  if (exponent == std::trunc(exponent) && std::fabs(exponent) < 9.0e18L)
    return IntPower(base, static_cast<int64_t>(exponent));
  return std::exp(exponent * std::log(base));
}

}  // namespace

int32_t TruncToInt32(long double value) {
  if (std::isnan(value)) return 0;
  const long double t = std::trunc(value);
  if (t >= static_cast<long double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (t <= static_cast<long double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

int32_t gScore(int32_t current, int32_t maximal, int32_t factor) {
  double r = 0.0;
  // With maximal 0 or less, r stays 0. Example: current 30, maximal 120 and factor 5000 store
  // 0.25, so the score is 1250.
  if (maximal > 0) r = Stored(static_cast<long double>(current) / maximal);
  r = Stored(static_cast<long double>(factor) * r);
  return TruncToInt32(r);
}

int32_t fScore(int32_t current, int32_t initial, double difficultyCoeff, int32_t endTurn,
               int32_t turn, int32_t factor, int32_t maximal) {
  double expected;
  if (endTurn <= 0) {
    expected = initial;
  } else if (initial > 0) {
    // Integer division: maximal 100 and initial 30 give k = 3. At turn 100 of 400, x = 0.25, so
    // expected = 30 × 3^0.25 ≈ 39.48, growing toward initial × k by endTurn.
    const int32_t k = maximal / initial;
    const long double x = static_cast<long double>(turn) / endTurn;
    expected = Stored(initial * Power(k, x));
  } else {
    // With no positive initial value, the expectation grows linearly from 0 to maximal at endTurn.
    expected = Stored(static_cast<long double>(turn) / endTurn * maximal);
  }
  // A negative base with a fractional exponent has no real power: such a part is
  // scored as if nothing were expected, like an expected value of 0.
  if (!std::isfinite(expected)) expected = 0.0;

  double f = factor;
  // factor × current wraps as int32 before the division. When nothing is expected, f stays at the
  // bare factor.
  if (expected > 0.0) f = Stored(WrapMul(factor, current) / static_cast<long double>(expected));
  f = Stored(static_cast<long double>(f) * difficultyCoeff);
  return TruncToInt32(f);
}

void SetDifficultyCoefficient(GameModel& m) {
  const auto& table = reference::DifficultyScoreCoeff;
  if (m.DifficultyLevel >= 0 && static_cast<size_t>(m.DifficultyLevel) < table.size())
    m.DiffCoeff = table[static_cast<size_t>(m.DifficultyLevel)];
}

GameScoreResults ComputeGameScore(const ScoreInputs& in, const GameScoreFactors& f) {
  GameScoreResults r;
  // Population and land count what vassals add.
  const int32_t pop = in.PopScoreWithVassals;
  const int32_t land = in.LandScoreWithVassals;
  r.PopScore = gScore(pop, in.MaxPopulation, f.PopCoeff);
  r.LandScore = gScore(land, in.MaxLand, f.LandCoeff);
  r.TechScore = gScore(in.TechScore, in.MaxTech, f.TechCoeff);
  r.WonderScore = gScore(in.WonderScore, in.MaxWonders, f.WonderCoeff);
  r.GameScoreSum = WrapAdd(WrapAdd(r.PopScore, r.LandScore), WrapAdd(r.TechScore, r.WonderScore));
  const int32_t end = in.EstimatedEndTurn;
  const int32_t turn = in.CurrentTurn;
  const double d = in.DiffCoeff;
  r.PopFinalScore = fScore(pop, in.InitPopulation, d, end, turn, f.PopCoeff, in.MaxPopulation);
  r.LandFinalScore = fScore(land, in.InitLand, d, end, turn, f.LandCoeff, in.MaxLand);
  r.TechFinalScore = fScore(in.TechScore, in.InitTech, d, end, turn, f.TechCoeff, in.MaxTech);
  r.WonderFinalScore = fScore(in.WonderScore, in.InitWonders, d, end, turn, f.WonderCoeff, in.MaxWonders);
  r.FinalScoreSum = WrapAdd(WrapAdd(r.PopFinalScore, r.LandFinalScore),
                            WrapAdd(r.TechFinalScore, r.WonderFinalScore));
  return r;
}

int32_t gPlayerScore(const GameModel& m, int32_t player) {
  const auto p = static_cast<size_t>(player);
  // Takes the vassal-inclusive population and land stored in the model at load.
  return PlayerGameScore(m, player, m.PlayerPopScoreWithVassals[p], m.PlayerLandScoreWithVassals[p]);
}

int32_t PlayerGameScore(const GameModel& m, int32_t player, int32_t popWithVassals,
                        int32_t landWithVassals) {
  const auto p = static_cast<size_t>(player);
  if (m.PlayerAlive[p] == 0) return 0;
  const GameScoreFactors& f = m.Factors;
  int32_t sum = gScore(popWithVassals, m.MaxPopulation, f.PopCoeff);
  sum = WrapAdd(sum, gScore(landWithVassals, m.MaxLand, f.LandCoeff));
  sum = WrapAdd(sum, gScore(m.PlayerTechScore[p], m.MaxTech, f.TechCoeff));
  sum = WrapAdd(sum, gScore(m.PlayerWonderScore[p], m.MaxWonders, f.WonderCoeff));
  return sum;
}

}  // namespace varnak
