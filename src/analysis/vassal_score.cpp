#include "analysis/vassal_score.h"

#include <algorithm>

#include "analysis/game_score.h"
#include "model/wrapping.h"

namespace varnak {
namespace {

int32_t Half(int32_t x) { return x / 2; }
size_t Index(int32_t i) { return static_cast<size_t>(i); }

struct PopLand {
  PerSlot<int32_t> Pop{};
  PerSlot<int32_t> Land{};
};

// Vassal `p` gives master `s` half its population and land, and is scored only that half.
void GiveHalf(PopLand& tally, PopLand& scored, size_t s, size_t p, int32_t pop, int32_t land) {
  tally.Pop[s] = WrapAdd(tally.Pop[s], Half(pop));
  tally.Land[s] = WrapAdd(tally.Land[s], Half(land));
  scored.Pop[p] = Half(pop);
  scored.Land[p] = Half(land);
}

}  // namespace

TeamVassalScores ScoreTeamVassals(const GameModel& m) {
  PopLand tally;
  PopLand scored{m.TeamTotalPopulation, m.TeamTotalLand};
  // In team order: a team that is both master and vassal keeps the result of
  // whichever of the two steps comes last, as the game does.
  for (size_t s = 0; s < kSlotCount; ++s) {
    for (size_t p = 0; p < kSlotCount; ++p)
      if (m.TeamVassalOf[p][s] != 0) GiveHalf(tally, scored, s, p, m.TeamTotalPopulation[p], m.TeamTotalLand[p]);
    scored.Pop[s] = WrapAdd(scored.Pop[s], tally.Pop[s]);
    scored.Land[s] = WrapAdd(scored.Land[s], tally.Land[s]);
  }
  return {scored.Pop, scored.Land};
}

PlayerVassalScores ScorePlayersWithVassals(const GameModel& m) {
  PlayerVassalScores r;
  PopLand tally;
  PopLand scored{m.PlayerPopScore, m.PlayerLandScore};
  // In slot order, each player's score taken as soon as its own parts are complete: a
  // vassal halved by a later master keeps the score of its whole parts, as the game does.
  for (int32_t s = 0; s < kSlotCount; ++s) {
    const size_t si = Index(s);
    const int32_t masterTeam = m.GetTeam(s);
    for (int32_t p = 0; p < kSlotCount; ++p) {
      const size_t pi = Index(p);
      if (m.PlayerAlive[pi] != 0 && m.TeamIsVassalOf(m.GetTeam(p), masterTeam))
        GiveHalf(tally, scored, si, pi, m.PlayerPopScore[pi], m.PlayerLandScore[pi]);
    }
    // Each member of the master team gets the vassals' halves shared by its size.
    const int32_t members = ValidTeam(masterTeam) ? m.TeamMemberCount[Index(masterTeam)] : 1;
    const int32_t share = std::max(members, 1);
    scored.Pop[si] = WrapAdd(scored.Pop[si], tally.Pop[si] / share);
    scored.Land[si] = WrapAdd(scored.Land[si], tally.Land[si] / share);
    r.PlayerScore[si] = PlayerGameScore(m, s, scored.Pop[si], scored.Land[si]);
    if (ValidTeam(masterTeam))
      r.TeamScore[Index(masterTeam)] = WrapAdd(r.TeamScore[Index(masterTeam)], r.PlayerScore[si]);
  }
  r.PopScoreWithVassals = scored.Pop;
  r.LandScoreWithVassals = scored.Land;
  return r;
}

}  // namespace varnak
