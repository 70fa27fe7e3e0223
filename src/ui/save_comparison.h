// Two saves read for a comparison: each loaded by a window of the reading's own, one
// after the other, keeping of each only what the comparison shows (its digest, its
// players' figures and its map's plots), never its model. The report's --compare and
// the desktop's Compare page both read this way.
#pragma once

#include <optional>
#include <string>

#include "analysis/kept_map.h"
#include "analysis/save_compare.h"
#include "analysis/save_history.h"
#include "ui/text_encoding.h"

namespace varnak::ui {

// What a comparison keeps of one save, as its window showed it.
struct ComparedSave {
  SaveDigest Digest;
  SaveFigures Figures;
  std::optional<KeptMap> Map;  // none when the save shows its reader no map
};

struct SaveComparison {
  ComparedSave A;
  ComparedSave B;
};

// The comparison of the two saves, or the error of the first that did not load (the
// load's own words); the second is not read once the first fails.
struct ComparisonRead {
  std::optional<SaveComparison> Comparison;
  std::optional<std::string> Error;
};

// Reads `a`, then `b`, each texts shown in `encoding`; A and B as given.
ComparisonRead ReadComparison(const std::string& a, const std::string& b, TextEncoding encoding);

// The earlier save as A: B before A by turn (or, at one turn, by the file's time) swaps
// them. Where the order is a tie, the order given stands.
void PutEarlierFirst(SaveComparison& comparison);

}  // namespace varnak::ui
