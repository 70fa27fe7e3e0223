// The mark of an English text that the desktop shows translated: the program keeps the
// English (varnak-report prints it), lupdate finds the mark and lists the text for the
// translators, and the Qt layer looks it up in the context "Window" as it shows it. It is
// Qt's own mark, defined as Qt defines it, so that it means the same with or without Qt.
// What to mark and how the desktop shows it: ui/window_text.h.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
