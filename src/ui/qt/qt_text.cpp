#include "ui/qt/qt_text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>

namespace varnak::gui {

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
