#include "ui/qt/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <string>
#include <vector>

#include "ui/qt/qt_text.h"

namespace varnak::gui {
namespace {

const QString kSettingsKey = QStringLiteral("Language");

QString NameOf(ui::Language language) { return ToQt(std::string(ui::LanguageName(language))); }

// The program's translation, built into it (translations/ in the sources), and Qt's.
QTranslator* ProgramTranslator() {
  static auto* translator = new QTranslator(QCoreApplication::instance());
  return translator;
}

QTranslator* QtTranslator() {
  static auto* translator = new QTranslator(QCoreApplication::instance());
  return translator;
}

// Qt's own translation: beside the program where a download carries it (Windows), else
// where the system's Qt keeps its translations (Debian's qt6-translations-l10n).
bool LoadQtTranslation(QTranslator* translator, const QString& language) {
  const QString file = QStringLiteral("qtbase_") + language;
  return translator->load(file, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))) ||
         translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

ui::Language RememberedLanguage() {
  const std::string name = FromQt(QSettings().value(kSettingsKey).toString());
  return ui::LanguageFromName(name).value_or(ui::Language::System);
}

void UseLanguage(ui::Language choice) {
  std::vector<std::string> system;
  for (const QString& tag : QLocale::system().uiLanguages()) system.push_back(FromQt(tag));
  const ui::Language shown = ui::ShownLanguage(choice, system);
  QCoreApplication::removeTranslator(ProgramTranslator());
  QCoreApplication::removeTranslator(QtTranslator());
  if (shown == ui::Language::Russian) {
    // Without Qt's part (not installed) the program's own words are still Russian.
    if (ProgramTranslator()->load(QStringLiteral(":/i18n/varnak-analyzer_ru.qm")))
      QCoreApplication::installTranslator(ProgramTranslator());
    if (LoadQtTranslation(QtTranslator(), QStringLiteral("ru"))) QCoreApplication::installTranslator(QtTranslator());
  }
}

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(parent) {
  setObjectName(QStringLiteral("LanguageMenu"));
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  const ui::Language remembered = RememberedLanguage();
  for (size_t i = 0; i < ui::kLanguages.size(); ++i) {
    const ui::Language language = ui::kLanguages[i];
    QAction* entry = addAction(QString());
    entry->setObjectName(QStringLiteral("Language-") + NameOf(language));
    entry->setCheckable(true);
    entry->setChecked(language == remembered);
    group->addAction(entry);
    connect(entry, &QAction::triggered, this, [language] {
      QSettings().setValue(kSettingsKey, NameOf(language));
      UseLanguage(language);
    });
    entries_[i] = entry;
  }
  Retranslate();
}

void LanguageMenu::Retranslate() {
  setTitle(tr("&Language"));
  entries_[0]->setText(tr("System"));
  // Each language by its own name, so that whoever reads neither finds theirs.
  entries_[1]->setText(QStringLiteral("English"));
  entries_[2]->setText(QString::fromUtf8("Русский"));
}

void LanguageMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Retranslate();
  QMenu::changeEvent(event);
}

}  // namespace varnak::gui
