/*
 * Checks what a Viewer built over a GameModel withholds. The page flags follow from
 * RestrictedView, from text in slot 0's SlotFifthText and from GameType. Under a restricted view,
 * the slots seen are those on teams that team 0 has met. In every flag case, SeesReplay and
 * ChoosesPlayers are expected to be the opposite of Restricted.
 */
#include "analysis/viewer.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/case_name.h"

namespace varnak {
namespace {

struct ViewerCase {
  const char* name;
  bool restricted;
  const char* fifth0;
  const char* fifth1;
  int32_t gameType;
  bool analysisPages, worldPages, historyWithheld, namesOnly;
};

class ViewerCases : public testing::TestWithParam<ViewerCase> {};

TEST_P(ViewerCases, DecidesWhatThePagesWithhold) {
  const ViewerCase& c = GetParam();
  auto m = std::make_unique<GameModel>();
  m->RestrictedView = c.restricted ? 1 : 0;
  m->SlotTable[0].SlotFifthText = c.fifth0;
  m->SlotTable[1].SlotFifthText = c.fifth1;
  m->GameType = c.gameType;
  const Viewer v(*m);
  EXPECT_EQ(v.Restricted(), c.restricted);
  EXPECT_EQ(v.AnalysisPages(), c.analysisPages);
  EXPECT_EQ(v.WorldPages(), c.worldPages);
  EXPECT_EQ(v.HistoryWithheld(), c.historyWithheld);
  EXPECT_EQ(v.NamesOnly(), c.namesOnly);
  EXPECT_EQ(v.SeesReplay(), !c.restricted);
  EXPECT_EQ(v.ChoosesPlayers(), !c.restricted);
}

// Text in slot 1 changes nothing. Text in slot 0 withholds the analysis, world and history pages,
// and with a restricted view it leaves names only. Game type 3 withholds the analysis and world
// pages; type 2 does not.
INSTANTIATE_TEST_SUITE_P(
    Viewer, ViewerCases,
    testing::Values(
        //         name                  restr  fifth0 fifth1 type  analysis world  history names
        ViewerCase{"PlainGame",          false, "",    "",    0,    true,    true,  false,  false},
        ViewerCase{"Restricted",         true,  "",    "",    0,    true,    false, false,  false},
        ViewerCase{"FifthTextInSlot0",   false, "x",   "",    0,    false,   false, true,   false},
        ViewerCase{"FifthTextInSlot1",   false, "",    "x",   0,    false,   false, false,  false},
        ViewerCase{"RestrictedFifth0",   true,  "x",   "",    0,    false,   false, true,   true},
        ViewerCase{"GameType2",          false, "",    "",    2,    true,    true,  false,  false},
        ViewerCase{"GameType3",          false, "",    "",    3,    false,   false, false,  false}),
    fixture::CaseName());

// Slot 5 is seen through its team 2, which team 0 met. Slot 6's team 30 lies outside the met table
// and is not seen when restricted; neither are team -1 and slot kSlotCount.
TEST(Viewer, ARestrictedViewSeesOnlyTheTeamsPlayer0HasMet) {
  auto m = std::make_unique<GameModel>();
  for (int32_t p = 0; p < kSlotCount; ++p) m->SlotTable[static_cast<size_t>(p)].SlotTeam = p;
  m->SlotTable[5].SlotTeam = 2;
  m->SlotTable[6].SlotTeam = 30;  // a team the tables lack has met nobody
  m->TeamHasMet[0][0] = m->TeamHasMet[0][2] = 1;
  m->TeamHasMet[2][1] = 1;  // whom another team met does not count
  EXPECT_TRUE(Viewer(*m).Sees(1));  // not restricted: everyone
  EXPECT_TRUE(Viewer(*m).Sees(6));
  m->RestrictedView = 1;
  const Viewer v(*m);
  EXPECT_TRUE(v.Sees(0));
  EXPECT_FALSE(v.Sees(1));
  EXPECT_TRUE(v.Sees(2));
  EXPECT_TRUE(v.Sees(5));
  EXPECT_FALSE(v.Sees(6));
  EXPECT_TRUE(v.SeesTeam(2));
  EXPECT_FALSE(v.SeesTeam(1));
  EXPECT_FALSE(v.SeesTeam(-1));
  EXPECT_FALSE(v.Sees(kSlotCount));
}

}  // namespace
}  // namespace varnak
