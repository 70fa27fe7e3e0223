// `varnak-report --timelapse FILE.gif ... SAVE...`: the map through time, one frame per
// save of a game, as an animated GIF.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace varnak::app {

// How the report tool's help names the timelapse.
inline constexpr const char* kTimelapseUsage =
    "varnak-report --timelapse FILE.gif [--map-mode political|terrain|resources] [--scale N]\n"
    "              [--delay MS] [--codepage NAME] SAVE...\n"
    "  writes an animated GIF (looping) with one frame per save, in the order --history gives\n"
    "  a game's saves: each frame the World page's picture of that save in the mode given\n"
    "  (default political), each plot N x N pixels (default 4), shown for MS milliseconds\n"
    "  (default 500). Saves of another game than the first save's, of another map size, or\n"
    "  that do not load whole are left out, each with a line on standard error.";

// True when `args` ask for the timelapse rather than the window's state.
bool AsksForTimelapse(const std::vector<std::string>& args);

// Runs `varnak-report --timelapse ...` with `args` (without the program name). One window
// loads every save in turn and keeps of each only its order in the game and its map's
// plots, compactly; the frames are drawn from those once the order is known. Returns 0
// when the file was written, 1 when it could not be (why, on `err`), 2 for a command line
// that cannot be understood.
int RunTimelapse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace varnak::app
