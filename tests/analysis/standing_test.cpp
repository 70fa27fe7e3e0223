// The rules the "Player", "Attitudes" and score pages show, each a pure function of
// the model: power split, rank among met players, Great General threshold, vassals,
// mood, the two score schemes' assembly and vassal scoring.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "analysis/attitude.h"
#include "analysis/game_score.h"
#include "analysis/ordo_score.h"
#include "analysis/player_standing.h"
#include "analysis/vassal_score.h"
#include "reference/reference_tables.h"
#include "support/case_name.h"

namespace varnak {
namespace {

size_t At(int32_t i) { return static_cast<size_t>(i); }

int32_t TechNamed(std::string_view name) {
  for (size_t j = 0; j < reference::TechnologyTable.size(); ++j)
    if (reference::TechnologyTable[j].TechName == name) return static_cast<int32_t>(j);
  ADD_FAILURE() << "no technology " << name;
  return 0;
}

// Every slot on its own team, each team has met only itself.
std::unique_ptr<GameModel> Teams() {
  auto m = std::make_unique<GameModel>();
  for (int32_t p = 0; p < kSlotCount; ++p) {
    m->SlotTable[At(p)].SlotTeam = p;
    m->TeamHasMet[At(p)][At(p)] = 1;
    m->TeamMemberCount[At(p)] = 1;
  }
  return m;
}

struct PowerCase {
  const char* name;
  int32_t team;
  int32_t total, buildings, population;
  int32_t technologies, units;  // expected
};

class SplitPowerCases : public testing::TestWithParam<PowerCase> {};

TEST_P(SplitPowerCases, TakesTechnologiesBuildingsAndHalfThePopulationUnitsTheRest) {
  const PowerCase& c = GetParam();
  auto m = Teams();
  m->SlotTable[0].SlotTeam = c.team;
  m->TeamHasTech[0][At(TechNamed("Archery"))] = 1;         // power 6
  m->TeamHasTech[0][At(TechNamed("Bronze Working"))] = 1;  // power 8
  m->PlayerPower[0] = c.total;
  m->PlayerBuildingPower[0] = c.buildings;
  m->PlayerTotalPopulation[0] = c.population;
  const PowerSplit s = SplitPower(*m, 0);
  EXPECT_EQ(s.Total, c.total);
  EXPECT_EQ(s.Technologies, c.technologies);
  EXPECT_EQ(s.Buildings, c.buildings);
  EXPECT_EQ(s.Population, c.population / 2);
  EXPECT_EQ(s.Units, c.units);
}

INSTANTIATE_TEST_SUITE_P(
    Standing, SplitPowerCases,
    testing::Values(PowerCase{"UnitsAreWhatIsLeft", 0, 85, 2, 15, 14, 62},
                    PowerCase{"UnitsNeverBelowZero", 0, 10, 2, 15, 14, 0},
                    PowerCase{"ATeamOutsideTheTablesKnowsNothing", 19, 85, 2, 15, 0, 76}),
    fixture::CaseName());

struct RankCase {
  const char* name;
  int32_t player;
  uint32_t metTeams;  // bit t: the player's team has met team t, besides itself
  int32_t rank, met;
};

class RankCases : public testing::TestWithParam<RankCase> {};

// Four named players scoring 100, 200, 100, 50; the last slot scores 0.
TEST_P(RankCases, CountsOnlyMetPlayersAndTiesDoNotRankAbove) {
  const RankCase& c = GetParam();
  auto m = Teams();
  m->NamedPlayerCount = 4;
  const int32_t scores[] = {100, 200, 100, 50};
  for (size_t p = 0; p < 4; ++p) m->PlayerScore[p] = scores[p];
  const int32_t own = m->GetTeam(c.player);
  for (int32_t t = 0; t < kSlotCount; ++t)
    if ((c.metTeams >> t & 1U) != 0) m->TeamHasMet[At(own)][At(t)] = 1;
  const MetRank r = RankAmongMet(*m, c.player);
  EXPECT_EQ(r.Rank, c.rank);
  EXPECT_EQ(r.Met, c.met);
}

INSTANTIATE_TEST_SUITE_P(
    Standing, RankCases,
    testing::Values(RankCase{"MetEveryone", 0, 0b1110, 2, 4},
                    RankCase{"ATieRanksEqual", 2, 0b1011, 2, 4},
                    RankCase{"TheUnmetDoNotCount", 0, 0b1000, 1, 2},
                    RankCase{"MetNobody", 3, 0, 1, 1},
                    RankCase{"TheLastSlotCountsItselfOnceMore", 18, 0b0011, 3, 3}),
    fixture::CaseName());

TEST(Standing, GreatGeneralThresholdAndVassals) {
  auto m = Teams();
  EXPECT_EQ(GreatGeneralThreshold(*m, 0), 30);
  m->PlayerGreatGeneralsCreated[0] = 2;
  EXPECT_EQ(GreatGeneralThreshold(*m, 0), 90);

  m->TeamVassalOf[1][0] = m->TeamVassalOf[2][0] = 1;
  m->SlotTable[3].SlotTeam = 1;  // a second player in a vassal team
  m->SlotTable[0].SlotTeam = 0;
  EXPECT_EQ(VassalPlayerCount(*m, 0), 3);
  EXPECT_EQ(VassalPlayerCount(*m, 1), 0);
  m->SlotTable[4].SlotTeam = 40;  // a team the tables lack is nobody's vassal
  EXPECT_EQ(VassalPlayerCount(*m, 4), 0);
}

struct MoodCase {
  const char* name;
  int32_t sum;
  Mood mood;
};

class MoodCases : public testing::TestWithParam<MoodCase> {};

TEST_P(MoodCases, ThresholdsAtThreeAndTen) { EXPECT_EQ(MoodOf(GetParam().sum), GetParam().mood); }

INSTANTIATE_TEST_SUITE_P(Standing, MoodCases,
                         testing::Values(MoodCase{"Minus11", -11, Mood::Furious},
                                         MoodCase{"Minus10", -10, Mood::Furious},
                                         MoodCase{"Minus9", -9, Mood::Annoyed},
                                         MoodCase{"Minus3", -3, Mood::Annoyed},
                                         MoodCase{"Minus2", -2, Mood::Cautious},
                                         MoodCase{"Plus2", 2, Mood::Cautious},
                                         MoodCase{"Plus3", 3, Mood::Pleased},
                                         MoodCase{"Plus9", 9, Mood::Pleased},
                                         MoodCase{"Plus10", 10, Mood::Friendly}),
                         fixture::CaseName());

TEST(ScoreAssembly, GameScoreCountsVassalsForPopulationAndLandOnly) {
  ScoreInputs in;
  in.PopScore = 50;
  in.PopScoreWithVassals = 100;  // what counts
  in.MaxPopulation = 500;
  in.InitPopulation = 20;
  in.LandScore = 30;
  in.LandScoreWithVassals = 0;
  in.MaxLand = 300;
  in.DiffCoeff = 1.0;
  in.CurrentTurn = 250;
  in.EstimatedEndTurn = 500;
  const GameScoreResults r = ComputeGameScore(in, GameScoreFactors{});
  EXPECT_EQ(r.PopScore, 1000);        // 5000 x 100 / 500
  EXPECT_EQ(r.PopFinalScore, 5000);   // expected 20 x 25^0.5 = 100
  EXPECT_EQ(r.LandScore, 0);
  EXPECT_EQ(r.TechScore, 0);          // no maximum: 0
  EXPECT_EQ(r.TechFinalScore, 2000);  // nothing expected: the factor
  EXPECT_EQ(r.GameScoreSum, 1000);
  EXPECT_EQ(r.FinalScoreSum, r.PopFinalScore + r.LandFinalScore + r.TechFinalScore + r.WonderFinalScore);
}

TEST(ScoreAssembly, OrdoScoresCultureAsRealsAndTheTurnAgainstTheStoredLimit) {
  ScoreInputs in;
  in.OrdoTurnCurr = in.OrdoTurnMax = 100;  // every exponent 1
  in.PopScoreWithVassals = 400;
  in.MaxPopulation = 800;
  in.OrdoCultureCurr = 12345;  // 123.45 of 500
  in.OrdoCultureMax = 50000;
  in.OrdoMTechCurr = 20;
  OrdoResults r = ComputeOrdoScore(in, OrdoFactors{});
  EXPECT_EQ(r.OrdoPopFinal, 1250);
  EXPECT_EQ(r.OrdoCultureFinal, 617);
  EXPECT_EQ(r.OrdoMTechFinal, 667);  // 5000 x 20 / 150
  EXPECT_EQ(r.OrdoTurnFinal, 2500);
  EXPECT_EQ(r.OrdoLandFinal, -1);    // a target of 0
  EXPECT_EQ(r.OrdoSumFinal, 1250 + 617 + 667 + 2500 - 1 - 1 - 1);
  in.OrdoTurnMax = 0;  // the exponent falls back to 1500 turns; the turn part's target is 0
  r = ComputeOrdoScore(in, OrdoFactors{});
  EXPECT_EQ(r.OrdoTurnFinal, -1);
}

// Slot 0 (team 0) is the master of slot 1 (team 1); slot 2 (team 2) is a vassal of
// slot 3 (team 3), a team of two with slot 4.
std::unique_ptr<GameModel> Vassals() {
  auto m = Teams();
  for (size_t p = 0; p < 5; ++p) {
    m->PlayerAlive[p] = 1;
    m->PlayerPopScore[p] = 100;
    m->PlayerLandScore[p] = 40;
  }
  m->MaxPopulation = 1000;
  m->MaxLand = 1000;
  m->TeamVassalOf[1][0] = 1;
  m->TeamVassalOf[2][3] = 1;
  m->SlotTable[4].SlotTeam = 3;
  m->TeamMemberCount[3] = 2;
  m->TeamTotalPopulation = {100, 100, 100, 200};
  m->TeamTotalLand = {40, 40, 40, 80};
  return m;
}

TEST(VassalScoring, AVassalCountsHalfAndItsMasterTeamSharesThatHalf) {
  auto m = Vassals();
  const PlayerVassalScores r = ScorePlayersWithVassals(*m);
  EXPECT_EQ(r.PopScoreWithVassals[0], 150);
  EXPECT_EQ(r.LandScoreWithVassals[0], 60);
  EXPECT_EQ(r.PopScoreWithVassals[1], 50);
  EXPECT_EQ(r.PopScoreWithVassals[3], 125);  // half of 50, shared by two
  EXPECT_EQ(r.PopScoreWithVassals[4], 125);
  EXPECT_EQ(r.PopScoreWithVassals[2], 50);
  // The vassal in slot 1 is scored after its master halved it; the one in slot 2
  // before: it keeps the score of its whole parts, as the game does.
  EXPECT_EQ(r.PlayerScore[0], 750 + 120);  // 5000 x 150 / 1000 + 2000 x 60 / 1000
  EXPECT_EQ(r.PlayerScore[1], 250 + 40);
  EXPECT_EQ(r.PlayerScore[2], 500 + 80);
  EXPECT_EQ(r.TeamScore[3], r.PlayerScore[3] + r.PlayerScore[4]);
  m->PlayerAlive[1] = 0;  // a dead vassal adds nothing and scores 0
  const PlayerVassalScores dead = ScorePlayersWithVassals(*m);
  EXPECT_EQ(dead.PopScoreWithVassals[0], 100);
  EXPECT_EQ(dead.PlayerScore[1], 0);

  const TeamVassalScores teams = ScoreTeamVassals(*m);
  EXPECT_EQ(teams.ScoredPopulation[0], 150);
  EXPECT_EQ(teams.ScoredPopulation[1], 50);
  EXPECT_EQ(teams.ScoredPopulation[3], 250);
  EXPECT_EQ(teams.ScoredLand[3], 100);
}

}  // namespace
}  // namespace varnak
