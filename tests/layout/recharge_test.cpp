// The recharge screens: the recharge page, the daily first recharge, the first recharge and the free VIP screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "tests/layout/screen_cases.h"

namespace gc::layout {
namespace {

using namespace testing;

const std::string recharge = "sgamechongzhi/psinfo";
const std::string daily = "sgameeverydayrecharge/psinfo";
const std::string first = "sgamefirstrecharge/psinfo";
const std::string vip = "sgamefreevip/psinfo";

class RechargeShape : public ::testing::TestWithParam<Shape> {};

TEST_P(RechargeShape, CountBoxesStoredOneOffAndPalette) { expect_shape(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    RechargeScreens, RechargeShape,
    ::testing::Values(
        Shape{recharge,
              19,
              {{"text_nr", {639, 1137}}, {"text_vipexp", v641}},
              {{{24, 204, 0}, {18}}, {{246, 245, 232}, {18}}, {{255, 226, 93}, {14, 15}}}},
        Shape{daily,
              33,
              {{"zi_fenye", h1137}},
              {{{80, 55, 4}, {18}}, {{246, 245, 232}, {15, 16, 20}}, {{254, 235, 193}, {15, 16}}}},
        Shape{first, 26, {{"text_shuoming", v639}, {"text_shuoming__vn", v639}}, {{{144, 71, 25}, {18}}}},
        Shape{vip,
              43,
              {{"text_time", v639},
               {"zi_qianwang", v639},
               {"zi_qianwang__vn", v639},
               {"text_jindutiao", v641},
               {"zi_teqyan", h1135},
               {"zi_teqyan__vn", h1135}},
              {{{80, 55, 4}, {17, 18}}, {{144, 71, 25}, {18}}, {{246, 245, 232}, {18, 20}}, {{255, 255, 255}, {18}}}}),
    [](const auto& instance) { return case_name(instance.param.path); });

TEST(RechargeScreens, EveryTextCarriesLineSpaceZeroButTheStatedOnes) {
  const std::map<std::string, std::map<std::string, int>> spaced{
      {recharge, {}},
      {daily, {{"text_leijichongzhi", 6}}},
      {first, {{"text_shuoming", 8}, {"text_shuoming__vn", 10}}},
      {vip, {{"zi_yeqian_nr1", 2}, {"zi_yeqian_nr2", 2}}},
  };
  for (const auto& [path, expected] : spaced) {
    std::map<std::string, int> spacings;
    for (const auto& [name, line_space] : line_spaces(shipped(path))) {
      EXPECT_TRUE(line_space) << path << " " << name;
      if (line_space.value_or(0) != 0) spacings[name] = *line_space;
    }
    EXPECT_EQ(spacings, expected) << path;
  }
}

TEST(RechargeScreens, VariantsAndStackedRecordsDifferOnlyWhereStated) {
  const ScreenCases<Differs> cases{
      {recharge,
       {{"zi_shuxing2", "zi_shuxing2__vn", {"pos", "fontSize"}, 20},
        {"zi_shuxing1", "zi_shuxing1__vn", {"pos", "fontSize"}, 20},
        {"zi_shuxing1", "zi_shuxing2", {"pos"}},
        {"text_sj", "text_yj", {"pos"}}}},
      {daily,
       {{"ty_qt_touxiangkuang_2", "ty_qt_touxiangkuang_2__vn", {"pos"}},
        {"wupin_apply_2", "wupin_apply_2__vn", {"pos"}},
        {"text_num_2", "text_num_2__vn", {"pos"}, 16},
        {"ty_bt_newbutton_1_2", "ty_bt_newbutton_1_2__vn", {"pos"}},
        {"zi_lingqu", "zi_lingqu__vn", {"pos"}, 20},
        {"text_condition", "text_condition__vn", {"pos", "align", "fontSize"}, 18},
        {"qt_xian", "qt_xian__vn", {}},
        {"bt_meirishouchong_on", "bt_meirishouchong_off", {}},
        {"text_num_1", "text_num_2", {"pos"}}}},
      {first,
       {{"text_shuoming", "text_shuoming__vn", {"fontSize", "lineSpace"}, 16},
        {"zi_guanggaoyu_1", "zi_guanggaoyu_2", {}},
        {"zi_guanggaoyu_1", "zi_guanggaoyu_3", {}}}},
      {vip,
       {{"text_tiaojian", "text_tiaojian__en", {"pos", "fontSize"}, 14},
        {"text_tiaojian", "text_tiaojian__vn", {"pos", "fontSize"}, 16},
        {"qt_mianfeivip_3", "qt_mianfeivip_3__en", {"pos"}},
        {"qt_mianfeivip_3", "qt_mianfeivip_3__vn", {"pos"}},
        {"text_tequan_nr", "text_tequan_nr__en", {"pos", "fontSize"}, 12},
        {"text_tequan_nr", "text_tequan_nr__vn", {"pos"}, 18},
        {"text_tequan_nr__en", "text_tequan_nr__vn", {"fontSize"}},
        {"zi_teqyan", "zi_teqyan__vn", {"fontSize"}, 19},
        {"ty_qt_touxiangkuang", "ty_qt_touxiangkuang__vn", {"pos"}},
        {"wupin_apply", "wupin_apply__vn", {"pos"}},
        {"ty_bt_newbutton_1_2", "ty_bt_newbutton_1_2__vn", {"pos"}},
        {"zi_qianwang", "zi_qianwang__vn", {"pos"}, 20},
        {"zi_yiwancheng", "zi_yiwancheng__vn", {"pos"}},
        // the vertical tab caption: one record per tab state, differing in colour alone
        {"zi_yeqian_nr1", "zi_yeqian_nr2", {"color"}},
        {"bt_yeqian_on", "bt_yeqian_off", {}},
        {"qt_mianfeivip_1", "qt_mianfeivip_2", {}},
        {"text_vipexp", "text_zuigaodengji", {"pos"}}}},
  };
  expect_all(cases, expect_differs);
}

TEST(RechargeScreens, VariantBoxesMoveByTheirStatedShift) {
  const ScreenCases<Moved> cases{
      {recharge, {{"zi_shuxing2", "zi_shuxing1", -178, 0}}},
      {daily,
       {{"ty_qt_touxiangkuang_2", "ty_qt_touxiangkuang_2__vn", 0, 5},
        {"wupin_apply_2", "wupin_apply_2__vn", 0, 5},
        {"text_num_2", "text_num_2__vn", 0, 5},
        {"ty_bt_newbutton_1_2", "ty_bt_newbutton_1_2__vn", 0, 5},
        {"zi_lingqu", "zi_lingqu__vn", 0, 5}}},
      {vip,
       {{"ty_qt_touxiangkuang", "ty_qt_touxiangkuang__vn", -2, 0},
        {"wupin_apply", "wupin_apply__vn", -2, 0},
        {"ty_bt_newbutton_1_2", "ty_bt_newbutton_1_2__vn", 2, 0},
        {"zi_qianwang", "zi_qianwang__vn", 2, 0},
        {"zi_yiwancheng", "zi_yiwancheng__vn", 2, 0},
        {"qt_mianfeivip_3", "qt_mianfeivip_3__en", -23, 0},
        {"qt_mianfeivip_3", "qt_mianfeivip_3__vn", -23, 2},
        {"text_tequan_nr__en", "text_tequan_nr__vn", 0, 0}}},
  };
  expect_all(cases, expect_moved);
}

TEST(RechargeScreens, ItemSlotsAndTouchSlotsOnTheirArt) {
  const ScreenCases<Inset> cases{
      {recharge, {{"ty_qt_touxiangkuang1", "daojukuang_apply", 3}}},
      {daily,
       {{"ty_qt_touxiangkuang_1", "wupin_apply_1", 3},
        {"ty_qt_touxiangkuang_2", "wupin_apply_2", 3},
        {"ty_qt_touxiangkuang_2__vn", "wupin_apply_2__vn", 3},
        {"ty_bt_shouchong", "bt_lingqu", 1}}},
      {first, {{"ty_qt_touxiangkuang", "wupin_apply", 3}}},
      {vip, {{"ty_qt_touxiangkuang", "wupin_apply", 4}, {"ty_qt_touxiangkuang__vn", "wupin_apply__vn", 4}}},
  };
  expect_all(cases, expect_inset);
  // Close slots: 2 px wider to the right of the daily close art; 1 px wider on each side of the free VIP one.
  const Box daily_art = at(shipped(daily), "ty_bt_guanbi5").pos, daily_slot = at(shipped(daily), "close_apply").pos;
  EXPECT_EQ(daily_slot, (Box{daily_art.top, daily_art.bottom, daily_art.left, daily_art.right - 2, 52, 52}));
  const Box vip_art = at(shipped(vip), "ty_bt_guanbi1").pos, vip_slot = at(shipped(vip), "close_apply").pos;
  EXPECT_EQ(vip_slot, (Box{vip_art.top, vip_art.bottom, vip_art.left - 1, vip_art.right - 1, 58, 56}));
}

TEST(RechargeScreens, RechargePageMirrorAndRibbon) {
  const Descriptor d = shipped(recharge);
  // The arrows mirror about x 553.5, not about the frame's centre line.
  EXPECT_EQ(centre2_x(at(d, "jiantou_l").pos) + centre2_x(at(d, "jiantou_r").pos), 4 * 553 + 2);
  EXPECT_EQ(at(d, "jiantou_l").pos.top, at(d, "jiantou_r").pos.top);
  const Box ribbon = at(d, "zi_mirelcaidai").pos, button = at(d, "bt_kaitongmirel_1").pos;
  EXPECT_EQ((std::array{ribbon.left, ribbon.left + ribbon.width, ribbon.bottom}), (std::array{5, 1101, 1}));
  EXPECT_EQ(centre2_y(button), centre2_y(ribbon));
  // The strike line crosses the lower price line; the two lines stand one under the other.
  const Box line = at(d, "qt_xian").pos, lower = at(d, "text_yj").pos, upper = at(d, "text_sj").pos;
  EXPECT_LE(std::abs(centre2_x(line) - centre2_x(lower)), 1);
  EXPECT_GT(line.top, lower.top);
  EXPECT_LT(line.top + line.height, lower.top + lower.height);
  EXPECT_EQ(lower.top - upper.top, 18);
  // Only the Vietnamese client has a first-line variant; every other language takes the base.
  EXPECT_EQ(find_entry(d, "zi_shuxing1", "vn")->first, "zi_shuxing1__vn");
  EXPECT_EQ(find_entry(d, "zi_shuxing1", "en")->first, "zi_shuxing1");
  EXPECT_EQ(at(d, "zi_shuxing2__vn").pos.left - at(d, "zi_shuxing1__vn").pos.left, 178);
}

TEST(RechargeScreens, DailyRowPartsStandAtTheirOffsetsFromTheCell) {
  const Descriptor d = shipped(daily);
  for (const Offset& c : std::vector<Offset>{{"youbian_cell", "text_condition", -9, 12},
                                             {"youbian_cell", "ty_qt_touxiangkuang_2", 22, 34},
                                             {"youbian_cell", "wupin_apply_2", 25, 37},
                                             {"youbian_cell", "text_num_2", 32, 82},
                                             {"youbian_cell", "ty_bt_newbutton_1_2", 102, 41},
                                             {"youbian_cell", "zi_lingqu", 105, 58},
                                             {"youbian_cell", "qt_xian", 0, 112},
                                             {"shouchong_tableview", "youbian_cell", 0, 0},
                                             {"youbian_cell", "text_condition__vn", 11, -4},
                                             // the left part's count stands like the row's in its slot
                                             {"wupin_apply_1", "text_num_1", 7, 45},
                                             {"wupin_apply_2", "text_num_2", 7, 45}})
    expect_offset(d, c);
  // The condition reaches 9 px left and 8 px right of its cell; its Vietnamese twin stays within it.
  const Box cell = at(d, "youbian_cell").pos, cond = at(d, "text_condition").pos, vn = at(d, "text_condition__vn").pos;
  EXPECT_EQ(cond.left + cond.width - (cell.left + cell.width), 8);
  EXPECT_LE(vn.left + vn.width, cell.left + cell.width);
  // The cumulative line is 25 px wider than its board on each side, on the same centre.
  const Box board = at(d, "mb_meirishouchong_leiji").pos, total = at(d, "text_leijichongzhi").pos;
  EXPECT_EQ((std::pair{centre2_x(total), centre2_y(total)}), (std::pair{centre2_x(board), centre2_y(board)}));
  EXPECT_EQ(total.width - board.width, 50);
}

TEST(RechargeScreens, FirstRechargePowerSlotsAndRow) {
  const Descriptor d = shipped(first);
  for (const Offset& c : std::vector<Offset>{{"mb_sc_2", "zhanli_apply_1", 100, 38},
                                             {"mb_sc_2_1", "zhanli_apply_2", 100, 38},
                                             {"mb_sc_2_3", "zhanli_apply_4", 100, 38},
                                             {"mb_sc_2_2", "zhanli_apply_3", 80, 30}})
    expect_offset(d, c);
  // The row's cell template is centred on the row's slot, not at its left end, and the frame centred in the cell.
  EXPECT_EQ(centre2_x(at(d, "kuang_cell").pos), centre2_x(at(d, "kuang_apply").pos));
  EXPECT_EQ(centre2_x(at(d, "ty_qt_touxiangkuang").pos), centre2_x(at(d, "kuang_cell").pos));
  EXPECT_LE(std::abs(centre2_x(at(d, "zi_sc_4").pos) - centre2_x(at(d, "ty_bt_newbutton_6_1").pos)), 2);
  // The first two model areas stand side by side with a 9 px gap; the close is a slot with no art.
  const Box m1 = at(d, "moxing_modelview1").pos, m2 = at(d, "moxing_modelview2").pos;
  EXPECT_EQ(m2.left - (m1.left + m1.width), 9);
  for (const auto& [name, e] : d) EXPECT_FALSE(name.starts_with("ty_bt_guanbi")) << name;
}

TEST(RechargeScreens, FreeVipLeftColumnSharesOneCentreLine) {
  const Descriptor d = shipped(vip);
  for (const char* name : {"qt_mianfeivip_1", "text_jindutiao", "text_vipexp", "text_zuigaodengji", "tequan_tableview",
                           "ty_bt_newbutton_1_1"})
    EXPECT_LE(std::abs(centre2_x(at(d, name).pos) - 2 * 415), 1) << name;
  // The tab column and the corner art reach past the panel's right edge, by 5 and 32 px.
  const Box panel = at(d, "mb_mianfeivip_1").pos;
  const auto past = [&](const char* name) {
    const Box b = at(d, name).pos;
    return b.left + b.width - (panel.left + panel.width);
  };
  EXPECT_EQ(past("yeqian_tableview"), 5);
  EXPECT_EQ(past("qt_mianfeivip_4"), 32);
  // The condition box runs 65 px under the go button; in English it ends at the button's left edge, in
  // Vietnamese 1 px past the Vietnamese button's.
  const auto right_edge = [&](const char* name) { return at(d, name).pos.left + at(d, name).pos.width; };
  EXPECT_EQ(right_edge("text_tiaojian") - at(d, "ty_bt_newbutton_1_2").pos.left, 65);
  EXPECT_EQ(right_edge("text_tiaojian__en") - at(d, "ty_bt_newbutton_1_2").pos.left, 0);
  EXPECT_EQ(right_edge("text_tiaojian__vn") - at(d, "ty_bt_newbutton_1_2__vn").pos.left, 1);
  // The task row's board starts 1 px below its list's top; the privilege line reaches 9 px below its row.
  expect_offset(d, {"renwu_tableview", "mb_mianfeivip_2", 0, 1});
  const Box row = at(d, "tequannr_cell").pos, line = at(d, "text_tequan_nr").pos;
  EXPECT_EQ(line.top + line.height - (row.top + row.height), 9);
}

}  // namespace
}  // namespace gc::layout
