// The player market's sale and buying views.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

constexpr const char* sale = "sgameexchange/exchangepsinfo";
constexpr const char* buying = "sgameexchange/exchangebuypsinfo";

TEST(MarketSale, GoodsBoxLooksShareOneRectangleThatHoldsTheRow) {
  const Descriptor d = load(sale);
  // Whole records are compared, not just boxes. Since the three looks are equal, each check below
  // against `mb_wupinkuang` holds for the other two as well.
  EXPECT_EQ(at(d, "mb_wupinkuang"), at(d, "mb_wupinkuang2"));
  EXPECT_EQ(at(d, "mb_wupinkuang"), at(d, "mb_weijiesuo"));
  EXPECT_EQ(at(d, "salecellview").pos.left - at(d, "mb_wupinkuang").pos.left, 1);
  EXPECT_EQ(at(d, "shangjiawupin_tableview").pos.left - at(d, "mb_wupinkuang").pos.left, 1);
  for (const char* name : {"daojukuang_apply", "icon_zhuangbei_apply", "jiage_apply", "text_time", "text_zhuangbei",
                           "mb_jiagekuang", "xianyu", "text_jiage", "mb_kongxian", "text_kongxian", "text_weijiesuo"})
    EXPECT_TRUE(inside(at(d, name), at(d, "mb_wupinkuang"))) << name;
  EXPECT_TRUE(inside(at(d, "text_time"), at(d, "jiage_apply")));
  EXPECT_TRUE(overlaps(at(d, "jiage_apply"), at(d, "icon_zhuangbei_apply")));
  // The view-income button's shared art is stored 146 wide here.
  EXPECT_EQ((std::pair{at(d, "ty_bt_newbutton_1_2").pos.width, at(d, "ty_bt_newbutton_1_2").pos.height}),
            (std::pair{146, 54}));
}

TEST(MarketSale, SideTabCaptionIsOffTheTabAndItsTwinsOnIt) {
  const Descriptor d = load(sale);
  const Element& tab = at(d, "ty_bt_cebianlan1");
  // centre2_x gives twice the centre, which keeps half pixels in whole numbers; the 2 * 9
  // therefore means that the caption's centre is 9 px left of the tab's.
  EXPECT_EQ(centre2_x(tab) - centre2_x(at(d, "zi_wenben1")), 2 * 9);
  // Each case joins a base name and a language to a function that edits an element in place. The
  // two captions of the side tab get the same span and differ in font size alone, 14 against 24.
  const VariantCase cases[] = {
      {"zi_wenben1", "en",
       [](Element& e) {
         span_x(e, 14, 41);
         e.text->fontSize = 14;
       }},
      {"zi_wenben1", "vn",
       [](Element& e) {
         span_x(e, 14, 41);
         e.text->fontSize = 24;
       }},
      {"text_zhuangbei", "en",
       [](Element& e) {
         // The argument is read before span_y changes the box, so the rise of 7 px counts from the
         // top the element comes in with.
         span_y(e, e.pos.top - 7, 33);
         e.text->fontSize = 16;
       }},
  };
  for (const VariantCase& c : cases) expect_variant(d, c);
  // A tolerance of 1 on doubled centres is half a pixel. Were a variant absent, find would return
  // the base, which is 18 off in these units, and the check would fail.
  for (const char* lang : {"en", "vn"}) EXPECT_NEAR(centre2_x(*find(d, "zi_wenben1", lang)), centre2_x(tab), 1) << lang;
  // One look of the side tab, its caption named zi_wenben1, no second look.
  for (const char* absent : {"ty_bt_cebianlan2", "zi_wenben2", "zi_bianlan1", "zi_bianlan2"})
    EXPECT_FALSE(d.contains(absent)) << absent;
  EXPECT_EQ(at(d, "closebtnapply"), top_of(at(d, "ty_bt_guanbi"), 50));
}

TEST(MarketSale, EveryTextCarriesLineSpaceZero) {
  const Descriptor d = load(sale);
  for (const auto& [name, e] : d)
    if (e.text) {
      // An absent lineSpace does not compare equal to 0, so this demands a stored value in each
      // text, not merely the lack of another number.
      EXPECT_EQ(e.text->lineSpace, 0) << name;
    }
}

TEST(MarketBuying, OptionRowsKeepTheirStepsAndTicks) {
  const Descriptor d = load(buying);
  struct Case {
    const char *box, *label;
  };
  const Case rows[] = {{"ty_bt_gouxuan_on1", "text_yijie"},
                       {"ty_bt_gouxuan_on2", "text_erjie"},
                       {"ty_bt_gouxuan_on3", "text_zise"},
                       {"ty_bt_gouxuan_on4", "text_chengse"}};
  for (const Case& c : rows) {
    EXPECT_EQ(at(d, c.label).pos.left - at(d, c.box).pos.left, 47) << c.label;
    EXPECT_EQ(at(d, c.label).pos.top - at(d, c.box).pos.top, 10) << c.label;
    // Only the style is compared, as the boxes differ by row. The first row is compared with
    // itself and serves as the model for the other three.
    EXPECT_EQ(at(d, c.label).text, at(d, "text_yijie").text) << c.label;
  }
  // Only the boxes' steps are checked here, since the loop has tied each label to its box. The top
  // of `text_chengse`, for example, comes out 41 + 10 = 51 px below that of `ty_bt_gouxuan_on3`.
  EXPECT_EQ(at(d, "ty_bt_gouxuan_on2").pos.top - at(d, "ty_bt_gouxuan_on1").pos.top, 41);
  EXPECT_EQ(at(d, "ty_bt_gouxuan_on4").pos.top - at(d, "ty_bt_gouxuan_on3").pos.top, 41);
  // By the same reckoning `text_zise` starts 160 + 47 = 207 px right of the first box's left edge.
  EXPECT_EQ(at(d, "ty_bt_gouxuan_on3").pos.left - at(d, "ty_bt_gouxuan_on1").pos.left, 160);
  EXPECT_EQ(at(d, "ty_bt_gouxuan_on3").pos.top, at(d, "ty_bt_gouxuan_on1").pos.top);
  // Every check box is stored in its ticked look; the cell template is 44 tall and 1 px above its board.
  for (const auto& [name, e] : d) EXPECT_EQ(name.find("gouxuan_off"), std::string::npos) << name;
  EXPECT_EQ(at(d, "filtercell").pos.height, 44);
  EXPECT_EQ(at(d, "mb_shaixuan_1").pos.top - at(d, "filtercell").pos.top, 1);
  // Each arrow over its caption's right end by 5 px.
  for (const auto& [arrow, caption] : {std::pair{"ty_jiantou1", "text_shaixuan1"}, {"ty_jiantou2", "text_shaixuan2"}})
    EXPECT_EQ(rect(at(d, caption)).x1 - rect(at(d, arrow)).x0, 5) << arrow;
  // With no language variant stored, a lookup in any language ends at the plain record.
  for (const auto& [name, e] : d) EXPECT_FALSE(split_variant(name)) << name;
}

}  // namespace
}  // namespace gc::layout
