// Feeds two damaged saves at once through what reads saves together: the history's
// comparison (FirstDifference, Continues, the sentence, BuildHistory), the players'
// figures and the owners of two maps compared (the report's count and the Compare page's
// map of the plots that changed hands), the frames drawn from kept maps and the
// GIF writer (into memory), with maps of two sizes in one animation.
//
// The input is two inflated images as fuzz_image takes them, the first four bytes
// (little-endian) saying how long the first one is.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/kept_map.h"
#include "analysis/save_compare.h"
#include "analysis/save_history.h"
#include "app/gif_file.h"
#include "parser/save_analyse.h"
#include "saveio/save_image.h"
#include "ui/form.h"
#include "ui/save_history_text.h"
#include "ui/world_map.h"

namespace {

using namespace varnak;

class SilentHost : public ui::FormHost {
 public:
  std::optional<std::string> ChooseSaveFile() override { return std::nullopt; }
  void ShowError(const std::string&) override {}
  void ShowWarning(const ui::WindowText&) override {}
};

struct Shown {
  SaveDigest Digest;
  SaveFigures Figures;
  std::optional<PlotCodes> Codes;
};

// The image of one half, its body after the first "BODY" tag; none without one.
std::optional<SaveImage> ImageOf(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kTag[] = {'B', 'O', 'D', 'Y'};
  const auto tag = std::search(bytes.begin(), bytes.end(), std::begin(kTag), std::end(kTag));
  if (tag == bytes.end()) return std::nullopt;
  SaveImage image;
  image.Bytes.assign(bytes.begin(), bytes.end());
  image.HeaderLength = static_cast<int32_t>(tag - bytes.begin()) + 4;
  image.ImageLength = static_cast<int32_t>(bytes.size());
  return image;
}

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Larger maps draw and pack alike, only slower: an input stays well inside the timeout.
bool Small(const PlotCodes& codes) { return int64_t{codes.Columns} * codes.Rows <= 16384; }

// The frames of both maps in one animation of the first one's size: a frame of another
// size must be refused, never written past.
void Animate(const std::array<const Shown*, 2>& saves, const ui::MapPalette& palette, int scale) {
  const PlotCodes* first = saves[0]->Codes ? &*saves[0]->Codes : (saves[1]->Codes ? &*saves[1]->Codes : nullptr);
  if (first == nullptr || !Small(*first)) return;
  MapKeeper keeper;
  for (int mode = 0; mode < ui::kMapModeCount; ++mode) {
    const ui::ModeColours& colours = palette.Mode(static_cast<ui::MapMode>(mode));
    std::vector<uint8_t> gif;
    app::GifAnimation animation;
    std::string why;
    if (!animation.OpenMemory(gif, first->Columns, first->Rows, scale, colours.Colours, why)) continue;
    PlotCodes unpacked;
    ui::IndexedPicture picture;
    for (const Shown* save : saves) {
      if (!save->Codes || !Small(*save->Codes)) continue;
      keeper.Keep(*save->Codes).Unpack(unpacked);
      if (unpacked.Grounds != save->Codes->Grounds || unpacked.Owners != save->Codes->Owners)
        Fail("a kept map does not unpack to its codes");
      ui::DrawMapIndexes(unpacked, colours, picture);
      const bool fits = picture.Width == first->Columns && picture.Height == first->Rows;
      if (animation.AddFrame(picture, 10, why) != fits) Fail("the GIF writer took a frame of another size");
      if (!fits) break;
    }
    if (animation.Frames() > 0 && animation.Close(why) && gif.size() < 13) Fail("a GIF without its header");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const size_t split = std::min<size_t>(size - 4, data[0] | data[1] << 8 | data[2] << 16 | uint32_t{data[3]} << 24);
  const std::span<const uint8_t> input(data + 4, size - 4);
  const std::array<std::optional<SaveImage>, 2> images = {ImageOf(input.first(split)), ImageOf(input.subspan(split))};

  SilentHost host;
  ui::TForm1 form(host);
  std::array<Shown, 2> shown;
  for (size_t k = 0; k < 2; ++k) {
    if (!images[k]) return 0;
    form.ShowLoadedModel(SaveAnalyse(*images[k], GameScoreFactors{}), k == 0 ? "a.sav" : "b.sav",
                         "2026-01-01 00:00:00");
    shown[k].Digest = ui::DigestOfShownSave(form, k == 0 ? "a.sav" : "b.sav", static_cast<int64_t>(k));
    shown[k].Figures = ui::FiguresOfShownSave(form);
    if (const PlotCodes* codes = ui::ShownPlotCodes(form)) shown[k].Codes = *codes;
  }
  const SaveDigest& a = shown[0].Digest;
  const SaveDigest& b = shown[1].Digest;

  for (int32_t turn : {a.Turn, b.Turn, INT32_MIN, INT32_MAX, a.Setup.StartTurn}) {
    if (const std::optional<SaveDifference> d = FirstDifference(a, b, turn)) (void)ui::DescribeDifference(*d, a, b);
    if (const std::optional<SaveDifference> d = FirstDifference(b, a, turn)) (void)ui::DescribeDifference(*d, b, a);
  }
  (void)Continues(a, b);
  (void)Continues(b, a);
  const std::array<SaveDigest, 3> digests = {a, b, a};
  for (const GameHistory& game : BuildHistory(digests))
    for (const HistoryStep& step : game.Steps)
      if (step.Parts && step.PartsFrom) (void)ui::DescribeDifference(*step.Parts, digests[step.Save], digests[*step.PartsFrom]);
  (void)SameGame(a, b);
  (void)ComparePlayers(shown[0].Figures, shown[1].Figures);

  const ui::MapPalette palette = ui::ChartPalette(form.HistoryChart);
  if (shown[0].Codes && shown[1].Codes) {
    MapKeeper keeper;
    const KeptMap ka = keeper.Keep(*shown[0].Codes);
    const KeptMap kb = keeper.Keep(*shown[1].Codes);
    const std::optional<OwnerComparison> owners = CompareOwners(ka, kb);
    const bool sameSize = ka.Columns == kb.Columns && ka.Rows == kb.Rows;
    if (owners.has_value() != sameSize) Fail("maps of two sizes compared, or of one size not");
    if (owners && (owners->ChangedOwner < 0 || owners->ChangedOwner > owners->Compared))
      Fail("more plots changed than were compared");
    // The Compare page's map counts and draws what the report counts.
    PlotCodes changes;
    const std::optional<int64_t> moved = ui::OwnerChangeCodes(*shown[0].Codes, *shown[1].Codes, changes);
    if (moved.has_value() != owners.has_value() || (moved && *moved != owners->ChangedOwner))
      Fail("the page's map and the report disagree on the plots that changed hands");
    if (moved && Small(changes)) {
      ui::IndexedPicture picture;
      ui::DrawMapIndexes(changes, palette.OwnerChanges(), picture);
      if (picture.Width != changes.Columns || picture.Height != changes.Rows) Fail("no picture of the changes");
    }
  }
  Animate({&shown[0], &shown[1]}, palette, 1 + static_cast<int>(size % 2));
  Animate({&shown[1], &shown[0]}, palette, 1);
  return 0;
}
