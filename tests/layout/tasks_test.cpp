// The all-tasks screen (an accordion of categories and tasks beside the task pane) and the body-check screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/layout/screens.h"

namespace gc::layout {
namespace {

using namespace testing;

const std::string alltask = "sgamealltask/psinfo";
const std::string bodycheck = "sgamebodycheck/psinfo";

TEST(Tasks, EachScreenHoldsItsElementsAndVariants) {
  expect_census({alltask, 28, 2, 2, 0});
  expect_census({bodycheck, 12, 0, 0, 0});
  expect_off_sums(
      {alltask,
       {{"down 641",
         {"text_rwms_nr", "text_syhd", "text_syhd__vn", "text_rwnr_1", "text_rwnr_1__en", "text_rwnr_1__vn"}}}});
  std::set<std::string> lines{"text_shuoming"};
  for (int n = 1; n <= 8; ++n) lines.insert("text_xinxi" + std::to_string(n));
  expect_off_sums({bodycheck, {{"across 1135", lines}}});
}

// Both row templates of the accordion start on the list's corner; the sections step by their contents.
TEST(Tasks, NeighboursStandAtTheirStatedSteps) {
  for (const Step& s : std::vector<Step>{
           {alltask, "fenye_tableview", "ty_bt_yeqian_on", {0, 372, 0, 0, 0, -372}},
           {alltask, "ty_bt_yeqian_on", "ziyeqian_cell", {0, 10, 0, 0, 0, -10}},
           {alltask, "ziyeqian_cell", "mb_xuanxiang2_2", {0, 0, 5, 5, -10, 0}},
           {alltask, "ty_title_1_1", "ty_title_1_2", {147, -147, 0, 0, 0, 0}},
           {alltask, "ty_title_1_2", "ty_title_1_3", {109, -109, 0, 0, 0, 0}},
           {alltask, "ty_title_1_1", "text_rwms", {17, 4, 32, 25, -57, -21}},
           {alltask, "ty_title_1_2", "text_rwmb", {17, 4, 32, 25, -57, -21}},
           {alltask, "ty_title_1_3", "text_rwjl", {17, 4, 32, 25, -57, -21}},
           {alltask, "ty_qt_touxiangkuang", "rwjl_apply", {4, 4, 4, 4, -8, -8}},
           {alltask, "ty_bt_newbutton_2_1", "ty_bt_newbutton_1_1", {0, 0, 180, -180, 0, 0}},
           {alltask, "text_syhd", "text_syhd__en", {0, -20, 0, 0, 0, 19}},
           {alltask, "text_syhd", "text_syhd__vn", {-4, -11, 0, 26, -26, 15}},
           {alltask, "text_rwnr_1", "text_rwnr_1__en", {0, -18, 0, 0, 0, 18}},
           {bodycheck, "text_jieshao", "text_xinxi", {209, -209, 0, 0, 0, 0}},
       })
    expect_step(s);
  // The three headings share one style, as do the description and the goal.
  for (const char* name : {"text_rwmb", "text_rwjl"})
    EXPECT_EQ(differences(record(alltask, "text_rwms"), record(alltask, name)), std::set<std::string>{"pos"}) << name;
  EXPECT_EQ(differences(record(alltask, "text_rwms_nr"), record(alltask, "text_rwmb_nr")),
            std::set<std::string>{"pos"});
}

TEST(Tasks, VariantsOfTheCategoryAndTaskCaptions) {
  for (const Twin& t : std::vector<Twin>{{alltask, "text_syhd__en", {"pos", "fontSize"}},
                                         {alltask, "text_syhd__vn", {"pos"}},
                                         {alltask, "text_rwnr_1__en", {"pos", "fontSize"}},
                                         {alltask, "text_rwnr_1__vn", {"lineSpace"}}})
    expect_twin(t);
  const Descriptor& d = screen(alltask);
  EXPECT_EQ(find(d, "text_rwnr_1", "vn")->text->lineSpace, -5);
  EXPECT_EQ(find(d, "text_rwnr_1", "kr")->text->lineSpace, 0);
  EXPECT_EQ(find(d, "text_syhd", "en")->text->fontSize, 16);
  EXPECT_EQ(find(d, "text_rwnr_1", "en")->text->fontSize, 14);
  const Box& vn = find(d, "text_syhd", "vn")->pos;
  EXPECT_EQ((std::pair{vn.left, vn.left + vn.width}), (std::pair{136, 256}));
}

// Eight information lines in a grid of two columns 195 apart and four rows (steps 38, 40, 40), numbered
// across each row; every right-hand line stands 1 px lower than its left-hand neighbour.
TEST(Tasks, BodyCheckInformationGrid) {
  const int tops[] = {380, 418, 458, 498};
  for (int n = 1; n <= 8; ++n) {
    const int row = (n - 1) / 2, column = (n - 1) % 2;
    const Element& line = record(bodycheck, "text_xinxi" + std::to_string(n));
    EXPECT_EQ(line.pos.left, 377 + 195 * column) << n;
    EXPECT_EQ(line.pos.top, tops[row] + column) << n;
    EXPECT_EQ((std::pair{line.pos.width, line.pos.height}), (std::pair{195, 20})) << n;
    if (n > 1) {
      EXPECT_EQ(differences(record(bodycheck, "text_xinxi1"), line), std::set<std::string>{"pos"}) << n;
    }
  }
  // The information heading and the first two rows overlap the description block; both stand in the descriptor.
  const Box& desc = record(bodycheck, "text_shuoming").pos;
  for (const char* name : {"text_xinxi", "text_xinxi1", "text_xinxi2", "text_xinxi3", "text_xinxi4"}) {
    const Box& b = record(bodycheck, name).pos;
    EXPECT_LT(b.top, desc.top + desc.height) << name;
    EXPECT_GT(b.left + b.width, desc.left) << name;
  }
  for (const auto& [name, e] : screen(bodycheck))
    if (e.text) {
      EXPECT_EQ(e.text->fontSize, 20) << name;
      EXPECT_EQ(e.text->align, Align::left) << name;
    }
}

TEST(Tasks, NamesFoundOnlyAsWritten) {
  for (const Absent& a : std::vector<Absent>{
           {alltask, {"ty_bt_yeqian_off", "text_rwnr_2", "text_syhd__kr", "ty_title_1", "close_apply"}},
           {bodycheck, {"text_xinxi0", "text_xinxi9", "text_xinxi1__vn", "text_shuoming__en", "ty_bt_guanbi1"}},
       })
    expect_absent(a);
  EXPECT_FALSE(record(alltask, "zi_renwu_hei").is_text());
  EXPECT_FALSE(record(bodycheck, "mb_shezhi_4_1").is_text());
}

}  // namespace
}  // namespace gc::layout
