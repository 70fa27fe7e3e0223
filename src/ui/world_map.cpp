/*
 * Turns a map's plot codes into pictures in one of three modes, political, terrain or resources,
 * plus an owner-change picture, and builds the legends that explain their colours. MapPalette's
 * constructor computes one colour per look (tint × terrain × feature slot, plus one unknown look)
 * and a faded copy of each look, then builds a colour table of at most 256 entries per mode along
 * with a ground-code-to-entry map. DrawMapIndexes writes one byte per plot from those maps,
 * flipping rows so north is up, and SpellOut expands the bytes to RGB. OwnerChangeCodes rewrites
 * owners so the change picture can reuse the same drawing path.
 */
#include "ui/world_map.h"

#include <algorithm>

#include "reference/reference_tables.h"

namespace varnak::ui {
namespace {

constexpr size_t kTerrains = reference::kTerrainCount;
constexpr size_t kFeatures = reference::kFeatureCount;
// Looks are laid out as (tint * kTerrains + terrain) * kFeatureSlots + slot, the same formula used
// in the constructor and in LookOf. With the 9 terrains and 6 features named below, a hill (tint
// 1) on terrain 2 with feature 0 (slot 1) is (1*9+2)*7+1 = 78.
constexpr size_t kFeatureSlots = kFeatures + 1;  // slot 0: no feature
// Mountains and hills are tinted; flat land and water show their terrain alone.
constexpr size_t kTints = 3;
constexpr size_t kKnownLooks = kTints * kTerrains * kFeatureSlots;
// The unknown look sits just past every known look, so it is the last entry of terrain_ and
// faded_.
constexpr size_t kUnknownLook = kKnownLooks;
constexpr size_t kLooks = kKnownLooks + 1;

// These are plot-type codes that double as tint indexes: plot type 0 or 1 uses its own tint, and
// every other plot type uses kFlatTint.
constexpr int16_t kPeak = 0;
constexpr int16_t kHill = 1;
constexpr size_t kFlatTint = 2;

// Each mode's table: the slots' colours and the faded looks; the resource kinds, the
// unknown resource and the faded looks; the looks.
static_assert(kSlotCount + kLooks <= kMostModeColours);
// The resources table holds the kinds in enum order, then the unknown resource, then every faded
// look. Keeping it under 256 lets Entry narrow each index to a byte without losing it.
static_assert(kResourceKinds + 1 + kLooks <= kMostModeColours);

// Grassland, Plains, Desert, Tundra, Snow, Coast, Ocean, Peak, Hill.
constexpr Color kTerrainColours[kTerrains] = {
    {92, 158, 58},  {184, 172, 86}, {236, 214, 150}, {146, 138, 116}, {246, 246, 250},
    {84, 152, 214}, {28, 66, 148},  {112, 102, 96},  {150, 118, 74},
};
// Ice, Jungle, Oasis, Flood Plains, Forest, Fallout.
constexpr Color kFeatureColours[kFeatures] = {
    {214, 240, 255}, {12, 92, 70}, {48, 206, 196}, {166, 206, 52}, {26, 104, 30}, {150, 52, 150},
};
constexpr Color kPeakColour{104, 94, 90};
constexpr Color kHillTint{112, 80, 40};
// Faded looks are each look mixed halfway toward this colour.
constexpr Color kFadeTowards{236, 236, 230};

// `a` over `b` with weight `w` of 0..256.
Color Mix(Color a, Color b, int w) {
  // The +128 rounds to nearest. For example, x=200, y=100, w=128 gives (25600+12800+128)/256 =
  // 150, and w=256 returns x exactly.
  auto one = [w](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * w + y * (256 - w) + 128) / 256); };
  return {one(a.R, b.R), one(a.G, b.G), one(a.B, b.B)};
}

// Layers are applied in order: the feature over the terrain at weight 180/256, then the hill or
// peak tint over the result. Flat looks get no tint.
Color LookColour(size_t tint, size_t terrain, size_t featureSlot) {
  Color c = kTerrainColours[terrain];
  if (featureSlot > 0) c = Mix(kFeatureColours[featureSlot - 1], c, 180);
  if (tint == kHill) c = Mix(kHillTint, c, 120);
  if (tint == kPeak) c = Mix(kPeakColour, c, 210);
  return c;
}

// Narrows to a byte. The static_asserts keep every table index under 256.
uint8_t Entry(size_t i) { return static_cast<uint8_t>(i); }

// A linear search, which is fine because the mark sets hold only the slot colours and a handful of
// others.
bool Among(Color c, std::span<const Color> set) { return std::find(set.begin(), set.end(), c) != set.end(); }

}  // namespace

// Codes 0..8 are Strategic, 9..19 Food, 20..31 Luxury, and 32 up to kBonusCount-1 Culture; code
// 25, for example, is Luxury. On false, `kind` is left untouched.
bool KindOfResource(int32_t code, ResourceKind& kind) {
  // Aluminum .. Uranium, Banana .. Wheat, Dye .. Whale, Drama .. Movies.
  if (code < 0 || code >= static_cast<int32_t>(reference::kBonusCount)) return false;
  kind = code < 9 ? ResourceKind::Strategic
         : code < 20 ? ResourceKind::Food
         : code < 32 ? ResourceKind::Luxury
                     : ResourceKind::Culture;
  return true;
}

Color ResourceKindColour(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Strategic: return {214, 16, 16};
    case ResourceKind::Food: return {255, 144, 0};
    case ResourceKind::Luxury: return {150, 0, 214};
    case ResourceKind::Culture: return {0, 56, 255};
  }
  // Reached only for a value outside the four enumerators.
  return kUnknownCodeColour;
}

MapPalette::MapPalette(std::span<const Color, kSlotCount> playerColours) {
  std::copy(playerColours.begin(), playerColours.end(), players_.begin());
  terrain_.resize(kLooks);
  // Fills every known look at the index LookOf computes for the same tint, terrain and slot.
  for (size_t p = 0; p < kTints; ++p)
    for (size_t t = 0; t < kTerrains; ++t)
      for (size_t f = 0; f < kFeatureSlots; ++f) terrain_[(p * kTerrains + t) * kFeatureSlots + f] = LookColour(p, t, f);
  terrain_[kUnknownLook] = kUnknownCodeColour;

  // The marks of the other two pictures must never be mistaken for faded terrain:
  // a faded colour that meets one moves a step in blue until it meets none.
  std::vector<Color> marks(players_.begin(), players_.end());
  // The marks are every player's colour, each resource kind's colour and the unknown colour:
  // everything the political, resource and change pictures draw on top of faded terrain.
  for (int k = 0; k < kResourceKinds; ++k) marks.push_back(ResourceKindColour(static_cast<ResourceKind>(k)));
  marks.push_back(kUnknownCodeColour);
  faded_.resize(terrain_.size());
  for (size_t i = 0; i < terrain_.size(); ++i) {
    Color c = Mix(terrain_[i], kFadeTowards, 128);
    // The blue channel steps away from its nearer end, upward when below 128 and downward
    // otherwise, so a nudged colour moves without wrapping near the start.
    const int step = c.B < 128 ? 1 : -1;
    while (Among(c, marks)) c.B = static_cast<uint8_t>(c.B + step);
    faded_[i] = c;
  }

  ModeColours& political = modes_[static_cast<size_t>(MapMode::Political)];
  // Owner codes below kSlotCount select the slot's colour. Faded looks start at index kSlotCount,
  // which is why OfGround adds kSlotCount to the look.
  political.OwnerEntries = kSlotCount;
  political.Colours.assign(players_.begin(), players_.end());
  political.Colours.insert(political.Colours.end(), faded_.begin(), faded_.end());
  ModeColours& terrain = modes_[static_cast<size_t>(MapMode::Terrain)];
  // OwnerEntries stays 0 here, so in terrain mode the owner never overrides the ground.
  terrain.Colours = terrain_;
  ModeColours& resources = modes_[static_cast<size_t>(MapMode::Resources)];
  // The kinds are pushed in enum order, so a kind's own value is its index in this table.
  for (int k = 0; k < kResourceKinds; ++k) resources.Colours.push_back(ResourceKindColour(static_cast<ResourceKind>(k)));
  const size_t unknownResource = resources.Colours.size();
  resources.Colours.push_back(kUnknownCodeColour);
  const size_t fadedResources = resources.Colours.size();
  resources.Colours.insert(resources.Colours.end(), faded_.begin(), faded_.end());
  // Nobody's colour among the changes is dark, which no faded look is; it steps away
  // from a player's colour that happens to be the same.
  Color nowNobody{40, 40, 40};
  while (Among(nowNobody, players_)) ++nowNobody.B;
  // The extra owner entry is kOwnerNowNobody (equal to kSlotCount), which lands on nowNobody at
  // index kSlotCount. NowNobody() reads that same entry.
  changes_.OwnerEntries = kSlotCount + 1;
  changes_.Colours.assign(players_.begin(), players_.end());
  changes_.Colours.push_back(nowNobody);
  changes_.Colours.insert(changes_.Colours.end(), faded_.begin(), faded_.end());
  changes_.OfGround.resize(kGroundCodes);
  for (ModeColours* mode : {&political, &terrain, &resources}) mode->OfGround.resize(kGroundCodes);
  // Every ground code gets an entry in every table, so a GroundCode below kGroundCodes can always
  // index OfGround.
  for (size_t code = 0; code < static_cast<size_t>(kGroundCodes); ++code) {
    const size_t look = LookOf(static_cast<GroundCode>(code));
    political.OfGround[code] = Entry(kSlotCount + look);
    changes_.OfGround[code] = Entry(kSlotCount + 1 + look);
    terrain.OfGround[code] = Entry(look);
    ResourceKind kind{};
    const int16_t bonus = GroundOf(static_cast<GroundCode>(code)).BonusType;
    // A plot with no bonus shows its faded look, a known bonus shows its kind's colour, and a
    // bonus code outside the table shows the unknown resource.
    resources.OfGround[code] = bonus < 0                        ? Entry(fadedResources + look)
                               : KindOfResource(bonus, kind) ? Entry(static_cast<size_t>(kind))
                                                             : Entry(unknownResource);
  }
}

// A negative plot or terrain type becomes a huge size_t and fails the range check, so every
// out-of-table field leads to kUnknownLook. A feature of -1 maps to slot 0 and feature n maps to
// slot n+1.
size_t MapPalette::LookOf(GroundCode code) {
  const Ground g = GroundOf(code);
  const auto p = static_cast<size_t>(g.PlotType);
  const auto t = static_cast<size_t>(g.TerrainType);
  const size_t f = g.FeatureType < 0 ? 0 : static_cast<size_t>(g.FeatureType) + 1;
  if (p >= reference::kPlotTypeCount || t >= kTerrains || f >= kFeatureSlots) return kUnknownLook;
  const size_t tint = p == kPeak || p == kHill ? p : kFlatTint;
  return (tint * kTerrains + t) * kFeatureSlots + f;
}

// The owner's entry wins only while it is below OwnerEntries. Otherwise the ground's entry
// applies, so terrain mode always shows the ground.
Color MapPalette::Of(MapMode mode, const TPlotRec& plot) const {
  const ModeColours& colours = Mode(mode);
  const uint8_t owner = KeptOwner(plot.Owner);
  return colours.Colours[owner < colours.OwnerEntries ? owner : colours.OfGround[GroundCodeOf(plot)]];
}

MapPalette ChartPalette(const ChartControl& chart) {
  std::array<Color, kSlotCount> colours{};
  // Reads the first kSlotCount series; slot i takes series i's line colour.
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = chart.Series[i].LineColor;
  return MapPalette(colours);
}

void DrawMapIndexes(const PlotCodes& codes, const ModeColours& mode, IndexedPicture& picture) {
  // A ModeColours whose OfGround has not been filled, such as a default one, gives an empty
  // picture instead of out-of-range reads.
  if (!codes.Whole() || mode.OfGround.size() != static_cast<size_t>(kGroundCodes)) {
    picture = {};
    return;
  }
  picture.Width = codes.Columns;
  picture.Height = codes.Rows;
  const auto width = static_cast<size_t>(codes.Columns);
  picture.Index.resize(codes.Grounds.size());
  const uint8_t* ofGround = mode.OfGround.data();
  // The clamp keeps an owner index from ever pointing past the colour table.
  const int ownerEntries = std::min(mode.OwnerEntries, static_cast<int>(mode.Colours.size()));
  uint8_t* out = picture.Index.data();
  for (int32_t top = 0; top < codes.Rows; ++top) {
    // Flips north up. With Rows = 4, picture row 0 reads table row 3 and picture row 3 reads table
    // row 0.
    const size_t row = static_cast<size_t>(PictureRow(top, codes.Rows)) * width;
    const GroundCode* grounds = codes.Grounds.data() + row;
    const uint8_t* owners = codes.Owners.data() + row;
    for (size_t x = 0; x < width; ++x) {
      // Ground codes past the table fall back to the unknown ground, so ofGround is never read out
      // of bounds.
      const GroundCode g = grounds[x] < kGroundCodes ? grounds[x] : kUnknownGround;
      const uint8_t entry = ofGround[g];
      *out++ = owners[x] < ownerEntries ? owners[x] : entry;
    }
  }
}

std::optional<int64_t> OwnerChangeCodes(const PlotCodes& earlier, const PlotCodes& later, PlotCodes& changes) {
  // Everything is cleared first, so every failing return leaves `changes` empty.
  changes.Columns = changes.Rows = 0;
  changes.Grounds.clear();
  changes.Owners.clear();
  if (!earlier.Whole() || !later.Whole() || earlier.Columns != later.Columns || earlier.Rows != later.Rows)
    return std::nullopt;
  changes.Columns = later.Columns;
  changes.Rows = later.Rows;
  changes.Grounds = later.Grounds;
  changes.Owners.resize(later.Owners.size());
  int64_t changed = 0;
  for (size_t i = 0; i < later.Owners.size(); ++i) {
    // Owners as kept: every code from 19 up is nobody, in both maps alike.
    const uint8_t was = KeptOwner(earlier.Owners[i]);
    const uint8_t is = KeptOwner(later.Owners[i]);
    // A plot that kept its owner gets kNoPlotOwner and shows faded. One that lost its owner gets
    // kOwnerNowNobody, and any other gets its new owner. For example, 2→3 writes 3, 5→nobody
    // writes kOwnerNowNobody, and 7→7 writes kNoPlotOwner.
    const bool moved = was != is;
    changed += moved;
    changes.Owners[i] = !moved ? kNoPlotOwner : is == kNoPlotOwner ? kOwnerNowNobody : is;
  }
  return changed;
}

MapPicture SpellOut(const IndexedPicture& picture, const ModeColours& mode) {
  MapPicture rgb;
  SpellOut(picture, mode, rgb);
  return rgb;
}

void SpellOut(const IndexedPicture& picture, const ModeColours& mode, MapPicture& rgb) {
  // The output is reset before validation, so a malformed picture leaves `rgb` empty.
  rgb.Width = rgb.Height = 0;
  rgb.Rgb.clear();
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Index.size() != static_cast<size_t>(picture.Width) * static_cast<size_t>(picture.Height))
    return;
  // Entries past a short table show the unknown colour, never a read past it.
  std::array<Color, 256> colours;
  // A full 256-entry table means every possible byte index has a colour.
  colours.fill(kUnknownCodeColour);
  std::copy_n(mode.Colours.begin(), std::min(mode.Colours.size(), colours.size()), colours.begin());
  rgb.Width = picture.Width;
  rgb.Height = picture.Height;
  // Three bytes per pixel, written R, G, B in row order.
  rgb.Rgb.resize(picture.Index.size() * 3);
  uint8_t* out = rgb.Rgb.data();
  for (const uint8_t i : picture.Index) {
    const Color c = colours[i];
    *out++ = c.R;
    *out++ = c.G;
    *out++ = c.B;
  }
}

MapPicture DrawMapPicture(const PlotCodes& codes, MapMode mode, const MapPalette& palette) {
  IndexedPicture indexes;
  // Both steps use the same mode table, so every index has a meaning in the colours being spelled
  // out.
  DrawMapIndexes(codes, palette.Mode(mode), indexes);
  return SpellOut(indexes, palette.Mode(mode));
}

namespace {

// `whose` is a marked pattern, "%1, nobody's": the terrain's name (the game's, as the
// "Terrain" page shows it) goes in as it is.
void AddFadedTerrain(std::vector<LegendEntry>& legend, const MapPalette& palette, const char* whose) {
  for (size_t t = 0; t < kTerrains; ++t) {
    // Terrains 5 and 6 get plot type 3 and the others get 2. LookOf gives both the flat tint, so
    // each entry shows the terrain's plain faded look.
    const TPlotRec flat{t < 5 || t > 6 ? int16_t{2} : int16_t{3}, static_cast<int16_t>(t), -1, -1};
    legend.push_back({{whose, {std::string(reference::TerrainNames[t])}}, palette.Faded(flat)});
  }
  // The record with every field -1 supplies the colour for the unknown-code entry.
  const TPlotRec unknown{-1, -1, -1, -1};
  legend.push_back({{whose, {Word(QT_TRANSLATE_NOOP("Window", "Unknown code"))}}, palette.Faded(unknown)});
}

// Marked text with no arguments.
WindowText Words(const char* marked) { return {marked, {}}; }

}  // namespace

std::vector<LegendEntry> OwnerChangeLegend(const MapPalette& palette, const std::vector<NamedPlayer>& players) {
  std::vector<LegendEntry> legend;
  // Players with an invalid slot are left out instead of indexing Players() out of range.
  for (const NamedPlayer& p : players)
    if (ValidSlot(p.Slot)) legend.push_back({WindowText::Plain(p.Name), palette.Players()[static_cast<size_t>(p.Slot)]});
  legend.push_back({Words(QT_TRANSLATE_NOOP("Window", "Nobody's now")), palette.NowNobody()});
  AddFadedTerrain(legend, palette, QT_TRANSLATE_NOOP("Window", "%1, owner unchanged"));
  return legend;
}

std::vector<LegendEntry> MapLegend(MapMode mode, const MapPalette& palette,
                                   const std::vector<NamedPlayer>& players) {
  std::vector<LegendEntry> legend;
  switch (mode) {
    case MapMode::Political:
      for (const NamedPlayer& p : players)
        if (ValidSlot(p.Slot)) legend.push_back({WindowText::Plain(p.Name), palette.Players()[static_cast<size_t>(p.Slot)]});
      AddFadedTerrain(legend, palette, QT_TRANSLATE_NOOP("Window", "%1, nobody's"));
      break;
    case MapMode::Terrain: {
      for (size_t t = 0; t < kTerrains; ++t) {
        // Each terrain is shown flat and without a feature. Peaks, hills and features follow
        // below, all on terrain 0 with plot type 2.
        const TPlotRec flat{t == 5 || t == 6 ? int16_t{3} : int16_t{2}, static_cast<int16_t>(t), -1, -1};
        legend.push_back({WindowText::Plain(std::string(reference::TerrainNames[t])), palette.Terrain(flat)});
      }
      legend.push_back({Words(QT_TRANSLATE_NOOP("Window", "Mountain plot")), palette.Terrain(TPlotRec{kPeak, 0, -1, -1})});
      legend.push_back(
          {Words(QT_TRANSLATE_NOOP("Window", "Hill plot (on grassland)")), palette.Terrain(TPlotRec{kHill, 0, -1, -1})});
      for (size_t f = 0; f < kFeatures; ++f) {
        const TPlotRec featured{2, 0, static_cast<int16_t>(f), -1};
        legend.push_back({{QT_TRANSLATE_NOOP("Window", "%1 (on grassland)"), {std::string(reference::FeatureNames[f])}},
                          palette.Terrain(featured)});
      }
      // This is the same colour the constructor stores at kUnknownLook.
      legend.push_back({Words(QT_TRANSLATE_NOOP("Window", "Unknown code")), kUnknownCodeColour});
      break;
    }
    case MapMode::Resources:
      // Lists the four kinds in enum order, then the unknown resource, then the faded looks that
      // plots without a resource show.
      legend.push_back({Words(QT_TRANSLATE_NOOP("Window", "Strategic resource")), ResourceKindColour(ResourceKind::Strategic)});
      legend.push_back({Words(QT_TRANSLATE_NOOP("Window", "Food resource")), ResourceKindColour(ResourceKind::Food)});
      legend.push_back({Words(QT_TRANSLATE_NOOP("Window", "Luxury resource")), ResourceKindColour(ResourceKind::Luxury)});
      legend.push_back({Words(QT_TRANSLATE_NOOP("Window", "Culture resource")), ResourceKindColour(ResourceKind::Culture)});
      legend.push_back({Words(QT_TRANSLATE_NOOP("Window", "Unknown resource")), kUnknownCodeColour});
      AddFadedTerrain(legend, palette, QT_TRANSLATE_NOOP("Window", "%1, no resource"));
      break;
  }
  return legend;
}

}  // namespace varnak::ui
