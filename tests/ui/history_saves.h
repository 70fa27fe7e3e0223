// Saves of one test game written with a shared past, and the folders they are written
// into: what the tests of the history, the comparison and the timelapse read.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "support/save_fixture.h"

namespace varnak {

// How one save of a test game came to be: played to `Turn`, on a line whose score of
// Aurelia moves by `By` from turn `PartsAt` on; a line may also tell of another city
// founded at turn 12 in its replay log.
struct Played {
  const char* File;
  int32_t Turn;
  int32_t PartsAt = INT32_MAX;
  int32_t By = 0;
  const char* City = "Roma";
  // A game in progress with an admin password: its reader sees no replay log.
  bool Restricted = false;
  // How much the economy of player 1 moves from turn PartsAt on.
  int32_t EconomyBy = 0;
};

inline fixture::SaveFixture SaveOf(const Played& p) {
  fixture::SaveFixture s = fixture::SaveFixture::Basic();
  s.Game.ElapsedTurns = p.Turn;
  s.Game.Replay[1].Text = std::string("<color=255,0,0>Aurelia</color> founded ") + p.City;
  if (p.Restricted) s.Header.AdminPassword = "referee";
  for (int32_t t = 0; t <= p.Turn; ++t) {
    s.Players[0].Tail.Score.push_back({t, 100 + 3 * t + (t >= p.PartsAt ? p.By : 0)});
    s.Players[1].Tail.Economy.push_back({t, 50 + t + (t >= p.PartsAt ? p.EconomyBy : 0)});
  }
  return s;
}

// A save of the test game at `turn`: Aurelia's land grows along the southern row, one
// plot every ten turns, Brennus holds the north-east; at turn 30 a forest grows.
inline fixture::SaveFixture GameAt(int32_t turn) {
  fixture::SaveFixture s = SaveOf({"", turn});
  for (int x = 0; x < turn / 10 && x < 8; ++x) s.Map.At(x, 0).Owner = 0;
  s.Map.At(7, 5).Owner = 1;
  s.Map.At(6, 5).Owner = 1;
  s.Map.At(3, 3).TerrainType = 6;
  s.Map.At(3, 3).PlotType = 3;
  s.Map.At(5, 2).BonusType = 14;
  if (turn >= 30) s.Map.At(2, 4).FeatureType = 4;
  return s;
}

// Two saves compared. The earlier: Aurelia owns three plots of the 8 x 6 map, Brennus one.
inline fixture::SaveFixture Earlier() {
  fixture::SaveFixture s = SaveOf({"", 20});
  s.Map.At(0, 0).Owner = 0;
  s.Map.At(1, 0).Owner = 0;
  s.Map.At(2, 0).Owner = 0;
  s.Map.At(7, 5).Owner = 1;
  s.Players[0].Head.LandScore = 12;
  s.Players[0].Head.TotalPopulation = 6;
  return s;
}

// Ten turns later: Aurelia took two plots more and one of Brennus's, lost one to
// nobody, founded a city, grew; the ground changed under one plot (no owner's change).
inline fixture::SaveFixture Later() {
  fixture::SaveFixture s = Earlier();
  s.Game.ElapsedTurns = 30;
  for (int32_t t = 21; t <= 30; ++t) {
    s.Players[0].Tail.Score.push_back({t, 100 + 3 * t});
    s.Players[1].Tail.Economy.push_back({t, 50 + t});
  }
  s.Map.At(0, 0).Owner = fixture::kNoOwner;
  s.Map.At(3, 0).Owner = 0;
  s.Map.At(4, 0).Owner = 0;
  s.Map.At(7, 5).Owner = 0;
  s.Map.At(5, 5).FeatureType = 4;
  s.Players[0].Head.LandScore = 15;
  s.Players[0].Head.TotalPopulation = 9;
  s.Players[0].Cities.resize(3);
  s.Players[0].Cities[2].Name = "Ostia";
  return s;
}

// The folder's path as the history names the files in it: with the system's separator
// at its end.
inline std::string Folder(const std::string& folder) {
  const std::string probe = fixture::TempPath(folder + "/probe");
  return probe.substr(0, probe.size() - 5);
}

inline std::string WriteFile(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = Folder(folder) + name;
  fixture::WriteFile(path, bytes);
  return path;
}

inline std::string WriteSave(const std::string& folder, const std::string& name, const fixture::SaveFixture& save) {
  return WriteFile(folder, name, fixture::WriteSaveFile(save));
}

// The line that parts once, written into `folder`; the files in the order of their names.
inline std::vector<std::string> PartedLine(const std::string& folder) {
  return {WriteSave(folder, "a10.sav", SaveOf({"", 10})), WriteSave(folder, "a20.sav", SaveOf({"", 20})),
          WriteSave(folder, "a30.sav", SaveOf({"", 30})), WriteSave(folder, "b25.sav", SaveOf({"", 25, 15, -2}))};
}

}  // namespace varnak
