#include "app/timelapse.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>

#include "analysis/kept_map.h"
#include "analysis/save_history.h"
#include "app/command_line.h"
#include "app/gif_file.h"
#include "app/save_table.h"
#include "saveio/platform.h"
#include "ui/save_history_text.h"
#include "ui/world_map.h"

namespace varnak::app {
namespace {

// The mode names the command line takes, in the World page's order.
constexpr std::array<const char*, ui::kMapModeCount> kModeOptions = {"political", "terrain", "resources"};

// GIF counts a frame's time in hundredths of a second, in 16 bits.
constexpr int32_t kMostDelayMs = 655350;

// A save that gave a frame: what orders it in its game, and its map.
struct Frame {
  SaveDigest Order;  // setup, turn, file and time only
  KeptMap Map;
};

std::string Size(int32_t columns, int32_t rows) { return std::to_string(columns) + " x " + std::to_string(rows); }

}  // namespace

bool AsksForTimelapse(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& a) { return a == "--timelapse" || a.starts_with("--timelapse="); });
}

int RunTimelapse(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App cli("The map through time: an animated GIF with one frame per save of a game.",
               "varnak-report --timelapse");
  std::string gifPath;
  std::string modeName = kModeOptions[0];
  int32_t scale = ui::kTimelapseScale;
  int32_t delayMs = ui::kTimelapseDelayMs;
  std::vector<std::string> saves;
  cli.add_option("--timelapse", gifPath, "the GIF file to write")->required()->allow_extra_args(false);
  cli.add_option("--map-mode", modeName, "the World page's mode of every frame (default political)")
      ->check(CLI::IsMember(std::vector<std::string>(kModeOptions.begin(), kModeOptions.end())));
  cli.add_option("--scale", scale, "pixels per plot, across and down (default 4)")->check(CLI::PositiveNumber);
  cli.add_option("--delay", delayMs, "how long each frame is shown, in milliseconds (default 500)")
      ->check(CLI::Range(0, kMostDelayMs));
  std::string codePage;
  AddCodePageOption(cli, codePage);
  cli.add_option("SAVE", saves, "the saves of the game, in any order")->required();
  if (const std::optional<int> status = ParseCommandLine(cli, args, out, err)) return *status;
  const auto mode = static_cast<ui::MapMode>(
      std::find(kModeOptions.begin(), kModeOptions.end(), modeName) - kModeOptions.begin());

  // One window loads every save in turn; of each, only its place in its game and its
  // plots stay, the ground shared between saves where it did not change.
  ui::FileListHost host;
  ui::TForm1 form(host);
  form.UserChooseEncoding(*ui::TextEncodingFromName(codePage));
  form.UserSelect("WorldMapModeSelect", static_cast<int>(mode));
  MapKeeper keeper;
  std::vector<Frame> frames;
  for (const std::string& file : saves) {
    host.File = file;
    form.UserLoad();
    if (std::string problem = ui::LoadProblem(form.LastLoad()); !problem.empty()) {
      err << "varnak-report: left out " << file << ": " << problem << "\n";
      continue;
    }
    const PlotCodes* codes = ui::ShownPlotCodes(form);
    if (codes == nullptr) {
      err << "varnak-report: left out " << file << ": the save shows its reader no map\n";
      continue;
    }
    Frame& frame = frames.emplace_back();
    frame.Order.File = file;
    frame.Order.Modified = InputFile(file).ModifiedUnixSeconds();
    frame.Order.Turn = form.Model().CurrentTurn;
    frame.Order.Setup = SetupOf(form.Model());
    frame.Map = keeper.Keep(*codes);
  }
  if (frames.empty()) {
    err << "varnak-report: no save gave a frame: " << gifPath << " was not written\n";
    return 1;
  }

  // The first save's game, in the history's order; the saves of any other game, and
  // those whose map has another size than the first save's, are left out.
  std::vector<SaveDigest> orders;
  orders.reserve(frames.size());
  for (Frame& frame : frames) orders.push_back(std::move(frame.Order));
  const std::vector<std::vector<size_t>> games = GamesInOrder(orders);
  const KeptMap& first = frames.front().Map;
  std::vector<size_t> shown;
  for (size_t save : games.front()) {
    const KeptMap& map = frames[save].Map;
    if (map.Columns == first.Columns && map.Rows == first.Rows) shown.push_back(save);
  }
  for (size_t save = 0; save < frames.size(); ++save) {
    const KeptMap& map = frames[save].Map;
    if (map.Columns != first.Columns || map.Rows != first.Rows)
      err << "varnak-report: left out " << orders[save].File << ": a map of " << Size(map.Columns, map.Rows)
          << " plots, not " << Size(first.Columns, first.Rows) << " as " << orders.front().File << "\n";
    else if (std::find(shown.begin(), shown.end(), save) == shown.end())
      err << "varnak-report: left out " << orders[save].File << ": another game than " << orders.front().File
          << "\n";
  }

  const ui::MapPalette palette = ui::ChartPalette(form.HistoryChart);
  std::vector<const KeptMap*> maps;
  for (size_t save : shown) maps.push_back(&frames[save].Map);
  std::string why;
  if (!WriteTimelapse(gifPath, maps, palette.Mode(mode), scale, delayMs, why)) {
    err << "varnak-report: " << why << "\n";
    return 1;
  }
  return 0;
}

}  // namespace varnak::app
