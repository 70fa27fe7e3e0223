// The page beyond the design that reads saves together: "History".
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/qt/look.h"
#include "ui/qt/page_kit.h"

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
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(PageKit::Row({NamedCaption("HistoryGameCaption"), kit.Select("HistoryGameSelect", 60)}));
  QTableWidget* saves = kit.W.Grid("HistoryGrid");
  AlignRight(saves, {1, 3});
  saves->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(saves, 1);
  // Two saves chosen in the list, side by side on the Compare page (the window enables it).
  auto* compare = new QPushButton();
  compare->setObjectName(QStringLiteral("HistoryCompareButton"));
  layout->addLayout(PageKit::Row({compare}));
  layout->addWidget(NamedCaption("HistoryLeftOutCaption"));
  QListWidget* problems = kit.W.List("HistoryProblemList");
  problems->setMaximumHeight(PageKit::BoxHeight() * 4);
  layout->addWidget(problems);
  return page;
}

void RetranslateHistoryPage(const PageKit& kit) {
  QTableWidget* saves = kit.W.Grid("HistoryGrid");
  saves->setToolTip(QCoreApplication::translate("HistoryPage", "Double-click a save to load it"));
  QWidget* page = saves->parentWidget();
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
