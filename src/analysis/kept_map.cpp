#include "analysis/kept_map.h"

#include <algorithm>
#include <limits>

#include "reference/reference_tables.h"

namespace varnak {
namespace {

static_assert(kGroundPlotTypes == reference::kPlotTypeCount + 1);
static_assert(kGroundTerrains == reference::kTerrainCount + 1);
static_assert(kGroundFeatures == reference::kFeatureCount + 2);
static_assert(kGroundBonuses == reference::kBonusCount + 2);
static_assert(kGroundCodes <= std::numeric_limits<GroundCode>::max() + 1);

// A code of a table of `n` entries: 0..n-1, or n for one it does not have (a negative
// code, as unsigned, is past every table).
int Field(int16_t code, size_t n) {
  const auto u = static_cast<uint16_t>(code);
  return u < n ? u : static_cast<int>(n);
}
// The same for a field where a negative code means "none": 0 for none, then 1..n, n+1.
// Without a branch: on a map the codes come in no order a predictor could follow.
int OptionalField(int16_t code, size_t n) { return (Field(code, n) + 1) & -static_cast<int>(code >= 0); }

size_t Plots(int32_t columns, int32_t rows) {
  return columns > 0 && rows > 0 ? static_cast<size_t>(columns) * static_cast<size_t>(rows) : 0;
}

template <typename Code>
void AppendRuns(std::vector<CodeRun<Code>>& runs, const std::vector<Code>& codes, size_t plots) {
  runs.clear();
  for (size_t i = 0; i < plots;) {
    const Code value = codes[i];
    size_t end = i + 1;
    while (end < plots && codes[end] == value && end - i < std::numeric_limits<uint16_t>::max()) ++end;
    runs.push_back({value, static_cast<uint16_t>(end - i)});
    i = end;
  }
}

// Writes the runs into `out` (already sized), never past its end; returns how many
// plots they filled.
template <typename Code>
size_t FillRuns(const std::vector<CodeRun<Code>>& runs, std::vector<Code>& out) {
  size_t at = 0;
  for (const CodeRun<Code>& run : runs) {
    const size_t n = std::min<size_t>(run.Count, out.size() - at);
    std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(at), n, run.Value);
    at += n;
    if (at == out.size()) break;
  }
  return at;
}

// Walks a list of runs plot by plot, a run at a time; past its end, `past` forever.
template <typename Code>
class RunCursor {
 public:
  RunCursor(const std::vector<CodeRun<Code>>& runs, Code past) : runs_(runs), past_(past) { Settle(); }
  Code Value() const { return next_ < runs_.size() ? runs_[next_].Value : past_; }
  // Plots left in the current run (a large number past the end).
  size_t Left() const { return next_ < runs_.size() ? runs_[next_].Count - used_ : std::numeric_limits<size_t>::max(); }
  void Skip(size_t n) {
    used_ += n;
    Settle();
  }

 private:
  void Settle() {
    while (next_ < runs_.size() && used_ >= runs_[next_].Count) {
      used_ -= runs_[next_].Count;
      ++next_;
    }
  }
  const std::vector<CodeRun<Code>>& runs_;
  Code past_;
  size_t next_ = 0;
  size_t used_ = 0;
};

}  // namespace

GroundCode GroundCodeOf(const TPlotRec& plot) {
  const int p = Field(plot.PlotType, reference::kPlotTypeCount);
  const int t = Field(plot.TerrainType, reference::kTerrainCount);
  const int f = OptionalField(plot.FeatureType, reference::kFeatureCount);
  const int b = OptionalField(plot.BonusType, reference::kBonusCount);
  return static_cast<GroundCode>(((p * kGroundTerrains + t) * kGroundFeatures + f) * kGroundBonuses + b);
}

Ground GroundOf(GroundCode code) {
  const int c = code < kGroundCodes ? code : kUnknownGround;
  Ground g;
  g.BonusType = static_cast<int16_t>(c % kGroundBonuses - 1);
  g.FeatureType = static_cast<int16_t>(c / kGroundBonuses % kGroundFeatures - 1);
  g.TerrainType = static_cast<int16_t>(c / (kGroundBonuses * kGroundFeatures) % kGroundTerrains);
  g.PlotType = static_cast<int16_t>(c / (kGroundBonuses * kGroundFeatures * kGroundTerrains));
  return g;
}

bool PlotCodes::Whole() const {
  const size_t n = Plots(Columns, Rows);
  return Grounds.size() == n && Owners.size() == n;
}

PlotCodes CodesOf(const PlotGrid& plots) {
  PlotCodes codes;
  CodesOf(plots, codes);
  return codes;
}

void CodesOf(const PlotGrid& plots, PlotCodes& codes) {
  codes.Columns = codes.Rows = 0;
  codes.Grounds.clear();
  codes.Owners.clear();
  const size_t n = std::min(Plots(plots.Columns, plots.Rows), plots.Cells.size());
  if (n != Plots(plots.Columns, plots.Rows)) return;  // a table that does not hold its size
  codes.Columns = plots.Columns;
  codes.Rows = plots.Rows;
  codes.Grounds.resize(n);
  codes.Owners.resize(n);
  // Through plain pointers: a store through a vector's element could alias the vectors
  // themselves, and the compiler would read them again at every plot.
  const TPlotRec* cells = plots.Cells.data();
  GroundCode* grounds = codes.Grounds.data();
  uint8_t* owners = codes.Owners.data();
  for (size_t i = 0; i < n; ++i) {
    grounds[i] = GroundCodeOf(cells[i]);
    owners[i] = KeptOwner(cells[i].Owner);
  }
}

size_t KeptMap::OwnBytes() const {
  return sizeof(KeptMap) + Patches.capacity() * sizeof(GroundPatch) + Owners.capacity() * sizeof(Owners[0]);
}

void KeptMap::Unpack(PlotCodes& codes) const {
  const size_t n = Plots(Columns, Rows);
  codes.Columns = Columns;
  codes.Rows = Rows;
  codes.Grounds.resize(n);
  codes.Owners.resize(n);
  size_t filled = Grounds ? FillRuns(Grounds->Runs, codes.Grounds) : 0;
  std::fill(codes.Grounds.begin() + static_cast<std::ptrdiff_t>(filled), codes.Grounds.end(), kUnknownGround);
  for (const GroundPatch& patch : Patches)
    if (patch.Plot < n) codes.Grounds[patch.Plot] = patch.Code;
  filled = FillRuns(Owners, codes.Owners);
  std::fill(codes.Owners.begin() + static_cast<std::ptrdiff_t>(filled), codes.Owners.end(), kNoPlotOwner);
}

KeptMap MapKeeper::Keep(const PlotCodes& codes) {
  KeptMap kept;
  if (!codes.Whole()) return kept;
  kept.Columns = codes.Columns;
  kept.Rows = codes.Rows;
  const size_t n = codes.Grounds.size();
  AppendRuns(kept.Owners, codes.Owners, n);
  kept.Owners.shrink_to_fit();

  const bool sameSize = grounds_ && grounds_->Columns == codes.Columns && grounds_->Rows == codes.Rows;
  if (sameSize) {
    // Patches cost twice a run each: past a quarter of the runs, new runs are smaller
    // for this save and for those after it.
    const size_t most = grounds_->Runs.size() / 4;
    for (size_t i = 0; i < n && kept.Patches.size() <= most; ++i)
      if (codes.Grounds[i] != unpacked_[i]) kept.Patches.push_back({static_cast<uint32_t>(i), codes.Grounds[i]});
    if (kept.Patches.size() <= most) {
      kept.Patches.shrink_to_fit();
      kept.Grounds = grounds_;
      return kept;
    }
    kept.Patches.clear();
    kept.Patches.shrink_to_fit();
  }
  auto runs = std::make_shared<GroundRuns>();
  runs->Columns = codes.Columns;
  runs->Rows = codes.Rows;
  AppendRuns(runs->Runs, codes.Grounds, n);
  runs->Runs.shrink_to_fit();
  sharedBytes_ += sizeof(GroundRuns) + runs->Runs.capacity() * sizeof(runs->Runs[0]);
  grounds_ = runs;
  unpacked_ = codes.Grounds;
  kept.Grounds = std::move(runs);
  return kept;
}

std::optional<OwnerComparison> CompareOwners(const KeptMap& a, const KeptMap& b) {
  if (a.Columns != b.Columns || a.Rows != b.Rows) return std::nullopt;
  OwnerComparison result;
  const size_t n = Plots(a.Columns, a.Rows);
  result.Compared = static_cast<int64_t>(n);
  RunCursor<uint8_t> here(a.Owners, kNoPlotOwner), there(b.Owners, kNoPlotOwner);
  for (size_t done = 0; done < n;) {
    const size_t step = std::min({here.Left(), there.Left(), n - done});
    if (here.Value() != there.Value()) result.ChangedOwner += static_cast<int64_t>(step);
    here.Skip(step);
    there.Skip(step);
    done += step;
  }
  return result;
}

}  // namespace varnak
