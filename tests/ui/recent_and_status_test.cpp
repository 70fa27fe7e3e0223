// The list behind File > Open Recent, and the status bar's texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "ui/form_fixture.h"
#include "ui/format.h"
#include "ui/recent_files.h"
#include "ui/status_line.h"

namespace varnak {
namespace {

TEST(RecentFiles, NewestFirstOnceEachAtMostTen) {
  // The constructor keeps the first of a duplicate path and drops the empty path.
  ui::RecentFiles recent({"b.sav", "a.sav", "b.sav", ""});
  EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"b.sav", "a.sav"}));
  // Opening a listed path moves it to the front rather than adding it twice.
  recent.Opened("a.sav");
  EXPECT_EQ(recent.Paths(), (std::vector<std::string>{"a.sav", "b.sav"}));
  // 2 + 12 paths make 14; keeping ten leaves s11 down to s2, and s1, s0, a and b fall off.
  for (int i = 0; i < 12; ++i) recent.Opened("s" + std::to_string(i) + ".sav");
  ASSERT_EQ(recent.Paths().size(), ui::RecentFiles::kMax);
  EXPECT_EQ(recent.Paths().front(), "s11.sav");
  EXPECT_EQ(recent.Paths().back(), "s2.sav");
  std::vector<std::string> kept(12);
  for (int i = 0; i < 12; ++i) kept[static_cast<size_t>(i)] = std::to_string(i);
  // A longer list given at construction keeps its first ten, as the newest.
  EXPECT_EQ(ui::RecentFiles(kept).Paths(), std::vector<std::string>(kept.begin(), kept.begin() + 10));
}

TEST(RecentFiles, DropsTheSavesThatAreGoneAndNamesThem) {
  const std::string here = fixture::TempPath("recent-here.sav");
  fixture::WriteFile(here, {1});
  const std::string gone = fixture::TempPath("recent-gone.sav");
  // Removed first, so a file left by an earlier run cannot make it present.
  std::filesystem::remove(gone);
  ui::RecentFiles recent({gone, here, fixture::TempPath("")});
  // The dropped paths come back in their list order. The temp folder's own path is dropped as
  // well, as no save.
  EXPECT_EQ(recent.DropMissing(), (std::vector<std::string>{gone, fixture::TempPath("")}));
  EXPECT_EQ(recent.Paths(), std::vector<std::string>{here});
  // Nothing missing is left, so a second call drops nothing.
  EXPECT_TRUE(recent.DropMissing().empty());
}

TEST(StatusLine, NamesTheFileItsTurnAndDateAndTheLoadTime) {
  fixture::FormFixture f;
  EXPECT_FALSE(ui::StatusAfterLoad(f.Form, 5));  // nothing loaded yet
  f.Load(fixture::SaveFixture::Basic(), "status.sav");
  ASSERT_TRUE(f.Form.LastLoad().Ok);
  const std::optional<ui::StatusLine> line = ui::StatusAfterLoad(f.Form, 85);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->File, "status.sav");
  const GameModel& m = f.Form.Model();
  // The expected text adds the month only when the model has one.
  EXPECT_EQ(line->TurnAndDate.English(), "Turn " + std::to_string(m.CurrentTurn) + ", " + ui::PlainYear(m.CurrentYear) +
                                   (m.CurrentMonth.empty() ? "" : " " + m.CurrentMonth));
  EXPECT_EQ(line->LoadTime.English(), "Loaded in 85 ms");
  // This path cannot be opened, so the load fails; the status must then stay empty rather than
  // name the failed file.
  f.Host.NextFile = "/nonexistent/x.sav";
  f.Form.UserLoad();
  EXPECT_FALSE(ui::StatusAfterLoad(f.Form, 3));  // the window still shows status.sav
}

}  // namespace
}  // namespace varnak
