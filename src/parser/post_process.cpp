/*
 * Fills in the model's derived values once all sections have been read. DeriveTotals sets the
 * restricted-view flag, names and counts players, sums world population and each slot's share of
 * it, sorts each player's city cultures, sets the Ordo score inputs, then stores the team and
 * per-player vassal scores; PostProcess runs it on the parse context's model. The sort must come
 * before the Ordo inputs, which take slot 0's three largest cultures from the front of its row.
 */
#include "parser/post_process.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "analysis/game_score.h"
#include "analysis/ordo_score.h"
#include "analysis/vassal_score.h"
#include "model/wrapping.h"
#include "parser/sections.h"
#include "reference/reference_tables.h"

namespace varnak {
namespace {

size_t Index(int32_t i) { return static_cast<size_t>(i); }

// An unnamed slot takes its leader's name from the reference table; then the named slots are
// counted without the last one, so with slots 0, 1 and the last slot named the count is 2.
void SetDisplayNames(GameModel& m) {
  for (int p = 0; p < kSlotCount; ++p) {
    TLeaderInfoRec& slot = m.SlotTable[Index(p)];
    // A leader beyond the name table has no name to give; the slot stays unnamed.
    if (slot.SlotName.empty() && slot.SlotLeader >= 0 &&
        Index(slot.SlotLeader) < reference::kLeaderCount)
      slot.SlotName = reference::LeaderNames[Index(slot.SlotLeader)];
  }
  int32_t named = 0;
  for (int p = 0; p < kSlotCount; ++p)
    if (!m.SlotTable[Index(p)].SlotName.empty()) ++named;
  if (!m.SlotTable[kSlotCount - 1].SlotName.empty()) --named;
  m.NamedPlayerCount = named;
}

// Each share is population times 100 over the wrapping world sum, so 250 of 1000 gives 25.0. A
// total of zero or less returns early and leaves the shares unwritten, so there is no division by
// zero.
void SetPopulationShares(GameModel& m) {
  int32_t world = 0;
  for (int32_t pop : m.PlayerTotalPopulation) world = WrapAdd(world, pop);
  m.WorldPopulation = world;
  if (world <= 0) return;
  for (size_t p = 0; p < kSlotCount; ++p)
    m.PlayerPopulationShare[p] =
        static_cast<double>(static_cast<long double>(WrapMul(m.PlayerTotalPopulation[p], 100)) /
                            world);
}

void SortCityCulture(GameModel& m) {
  for (size_t s = 0; s < kSlotCount; ++s) {
    // Only the first PlayerCityCount entries, capped at the row's capacity, hold values; a count
    // below 2 has nothing to sort.
    const int32_t n = std::min(m.PlayerCityCount[s], kCityCapacity);
    if (n < 2) continue;
    auto& row = m.PlayerCityCulture[s];
    std::sort(row.begin(), row.begin() + n, std::greater<>());
  }
}

void SetOrdoInputs(GameModel& m) {
  const auto& culture = m.PlayerCityCulture[0];
  // Example: cultures 450, 300 and 200 sum to 950, the average is 316.67, and the Ordo culture
  // becomes 3.
  const int32_t top3 = WrapAdd(WrapAdd(culture[0], culture[1]), culture[2]);
  const double average = static_cast<double>(static_cast<long double>(top3) / 3);
  // The default rounding mode rounds halves to the even neighbour.
  m.OrdoCultureCurr = TruncToInt32(std::nearbyint(static_cast<long double>(average) / 100));

  m.OrdoMTechCurr = OrdoModernTechPoints(m);

  m.OrdoTurnCurr = WrapAdd(m.ElapsedTurns, m.StartTurn);
  m.OrdoTurnMax = m.EstimatedEndTurn;
  m.OrdoCultureMax = OrdoCultureMaximum(m.GameSpeed);
}

void CountTeamVassals(GameModel& m) {
  const TeamVassalScores teams = ScoreTeamVassals(m);
  m.TeamScoredPopulation = teams.ScoredPopulation;
  m.TeamScoredLand = teams.ScoredLand;
}

void ScorePlayers(GameModel& m) {
  const PlayerVassalScores players = ScorePlayersWithVassals(m);
  m.PlayerPopScoreWithVassals = players.PopScoreWithVassals;
  m.PlayerLandScoreWithVassals = players.LandScoreWithVassals;
  m.PlayerScore = players.PlayerScore;
  m.TeamScore = players.TeamScore;
}

}  // namespace

void DeriveTotals(GameModel& m) {
  // The view is restricted only when an admin password is set and the game state is below 1.
  m.RestrictedView = !m.AdminPassword.empty() && m.GameState < 1 ? 1 : 0;
  SetDisplayNames(m);
  SetPopulationShares(m);
  SortCityCulture(m);
  SetOrdoInputs(m);
  CountTeamVassals(m);
  ScorePlayers(m);
}

namespace parser {

void PostProcess(ParseContext& ctx) { DeriveTotals(ctx.Model); }

}  // namespace parser
}  // namespace varnak
