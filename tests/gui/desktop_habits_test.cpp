// What the desktop adds around the design's window: the readable chart, exports and the
// clipboard, recent files, following a folder, the status bar, the menus, and what the
// window remembers. Settings go to a temporary folder.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/window_report.h"
#include "dialog_watcher.h"
#include "shown_window.h"
#include "support/save_fixture.h"
#include "ui/qt/history_chart_view.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/startup.h"

using varnak::fixture::DialogWatcher;
using varnak::fixture::SaveFixture;
using varnak::gui::HistoryChartView;
using varnak::fixture::Shown;

namespace {

// A Basic save whose player 0 scores 10, 25, top, 30 and 35 over turns 0 to 4; player 1 has its
// own line, and player 0 has two messages. Raising top, as the zoom test does with 1000, stretches
// the value axis.
SaveFixture ChartSave(int32_t top = 40) {
  SaveFixture s = SaveFixture::Basic();
  auto& tail = s.Players[0].Tail;
  tail.Score = {{0, 10}, {1, 25}, {2, top}, {3, 30}, {4, 35}};
  tail.Messages = {{"Roma has grown, to size 3", 37, 12, 1}, {"A fight", 36, 14, 5}};
  s.Players[1].Tail.Score = {{0, 5}, {1, 30}, {2, 35}, {3, 20}, {4, 15}};
  return s;
}

// Returns the path so that a save can be written and loaded in one expression.
std::string SaveFile(const SaveFixture& save, const std::string& path) {
  varnak::fixture::WriteFile(path, varnak::fixture::WriteSaveFile(save));
  return path;
}

// Shows the Graph page and processes events, so the chart is laid out before PixelOf is used.
HistoryChartView* ShownChart(Shown& s) {
  s.ShowPage("Graph");
  auto* chart = s.Get<HistoryChartView>("HistoryChart");
  QApplication::processEvents();
  return chart;
}

// How many of the chart's pixels are `colour`, as it draws itself now.
int Pixels(HistoryChartView* chart, const QColor& colour) {
  // The chart is converted to RGB32 so that each pixel has full alpha, as QColor::rgb() does, and
  // equal colours compare equal.
  const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour.rgb();
  return count;
}

// The actions of a menu as it shows itself.
QStringList Texts(QMenu* menu) {
  // Emitting aboutToShow lets menus that fill themselves when shown do so, as the recent-files and
  // export menus need.
  emit menu->aboutToShow();
  QStringList texts;
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && a->isVisible()) texts << a->text();
  return texts;
}

QAction* Action(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions())
    if (a->text() == text) return a;
  // A missing action aborts the whole run, instead of handing the test a null pointer.
  qFatal("no action %s", qPrintable(text));
}

QString Slurp(const std::string& path) {
  QFile file(QString::fromStdString(path));
  // An unreadable file gives an empty string, which cannot equal a non-empty report.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

// QTest runs the private slots in the order they are declared, calling init before each one;
// message boxes from every test pass through dialogs_.
class DesktopHabitsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void hoveringALineSaysWhoWhenAndHowMuch();
  void aDraggedRectangleZoomsAndARightClickGoesBack();
  void aLegendClickHidesAndShowsALine();
  void titlesAreDrawnAsPlainText();
  void exportsAndTheClipboardHoldWhatTheReportWrites();
  void recentFilesListTheLastSavesAndDropMissingOnes();
  void followingAFolderLoadsANewerSaveOnceWhole();
  void theStatusBarNamesTheSaveItsTurnAndTheLoadTime();
  void theWindowRemembersItsPlaceAndPage();
  void theViewMenuListsThePagesAndKeysMoveBetweenThem();
  void aboutNamesTheVersions();

 private:
  // The temporary settings folder lives as long as the suite, so nothing reaches the user's real
  // settings.
  QTemporaryDir settings_;
  // Collects the message boxes that appear; tests take them to check that none, or exactly one,
  // was shown.
  DialogWatcher dialogs_;
};

void DesktopHabitsTest::initTestCase() { varnak::fixture::StartDesktopSuite(settings_); }

// Each test starts from empty settings; the tests that check what is remembered open both of their
// windows within one test.
void DesktopHabitsTest::init() { QSettings().clear(); }

void DesktopHabitsTest::hoveringALineSaysWhoWhenAndHowMuch() {
  Shown s;
  s.w.LoadFile(SaveFile(ChartSave(), varnak::fixture::TempPath("hover.sav")));
  HistoryChartView* chart = ShownChart(s);
  const auto& points = s.w.Form().HistoryChart.Series[0].Points;
  QVERIFY(points.size() >= 3);
  // The third point is turn 2 of player 0, whose score ChartSave sets to 40 by default.
  const auto [turn, value] = points[2];
  QTest::mouseMove(chart, chart->PixelOf(turn, value));
  // QTRY waits, because the readout follows the hover through the event loop.
  QTRY_VERIFY(!chart->PointText().isEmpty());
  // Turn 2 of a normal-speed game: 3920 BC.
  QCOMPARE(chart->PointText(), QStringLiteral("Aurelia, turn %1 (3920BC): Score 40").arg(turn));
}

void DesktopHabitsTest::aDraggedRectangleZoomsAndARightClickGoesBack() {
  Shown s;
  s.w.LoadFile(SaveFile(ChartSave(1000), varnak::fixture::TempPath("zoom.sav")));
  HistoryChartView* chart = ShownChart(s);
  const auto& state = s.w.Form().HistoryChart;
  QCOMPARE(chart->Limits().Bottom, double(state.AxisMin));  // -20 .. 1050, as the window sets them
  QCOMPARE(chart->Limits().Top, double(state.AxisMax));
  // A rectangle from (turn 1, 300) to (turn 3, 50); after the drag, the limits must lie inside
  // 0..400 and end before turn 4.
  const QPoint from = chart->PixelOf(1, 300);
  const QPoint to = chart->PixelOf(3, 50);
  QTest::mouseClick(chart, Qt::LeftButton, {}, from);  // a click is no rectangle
  QVERIFY(!chart->Zoomed());
  QTest::mousePress(chart, Qt::LeftButton, {}, from);
  QTest::mouseMove(chart, to);
  QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
  QVERIFY(chart->Zoomed());
  QVERIFY(chart->Limits().Top < 400 && chart->Limits().Bottom > 0);
  QVERIFY(chart->Limits().Right < 4);
  QVERIFY(s.Get<QToolButton>("ResetZoom")->isVisible());
  s.w.Render();  // other actions leave the zoom alone
  QVERIFY(chart->Zoomed());

  QTest::mouseClick(chart, Qt::RightButton, {}, to);
  QContextMenuEvent right(QContextMenuEvent::Mouse, to, chart->mapToGlobal(to));
  if (chart->Zoomed()) QApplication::sendEvent(chart, &right);  // where a click sends none
  // Either way, one right click undoes the zoom and restores the window's own limits.
  QVERIFY(!chart->Zoomed());
  QCOMPARE(chart->Limits().Bottom, double(state.AxisMin));
  QCOMPARE(chart->Limits().Top, double(state.AxisMax));
  QVERIFY(!s.Get<QToolButton>("ResetZoom")->isVisible());

  QTest::mousePress(chart, Qt::LeftButton, {}, from);
  QTest::mouseMove(chart, to);
  QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
  QVERIFY(chart->Zoomed());
  // The ResetZoom button also restores the full view, back to the last turn of the first series.
  QTest::mouseClick(s.Get<QToolButton>("ResetZoom"), Qt::LeftButton);
  QCOMPARE(chart->Limits().Top, double(state.AxisMax));
  // The right-hand limit returns to that series' last turn.
  QCOMPARE(chart->Limits().Right, double(state.Series[0].Points.back().first));
}

void DesktopHabitsTest::aLegendClickHidesAndShowsALine() {
  Shown s;
  // Checked before loading, so the second series is shown and drawn.
  s.w.Form().UserCheck("ShowAICheckBox", true);
  s.w.LoadFile(SaveFile(ChartSave(), varnak::fixture::TempPath("legend.sav")));
  HistoryChartView* chart = ShownChart(s);
  const QColor colour = varnak::gui::ToQt(chart->Series(1).LineColor);
  QVERIFY(Pixels(chart, colour) > 0);
  // Clicking the centre of the second entry's title toggles that line.
  const QPoint entry = chart->LegendTitle(1).center().toPoint();
  QTest::mouseClick(chart, Qt::LeftButton, {}, entry);
  QVERIFY(!chart->LineShown(1));
  QCOMPARE(Pixels(chart, colour), 0);  // neither the line nor, greyed, its entry's swatch
  QCOMPARE(chart->LegendTexts().size(), 2);  // still listed, to be clicked again
  QVERIFY(chart->LineShown(0));
  s.w.Form().UserSelect("GraphSelect", 0);
  // A new render after a change of graph selection must keep the user's hiding.
  s.w.Render();  // the chart drawn again keeps the line hidden
  QVERIFY(!chart->LineShown(1));
  QTest::mouseClick(chart, Qt::LeftButton, {}, entry);
  QVERIFY(chart->LineShown(1));
  QVERIFY(Pixels(chart, colour) > 0);
}

// A title is a player's nick, which a save may fill with markup: the chart draws it
// as it stands, and fetches no picture it names.
void DesktopHabitsTest::titlesAreDrawnAsPlainText() {
  QTemporaryDir folder;
  // Pixels counts exactly this colour; a count of zero shows that the picture named in a title was
  // never drawn.
  const QColor pictureColour(1, 254, 3);
  QImage picture(60, 60, QImage::Format_RGB32);
  picture.fill(pictureColour);
  const QString path = folder.filePath(QStringLiteral("a.png"));
  QVERIFY(picture.save(path));
  // One title names a picture elsewhere, the other the picture just written, with markup around
  // both.
  const QString literal = QStringLiteral("<b>x</b><img src=\"file:///tmp/a.png\">");
  const QString local = QStringLiteral("<img src=\"file://%1\">").arg(path);
  varnak::ui::ChartControl state;
  // All series are first kept out of the legend, so only the two set below are expected in it.
  for (varnak::ui::ChartSeries& series : state.Series) series.InLegend = false;
  state.AxisMax = 10;
  state.Series[0] = {varnak::gui::FromQt(literal), varnak::ui::kRed, true, {{0, 1}, {5, 8}}};
  state.Series[1] = {varnak::gui::FromQt(local), varnak::ui::kBlue, true, {{0, 2}, {5, 3}}};

  HistoryChartView chart;
  // The readout returns the raw title plus the turn; the point text must show it unchanged.
  chart.SetReadout([&state](int series, int32_t turn) -> std::optional<std::string> {
    return state.Series[static_cast<size_t>(series)].Title + " at " + std::to_string(turn);
  });
  chart.Show(state);
  const QFontMetricsF metrics(chart.TextFont());
  const double literalWidth = metrics.horizontalAdvance(literal);
  // Three times the wider title plus 60 pixels, so the legend has room to show a full title; this
  // is checked against literalWidth below.
  chart.resize(static_cast<int>(std::ceil(std::max(literalWidth, metrics.horizontalAdvance(local)))) * 3 + 60, 400);
  chart.show();
  QVERIFY(QTest::qWaitForWindowExposed(&chart));
  QCOMPARE(chart.LegendTexts(), QStringList({literal, local}));
  QVERIFY(chart.LegendTitle(0).width() >= literalWidth);
  QCOMPARE(Pixels(&chart, pictureColour), 0);

  QTest::mouseMove(&chart, chart.PixelOf(5, 8));
  QTRY_COMPARE(chart.PointText(), literal + QStringLiteral(" at 5"));
  QTextDocument tip;
  // The tooltip, parsed as HTML, gives back the plain point text, so the markup in the title
  // reached it escaped.
  tip.setHtml(QToolTip::text());
  QCOMPARE(tip.toPlainText(), chart.PointText());
}

void DesktopHabitsTest::exportsAndTheClipboardHoldWhatTheReportWrites() {
  Shown s;
  const std::string save = SaveFile(ChartSave(), varnak::fixture::TempPath("export.sav"));
  s.w.LoadFile(save);
  // The same box is checked in the window and through --check, so that both sides export the same
  // rows.
  s.w.Form().UserCheck("ShowCombatsCheckBox", true);
  s.w.Render();
  const char* names[] = {"LeadersGrid", "SessionListBox", "PlayerLog", "HistoryChart"};
  std::vector<std::string> args = {"--check", "ShowCombatsCheckBox=1"};
  for (const char* name : names)
    args.insert(args.end(), {"--export", std::string(name) + "=" + varnak::fixture::TempPath(std::string("report-") + name + ".csv")});
  args.push_back(save);
  std::ostringstream out, err;
  QCOMPARE(varnak::app::RunReport(args, out, err), 0);
  for (const char* name : names) {
    const std::string mine = varnak::fixture::TempPath(std::string("desktop-") + name + ".csv");
    QVERIFY(s.w.Exports().SaveCsv(name, QString::fromStdString(mine)));
    const QString report = Slurp(varnak::fixture::TempPath(std::string("report-") + name + ".csv"));
    // The player log must start with its header row.
    QVERIFY2(report.startsWith(name == std::string("PlayerLog") ? "Turn,Date" : ""), name);
    QCOMPARE(Slurp(mine), report);
    s.w.Exports().CopyCsv(name);
    // Copying must put exactly the file's text on the clipboard.
    QCOMPARE(QApplication::clipboard()->text(), report);
  }
  const std::string png = varnak::fixture::TempPath("chart.png");
  QVERIFY(s.w.Exports().SavePng("HistoryChart", QString::fromStdString(png)));
  QVERIFY(QImage(QString::fromStdString(png)).width() > 100);

  // File > Export offers what the page shown holds; every grid gets it without code of its own.
  s.ShowPage("Terrain");
  QMenu* exportMenu = s.Get<QMenu>("ExportMenu");
  const QStringList offered = Texts(exportMenu);
  QCOMPARE(offered.filter(QStringLiteral("Copy")),
           QStringList({"Copy PlotTypeGrid as CSV", "Copy TerrainTypeGrid as CSV",
                        "Copy FeatureTypeGrid as CSV", "Copy BonusTypeGrid as CSV"}));
  Action(exportMenu, QStringLiteral("Copy BonusTypeGrid as CSV"))->trigger();
  // The CSV starts with its header row and uses CRLF line ends.
  QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("BonusType,Count\r\n")));
  for (const char* grid : {"LeadersGrid", "TeamsGrid", "TechGrid", "BonusTypeGrid", "SessionListBox"})
    QCOMPARE(s.Get<QWidget>(grid)->contextMenuPolicy(), Qt::CustomContextMenu);
  // None of the exports above brought up a message box.
  QVERIFY(dialogs_.TakeBoxes().empty());
}

void DesktopHabitsTest::recentFilesListTheLastSavesAndDropMissingOnes() {
  QTemporaryDir folder;
  const std::string a = SaveFile(ChartSave(), folder.filePath("a.sav").toStdString());
  const std::string b = SaveFile(ChartSave(), folder.filePath("b.sav").toStdString());
  {
    Shown s;
    s.w.LoadFile(a);
    s.w.LoadFile(b);
    s.w.LoadFile("/nonexistent/never.sav");  // a failed load is no recent file
    // The failed load shows a box; taking it here keeps it out of later tests.
    dialogs_.TakeBoxes();
  }
  Shown s;  // a new run
  QMenu* recent = s.Get<QMenu>("OpenRecentMenu");
  // Most recent first: b, then a.
  QCOMPARE(Texts(recent), QStringList({QString::fromStdString(b), QString::fromStdString(a)}));
  QCOMPARE(varnak::gui::LastFolder(), folder.path());  // where the open dialog starts
  Action(recent, QString::fromStdString(a))->trigger();
  QCOMPARE(s.w.Form().LastLoad().File, a);
  std::filesystem::remove(b);
  // With b deleted, the menu drops it the next time it is shown and names it in the status bar.
  QCOMPARE(Texts(recent), QStringList({QString::fromStdString(a)}));
  QVERIFY(s.w.statusBar()->currentMessage().contains(QStringLiteral("b.sav is no longer there")));
}

void DesktopHabitsTest::followingAFolderLoadsANewerSaveOnceWhole() {
  QTemporaryDir folder;
  namespace fs = std::filesystem;
  // The follower names the saves it finds in the system's form (C:\...\turn-10.sav).
  const auto inFolder = [&folder](const char* name) {
    return QDir::toNativeSeparators(folder.filePath(QLatin1String(name))).toStdString();
  };
  const std::string first = SaveFile(ChartSave(40), inFolder("turn-10.sav"));
  // Moving the first save back a minute makes the saves written later in the test newer by file
  // time.
  fs::last_write_time(first, fs::file_time_type::clock::now() - std::chrono::seconds(60));
  Shown s;
  QVERIFY(varnak::gui::OpenFromCommandLine(s.w, {"--follow", folder.path().toStdString()}));
  QTRY_VERIFY(s.w.Following());
  QCOMPARE(s.w.Form().LastLoad().File, first);  // the newest save there opens at once
  // The user's choices: a player, a chart, a page.
  s.w.Form().UserCheck("ShowAICheckBox", true);
  s.Get<QComboBox>("PlayerInfoSelect")->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, so the test emits it as a user's pick would.
  emit s.Get<QComboBox>("PlayerInfoSelect")->activated(1);
  s.w.Form().UserSelect("GraphSelect", 1);
  s.ShowPage("Player");
  const int page = s.w.PageControl()->currentIndex();

  const std::vector<uint8_t> whole = varnak::fixture::WriteSaveFile(ChartSave(77));
  const std::string next = inFolder("turn-11.sav");
  // Only the first half of the bytes, like a save still being written.
  varnak::fixture::WriteFile(next, std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)));
  for (int look = 0; look < 2; ++look) s.w.LookAtFollowedFolder();  // as the watcher and the pause would
  QCOMPARE(s.w.Form().LastLoad().File, first);  // half a save is not shown, nor reported
  varnak::fixture::WriteFile(next, whole);
  for (int look = 0; look < 2; ++look) s.w.LookAtFollowedFolder();
  QCOMPARE(s.w.Form().LastLoad().File, next);
  // The value 77 is the turn-2 score of the new save, so the new model was loaded.
  QCOMPARE(s.w.Form().Model().ScoreHistory[0][2], 77);
  QCOMPARE(s.Get<QComboBox>("PlayerInfoSelect")->currentIndex(), 1);
  QCOMPARE(s.w.Form().GraphSelect.Selected, 1);
  QVERIFY(s.w.Form().ShowAICheckBox.Checked);
  QCOMPARE(s.w.PageControl()->currentIndex(), page);
  QVERIFY(s.w.statusBar()->currentMessage().contains(QStringLiteral("loaded the newer save turn-11.sav")));
  QCOMPARE(s.Get<QLabel>("StatusFile")->text(), QStringLiteral("turn-11.sav"));
  // Loaded once: a value the user typed since is not written over by a reload.
  s.w.Form().UserEdit("Edit11", "  7");
  for (int look = 0; look < 3; ++look) s.w.LookAtFollowedFolder();
  QCOMPARE(s.w.Form().Edit11.Text, std::string("  7"));
  QVERIFY(dialogs_.TakeBoxes().empty());

  // The watcher itself sees the game write.
  const std::string later = SaveFile(ChartSave(88), inFolder("turn-12.sav"));
  // The file watcher is given up to 20 seconds to notice the new save.
  QTRY_COMPARE_WITH_TIMEOUT(s.w.Form().LastLoad().File, later, 20000);
  s.w.StopFollowing();
  QVERIFY(!s.w.Following());
}

void DesktopHabitsTest::theStatusBarNamesTheSaveItsTurnAndTheLoadTime() {
  Shown s;
  // Before any load, the file label is empty.
  QCOMPARE(s.Get<QLabel>("StatusFile")->text(), QString());
  s.w.LoadFile(SaveFile(ChartSave(), varnak::fixture::TempPath("status.sav")));
  QCOMPARE(s.Get<QLabel>("StatusFile")->text(), QStringLiteral("status.sav"));
  const auto& m = s.w.Form().Model();
  QVERIFY(s.Get<QLabel>("StatusTurn")->text().startsWith(QStringLiteral("Turn %1, ").arg(m.CurrentTurn)));
  // The whole label must match, with the time as a whole number of milliseconds.
  QVERIFY(s.Get<QLabel>("StatusLoadTime")->text().contains(QRegularExpression(QStringLiteral("^Loaded in \\d+ ms$"))));
}

void DesktopHabitsTest::theWindowRemembersItsPlaceAndPage() {
  {
    Shown s;
    s.w.resize(900, 700);
    s.ShowPage("Reloads");
    s.w.close();
  }
  Shown s;
  QCOMPARE(s.w.size(), QSize(900, 700));
  QCOMPARE(s.w.PageControl()->tabText(s.w.PageControl()->currentIndex()), QStringLiteral("Reloads"));
}

void DesktopHabitsTest::theViewMenuListsThePagesAndKeysMoveBetweenThem() {
  Shown s;
  QStringList pages = Texts(s.Get<QMenu>("ViewMenu"));
  // The pages shown (not History before saves are read together, nor Compare before two
  // are compared), the two steps between them, then the text encoding and the language.
  int shown = 0;
  // Counts the visible tabs.
  for (int i = 0; i < s.w.PageControl()->count(); ++i) shown += s.w.PageControl()->isTabVisible(i) ? 1 : 0;
  // Two pages are hidden at start: History and Compare.
  QCOMPARE(shown, s.w.PageControl()->count() - 2);
  // Four entries besides the pages: the two steps between pages, the text encoding and the
  // language.
  QCOMPARE(pages.size(), shown + 4);
  QCOMPARE(pages.front(), QStringLiteral("Base"));
  QCOMPARE(pages[pages.size() - 3], QStringLiteral("&Next Page"));
  QCOMPARE(pages[pages.size() - 2], QStringLiteral("Text encoding"));
  QCOMPARE(pages.back(), QStringLiteral("&Language"));
  s.ShowPage("Base");
  // Ctrl+PageDown steps from Base, the first tab, to the second.
  QTest::keyClick(&s.w, Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(s.w.PageControl()->currentIndex(), 1);
  QTest::keyClick(&s.w, Qt::Key_PageUp, Qt::ControlModifier);
  QTest::keyClick(&s.w, Qt::Key_PageUp, Qt::ControlModifier);  // round the end, to the last page shown
  QCOMPARE(s.w.PageControl()->currentIndex(), static_cast<int>(varnak::ui::kCitiesPage));
  s.w.PageControl()->setTabVisible(0, false);  // a hidden page is neither listed nor visited
  QVERIFY(!Texts(s.Get<QMenu>("ViewMenu")).contains(QStringLiteral("Base")));
  // From the last page, PageDown wraps to the first page shown, which is now the second tab.
  QTest::keyClick(&s.w, Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(s.w.PageControl()->currentIndex(), 1);
}

void DesktopHabitsTest::aboutNamesTheVersions() {
  Shown s;
  QMenu* help = nullptr;
  // The Help menu is found by its title among the menu bar's child menus.
  for (QMenu* menu : s.w.menuBar()->findChildren<QMenu*>())
    if (menu->title() == QStringLiteral("&Help")) help = menu;
  QVERIFY(help != nullptr);
  Action(help, QStringLiteral("&About"))->trigger();
  const std::vector<varnak::fixture::ShownBox> boxes = dialogs_.TakeBoxes();
  // About shows exactly one box, naming this version, the Qt version and zlib.
  QCOMPARE(boxes.size(), size_t{1});
  QVERIFY2(boxes[0].Text.contains(QStringLiteral("version 1.06")), qPrintable(boxes[0].Text));
  QVERIFY(boxes[0].Text.contains(QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()))));
  QVERIFY(boxes[0].Text.contains(QStringLiteral("zlib ")));
}

// Creates the application and runs every private slot of the suite.
QTEST_MAIN(DesktopHabitsTest)
#include "desktop_habits_test.moc"
