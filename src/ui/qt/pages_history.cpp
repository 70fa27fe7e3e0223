// The page beyond the design that reads saves together: "History".
#include <QComboBox>
#include <QHBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/qt/look.h"
#include "ui/qt/frame_slider.h"
#include "ui/qt/page_kit.h"
#include "ui/qt/world_map_view.h"

namespace varnak::gui {
namespace {

// The page's own captions, found again when the language changes.
QLabel* NamedCaption(const char* name) {
  QLabel* label = PageKit::Caption("", Qt::AlignLeft | Qt::AlignVCenter);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

QWidget* BuildHistoryPage(const PageKit& kit) {
  // The list where it always was, the map of the save chosen in it to its right: a map
  // is about as high as it is wide, and the page is wider than high. The user may move
  // the border.
  // The game, which both sides show, spans the page above them, so that neither side
  // needs its width: the window's first size holds both with Windows' wider fonts too.
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(PageKit::Row({NamedCaption("HistoryGameCaption"), kit.Select("HistoryGameSelect", 36)}));
  auto* sides = new QSplitter(Qt::Horizontal);
  sides->setObjectName(QStringLiteral("HistorySides"));
  sides->setChildrenCollapsible(false);
  layout->addWidget(sides, 1);

  auto* list = new QWidget();
  auto* listLayout = new QVBoxLayout(list);
  listLayout->setContentsMargins(0, 0, 0, 0);
  QTableWidget* saves = kit.W.Grid("HistoryGrid");
  AlignRight(saves, {1, 3});
  saves->horizontalHeader()->setStretchLastSection(true);
  listLayout->addWidget(saves, 1);
  // Two saves chosen in the list, side by side on the Compare page (the window enables it).
  auto* compare = new QPushButton();
  compare->setObjectName(QStringLiteral("HistoryCompareButton"));
  listLayout->addLayout(PageKit::Row({compare}));
  listLayout->addWidget(NamedCaption("HistoryLeftOutCaption"));
  QListWidget* problems = kit.W.List("HistoryProblemList");
  problems->setMaximumHeight(PageKit::BoxHeight() * 4);
  listLayout->addWidget(problems);
  sides->addWidget(list);

  auto* map = new QWidget();
  auto* mapLayout = new QVBoxLayout(map);
  mapLayout->setContentsMargins(0, 0, 0, 0);
  // The mode, the pace and the export above the map, Play and the slider below it: the
  // window's first size (777 pixels wide) holds both sides without scrolling.
  mapLayout->addLayout(PageKit::Row({kit.Select("HistoryMapModeSelect", 12), kit.Select("HistorySpeedSelect", 12),
                                     kit.W.Button("HistoryExportButton")}));
  mapLayout->addWidget(kit.W.Map("HistoryMap"), 1);
  auto* frames = new QHBoxLayout();
  frames->addWidget(kit.W.Button("HistoryPlayButton"));
  frames->addWidget(kit.W.Slider("HistoryFrameSlider"), 1);
  mapLayout->addLayout(frames);
  sides->addWidget(map);
  sides->setStretchFactor(0, 1);
  sides->setStretchFactor(1, 1);
  return page;
}

void RetranslateHistoryPage(const PageKit& kit) {
  QTableWidget* saves = kit.W.Grid("HistoryGrid");
  saves->setToolTip(QCoreApplication::translate("HistoryPage", "Double-click a save to load it"));
  QWidget* page = saves->window();  // the captions are named uniquely in the window
  if (page == nullptr) return;
  if (auto* compare = page->findChild<QPushButton*>(QStringLiteral("HistoryCompareButton"))) {
    compare->setText(QCoreApplication::translate("HistoryPage", "Compare"));
    compare->setToolTip(QCoreApplication::translate("HistoryPage", "Choose two saves in the list (Ctrl+click) to compare them"));
  }
  if (auto* game = page->findChild<QLabel*>(QStringLiteral("HistoryGameCaption"))) game->setText(QCoreApplication::translate("HistoryPage", "Game"));
  if (auto* leftOut = page->findChild<QLabel*>(QStringLiteral("HistoryLeftOutCaption")))
    leftOut->setText(QCoreApplication::translate("HistoryPage", "Left out"));
}

}  // namespace varnak::gui
