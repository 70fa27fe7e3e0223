// "Compare": two saves side by side, the earlier as A: both named, whether they are of
// one game, each player's figures in both with the difference, and a map of the plots
// that changed hands. The page shows what the comparison kept of each save when it was
// read; a save loaded since changes nothing here.
#include <algorithm>
#include <array>
#include <filesystem>

#include "saveio/platform.h"
#include "ui/form.h"

namespace varnak::ui {
namespace {

// The grid's columns after the player's: A, B and the difference of each figure.
constexpr int kFigures = 4;
constexpr int kCompareColumns = 1 + 3 * kFigures;

// A figure the save withholds from its reader, as an empty box would be: marked so.
constexpr const char* kWithheld = "\xE2\x80\x94";

std::string FileName(const std::string& file) {
  const std::string name = Utf8FromPath(PathFromUtf8(file).filename());
  return name.empty() ? file : name;
}

// The figures of one side, in the grid's order; nothing for a figure withheld.
std::array<std::optional<int64_t>, kFigures> FiguresOf(const PlayerFigures& p) {
  std::array<std::optional<int64_t>, kFigures> f;
  if (p.Leader) {
    f[0] = p.Leader->Score;
    f[1] = p.Leader->Land;
    f[2] = p.Leader->Population;
  }
  f[3] = p.Cities;
  return f;
}

std::string Signed(int64_t d) { return d > 0 ? "+" + std::to_string(d) : std::to_string(d); }

}  // namespace

void TForm1::SetUpComparePage() {
  static constexpr const char* kHeaders[kCompareColumns] = {
      QT_TRANSLATE_NOOP("Window", "Player"),
      QT_TRANSLATE_NOOP("Window", "Score A"), QT_TRANSLATE_NOOP("Window", "Score B"),
      QT_TRANSLATE_NOOP("Window", "Score \xC2\xB1"),
      QT_TRANSLATE_NOOP("Window", "Land A"), QT_TRANSLATE_NOOP("Window", "Land B"),
      QT_TRANSLATE_NOOP("Window", "Land \xC2\xB1"),
      QT_TRANSLATE_NOOP("Window", "Pop. A"), QT_TRANSLATE_NOOP("Window", "Pop. B"),
      QT_TRANSLATE_NOOP("Window", "Pop. \xC2\xB1"),
      QT_TRANSLATE_NOOP("Window", "Cities A"), QT_TRANSLATE_NOOP("Window", "Cities B"),
      QT_TRANSLATE_NOOP("Window", "Cities \xC2\xB1")};
  static_assert(kCompareColumns == 13);
  // Thirteen columns in the window's width at start.
  CompareGrid.ColumnWidths = {96, 54, 54, 54, 52, 52, 52, 50, 50, 50, 58, 58, 58};
  for (int c = 0; c < kCompareColumns; ++c) CompareGrid.Cell(c, 0) = kHeaders[c];
  CompareGrid.HeaderWords = true;
  CompareGamesLabel.Visible = false;
  Pages[kComparePage].Visible = false;  // until two saves are compared
}

void TForm1::UserCompare(ComparisonRead read) {
  if (!read.Comparison) {
    ReportError(read.Error.value_or("The saves could not be compared."));
    return;
  }
  PutEarlierFirst(*read.Comparison);
  Comparison = std::move(read.Comparison);
  Pages[kComparePage].Visible = true;
  PrintComparePage();
  RequestedPage = kComparePage;
  ++PageRequestSerial;
}

void TForm1::PrintComparePage() {
  CompareGrid.Rows = 1;
  CompareGrid.CellText.resize(static_cast<size_t>(kCompareColumns));
  CompareGrid.CellColours.clear();
  CompareMap.Picture = {};
  comparedEarlier_ = comparedLater_ = {};
  CompareMap.Legend.clear();
  CompareMap.Cities.clear();
  if (!Comparison) return;
  const ComparedSave& a = Comparison->A;
  const ComparedSave& b = Comparison->B;

  CompareSavesLabel.Words = {QT_TRANSLATE_NOOP("Window", "A: %1, turn %2, %3    B: %4, turn %5, %6"),
                             {FileName(a.Digest.File), std::to_string(a.Digest.Turn), a.Digest.Shown.Date,
                              FileName(b.Digest.File), std::to_string(b.Digest.Turn), b.Digest.Shown.Date}};
  CompareSavesLabel.Text = CompareSavesLabel.Words.English();
  const bool sameGame = SameGame(a.Digest, b.Digest);
  CompareGamesLabel.Words = sameGame ? WindowText{}
                                     : WindowText{QT_TRANSLATE_NOOP("Window", "These saves are of two different games."), {}};
  CompareGamesLabel.Text = CompareGamesLabel.Words.English();
  CompareGamesLabel.Visible = !sameGame;

  // A row per player named in either save; a side where the slot is no player stays
  // empty, a figure its save withholds reads as withheld, and only two figures known
  // have a difference.
  const std::vector<PlayerComparison> players = ComparePlayers(a.Figures, b.Figures);
  CompareGrid.Rows = static_cast<int>(players.size()) + 1;
  CompareGrid.CellText.resize(static_cast<size_t>(kCompareColumns * CompareGrid.Rows));
  CompareGrid.CellColours.assign(CompareGrid.CellText.size(), kBlack);
  for (size_t i = 0; i < players.size(); ++i) {
    const PlayerComparison& p = players[i];
    const int row = static_cast<int>(i) + 1;
    const auto s = static_cast<size_t>(p.Slot);
    CompareGrid.Cell(0, row) = p.B ? b.Digest.Shown.PlayerNames[s] : a.Digest.Shown.PlayerNames[s];
    std::array<std::optional<int64_t>, kFigures> fa, fb;
    if (p.A) fa = FiguresOf(*p.A);
    if (p.B) fb = FiguresOf(*p.B);
    for (int k = 0; k < kFigures; ++k) {
      const auto f = static_cast<size_t>(k);
      const int column = 1 + 3 * k;
      CompareGrid.Cell(column, row) = !p.A ? "" : fa[f] ? std::to_string(*fa[f]) : kWithheld;
      CompareGrid.Cell(column + 1, row) = !p.B ? "" : fb[f] ? std::to_string(*fb[f]) : kWithheld;
      std::string& difference = CompareGrid.Cell(column + 2, row);
      difference.clear();
      if (!fa[f] || !fb[f]) continue;
      const int64_t d = *fb[f] - *fa[f];
      difference = Signed(d);
      if (d != 0)
        CompareGrid.CellColours[static_cast<size_t>(row * kCompareColumns + column + 2)] = d > 0 ? kGreen : kRed;
    }
  }

  // The map of the plots that changed hands, where both saves show theirs and of one size.
  CompareMap.Mode = QT_TRANSLATE_NOOP("Window", "Owner changes");
  if (!a.Map || !b.Map) {
    CompareMapLabel.Words = {QT_TRANSLATE_NOOP("Window", "No map: a save withholds its map from its reader."), {}};
  } else if (a.Map->Columns != b.Map->Columns || a.Map->Rows != b.Map->Rows) {
    CompareMapLabel.Words = {QT_TRANSLATE_NOOP("Window", "No map: the maps are of two sizes, %1 x %2 and %3 x %4."),
                             {std::to_string(a.Map->Columns), std::to_string(a.Map->Rows),
                              std::to_string(b.Map->Columns), std::to_string(b.Map->Rows)}};
  } else {
    PlotCodes changes;
    a.Map->Unpack(comparedEarlier_);
    b.Map->Unpack(comparedLater_);
    const std::optional<int64_t> changed = OwnerChangeCodes(comparedEarlier_, comparedLater_, changes);
    const MapPalette palette = ChartPalette(HistoryChart);
    IndexedPicture indexes;
    DrawMapIndexes(changes, palette.OwnerChanges(), indexes);
    SpellOut(indexes, palette.OwnerChanges(), CompareMap.Picture);
    // The legend names the players who took plots, by the later save's names.
    std::array<bool, kSlotCount> took{};
    for (const uint8_t owner : changes.Owners)
      if (owner < kSlotCount) took[owner] = true;
    std::vector<NamedPlayer> named;
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
      const auto s = static_cast<size_t>(slot);
      if (!took[s]) continue;
      const std::string& name = b.Digest.Shown.PlayerNames[s].empty() ? a.Digest.Shown.PlayerNames[s]
                                                                       : b.Digest.Shown.PlayerNames[s];
      named.push_back({slot, name.empty() ? std::to_string(slot) : name});
    }
    CompareMap.Legend = OwnerChangeLegend(palette, named);
    CompareMapLabel.Words = {QT_TRANSLATE_NOOP("Window", "%1 of %2 plots changed hands."),
                             {std::to_string(changed.value_or(0)), std::to_string(changes.Owners.size())}};
  }
  CompareMapLabel.Text = CompareMapLabel.Words.English();
  CompareMap.Visible = CompareMap.Picture.Width > 0;
}

WindowText TForm1::ComparedPlotDescription(int32_t column, int32_t row) const {
  const PlotCodes& a = comparedEarlier_;
  const PlotCodes& b = comparedLater_;
  if (!Comparison || CompareMap.Picture.Width == 0 || !a.Whole() || !b.Whole() || a.Columns != b.Columns ||
      a.Rows != b.Rows || column < 0 || row < 0 || column >= b.Columns || row >= b.Rows)
    return {};
  const size_t at = static_cast<size_t>(row) * static_cast<size_t>(b.Columns) + static_cast<size_t>(column);
  const auto owner = [](const ComparedSave& save, uint8_t slot) -> TextPart {
    if (slot >= kSlotCount) return Word(QT_TRANSLATE_NOOP("Window", "nobody"));
    const std::string& name = save.Digest.Shown.PlayerNames[slot];
    return name.empty() ? std::to_string(slot) : name;
  };
  return {QT_TRANSLATE_NOOP("Window", "X %1, Y %2: %3 in A, %4 in B"),
          {std::to_string(column), std::to_string(row), owner(Comparison->A, a.Owners[at]),
           owner(Comparison->B, b.Owners[at])}};
}

}  // namespace varnak::ui
