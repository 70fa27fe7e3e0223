// The page beyond the design that reads saves together: "History".
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/qt/look.h"
#include "ui/qt/page_kit.h"

namespace varnak::gui {

QWidget* BuildHistoryPage(const PageKit& kit) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(PageKit::Row({PageKit::Caption("Game"), kit.Select("HistoryGameSelect", 60)}));
  QTableWidget* saves = kit.W.Grid("HistoryGrid");
  AlignRight(saves, {1, 3});
  saves->horizontalHeader()->setStretchLastSection(true);
  saves->setToolTip(QStringLiteral("Double-click a save to load it"));
  layout->addWidget(saves, 1);
  layout->addWidget(PageKit::Caption("Left out", Qt::AlignLeft | Qt::AlignVCenter));
  QListWidget* problems = kit.W.List("HistoryProblemList");
  problems->setMaximumHeight(PageKit::BoxHeight() * 4);
  layout->addWidget(problems);
  return page;
}

}  // namespace varnak::gui
