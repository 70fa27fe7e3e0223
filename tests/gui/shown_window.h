// A desktop window for a test, shown on the screen and active, so that the focus moves
// as a user moves it.
#pragma once

#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ui/qt/language_menu.h"
#include "ui/qt/main_window.h"
#include "ui/qt/startup.h"

namespace varnak::fixture {

// Starts a suite of the desktop as the program starts: what its windows remember goes to
// `settings`, never to the user's, the window speaks English whatever the system's
// language, and the offscreen platform's note on every layout change (that it keeps no
// size hints) is not printed. The settings are an INI file on every system: on Windows
// the native store is the registry, which setPath does not move.
inline void StartDesktopSuite(const QTemporaryDir& settings) {
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  gui::SetUpApplication();
  gui::UseLanguage(ui::Language::English);
  static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("does not support propagateSizeHints"))) standard(type, context, text);
  });
}

// A window shown on the screen, active, so that the focus moves as a user moves it.
struct Shown {
  gui::MainWindow w;
  Shown() {
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("the window did not become active");
  }
  template <typename W>
  W* Get(const char* name) {
    W* widget = w.findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no widget %s", name);
    return widget;
  }
  QString Text(const char* name) { return Get<QLineEdit>(name)->text(); }
  void ShowPage(const char* caption) {
    QTabWidget* pages = w.PageControl();
    for (int i = 0; i < pages->count(); ++i)
      if (pages->tabText(i) == QLatin1String(caption)) pages->setCurrentIndex(i);
  }
};

}  // namespace varnak::fixture
