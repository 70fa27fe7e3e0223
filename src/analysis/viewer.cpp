/*
 * Viewer keeps, from one model, the restricted-view flag, two flags set from the first two slots'
 * fifth texts and the game type, and which teams and players team 0 has met.
 */
#include "analysis/viewer.h"

namespace varnak {

Viewer::Viewer(const GameModel& m)
    : restricted_(m.RestrictedView != 0),
      analysisPages_(m.SlotTable[0].SlotFifthText.empty() && m.SlotTable[1].SlotFifthText.empty() &&
                     m.GameType < 3),
      firstSlotFifth_(!m.SlotTable[0].SlotFifthText.empty()) {
  for (int32_t t = 0; t < kSlotCount; ++t) metTeams_[static_cast<size_t>(t)] = m.TeamsHaveMet(0, t);
  for (int32_t p = 0; p < kSlotCount; ++p)
    metPlayers_[static_cast<size_t>(p)] = m.TeamsHaveMet(0, m.GetTeam(p));
}

}  // namespace varnak
