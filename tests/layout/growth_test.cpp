// The improvement screen and the level-guide screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

constexpr const char* improvement = "sgameimprovement/psinfo";
constexpr const char* level_guide = "sgamelevelguide/psinfo";

TEST(Improvement, VariantsInEachLanguage) {
  const Descriptor d = load(improvement);
  const VariantCase cases[] = {
      {"zi_wenben1", "en",
       [](Element& e) {
         span_x(e, 14, 41);
         e.text->fontSize = 14;
       }},
      {"zi_wenben2", "en",
       [](Element& e) {
         span_x(e, 14, 41);
         e.text->fontSize = 14;
       }},
      {"text_fenye_nr", "en", [](Element& e) { e.text->fontSize = 16; }},
      {"text_fenye_nr", "vn",
       [](Element& e) {
         span_x(e, 79, 175);
         e.text->align = Align::right;
       }},
      {"bq_jiantou_yq1", "en", [](Element& e) { right(e, 3); }},
      {"bq_jiantou_yq2", "en", [](Element& e) { right(e, 3); }},
      {"bq_jiantou_yq1", "vn", [](Element& e) { right(e, 16); }},
      {"bq_jiantou_yq2", "vn", [](Element& e) { right(e, 16); }},
      {"text_yq_1", "en", [](Element& e) { e.text->fontSize = 16; }},
      {"text_yq_1", "vn",
       [](Element& e) {
         span_x(e, 86, 161);
         up(e, 2);
         e.text->fontSize = 18;
       }},
      {"text_title3", "en", [](Element& e) { right(e, -11); }},
      {"text_title3", "vn",
       [](Element& e) {
         right(e, -24);
         up(e, 13);
         e.text->align = Align::centre;
       }},
      {"pingji_tableview2", "en", [](Element& e) { right(e, 9); }},
      {"pingji_tableview2", "vn",
       [](Element& e) {
         span_x(e, 841, 186);
         span_y(e, 88, 24);
       }},
      {"pingji_tableview1", "vn",
       [](Element& e) {
         span_x(e, 706, 186);
         span_y(e, 129, 24);
       }},
      {"text_tisheng1", "en",
       [](Element& e) {
         up(e, -1);
         e.text->fontSize = 16;
       }},
      {"text_tisheng1_1", "en", [](Element& e) { up(e, 17); }},
  };
  for (const VariantCase& c : cases) expect_variant(d, c);
  // Seven of the variants are plain list areas and arrows: their rectangles resolve by language too.
  EXPECT_FALSE(find(d, "pingji_tableview1", "vn")->is_text());
  EXPECT_EQ(find(d, "pingji_tableview1", "en"), find_raw(d, "pingji_tableview1"));
  EXPECT_EQ(find(d, "text_bianqiang1", "en"), find_raw(d, "text_bianqiang1"));  // only its twin has a variant
}

TEST(Improvement, LooksAndTwinsShareTheirRectangles) {
  const Descriptor d = load(improvement);
  for (const auto& [a, b] : {std::pair{"ty_bt_cebianlan1", "ty_bt_cebianlan2"},
                             {"mb_xuanxiang", "mb_xuanxiang1"},
                             {"bq_jiantou_yq1", "bq_jiantou_yq2"}})
    EXPECT_EQ(at(d, a), at(d, b)) << a;
  EXPECT_EQ(at(d, "zi_wenben1").pos, at(d, "zi_wenben2").pos);
  EXPECT_NE(at(d, "zi_wenben1").text->color, at(d, "zi_wenben2").text->color);
  // The two families' title lines: one rectangle, one style.
  EXPECT_EQ(at(d, "text_bianqiang1"), at(d, "text_tisheng1"));
  // The go button and the completed stamp share a place; the right-end text lies over the button.
  EXPECT_TRUE(overlaps(at(d, "text_tisheng1_1"), at(d, "bt_qianwang")));
  EXPECT_TRUE(overlaps(at(d, "zi_yiwancheng"), at(d, "bt_qianwang")));
}

TEST(Improvement, TemplatesOffTheirListCorners) {
  const Descriptor d = load(improvement);
  struct Case {
    const char *cell, *list;
    int down, in;
  };
  const Case cases[] = {
      {"fenye_cell", "fenye_tableview", 2, 0},
      {"fenye_small_cell", "fenye_tableview", 69, 0},
      {"db_cell", "db_tableview", 1, 1},
      {"star_cell", "star_tableview", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(at(d, c.cell).pos.top - at(d, c.list).pos.top, c.down) << c.cell;
    EXPECT_EQ(at(d, c.cell).pos.left - at(d, c.list).pos.left, c.in) << c.cell;
  }
  // The row background stands 1 px above the category list; the star art 1 px left of its column.
  EXPECT_EQ(at(d, "fenye_tableview").pos.top - at(d, "mb_xuanxiang").pos.top, 1);
  EXPECT_EQ(at(d, "star_cell").pos.left - at(d, "ty_qt_xingxing").pos.left, 1);
}

TEST(Improvement, FrameDividerAndAnIconSlotLargerThanItsFrame) {
  const Descriptor d = load(improvement);
  EXPECT_EQ(at(d, "closebtnapply"), top_of(at(d, "ty_bt_guanbi"), 50));
  EXPECT_EQ(at(d, "ty_fenxian1").pos.bottom, 0);
  EXPECT_EQ(rect(at(d, "ty_fenxian1")).y0, 34);
  const Rect slot = rect(at(d, "wupin_apply")), frame = rect(at(d, "ty_mb_touxiang"));
  EXPECT_EQ((std::array{frame.x0 - slot.x0, frame.y0 - slot.y0, slot.x1 - frame.x1, slot.y1 - frame.y1}),
            (std::array{3, 3, 1, 1}));
  // The bar's fill: 3 px in at the left, 1 at the right, 2 at top and bottom.
  const Rect base = rect(at(d, "jindutiao_2")), fill = rect(at(d, "jindutiao_1"));
  EXPECT_EQ((std::array{fill.x0 - base.x0, base.x1 - fill.x1, fill.y0 - base.y0, base.y1 - fill.y1}),
            (std::array{3, 1, 2, 2}));
}

TEST(LevelGuide, VietnameseRowCellsGrowTo17AndThereIsNoEnglish) {
  const Descriptor d = load(level_guide);
  const VariantCase cases[] = {
      // 33 high from 3 px higher; its bottom margin is stored 567, so the sum down becomes 640.
      {"text_sjzy", "vn", [](Element& e) { e.pos = {e.pos.top - 3, 567, e.pos.left, e.pos.right, e.pos.width, 33}; }},
      {"text_xinxi_1", "vn", [](Element& e) { e.text->fontSize = 17; }},
      {"text_xinxi_2", "vn",
       [](Element& e) {
         span_x(e, 262, 202);
         up(e, 4);
         e.text->fontSize = 17;
       }},
      {"text_xinxi_3", "vn",
       [](Element& e) {
         span_x(e, 469, 396);
         span_y(e, 168, 37);
         e.text->fontSize = 17;
       }},
      {"text_qianwang", "vn",
       [](Element& e) {
         up(e, 3);
         e.text->fontSize = 17;
       }},
  };
  for (const VariantCase& c : cases) expect_variant(d, c);
  for (const auto& [name, e] : d) {
    if (split_variant(name)) continue;
    EXPECT_EQ(find_entry(d, name, "en")->first, name);
  }
}

TEST(LevelGuide, RowsAndStackedAlternatives) {
  const Descriptor d = load(level_guide);
  EXPECT_EQ(at(d, "subcellview").pos, at(d, "mb_sjzy_wupinlan_1").pos);
  EXPECT_EQ(at(d, "subcellview").pos.top, at(d, "tableview").pos.top);
  EXPECT_EQ(at(d, "subcellview").pos.left, at(d, "tableview").pos.left);
  // The full-row line spans the three cells; the small go button covers the reward frame.
  for (const char* cell : {"text_xinxi_1", "text_xinxi_2", "text_xinxi_3"}) {
    EXPECT_LE(rect(at(d, "text_xinxi_11")).x0, rect(at(d, cell)).x0) << cell;
    EXPECT_GE(rect(at(d, "text_xinxi_11")).x1, rect(at(d, cell)).x1) << cell;
  }
  EXPECT_TRUE(overlaps(at(d, "ty_bt_newbutton_small_2"), at(d, "ty_qt_touxiangkuang")));
  EXPECT_NEAR(centre2_x(at(d, "text_qianwang")), centre2_x(at(d, "ty_bt_newbutton_small_2")), 2);
  // Reward slot 50 centred in its 56 frame; the claimed stamp from the slot's corner.
  EXPECT_EQ(at(d, "wupin1_apply").pos.left - at(d, "ty_qt_touxiangkuang").pos.left, 3);
  EXPECT_EQ(at(d, "wupin1_apply").pos.top - at(d, "ty_qt_touxiangkuang").pos.top, 3);
  EXPECT_EQ(at(d, "zi_yilingqu").pos.left, at(d, "wupin1_apply").pos.left);
  // The close stands 3 px above the panel's top edge.
  EXPECT_EQ(at(d, "ty_mb_zhumianban1").pos.top - at(d, "ty_bt_guanbi1").pos.top, 3);
}

}  // namespace
}  // namespace gc::layout
