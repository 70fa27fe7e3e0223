// The language the desktop speaks: the user's choice (View > Language), kept between
// runs by name, and what the choice "System" means on this machine.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnak::ui {

enum class Language { System, English, Russian };
inline constexpr std::array<Language, 3> kLanguages = {Language::System, Language::English, Language::Russian};

// The name a choice is kept under: "system", "en", "ru".
std::string_view LanguageName(Language language);
std::optional<Language> LanguageFromName(std::string_view name);

// The language shown for `choice`: English or Russian. System takes the first of the
// system's languages (most wanted first, "ru-RU", "ru_RU" or "ru") that the program
// speaks, and English when it speaks none of them.
Language ShownLanguage(Language choice, const std::vector<std::string>& systemLanguages);

}  // namespace varnak::ui
