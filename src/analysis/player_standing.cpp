/*
 * Reads one player's standing off a loaded GameModel without changing it: its power split into
 * parts, its score rank among the named players its team has met, its next Great General threshold
 * and its vassal count. Each function maps the slot to its team with GetTeam and reads per-slot or
 * per-team arrays.
 */
#include "analysis/player_standing.h"

#include <algorithm>

#include "model/wrapping.h"
#include "reference/reference_tables.h"

namespace varnak {
namespace {

size_t At(int32_t i) { return static_cast<size_t>(i); }

}  // namespace

PowerSplit SplitPower(const GameModel& m, int32_t player) {
  const size_t ps = At(player);
  const int32_t t = m.GetTeam(player);
  PowerSplit s;
  s.Total = m.PlayerPower[ps];
  if (ValidTeam(t))
    for (int32_t j = 0; j < kTechs; ++j)
      if (m.TeamHasTech[At(t)][At(j)] != 0)
        s.Technologies = WrapAdd(s.Technologies, reference::TechnologyTable[At(j)].TechPower);
  s.Population = m.PlayerTotalPopulation[ps] / 2;
  s.Buildings = m.PlayerBuildingPower[ps];
  // Units is whatever the other parts leave; the max keeps it at 0 when they add up to more than
  // the total.
  s.Units = std::max(0, WrapSub(WrapSub(WrapSub(s.Total, s.Technologies), s.Buildings), s.Population));
  return s;
}

MetRank RankAmongMet(const GameModel& m, int32_t player) {
  const int32_t t = m.GetTeam(player);
  const int32_t score = m.PlayerScore[At(player)];
  int32_t met = 0;
  int32_t notBelow = 0;
  const int32_t named = std::min(m.NamedPlayerCount, kSlotCount);
  for (int32_t i = 0; i < named; ++i) {
    if (!m.TeamsHaveMet(t, m.GetTeam(i))) continue;
    ++met;
    if (score >= m.PlayerScore[At(i)]) ++notBelow;
  }
  MetRank r;
  // With 5 met players, 3 of whom score no more than the player, the rank is 5 - 3 + 1 = 3.
  r.Rank = met - notBelow + 1;
  r.Met = player == kSlotCount - 1 ? met + 1 : met;
  return r;
}

int32_t GreatGeneralThreshold(const GameModel& m, int32_t player) {
  return WrapMul(WrapAdd(m.PlayerGreatGeneralsCreated[At(player)], 1), 30);
}

int32_t VassalPlayerCount(const GameModel& m, int32_t player) {
  const int32_t t = m.GetTeam(player);
  int32_t vassals = 0;
  for (int32_t i = 0; i < kSlotCount; ++i)
    if (m.TeamIsVassalOf(m.GetTeam(i), t)) ++vassals;
  return vassals;
}

}  // namespace varnak
