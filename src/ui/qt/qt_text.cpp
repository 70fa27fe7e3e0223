#include "ui/qt/qt_text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>

#include <vector>

namespace varnak::gui {

QString WindowWord(const char* marked) { return QCoreApplication::translate(ui::kWindowTextContext, marked); }

QString WindowWord(const std::string& marked) { return WindowWord(marked.c_str()); }

QString Translated(const ui::WindowText& text) {
  std::vector<std::string> parts;
  parts.reserve(text.Parts.size());
  for (const ui::TextPart& part : text.Parts) parts.push_back(part.Word ? FromQt(WindowWord(part.Text)) : part.Text);
  // One pass, as for the English: a part that reads "%2" is shown as it is.
  return ToQt(ui::FillIn(FromQt(WindowWord(text.Pattern)), parts));
}

QLabel* PlainLabel(QLabel* label) {
  label->setTextFormat(Qt::PlainText);
  return label;
}

QString PlainToolTip(const QString& text) {
  // A tooltip has no text format: Qt shows it as rich text when Qt::mightBeRichText
  // guesses so. Escaping alone would show the entities of a text that the guess takes
  // for plain; a paragraph of Qt's own making is always rich, holds the text escaped,
  // and keeps its blanks as they are.
  return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

QString PlainMenuText(const QString& text) {
  QString escaped = text;
  return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  // The static helpers (QMessageBox::warning, ...) guess the format as a label does.
  QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace varnak::gui
