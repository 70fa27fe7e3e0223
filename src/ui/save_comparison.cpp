/*
 * Reads two saves through one window for comparison, keeping for each its digest, figures and map,
 * and orders a read pair by turn, then by file time.
 */
#include "ui/save_comparison.h"

#include <utility>

#include "ui/form.h"
#include "ui/history_reader.h"
#include "ui/save_history_text.h"

namespace varnak::ui {

ComparisonRead ReadComparison(const std::string& a, const std::string& b, TextEncoding encoding) {
  // One window loads both saves in turn; of each only what the comparison shows stays.
  FileListHost host;
  TForm1 form(host);
  // Chosen once, before both loads, so both saves' texts use it.
  form.UserChooseEncoding(encoding);
  MapKeeper keeper;
  ComparisonRead read;
  SaveComparison comparison;
  for (auto [file, side] : {std::pair{&a, &comparison.A}, std::pair{&b, &comparison.B}}) {
    host.File = *file;
    form.UserLoad();
    const LoadStatus& load = form.LastLoad();
    if (!load.Ok) {
      // Returns with no Comparison set, and `b` is then never loaded.
      read.Error = load.Error.value_or("The file \"" + *file + "\" did not load.");
      return read;
    }
    side->Digest = DigestOfShownSave(form, *file, form.LastLoadModified());
    side->Figures = FiguresOfShownSave(form);
    if (const PlotCodes* codes = ShownPlotCodes(form)) side->Map = keeper.Keep(*codes);
  }
  read.Comparison = std::move(comparison);
  return read;
}

void PutEarlierFirst(SaveComparison& comparison) {
  const SaveDigest& a = comparison.A.Digest;
  const SaveDigest& b = comparison.B.Digest;
  // E.g. A at turn 90 and B at turn 87 swap; equal turns and equal times keep the given order.
  if (b.Turn < a.Turn || (b.Turn == a.Turn && b.Modified < a.Modified)) std::swap(comparison.A, comparison.B);
}

}  // namespace varnak::ui
