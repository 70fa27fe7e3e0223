/*
 * Benchmarks a folder of many saves from one game: headless loads, the history, the timelapse,
 * kept map frames, the History slider, and peak memory in fresh processes. SaveSet writes its
 * saves lazily on the first call to Files and caches the paths. Each benchmark receives a pointer
 * to the SaveSet, so the set must outlive the benchmark run. WriteGameSaves derives every save
 * from one fixture: the turns are spread evenly, a slice of land changes owner each time, and
 * every tenth save carries a branched score.
 */
#include "many_saves.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "analysis/kept_map.h"
#include "app/save_history.h"
#include "app/timelapse.h"
#include "fresh_process.h"
#include "stages.h"
#include "ui/history_reader.h"
#include "ui/save_history_text.h"
#include "ui/world_map.h"

namespace varnak::bench {
namespace {

void Loads(benchmark::State& state, SaveSet* set) {
  const std::vector<std::string>& files = set->Files();
  QuietHost host;
  ui::TForm1 form(host);
  // One form is reused, and each iteration times every file loaded in turn.
  for (auto _ : state)
    for (const std::string& file : files) HeadlessLoad(form, file);
  // A rate of saves per iteration, inverted, gives time per save; for example, 1,000 saves taking
  // 2 s per iteration report 2 ms.
  state.counters["per_save"] = benchmark::Counter(static_cast<double>(files.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

void History(benchmark::State& state, SaveSet* set) {
  const std::string folder = set->Folder();
  const size_t saves = set->Files().size();
  std::ostringstream out, err;
  const std::vector<std::string> args = {"--history", folder};
  for (auto _ : state) {
    // out is cleared so that the final check sees only the last run's output; err is kept, so a
    // complaint from any run fails the check.
    out.str({});
    Require(app::RunHistory(args, out, err) == 0, "the history failed");
  }
  Require(err.str().empty() && out.str().find("\"parts\":{") != std::string::npos, "the history lost its branches");
  state.counters["per_save"] = benchmark::Counter(static_cast<double>(saves),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

void Timelapse(benchmark::State& state, SaveSet* set) {
  const std::vector<std::string>& files = set->Files();
  const std::string gif = set->Folder() + ".gif";
  std::vector<std::string> args = {"--timelapse", gif, "--scale", "1"};
  args.insert(args.end(), files.begin(), files.end());
  std::ostringstream out, err;
  // Each iteration rewrites the same gif.
  for (auto _ : state) Require(app::RunTimelapse(args, out, err) == 0, "the timelapse failed: " + err.str());
  Require(err.str().empty(), "the timelapse left saves out: " + err.str());
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(files.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
  // This is the size of the gif from the last iteration.
  state.counters["gif_KiB"] = static_cast<double>(std::filesystem::file_size(gif)) / 1024;
}

// The maps of every save kept as the timelapse keeps them, then one frame drawn after
// the other as a slider moving across them shows it: unpacked, drawn, spelled out in RGB.
void Frames(benchmark::State& state, SaveSet* set) {
  const std::vector<std::string>& files = set->Files();
  QuietHost host;
  ui::TForm1 form(host);
  MapKeeper keeper;
  std::vector<KeptMap> kept;
  // Loading and keeping the maps is setup and is not timed. The keeper's shared ground data is
  // reported separately as ground_KiB_all.
  for (const std::string& file : files) {
    HeadlessLoad(form, file);
    const PlotCodes* codes = ui::ShownPlotCodes(form);
    Require(codes != nullptr, "a save without a map");
    kept.push_back(keeper.Keep(*codes));
  }
  const ui::MapPalette palette = ui::ChartPalette(form.HistoryChart);
  const ui::ModeColours& colours = palette.Mode(ui::MapMode::Political);
  PlotCodes codes;
  ui::IndexedPicture picture;
  size_t k = 0;
  for (auto _ : state) {
    kept[k].Unpack(codes);
    ui::DrawMapIndexes(codes, colours, picture);
    benchmark::DoNotOptimize(ui::SpellOut(picture, colours).Rgb.data());
    // This cycles through the saves; with 100 saves, k runs 0 to 99 and then wraps to 0.
    k = (k + 1) % kept.size();
  }
  size_t own = 0;
  for (const KeptMap& map : kept) own += map.OwnBytes();
  // The plot count comes from the first kept map's dimensions.
  const double plots = static_cast<double>(kept.front().Columns) * kept.front().Rows;
  state.counters["plots"] = plots;
  state.counters["kept_B_per_save"] = static_cast<double>(own) / static_cast<double>(kept.size());
  state.counters["ground_KiB_all"] = static_cast<double>(keeper.SharedBytes()) / 1024;
  state.counters["raw_B_per_save"] = plots * 3;  // a ground code and an owner per plot
}

// The History page's slider moved across the line of the game's latest save, a frame at
// a time, in the window the folder was read into: each frame unpacked from the kept
// history and drawn as the page shows it, no save loaded.
void Slider(benchmark::State& state, SaveSet* set) {
  const std::string paths[] = {set->Folder()};
  QuietHost host;
  ui::TForm1 form(host);
  form.UserReadHistory(ui::ReadHistory(paths, form.Encoding()));
  // The slider runs from 0 to Maximum, so there are Maximum + 1 frames.
  const int frames = form.HistoryFrameSlider.Maximum + 1;
  Require(frames > 1 && form.HistoryMap.Picture.Width > 0, "no line to move across");
  int frame = 0;
  for (auto _ : state) {
    form.UserSlide("HistoryFrameSlider", frame);
    benchmark::DoNotOptimize(form.HistoryMap.Picture.Rgb.data());
    frame = (frame + 1) % frames;
  }
  Require(form.ErrorReports().empty(), "the slider failed");
  const size_t saves = form.History.Digests().size();
  state.counters["plots"] = static_cast<double>(form.HistoryMap.Picture.Width) * form.HistoryMap.Picture.Height;
  state.counters["line_frames"] = frames;
  state.counters["kept_maps_KiB"] = static_cast<double>(form.History.MapBytes()) / 1024;
  state.counters["kept_B_per_save"] = static_cast<double>(form.History.MapBytes()) / static_cast<double>(saves);
}

// Peak memory of the loads and of the history in fresh processes.
void Memory(benchmark::State& state, SaveSet* set) {
  const std::string folder = set->Folder();
  const size_t saves = set->Files().size();
  StepInProcess loads, history, timelapse;
  for (auto _ : state) {
    loads = RunInOwnProcess("loads", folder);
    history = RunInOwnProcess("history", folder);
    timelapse = RunInOwnProcess("timelapse", folder);
  }
  const auto MiB = [](long kib) { return static_cast<double>(kib) / 1024; };
  state.counters["loads_MiB"] = MiB(loads.PeakKiB);
  state.counters["history_MiB"] = MiB(history.PeakKiB);
  state.counters["timelapse_MiB"] = MiB(timelapse.PeakKiB);
  // The extra peak over the bare loads, spread over the saves; for example, 300 MiB against 200
  // MiB over 1,000 saves gives 102.4 KiB per save.
  state.counters["history_KiB_per_save"] = static_cast<double>(history.PeakKiB - loads.PeakKiB) / static_cast<double>(saves);
  state.counters["timelapse_KiB_per_save"] =
      static_cast<double>(timelapse.PeakKiB - loads.PeakKiB) / static_cast<double>(saves);
}

}  // namespace

const std::vector<std::string>& SaveSet::Files() {
  // An empty list means the saves are not yet written, and only then is game_() called.
  if (files_.empty()) files_ = WriteGameSaves(game_(), count_, "game-" + name_);
  return files_;
}

SaveSet::~SaveSet() {
  // If nothing was written there is nothing to remove. The error_code overloads keep the
  // destructor from throwing.
  if (files_.empty()) return;
  const std::string folder = Folder();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::remove(folder + ".gif", ignored);
}

// Calling this writes the saves if they are not yet written.
std::string SaveSet::Folder() { return std::filesystem::path(Files().front()).parent_path().string(); }

std::vector<std::string> WriteGameSaves(const fixture::SaveFixture& game, int count, const std::string& name) {
  const std::filesystem::path dir = fixture::TempPath(name);
  // Files left from an earlier run are removed so they do not join the set.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::vector<std::string> files;
  const int32_t lastTurn = game.Game.ElapsedTurns;
  const size_t plots = game.Map.Plots ? game.Map.Plots->size() : 0;
  fixture::SaveFixture save = game;
  for (int i = 0; i < count; ++i) {
    // The turns are spread evenly up to lastTurn; for example, lastTurn 300 with count 100 gives 3
    // for i=0 and 300 for i=99. The 64-bit product avoids overflow, and max keeps the turn at
    // least 1 when it would round to 0.
    save.Game.ElapsedTurns = std::max(1, static_cast<int32_t>(int64_t{lastTurn} * (i + 1) / count));
    // The land changes hands a little from one save to the next.
    if (save.Map.Plots)
      for (size_t p = plots * static_cast<size_t>(i) / static_cast<size_t>(4 * count);
           p < plots * static_cast<size_t>(i + 1) / static_cast<size_t>(4 * count); ++p)
        (*save.Map.Plots)[p].Owner = static_cast<uint8_t>(p / 50 % 7);
    // A reload: the save's last turn played otherwise.
    auto& score = save.Players[0].Tail.Score;
    // Saves 9, 19, 29 and so on raise the latest turn's score by one; with an empty score, branch
    // is false and last goes unused.
    const bool branch = i % 10 == 9 && !score.empty();
    const size_t last = std::min(score.size() - 1, static_cast<size_t>(std::max(0, save.Game.ElapsedTurns - 1)));
    if (branch) score[last].Value += 1;
    char file[32];
    // The four-digit zero padding keeps name order equal to save order.
    std::snprintf(file, sizeof file, "save-%04d.sav", i);
    const std::string path = (dir / file).string();
    fixture::WriteFile(path, fixture::WriteSaveFile(save));
    files.push_back(path);
    // The raise is undone after writing, so the next save continues the unbranched line. The owner
    // changes above are not undone, so they accumulate from one save to the next.
    if (branch) score[last].Value -= 1;
  }
  return files;
}

void RegisterManySaves(SaveSet& set) {
  const std::string name = set.Name();
  const std::string saves = std::to_string(set.Count());
  // Loads, History and Timelapse are timed in wall and process CPU time, in milliseconds.
  auto timed = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
  };
  timed(benchmark::RegisterBenchmark(("Loads/" + name + "/" + saves).c_str(), Loads, &set));
  timed(benchmark::RegisterBenchmark(("History/" + name + "/" + saves).c_str(), History, &set));
  timed(benchmark::RegisterBenchmark(("Timelapse/" + name + "/" + saves).c_str(), Timelapse, &set));
  benchmark::RegisterBenchmark(("KeptFrame/" + name).c_str(), Frames, &set)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("HistorySlider/" + name + "/" + saves).c_str(), Slider, &set)
      ->Unit(benchmark::kMicrosecond);
  // This runs a single iteration, since each iteration spawns three full processes over the
  // folder.
  benchmark::RegisterBenchmark(("ManySavesMemory/" + name + "/" + saves).c_str(), Memory, &set)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

}  // namespace varnak::bench
