// Writes a folder of saves of one game whose land grows from save to save, and one save
// played again from an earlier one: what the History page's map is looked at with.
//
//   cmake --build build/test --target make-history-saves
//   build/test/tools/make-history-saves FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/sample_save.h"

namespace {

using varnak::fixture::SaveFixture;

// The sample game at `turn`: each player holds the land within a radius of the cities
// founded by then that grows with the turns, and no other.
SaveFixture GameAt(int32_t turn) {
  SaveFixture s = varnak::fixture::SampleSave(false);
  s.Game.ElapsedTurns = turn;
  for (auto& player : s.Players)
    std::erase_if(player.Cities, [&](const auto& city) { return city.FoundedTurn > turn; });
  for (auto& plot : *s.Map.Plots) {
    if (plot.Owner >= 19) continue;
    const auto& cities = s.Players[plot.Owner].Cities;
    bool held = false;
    for (const auto& city : cities) {
      const double radius = 1.5 + (turn - city.FoundedTurn) / 12.0;
      held = held || std::hypot(plot.X - city.X, plot.Y - city.Y) <= radius;
    }
    if (!held) plot.Owner = varnak::fixture::kNoOwner;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-history-saves FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::filesystem::create_directories(folder);
  for (int32_t turn : {10, 30, 50, 70, 90, 110}) {
    char name[32];
    std::snprintf(name, sizeof name, "autosave-%03d.sav", turn);
    varnak::fixture::WriteFile((folder / name).string(), varnak::fixture::WriteSaveFile(GameAt(turn)));
  }
  // Played again from turn 50: the score of the next turns differs.
  SaveFixture again = GameAt(80);
  for (auto& point : again.Players[0].Tail.Score)
    if (point.Turn > 50) point.Value += 7;
  varnak::fixture::WriteFile((folder / "reload-080.sav").string(), varnak::fixture::WriteSaveFile(again));
  return 0;
}
