#include "ui/qt/startup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFileInfo>
#include <QTimer>

#include <string_view>

#include "saveio/platform.h"
#include "ui/qt/language_menu.h"
#include "ui/qt/main_window.h"

namespace varnak::gui {

namespace {

// Under Wine the FreeType engine sees only the fonts the prefix registers with a file:
// usually the Linux system's own, not Wine's Tahoma. The first sans face of these that
// is there; else Qt's choice stays.
void UseSansFont() {
  const QStringList families = QFontDatabase::families();
  for (const char* face : {"Tahoma", "Segoe UI", "Arial", "Liberation Sans", "DejaVu Sans", "Noto Sans"}) {
    const QString name = QString::fromLatin1(face);
    if (families.contains(name)) {
      QApplication::setFont(QFont(name));
      return;
    }
  }
}

}  // namespace

void ChooseFontEngine(int argc, char** argv) {
  if (!RunningUnderWine() || qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "-platform") return;
  qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}

void SetUpApplication() {
  if (RunningUnderWine()) UseSansFont();
  // The application name, not a display name: Qt would add a display name to every
  // window caption, and the window has a caption of its own.
  QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  // Where QSettings keeps what the user chose between runs (~/.config/VarnakSkarn/).
  QCoreApplication::setOrganizationName(QStringLiteral("VarnakSkarn"));
  // The language chosen last, or the system's; QSettings needs the names above.
  UseLanguage(RememberedLanguage());
}

bool OpenFromCommandLine(MainWindow& window, const std::vector<std::string>& arguments) {
  if (arguments.size() == 2 && arguments[0] == "--follow") {
    QTimer::singleShot(0, &window, [&window, folder = arguments[1]] { window.FollowFolder(folder); });
    return true;
  }
  if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] == "--follow")) return false;
  if (arguments.size() == 1) {
    // The same load as "Load File", once the window is on the screen to own its messages.
    // A folder's saves are read as one history.
    QTimer::singleShot(0, &window, [&window, save = arguments.front()] {
      if (QFileInfo(QString::fromStdString(save)).isDir()) window.OpenFolder(save);
      else window.LoadFile(save);
    });
  }
  return true;
}

}  // namespace varnak::gui
