// The window's pages, one row each: everything the window and its front ends need to
// know about a page is in its row (the Qt builder sits beside it in the Qt layer, in
// pages_table.cpp there). Adding a page is its view, its Qt page and one row here.
#pragma once

#include <span>
#include <variant>

#include "analysis/viewer.h"
#include "ui/controls.h"

namespace varnak::ui {

class TForm1;

// The pages, in the order the window shows them; every front end takes the order from
// PageTable().
enum PageId : int {
  kBasePage, kMapPage, kLeadersPage, kTeamsPage, kReplayPage, kGraphPage, kPlayerLogPage,
  kReloadsPage, kPlayerPage, kOrdoPage, kAttitudesPage, kTerrainPage,
  kWorldPage, kCitiesPage,  // beyond the design: the map and the list of cities
  kHistoryPage,             // the saves the window has read as one history
  kComparePage              // and two saves side by side
};
inline constexpr int kPageCount = kComparePage + 1;

// When a save lets its reader see a page (analysis/viewer.h decides the rules).
enum class PageShown {
  Always,
  WithAnalysis,          // the analysis pages
  WithAnalysisUnrestricted,  // an analysis page that a restricted view hides too
  WithHistory,  // whatever the save: while the window holds saves read as one history
  WithComparison,  // whatever the save: while the window holds two saves compared
};

// A control of a page beyond the design. The design's controls are visited in the
// design's order; these follow, page by page, so that what is added stays last.
using ControlMember =
    std::variant<SelectControl TForm1::*, MapControl TForm1::*, GridControl TForm1::*, ListControl TForm1::*,
                 SliderControl TForm1::*, ButtonControl TForm1::*, LabelControl TForm1::*>;
struct PageControl {
  const char* Name;
  ControlMember Member;
};

struct PageRow {
  PageId Id;
  // The design's caption as it stands; a page beyond the design's has the program's own
  // words, marked (ui/window_text.h), which the desktop shows translated.
  const char* Caption;
  bool BeyondDesign;  // placed after the design's pages
  PageShown Shown;
  // Writes the page from the model and the controls, on every load; nothing where
  // another page's view writes this one too (Leaders and Teams are one view).
  void (TForm1::*View)();
  // Whether the view writes texts of the save: a change of code page runs it again.
  bool ShowsSaveTexts;
  std::span<const PageControl> Controls;  // pages beyond the design only
};

// Every page, in page order.
std::span<const PageRow> PageTable();

// Whether the save `viewer` reads lets its reader see `page`, the window holding a
// history of saves read or not, and two saves compared or not.
inline bool ShownTo(const PageRow& page, const Viewer& viewer, bool historyHeld, bool comparisonHeld) {
  switch (page.Shown) {
    case PageShown::Always: return true;
    case PageShown::WithAnalysis: return viewer.AnalysisPages();
    case PageShown::WithAnalysisUnrestricted: return viewer.WorldPages();
    case PageShown::WithHistory: return historyHeld;
    case PageShown::WithComparison: return comparisonHeld;
  }
  return true;
}

// Whether the page shows the one save loaded: the report of a save lists those pages and
// their controls only, not what the desktop has read besides.
inline bool OfTheSave(const PageRow& page) {
  return page.Shown != PageShown::WithHistory && page.Shown != PageShown::WithComparison;
}

}  // namespace varnak::ui
