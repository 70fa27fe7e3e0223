// View > Language: System, English, Русский. The choice applies at once (the window
// relabels itself on QEvent::LanguageChange) and is kept between runs.
#pragma once

#include <QCoreApplication>
#include <QMenu>

#include <array>

#include "ui/language.h"

class QAction;

namespace varnak::gui {

// The choice of the last run, System when there is none.
ui::Language RememberedLanguage();

// Puts in the program's translation and Qt's own (its dialogs and buttons) for what
// `choice` shows, in place of those put in before; English takes both out. Qt then
// sends every window a QEvent::LanguageChange.
void UseLanguage(ui::Language choice);

class LanguageMenu : public QMenu {
  Q_DECLARE_TR_FUNCTIONS(LanguageMenu)

 public:
  // Ticks the remembered choice; each entry uses its language and remembers it.
  explicit LanguageMenu(QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();

  std::array<QAction*, ui::kLanguages.size()> entries_{};
};

}  // namespace varnak::gui
