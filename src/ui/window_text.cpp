/*
 * Fills a WindowText's pattern with its parts' own texts, giving the English form without any
 * translation.
 */
#include "ui/window_text.h"

namespace varnak::ui {

std::string FillIn(std::string_view pattern, const std::vector<std::string>& parts) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // `n` stays at parts.size() unless the next character is 1 to 9, and "%1" maps to parts[0].
    // With two parts, "%3" is copied as it stands.
    const size_t n = next >= '1' && next <= '9' ? static_cast<size_t>(next - '1') : parts.size();
    if (pattern[i] == '%' && n < parts.size()) {
      out += parts[n];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string WindowText::English() const {
  std::vector<std::string> parts;
  parts.reserve(Parts.size());
  for (const TextPart& part : Parts) parts.push_back(part.Text);
  return FillIn(Pattern, parts);
}

}  // namespace varnak::ui
