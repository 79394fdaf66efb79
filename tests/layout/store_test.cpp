// The shops: the mall screen, the mall item tip and the lucky-wheel store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "tests/layout/screen_cases.h"

namespace gc::layout {
namespace {

using namespace testing;

// Checks the shipped descriptors of three shop screens against figures written down here, so a
// changed box, colour or text style shows up as a named failure. The tests fetch a descriptor by
// its path through shipped(), then either read records with at() and do the arithmetic on the
// spot, or fill a table keyed by path and let expect_all() run one check over its rows. Language
// handling comes last, by comparing whole views of a descriptor. The tests share nothing but these
// path constants and may run in any order.
const std::string mall = "sgamemall/mallpsinfo";
const std::string tip = "sgamemall/malltippsinfo";
const std::string store = "sgameluckwheel/storepsinfo";

// Carries no state of its own; the Shape parameter brings the path together with the figures
// expected for it.
class StoreShape : public ::testing::TestWithParam<Shape> {};

TEST_P(StoreShape, CountBoxesStoredOneOffPaletteAndLineSpaceOnEveryText) {
  expect_shape(GetParam());
  for (const auto& [name, line_space] : line_spaces(shipped(GetParam().path))) EXPECT_TRUE(line_space) << name;
}

// The pairs after a name are the box's sums down and across, to be read against 640 and 1136:
// {641, 1135} is one too many down and one too few across. The store's empty list says that no box
// there is off. case_name() is needed because a path holds a slash, while gtest takes only
// letters, digits and underscores in a parameter name.
INSTANTIATE_TEST_SUITE_P(Shops, StoreShape,
                         ::testing::Values(Shape{mall,
                                                 39,
                                                 {{"text_ziyeqian__en", {641, 1135}}},
                                                 {{{40, 207, 40}, {14}},
                                                  {{80, 55, 4}, {20}},
                                                  {{144, 71, 25}, {20}},
                                                  {{234, 144, 28}, {20}},
                                                  {{246, 245, 232}, {20}}}},
                                           Shape{tip,
                                                 51,
                                                 {{"zi_zengjiashuxing", {641, 1136}},
                                                  {"zi_zengjiashuxing__en", {641, 1136}},
                                                  {"zi_zengjiashuzhi2", {641, 1136}},
                                                  {"zi_zengjiashuzhi2__en", {641, 1136}},
                                                  {"zi_zengjiashuzhi1", {640, 1137}},
                                                  {"zi_zengjiashuzhi1__en", {640, 1137}},
                                                  {"zi_goumai", {639, 1137}},
                                                  {"text_zongjia", {640, 1137}}},
                                                 {{{40, 207, 40}, {16}},
                                                  {{117, 117, 117}, {16}},
                                                  {{144, 71, 25}, {16}},
                                                  {{203, 185, 162}, {16, 18}},
                                                  {{234, 79, 26}, {20}},
                                                  {{234, 144, 28}, {16}},
                                                  {{237, 27, 18}, {16}},
                                                  {{246, 245, 232}, {16, 20}},
                                                  {{255, 220, 74}, {16}}}},
                                           Shape{store,
                                                 25,
                                                 {},
                                                 {{{80, 55, 4}, {16}},
                                                  {{144, 71, 25}, {16, 18}},
                                                  {{234, 79, 26}, {18}},
                                                  {{246, 245, 232}, {16, 20}}}}),
                         [](const auto& instance) { return case_name(instance.param.path); });

TEST(ShopScreens, VariantsAndStackedRecordsDifferOnlyWhereStated) {
  // A row names two records and the exact set of fields in which they differ, in the words used by
  // differences() in support.h. An empty set therefore claims equality, and a field left out is
  // claimed to be equal. The tables support each other: zi_zengjiashuzhi1__en lists no "pos", so
  // it has its base's box, and the shape table gives both the same sums (640, 1137).
  const ScreenCases<Differs> cases{
      {mall,
       {{"text_ziyeqian", "text_ziyeqian__en", {"pos", "fontSize"}, 18},
        {"text_tip", "text_tip__en", {"pos"}, 20},
        // one rectangle, two looks: the main-tab caption is orange, its on look off-white
        {"text_button_zhuyeqian", "text_button_zhuyeqian_on", {"color"}},
        {"bt_shangchengzhuyeqian", "bt_shangchengzhuyeqian_on", {}},
        {"bt_shangchengziyeqian", "bt_shangchengziyeqian_on", {}}}},
      {tip,
       {{"zi_zengjiashuxing", "zi_zengjiashuxing__en", {"fontSize", "lineSpace"}, 14},
        {"zi_zengjiashuzhi1", "zi_zengjiashuzhi1__en", {"fontSize", "lineSpace"}, 14},
        {"zi_zengjiashuzhi2", "zi_zengjiashuzhi2__en", {"fontSize", "lineSpace"}, 14},
        {"text_shiyongdengji", "text_shiyongdengji__en", {"fontSize", "lineSpace"}, 14},
        {"text_zhiye", "text_zhiye__en", {"fontSize", "lineSpace"}, 14},
        {"text_name", "text_name__en", {"pos", "fontSize", "lineSpace"}, 18},
        {"text_jihuotiaojian", "text_jihuotiaojian__en", {"pos"}, 16},
        {"text_xianyu_num", "text_xianyu_num__en", {"pos"}, 16},
        {"xianyu_apply", "xianyu_apply__en", {"pos"}},
        {"text_shuxing_nr", "text_shuxing_nr__en", {}},
        {"text_shuxing_title", "text_shuxing_title__en", {}},
        {"text_jineng", "text_jineng__en", {}},
        // the sealed-attribute and star-level headings are one record on one rectangle, the base one a box apart
        {"zi_fengyinshuxing", "zi_xingjixiaoguo", {}},
        {"zi_jichushuxing", "zi_fengyinshuxing", {"pos"}},
        {"zi_zengjiashuzhi1", "zi_zengjiashuzhi2", {"pos", "color"}}}},
      {store,
       {{"text_name", "text_name__en", {"fontSize"}, 16},
        {"text_jifen", "text_jifen__en", {"pos", "fontSize"}, 16},
        {"text_shengyu", "text_shengyu__en", {"pos"}, 16},
        {"text_shuoming", "text_shuoming__kr", {"pos", "fontSize"}, 14}}},
  };
  // Rows are looked up on the screen they are filed under, which matters because names such as
  // text_name occur on several screens with different rules.
  expect_all(cases, expect_differs);
}

TEST(ShopScreens, VariantBoxesMoveByTheirStatedShift) {
  // These variants move without changing size. Those that also change width cannot be put as a
  // single shift and are checked below.
  const ScreenCases<Moved> cases{
      {tip, {{"text_xianyu_num", "text_xianyu_num__en", 10, 0}, {"xianyu_apply", "xianyu_apply__en", 21, 0}}},
      {store, {{"text_jifen", "text_jifen__en", 0, 4}, {"text_shuoming", "text_shuoming__kr", 0, 2}}},
  };
  expect_all(cases, expect_moved);
  // Widened variants keep one edge: the English condition grows 24 px to the left, the tip line starts 11 px in.
  const Descriptor t = shipped(tip), m = shipped(mall), s = shipped(store);
  // Adds up left and width instead of using the stored right, which is a margin from the frame's
  // far side. On a box whose sum across is 1135, 1136 - right would come out 1 px beyond left +
  // width.
  const auto right_edge = [](const Box& b) { return b.left + b.width; };
  // A positive step moves the left edge outwards and widens the box by as much: with 24, a box at
  // left 100 and 50 wide becomes one at 76 and 74 wide, and both end at 150. The negative step of
  // text_tip__en makes it start later and end up narrower. Pointers keep the tuples from copying
  // whole descriptors.
  for (const auto& [d, base, grown, by] :
       {std::tuple{&t, "text_jihuotiaojian", "text_jihuotiaojian__en", 24},
        std::tuple{&m, "text_tip", "text_tip__en", -11}, std::tuple{&s, "text_shengyu", "text_shengyu__en", 4}}) {
    const Box a = at(*d, base).pos, b = at(*d, grown).pos;
    EXPECT_EQ(right_edge(b), right_edge(a)) << grown;
    EXPECT_EQ(a.left - b.left, by) << grown;
    EXPECT_EQ(b.width - a.width, by) << grown;
  }
}

// The card parts of a goods or exchange row, from the card's top-left corner.
TEST(ShopScreens, CardPartsStandAtTheirOffsets) {
  // Offsets add up along a chain. In the mall the card, its row and the list share one corner,
  // which lies (4, 4) from the plate's, so the portrait frame at (13, 13) in the card is (17, 17)
  // from the plate. The slot's (17, 17) less the frame's (13, 13) gives the inset of 4 tested
  // below.
  const ScreenCases<Offset> cases{
      {mall,
       {{"diban_shangcheng", "ty_qt_touxiangkuang", 13, 13},
        {"diban_shangcheng", "wupin_apply", 17, 17},
        {"diban_shangcheng", "text_name", 109, 23},
        {"diban_shangcheng", "xianyu", 111, 51},
        {"diban_shangcheng", "text_price", 111, 64},
        {"diban_shangcheng", "text_num_xiangoucishu", 17, 73},
        {"diban_shangcheng", "bq_remai", 293, 2},
        {"shangpin_cell", "diban_shangcheng", 0, 0},
        {"shangpin_tableview", "shangpin_cell", 0, 0},
        {"diban_shangchengshangpin", "shangpin_tableview", 4, 4}}},
      {store,
       {{"mb_xyzp_dh_4", "ty_qt_touxiangkuang", 4, 8},
        {"mb_xyzp_dh_4", "wupin_apply", 8, 12},
        {"mb_xyzp_dh_4", "text_name", 86, 18},
        {"mb_xyzp_dh_4", "text_jifen", 85, 57},
        {"mb_xyzp_dh_4", "ty_bt_newbutton_1_2", 199, 11},
        {"mb_xyzp_dh_4", "zi_duihuan", 202, 28},
        {"mb_xyzp_dh_4", "text_shengyu", 191, 69},
        {"duihuan_cell", "mb_xyzp_dh_4", 4, 0},
        {"duihuan_tableview", "duihuan_cell", 0, 4}}},
  };
  expect_all(cases, expect_offset);
}

TEST(ShopScreens, ItemSlotsAndCloseSlots) {
  for (const std::string& path : {mall, tip, store})
    expect_inset(shipped(path), {"ty_qt_touxiangkuang", "wupin_apply", 4});
  // The enclosing box comes first, so here the slot surrounds the art, whereas above the slot is
  // the inner box.
  expect_inset(shipped(store), {"close_apply", "ty_bt_guanbi1", 1});
  const Descriptor t = shipped(tip);
  // The tip's close slot is 2 px wider and 4 px taller than its 32 px art, centred across it.
  EXPECT_EQ(centre2_x(at(t, "close_apply").pos), centre2_x(at(t, "ty_bt_guanbi2").pos));
  // A shared centre holds for boxes of any matching parity, so the size has to be pinned
  // separately.
  EXPECT_EQ((std::pair{at(t, "close_apply").pos.width, at(t, "close_apply").pos.height}), (std::pair{34, 36}));
  // The rare and card marks share their centre.
  EXPECT_EQ((std::pair{centre2_x(at(t, "ty_qt_xiyou").pos), centre2_y(at(t, "ty_qt_xiyou").pos)}),
            (std::pair{centre2_x(at(t, "zi_kapai_2").pos), centre2_y(at(t, "zi_kapai_2").pos)}));
  // The star-level row starts 28 px left of the attribute row, on its top and right edge.
  const Box row = at(t, "shuxing_cell").pos, star = at(t, "xingji_cell").pos;
  // The right margins are equal, so starting 28 px further left also makes the star-level row 28
  // px wider.
  EXPECT_EQ((std::array{row.left - star.left, star.top - row.top, star.right - row.right}), (std::array{28, 0, 0}));
}

TEST(ShopScreens, BoxesReachingPastTheFrameAreStoredAsTheyAre) {
  const Descriptor d = shipped(mall);
  // A negative left is valid data: -152 with a width of 458 ends at 306. Clamping it to 0 on
  // loading would break this check.
  const Box lettering = at(d, "zi_shangcheng").pos;
  EXPECT_EQ((std::pair{lettering.left, lettering.left + lettering.width}), (std::pair{-152, 306}));
  // The tag reaches 1 px past the card's right edge; the tip line and the line beside the plate overlap.
  const Box card = at(d, "diban_shangcheng").pos, tag = at(d, "bq_remai").pos;
  EXPECT_EQ(tag.left + tag.width - (card.left + card.width), 1);
  const Box tip_line = at(d, "text_tip").pos, line = at(d, "text_yiqizhikede").pos;
  // Both comparisons are needed for an overlap across: one box must start before the other ends,
  // and end after the other starts.
  EXPECT_LT(tip_line.left, line.left + line.width);
  EXPECT_GT(tip_line.left + tip_line.width, line.left);
  // The store's card is 2 px taller than its row.
  EXPECT_EQ(at(shipped(store), "mb_xyzp_dh_4").pos.height - at(shipped(store), "duihuan_cell").pos.height, 2);
}

TEST(ShopScreens, KoreanTakesOnlyTheStoreDescriptionVariant) {
  const Descriptor d = shipped(store);
  const Descriptor korean = view(d, "kr"), base = view(d, "zh");
  // Stops the test here if the sizes differ. With equal sizes, finding every base name in the
  // Korean view also proves that it holds no extra names.
  ASSERT_EQ(korean.size(), base.size());
  // Compares two truth values, so it works both ways: text_shuoming must differ from the base and
  // every other record must equal it.
  for (const auto& [name, e] : base) EXPECT_EQ(korean.at(name) == e, name != "text_shuoming") << name;
  EXPECT_EQ(korean.at("text_shuoming"), at(d, "text_shuoming__kr"));
  // The mall and the tip have English variants, and none of them may show up in the Korean view.
  for (const std::string& path : {mall, tip}) EXPECT_EQ(view(shipped(path), "kr"), view(shipped(path), "zh")) << path;
}

}  // namespace
}  // namespace gc::layout
