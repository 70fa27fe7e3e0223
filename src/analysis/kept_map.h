// What the pictures of a save's map need of its plots, kept without the model, small
// enough for hundreds of saves of a 500 x 500 map: the map through time, and the plots
// whose owner changed between two saves.
//
// Each plot is boiled down to two codes: its ground (plot type, terrain, feature and
// resource, every code outside its table folded into one "unknown" per field, as every
// picture and the plot's description show it) and its owner (a slot, or nobody). A kept
// map holds the owners run-length coded, and the ground as runs shared by the saves of
// a game plus the few plots where one save's ground differs from them (a forest cut, a
// resource revealed): the ground seldom changes within a game, the owners a little at
// every turn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/game_model.h"

namespace varnak {

// A plot's ground as one number below kGroundCodes; see GroundOf.
using GroundCode = uint16_t;

struct Ground {
  int16_t PlotType = 0;     // 0..3, or 4: a code no table has
  int16_t TerrainType = 0;  // 0..8, or 9: unknown
  int16_t FeatureType = -1;  // -1: none, 0..5, or 6: unknown
  int16_t BonusType = -1;    // -1: none, 0..34, or 35: unknown
};

inline constexpr int kGroundPlotTypes = 5;
inline constexpr int kGroundTerrains = 10;
inline constexpr int kGroundFeatures = 8;   // none, six, unknown
inline constexpr int kGroundBonuses = 37;   // none, 35, unknown
inline constexpr int kGroundCodes = kGroundPlotTypes * kGroundTerrains * kGroundFeatures * kGroundBonuses;

// The ground of a plot no record wrote: every field unknown, no feature, no resource.
inline constexpr GroundCode kUnknownGround =
    ((kGroundPlotTypes - 1) * kGroundTerrains + kGroundTerrains - 1) * kGroundFeatures * kGroundBonuses;

// The ground code of a plot of the table, and back (with "unknown" as the first code
// past each table: a picture and a description show every such code alike).
GroundCode GroundCodeOf(const TPlotRec& plot);
Ground GroundOf(GroundCode code);

// A plot's owner as kept: a slot 0..18, or kNoPlotOwner for anything from 19 up.
// (Without a branch: a map's owners come in no order a predictor could follow.)
constexpr uint8_t KeptOwner(uint8_t owner) {
  static_assert(kNoPlotOwner == 0xFF);
  return static_cast<uint8_t>(owner | -static_cast<int>(owner >= kSlotCount));
}

// The codes of every plot of a map, row by row from the table's row 0 (the south):
// what a picture is drawn from.
struct PlotCodes {
  int32_t Columns = 0;
  int32_t Rows = 0;
  std::vector<GroundCode> Grounds;
  std::vector<uint8_t> Owners;

  // True when both vectors hold Columns x Rows codes.
  bool Whole() const;
};

PlotCodes CodesOf(const PlotGrid& plots);
// The same into `codes`, whose memory is reused from one map to the next.
void CodesOf(const PlotGrid& plots, PlotCodes& codes);

// A run of equal codes in table order; a longer run is kept as several.
template <typename Code>
struct CodeRun {
  Code Value{};
  uint16_t Count = 0;
};

// Ground runs shared by the kept maps of one game.
struct GroundRuns {
  int32_t Columns = 0;
  int32_t Rows = 0;
  std::vector<CodeRun<GroundCode>> Runs;
};

// A plot whose ground differs from the shared runs.
struct GroundPatch {
  uint32_t Plot = 0;  // index in table order
  GroundCode Code = 0;
};

// One save's map, kept.
struct KeptMap {
  int32_t Columns = 0;
  int32_t Rows = 0;
  std::shared_ptr<const GroundRuns> Grounds;
  std::vector<GroundPatch> Patches;  // ascending plot index
  std::vector<CodeRun<uint8_t>> Owners;

  // The bytes this map holds of its own (the shared ground not counted).
  size_t OwnBytes() const;
  // The codes of every plot, into `codes` (whose vectors are reused). A kept map whose
  // runs do not cover its size exactly (none this file makes) gives what they cover and
  // nobody's unknown ground for the rest, never more.
  void Unpack(PlotCodes& codes) const;
};

// Keeps the maps of saves one after another, sharing the ground between them: a map
// whose ground differs from the shared runs at a few plots keeps only those; one of
// another size, or that differs at more plots than the runs are long, starts new runs.
class MapKeeper {
 public:
  KeptMap Keep(const PlotCodes& codes);
  // The bytes of the ground runs this keeper started (each counted once).
  size_t SharedBytes() const { return sharedBytes_; }

 private:
  std::shared_ptr<const GroundRuns> grounds_;
  std::vector<GroundCode> unpacked_;  // grounds_, plot by plot
  size_t sharedBytes_ = 0;
};

// The plots of two maps of one size compared by owner: how many were compared and on
// how many the owner differs (nobody being an owner too). Nothing for maps of two sizes.
struct OwnerComparison {
  int64_t Compared = 0;
  int64_t ChangedOwner = 0;
};
std::optional<OwnerComparison> CompareOwners(const KeptMap& a, const KeptMap& b);

}  // namespace varnak
