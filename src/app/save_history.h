// `varnak-report --history [--codepage NAME] [--csv] PATH...`: a game's saves read as one
// history, where a player loaded an older save and played on from it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace varnak::app {

// How the report tool's help names the history.
inline constexpr const char* kHistoryUsage =
    "varnak-report --history [--codepage NAME] [--csv] PATH...\n"
    "  reads every save given, and every file directly inside each folder given (in name\n"
    "  order), as the history of their games: saves of one setup are one game, in order of\n"
    "  turn, file time and path; each save names the save it continues (\"follows\") and,\n"
    "  where it does not continue the one before it, the turn where they part and what\n"
    "  differed first (\"parts\"). Prints JSON, or with --csv one CSV row per save; files\n"
    "  that are no save or load damaged are listed under \"problems\".";

// True when `args` ask for the history rather than the window's state.
bool AsksForHistory(const std::vector<std::string>& args);

// Runs `varnak-report --history ...` with `args` (without the program name). One window
// loads every file in turn and only the history's digest of each save is kept. Returns 0
// when the history was printed on `out`, whatever the files held; 2 for a command line
// that cannot be understood (a message on `err`, nothing on `out`).
int RunHistory(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace varnak::app
