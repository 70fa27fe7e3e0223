// The one CSV writer of the program (RFC 4180, UTF-8): the desktop's Copy and Export,
// `varnak-report --export`, `--table` and `--history --csv` all write through it, so that
// every CSV keeps the same rules.
//
// A save's texts come from whoever wrote the save, and organisers open the CSV of a
// stranger's save in a spreadsheet: a cell that the spreadsheet would evaluate as a
// formula is written with an apostrophe in front, which makes it show the text.
#pragma once

#include <string>
#include <string_view>

namespace varnak::ui {

// `text` without the blanks that the window's fixed formats pad numbers and dates with:
// a spreadsheet wants the values.
std::string_view WithoutPadding(std::string_view text);

// One record: the cells separated by commas, ended by CRLF when the record goes out of
// scope. A cell is written as given, quoted when it holds a comma, a quote or a line
// break; when, without its padding, it begins with '=', '+', '-', '@', a tab or a
// carriage return and is no number (an optional sign, digits, at most one '.'), an
// apostrophe goes in front of it.
class CsvRecord {
 public:
  explicit CsvRecord(std::string& out) : out_(out) {}
  CsvRecord(const CsvRecord&) = delete;
  CsvRecord& operator=(const CsvRecord&) = delete;
  ~CsvRecord() { out_ += "\r\n"; }
  CsvRecord& operator<<(std::string_view cell);

 private:
  std::string& out_;
  bool first_ = true;
};

}  // namespace varnak::ui
