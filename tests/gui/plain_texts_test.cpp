// Texts of a stranger's save, and names of files, shown by the desktop as the characters
// they are: markup in a nick, a city's name or a file name is never rendered, and an '&'
// in a file name marks no shortcut key.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <string>
#include <vector>

#include "dialog_watcher.h"
#include "shown_window.h"
#include "support/save_fixture.h"
#include "ui/qt/log_view.h"
#include "ui/qt/world_map_view.h"

using varnak::fixture::DialogWatcher;
using varnak::fixture::Shown;

namespace {

const QString kNick =
    QStringLiteral("<h1 style=\"color:red\">BIG</h1><img src=\"file:///a/local/picture.png\">");
const QString kCity = QStringLiteral("<b>Roma</b> &amp; <i>Ostia</i>");
// What is left of a replay message once the game's own tags are cut from it.
const QString kReplayLeft = QStringLiteral("Tom &amp; Jerry met at =A1");
// File names hold no '/', and on Windows none of <>:"/\|?*: markup in them can only be
// an entity there.
#ifdef _WIN32
const QString kFile = QStringLiteral("R&D &lt;b&gt; turn 1.sav");
const QString kMissingFile = QStringLiteral("&lt;b&gt;gone & lost.sav");
#else
const QString kFile = QStringLiteral("<b>R&D<b> turn 1.sav");
const QString kMissingFile = QStringLiteral("<b>gone<b> & lost.sav");
#endif

QString Q(const std::string& text) { return QString::fromStdString(text); }

// What a text shows in the format Qt reads it in: the text itself when plain, else what
// its markup renders to.
QString Displayed(const QString& text, Qt::TextFormat format) {
  if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text))) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

QString Displayed(const QLabel* label) { return Displayed(label->text(), label->textFormat()); }

std::string HostileSave() {
  varnak::fixture::SaveFixture save = varnak::fixture::SaveFixture::Basic();
  save.Header.Slots[0].Name = kNick.toStdString();
  save.Players[0].Cities[0].Name = kCity.toStdString();
  save.Game.Replay.push_back({41, {}, "Tom &amp; Jerry <b>met</b> at =A1", 36});
  const std::string path = varnak::fixture::TempPath(kFile.toStdString());
  varnak::fixture::WriteFile(path, varnak::fixture::WriteSaveFile(save));
  return path;
}

struct Seen {
  QString shown;     // what the widget shows
  QString expected;  // the characters it must show
};

struct PlainCase {
  const char* name;
  const char* page;  // brought on the screen first: a page is rendered as it comes there
  QString holds;     // the hostile text that `expected` carries
  // Looks at the window `s` that shows the save at `path`.
  std::function<Seen(Shown& s, DialogWatcher& dialogs, const std::string& path)> look;
};

const std::vector<PlainCase>& Cases() {
  static const std::vector<PlainCase> cases = {
      {"a label of the status bar", "Base", kFile,
       [](Shown& s, DialogWatcher&, const std::string&) {
         return Seen{Displayed(s.Get<QLabel>("StatusFile")), kFile};
       }},
      {"a tooltip", "Base", kFile,
       [](Shown& s, DialogWatcher&, const std::string& path) {
         return Seen{Displayed(s.Get<QLabel>("StatusFile")->toolTip(), Qt::AutoText), Q(path)};
       }},
      {"a label that a view writes", "Player", kNick,
       [](Shown& s, DialogWatcher&, const std::string&) {
         // No view writes a save's text into a label yet; one that does shows it as it is.
         s.w.Form().CivicsStr.Text = kNick.toStdString();
         s.w.Render();
         return Seen{Displayed(s.Get<QLabel>("CivicsStr")), kNick};
       }},
      {"a message box", "Base", kMissingFile,
       [](Shown& s, DialogWatcher& dialogs, const std::string&) {
         s.w.LoadFile(varnak::fixture::TempPath(kMissingFile.toStdString()));
         const std::vector<varnak::fixture::ShownBox> boxes = dialogs.TakeBoxes();
         if (boxes.size() != 1) return Seen{QStringLiteral("%1 boxes").arg(boxes.size()), QStringLiteral("1 box")};
         return Seen{Displayed(boxes[0].Text, boxes[0].Format), Q(s.w.Form().LastLoad().Error.value_or(""))};
       }},
      {"a selector", "Player", kNick,
       [](Shown& s, DialogWatcher&, const std::string&) {
         return Seen{s.Get<QComboBox>("PlayerInfoSelect")->itemText(0), kNick};
       }},
      {"a grid cell", "Cities", kCity,
       [](Shown& s, DialogWatcher&, const std::string&) {
         const varnak::ui::GridControl& state = s.w.Form().CitiesGrid;
         for (int row = 1; row < state.Rows; ++row)
           if (Q(state.Cell(1, row)) == kCity)
             return Seen{s.Get<QTableWidget>("CitiesGrid")->item(row - 1, 1)->text(), kCity};
         return Seen{QString(), kCity};
       }},
      {"the map's hover line", "World", kCity,
       [](Shown& s, DialogWatcher&, const std::string&) {
         const auto& city = s.w.Form().Model().PlayerCities[0][0];
         auto* canvas = s.Get<varnak::gui::MapCanvas>("WorldMapCanvas");
         QTest::mouseMove(canvas, canvas->PixelOf(city.X, city.Y).toPoint());
         return Seen{Displayed(s.Get<QLabel>("WorldMapHover")), Q(s.w.Form().PlotDescription(city.X, city.Y).English())};
       }},
      {"the map's legend", "World", kNick,
       [](Shown& s, DialogWatcher&, const std::string&) {
         const std::vector<varnak::ui::LegendEntry>& legend = s.w.Form().WorldMap.Legend;
         for (size_t i = 0; i < legend.size(); ++i)
           if (Q(legend[i].Text.English()) == kNick)
             return Seen{s.Get<QListWidget>("WorldMapLegend")->item(static_cast<int>(i))->text(), kNick};
         return Seen{QString(), kNick};
       }},
      {"a log line", "Replay", kReplayLeft,
       [](Shown& s, DialogWatcher&, const std::string&) {
         const std::vector<varnak::ui::LogLine>& lines = s.w.Form().ReplayList.Lines;
         for (size_t i = 0; i < lines.size(); ++i)
           if (Q(lines[i].Text).contains(kReplayLeft)) {
             const auto& shown = s.Get<varnak::gui::LogView>("ReplayList")->Lines();
             return Seen{shown.index(static_cast<int>(i), 0).data().toString(), Q(lines[i].Text)};
           }
         return Seen{QString(), kReplayLeft};
       }},
      {"a recent file in the menu", "Base", kFile,
       [](Shown& s, DialogWatcher&, const std::string& path) {
         auto* recent = s.Get<QMenu>("OpenRecentMenu");
         emit recent->aboutToShow();
         // A menu shows an entry's text as its icon text reads: an '&' marks the key,
         // "&&" shows one.
         return Seen{recent->actions().front()->iconText(), Q(path)};
       }},
  };
  return cases;
}

}  // namespace

class PlainTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { varnak::fixture::StartDesktopSuite(settings_); }
  void init() { QSettings().clear(); }
  void everyWidgetShowsTheTextAsItIs_data();
  void everyWidgetShowsTheTextAsItIs();

 private:
  QTemporaryDir settings_;
  DialogWatcher dialogs_;
};

void PlainTextsTest::everyWidgetShowsTheTextAsItIs_data() {
  QTest::addColumn<int>("row");
  for (size_t i = 0; i < Cases().size(); ++i) QTest::newRow(Cases()[i].name) << static_cast<int>(i);
}

void PlainTextsTest::everyWidgetShowsTheTextAsItIs() {
  QFETCH(int, row);
  const PlainCase& c = Cases()[static_cast<size_t>(row)];
  Shown s;
  const std::string path = HostileSave();
  s.w.LoadFile(path);
  QVERIFY(s.w.Form().LastLoad().Ok);
  QVERIFY(dialogs_.TakeBoxes().empty());
  s.ShowPage(c.page);
  QApplication::processEvents();
  const Seen seen = c.look(s, dialogs_, path);
  QVERIFY2(seen.expected.contains(c.holds), qPrintable(seen.expected));
  QCOMPARE(seen.shown, seen.expected);
}

QTEST_MAIN(PlainTextsTest)
#include "plain_texts_test.moc"
