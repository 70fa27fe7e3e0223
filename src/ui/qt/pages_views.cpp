// The pages of one player or one history: "Graph", "Player Log", "Reloads", "Player".
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/qt/look.h"
#include "ui/qt/history_chart_view.h"
#include "ui/qt/page_kit.h"

namespace varnak::gui {

// The selector and the show-AI check box share one row; stretch 1 gives the chart all the height
// that row leaves.
QWidget* BuildGraphPage(const PageKit& kit) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(PageKit::Row({kit.Select("GraphSelect", 14), kit.W.Check("ShowAICheckBox")}));
  layout->addWidget(kit.W.Chart("HistoryChart"), 1);
  return page;
}

// Selector and two filter check boxes on the top row; the log with headings takes the rest of the
// height.
QWidget* BuildPlayerLogPage(const PageKit& kit) {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(PageKit::Row({kit.Select("PlayerLogSelect", 18), kit.W.Check("ShowCombatsCheckBox"),
                                  kit.W.Check("ShowCityEventsCheckBox")}));
  layout->addWidget(kit.LogWithHeadings("PlayerLog"), 1);
  return page;
}

// The figures grid keeps its own width on the left, and the session list, with stretch 1, takes
// the width that is left.
QWidget* BuildReloadsPage(const PageKit& kit) {
  auto* page = new QWidget();
  auto* layout = new QHBoxLayout(page);

  QGridLayout* figures = PageKit::NewGrid();
  // `captions` and `boxes` pair by index, so row r shows captions[r] beside the box named boxes[r]
  // (row 1 is PreSessions with Edit11). Both arrays must keep four entries in matching order,
  // because the loop runs to 4.
  const char* captions[] = {"       Sessions       (Число сессий)", "    PreSessions     (Число пресессий)",
                            "    Play Sessions     (Игровые сессии)",
                            "  Average Session time   (Ср. время сессии)"};
  const char* boxes[] = {"Edit9", "Edit11", "Edit10", "Edit12"};
  for (int r = 0; r < 4; ++r) {
    QLabel* caption = PageKit::Caption(captions[r]);
    figures->addWidget(caption, r, 0);
    QLineEdit* box = kit.Num(boxes[r], 12);
    figures->addWidget(box, r, 1);
    if (!box->isReadOnly()) {  // a figure the user corrects (the window decides which)
      // Only the caption is recoloured, not the box. The palette is copied from the caption
      // itself, so every other role keeps its colour.
      QPalette palette = caption->palette();
      palette.setColor(QPalette::WindowText, Qt::blue);
      caption->setPalette(palette);
    }
  }
  // Row 4, one past the last figure, takes all the spare height, so the four rows stay packed at
  // the top and are not spread down the page.
  figures->setRowStretch(4, 1);
  layout->addLayout(figures);

  QListWidget* sessions = kit.W.List("SessionListBox");
  // Top-to-bottom flow with wrapping fills a column of sessions and then starts another to its
  // right; Adjust lays the items out again on resize. ExtendedSelection lets several sessions be
  // chosen at once.
  sessions->setFlow(QListView::TopToBottom);
  sessions->setWrapping(true);
  sessions->setResizeMode(QListView::Adjust);
  sessions->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(sessions, 1);
  return page;
}

QWidget* BuildPlayerPage(const PageKit& kit) {
  auto* page = new QWidget();
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(6, 6, 6, 6);

  // The figures take what the technology grid leaves: captions in column 0, the boxes
  // in columns 1 to 3, two short figures to a row.
  QGridLayout* f = PageKit::NewGrid();
  auto caption = [](const char* text) { return PageKit::Caption(text); };
  // Puts two short figures on one row: caption, box, caption, box in columns 0 to 3, each box
  // built with the same width argument of 7.
  auto pair = [&](int row, const char* caption1, const char* box1, const char* caption2, const char* box2) {
    f->addWidget(caption(caption1), row, 0);
    f->addWidget(kit.Num(box1, 7), row, 1);
    f->addWidget(caption(caption2), row, 2);
    f->addWidget(kit.Num(box2, 7), row, 3);
  };
  auto single = [&](int row, const char* text, const char* box) {
    f->addWidget(caption(text), row, 0);
    f->addWidget(kit.Num(box, 7), row, 1);
  };
  // A centred label only as wide as a '+' plus 4 pixels, so the '=' and '+' signs between the
  // power parts take almost no room.
  auto sign = [](const char* text) {
    QLabel* label = PageKit::Caption(text, Qt::AlignCenter);
    label->setFixedWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('+')) + 4);
    return label;
  };
  // The selector spans all four columns of row 0 and is aligned left, so it keeps its own width
  // instead of stretching.
  f->addWidget(kit.Select("PlayerInfoSelect", 18), 0, 0, 1, 4, Qt::AlignLeft);
  pair(1, "Gold", "GoldE", "Income", "GoldPerTurnE");
  f->addWidget(caption("Researching"), 2, 0);
  f->addWidget(kit.Text("ResearchingE"), 2, 1, 1, 3);
  // The beakers box sits under the Researching text in row 3, with nothing in the caption column.
  f->addWidget(kit.Num("CurrTechBeakersE", 12), 3, 1, 1, 3, Qt::AlignLeft);
  f->addWidget(caption("Culture 3xC"), 4, 0);
  f->addLayout(PageKit::Row({kit.Num("City1CultureE", 7), kit.Num("City2CultureE", 7), kit.Num("City3CultureE", 7)}),
               4, 1, 1, 3);
  single(5, "Power(S,B,U,P)", "PowerE");
  // Builds "= S + B + U + P" from boxes of widths 3, 4, 5 and 4 with 1 pixel of spacing, aligned
  // right across all four columns of row 6, under the PowerE box.
  QHBoxLayout* parts = PageKit::Row({sign("="), kit.Num("PowerSE", 3), sign("+"), kit.Num("PowerBE", 4), sign("+"),
                                     kit.Num("PowerUE", 5), sign("+"), kit.Num("PowerPE", 4)},
                                    false);
  parts->setSpacing(1);
  f->addLayout(parts, 6, 0, 1, 4, Qt::AlignRight);
  single(7, "Espionage Ever", "EspionageE");
  single(8, "WW points curr", "WWPointsE");
  single(9, "General points", "GeneralPointsE");
  pair(10, "GPeoples", "GPCreatedE", "Vassals", "VassalsE");
  pair(11, "Rank/Met", "RankMetE", "Techs", "TechNumberE");
  pair(12, "Units", "UnitNumberE", "Cities", "CityNumberE");
  f->addWidget(caption("Civics:"), 13, 0);
  f->addWidget(kit.W.Label("CivicsStr"), 13, 1, 1, 3);
  // As on the Reloads page, the row after Civics takes the spare height and keeps the figures at
  // the top.
  f->setRowStretch(14, 1);
  layout->addLayout(f);

  QTableWidget* techs = kit.W.Grid("TechGrid");
  AlignRight(techs, {0, 3, 4, 5});
  // Room for the columns as the window sizes them, and the scroll bar.
  int width = 2 * techs->frameWidth() + techs->verticalScrollBar()->sizeHint().width();
  // The sum uses the section sizes at build time, so the columns must already be sized when this
  // runs. For example, frame 1, scroll bar 16 and columns of 50, 120 and 40 give 2 + 16 + 210 =
  // 228.
  for (int c = 0; c < techs->columnCount(); ++c) width += techs->horizontalHeader()->sectionSize(c);
  techs->setMinimumWidth(width);
  layout->addWidget(techs, 1);
  return page;
}

}  // namespace varnak::gui
