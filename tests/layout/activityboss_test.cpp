// The boss activity screens: the boss page, the daily first-kill pop-up, the forbidden-area log and the
// cross-server ranking.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/layout/screens.h"

namespace gc::layout {
namespace {

using namespace testing;

// Pins the stored layout of four boss screens, each named by the path under which the helpers look
// it up. Tables of expected counts, sums, steps and shared styles go row by row to the expect_
// helpers, while single relations between two boxes are worked out from their records in place.
// Box changes run top, bottom, left, right, width, height. The sums, steps and stacks describe the
// same boxes from different sides and have to be changed together.
const std::string boss = "sgameactivityboss/psinfo";
const std::string firstkill = "sgameactivityboss/firstkill";
const std::string forbidden = "sgameactivityboss/forbiddenlog";
const std::string rank = "sgameactivityboss/kuafubossrank";

TEST(ActivityBoss, EachScreenHoldsItsElementsAndVariants) {
  // Only the boss page has variants: its 2 stands for text_ljqw__en and text_shuoming1__en, both
  // checked below.
  for (const Census& c : std::vector<Census>{
           {boss, 15, 2, 0, 0}, {firstkill, 17, 0, 0, 0}, {forbidden, 19, 0, 0, 0}, {rank, 23, 0, 0, 0}})
    expect_census(c);
  // An empty list is a claim too: no box on that screen may miss the frame's sums. Steps that
  // cancel out carry an odd sum along, which is why text_tishi and text_tishi1 both come to 639
  // and text_fuwuqi1 and text_fuwuqi2 both to 1135.
  for (const OffSums& o : std::vector<OffSums>{
           {boss, {}},
           {firstkill, {}},
           {forbidden, {{"down 639", {"text_tishi", "text_tishi1"}}}},
           {rank, {{"across 1135", {"text_gerenpaihangbang", "text_fuwuqi1", "text_fuwuqi2"}}}},
       })
    expect_off_sums(o);
  // Sharing a rectangle lets one step speak for both elements: the 4 px inset of wupin_apply in
  // wupinkuang_cell holds for ty_qt_touxiangkuang as well.
  for (const Stack& s : std::vector<Stack>{{boss, {"nuqishuijing_di", "nuqishuijing_shui"}},
                                           {boss, {"text_ljqw", "text_ljqw__en"}},
                                           {rank, {"wupinkuang_cell", "ty_qt_touxiangkuang"}}})
    expect_stack(s);
}

TEST(ActivityBoss, NeighboursStandAtTheirStatedSteps) {
  // A pair such as 73, -73 is a pure move down, since top gains what bottom loses. Where the size
  // changes as well, the three numbers of a direction still cancel: nuqishuijing_di lies 29 and 17
  // px inside nuqishuijing_kong and is 46 px shorter. In firstkill, text_wenben_6 stands 134 px
  // below text_wenben_3, and with the 25 px lines that leaves 84 px between the end of one group
  // and the start of the next.
  for (const Step& s : std::vector<Step>{
           {boss, "nuqishuijing_kong", "nuqishuijing_di", {29, 17, 14, 14, -28, -46}},
           {boss, "icon_meirishousha", "icon_paihangbang", {5, -1, 81, -83, 2, -4}},
           {boss, "icon_paihangbang", "icon_shangdian", {-4, 2, 83, -83, 0, 2}},
           {firstkill, "text_wenben_1", "text_wenben_2", {130, -130, 0, 0, 0, 0}},
           {firstkill, "text_wenben_3", "text_wenben_6", {134, -134, 0, 0, 0, 0}},
           {firstkill, "text_wenben_10", "text_wenben_9", {39, -39, 0, 0, 0, 0}},
           {firstkill, "touxiangkuang_cell", "ty_qt_touxiangkuang", {0, 2, 13, 15, -28, -2}},
           {firstkill, "ty_qt_touxiangkuang", "wupin_apply", {4, 4, 4, 4, -8, -8}},
           {forbidden, "left_tableview", "heng_cell", {0, 204, -1, -1, 2, -204}},
           {forbidden, "right_tableview", "wenben_cell", {5, 237, 0, 0, 0, -242}},
           {forbidden, "wenben_cell", "text_wenben", {0, -7, 0, 0, 0, 7}},
           {forbidden, "ty_qt_touxiangkuang", "wupin_apply", {3, 3, 3, 3, -6, -6}},
           {forbidden, "mb_fmjl_2", "mb_fmjl_2_1", {0, 0, 321, -321, 0, 0}},
           {forbidden, "text_tishi", "text_tishi1", {0, 0, 322, -322, 0, 0}},
           {rank, "gerenpaihangbang_tableview", "liebiao_cell", {0, 296, 0, 0, 0, -296}},
           {rank, "liebiao_cell", "mb_rank_1", {-1, -1, -1, -1, 2, 2}},
           {rank, "wupinkuang_cell", "wupin_apply", {4, 4, 4, 4, -8, -8}},
           {rank, "text_gerenpaihangbang2", "text_gerenpaihangbang1", {24, -24, 0, 0, 0, 0}},
           {rank, "text_paiming1", "text_paiming", {73, -73, 0, 0, 0, 0}},
           {rank, "text_wangjiaming1", "text_wangjiaming2", {73, -73, 3, -3, 0, 0}},
           {rank, "text_fuwuqi1", "text_fuwuqi2", {73, -73, 2, -2, 0, 0}},
           {rank, "text_benzhoufumobi1", "text_benzhoufumobi2", {73, -73, 2, -2, 0, 0}},
       })
    expect_step(s);
  // The first-kill groups: three lines 25 px apart under each heading.
  for (const auto& [from, to] : std::vector<std::pair<int, int>>{{3, 4}, {4, 5}, {6, 7}, {7, 8}})
    expect_step(
        {firstkill, "text_wenben_" + std::to_string(from), "text_wenben_" + std::to_string(to), {25, -25, 0, 0, 0, 0}});
}

TEST(ActivityBoss, StylesRepeatAlongEachColumnAndGroup) {
  // One row compares a model element with others on the same screen; they may differ in their box
  // and in nothing else, so a style change has to reach the whole group.
  struct Same {
    std::string path, model;
    std::vector<std::string> names;
  };
  for (const Same& s : std::vector<Same>{
           {rank, "text_paiming1", {"text_wangjiaming1", "text_fuwuqi1", "text_benzhoufumobi1", "text_jiangli1"}},
           {rank, "text_paiming", {"text_wangjiaming2", "text_fuwuqi2", "text_benzhoufumobi2"}},
           {rank, "text_gerenpaihangbang2", {"text_gerenpaihangbang1"}},
           {firstkill, "text_wenben_1", {"text_wenben_2"}},
           {firstkill,
            "text_wenben_3",
            {"text_wenben_4", "text_wenben_5", "text_wenben_6", "text_wenben_7", "text_wenben_8", "text_wenben_9",
             "text_wenben_10"}},
           {forbidden, "text_tishi", {"text_tishi1"}},
           {forbidden, "text_jsjl", {"text_jlzl"}},
       })
    for (const std::string& name : s.names)
      EXPECT_EQ(differences(record(s.path, s.model), record(s.path, name)), std::set<std::string>{"pos"})
          << s.path << " " << name;
  // These three texts belong to none of the groups above, so their values are pinned directly.
  EXPECT_EQ(record(forbidden, "text_wenben").text->lineSpace, 2);
  EXPECT_EQ(record(boss, "text_nuqi").text->lineSpace, 8);
  EXPECT_EQ(record(boss, "zi_hunpo_count").text->color, (Color{255, 255, 232}));
}

TEST(ActivityBoss, EnglishVariantsOfTheBottomLine) {
  expect_twin({boss, "text_ljqw__en", {"fontSize"}});
  // The empty set means that this variant equals its base in every field, its box included.
  expect_twin({boss, "text_shuoming1__en", {}});
  const Descriptor& d = screen(boss);
  EXPECT_EQ(find(d, "text_ljqw", "en")->text->fontSize, 18);
  // There is no text_ljqw__vn, so Vietnamese falls back to the plain record and its size of 20.
  EXPECT_EQ(find(d, "text_ljqw", "vn")->text->fontSize, 20);
  // As this variant and its base have the same content, only the name of the record taken can show
  // that English gets its own one.
  expect_taken({boss, "text_shuoming1", "en", "text_shuoming1__en"});
  expect_taken({boss, "text_shuoming1", "vn", "text_shuoming1"});
}

TEST(ActivityBoss, PanelsStandOffCentreAsStored) {
  const Box &log = record(forbidden, "ty_mb_new_mianban_4").pos, &ranking = record(rank, "ty_mb_new_mianban_2").pos;
  // The panel's centre is off by half the difference of the margins: (235 - 197) / 2 = 19 px to
  // the left here, and (128 - 102) / 2 = 13 px for the ranking. Evening out the margins would
  // break the test.
  EXPECT_EQ((std::pair{log.left, log.right}), (std::pair{197, 235}));
  EXPECT_EQ((std::pair{ranking.left, ranking.right}), (std::pair{102, 128}));
  // The header captions read centred on their bars within 3 px, though the left one is wider than its bar.
  for (const auto& [caption, bar] :
       std::vector<std::pair<std::string, std::string>>{{"text_jsjl", "mb_fmjl_2"}, {"text_jlzl", "mb_fmjl_2_1"}})
    EXPECT_LE(std::abs(centre2_x(record(forbidden, caption).pos) - centre2_x(record(forbidden, bar).pos)), 6)
        << caption;
  // An exactly centred caption would stick out 19 px on each side of the bar; the 3 px allowed
  // above make that 16 to 22.
  EXPECT_EQ(record(forbidden, "text_jsjl").pos.width - record(forbidden, "mb_fmjl_2").pos.width, 38);
  // The first-kill close stands 50 px inside its panel's right edge.
  const Box &panel = record(firstkill, "mb_meirishousha").pos, &close = record(firstkill, "bt_guanbi").pos;
  // Both right edges are taken as left plus width, so the stored right margins play no part in
  // this distance.
  EXPECT_EQ(panel.left + panel.width - (close.left + close.width), 50);
}

TEST(ActivityBoss, NamesFoundOnlyAsWritten) {
  // text_wenben_0 and text_wenben_11 lie just outside the run from 1 to 10. On the ranking, the
  // second row's rank is plain text_paiming, not text_paiming2, and the row has no text_jiangli2,
  // which is why its style group above is one name shorter than the first row's.
  for (const Absent& a : std::vector<Absent>{
           {boss, {"text_ljqw__vn", "text_shuoming1__vn", "text_shuoming", "nuqishuijing"}},
           {firstkill, {"text_wenben_11", "text_wenben_0", "ty_bt_guanbi", "close_apply"}},
           {forbidden, {"buttonview", "close_apply", "text_wenben1", "text_tishi2"}},
           {rank, {"text_jiangli2", "text_paiming2", "close_apply", "ty_bt_guanbi9"}},
       })
    expect_absent(a);
  // Both names start with zi_, yet only the first is a text, so the prefix cannot stand in for
  // is_text().
  EXPECT_TRUE(record(boss, "zi_hunpo_count").is_text());
  EXPECT_FALSE(record(rank, "zi_diyi").is_text());
}

}  // namespace
}  // namespace gc::layout
