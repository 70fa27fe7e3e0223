// The desktop window over TForm1: what its widgets show, what the user's actions on them
// run, and how it opens saves.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QWheelEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <clocale>
#include <string>

#include "dialog_watcher.h"
#include "shown_window.h"
#include "support/save_fixture.h"
#include "ui/history_saves.h"
#include "ui/qt/encoding_menu.h"
#include "ui/qt/frame_slider.h"
#include "ui/qt/history_chart_view.h"
#include "ui/qt/log_view.h"
#include "ui/qt/main_window.h"
#include "ui/qt/startup.h"
#include "ui/qt/world_map_view.h"
#include "window_check.h"

using varnak::fixture::DialogWatcher;
using varnak::fixture::SaveFixture;
using varnak::fixture::ShownBox;
using varnak::gui::MainWindow;
using varnak::fixture::Shown;

namespace {

// Basic, with a player log, histories and a replay of every colour.
SaveFixture RichSave() {
  // Starts from the basic fixture. The first player's tail gets five log messages, one of them
  // empty, and score and economy histories over turns 0 to 2. The second player gets a score
  // history.
  SaveFixture s = SaveFixture::Basic();
  auto& tail = s.Players[0].Tail;
  tail.Messages = {{"Roma has grown to size 3", 37, 12, 1},
                   {"Your Warrior has defeated a Barbarian", 36, 14, 5},
                   {"Antium's borders expand", 2, 20, 3},
                   {"", 2, 21, 1},
                   {"Brennus asks for help", 8, 22, 1}};
  // choosingAnEntryRunsItsHandler reads back the score 25 at turn 1 and the economy -30 at turn 0.
  tail.Score = {{0, 10}, {1, 25}, {2, 40}};
  tail.Economy = {{0, -30}, {1, 15}, {2, 20}};
  // The 30 at turn 1 is what tickingABoxRunsItsHandler expects once AI players are shown.
  s.Players[1].Tail.Score = {{0, 5}, {1, 30}, {2, 35}};
  s.Game.Replay.push_back({41, {}, "Brennus met Aurelia", 36});
  s.Game.Replay.push_back({42, {}, "A great wonder", 34});
  s.Header.GameOptions[0] = s.Header.GameOptions[3] = s.Header.GameOptions[7] = 1;
  return s;
}

// Writes the fixture as a whole save file under the temporary path and returns that path.
std::string SaveFile(const SaveFixture& save, const std::string& name) {
  const std::string path = varnak::fixture::TempPath(name);
  varnak::fixture::WriteFile(path, varnak::fixture::WriteSaveFile(save));
  return path;
}


// Focus plus select-all makes the typed keys replace the box's text, as a user retyping would. The
// focus also lets a later Tab leave the box and run its handler.
void Retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void everyWidgetShowsItsControl_data();
  void everyWidgetShowsItsControl();
  void leavingABoxRunsItsHandler();
  void theSessionFiguresFollowTheTyping();
  void choosingAnEntryRunsItsHandler();
  void typingInAnAnarchyBoxRunsItsHandler();
  void tickingABoxRunsItsHandler();
  void everyWayOfOpeningLoadsTheSave_data();
  void everyWayOfOpeningLoadsTheSave();
  void aFailedLoadSaysWhyAndChangesNothing();
  void aDamagedSaveLoadsWithAWarning();
  void aFifthTextHidesTheAnalysisPages();
  void numbersKeepThePointUnderADecimalCommaLocale();
  void aLongLogShowsEveryLine();
  void aPageIsRenderedWhenItComesOnTheScreen();
  void rendersEveryPageOfTheSampleSave();
  void theEncodingMenuSwitchesEveryTextLive();
  void theEncodingChosenSurvivesARestart();
  void cleanup();
  void theMapZoomsPansFitsAndDescribesThePlots();
  void theCitiesGridSortsAndOpensACityOnTheMap();
  void aFolderIsReadInTheBackgroundAsOneHistory();
  void cancellingAFolderReadLeavesTheWindowAsItWas();
  void theHistoryMapFollowsTheListTheSliderAndPlay();
  void twoSavesAreComparedFromTheFileMenuAndTheHistoryList();

 private:
  // Lives as long as the test object, so any modal box a test raises is recorded and closed
  // instead of blocking.
  DialogWatcher dialogs_;
  QTemporaryDir settings_;  // the settings of every window of the tests, never the user's
};

void MainWindowTest::initTestCase() {
  QVERIFY(settings_.isValid());
  varnak::fixture::StartDesktopSuite(settings_);
  // Fails the suite at once if the settings file lies outside the temporary folder, so no test
  // writes real settings.
  QVERIFY(QSettings().fileName().startsWith(settings_.path()));
}

void MainWindowTest::everyWidgetShowsItsControl_data() {
  // Scenarios build on each other: 1 adds a load, and 2 adds choices on several pages on top of
  // it.
  QTest::addColumn<int>("scenario");
  QTest::newRow("at start-up") << 0;
  QTest::newRow("a loaded save") << 1;
  QTest::newRow("after choices on every page") << 2;
}

void MainWindowTest::everyWidgetShowsItsControl() {
  QFETCH(int, scenario);
  Shown s;
  varnak::ui::TForm1& form = s.w.Form();
  if (scenario >= 1) s.w.LoadFile(SaveFile(RichSave(), "rich.sav"));
  if (scenario == 2) {
    // The choices go straight to the form; Render then pushes the form's state into the widgets in
    // one pass.
    form.UserCheck("ShowAICheckBox", true);
    form.UserSelect("GraphSelect", 1);
    form.UserCheck("ShowCombatsCheckBox", true);
    form.UserSelect("AttLeaderSel1", 1);
    form.UserSelect("PlayerInfoSelect", 1);
    form.UserType("AnarchyStartEraBox", "Medieval age");
    form.UserEdit("NewCivicsE", "3");
    form.UserEdit("OrdoPopFactorE", "1200");
    s.w.Render();
  }
  // No box may have been raised by start-up, the load or the choices.
  QCOMPARE(dialogs_.TakeBoxes().size(), size_t{0});
  const QStringList differences = varnak::fixture::WindowDifferences(s.w);
  // At most the first 12 differences go into the failure message.
  QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 12).join(QLatin1Char('\n'))));
  QCOMPARE(s.w.windowTitle(), QStringLiteral("Varnak Skarn Save Analyzer (version 1.06)"));
  QCOMPARE(s.w.size(), QSize(777, 627));
}

void MainWindowTest::leavingABoxRunsItsHandler() {
  Shown s;
  QLineEdit* civics = s.Get<QLineEdit>("NewCivicsE");
  QLabel* length = s.Get<QLabel>("AnarchyLengthL");
  s.ShowPage("Ordo");
  Retype(civics, QStringLiteral("2"));
  QCOMPARE(length->text(), QStringLiteral("= 0 turns"));  // typing alone computes nothing
  // Tab moves the focus away, and leaving is what runs the handler: with 2 new civics the length
  // becomes 1 turn.
  QTest::keyClick(civics, Qt::Key_Tab);
  QCOMPARE(length->text(), QStringLiteral("= 1 turns"));
  QVERIFY(dialogs_.TakeBoxes().empty());

  // Leaving a box that was not changed runs its handler too: the empty score group of a
  // window without a save cannot be read.
  s.ShowPage("Base");
  QLineEdit* initial = s.Get<QLineEdit>("InitPopE");
  initial->setFocus();
  QTest::keyClick(initial, Qt::Key_Tab);
  const std::vector<ShownBox> boxes = dialogs_.TakeBoxes();
  QCOMPARE(boxes.size(), size_t{1});
  QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
  // The empty score box fails the float conversion, and the message quotes the empty text.
  QCOMPARE(boxes[0].Text, QStringLiteral("'' is not a valid floating point value"));
  QCOMPARE(boxes[0].Title, QStringLiteral("Varnak Skarn Save Analyser"));
}

void MainWindowTest::theSessionFiguresFollowTheTyping() {
  Shown s;
  s.w.LoadFile(SaveFile(SaveFixture::Basic(), "basic.sav"));  // 2 sessions, 1 of them at the start
  s.ShowPage("Reloads");
  QCOMPARE(s.Text("Edit11"), QStringLiteral("  1"));
  QCOMPARE(s.Text("Edit10"), QStringLiteral("     1"));
  QLineEdit* pre = s.Get<QLineEdit>("Edit11");
  // With 2 sessions, Edit10 reads sessions minus Edit11: 2 - 1 = 1 before, and 2 - 0 = 2 after
  // typing 0.
  Retype(pre, QStringLiteral("0"));
  QCOMPARE(s.Text("Edit10"), QStringLiteral("     2"));  // without leaving the box
  QCOMPARE(pre->text(), QStringLiteral("0"));
  QVERIFY(dialogs_.TakeBoxes().empty());

  // Backspace empties the box. The integer conversion fails at once with an error box, Edit10
  // keeps its last value, and the box stays empty.
  QTest::keyClick(pre, Qt::Key_Backspace);
  const std::vector<ShownBox> boxes = dialogs_.TakeBoxes();
  QCOMPARE(boxes.size(), size_t{1});
  QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
  QCOMPARE(boxes[0].Text, QStringLiteral("'' is not a valid integer value"));
  QCOMPARE(s.Text("Edit10"), QStringLiteral("     2"));
  QCOMPARE(pre->text(), QString());
}

void MainWindowTest::choosingAnEntryRunsItsHandler() {
  Shown s;
  s.w.LoadFile(SaveFile(RichSave(), "rich.sav"));
  s.ShowPage("Graph");
  QComboBox* graph = s.Get<QComboBox>("GraphSelect");
  auto* chart = s.Get<varnak::gui::HistoryChartView>("HistoryChart");
  QCOMPARE(chart->Series(0).Points.at(1).second, 25);  // Score
  graph->setFocus();
  // Key_Down on a focused, closed combo box moves to the next entry and emits activated, as a
  // user's choice does.
  QTest::keyClick(graph, Qt::Key_Down);
  QCOMPARE(s.w.Form().GraphSelect.Selected, 1);
  QCOMPARE(chart->Series(0).Points.at(0).second, -30);  // Economy
  // The lower limit sits one below the lowest economy value of -30.
  QCOMPARE(chart->Limits().Bottom, -31.0);

  // Choosing the entry already chosen draws again.
  s.w.Form().HistoryChart.Series[0].Points.clear();
  s.w.Render();
  QCOMPARE(chart->Series(0).Points.size(), size_t{0});
  graph->showPopup();
  // Return in the popup picks the current entry again; activated fires even though the index does
  // not change.
  QTest::keyClick(graph->view(), Qt::Key_Return);
  QCOMPARE(graph->currentIndex(), 1);
  QCOMPARE(chart->Series(0).Points.size(), size_t{100});
}

void MainWindowTest::typingInAnAnarchyBoxRunsItsHandler() {
  Shown s;
  s.ShowPage("Ordo");
  Retype(s.Get<QLineEdit>("NewCivicsE"), QStringLiteral("5"));
  QTest::keyClick(s.Get<QLineEdit>("NewCivicsE"), Qt::Key_Tab);
  Retype(s.Get<QLineEdit>("AnarchyCitiesE"), QStringLiteral("1000"));
  QTest::keyClick(s.Get<QLineEdit>("AnarchyCitiesE"), Qt::Key_Tab);
  QLabel* length = s.Get<QLabel>("AnarchyLengthL");
  QCOMPARE(length->text(), QStringLiteral("= 43 turns"));  // Standart

  QComboBox* size = s.Get<QComboBox>("AnarchyWorldSizeBox");
  // Typing into the editable combo box's line edit selects the entry whose text matches; "Huge" is
  // index 5.
  Retype(size->lineEdit(), QStringLiteral("Huge"));
  QCOMPARE(size->currentIndex(), 5);
  QCOMPARE(length->text(), QStringLiteral("= 33 turns"));
  QComboBox* speed = s.Get<QComboBox>("AnarchyGameSpeedBox");
  Retype(speed->lineEdit(), QStringLiteral("Quick"));
  QCOMPARE(length->text(), QStringLiteral("= 22 turns"));
  QTest::keyClick(speed->lineEdit(), Qt::Key_Backspace);  // "Quic" is no game speed
  // Text that matches no entry leaves no index chosen and keeps the typed text. The length falls
  // to 1 turn.
  QCOMPARE(speed->currentIndex(), -1);
  QCOMPARE(speed->currentText(), QStringLiteral("Quic"));
  QCOMPARE(length->text(), QStringLiteral("= 1 turns"));
  QVERIFY(dialogs_.TakeBoxes().empty());
}

void MainWindowTest::tickingABoxRunsItsHandler() {
  Shown s;
  s.w.LoadFile(SaveFile(RichSave(), "rich.sav"));
  s.ShowPage("Graph");
  auto* chart = s.Get<varnak::gui::HistoryChartView>("HistoryChart");
  // The second series is out of the legend and empty until AI players are shown.
  QVERIFY(!chart->InLegend(1));
  QCOMPARE(chart->Series(1).Points.size(), size_t{0});
  // A real click runs the box's handler, which fills series 1 and puts Brennus in the legend.
  QTest::mouseClick(s.Get<QCheckBox>("ShowAICheckBox"), Qt::LeftButton);
  QVERIFY(s.w.Form().ShowAICheckBox.Checked);
  QVERIFY(chart->InLegend(1));
  QCOMPARE(chart->LegendTexts(), QStringList({"Aurelia", "Brennus"}));
  QCOMPARE(chart->Series(1).Points.at(1).second, 30);
}

void MainWindowTest::everyWayOfOpeningLoadsTheSave_data() {
  QTest::addColumn<int>("way");
  QTest::newRow("the Load File button") << 0;
  QTest::newRow("Ctrl+O") << 1;
  QTest::newRow("a file dropped on a box") << 2;
  QTest::newRow("the command line") << 3;
}

void MainWindowTest::everyWayOfOpeningLoadsTheSave() {
  QFETCH(int, way);
  Shown s;
  const std::string path = SaveFile(SaveFixture::Basic(), "opened.sav");
  const QString file = QString::fromStdString(path);
  // The watcher's count runs across the whole suite, so only this test's increase is compared.
  const int dialogsBefore = dialogs_.DialogsAnswered();
  QMimeData dropped;
  switch (way) {
    case 0:
      // The watcher answers the file dialog that the button opens with this file.
      dialogs_.ChooseNext(file);
      QTest::mouseClick(s.Get<QPushButton>("Button1"), Qt::LeftButton);
      break;
    case 1:
      dialogs_.ChooseNext(file);
      QTest::keyClick(&s.w, Qt::Key_O, Qt::ControlModifier);
      break;
    case 2: {
      dropped.setUrls({QUrl::fromLocalFile(file)});
      QLineEdit* target = s.Get<QLineEdit>("Edit2");
      const QPoint at = target->rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      // The box must accept the entering drag of a file URL before the drop is sent.
      QVERIFY(enter.isAccepted());
      QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &drop);
      break;
    }
    case 3:
      // Two paths are refused with false; a single path opens.
      QVERIFY(!varnak::gui::OpenFromCommandLine(s.w, {path, path}));
      QVERIFY(varnak::gui::OpenFromCommandLine(s.w, {path}));
      break;
  }
  // QTRY_COMPARE keeps running the event loop until the path shows, since opening may finish only
  // after events are processed.
  QTRY_COMPARE(s.Text("Edit1"), file);
  QCOMPARE(s.Text("NickE"), QStringLiteral("Aurelia"));
  // Only the button and Ctrl+O go through a file dialog: one dialog for ways 0 and 1, none for the
  // drop or the command line.
  QCOMPARE(dialogs_.DialogsAnswered() - dialogsBefore, way < 2 ? 1 : 0);
  QVERIFY(dialogs_.TakeBoxes().empty());
}

void MainWindowTest::aFailedLoadSaysWhyAndChangesNothing() {
  Shown s;
  const std::string good = SaveFile(SaveFixture::Basic(), "good.sav");
  s.w.LoadFile(good);
  // The replay's row count before the failed load, to show the load leaves it unchanged.
  const int replayLines = s.Get<varnak::gui::LogView>("ReplayList")->Lines().rowCount();

  const std::string missing = varnak::fixture::TempPath("no-such-save.sav");
  s.w.LoadFile(missing);
  const std::vector<ShownBox> boxes = dialogs_.TakeBoxes();
  QCOMPARE(boxes.size(), size_t{1});
  QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
  // The box shows exactly the error the form recorded for the last load, and that error names the
  // file.
  QCOMPARE(boxes[0].Text, QString::fromStdString(*s.w.Form().LastLoad().Error));
  QVERIFY(boxes[0].Text.contains(QStringLiteral("no-such-save.sav")));
  // The earlier save stays shown: its path, its player and its replay lines.
  QCOMPARE(s.Text("Edit1"), QString::fromStdString(good));
  QCOMPARE(s.Text("NickE"), QStringLiteral("Aurelia"));
  QCOMPARE(s.Get<varnak::gui::LogView>("ReplayList")->Lines().rowCount(), replayLines);
}

void MainWindowTest::aDamagedSaveLoadsWithAWarning() {
  Shown s;
  const SaveFixture save = SaveFixture::Basic();
  std::vector<uint8_t> body = varnak::fixture::WriteBody(save);
  // Halving the body and wrapping it with an intact header makes the data end early.
  body.resize(body.size() / 2);
  const std::string path = varnak::fixture::TempPath("damaged.sav");
  varnak::fixture::WriteFile(path, varnak::fixture::WrapSave(varnak::fixture::WriteHeader(save), body));
  s.w.LoadFile(path);
  const std::vector<ShownBox> boxes = dialogs_.TakeBoxes();
  QCOMPARE(boxes.size(), size_t{1});
  // Damage gives a Warning, not a Critical box, and the load still goes through.
  QCOMPARE(boxes[0].Icon, QMessageBox::Warning);
  QVERIFY2(boxes[0].Text.startsWith(QStringLiteral("The save looks damaged: the data ends at 0x")),
           qPrintable(boxes[0].Text));
  QCOMPARE(s.Text("NickE"), QStringLiteral("Aurelia"));  // what was read is shown
}

void MainWindowTest::aFifthTextHidesTheAnalysisPages() {
  Shown s;
  SaveFixture save = SaveFixture::Basic();
  // A non-empty Fifth text in the first slot leaves only Base and Map visible.
  save.Header.Slots[0].Fifth = "Scenario";
  s.w.LoadFile(SaveFile(save, "fifth.sav"));
  QTabWidget* pages = s.w.PageControl();
  QStringList shown;
  for (int i = 0; i < pages->count(); ++i)
    if (pages->isTabVisible(i)) shown << pages->tabText(i);
  QCOMPARE(shown, QStringList({QStringLiteral("Base"), QStringLiteral("Map")}));
  QCOMPARE(pages->count(), varnak::ui::kPageCount);  // hidden, not removed

  // A save without that text shows every page again except History and Compare.
  s.w.LoadFile(SaveFile(SaveFixture::Basic(), "basic.sav"));
  for (int i = 0; i < pages->count(); ++i)
    QCOMPARE(pages->isTabVisible(i), i != varnak::ui::kHistoryPage && i != varnak::ui::kComparePage);
}

void MainWindowTest::numbersKeepThePointUnderADecimalCommaLocale() {
  // Qt takes the C library's locale from the environment when it starts; the ctest run
  // under de_DE.UTF-8 checks that case. Elsewhere the test switches the locale itself.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const QLocale qtBefore;
  if (std::string(std::localeconv()->decimal_point) != ",") {
    // When the environment promises the comma locale, its absence fails the test rather than being
    // switched in.
    if (qEnvironmentVariableIsSet("VARNAK_EXPECT_DECIMAL_COMMA"))
      QFAIL("started without the decimal-comma locale it was run under");
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) QSKIP("no decimal-comma locale here");
    // Qt's default follows the C locale only when the test switched it itself.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  QCOMPARE(std::string(std::localeconv()->decimal_point), std::string(","));

  {
    // The window lives only inside this block, so it is destroyed before the locales are restored.
    Shown s;
    s.w.LoadFile(SaveFile(RichSave(), "rich.sav"));
    // Numbers still show a point under the comma locale, with their leading padding.
    QCOMPARE(s.Text("DiffCoeffE"), QStringLiteral("    1.0"));
    s.ShowPage("Player");
    QCOMPARE(s.Text("City1CultureE"), QStringLiteral("    42.00"));
    s.ShowPage("Leaders");
    QCOMPARE(s.Get<QTableWidget>("LeadersGrid")->item(0, 4)->text(),
             QString::fromStdString(s.w.Form().LeadersGrid.Cell(4, 1)));
    QVERIFY(s.Get<QTableWidget>("LeadersGrid")->item(0, 4)->text().contains(QStringLiteral(".00%)")));
    s.ShowPage("Base");
    QLineEdit* coefficient = s.Get<QLineEdit>("DiffCoeffE");
    // Typing 1.5 with a point is accepted without an error box and comes back padded.
    Retype(coefficient, QStringLiteral("1.5"));
    QTest::keyClick(coefficient, Qt::Key_Tab);
    QVERIFY(dialogs_.TakeBoxes().empty());
    QCOMPARE(coefficient->text(), QStringLiteral("    1.5"));
  }
  std::setlocale(LC_ALL, before.c_str());
  QLocale::setDefault(qtBefore);
}

// How fast the log shows is measured by the benchmarks (bench/), not here.
void MainWindowTest::aLongLogShowsEveryLine() {
  SaveFixture save = SaveFixture::Basic();
  save.Game.Replay.clear();
  constexpr int kLines = 65536;
  for (int i = 0; i < kLines; ++i)
    save.Game.Replay.push_back({i % 1500, {}, "Event " + std::to_string(i) + " of a long game", 34 + i % 5});
  const std::string path = SaveFile(save, "long.sav");
  Shown s;
  s.w.LoadFile(path);
  s.ShowPage("Replay");
  auto* log = s.Get<varnak::gui::LogView>("ReplayList");
  // Scrolling to the bottom before grabbing makes the view paint its last rows as well.
  log->scrollToBottom();
  const QImage painted = s.w.grab().toImage();
  QCOMPARE(log->Lines().rowCount(), kLines);
  QVERIFY(!painted.isNull());
}

// A load fills the page on the screen and the frame; a page behind it waits until it is
// shown, and then shows the latest state, not the one of the load that passed it by.
void MainWindowTest::aPageIsRenderedWhenItComesOnTheScreen() {
  Shown s;
  auto* replay = s.Get<varnak::gui::LogView>("ReplayList");
  s.w.LoadFile(SaveFile(RichSave(), "rich.sav"));
  QCOMPARE(s.Text("NickE"), QStringLiteral("Aurelia"));
  QVERIFY(!s.Text("Edit1").isEmpty());
  // Replay is not the page in view, so the load leaves its list empty.
  QCOMPARE(replay->Lines().rowCount(), 0);
  s.w.Form().UserCheck("ShowAICheckBox", true);  // another rendering the hidden page misses
  s.w.Render();
  s.ShowPage("Replay");
  // Now in view, the list matches the form's latest lines rather than those of the load.
  QCOMPARE(replay->Lines().rowCount(), static_cast<int>(s.w.Form().ReplayList.Lines.size()));
  QVERIFY(replay->Lines().rowCount() > 0);
  QVERIFY(varnak::fixture::WindowDifferences(s.w).isEmpty());
}

void MainWindowTest::rendersEveryPageOfTheSampleSave() {
  Shown s;
  s.w.LoadFile(VARNAK_SAMPLE_SAVE);
  // Any boxes the sample raises are thrown away; only the load's result is checked.
  dialogs_.TakeBoxes();
  QVERIFY(s.w.Form().LastLoad().Ok);
  const QDir folder(QStringLiteral(VARNAK_GUI_PAGES_DIR));
  QVERIFY(folder.mkpath(QStringLiteral(".")));
  QTabWidget* pages = s.w.PageControl();
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    QApplication::processEvents();
    // Files are named by a one-based, two-digit page number and the caption with spaces as dashes;
    // page index 0, "Base", becomes 01-Base.png.
    const QString name = QStringLiteral("%1-%2.png").arg(i + 1, 2, 10, QLatin1Char('0')).arg(
        pages->tabText(i).replace(QLatin1Char(' '), QLatin1Char('-')));
    QVERIFY(s.w.grab().save(folder.filePath(name)));
  }
}

void MainWindowTest::theEncodingMenuSwitchesEveryTextLive() {
  Shown s;
  s.w.LoadFile(VARNAK_RUSSIAN_SAMPLE_SAVE);
  QVERIFY(dialogs_.TakeBoxes().empty());
  s.w.Form().UserSelect("PlayerInfoSelect", 1);
  s.w.Form().UserCheck("ShowAICheckBox", true);
  s.w.Render();
  auto* automatic = s.Get<QAction>("TextEncoding-auto");
  auto* latin1 = s.Get<QAction>("TextEncoding-latin1");
  // Auto names the code page it picked for the loaded save.
  QCOMPARE(automatic->text(), QStringLiteral("Auto (Cyrillic)"));
  QVERIFY(automatic->isChecked());
  QCOMPARE(s.Get<QMenu>("TextEncodingMenu")->title(), QStringLiteral("Text encoding"));
  QCOMPARE(s.Text("NickE"), QStringLiteral("Владимир"));

  latin1->trigger();
  QVERIFY(latin1->isChecked());
  QVERIFY(!automatic->isChecked());
  // Under Latin-1 the same bytes show as Latin letters, at once on the page in view.
  QCOMPARE(s.Text("NickE"), QStringLiteral("Âëàäèìèð"));
  // The other pages show the switch as they come on the screen.
  s.ShowPage("Player");
  QComboBox* player = s.Get<QComboBox>("PlayerInfoSelect");
  QCOMPARE(player->currentIndex(), 1);
  QCOMPARE(player->currentText(), QStringLiteral("Ñâÿòîñëàâ"));
  QCOMPARE(player->itemText(2), QStringLiteral("Жанна"));  // written with characters above 255
  s.ShowPage("Graph");
  auto* chart = s.Get<varnak::gui::HistoryChartView>("HistoryChart");
  QCOMPARE(chart->LegendTexts().value(1), QStringLiteral("Ñâÿòîñëàâ"));
  QVERIFY(s.Get<QCheckBox>("ShowAICheckBox")->isChecked());
  s.ShowPage("Replay");
  QVERIFY(s.Get<varnak::gui::LogView>("ReplayList")->Lines().index(0, 0).data().toString().contains(
      QStringLiteral("Ñåññèÿ 1")));

  // Back on Auto, each page shows Cyrillic again as it comes into view.
  automatic->trigger();
  s.ShowPage("Base");
  QCOMPARE(s.Text("NickE"), QStringLiteral("Владимир"));
  s.ShowPage("Player");
  QCOMPARE(player->currentText(), QStringLiteral("Святослав"));
  s.ShowPage("Graph");
  QCOMPARE(chart->LegendTexts().value(1), QStringLiteral("Святослав"));
  QVERIFY(dialogs_.TakeBoxes().empty());
}

void MainWindowTest::theEncodingChosenSurvivesARestart() {
  {
    Shown s;
    // The first window of a fresh settings store starts on Auto and stores cp1251 when its action
    // is chosen.
    QCOMPARE(s.w.Form().Encoding(), varnak::ui::TextEncoding::Auto);
    // Before any load, Auto names no code page.
    QCOMPARE(s.Get<QAction>("TextEncoding-auto")->text(), QStringLiteral("Auto"));
    s.Get<QAction>("TextEncoding-cp1251")->trigger();
  }
  QCOMPARE(QSettings().value(QStringLiteral("TextEncoding")).toString(), QStringLiteral("cp1251"));
  {
    Shown s;
    QCOMPARE(s.w.Form().Encoding(), varnak::ui::TextEncoding::Cp1251);
    QVERIFY(s.Get<QAction>("TextEncoding-cp1251")->isChecked());
    s.w.LoadFile(VARNAK_SAMPLE_SAVE);
    // With cp1251 forced, the sample is shown in it, while Auto still names the code page it would
    // pick for this save.
    QCOMPARE(s.w.Form().ShownCodePage(), varnak::CodePage::Cp1251);
    QCOMPARE(s.Get<QAction>("TextEncoding-auto")->text(), QStringLiteral("Auto (Western)"));
  }
  // A setting no version of the program wrote reads as Auto.
  QSettings().setValue(QStringLiteral("TextEncoding"), QStringLiteral("koi8-r"));
  Shown s;
  QCOMPARE(s.w.Form().Encoding(), varnak::ui::TextEncoding::Auto);
  // The unknown stored value leaves the Auto action checked as well.
  QVERIFY(s.Get<QAction>("TextEncoding-auto")->isChecked());
}

// Every test starts from a program that was never run.
void MainWindowTest::cleanup() { QSettings().clear(); }

void MainWindowTest::theMapZoomsPansFitsAndDescribesThePlots() {
  Shown s;
  s.w.LoadFile(VARNAK_SAMPLE_SAVE);
  dialogs_.TakeBoxes();
  s.ShowPage("World");
  QApplication::processEvents();
  auto* canvas = s.Get<varnak::gui::MapCanvas>("WorldMapCanvas");
  const QImage& image = canvas->Image();
  // The sample's map is 60 by 40 plots, and the image holds it at that size.
  QCOMPARE(image.width(), 60);
  QCOMPARE(image.height(), 40);
  // Fitted: the whole map shows, plots square.
  const double fit = canvas->Scale();
  // Fitted means neither side overflows and at least one side fills the canvas, each within half a
  // pixel of rounding.
  QVERIFY(fit * 60 <= canvas->width() + 0.5 && fit * 40 <= canvas->height() + 0.5);
  QVERIFY(fit * 60 >= canvas->width() - 0.5 || fit * 40 >= canvas->height() - 0.5);

  // The wheel zooms around the cursor: the plot under it stays under it.
  const QPointF at(canvas->width() * 0.3, canvas->height() * 0.6);
  int32_t column = 0, row = 0, column2 = 0, row2 = 0;
  QVERIFY(canvas->PlotAt(at, column, row));
  // The 240 is two wheel notches of 120 units each; the expected 1.5625 times the fit equals 1.25
  // squared.
  QWheelEvent wheel(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(canvas, &wheel);
  QVERIFY(std::abs(canvas->Scale() - fit * 1.5625) < 1e-9);
  QVERIFY(canvas->PlotAt(at, column2, row2));
  QCOMPARE(column2, column);
  QCOMPARE(row2, row);

  // Dragging moves the picture with the mouse: north is up, so dragging down shows
  // rows further north under the same point.
  const QPoint from = at.toPoint();
  // The step is three plots' width in pixels in each direction, at the zoomed scale.
  const QPoint step(static_cast<int>(canvas->Scale() * 3), static_cast<int>(canvas->Scale() * 3));
  int32_t northWestColumn = 0, northWestRow = 0;
  QVERIFY(canvas->PlotAt(QPointF(from - step), northWestColumn, northWestRow));
  // Before the drag, the point up and left by the step shows a plot further west and, with north
  // up, a higher row.
  QVERIFY(northWestColumn < column && northWestRow > row);
  QTest::mousePress(canvas, Qt::LeftButton, {}, from);
  QTest::mouseMove(canvas, from + step);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + step);
  QVERIFY(canvas->PlotAt(QPointF(from), column2, row2));
  // After dragging by the step, that north-western plot sits under the starting point.
  QCOMPARE(column2, northWestColumn);
  QCOMPARE(row2, northWestRow);

  // Hovering a plot describes it under the map.
  const QPointF capital = canvas->PixelOf(12, 10);  // Aurelia's capital
  QTest::mouseMove(canvas, capital.toPoint());
  auto* hover = s.Get<QLabel>("WorldMapHover");
  // The hover label shows the form's English description of the plot.
  QCOMPARE(hover->text(), QString::fromStdString(s.w.Form().PlotDescription(12, 10).English()));
  QVERIFY(hover->text().contains(QStringLiteral("city: Roma (Aurelia)")));

  QTest::mouseClick(s.Get<QPushButton>("WorldMapFit"), Qt::LeftButton);
  // Fit brings back exactly the first scale.
  QCOMPARE(canvas->Scale(), fit);

  // Another mode is another picture, and the picture as shown can be saved.
  s.w.Form().UserSelect("WorldMapModeSelect", 1);
  s.w.Render();
  QVERIFY(varnak::fixture::WindowDifferences(s.w).isEmpty());
  const QString png = QDir::temp().filePath(QStringLiteral("varnak-world-shown.png"));
  QVERIFY(canvas->SaveShown(png));
  // SaveShown writes the view as it is on screen, so the file has the canvas's size, not the map's
  // 60 by 40.
  QCOMPARE(QImage(png).size(), canvas->size());
}

void MainWindowTest::theCitiesGridSortsAndOpensACityOnTheMap() {
  Shown s;
  s.w.LoadFile(VARNAK_SAMPLE_SAVE);
  dialogs_.TakeBoxes();
  s.ShowPage("Cities");
  QApplication::processEvents();
  auto* grid = s.Get<QTableWidget>("CitiesGrid");
  // The form's grid counts a header row that the table widget holds as its header.
  QCOMPARE(grid->rowCount(), s.w.Form().CitiesGrid.Rows - 1);
  QVERIFY(grid->rowCount() > 5);

  // A click on "Population" sorts by the number, a second one the other way.
  QHeaderView* header = grid->horizontalHeader();
  // Five pixels into section 6's header, half way down: the Population column.
  const QPoint population(header->sectionViewportPosition(6) + 5, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, population);
  // Ascending after the first click; the second click below reverses it.
  for (int r = 1; r < grid->rowCount(); ++r)
    QVERIFY(grid->item(r - 1, 6)->text().toInt() <= grid->item(r, 6)->text().toInt());
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, population);
  for (int r = 1; r < grid->rowCount(); ++r)
    QVERIFY(grid->item(r - 1, 6)->text().toInt() >= grid->item(r, 6)->text().toInt());

  // A double-click opens the map on the city, zoomed in far enough to name it.
  const int row = 2;
  // Columns 3 and 4 hold the city's x and y, which the map must centre on.
  const int x = grid->item(row, 3)->text().toInt(), y = grid->item(row, 4)->text().toInt();
  const QRect cell = grid->visualItemRect(grid->item(row, 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());  // the first click of the two
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QApplication::processEvents();
  QCOMPARE(s.w.PageControl()->tabText(s.w.PageControl()->currentIndex()), QStringLiteral("World"));
  auto* canvas = s.Get<varnak::gui::MapCanvas>("WorldMapCanvas");
  QVERIFY(canvas->Scale() >= varnak::gui::MapCanvas::kNamesFrom);
  const QPointF middle(canvas->width() / 2.0, canvas->height() / 2.0);
  // The map is zoomed at least to the scale where names show, and the city lies within a pixel of
  // the centre.
  QVERIFY((canvas->PixelOf(x, y) - middle).manhattanLength() < 1.0);
}

void MainWindowTest::aFolderIsReadInTheBackgroundAsOneHistory() {
  Shown s;
  // Writes the history's saves and returns their paths; files[2] is the latest, and files[3] is
  // the save behind row 2.
  const std::vector<std::string> files = varnak::PartedLine("gui-history");
  const std::string folder = varnak::Folder("gui-history");
  QVERIFY(!s.w.PageControl()->isTabVisible(varnak::ui::kHistoryPage));
  QVERIFY(varnak::gui::OpenFromCommandLine(s.w, {folder}));  // a folder named at start
  // First wait for the background read to start, then for it to end.
  QTRY_VERIFY(s.w.ReadingFolder());
  QTRY_VERIFY(!s.w.ReadingFolder());
  QTRY_COMPARE(s.Text("Edit1"), QString::fromStdString(files[2]));  // the latest save is shown
  QVERIFY(s.w.PageControl()->isTabVisible(varnak::ui::kHistoryPage));
  QCOMPARE(s.w.PageControl()->currentIndex(), static_cast<int>(varnak::ui::kHistoryPage));
  auto* grid = s.Get<QTableWidget>("HistoryGrid");
  QCOMPARE(grid->rowCount(), 4);
  QCOMPARE(grid->item(1, 4)->text(), QStringLiteral("a20.sav"));
  QCOMPARE(grid->item(2, 4)->text(), QStringLiteral("    b25.sav"));  // a branch, indented
  QCOMPARE(grid->item(2, 5)->text(), QStringLiteral("Score of Aurelia at turn 15: 143 here, 145 in a20.sav"));

  // A double-click loads the save into every page.
  const QRect cell = grid->visualItemRect(grid->item(2, 4));
  // A single click comes first, as a real double-click begins with one.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTRY_COMPARE(s.Text("Edit1"), QString::fromStdString(files[3]));
  QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("\u00BB\u21B3"));
  QVERIFY(dialogs_.TakeBoxes().empty());
}

void MainWindowTest::cancellingAFolderReadLeavesTheWindowAsItWas() {
  Shown s;
  const std::string shown = SaveFile(SaveFixture::Basic(), "before-cancel.sav");
  s.w.LoadFile(shown);
  varnak::PartedLine("gui-cancel");
  s.w.OpenFolder(varnak::Folder("gui-cancel"));
  // The read is still running right after OpenFolder returns, so the cancel lands mid-read.
  QVERIFY(s.w.ReadingFolder());
  emit s.w.FolderProgress()->canceled();  // its Cancel button, Escape or its close box
  QTRY_VERIFY(!s.w.ReadingFolder());
  // Events left over once the read stops run before the checks.
  QApplication::processEvents();
  QCOMPARE(s.Text("Edit1"), QString::fromStdString(shown));
  QVERIFY(!s.w.PageControl()->isTabVisible(varnak::ui::kHistoryPage));
  QVERIFY(s.w.Form().History.Empty());
  QVERIFY(dialogs_.TakeBoxes().empty());
}

void MainWindowTest::theHistoryMapFollowsTheListTheSliderAndPlay() {
  Shown s;
  // Three saves at turns 10, 20 and 30 in one folder make one line of three frames.
  for (int turn : {10, 20, 30})
    varnak::WriteSave("gui-histmap", "a" + std::to_string(turn) + ".sav", varnak::GameAt(turn));
  s.w.OpenFolder(varnak::Folder("gui-histmap"));
  QTRY_VERIFY(!s.w.ReadingFolder());
  QTRY_COMPARE(s.w.PageControl()->currentIndex(), static_cast<int>(varnak::ui::kHistoryPage));
  const varnak::ui::TForm1& form = s.w.Form();
  auto* frames = s.Get<varnak::gui::FrameSlider>("HistoryFrameSlider");
  auto* map = s.Get<varnak::gui::WorldMapView>("HistoryMap");
  // One frame per save, 0 to 2, with the last one shown first.
  QCOMPARE(frames->Slider()->maximum(), 2);
  QCOMPARE(frames->Slider()->value(), 2);
  QCOMPARE(frames->Caption()->text(), QStringLiteral("Turn 30, 2800BC (3 of 3)"));
  QVERIFY(!map->Canvas()->Image().isNull());

  // The slider moved by the user shows that frame; the window agrees with every widget.
  frames->Slider()->setValue(0);
  QCOMPARE(form.HistoryFrameSlider.Value, 0);
  QCOMPARE(frames->Caption()->text(), QStringLiteral("Turn 10, 3600BC (1 of 3)"));
  QVERIFY(varnak::fixture::WindowDifferences(s.w).isEmpty());

  // A row clicked in the list: the line that ends at that save.
  auto* grid = s.Get<QTableWidget>("HistoryGrid");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 4)).center());
  // Clicking row 1 narrows the slider to the line that ends there: two frames, 0 and 1.
  QCOMPARE(frames->Slider()->maximum(), 1);
  QCOMPARE(frames->Slider()->value(), 1);

  // Play from the line's end starts at its first save and stops at its last.
  auto* play = s.Get<QPushButton>("HistoryPlayButton");
  QCOMPARE(play->text(), QStringLiteral("Play"));
  QTest::mouseClick(play, Qt::LeftButton);
  QCOMPARE(play->text(), QStringLiteral("Pause"));
  // Play jumps to the line's first frame, reaches the last within 3 seconds and then turns itself
  // off.
  QCOMPARE(frames->Slider()->value(), 0);
  QTRY_COMPARE_WITH_TIMEOUT(frames->Slider()->value(), 1, 3000);
  QTRY_COMPARE(play->text(), QStringLiteral("Play"));
  QVERIFY(!form.HistoryPlaying);

  // The folder read again: the window holds no row as chosen, and a click on the row the
  // list had as current before is news to it.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 4)).center());
  // Choosing row 0 first makes it the list's current row, with a one-frame line.
  QCOMPARE(frames->Slider()->maximum(), 0);
  s.w.OpenFolder(varnak::Folder("gui-histmap"));
  QTRY_VERIFY(!s.w.ReadingFolder());
  // Reading the folder again puts the slider back on the whole history.
  QTRY_COMPARE(frames->Slider()->maximum(), 2);
  QCOMPARE(grid->currentRow(), -1);  // no row the user chose, the map on the save shown
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 4)).center());
  // Clicking that same row still narrows the line, although the list had it as current before.
  QCOMPARE(frames->Slider()->maximum(), 0);
  QVERIFY(varnak::fixture::WindowDifferences(s.w).isEmpty());
  QVERIFY(dialogs_.TakeBoxes().empty());
}

void MainWindowTest::twoSavesAreComparedFromTheFileMenuAndTheHistoryList() {
  Shown s;
  const std::string earlier = varnak::WriteSave("gui-compare", "a20.sav", varnak::Earlier());
  const std::string later = varnak::WriteSave("gui-compare", "b30.sav", varnak::Later());
  QTabWidget* pages = s.w.PageControl();
  auto* compareWith = s.w.findChild<QAction*>(QStringLiteral("CompareWith"));
  QVERIFY(compareWith != nullptr);
  QVERIFY(!compareWith->isEnabled());  // no save shown yet
  QVERIFY(!pages->isTabVisible(varnak::ui::kComparePage));

  // File > Compare With...: the save shown (the later) and the one chosen, earlier as A.
  s.w.LoadFile(later);
  QVERIFY(compareWith->isEnabled());
  dialogs_.ChooseNext(QString::fromStdString(earlier));
  compareWith->trigger();
  QTRY_COMPARE(pages->currentIndex(), static_cast<int>(varnak::ui::kComparePage));
  QVERIFY(pages->isTabVisible(varnak::ui::kComparePage));
  // The earlier save is A even though it was chosen second.
  QCOMPARE(s.Get<QLabel>("CompareSavesLabel")->text(),
           QStringLiteral("A: a20.sav, turn 20, 3200BC    B: b30.sav, turn 30, 2800BC"));
  QCOMPARE(s.Get<QLabel>("CompareMapLabel")->text(), QStringLiteral("4 of 48 plots changed hands."));
  auto* grid = s.Get<QTableWidget>("CompareGrid");
  QCOMPARE(grid->rowCount(), 2);
  QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Aurelia"));
  QCOMPARE(grid->item(0, 6)->text(), QStringLiteral("+3"));
  // A gain is written with its sign and drawn in green, 0, 128, 0.
  QCOMPARE(grid->item(0, 6)->foreground().color(), QColor(0, 128, 0));
  QCOMPARE(s.w.findChild<varnak::gui::WorldMapView*>(QStringLiteral("CompareMap"))->isVisible(), true);
  QCOMPARE(s.Text("Edit1"), QString::fromStdString(later));  // the save shown stays

  // The History list: two saves chosen, and its Compare button.
  const std::vector<std::string> files = varnak::PartedLine("gui-compare-history");
  s.w.OpenFolder(varnak::Folder("gui-compare-history"));
  QTRY_VERIFY(!s.w.ReadingFolder());
  QTRY_COMPARE(pages->currentIndex(), static_cast<int>(varnak::ui::kHistoryPage));
  auto* saves = s.Get<QTableWidget>("HistoryGrid");
  auto* compare = s.Get<QPushButton>("HistoryCompareButton");
  // Compare needs two rows chosen: one click leaves it off, and a Ctrl+click adds the second row.
  QVERIFY(!compare->isEnabled());
  QTest::mouseClick(saves->viewport(), Qt::LeftButton, {}, saves->visualItemRect(saves->item(0, 4)).center());
  QVERIFY(!compare->isEnabled());
  QTest::mouseClick(saves->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    saves->visualItemRect(saves->item(2, 4)).center());
  QVERIFY(compare->isEnabled());
  QTest::mouseClick(compare, Qt::LeftButton);
  QTRY_COMPARE(pages->currentIndex(), static_cast<int>(varnak::ui::kComparePage));
  // Rows 0 and 2 give a10 as A and b25 as B.
  QCOMPARE(s.Get<QLabel>("CompareSavesLabel")->text(),
           QStringLiteral("A: a10.sav, turn 10, 3600BC    B: b25.sav, turn 25, 3000BC"));
  QVERIFY(dialogs_.TakeBoxes().empty());
}

// Builds the QApplication and runs each private slot as a test, with cleanup after each one.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
