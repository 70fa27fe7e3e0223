/*
 * Builds one checkable entry per encoding in ui::kTextEncodings, grouped so that only one entry is
 * ticked at a time. Picking an entry stores its name in QSettings and passes the encoding to the
 * callback. Render rewords and reticks the entries from the window's state, and Remembered reads
 * the stored name back.
 */
#include "ui/qt/encoding_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>

#include "ui/qt/qt_text.h"

namespace varnak::gui {
namespace {

const QString kSettingsKey = QStringLiteral("TextEncoding");

QString NameOf(ui::TextEncoding encoding) {
  const std::string_view name = ui::TextEncodingName(encoding);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

EncodingMenu::EncodingMenu(QWidget* parent, std::function<void(ui::TextEncoding)> choose)
    : QMenu(tr("Text encoding"), parent) {
  setObjectName(QStringLiteral("TextEncodingMenu"));
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  // Index i ties entries_[i] to kTextEncodings[i], and Render depends on that same order.
  for (size_t i = 0; i < ui::kTextEncodings.size(); ++i) {
    const ui::TextEncoding encoding = ui::kTextEncodings[i];
    QAction* entry = addAction(WindowWord(ui::TextEncodingCaption(encoding, std::nullopt)));
    entry->setObjectName(QStringLiteral("TextEncoding-") + NameOf(encoding));
    entry->setCheckable(true);
    group->addAction(entry);
    connect(entry, &QAction::triggered, this, [encoding, choose] {
      // What is stored is the encoding's name, not its caption, and Remembered parses it back with
      // TextEncodingFromName.
      QSettings().setValue(kSettingsKey, NameOf(encoding));
      choose(encoding);
    });
    entries_[i] = entry;
  }
}

ui::TextEncoding EncodingMenu::Remembered() {
  const std::string name = FromQt(QSettings().value(kSettingsKey).toString());
  // A name that TextEncodingFromName does not recognise falls back to Auto.
  return ui::TextEncodingFromName(name).value_or(ui::TextEncoding::Auto);
}

void EncodingMenu::Render(const ui::TForm1& form) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const ui::TextEncoding encoding = ui::kTextEncodings[i];
    const QString caption = WindowWord(form.EncodingCaption(encoding));
    // Each value is set only when it differs, and setChecked does not emit triggered, so rendering
    // never stores or passes on a choice.
    if (entries_[i]->text() != caption) entries_[i]->setText(caption);
    const bool chosen = form.Encoding() == encoding;
    if (entries_[i]->isChecked() != chosen) entries_[i]->setChecked(chosen);
  }
}

void EncodingMenu::changeEvent(QEvent* event) {
  // The title is translated again here, while the entries get their new wording at the next
  // Render.
  if (event->type() == QEvent::LanguageChange) setTitle(tr("Text encoding"));
  QMenu::changeEvent(event);
}

}  // namespace varnak::gui
