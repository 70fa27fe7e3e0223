// The window in another language: View > Language relabels everything the desktop wrote
// at once, keeps everything the user set, and is remembered; Qt's own dialogs follow.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <string>

#include "app/window_report.h"
#include "dialog_watcher.h"
#include "shown_window.h"
#include "ui/qt/history_chart_view.h"
#include "ui/qt/language_menu.h"
#include "ui/qt/world_map_view.h"
#include "window_check.h"

using varnak::fixture::Shown;
using varnak::gui::HistoryChartView;

namespace {

// Builds a QString from UTF-8 bytes, so the Cyrillic literals below compare exactly as written.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// What the user set that the window's state does not hold: the desktop's own.
struct DesktopState {
  int page = -1;
  bool zoomed = false;
  double zoomTop = 0, zoomRight = 0;
  bool line1Shown = true;
  bool following = false;
  double mapScale = 0;
  QString typedPreSessions;
  // The defaulted three-way comparison also gives the == that QCOMPARE uses, so two snapshots
  // match only when every field matches.
  auto operator<=>(const DesktopState&) const = default;
};

// Reads each field from the live widgets and the window, not from the form's state, so a
// relabelling that drops a user setting shows up as a difference.
DesktopState DesktopOf(Shown& s) {
  auto* chart = s.Get<HistoryChartView>("HistoryChart");
  return {s.w.PageControl()->currentIndex(), chart->Zoomed(), chart->Limits().Top, chart->Limits().Right,
          chart->LineShown(1), s.w.Following(), s.Get<varnak::gui::MapCanvas>("WorldMapCanvas")->Scale(),
          s.Text("Edit11")};
}

// Matches the tab's current caption, so the answer depends on the language in force; -1 when no
// tab has that caption.
int PageOf(Shown& s, const QString& caption) {
  for (int i = 0; i < s.w.PageControl()->count(); ++i)
    if (s.w.PageControl()->tabText(i) == caption) return i;
  return -1;
}

void Choose(Shown& s, const char* language) {
  // The language action is found by object name, such as "Language-ru".
  s.Get<QAction>(language)->trigger();
  // Qt posts the change to each window: it is seen once the event loop runs.
  QApplication::processEvents();
  QApplication::processEvents();
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // Points the suite's settings at the temporary folder before any window is built.
  void initTestCase() { varnak::fixture::StartDesktopSuite(settings_); }
  void init() {
    // Each test starts with no stored settings and in English, so an earlier test's language
    // cannot carry over.
    QSettings().clear();
    varnak::gui::UseLanguage(varnak::ui::Language::English);
  }
  void switchingWithASaveShownRelabelsAndKeepsWhatTheUserSet();
  void qtsOwnDialogsSpeakTheLanguage();

 private:
  QTemporaryDir settings_;
  // Built with the test object, so its timer answers every modal box for the whole run and none
  // blocks a test.
  varnak::fixture::DialogWatcher dialogs_;
};

void LanguageTest::switchingWithASaveShownRelabelsAndKeepsWhatTheUserSet() {
  QTemporaryDir folder;
  const QString save = folder.filePath(QStringLiteral("sample.sav"));
  // The sample is copied into a fresh folder, so following that folder loads it.
  QVERIFY(QFile::copy(QStringLiteral(VARNAK_SAMPLE_SAVE), save));
  Shown s;
  s.w.FollowFolder(QDir::toNativeSeparators(folder.path()).toStdString());
  QVERIFY(s.w.Form().LastLoad().Ok);

  // What a user sets: a typed box, a player, a history and its zoom, a hidden line,
  // the text encoding, the map's mode and zoom, the cities' order, the page.
  QLineEdit* preSessions = s.Get<QLineEdit>("Edit11");
  // Selecting all first makes the typed 2 replace the box's text rather than add to it.
  preSessions->selectAll();
  QTest::keyClicks(preSessions, QStringLiteral("2"));
  // Sets the index and then emits activated by hand, because setCurrentIndex alone never emits
  // activated, the signal a user's pick sends.
  auto choose = [&](const char* select, int index) {
    auto* box = s.Get<QComboBox>(select);
    box->setCurrentIndex(index);
    emit box->activated(index);
  };
  choose("PlayerInfoSelect", 1);
  s.ShowPage("Graph");
  choose("GraphSelect", 2);
  auto* chart = s.Get<HistoryChartView>("HistoryChart");
  QApplication::processEvents();
  chart->ToggleLine(1);
  // The drag runs from 80% to 20% of the top, and from two units right of the left edge to 60% of
  // the right limit. This makes a zoom rectangle inside the chart.
  const QPoint from = chart->PixelOf(chart->Limits().Left + 2, chart->Limits().Top * 0.8);
  const QPoint to = chart->PixelOf(chart->Limits().Right * 0.6, chart->Limits().Top * 0.2);
  QTest::mousePress(chart, Qt::LeftButton, {}, from);
  QTest::mouseMove(chart, to);
  QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
  QVERIFY(chart->Zoomed());
  s.Get<QAction>("TextEncoding-cp1251")->trigger();
  s.ShowPage("Cities");
  emit s.Get<QTableWidget>("CitiesGrid")->horizontalHeader()->sectionClicked(2);
  s.ShowPage("World");
  choose("WorldMapModeSelect", 1);
  auto* canvas = s.Get<varnak::gui::MapCanvas>("WorldMapCanvas");
  // Zooms the map three times around its centre.
  canvas->ZoomAt(QPointF(canvas->width() / 2.0, canvas->height() / 2.0), 3.0);

  // Both snapshots are taken in English, after all the settings, to compare after each language
  // switch.
  const nlohmann::ordered_json state = varnak::app::WindowState(s.w.Form());
  const DesktopState desktop = DesktopOf(s);
  QCOMPARE(desktop.typedPreSessions, QStringLiteral("2"));
  // Guards the snapshot itself: the follow mode and the hidden line must already be set, or the
  // later comparisons would prove nothing.
  QVERIFY(desktop.following && !desktop.line1Shown);

  Choose(s, "Language-ru");
  // Both the first menu-bar entry and the File menu's own title must change.
  QCOMPARE(s.w.menuBar()->actions().front()->text(), U("&Файл"));
  QCOMPARE(s.Get<QMenu>("FileMenu")->title(), U("&Файл"));
  QCOMPARE(s.w.PageControl()->tabText(desktop.page), U("Мир"));
  QVERIFY(PageOf(s, U("Города")) >= 0);
  QVERIFY(PageOf(s, QStringLiteral("Base")) == 0);  // the design's captions as they stand
  QCOMPARE(s.Get<QPushButton>("Button1")->text(), QStringLiteral("Load File"));
  QCOMPARE(s.Get<QComboBox>("WorldMapModeSelect")->currentText(), U("Местность"));
  QVERIFY(!s.Get<QListWidget>("WorldMapLegend")->findItems(U("Горы"), Qt::MatchExactly).isEmpty());
  QCOMPARE(s.Get<QPushButton>("WorldMapFit")->text(), U("Вписать"));
  QCOMPARE(s.Get<QToolButton>("ResetZoom")->text(), U("Сбросить масштаб"));
  QVERIFY(chart->rect().contains(s.Get<QToolButton>("ResetZoom")->geometry()));  // the longer word, whole
  QVERIFY(s.Get<QLabel>("StatusTurn")->text().startsWith(U("Ход ")));
  QVERIFY(s.Get<QLabel>("StatusLoadTime")->text().endsWith(U(" мс")));
  QCOMPARE(s.Get<QAction>("TextEncoding-cp1251")->text(), U("Кириллица (Windows-1251)"));
  QVERIFY(s.Get<QAction>("TextEncoding-cp1251")->isChecked());
  QVERIFY(s.Get<QAction>("Language-ru")->isChecked());
  // The switch leaves both snapshots as they were: the desktop field by field, the window state as
  // identical JSON text.
  QCOMPARE(DesktopOf(s), desktop);
  QCOMPARE(varnak::app::WindowState(s.w.Form()).dump(1), state.dump(1));
  s.w.PageControl()->setCurrentIndex(PageOf(s, U("Города")));  // a page is relabelled as it comes on the screen
  QCOMPARE(s.Get<QTableWidget>("CitiesGrid")->horizontalHeaderItem(1)->text(), U("Город"));
  // Goes back to the page that was shown, so the desktop snapshot's page still matches after the
  // next switch.
  s.w.PageControl()->setCurrentIndex(desktop.page);

  Choose(s, "Language-en");
  QCOMPARE(s.Get<QMenu>("FileMenu")->title(), QStringLiteral("&File"));
  QCOMPARE(s.w.PageControl()->tabText(desktop.page), QStringLiteral("World"));
  QCOMPARE(s.Get<QComboBox>("WorldMapModeSelect")->currentText(), QStringLiteral("Terrain"));
  QCOMPARE(DesktopOf(s), desktop);
  QCOMPARE(varnak::app::WindowState(s.w.Form()).dump(1), state.dump(1));

  // Remembered for the next run.
  QCOMPARE(QSettings().value(QStringLiteral("Language")).toString(), QStringLiteral("en"));
  Choose(s, "Language-ru");
  QCOMPARE(varnak::gui::RememberedLanguage(), varnak::ui::Language::Russian);
  // Every widget shows the window's state, its words in Russian, on every page (at the
  // window's own limits of the chart, which a zoom leaves).
  chart->ResetZoom();
  const QStringList differences = varnak::fixture::WindowDifferences(s.w);
  // Every difference is joined into the failure message, one per line.
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
  Choose(s, "Language-system");
  // System is remembered as its own choice, not as the language it resolves to.
  QCOMPARE(varnak::gui::RememberedLanguage(), varnak::ui::Language::System);
}

void LanguageTest::qtsOwnDialogsSpeakTheLanguage() {
  // UseLanguage also switches Qt's own dialog texts. A Cancel button still reading "Cancel" means
  // Qt's translation is absent, so the test skips instead of failing.
  varnak::gui::UseLanguage(varnak::ui::Language::Russian);
  QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Cancel);
  if (box.button(QMessageBox::Cancel)->text() == QStringLiteral("Cancel"))
    QSKIP("Qt's own translation is not installed here (Debian: qt6-translations-l10n)");
  QCOMPARE(box.button(QMessageBox::Cancel)->text(), U("Отмена"));
  // A box built after switching back must carry Qt's English captions again.
  varnak::gui::UseLanguage(varnak::ui::Language::English);
  QMessageBox english(QMessageBox::Warning, QString(), QString(), QMessageBox::Cancel);
  QCOMPARE(english.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

// Builds the QApplication and runs each private slot as a test, with init before each one.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
