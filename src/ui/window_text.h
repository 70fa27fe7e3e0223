// The program's own words in the window, beyond the design's captions.
//
// They stay English in the window's state, so that varnak-report reports them as they
// are; the desktop shows them in the user's language. A fixed text is marked where it
// is written, QT_TRANSLATE_NOOP("Window", "City"), and the Qt layer shows it through
// WindowWord() where it knows the text is one of these (a grid's header row, a select's
// items, a page caption beyond the design: never a text of the save, which could read as
// a marked word by chance). A text with values in it is a WindowText: its marked pattern
// with %1..%9 and the values as parts, so that a translation may put them in its own
// order; the report takes English(), the desktop Translated() (ui/qt/qt_text.h).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "saveio/text_mark.h"

namespace varnak::ui {

// Where the desktop looks up what src/ui marks.
inline constexpr char kWindowTextContext[] = "Window";

// A value put into a WindowText: data as it is (a number, a name, a path, a save's text),
// or a word of the program's own (marked), which the desktop translates too.
struct TextPart {
  TextPart(std::string text, bool word = false) : Text(std::move(text)), Word(word) {}
  TextPart(const char* text) : Text(text) {}
  std::string Text;
  bool Word = false;
  friend bool operator==(const TextPart&, const TextPart&) = default;
};

// A marked word given as a part.
inline TextPart Word(const char* marked) { return TextPart(marked, true); }

struct WindowText {
  const char* Pattern = "";  // English, marked QT_TRANSLATE_NOOP("Window", ...)
  std::vector<TextPart> Parts;

  // A text that is only data (a player's name in a legend): no words of the program's.
  static WindowText Plain(std::string text) { return {"%1", {TextPart(std::move(text))}}; }
  bool Empty() const { return Pattern[0] == '\0'; }
  std::string English() const;
  friend bool operator==(const WindowText& a, const WindowText& b) {
    return std::string_view(a.Pattern) == b.Pattern && a.Parts == b.Parts;
  }
};

// `pattern` with each %1..%9 replaced by that part, in one pass: a part that holds "%2"
// stays as it is. A number beyond the parts, or a % not followed by 1..9, stays too.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& parts);

}  // namespace varnak::ui
