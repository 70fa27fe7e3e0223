/*
 * Maps each text encoding choice to its name, its code page and its caption; for Auto, CodePageOf
 * and the caption defer to a code page passed in.
 */
#include "ui/text_encoding.h"

#include "ui/window_text.h"

namespace varnak::ui {

std::string_view TextEncodingName(TextEncoding encoding) {
  // Auto has its own name; any other encoding is named by its fixed code page, so the Cp1252
  // fallback never applies to it.
  return encoding == TextEncoding::Auto ? "auto" : CodePageName(CodePageOf(encoding, CodePage::Cp1252));
}

std::optional<TextEncoding> TextEncodingFromName(std::string_view name) {
  // Inverts TextEncodingName by trying every encoding in kTextEncodings; e.g. "auto" gives Auto,
  // and an unknown name gives nothing.
  for (TextEncoding encoding : kTextEncodings)
    if (TextEncodingName(encoding) == name) return encoding;
  return std::nullopt;
}

CodePage CodePageOf(TextEncoding encoding, CodePage chosen) {
  switch (encoding) {
    case TextEncoding::Cp1252: return CodePage::Cp1252;
    case TextEncoding::Cp1251: return CodePage::Cp1251;
    case TextEncoding::Latin1: return CodePage::Latin1;
    case TextEncoding::Auto: break;
  }
  return chosen;
}

std::string TextEncodingCaption(TextEncoding encoding, std::optional<CodePage> chosen) {
  switch (encoding) {
    case TextEncoding::Cp1252: return QT_TRANSLATE_NOOP("Window", "Western (Windows-1252)");
    case TextEncoding::Cp1251: return QT_TRANSLATE_NOOP("Window", "Cyrillic (Windows-1251)");
    case TextEncoding::Latin1: return QT_TRANSLATE_NOOP("Window", "Latin-1");
    case TextEncoding::Auto: break;
  }
  // With no code page chosen yet, Auto's caption names no script.
  if (!chosen) return QT_TRANSLATE_NOOP("Window", "Auto");
  // Auto chooses between the two scripts the game is written in.
  return *chosen == CodePage::Cp1251 ? QT_TRANSLATE_NOOP("Window", "Auto (Cyrillic)")
                                      : QT_TRANSLATE_NOOP("Window", "Auto (Western)");
}

}  // namespace varnak::ui
