// `varnak-report --compare [--codepage NAME] SAVE_A SAVE_B`: two saves side by side.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace varnak::app {

// How the report tool's help names the comparison.
inline constexpr const char* kCompareUsage =
    "varnak-report --compare [--codepage NAME] SAVE_A SAVE_B\n"
    "  loads both saves and prints as JSON each player's score, land, population and cities\n"
    "  in both (as the leaders grid and the Cities page show them), whether they are of one\n"
    "  game (as --history decides it), and, for maps of one size, on how many plots the\n"
    "  owner changed. A save that does not load: its error on standard error, exit status 1.";

// True when `args` ask for the comparison rather than the window's state.
bool AsksForCompare(const std::vector<std::string>& args);

// Runs `varnak-report --compare ...` with `args` (without the program name). Returns 0
// when the comparison was printed on `out`; 1 when a save does not load (its error on
// `err`, nothing on `out`); 2 for a command line that cannot be understood.
int RunCompare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace varnak::app
