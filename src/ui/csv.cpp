#include "ui/csv.h"

namespace varnak::ui {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An optional sign, digits, at most one '.': what a spreadsheet reads as the number it is.
bool IsNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  bool digit = false, point = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// Spreadsheets take a cell that begins so for a formula; some drop a leading tab or
// carriage return as they read the file and then find the formula behind it.
bool ReadsAsFormula(std::string_view cell) {
  const std::string_view text = WithoutPadding(cell);
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
         !IsNumber(text);
}

}  // namespace

std::string_view WithoutPadding(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

CsvRecord& CsvRecord::operator<<(std::string_view cell) {
  if (!first_) out_ += ',';
  first_ = false;
  const bool quoted = cell.find_first_of(",\"\r\n") != std::string_view::npos;
  if (quoted) out_ += '"';
  if (ReadsAsFormula(cell)) out_ += '\'';
  for (const char c : cell) {
    if (c == '"') out_ += '"';
    out_ += c;
  }
  if (quoted) out_ += '"';
  return *this;
}

}  // namespace varnak::ui
