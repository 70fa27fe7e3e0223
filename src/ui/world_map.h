// The map as a picture: one RGB pixel per plot, north up, in one of three modes.
//
// Colours come from small palettes indexed by a plot's codes, so two plots with the
// same codes always look the same and a 500 x 500 map is one pass of table look-ups.
// Every picture, the World page's, the exported PNG and each frame of a timelapse, is
// drawn by DrawMapIndexes from a map's plot codes: a picture of colour indexes into the
// mode's table of at most 256 colours (so that a GIF frame holds it exactly), which
// MapPicture's RGB only spells out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/kept_map.h"
#include "model/game_model.h"
#include "ui/controls.h"
#include "ui/window_text.h"

namespace varnak::ui {

enum class MapMode : int { Political, Terrain, Resources };
inline constexpr int kMapModeCount = 3;
inline constexpr std::array<const char*, kMapModeCount> kMapModeNames = {
    QT_TRANSLATE_NOOP("Window", "Political"), QT_TRANSLATE_NOOP("Window", "Terrain"),
    QT_TRANSLATE_NOOP("Window", "Resources")};

// The mode a selector of the modes stands at (political while none is chosen).
inline MapMode MapModeOf(const SelectControl& box) {
  return box.Selected > 0 && box.Selected < kMapModeCount ? static_cast<MapMode>(box.Selected) : MapMode::Political;
}

// The colours of one mode: a table of at most 256, and which entry each ground code
// shows; a plot whose owner code is below OwnerEntries shows that entry instead (in
// political mode the slots' colours, 0..18).
struct ModeColours {
  std::vector<Color> Colours;
  std::vector<uint8_t> OfGround;  // kGroundCodes entries
  int OwnerEntries = 0;
};
inline constexpr size_t kMostModeColours = 256;

// The colour of every code a plot table may hold, for each mode. Built from the
// players' colours, which the political picture uses exactly.
class MapPalette {
 public:
  explicit MapPalette(std::span<const Color, kSlotCount> playerColours);

  Color Terrain(const TPlotRec& plot) const { return terrain_[LookOf(GroundCodeOf(plot))]; }
  // The terrain, faded: what the political and the resource pictures show under
  // their marks. None of these is a player's colour or a resource's.
  Color Faded(const TPlotRec& plot) const { return faded_[LookOf(GroundCodeOf(plot))]; }
  Color Political(const TPlotRec& plot) const { return Of(MapMode::Political, plot); }
  Color Resource(const TPlotRec& plot) const { return Of(MapMode::Resources, plot); }
  Color Of(MapMode mode, const TPlotRec& plot) const;

  std::span<const Color, kSlotCount> Players() const { return players_; }
  const ModeColours& Mode(MapMode mode) const { return modes_[static_cast<size_t>(mode)]; }
  // The plots that changed hands between two saves (OwnerChangeCodes): the new owner's
  // colour, kOwnerNowNobody's own colour, every other plot faded as in political mode.
  const ModeColours& OwnerChanges() const { return changes_; }
  Color NowNobody() const { return changes_.Colours[kSlotCount]; }

  // The entry of a ground's plot type, terrain and feature among the looks: flat land
  // and water look alike, every code outside a table is the one unknown look.
  static size_t LookOf(GroundCode ground);

 private:
  std::array<Color, kSlotCount> players_{};
  std::vector<Color> terrain_;  // per look
  std::vector<Color> faded_;
  std::array<ModeColours, kMapModeCount> modes_;
  ModeColours changes_;
};

// The political palette of a window: the players' colours are the Graph page's, so that
// the map and the chart agree.
MapPalette ChartPalette(const ChartControl& chart);

// The resource kinds, by the resource table's order.
enum class ResourceKind : int { Strategic, Food, Luxury, Culture };
inline constexpr int kResourceKinds = 4;
// The kind of resource `code`; false for a code outside the table.
bool KindOfResource(int32_t code, ResourceKind& kind);
Color ResourceKindColour(ResourceKind kind);
// What a plot shows whose code no table has.
inline constexpr Color kUnknownCodeColour{255, 0, 255};

// North up: the plot table's row `row` of a map `height` rows high is the picture's row
// PictureRow(row, height), the table's last row on top; the same turns a picture row back
// into a table row.
constexpr int32_t PictureRow(int32_t row, int32_t height) { return height - 1 - row; }

// A picture of colour indexes, one byte per plot, north up.
struct IndexedPicture {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Index;  // Width x Height, row by row from the top
};

// The picture of a map's plot codes in a mode's colours: its top row is the table's
// last row. `picture`'s memory is reused; codes that do not hold their size give no
// picture.
void DrawMapIndexes(const PlotCodes& codes, const ModeColours& mode, IndexedPicture& picture);
// The RGB of an indexed picture, into `rgb` (whose memory is reused), or as a new one.
void SpellOut(const IndexedPicture& picture, const ModeColours& mode, MapPicture& rgb);
MapPicture SpellOut(const IndexedPicture& picture, const ModeColours& mode);
// Both: the picture the World page shows and `--export` writes.
MapPicture DrawMapPicture(const PlotCodes& codes, MapMode mode, const MapPalette& palette);

// A player a legend names.
struct NamedPlayer {
  int32_t Slot;
  std::string Name;
};

// The owner code of a plot whose owner was taken away between two saves: nobody holds
// it now.
inline constexpr uint8_t kOwnerNowNobody = kSlotCount;

// The codes of the plots whose owner differs between `earlier` and `later`, two maps of
// one size, into `changes` (whose memory is reused): the later ground everywhere; the
// later owner on a plot that changed hands (kOwnerNowNobody where nobody holds it now),
// nobody on every other, so that it shows faded. How many plots changed hands; nothing
// (and `changes` empty) for maps of two sizes or codes that do not hold their size.
std::optional<int64_t> OwnerChangeCodes(const PlotCodes& earlier, const PlotCodes& later, PlotCodes& changes);

// What each colour of the owner changes' picture stands for: the players named (their
// new plots), nobody, and the faded plots whose owner stayed.
std::vector<LegendEntry> OwnerChangeLegend(const MapPalette& palette, const std::vector<NamedPlayer>& players);

// What each colour of a picture in `mode` stands for. `players` lists the slots to name
// in political mode, with their names.
std::vector<LegendEntry> MapLegend(MapMode mode, const MapPalette& palette,
                                   const std::vector<NamedPlayer>& players);

// What the World page says of a plot, in one line, from its ground as kept (every code
// outside a table its field's "unknown") and its owner's name (nothing: nobody); with
// the city on it, if any, and that city's owner.
struct PlotCity {
  std::string Name;
  std::string Owner;
};
WindowText DescribePlot(int32_t column, int32_t row, const Ground& ground, std::optional<TextPart> owner,
                        const PlotCity* city);

}  // namespace varnak::ui
