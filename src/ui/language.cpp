/*
 * Maps each Language to the name it is kept under and back, and resolves System from the system's
 * language tags by their primary part.
 */
#include "ui/language.h"

namespace varnak::ui {

std::string_view LanguageName(Language language) {
  switch (language) {
    case Language::English: return "en";
    case Language::Russian: return "ru";
    case Language::System: break;
  }
  // System, and any value outside the enum, falls through to "system".
  return "system";
}

std::optional<Language> LanguageFromName(std::string_view name) {
  for (Language language : kLanguages)
    if (LanguageName(language) == name) return language;
  // Names compare exactly, so "EN" or "en-US" give nullopt.
  return std::nullopt;
}

Language ShownLanguage(Language choice, const std::vector<std::string>& systemLanguages) {
  if (choice != Language::System) return choice;
  for (const std::string& tag : systemLanguages) {
    // Cuts at the first '-' or '_', so "ru-RU" and "ru_RU" give "ru". A tag with neither is kept
    // whole, since substr takes npos as the rest.
    const std::string_view primary = std::string_view(tag).substr(0, tag.find_first_of("-_"));
    if (primary == "ru") return Language::Russian;
    if (primary == "en") return Language::English;
  }
  return Language::English;
}

}  // namespace varnak::ui
