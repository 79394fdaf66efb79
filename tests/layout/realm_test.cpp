// The realm screens: stage, elixir and cultivation pages, the compose pop-up, the skill tree, the skill
// subfolder's stage block and the unlock screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

#include "tests/layout/screen_cases.h"

namespace gc::layout {
namespace {

using namespace testing;

// Paths are given without the local_res/gui/ prefix. Two files share the name mainpsinfo and
// differ by folder only: stage and skill_stage.
const std::string stage = "sgamemilitaryrank/mainpsinfo";
const std::string elixir = "sgamemilitaryrank/xiandan";
const std::string cultivation = "sgamemilitaryrank/xiuwei";
const std::string compose = "sgamemilitaryrank/composetip";
const std::string tree = "sgamemilitaryrank/skillpsinfo";
const std::string skill_stage = "sgamemilitaryrank/skill/mainpsinfo";
const std::string unlock = "sgamemilitaryrank/xianmounlock/psinfo";

// The stage block that the realm stage page and the skill subfolder share.
const Sums stage_block_sums{{"text_jieduantitle1", v639}, {"text_shuxing1", h1135}, {"text_shuxing2", h1135},
                            {"text_shuxing3", h1135},     {"text_shuxing4", h1135}, {"text_shuxing5", h1135},
                            {"text_shuxing6", h1135}};
// Each entry is a text colour with the font sizes that occur in it. Both pages with the stage
// block use this one object, so a change here alters what is expected of both.
const SizesByColour stage_block_palette{{{80, 55, 4}, {16}}, {{144, 71, 25}, {16}}};

class RealmShape : public ::testing::TestWithParam<Shape> {};

TEST_P(RealmShape, ElementCountBoxesStoredOneOffAndPalette) { expect_shape(GetParam()); }

// A row gives the path, the number of elements, the boxes whose sums miss the frame's 640 and
// 1136, and the palette. An empty sums list, as for unlock, states that there are none. The last
// argument turns the path into a test name: GoogleTest accepts only letters, digits and
// underscores there, and the folder has to count, as two paths end in mainpsinfo.
INSTANTIATE_TEST_SUITE_P(
    Realm, RealmShape,
    ::testing::Values(
        Shape{stage, 13, stage_block_sums, stage_block_palette},
        Shape{elixir,
              11,
              {{"text_zongzhanli", h1135}, {"text_sxshangxian_2", v639}, {"text_shangxianshuoming", h1135}},
              {{{80, 55, 4}, {16, 20}}, {{144, 71, 25}, {16, 18}}}},
        Shape{cultivation,
              52,
              {{"zi_xiaofenye", v639},
               {"zi_xiaofenye__en", v639},
               {"text_shuoming", v639},
               {"zi_hecheng", h1135},
               {"zi_baocun", h1135},
               {"zi_fangqi", h1135},
               {"zi_chongsui", h1135}},
              {{{80, 55, 4}, {20}},
               {{132, 61, 15}, {20}},
               {{144, 71, 25}, {16, 20}},
               {{234, 79, 26}, {18}},
               {{234, 144, 28}, {16}},
               {{246, 245, 232}, {20}}}},
        Shape{compose,
              22,
              {{"zi_title", {641, 1135}}, {"text_hecheng1", v639}, {"text_hecheng2", v639}},
              {{{40, 207, 40}, {14}},
               {{80, 55, 4}, {20}},
               {{132, 61, 15}, {20}},
               {{144, 71, 25}, {20}},
               {{246, 245, 232}, {14, 20}}}},
        Shape{tree,
              67,
              {{"text_tishi", {639, 1137}},
               {"text_tishi__en", {639, 1137}},
               {"text_tishi__vn", {639, 1137}},
               {"text_on_nr", h1137},
               {"text_on_nr__en", h1137},
               {"text_on_nr__vn", h1137},
               {"text_off_nr", h1135},
               {"text_off_nr__en", h1135},
               {"text_off_nr__vn", h1135},
               {"text_yijihuo_title__en", v639},
               {"text_jingjie_name__en", {639, 1135}}},
              {{{144, 71, 25}, {20}}, {{246, 245, 232}, {16, 20}}}},
        Shape{skill_stage, 11, stage_block_sums, stage_block_palette},
        Shape{unlock,
              24,
              {},
              {{{205, 240, 255}, {16}}, {{234, 144, 28}, {20}}, {{246, 245, 232}, {20}}, {{254, 235, 193}, {16}}}}),
    [](const auto& instance) { return case_name(instance.param.path); });

// --- variants and look pairs: which fields each changes ------------------------------------------------------

TEST(RealmScreens, VariantsChangeOnlyWhatTheyStateAndKeepTheRestOfTheirBase) {
  // Each row names two records, the fields in which they differ and, in many rows, the font size
  // of the second. The list is meant to be exact, so an empty one says that the twin repeats its
  // base, as text_on_nr__vn does. Rows between two variants close the triangle: text_chongsui__vn
  // changes pos, text_chongsui__kr changes pos and fontSize, and the two differ in fontSize alone,
  // which means that they share one box.
  const ScreenCases<Differs> cases{
      {elixir, {{"text_shuxing", "text_shuxing__vn", {"pos", "fontSize"}, 22}}},
      {cultivation,
       {{"text_bigtitle", "text_bigtitle__en", {"pos", "fontSize", "lineSpace"}, 14},
        {"text_bigtitle", "text_bigtitle__vn", {"pos", "lineSpace"}, 20},
        {"zi_xiaofenye", "zi_xiaofenye__en", {"pos"}, 20},
        {"text_chongsui", "text_chongsui__vn", {"pos"}, 20},
        {"text_chongsui", "text_chongsui__kr", {"pos", "fontSize"}, 18},
        {"text_chongsui__vn", "text_chongsui__kr", {"fontSize"}}}},
      {compose, {{"zi_fenyetitle", "zi_fenyetitle__en", {"fontSize", "lineSpace"}, 18}}},
      {tree,
       {{"text_tishi", "text_tishi__en", {"color", "fontSize", "lineSpace"}, 14},
        {"text_tishi", "text_tishi__vn", {"color"}, 16},
        {"text_tishi__en", "text_tishi__vn", {"fontSize", "lineSpace"}},
        {"mb_xm_1", "mb_xm_1__en", {"pos"}},
        {"text_jihuoanniu", "text_jihuoanniu__en", {"pos", "lineSpace"}, 16},
        {"text_jihuoanniu_2", "text_jihuoanniu_2__en", {"pos", "lineSpace"}, 16},
        {"text_jihuoanniu_3", "text_jihuoanniu_3__en", {"pos", "lineSpace"}, 16},
        {"text_jihuoanniu", "text_jihuoanniu__vn", {"fontSize"}, 20},
        {"text_jingjie_name", "text_jingjie_name__en", {"pos", "fontSize", "lineSpace"}, 16},
        {"text_jingjie_name", "text_jingjie_name__vn", {"pos"}, 20},
        {"text_yijihuo_title", "text_yijihuo_title__en", {"pos", "fontSize", "lineSpace"}, 16},
        {"text_yijihuo_title", "text_yijihuo_title__vn", {}},
        {"text_on_nr", "text_on_nr__en", {"fontSize", "lineSpace"}, 16},
        {"text_off_nr", "text_off_nr__en", {"pos", "fontSize", "lineSpace"}, 16},
        {"text_on_nr", "text_on_nr__vn", {}},
        {"text_off_nr", "text_off_nr__vn", {}},
        // the tab's two captions: another box and the other colour
        {"text_on_nr", "text_off_nr", {"pos", "color"}}}},
      {skill_stage, {{"text_jieduanshuoming", "text_jieduanshuoming__en", {"pos", "fontSize", "lineSpace"}, 14}}},
      {unlock,
       {{"text_jingjie_title", "text_jingjie_title__en", {"fontSize"}, 16},
        {"text_jingjie_title", "text_jingjie_title__vn", {"fontSize"}, 22},
        {"text_jineng_title", "text_jineng_title__en", {"fontSize"}, 16},
        {"text_jineng_title", "text_jineng_title__vn", {"fontSize"}, 22},
        {"text_jingjie_shuoming", "text_jingjie_shuoming__en", {"pos", "fontSize", "lineSpace"}, 14},
        {"text_jingjie_shuoming", "text_jingjie_shuoming__vn", {"pos", "fontSize", "lineSpace"}, 18},
        {"text_jineng_shuoming", "text_jineng_shuoming__en", {"pos", "fontSize", "lineSpace"}, 14},
        {"text_jineng_shuoming", "text_jineng_shuoming__vn", {"pos", "fontSize", "lineSpace"}, 18},
        {"text_jingjiename", "text_jingjiename__en", {"pos", "fontSize"}, 14},
        {"text_jingjiename", "text_jingjiename__vn", {"pos"}, 16},
        {"text_anniu", "text_anniu__en", {"pos", "fontSize", "lineSpace"}, 16},
        {"text_anniu", "text_anniu__vn", {"pos", "lineSpace"}, 20},
        {"text_anniu__en", "text_anniu__vn", {"fontSize", "lineSpace"}},
        {"text_jingjie_title", "text_jineng_title", {"pos"}},
        {"text_jingjie_shuoming", "text_jineng_shuoming", {"pos"}}}},
  };
  // The table is grouped by screen path, so a new pair goes under its path and needs no new test.
  expect_all(cases, expect_differs);
}

// --- boxes related by a fixed shift ----------------------------------------------------------------------------

TEST(RealmScreens, RecordsThatRepeatAnotherAtAFixedShift) {
  // The two numbers are the shift from the first record to the second, to the right and downwards,
  // so -4 moves a box up. Rows can form a chain: compose to save is 175, then 111 and 110, which
  // puts the last button 396 px right of the first. The table has to agree with the one above: a
  // pair that does not list pos there can only stand here with 0, 0, as text_tishi and
  // text_tishi__en do.
  const ScreenCases<Moved> cases{
      {elixir, {{"text_shuxing", "text_shuxing__vn", 0, -4}}},
      {cultivation,
       {// looks stacked on one rectangle
        {"bt_jj4_2_on", "bt_jj4_2_off", 0, 0},
        {"bt_jj4_1_on", "bt_jj4_1_off", 0, 0},
        {"qt_jj4_8", "qt_jj4_9", 0, 0},
        {"qt_jj4_1", "qt_jj4_6", 0, 0},
        {"qt_jj4_1_1", "qt_jj4_6_1", 0, 0},
        // the two arrows are two elements a pixel apart
        {"ty_qt_xiangshangjiantou", "ty_qt_xiangxiajiantou", 0, 1},
        // the new-attribute column repeats the current one 397 px right
        {"shuxing_tableview1", "shuxing_tableview2", 397, 0},
        {"shuxing_cell1", "shuxing_cell2", 397, 0},
        {"tetx_shuxing_nr1", "tetx_shuxing_nr2", 397, 0},
        {"qt_jj4_1", "qt_jj4_1_1", 397, 0},
        {"qt_jj4_6", "qt_jj4_6_1", 397, 0},
        {"text_yuanzhanli", "text_xinzhanli", 396, 0},
        // the bottom buttons: compose 175 px left of save, then steps of 111 and 110
        {"ty_bt_newbutton_1_2_3", "ty_bt_newbutton_1_2", 175, 0},
        {"ty_bt_newbutton_1_2", "ty_bt_newbutton_1_2_1", 111, 0},
        {"ty_bt_newbutton_1_2_1", "ty_bt_newbutton_1_2_2", 110, 0},
        {"text_chongsui", "text_chongsui__vn", -13, 0},
        {"text_chongsui", "text_chongsui__kr", -13, 0}}},
      {compose,
       {{"ty_bt_yeqian_on", "ty_bt_yeqian_off", 0, 0},
        {"ty_qt_touxiangkuang_1", "ty_qt_touxiangkuang_2", 176, 0},
        {"hechengwupin_apply1", "hechengwupin_apply2", 176, 0},
        {"text_hecheng1", "text_hecheng2", 176, 0},
        {"ty_bt_newbutton_1_1", "ty_bt_newbutton_2_1", 169, 0},
        {"zi_fenyetitle", "zi_fenyetitle__en", 0, 0}}},
      {tree,
       {{"text_jingjie_name", "text_jingjie_name__vn", 0, -3},
        {"text_tishi", "text_tishi__en", 0, 0},
        {"text_tishi", "text_tishi__vn", 0, 0},
        {"text_on_nr", "text_on_nr__en", 0, 0},
        {"text_jihuoanniu", "text_jihuoanniu__vn", 0, 0}}},
      {skill_stage, {{"text_jieduanshuoming", "text_jieduanshuoming__en", 0, -4}}},
      {unlock,
       {{"bt_jj1_on_2", "bt_jj1_on_3", 0, 0},
        {"text_jingjie_title", "text_jineng_title", 381, 0},
        {"text_jingjie_shuoming", "text_jingjie_shuoming__en", 0, -7},
        {"text_jingjie_shuoming", "text_jingjie_shuoming__vn", 0, -7},
        {"text_jineng_shuoming", "text_jineng_shuoming__en", 0, -7},
        {"text_jineng_shuoming", "text_jineng_shuoming__vn", 0, -7},
        {"text_jingjiename", "text_jingjiename__en", 0, -3},
        {"text_jingjiename", "text_jingjiename__vn", 0, -2},
        {"text_anniu", "text_anniu__en", 0, -3},
        {"text_anniu", "text_anniu__vn", 0, -3}}},
  };
  expect_all(cases, expect_moved);
}

// --- the stage block, shared by the realm stage page and the skill subfolder ----------------------------------

TEST(RealmScreens, AttributeGridRunsDownEachColumnFirst) {
  for (const std::string& path : {stage, skill_stage}) {
    const Descriptor d = shipped(path);
    for (int n = 1; n <= 6; ++n) {
      const Element e = at(d, "text_shuxing" + std::to_string(n));
      const int column = (n - 1) / 2, row = (n - 1) % 2;
      // 189 wide at a 130 step: neighbours overlap by 59 px, stored as they are (each one short on the right)
      EXPECT_EQ(e.pos, (Box{264 + 22 * row, 353 - 22 * row, 613 + 130 * column, 333 - 130 * column, 189, 23}))
          << path << " text_shuxing" << n;
      EXPECT_EQ(e.text, at(d, "text_shuxing1").text) << path << " text_shuxing" << n;
    }
  }
}

TEST(RealmScreens, SkillStageBlockRepeatsTheRealmStagePage) {
  // Only the eight records of the shared block are compared; the pages differ elsewhere. The stage
  // page has text_jieduanshuoming__vn, for example, and the skill page does not.
  const Descriptor realm = shipped(stage), skill = shipped(skill_stage);
  for (const char* name : {"text_jieduantitle1", "qt_jj2_5", "text_shuxing1", "text_shuxing2", "text_shuxing3",
                           "text_shuxing4", "text_shuxing5", "text_shuxing6"})
    EXPECT_EQ(at(skill, name), at(realm, name)) << name;
}

// takes is the key that a lookup of base in lang must end at; an empty lang means that no language
// is chosen.
struct Pick {
  std::string path, base, lang, takes;
};

TEST(RealmScreens, EachVariantIsTakenInItsOwnLanguageOnly) {
  // Rows come in both kinds: a language that has its own variant, and one that has none and falls
  // back to the base instead of another language's variant. text_jieduanshuoming has vn and en
  // twins on the stage page, yet kr takes the base.
  const std::vector<Pick> picks{
      {stage, "text_jieduantitle2", "vn", "text_jieduantitle2__vn"},
      {stage, "text_jieduantitle2", "en", "text_jieduantitle2"},
      {stage, "text_jieduanshuoming", "vn", "text_jieduanshuoming__vn"},
      {stage, "text_jieduanshuoming", "en", "text_jieduanshuoming__en"},
      {stage, "text_jieduanshuoming", "kr", "text_jieduanshuoming"},
      {stage, "text_jieduanshuoming", "", "text_jieduanshuoming"},
      {cultivation, "text_chongsui", "kr", "text_chongsui__kr"},
      {cultivation, "text_chongsui", "en", "text_chongsui"},
      {cultivation, "text_bigtitle", "kr", "text_bigtitle"},
      {cultivation, "zi_xiaofenye", "vn", "zi_xiaofenye"},
      {compose, "zi_fenyetitle", "vn", "zi_fenyetitle"},
      {tree, "mb_xm_1", "en", "mb_xm_1__en"},
      {tree, "mb_xm_1", "vn", "mb_xm_1"},
      {tree, "text_jihuoanniu_2", "vn", "text_jihuoanniu_2"},
      {skill_stage, "text_jieduanshuoming", "vn", "text_jieduanshuoming"},
  };
  for (const Pick& p : picks) {
    const Descriptor d = shipped(p.path);
    // find_entry returns the map entry, so the key that was chosen can be checked and not only the
    // box. No entry yields an empty string, which matches no row.
    const auto* entry = find_entry(d, p.base, p.lang);
    EXPECT_EQ(entry ? entry->first : "", p.takes) << p.path << " " << p.base << " in " << p.lang;
  }
}

// --- cultivation page ------------------------------------------------------------------------------------------

TEST(RealmScreens, CultivationCaptionsSitOnTheirButtons) {
  const Descriptor d = shipped(cultivation);
  const std::pair<const char*, const char*> pairs[] = {{"ty_bt_newbutton_1_2_3", "zi_hecheng"},
                                                       {"ty_bt_newbutton_1_2", "zi_baocun"},
                                                       {"ty_bt_newbutton_1_2_1", "zi_fangqi"},
                                                       {"ty_bt_newbutton_1_2_2", "zi_chongsui"}};
  for (const auto& [button, caption] : pairs) {
    // The caption's corner lies 1 px right of and 18 px below its button's corner. All four pairs
    // use the same offset, which ties the captions to the buttons' uneven steps of 175, 111 and
    // 110.
    expect_offset(d, {button, caption, 1, 18});
    EXPECT_EQ(at(d, button).pos.width, 102) << button;
    EXPECT_EQ(at(d, button).pos.height, 54) << button;
  }
  EXPECT_EQ(at(d, "zi_chongsui").pos.height, 28);  // the others 29
  // Row templates stand 117 px below their list areas' corners; the sub-tab template is 2 px wider than its list.
  expect_offset(d, {"shuxing_tableview1", "shuxing_cell1", 0, 117});
  expect_offset(d, {"shuxing_tableview2", "shuxing_cell2", 0, 117});
  EXPECT_EQ(at(d, "xiaofenye_cell").pos.width - at(d, "xiaofenye_tableview").pos.width, 2);
  // The inner emblem and the slot over the emblem are stored off centre (5 and 1 px in; 6 and 8 px out).
  expect_offset(d, {"qt_jj_7", "qt_jj_8", 5, 3});
  // Offsets run from the first name to the second, so here the slot is the reference and the
  // emblem lies 6 px right and 7 px down from its corner.
  expect_offset(d, {"jjtb_apply_6", "qt_jj_7", 6, 7});
  expect_inset(d, {"ty_qt_touxiangkuang", "wupin_apply", 4});
}

// --- compose pop-up --------------------------------------------------------------------------------------------

TEST(RealmScreens, ComposePopUpOnlyItsEnglishTabCaptionCarriesLineSpace) {
  // An absent lineSpace and a stored 0 are different values to the reader, so they are told apart
  // here: the English caption must hold 0 and all other text on this screen must hold nothing.
  for (const auto& [name, line_space] : line_spaces(shipped(compose)))
    EXPECT_EQ(line_space, name == "zi_fenyetitle__en" ? std::optional(0) : std::nullopt) << name;
  // On the other six screens all text states a line space; which value it has does not matter
  // here, as the optional is only tested for being set.
  for (const std::string& path : {stage, elixir, cultivation, tree, skill_stage, unlock})
    for (const auto& [name, line_space] : line_spaces(shipped(path))) EXPECT_TRUE(line_space) << path << " " << name;
}

TEST(RealmScreens, ComposePopUpItemsAndPanel) {
  const Descriptor d = shipped(compose);
  expect_inset(d, {"ty_qt_touxiangkuang_1", "hechengwupin_apply1", 4});
  expect_inset(d, {"ty_qt_touxiangkuang_2", "hechengwupin_apply2", 4});
  // The panel stands 42 px right of the frame's centre; its close reaches 24 px past the right edge, 19 above.
  const Box panel = at(d, "ty_mb_xiaomianban7").pos, close = at(d, "ty_bt_guanbi1_1").pos;
  // centre2_x is twice the centre, so 1136 is the doubled middle of the frame, 568, and a shift of
  // 42 px shows as 84.
  EXPECT_EQ(centre2_x(panel) - 1136, 2 * 42);
  EXPECT_EQ((std::pair{close.left + close.width - (panel.left + panel.width), panel.top - close.top}),
            (std::pair{24, 19}));
  EXPECT_EQ(centre2_x(at(d, "qt_jj4_7_1").pos), 2 * 702);
  // The 176 px shift holds for the boxes of the two captions, not for their styles.
  EXPECT_NE(at(d, "text_hecheng1").text->color, at(d, "text_hecheng2").text->color);
}

// --- skill tree ------------------------------------------------------------------------------------------------

TEST(RealmScreens, SkillTreeNodesRepeatDownTheColumnWithinAPixel) {
  const Descriptor d = shipped(tree);
  // One row per part of a node, with the same part in the first, second and third node. The names
  // follow no single pattern (the suffix starts at _1 in one row and is absent from the first name
  // in another), so they are written out.
  const std::vector<std::array<std::string, 3>> rows{{"mb_xm_5_1", "mb_xm_5_2", "mb_xm_5_3"},
                                                     {"jinneg_apply_5", "jinneg_apply_6", "jinneg_apply_7"},
                                                     {"ty_suo_5", "ty_suo_6", "ty_suo_7"},
                                                     {"qt_xm_1", "qt_xm_1_2", "qt_xm_1_3"},
                                                     {"qt_xm_2", "qt_xm_2_2", "qt_xm_2_3"},
                                                     {"bt_xm_1", "bt_xm_1_2", "bt_xm_1_3"},
                                                     {"text_jihuoanniu", "text_jihuoanniu_2", "text_jihuoanniu_3"},
                                                     {"zi_xm_1", "zi_xm_1_2", "zi_xm_1_3"}};
  for (const auto& row : rows) {
    const Element first = at(d, row[0]);
    int top = first.pos.top;
    for (int node = 1; node < 3; ++node) {
      const Element e = at(d, row[node]);
      const int step = e.pos.top - top;
      // The first step is allowed a pixel of play, the second none.
      EXPECT_TRUE(node == 1 ? (step == 108 || step == 109) : step == 112) << row[node] << " step " << step;
      // Takes the first node's record and replaces only the vertical place, then compares whole
      // records. Left, right, width, height and any text style must therefore match exactly, and
      // the bottom has to make the vertical sum 640.
      Element moved = first;
      moved.pos.top = e.pos.top;
      moved.pos.bottom = 640 - e.pos.top - e.pos.height;
      EXPECT_EQ(e, moved) << row[node];
      // Steps are measured from node to node; without this the third node would show 220 or 221
      // instead of 112.
      top = e.pos.top;
    }
  }
  // In each node the lock sits on the slot's centre within a pixel and the connector lines 5 px inside their bases.
  for (const auto& [lock, slot] : {std::pair{"ty_suo_5", "jinneg_apply_5"}, std::pair{"ty_suo_6", "jinneg_apply_6"},
                                   std::pair{"ty_suo_7", "jinneg_apply_7"}}) {
    EXPECT_EQ(centre2_x(at(d, lock).pos), centre2_x(at(d, slot).pos)) << lock;
    // Doubled centres again, so 2 stands for one pixel. The horizontal centres must agree exactly.
    EXPECT_LE(std::abs(centre2_y(at(d, lock).pos) - centre2_y(at(d, slot).pos)), 2) << lock;
  }
  for (const auto& [base, line] :
       {std::pair{"qt_xm_1", "qt_xm_2"}, std::pair{"qt_xm_1_2", "qt_xm_2_2"}, std::pair{"qt_xm_1_3", "qt_xm_2_3"},
        std::pair{"qt_xm_3", "qt_xm_4"}, std::pair{"qt_xm_3_2", "qt_xm_4_2"}})
    expect_inset(d, {base, line, 5});
  // The column template shares the list area's corner; the horizontal connector reaches 39 px into the next column.
  expect_offset(d, {"jineng_tableview", "jineng_cell", 0, 0});
  const Box connector = at(d, "qt_xm_1").pos, column = at(d, "jineng_cell").pos;
  // The right edge of each box is left + width; the stored right field is a distance from the
  // frame's other side and would not serve.
  EXPECT_EQ(connector.left + connector.width - (column.left + column.width), 39);
}

TEST(RealmScreens, SkillTreeSideClusterAndTab) {
  const Descriptor d = shipped(tree);
  for (int n = 1; n <= 4; ++n) {
    // The four locks of the side cluster are centred exactly in both directions, without the pixel
    // of play that the column's locks get.
    const Box lock = at(d, "ty_suo_" + std::to_string(n)).pos, slot = at(d, "jinneg_apply_" + std::to_string(n)).pos;
    EXPECT_EQ((std::pair{centre2_x(lock), centre2_y(lock)}), (std::pair{centre2_x(slot), centre2_y(slot)})) << n;
  }
  // Misspelt keys as written; the correct spelling is no key.
  for (const char* name : {"jinneg_apply_1", "jinneg_apply_7", "jinnegming_apply"}) EXPECT_TRUE(d.contains(name));
  for (const char* name : {"jineng_apply_1", "jinengming_apply"}) EXPECT_FALSE(d.contains(name));
  // The tab's looks share their top-left corner only: 74 against 60 wide.
  const Box on = at(d, "bt_xm_on_2").pos, off = at(d, "bt_xm_off_2").pos;
  EXPECT_EQ((std::pair{on.top, on.left}), (std::pair{off.top, off.left}));
  EXPECT_EQ(on.width - off.width, 14);
  // 74 is the width of the on look, so the wider look ends 7 px beyond the point 732 px right of
  // mb_xm_3's left edge.
  EXPECT_EQ(at(d, "fenye_cell").pos.left + 74 - (at(d, "mb_xm_3").pos.left + 732), 7);
}

// --- misspelt keys and the unlock screen -----------------------------------------------------------------------

TEST(RealmScreens, MisspeltKeysAreKeysAsWritten) {
  // Each row has the path, the key as stored and the spelling one would expect. Both are checked,
  // because code that asks for the expected spelling finds nothing; a key that is tidied in the
  // descriptor has to change here and wherever it is looked up.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {cultivation, "tetx_shuxing_nr1", "text_shuxing_nr1"},
      {cultivation, "tetx_shuxing_nr2", "text_shuxing_nr2"},
      {elixir, "text_sxshangxiantitile_1", "text_sxshangxiantitle_1"},
      {elixir, "text_sxshangxiantitile_3", "text_sxshangxiantitle_3"},
  };
  for (const auto& [path, written, correct] : cases) {
    const Descriptor d = shipped(path);
    EXPECT_TRUE(d.contains(written)) << path << " " << written;
    EXPECT_FALSE(d.contains(correct)) << path << " " << correct;
  }
}

TEST(RealmScreens, ElixirCapRowsOverlapTheirTitles) {
  const Descriptor d = shipped(elixir);
  for (int row = 1; row <= 3; ++row) {
    const Box title = at(d, "text_sxshangxiantitile_" + std::to_string(row)).pos;
    const Box value = at(d, "text_sxshangxian_" + std::to_string(row)).pos;
    // The title's right edge lies 5 px past the value's left edge in all three rows, while the
    // value's top may sit level with the title's or up to 2 px lower, but not higher.
    EXPECT_EQ(title.left + title.width - value.left, 5) << row;
    EXPECT_GE(value.top - title.top, 0) << row;
    EXPECT_LE(value.top - title.top, 2) << row;
  }
}

TEST(RealmScreens, UnlockScreenBackdropLayersAndButton) {
  const Descriptor d = shipped(unlock);
  const Box back = at(d, "mb_xmrw_1").pos, layer = at(d, "mb_xmrw_2").pos, button = at(d, "ty_bt_newbutton_8_1").pos;
  // The layer starts 2 px later than the backdrop and ends at the same x, so it is 2 px narrower.
  EXPECT_EQ((std::pair{layer.left - back.left, layer.left + layer.width}), (std::pair{2, back.left + back.width}));
  EXPECT_EQ(centre2_x(button), 1136);
  EXPECT_GT(button.top, back.top + back.height);  // the button stands under the backdrop
  // The centres 376 and 757 lie 381 px apart, the shift that the table of moved records gives for
  // the same two titles.
  EXPECT_EQ(centre2_x(at(d, "text_jingjie_title").pos), 2 * 376);
  EXPECT_EQ(centre2_x(at(d, "text_jineng_title").pos), 2 * 757);
}

}  // namespace
}  // namespace gc::layout
