// What the reader of one save may see, decided once per load; every view asks here.
//
// Two rules of the game withhold information. A fifth text in the first two slots, or
// a game type from 3 up, hides the analysis pages; a fifth text in slot 0 alone also
// keeps the graph, the player log and the "Player" page as they were. A save with an
// admin password whose game is not finished is a restricted view: its reader sees only
// the players whose team player 0's team has met, no replay log, no choice of player
// and no map; with a fifth text in slot 0 besides, the grids show names only and the
// relations stay unshown.
#pragma once

#include <cstdint>

#include "model/game_model.h"

namespace varnak {

class Viewer {
 public:
  Viewer() = default;  // before any load: nothing is withheld
  explicit Viewer(const GameModel& model);

  bool Restricted() const { return restricted_; }
  // The analysis pages ("Leaders" .. "Terrain"), and those beyond the design's,
  // which a restricted view hides too (the map of a game in progress).
  bool AnalysisPages() const { return analysisPages_; }
  bool WorldPages() const { return analysisPages_ && !restricted_; }
  // Slot 0's fifth text: the player's own history and details are withheld.
  bool HistoryWithheld() const { return firstSlotFifth_; }
  // A restricted view with slot 0's fifth text: names only, no relations.
  bool NamesOnly() const { return firstSlotFifth_ && restricted_; }
  bool SeesReplay() const { return !restricted_; }
  // Whether the reader may choose whose log and details to see, and the AIs' lines.
  bool ChoosesPlayers() const { return !restricted_; }
  // Whether team `team`, or the player in slot `player`, is shown.
  bool SeesTeam(int32_t team) const {
    return !restricted_ || (ValidTeam(team) && metTeams_[static_cast<size_t>(team)]);
  }
  bool Sees(int32_t player) const {
    return !restricted_ || (ValidSlot(player) && metPlayers_[static_cast<size_t>(player)]);
  }

 private:
  bool restricted_ = false;
  bool analysisPages_ = true;
  bool firstSlotFifth_ = false;
  PerSlot<bool> metTeams_{};    // met by player 0's team
  PerSlot<bool> metPlayers_{};  // whose team player 0's team has met
};

}  // namespace varnak
