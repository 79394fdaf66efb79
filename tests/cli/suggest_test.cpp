// "did you mean": the closest names, and an answer at once however long the name asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/common.h"
#include "tests/support/cost.h"

namespace gc {
namespace {

using cli::did_you_mean;

TEST(DidYouMean, NamesTheClosest) {
  const std::vector<std::string> names = {"TableCommon_LoadFaction",
                                          "TableCommon_LoadFactionBoss",
                                          "build",
                                          "kickAllRole",
                                          "text_scdl",
                                          "text_scdl__vn",
                                          "dump",
                                          "dump"};
  const struct {
    const char* wanted;
    const char* says;
  } cases[] = {
      {"TableCommon_LoadFation", "; did you mean \"TableCommon_LoadFaction\"?"},  // not the one five edits off
      {"buidl", "; did you mean \"build\"?"},                                     // two neighbours swapped
      {"KICKALLROLE", "; did you mean \"kickAllRole\"?"},                         // case aside
      {"text_scd", "; did you mean \"text_scdl\" or \"text_scdl__vn\"?"},         // held by a longer name
      {"dum", "; did you mean \"dump\"?"},                                        // a name offered twice is named once
      {"zzzzzzzz", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(did_you_mean(c.wanted, names), c.says) << c.wanted;

  // Long names are still matched within their bound of edits, and not past it.
  const std::string long_name(16000, 'x');
  EXPECT_EQ(did_you_mean(long_name + "y", {long_name}), "; did you mean \"" + long_name + "\"?");
  EXPECT_EQ(did_you_mean(std::string(16000, 'y'), {long_name}), "");
}

// A name far longer than every candidate, or one of the same great length, costs about what an
// ordinary name does: a full table of edits costs thousands of times more here.
TEST(DidYouMean, ALongNameCostsNoMoreThanAShortOne) {
  std::vector<std::string> names;
  for (int i = 0; i < 2000; ++i) names.push_back("TableCommon_LoadSomething" + std::to_string(i));
  names.push_back(std::string(16000, 'x'));
  const std::string ordinary = "TableCommon_LoadSomethin";
  const std::string long_name = std::string(15999, 'x') + "y";
  EXPECT_LT(testing::cost_ratio([&] { did_you_mean(long_name, names); }, [&] { did_you_mean(ordinary, names); }), 15.0);
}

}  // namespace
}  // namespace gc
