// A save's plots kept compactly: what is kept unpacks to the same codes, saves of one
// game share their ground, and two maps' owners compare plot by plot.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "analysis/kept_map.h"
#include "analysis/save_compare.h"
#include "support/case_name.h"

namespace varnak {
namespace {

struct GroundCase {
  const char* name;
  TPlotRec plot;
  Ground kept;  // every code outside its table folded into that field's "unknown"
};

class GroundCodes : public testing::TestWithParam<GroundCase> {};

TEST_P(GroundCodes, KeepWhatEveryPictureAndDescriptionShows) {
  const GroundCase& c = GetParam();
  const Ground g = GroundOf(GroundCodeOf(c.plot));
  EXPECT_EQ(g.PlotType, c.kept.PlotType);
  EXPECT_EQ(g.TerrainType, c.kept.TerrainType);
  EXPECT_EQ(g.FeatureType, c.kept.FeatureType);
  EXPECT_EQ(g.BonusType, c.kept.BonusType);
  EXPECT_LT(GroundCodeOf(c.plot), kGroundCodes);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GroundCodes,
    testing::Values(GroundCase{"Plain", {2, 0, -1, -1}, {2, 0, -1, -1}},
                    GroundCase{"EveryLastEntry", {3, 8, 5, 34}, {3, 8, 5, 34}},
                    GroundCase{"FirstEntries", {0, 0, 0, 0}, {0, 0, 0, 0}},
                    GroundCase{"CodesPastTheTables", {4, 9, 6, 35}, {4, 9, 6, 35}},
                    GroundCase{"FarPastAndNegative", {-3, 700, -9, 32000}, {4, 9, -1, 35}},
                    GroundCase{"NegativeTypes", {-1, -1, -2, -7}, {4, 9, -1, -1}}),
    fixture::CaseName());

TEST(GroundCodes, TheUnknownGroundIsAPlotNoRecordWrote) {
  EXPECT_EQ(GroundCodeOf(TPlotRec{-1, -1, -1, -1}), kUnknownGround);
}

// Plots in table order with the given owners; the ground varies plot by plot.
PlotCodes Map(int32_t columns, int32_t rows, uint8_t owner = kNoPlotOwner) {
  PlotCodes codes;
  codes.Columns = columns;
  codes.Rows = rows;
  for (int32_t i = 0; i < columns * rows; ++i) {
    codes.Grounds.push_back(GroundCodeOf(TPlotRec{static_cast<int16_t>(i / 7 % 4), static_cast<int16_t>(i / 3 % 9),
                                                  -1, static_cast<int16_t>(i % 11 == 0 ? 5 : -1)}));
    codes.Owners.push_back(owner);
  }
  return codes;
}

void ExpectUnpacksTo(const KeptMap& kept, const PlotCodes& codes) {
  PlotCodes back;
  kept.Unpack(back);
  EXPECT_EQ(back.Columns, codes.Columns);
  EXPECT_EQ(back.Rows, codes.Rows);
  EXPECT_TRUE(back.Grounds == codes.Grounds);
  EXPECT_TRUE(back.Owners == codes.Owners);
}

TEST(MapKeeper, SharesTheGroundOfAGameAndKeepsOnlyThePlotsWhereItChanged) {
  MapKeeper keeper;
  PlotCodes first = Map(300, 250, 3);  // runs longer than 65,535 plots are split
  const KeptMap a = keeper.Keep(first);
  ExpectUnpacksTo(a, first);

  PlotCodes owners = first;  // a turn later: land changed hands, the ground did not
  for (size_t i = 100; i < 400; ++i) owners.Owners[i] = 7;
  owners.Owners.back() = kNoPlotOwner;
  const KeptMap b = keeper.Keep(owners);
  ExpectUnpacksTo(b, owners);
  EXPECT_EQ(b.Grounds, a.Grounds);
  EXPECT_TRUE(b.Patches.empty());

  PlotCodes forest = owners;  // a few plots change their ground
  forest.Grounds[5] = GroundCodeOf(TPlotRec{2, 0, 4, -1});
  forest.Grounds[70000] = kUnknownGround;
  const KeptMap c = keeper.Keep(forest);
  ExpectUnpacksTo(c, forest);
  EXPECT_EQ(c.Grounds, a.Grounds);
  EXPECT_EQ(c.Patches.size(), 2u);

  PlotCodes remade = forest;  // a different world: new runs, shared from then on
  for (GroundCode& g : remade.Grounds) g = GroundCodeOf(TPlotRec{3, 6, -1, -1});
  const KeptMap d = keeper.Keep(remade);
  ExpectUnpacksTo(d, remade);
  EXPECT_NE(d.Grounds, a.Grounds);
  EXPECT_TRUE(d.Patches.empty());
  EXPECT_EQ(keeper.Keep(remade).Grounds, d.Grounds);

  const PlotCodes other = Map(20, 10);  // another size: runs of its own
  const KeptMap e = keeper.Keep(other);
  ExpectUnpacksTo(e, other);
  EXPECT_NE(e.Grounds, d.Grounds);
  ExpectUnpacksTo(a, first);  // what was kept stays as it was
}

TEST(MapKeeper, KeepsNothingOfCodesThatDoNotHoldTheirSize) {
  MapKeeper keeper;
  PlotCodes codes = Map(4, 3);
  codes.Owners.pop_back();
  const KeptMap kept = keeper.Keep(codes);
  PlotCodes back;
  kept.Unpack(back);
  EXPECT_EQ(back.Columns * back.Rows, 0);
  EXPECT_TRUE(back.Grounds.empty());
}

// Runs that cover less or more than the map (no keeper makes them) unpack inside it.
TEST(KeptMap, UnpacksRunsThatDoNotCoverTheMapInsideIt) {
  KeptMap kept;
  kept.Columns = 3;
  kept.Rows = 2;
  kept.Owners = {{4, 2}, {9, 60000}};
  kept.Patches = {{1, 7}, {6, 8}, {4000000000u, 9}};
  PlotCodes back;
  kept.Unpack(back);
  EXPECT_EQ(back.Owners, (std::vector<uint8_t>{4, 4, 9, 9, 9, 9}));
  EXPECT_EQ(back.Grounds, (std::vector<GroundCode>{kUnknownGround, 7, kUnknownGround, kUnknownGround,
                                                   kUnknownGround, kUnknownGround}));
  kept.Owners = {{4, 1}};
  kept.Unpack(back);
  EXPECT_EQ(back.Owners, (std::vector<uint8_t>{4, 255, 255, 255, 255, 255}));
}

TEST(CompareOwners, CountsThePlotsWhoseOwnerChangedOnMapsOfOneSize) {
  MapKeeper keeper;
  PlotCodes before = Map(70, 1000, kNoPlotOwner);
  PlotCodes after = before;
  for (size_t i = 10; i < 15; ++i) after.Owners[i] = 0;            // taken
  after.Owners[69999] = 18;                                         // the last plot
  before.Owners[500] = 2, after.Owners[500] = 3;                    // changed hands
  before.Owners[600] = 4, after.Owners[600] = 4;                    // kept
  for (int32_t i = 0; i < 20; ++i) after.Grounds[static_cast<size_t>(i)] = kUnknownGround;  // ground is no owner
  const KeptMap a = keeper.Keep(before);
  const KeptMap b = keeper.Keep(after);
  const std::optional<OwnerComparison> c = CompareOwners(a, b);
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->Compared, 70000);
  EXPECT_EQ(c->ChangedOwner, 7);
  EXPECT_EQ(CompareOwners(b, a)->ChangedOwner, 7);
  EXPECT_EQ(CompareOwners(a, a)->ChangedOwner, 0);

  EXPECT_FALSE(CompareOwners(a, keeper.Keep(Map(1000, 70))).has_value());
  EXPECT_FALSE(CompareOwners(a, KeptMap{}).has_value());
  EXPECT_EQ(CompareOwners(KeptMap{}, KeptMap{})->Compared, 0);
}

TEST(ComparePlayers, ListsEverySlotNamedInEitherSaveWithTheFiguresOfEachSide) {
  SaveFigures a, b;
  a.Named[0] = b.Named[0] = true;
  a.Players[0] = {LeaderFigures{351, 40, 12}, 3};
  b.Players[0] = {LeaderFigures{402, 44, 15}, 4};
  a.Named[2] = true;  // gone by the later save
  a.Players[2] = {std::nullopt, std::nullopt};
  b.Named[18] = true;  // new in the later save
  b.Players[18] = {LeaderFigures{0, 0, 0}, 0};
  b.Players[5] = {LeaderFigures{9, 9, 9}, 9};  // no name: no player
  const std::vector<PlayerComparison> players = ComparePlayers(a, b);
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[0].Slot, 0);
  EXPECT_EQ(players[0].A, a.Players[0]);
  EXPECT_EQ(players[0].B, b.Players[0]);
  EXPECT_EQ(players[1].Slot, 2);
  EXPECT_EQ(players[1].A, a.Players[2]);
  EXPECT_FALSE(players[1].B.has_value());
  EXPECT_EQ(players[2].Slot, 18);
  EXPECT_FALSE(players[2].A.has_value());
  EXPECT_EQ(players[2].B, b.Players[18]);
}

}  // namespace
}  // namespace varnak
