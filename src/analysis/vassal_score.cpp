#include "analysis/vassal_score.h"

#include <algorithm>

#include "analysis/game_score.h"
#include "model/wrapping.h"

namespace varnak {
namespace {

int32_t Half(int32_t x) { return x / 2; }
size_t Index(int32_t i) { return static_cast<size_t>(i); }

}  // namespace

TeamVassalScores ScoreTeamVassals(const GameModel& m) {
  TeamVassalScores r;
  PerSlot<int32_t> vassalPop{};
  PerSlot<int32_t> vassalLand{};
  r.ScoredPopulation = m.TeamTotalPopulation;
  r.ScoredLand = m.TeamTotalLand;
  // In team order: a team that is both master and vassal keeps the result of
  // whichever of the two steps comes last, as the game does.
  for (size_t s = 0; s < kSlotCount; ++s) {
    for (size_t p = 0; p < kSlotCount; ++p) {
      if (m.TeamVassalOf[p][s] == 0) continue;
      vassalPop[s] = WrapAdd(vassalPop[s], Half(m.TeamTotalPopulation[p]));
      vassalLand[s] = WrapAdd(vassalLand[s], Half(m.TeamTotalLand[p]));
      r.ScoredPopulation[p] = Half(m.TeamTotalPopulation[p]);
      r.ScoredLand[p] = Half(m.TeamTotalLand[p]);
    }
    r.ScoredPopulation[s] = WrapAdd(r.ScoredPopulation[s], vassalPop[s]);
    r.ScoredLand[s] = WrapAdd(r.ScoredLand[s], vassalLand[s]);
  }
  return r;
}

PlayerVassalScores ScorePlayersWithVassals(const GameModel& m) {
  PlayerVassalScores r;
  PerSlot<int32_t> vassalPop{};
  PerSlot<int32_t> vassalLand{};
  r.PopScoreWithVassals = m.PlayerPopScore;
  r.LandScoreWithVassals = m.PlayerLandScore;
  // In slot order, each player's score taken as soon as its own parts are complete: a
  // vassal halved by a later master keeps the score of its whole parts, as the game does.
  for (int32_t s = 0; s < kSlotCount; ++s) {
    const size_t si = Index(s);
    const int32_t masterTeam = m.GetTeam(s);
    for (int32_t p = 0; p < kSlotCount; ++p) {
      const size_t pi = Index(p);
      if (m.PlayerAlive[pi] == 0 || !m.TeamIsVassalOf(m.GetTeam(p), masterTeam)) continue;
      vassalPop[si] = WrapAdd(vassalPop[si], Half(m.PlayerPopScore[pi]));
      vassalLand[si] = WrapAdd(vassalLand[si], Half(m.PlayerLandScore[pi]));
      r.PopScoreWithVassals[pi] = Half(m.PlayerPopScore[pi]);
      r.LandScoreWithVassals[pi] = Half(m.PlayerLandScore[pi]);
    }
    // Each member of the master team gets the vassals' halves shared by its size.
    const int32_t members = ValidTeam(masterTeam) ? m.TeamMemberCount[Index(masterTeam)] : 1;
    const int32_t share = std::max(members, 1);
    r.PopScoreWithVassals[si] = WrapAdd(r.PopScoreWithVassals[si], vassalPop[si] / share);
    r.LandScoreWithVassals[si] = WrapAdd(r.LandScoreWithVassals[si], vassalLand[si] / share);
    r.PlayerScore[si] = PlayerGameScore(m, s, r.PopScoreWithVassals[si], r.LandScoreWithVassals[si]);
    if (ValidTeam(masterTeam))
      r.TeamScore[Index(masterTeam)] = WrapAdd(r.TeamScore[Index(masterTeam)], r.PlayerScore[si]);
  }
  return r;
}

}  // namespace varnak
