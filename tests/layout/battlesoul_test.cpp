// The battle soul page, its strengthening page and biography tip, and the points exchange shop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

constexpr const char* souls = "sgamedouhun/psinfo";
constexpr const char* strengthen = "sgamedouhun/strongpsinfo";
constexpr const char* biography = "sgamedouhun/careerpsinfo";
constexpr const char* shop = "sgameduihuan/psinfo";

TEST(BattleSoul, EquipmentGridRunsInTwoColumnsOfThree) {
  const Descriptor d = load(souls);
  for (int n = 1; n <= 6; ++n) {
    const std::string k = std::to_string(n);
    const Element& slot = at(d, "qt_kongkuang_apply_" + k);
    EXPECT_EQ(at(d, "qt_tubiao_" + k), slot) << n;
    EXPECT_EQ(slot.pos.left, n <= 3 ? 379 : 683) << n;
    EXPECT_EQ(slot.pos.top, 120 + 134 * ((n - 1) % 3)) << n;
    EXPECT_EQ(sums(slot), (BoxSums{640, 1136})) << n;
    EXPECT_EQ((std::pair{slot.pos.width, slot.pos.height}), (std::pair{70, 70})) << n;
    if (n == 1) continue;  // place 1's frame is not among the elements given
    const Element& frame = at(d, "ty_qt_touxiangkuang_1_" + k);
    EXPECT_EQ((std::array{slot.pos.left - frame.pos.left, slot.pos.top - frame.pos.top, frame.pos.width}),
              (std::array{4, 4, 78}))
        << n;
  }
  EXPECT_FALSE(d.contains("ty_qt_touxiangkuang_1_1"));
}

TEST(BattleSoul, SoulListPiecesShareOneCentreLine) {
  const Descriptor d = load(souls);
  for (const char* name : {"mb_liebiaodi", "tableview_1", "cellview_1", "mb_weixuanze"})
    EXPECT_EQ(centre2_x(at(d, name)), 2 * 211) << name;
  EXPECT_EQ(at(d, "cellview_1").pos.width - at(d, "tableview_1").pos.width, 2);
  EXPECT_EQ(at(d, "mb_weixuanze").pos.width - at(d, "cellview_1").pos.width, 2);
  EXPECT_EQ(at(d, "cellview_1").pos.top, at(d, "tableview_1").pos.top);
  // The lock: centred across the slot, 2 px below its centre.
  EXPECT_EQ(centre2_x(at(d, "ty_suo")), centre2_x(at(d, "wupinkuang_apply_1")));
  EXPECT_EQ(centre2_y(at(d, "ty_suo")) - centre2_y(at(d, "wupinkuang_apply_1")), 2 * 2);
  // The in-battle lettering ends on the texts' right edge.
  EXPECT_EQ(rect(at(d, "zi_zhuzhanzhong")).x1, 339);
  EXPECT_EQ(rect(at(d, "text_name_1")).x1, 339);
  EXPECT_EQ(rect(at(d, "text_zhanli_1")).x1, 339);
}

TEST(BattleSoul, StrengtheningPageBandsAndTheOptionList) {
  const Descriptor d = load(strengthen);
  // The caption 1 px wider than its button on each side; the top-reached line on the caption's band and centre.
  const Rect button = rect(at(d, "ty_bt_newbutton_8_1")), caption = rect(at(d, "text_qianghua"));
  EXPECT_EQ((std::pair{button.x0 - caption.x0, caption.x1 - button.x1}), (std::pair{1, 1}));
  EXPECT_EQ(caption.y0 - button.y0, 17);
  const Box& top = at(d, "text_qianghuadaoding").pos;
  EXPECT_EQ((std::array{top.top, top.bottom, top.height}),
            (std::array{at(d, "text_qianghua").pos.top, at(d, "text_qianghua").pos.bottom,
                        at(d, "text_qianghua").pos.height}));
  EXPECT_NEAR(centre2_x(at(d, "text_qianghuadaoding")), centre2_x(at(d, "text_qianghua")), 1);  // half a pixel
  // List board over the selector by 8 px; the list 1 px inside the board; cell 2 px below; option board 1 px below.
  EXPECT_EQ(rect(at(d, "zh_fuye1")).y1 - rect(at(d, "zh_xuanxiang")).y0, 8);
  EXPECT_EQ((std::array{at(d, "tableview1").pos.top - at(d, "zh_fuye1").pos.top,
                        at(d, "tableview1").pos.left - at(d, "zh_fuye1").pos.left,
                        rect(at(d, "zh_fuye1")).x1 - rect(at(d, "tableview1")).x1}),
            (std::array{1, 1, 1}));
  EXPECT_EQ(at(d, "cellview1").pos.top - at(d, "tableview1").pos.top, 2);
  EXPECT_EQ(at(d, "zh_fuyexiang1").pos.top - at(d, "cellview1").pos.top, 1);
  // The misspelt slot key, and its one variant.
  EXPECT_TRUE(d.contains("zhuangbeikuang_qpply_1"));
  EXPECT_FALSE(d.contains("zhuangbeikuang_apply_1"));
  expect_variant(d, {"zi_yanse", "vn", [](Element& e) { up(e, 2); }});
  EXPECT_EQ(find_entry(d, "zi_yanse", "en")->first, "zi_yanse");
}

TEST(BattleSoul, BiographyTipCarriesNoLineSpace) {
  const Descriptor d = load(biography);
  for (const auto& [name, e] : d)
    if (e.text) {
      EXPECT_FALSE(e.text->lineSpace) << name;
    }
  const Box& tip = at(d, "mb_tip_jilu_2").pos;  // centred on the frame exactly
  EXPECT_EQ((std::pair{tip.top, tip.left}), (std::pair{tip.bottom, tip.right}));
  // The text inside its scrolling area: 30 px from the left, 31 from the right, 2 below the top, on the bottom.
  const Rect area = rect(at(d, "tableview_zhuanji")), text = rect(at(d, "text_zhuanji"));
  EXPECT_EQ((std::array{text.x0 - area.x0, area.x1 - text.x1, text.y0 - area.y0, area.y1 - text.y1}),
            (std::array{30, 31, 2, 0}));
  EXPECT_EQ(sums(at(d, "text_zhuanji")), (BoxSums{640, 1137}));
  // The icon 13 px in and 4 px above the board; the close 9 px in and 8 px below its top.
  const Rect board = rect(at(d, "mb_tip_jilu_2"));
  EXPECT_EQ((std::pair{rect(at(d, "icon_xinyuanlihe")).x0 - board.x0, board.y0 - rect(at(d, "icon_xinyuanlihe")).y0}),
            (std::pair{13, 4}));
  EXPECT_EQ((std::pair{board.x1 - rect(at(d, "ty_bt_guanbi2")).x1, rect(at(d, "ty_bt_guanbi2")).y0 - board.y0}),
            (std::pair{9, 8}));
}

TEST(ExchangeShop, EqualTwinsStackedTagsAndTheGoodsRow) {
  const Descriptor d = load(shop);
  EXPECT_EQ(at(d, "text_jifen_num"), at(d, "text_jifen_num_bz"));
  EXPECT_EQ(at(d, "zi_meirixiangou"), at(d, "zi_meizhouxiangou"));
  EXPECT_EQ(at(d, "zi_meirixiangou"), at(d, "zi_zhongshengxiangou"));
  EXPECT_EQ(at(d, "text_name").pos.top - at(d, "text_name_bz").pos.top, 15);
  EXPECT_EQ(at(d, "text_name").text, at(d, "text_name_bz").text);
  // Row and good on the list's corner; two goods of 382 to a row, the right one from x 555.
  for (const char* cell : {"shu_cell", "hang_cell"})
    EXPECT_EQ((std::pair{at(d, cell).pos.top, at(d, cell).pos.left}),
              (std::pair{at(d, "shangdian_tableview").pos.top, at(d, "shangdian_tableview").pos.left}))
        << cell;
  EXPECT_EQ(at(d, "shu_cell").pos.width, 2 * at(d, "hang_cell").pos.width);
  EXPECT_EQ(rect(at(d, "hang_cell")).x1, 555);
  EXPECT_EQ(centre2_x(at(d, "ty_mb_new_mianban_2")), 2 * 555);
  // The texts start 9 px right of the item frame; the small number over the currency slot's right 9 px.
  for (const char* text : {"text_name", "text_name_bz", "text_duihuanxianzhi_bz", "text_jifen_num"})
    EXPECT_EQ(at(d, text).pos.left - rect(at(d, "ty_qt_touxiangkuang")).x1, 9) << text;
  EXPECT_EQ(rect(at(d, "huobi_apply_1")).x1 - rect(at(d, "text_num_1")).x0, 9);
  // The panel 13 px left of the frame's centre, the title 2.5 px right of the panel's.
  EXPECT_EQ(at(d, "ty_mb_new_mianban_2").pos.right - at(d, "ty_mb_new_mianban_2").pos.left, 26);
  EXPECT_EQ(centre2_x(at(d, "text_shangdian")) - centre2_x(at(d, "ty_mb_new_mianban_2")), 5);
  expect_variant(d, {"text_duihuanxianzhi_bz", "en", [](Element& e) { up(e, -7); }});
  EXPECT_EQ(find_entry(d, "text_duihuanxianzhi_bz", "vn")->first, "text_duihuanxianzhi_bz");
}

}  // namespace
}  // namespace gc::layout
