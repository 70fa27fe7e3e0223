// A game's saves written by the benchmark, and what reads them together: the history,
// the timelapse and the frames of a kept map.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/save_fixture.h"

namespace varnak::bench {

// Writes `count` saves of the game `game` into a fresh folder `name` under the temporary
// folder, as a game's autosaves come: turns spread over the game's, the land changing
// hands a little at each, and every tenth save a reload that played its last turn
// otherwise (its score differs), the save after it going on from the main line. Returns
// the files in name order.
std::vector<std::string> WriteGameSaves(const fixture::SaveFixture& game, int count, const std::string& name);

// A folder of a game's saves, written when a benchmark first asks for it (the stress
// saves take minutes).
class SaveSet {
 public:
  SaveSet(std::string name, std::function<fixture::SaveFixture()> game, int count)
      : name_(std::move(name)), game_(std::move(game)), count_(count) {}
  // Takes the folder away, and the GIF beside it (100 stress saves are 1.2 GB).
  ~SaveSet();
  SaveSet(const SaveSet&) = delete;
  SaveSet& operator=(const SaveSet&) = delete;
  const std::string& Name() const { return name_; }
  int Count() const { return count_; }
  const std::vector<std::string>& Files();
  std::string Folder();

 private:
  std::string name_;
  std::function<fixture::SaveFixture()> game_;
  int count_;
  std::vector<std::string> files_;
};

// Timed over one folder of saves, each against the loads alone:
//   Loads     one window loading every save in turn: what the others need at least;
//   History   `varnak-report --history` of the folder;
//   Timelapse `varnak-report --timelapse` of the saves.
// Also the frames of a kept history drawn from the kept maps, the History page's slider
// moved across a read folder (time per frame shown, beside the kept maps' bytes), and
// the memory each takes in a fresh process.
void RegisterManySaves(SaveSet& saves);

}  // namespace varnak::bench
