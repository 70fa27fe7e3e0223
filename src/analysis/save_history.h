// A game's saves read together: which saves are one game, their order, and where a
// line of saves parts because a player loaded an older save and played on from it.
//
// A history may hold hundreds of saves of a large map, so it never keeps a model per
// save: each save is boiled down to a SaveDigest, what the history compares and shows.
// Digests come from saves of strangers; every read here stays inside its vectors and
// treats what a digest lacks as zero or as nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_model.h"
#include "saveio/codepage.h"

namespace varnak {

// The series a save holds for every player turn by turn: score, economy, industry,
// agriculture, power, culture, espionage. Science is left out: the load derives it from
// the research costs of the save's own moment, which may change along one line.
inline constexpr int kRecordedSeries = 7;

// What saves of one game agree on.
struct GameSetup {
  struct Slot {
    int32_t Leader = 0;
    int32_t Nation = 0;
    int32_t Team = 0;
    std::string HumanName;  // the slot's name when a human plays it, else empty
    bool operator==(const Slot&) const = default;
  };
  std::string GameName;
  std::string MapScript;
  int32_t WorldSize = 0;
  int32_t Climate = 0;
  int32_t SeaLevel = 0;
  int32_t StartEra = 0;
  int32_t GameSpeed = 0;
  int32_t Calendar = 0;
  int32_t StartTurn = 0;
  int32_t MapWidth = 0;
  int32_t MapHeight = 0;
  PerSlot<Slot> Slots{};
  bool operator==(const GameSetup&) const = default;
};

// One line of the replay log; its text is a range of SaveDigest::ReplayTexts.
struct ReplayEntry {
  int32_t Turn = 0;
  int32_t Kind = 0;  // what the log's colour follows
  uint32_t TextBegin = 0;
  uint32_t TextEnd = 0;
};

// What the history keeps of one save.
struct SaveDigest {
  std::string File;       // as given
  int64_t Modified = 0;   // the file's modification time, seconds since 1970
  int32_t Turn = 0;       // the current turn
  int32_t Sessions = 0;   // as "Reloads" counts them
  GameSetup Setup;

  // Turn indexes (index i is turn StartTurn + i) kept per series: those below the turn.
  int32_t Recorded = 0;
  // Per slot, its row in SeriesValues, or -1 for a slot whose series hold only zeros.
  PerSlot<int16_t> SeriesRow{};
  // Row r, series s, index i at (r * kRecordedSeries + s) * Recorded + i.
  std::vector<int32_t> SeriesValues;
  // The replay log's lines dated before the save's turn, in the log's order.
  std::vector<ReplayEntry> Replay;
  std::string ReplayTexts;

  // The texts as the window showed them when the save was loaded (UTF-8), and the code
  // page it showed them in; the window's layer fills them.
  struct ShownTexts {
    std::string Date;
    std::string GameName;
    std::string MapScript;
    PerSlot<std::string> PlayerNames{};
    CodePage Page = CodePage::Cp1252;
    // What the window withholds from the save's reader: the sentence names that it
    // differed, never the value.
    PerSlot<bool> SeriesWithheld{};
    bool ReplayWithheld = false;
  } Shown;

  // Value of `series` of `slot` at turn index `index`; 0 for anything not kept.
  int32_t SeriesValue(int32_t slot, int series, int64_t index) const;
  // The bytes of a replay line's text; empty for a range the texts do not hold.
  std::string_view ReplayText(const ReplayEntry& entry) const;
};

// The setup of a loaded model: what its saves of one game agree on.
GameSetup SetupOf(const GameModel& m);

// The digest of a loaded model: its setup, its series and replay lines before its turn.
// File, time and the shown texts are left to the caller.
SaveDigest DigestOf(const GameModel& m);

// The first turn below `beforeTurn` at which `here` and `there` recorded different
// things, and what differed: a series value of a player, else a line of the replay log.
struct SaveDifference {
  int32_t Turn = 0;
  // A series: which, whose, and both values.
  int Series = -1;  // -1 when a replay line differs
  int32_t Slot = -1;
  int32_t HereValue = 0;
  int32_t ThereValue = 0;
  // A replay line: the line of each digest, or -1 where one log has none.
  int64_t HereLine = -1;
  int64_t ThereLine = -1;
};
std::optional<SaveDifference> FirstDifference(const SaveDigest& here, const SaveDigest& there,
                                              int32_t beforeTurn);

// True when `later` continues `earlier`: both recorded the same before earlier's turn.
bool Continues(const SaveDigest& later, const SaveDigest& earlier);

// One save of a game, in the game's order.
struct HistoryStep {
  size_t Save = 0;                     // index into the digests given
  std::optional<size_t> Follows;       // the latest save before it that it continues
  std::optional<size_t> PartsFrom;     // the save just before it, when it does not continue it
  std::optional<SaveDifference> Parts; // where the two part (set with PartsFrom)
};

struct GameHistory {
  std::vector<HistoryStep> Steps;
};

// The saves of each game (saves agreeing on their setup), in the order in which each
// game's first save is given, each game's in order of turn, modification time and path
// (indexes into `saves`). Only the setup, turn, time and file of a digest are read.
std::vector<std::vector<size_t>> GamesInOrder(std::span<const SaveDigest> saves);

// Groups `saves` into games (saves agreeing on their setup), in the order in which each
// game's first save is given, orders each game's saves by turn, modification time and
// path, and says which save each one continues and where it parts from the one before.
std::vector<GameHistory> BuildHistory(std::span<const SaveDigest> saves);

}  // namespace varnak
