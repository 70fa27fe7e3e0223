// The page beyond the design that shows two saves side by side: "Compare".
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/qt/look.h"
#include "ui/qt/page_kit.h"
#include "ui/qt/world_map_view.h"

namespace varnak::gui {

QWidget* BuildComparePage(const PageKit& kit) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(kit.W.Label("CompareSavesLabel"));
  layout->addWidget(kit.W.Label("CompareGamesLabel"));
  QTableWidget* players = kit.W.Grid("CompareGrid");
  AlignRight(players, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  players->setMaximumHeight(PageKit::BoxHeight() * 7);
  layout->addWidget(players);
  layout->addWidget(kit.W.Label("CompareMapLabel"));
  layout->addWidget(kit.W.Map("CompareMap"), 1);
  // Where the map is hidden (none to show), what is left stays packed at the top.
  layout->addStretch(0);
  return page;
}

}  // namespace varnak::gui
