// The history of a game's saves in the window's words: what it keeps of a save the
// window has loaded (its digest, its players' figures, its map's plots), and the
// sentence that says where two saves part.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/kept_map.h"
#include "analysis/save_compare.h"
#include "analysis/save_history.h"
#include "ui/form.h"
#include "ui/window_text.h"

namespace varnak::ui {

// The series of the history, as the Graph page's selector names them.
inline constexpr std::string_view kRecordedSeriesNames[kRecordedSeries] = {
    "Score", "Economy", "Industry", "Agriculture", "Power", "Culture", "Espionage"};

// What the history keeps of the save `form` shows, loaded from `file` (modified at
// `modified`): its digest and its texts as the window shows them.
SaveDigest DigestOfShownSave(const TForm1& form, const std::string& file, int64_t modified);

// Each player's figures in the save `form` shows, as its leaders grid and Cities page
// show them.
SaveFigures FiguresOfShownSave(const TForm1& form);

// The plot codes of the map the World page shows (the window's own, valid until its next
// load or change of mode); none when it shows none (no save, or a save whose reader may
// not see its map).
const PlotCodes* ShownPlotCodes(const TForm1& form);

// One sentence naming what differed first between `here` and `there`, whose, and both
// values, e.g. "Score of Aurelia at turn 87: 351 here, 349 in AutoSave_90.sav"; `there`
// named by `thereName` where given, else by its file as given.
WindowText DescribeDifference(const SaveDifference& difference, const SaveDigest& here,
                              const SaveDigest& there, std::string_view thereName = {});

}  // namespace varnak::ui
