// Conversions between the window's plain state and Qt's types, and the one way the
// desktop shows a text that came from outside the program.
#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>

#include <string>

#include "ui/controls.h"
#include "ui/window_text.h"

class QLabel;
class QWidget;

namespace varnak::gui {

// The window's texts are UTF-8.
inline QString ToQt(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

inline QColor ToQt(ui::Color c) { return QColor(c.R, c.G, c.B); }

// The program's own words that src/ui marks (ui/window_text.h), in the language the
// desktop speaks: a marked text, or a WindowText with its parts put in (its words
// translated, its data as it is). Only for texts known to be marked: a save's text that
// happens to read as a marked word would be translated too.
QString WindowWord(const char* marked);
QString WindowWord(const std::string& marked);
QString Translated(const ui::WindowText& text);

// A save's texts (nicks, names, logs) and the names of files come from whoever wrote
// them, and Qt takes a text that looks like HTML for markup wherever it may choose:
// in labels, tooltips, message boxes and menu entries. What shows such a text goes
// through these, so that the user sees the characters themselves. Item views, combo
// boxes, line edits, the status bar's message and texts drawn with QPainter are plain
// already.

// `label`, set to show its text as it is.
QLabel* PlainLabel(QLabel* label);
// A tooltip that shows `text` as it is.
QString PlainToolTip(const QString& text);
// The text of a menu entry that shows `text` as it is: an '&' marks no shortcut key.
QString PlainMenuText(const QString& text);
// A modal message box, titled with the program's name, that shows `text` as it is;
// returns once the user has closed it.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text);

}  // namespace varnak::gui
