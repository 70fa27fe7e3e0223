// The pages beyond the design's window: "World" (the map) and "Cities".
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/qt/look.h"
#include "ui/qt/page_kit.h"
#include "ui/qt/world_map_view.h"

namespace varnak::gui {

// The mode selector sits on a row above the map, and the map takes all the remaining height.
QWidget* BuildWorldPage(const PageKit& kit) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(PageKit::Row({kit.Select("WorldMapModeSelect", 12)}));
  layout->addWidget(kit.W.Map("WorldMap"), 1);
  return page;
}

QWidget* BuildCitiesPage(const PageKit& kit) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  QTableWidget* cities = kit.W.Grid("CitiesGrid");
  AlignRight(cities, {0, 3, 4, 6, 7});
  // With the last section not stretched, columns keep their own widths and the table scrolls
  // sideways instead of widening the last column.
  cities->horizontalHeader()->setStretchLastSection(false);
  layout->addWidget(cities, 1);
  return page;
}

// The tooltip goes through translate under the "CitiesPage" context, so calling this again after a
// language change rewords it.
void RetranslateCitiesPage(const PageKit& kit) {
  kit.W.Grid("CitiesGrid")
      ->setToolTip(QCoreApplication::translate("CitiesPage",
                                               "Click a header to sort; double-click a city to see it on the map"));
}

}  // namespace varnak::gui
