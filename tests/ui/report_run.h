// One run of varnak-report's command line, as the tests of its many-save modes see it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/window_report.h"

namespace varnak {

struct ReportRun {
  int status;
  std::string out, err;
};

inline ReportRun Report(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = app::RunReport(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace varnak
