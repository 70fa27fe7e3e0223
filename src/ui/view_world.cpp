// The "World" and "Cities" pages: the map as a picture with its legend and city
// markers, and one grid row per city the model keeps.
#include <algorithm>

#include "analysis/calendar.h"
#include "reference/reference_tables.h"
#include "ui/form.h"
#include "ui/format.h"
#include "ui/world_map.h"

namespace varnak::ui {
namespace {

// A negative value wraps to a huge size_t rather than failing, so CodeName tests `code < 0` before
// calling it.
size_t At(int32_t i) { return static_cast<size_t>(i); }

// One header per grid column, in the order WriteCitiesGrid fills the cells and SortCityRows
// numbers its columns. The X and Y headers and the first one are passed through unmarked; the rest
// are marked for translation.
constexpr const char* kCityHeaders[] = {
    "\xE2\x84\x96", QT_TRANSLATE_NOOP("Window", "City"),    QT_TRANSLATE_NOOP("Window", "Owner"),
    "X",            "Y",                                    QT_TRANSLATE_NOOP("Window", "Founded"),
    QT_TRANSLATE_NOOP("Window", "Population"), QT_TRANSLATE_NOOP("Window", "Culture")};
// This must equal the number of headers. WriteCitiesGrid sizes CellText as rows times this, and
// UserSortGrid rejects any column at or past it.
constexpr int kCityColumns = 8;

// The game's name of a code as its table has it; `none` (marked) for no code.
template <size_t N>
TextPart CodeName(const std::array<std::string_view, N>& table, int32_t code, const char* none) {
  // A negative code gives the marked `none` word, which the desktop translates. A code past the
  // table, such as 3 in a three-entry table, gives the marked "Unknown". A known code gives the
  // game's own name as plain data.
  if (code < 0) return Word(none);
  return At(code) < N ? TextPart(std::string(table[At(code)])) : Word(QT_TRANSLATE_NOOP("Window", "Unknown"));
}

}  // namespace

// `slot` is not range-checked here; the subscript needs 0 to kSlotCount - 1.
std::string TForm1::PlayerName(int32_t slot) const {
  return ShowText(model_->SlotTable[At(slot)].SlotName, TextField::SlotName, slot);
}

// `index` must lie inside that slot's city list, because the subscript is unchecked.
std::string TForm1::CityName(int32_t slot, size_t index) const {
  return ShowText(model_->PlayerCities[At(slot)][index].Name, TextField::CityName, slot,
                  static_cast<int32_t>(index));
}

void TForm1::DrawWorldMap() {
  const GameModel& m = *model_;
  const MapMode mode = MapModeOf(WorldMapModeSelect);
  WorldMap.Mode = kMapModeNames[static_cast<size_t>(mode)];
  // The picture's memory, and that of the codes and indexes it is drawn from, is kept
  // from one picture to the next: writing fresh memory costs more than the drawing.
  WorldMap.Picture.Width = WorldMap.Picture.Height = 0;
  WorldMap.Picture.Rgb.clear();
  WorldMap.Legend.clear();
  WorldMap.Cities.clear();
  mapCodes_.Columns = mapCodes_.Rows = 0;
  mapCodes_.Grounds.clear();
  mapCodes_.Owners.clear();
  // A hidden page or a map with no plots leaves the picture at width 0. PlotDescription then
  // returns an empty text.
  if (!Pages[kWorldPage].Visible || m.PlotTable.Cells.empty()) return;  // no picture, nothing to explain

  const MapPalette palette = ChartPalette(HistoryChart);
  // Three passes, each reusing its buffer: plot codes go into mapCodes_, those become palette
  // indexes for the mode in mapIndexes_, and those are spelled out into the picture.
  CodesOf(m.PlotTable, mapCodes_);
  DrawMapIndexes(mapCodes_, palette.Mode(mode), mapIndexes_);
  SpellOut(mapIndexes_, palette.Mode(mode), WorldMap.Picture);

  std::vector<NamedPlayer> named;
  // Only the political mode lists players in the legend; other modes pass an empty list.
  if (mode == MapMode::Political) {
    // This marks each slot that owns at least one plot. Owner values of kSlotCount or more are
    // skipped.
    std::array<bool, kSlotCount> owns{};
    for (const TPlotRec& plot : m.PlotTable.Cells)
      if (plot.Owner < kSlotCount) owns[plot.Owner] = true;
    // A slot that owns land but has an empty name still gets a legend entry.
    for (int32_t i = 0; i < kSlotCount; ++i)
      if (owns[At(i)] || !m.SlotTable[At(i)].SlotName.empty()) named.push_back({i, PlayerName(i)});
  }
  WorldMap.Legend = MapLegend(mode, palette, named);

  // Cities whose coordinates fall outside the plot table get no marker, though the Cities page
  // still lists them.
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    const auto& cities = m.PlayerCities[At(slot)];
    for (size_t k = 0; k < cities.size(); ++k)
      if (m.PlotTable.Holds(cities[k].X, cities[k].Y))
        WorldMap.Cities.push_back({cities[k].X, cities[k].Y, CityName(slot, k), slot});
  }
}

void TForm1::PrintCitiesPage() {
  const GameModel& m = *model_;
  cityRows_.clear();
  if (Pages[kCitiesPage].Visible) {
    // Numbers run from 1 in file order, slot by slot. With two cities in slot 0 and one in slot 1,
    // they are 1, 2 and 3. They serve as the default sort key and the tie-breaker.
    int32_t number = 0;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
      const auto& cities = m.PlayerCities[At(slot)];
      for (size_t c = 0; c < cities.size(); ++c) cityRows_.push_back({slot, static_cast<int32_t>(c), ++number});
    }
  }
  // The order the user chose by a header stays from load to load.
  SortCityRows();
  WriteCitiesGrid();
}

std::optional<int64_t> TForm1::ListedCities(int32_t slot) const {
  // nullopt tells a hidden page apart from a slot that has zero cities.
  if (!Pages[kCitiesPage].Visible) return std::nullopt;
  return std::count_if(cityRows_.begin(), cityRows_.end(), [slot](const CityRow& r) { return r.Slot == slot; });
}

void TForm1::WriteCitiesGrid() {
  const GameModel& m = *model_;
  // The grid holds one row per city plus the header row. When the page is hidden, only the header
  // row remains.
  CitiesGrid.Rows = static_cast<int>(cityRows_.size()) + 1;
  CitiesGrid.CellText.assign(At(CitiesGrid.Rows) * kCityColumns, std::string());
  for (int c = 0; c < kCityColumns; ++c) CitiesGrid.Cell(c, 0) = kCityHeaders[c];
  std::string month;
  int row = 1;
  for (const CityRow& r : cityRows_) {
    const TCityRec& city = m.PlayerCities[At(r.Slot)][At(r.Index)];
    const int32_t year = Turn2Date(m.GameSpeed, city.FoundedTurn, month);
    CitiesGrid.Cell(0, row) = Format("%d", r.Number);
    CitiesGrid.Cell(1, row) = CityName(r.Slot, At(r.Index));
    CitiesGrid.Cell(2, row) = PlayerName(r.Slot);
    CitiesGrid.Cell(3, row) = Format("%d", city.X);
    CitiesGrid.Cell(4, row) = Format("%d", city.Y);
    CitiesGrid.Cell(5, row) = month.empty() ? PaddedYear(year) : PaddedYear(year) + " " + month;
    CitiesGrid.Cell(6, row) = Format("%d", city.Population);
    // Culture is divided by 100 and shown with two decimals, so 12345 shows as "   123.45".
    CitiesGrid.Cell(7, row) = Format("%9.2f", city.Culture / 100.0);
    ++row;
  }
}

bool TForm1::UserSortGrid(const std::string& name, int column) {
  if (name != "CitiesGrid" || column < 0 || column >= kCityColumns) return false;
  // Clicking the sorted column again flips the direction, while a new column always starts
  // ascending. For example, clicking 6 twice gives ascending and then descending; clicking 3 next
  // gives ascending again.
  citiesSortDescending_ = column == citiesSortColumn_ && !citiesSortDescending_;
  citiesSortColumn_ = column;
  SortCityRows();
  WriteCitiesGrid();
  return true;
}

void TForm1::SortCityRows() {
  const int column = citiesSortColumn_;
  // A negative column means no sort was chosen, so the rows keep file order.
  if (column < 0) return;
  const GameModel& m = *model_;
  auto city = [&](const CityRow& r) -> const TCityRec& { return m.PlayerCities[At(r.Slot)][At(r.Index)]; };
  auto number = [&](const CityRow& r) -> int64_t {
    switch (column) {
      case 3: return city(r).X;
      case 4: return city(r).Y;
      case 5: return city(r).FoundedTurn;
      case 6: return city(r).Population;
      case 7: return city(r).Culture;
      default: return r.Number;
    }
  };
  // Texts compare as shown; ties keep the order of the file either way.
  auto before = [&](const CityRow& a, const CityRow& b) {
    // Names compare byte by byte with std::string's operator<, which makes the order
    // case-sensitive.
    if (column == 1 || column == 2) {
      const std::string ta = column == 1 ? CityName(a.Slot, At(a.Index)) : PlayerName(a.Slot);
      const std::string tb = column == 1 ? CityName(b.Slot, At(b.Index)) : PlayerName(b.Slot);
      if (ta != tb) return citiesSortDescending_ ? tb < ta : ta < tb;
    } else if (number(a) != number(b)) {
      return citiesSortDescending_ ? number(b) < number(a) : number(a) < number(b);
    }
    return a.Number < b.Number;
  };
  // Number is unique per row, so even the unstable std::sort gives one fixed order.
  std::sort(cityRows_.begin(), cityRows_.end(), before);
}

// Any grid name other than these two returns false.
bool TForm1::UserOpenRow(const std::string& name, int row) {
  if (name == "HistoryGrid") return UserOpenHistorySave(row);
  return name == "CitiesGrid" && UserOpenCity(row);
}

bool TForm1::UserOpenCity(int row) {
  // Grid row 0 is the header, so row 1 maps to cityRows_[0].
  if (row < 1 || At(row) > cityRows_.size()) return false;
  const CityRow& r = cityRows_[At(row - 1)];
  const TCityRec& city = model_->PlayerCities[At(r.Slot)][At(r.Index)];
  WorldMap.FocusX = city.X;
  WorldMap.FocusY = city.Y;
  // Both serials change on every open, so opening the same city twice still leaves different state
  // each time.
  ++WorldMap.FocusSerial;
  RequestedPage = kWorldPage;
  ++PageRequestSerial;
  return true;
}

WindowText DescribePlot(int32_t column, int32_t row, const Ground& ground, std::optional<TextPart> owner,
                        const PlotCity* city) {
  const char* const unknown = QT_TRANSLATE_NOOP("Window", "Unknown");
  // The parts fill %1 to %7 in order: a missing feature or resource uses its own marked word, and
  // a missing owner uses "nobody". A city adds %8 for its name and %9 for its owner.
  WindowText text{QT_TRANSLATE_NOOP("Window", "X %1, Y %2: %3, %4, %5, %6; owner: %7"),
                  {Format("%d", column), Format("%d", row), CodeName(reference::PlotTypeNames, ground.PlotType, unknown),
                   CodeName(reference::TerrainNames, ground.TerrainType, unknown),
                   CodeName(reference::FeatureNames, ground.FeatureType, QT_TRANSLATE_NOOP("Window", "no feature")),
                   CodeName(reference::BonusNames, ground.BonusType, QT_TRANSLATE_NOOP("Window", "no resource")),
                   owner ? *owner : Word(QT_TRANSLATE_NOOP("Window", "nobody"))}};
  if (city != nullptr) {
    text.Pattern = QT_TRANSLATE_NOOP("Window", "X %1, Y %2: %3, %4, %5, %6; owner: %7; city: %8 (%9)");
    text.Parts.push_back(city->Name);
    text.Parts.push_back(city->Owner);
  }
  return text;
}

WindowText TForm1::PlotDescription(int32_t column, int32_t row) const {
  const GameModel& m = *model_;
  // This returns an empty text, with an empty Pattern, when no picture was drawn or the position
  // lies off the table. Note that At takes row first.
  if (WorldMap.Picture.Width == 0 || !m.PlotTable.Holds(column, row)) return {};
  const TPlotRec& plot = m.PlotTable.At(row, column);
  std::optional<TextPart> owner;
  // Only an owner below kSlotCount names a player; any other value leaves `owner` empty.
  if (plot.Owner < kSlotCount) owner = TextPart(PlayerName(plot.Owner));
  // When several cities share the plot, the first match wins, searching from slot 0 upward.
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    const auto& cities = m.PlayerCities[At(slot)];
    for (size_t k = 0; k < cities.size(); ++k)
      if (cities[k].X == column && cities[k].Y == row) {
        const PlotCity city{CityName(slot, k), PlayerName(slot)};
        return DescribePlot(column, row, GroundOf(GroundCodeOf(plot)), owner, &city);
      }
  }
  return DescribePlot(column, row, GroundOf(GroundCodeOf(plot)), owner, nullptr);
}

WindowText TForm1::MapPlotDescription(std::string_view name, int32_t column, int32_t row) const {
  // Any name other than these two falls back to the World page's map.
  if (name == "HistoryMap") return HistoryPlotDescription(column, row);
  if (name == "CompareMap") return ComparedPlotDescription(column, row);
  return PlotDescription(column, row);
}

}  // namespace varnak::ui
