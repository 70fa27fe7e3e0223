/*
 * Pairs up two saves' per-player figures for showing side by side: LeaderFiguresOf reads one
 * slot's leaders-grid figures from a model, and ComparePlayers walks every slot and keeps those
 * named in either save.
 */
#include "analysis/save_compare.h"

namespace varnak {

LeaderFigures LeaderFiguresOf(const GameModel& m, int32_t slot) {
  // An invalid slot gives all zeros.
  if (!ValidSlot(slot)) return {};
  const auto s = static_cast<size_t>(slot);
  return {m.PlayerAlive[s] != 0 ? m.PlayerScore[s] : 0, m.PlayerLandScore[s], m.PlayerTotalPopulation[s]};
}

std::vector<PlayerComparison> ComparePlayers(const SaveFigures& a, const SaveFigures& b) {
  std::vector<PlayerComparison> players;
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    const auto s = static_cast<size_t>(slot);
    if (!a.Named[s] && !b.Named[s]) continue;
    PlayerComparison p{slot, std::nullopt, std::nullopt};
    if (a.Named[s]) p.A = a.Players[s];
    if (b.Named[s]) p.B = b.Players[s];
    players.push_back(p);
  }
  return players;
}

}  // namespace varnak
