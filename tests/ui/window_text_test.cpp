// The program's own words in the window: kept English with their values put in, and the
// language the desktop speaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "ui/language.h"
#include "ui/window_text.h"

namespace varnak {
namespace {

using ui::Language;

struct FillCase {
  const char* name;
  const char* pattern;
  std::vector<std::string> parts;
  const char* expected;
};

class FillIn : public testing::TestWithParam<FillCase> {};

TEST_P(FillIn, PutsEachPartInOnce) {
  const FillCase& c = GetParam();
  EXPECT_EQ(ui::FillIn(c.pattern, c.parts), c.expected);
}

// %1 through %9 name parts by number. A part's own text is not scanned again, a place past the
// last part stays as written, and %0 or a % not followed by a digit is plain text.
const FillCase kFillCases[] = {
    {"InOrder",           "Turn %1, %2",        {"120", "1850AD June"}, "Turn 120, 1850AD June"},
    {"ReorderedAndTwice", "%2 (%1) %2",         {"a", "b"},             "b (a) b"},
    // A save's nick that looks like a place for a part is shown as it is.
    {"PartHoldsAPlace",   "%1, turn %2",        {"%2%1", "7"},          "%2%1, turn 7"},
    {"NoSuchPart",        "%1 and %3",          {"a"},                  "a and %3"},
    {"NotAPlace",         "100% of %1 %0 %",    {"x"},                  "100% of x %0 %"},
    {"NinthPart",         "%9",                 {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
};
INSTANTIATE_TEST_SUITE_P(WindowText, FillIn, testing::ValuesIn(kFillCases), fixture::CaseName());

TEST(WindowText, EnglishPutsInTheWordsAndTheDataAlike) {
  // Parts can be program words, wrapped by ui::Word, or data from the save, and English puts both
  // in the same way. Plain keeps its text exactly as given, with %1 left unfilled.
  const ui::WindowText text{"%1, %2", {ui::Word("nobody"), "Brennus"}};
  EXPECT_EQ(text.English(), "nobody, Brennus");
  EXPECT_EQ(ui::WindowText::Plain("<b>%1</b>").English(), "<b>%1</b>");
  EXPECT_TRUE(ui::WindowText{}.Empty());
}

struct LanguageCase {
  const char* name;
  Language choice;
  std::vector<std::string> system;  // most wanted first, as the system lists them
  Language expected;
};

class ShownLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(ShownLanguage, FollowsTheChoiceOrTheSystem) {
  const LanguageCase& c = GetParam();
  EXPECT_EQ(ui::ShownLanguage(c.choice, c.system), c.expected);
}

// Under System, the first listed language that is Russian or English wins, matched on the part
// before - or _. A tag that only starts with ru, such as rue, is not Russian, and a list with
// neither language falls back to English. An explicit choice ignores the system list.
const LanguageCase kLanguageCases[] = {
    {"SystemRussian",          Language::System,  {"ru-RU", "en-US"}, Language::Russian},
    {"SystemRussianPosix",     Language::System,  {"ru_UA"},          Language::Russian},
    {"SystemEnglishFirst",     Language::System,  {"en-GB", "ru"},    Language::English},
    {"SystemUnspokenThenRu",   Language::System,  {"de-DE", "ru"},    Language::Russian},
    {"SystemNothingSpoken",    Language::System,  {"uk-UA", "de"},    Language::English},
    {"SystemNone",             Language::System,  {},                 Language::English},
    {"NotRussianByPrefix",     Language::System,  {"rue"},            Language::English},
    {"ChosenEnglishOnRussian", Language::English, {"ru-RU"},          Language::English},
    {"ChosenRussianOnEnglish", Language::Russian, {"en-US"},          Language::Russian},
};
INSTANTIATE_TEST_SUITE_P(Language, ShownLanguage, testing::ValuesIn(kLanguageCases), fixture::CaseName());

TEST(Language, IsKeptByNameAndAnUnknownNameIsNone) {
  // Every language survives a round trip through its name. The word Russian is not accepted as a
  // name and gives nullopt.
  for (Language language : ui::kLanguages) EXPECT_EQ(ui::LanguageFromName(ui::LanguageName(language)), language);
  EXPECT_EQ(ui::LanguageFromName("Russian"), std::nullopt);
}

}  // namespace
}  // namespace varnak
