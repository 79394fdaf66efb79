// The life-skill main and production pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

// Each test loads its own descriptor from one of these paths and reads elements from it by name,
// so no test depends on another having run.
constexpr const char* main_page = "sgamelifeskill/mainpsinfo";
constexpr const char* make_page = "sgamelifeskill/makepsinfo";

// Captions can't be matched to buttons by their numbers: text_xiangqing_3 belongs to ty_bt_xuexi,
// and ty_bt_xiangqing_3 carries text_xuexianniu. The table holds the real pairs, and the checks
// after the loop confirm the two swapped ones.
TEST(LifeSkill, CaptionAndButtonNamesCross) {
  const Descriptor d = load(main_page);
  struct Case {
    const char *button, *caption;
    int caption_left;
  };
  const Case rows[] = {
      {"ty_bt_xiangqing_3", "text_xuexianniu", 138},
      {"ty_bt_xiangqing_1", "text_xiangqing_1", 138},
      {"ty_bt_xiangqing_2", "text_xiangqing_2", 138},
      {"ty_bt_xuexi", "text_xiangqing_3", 139},
  };
  for (const Case& c : rows) {
    const Element& button = at(d, c.button);
    const Element& caption = at(d, c.caption);
    EXPECT_EQ((std::array{button.pos.left, button.pos.width, button.pos.height}), (std::array{142, 204, 54}))
        << c.button;
    // Buttons run from x 142 to 346. A caption from 138 ends at 350, 4 px over on both sides; the
    // one from 139 ends at 351, 3 px over on the left and 5 on the right.
    EXPECT_EQ((std::array{caption.pos.left, caption.pos.width, caption.pos.height}),
              (std::array{c.caption_left, 212, 36}))
        << c.caption;
    // A 36 px caption placed 18 px down ends level with the 54 px button's bottom edge; one pixel
    // either way is accepted.
    EXPECT_GE(caption.pos.top - button.pos.top, 17) << c.caption;
    EXPECT_LE(caption.pos.top - button.pos.top, 19) << c.caption;
    EXPECT_EQ(caption.text, at(d, "text_xuexianniu").text) << c.caption;
  }
  // The learn caption shows on the upper row, not on the learn button.
  EXPECT_FALSE(overlaps(at(d, "text_xiangqing_3"), at(d, "ty_bt_xiangqing_3")));
  // The upper caption ends at most 19 + 36 = 55 px below its button's top, and the learn button
  // starts 73 px below it.
  EXPECT_FALSE(overlaps(at(d, "text_xuexianniu"), at(d, "ty_bt_xuexi")));
  EXPECT_EQ(at(d, "ty_bt_xiangqing_1"), at(d, "ty_bt_xiangqing_2"));
  EXPECT_EQ(at(d, "text_xiangqing_1"), at(d, "text_xiangqing_2"));
  // The rows overlap by 20 and by 15 px.
  EXPECT_EQ(rect(at(d, "ty_bt_xiangqing_3")).y1 - at(d, "ty_bt_xiangqing_1").pos.top, 20);
  // With buttons 54 px high, overlaps of 20 and 15 put the row tops 34 and then 39 px apart.
  EXPECT_EQ(rect(at(d, "ty_bt_xiangqing_1")).y1 - at(d, "ty_bt_xuexi").pos.top, 15);
  // The not-open line at the middle caption's height, the explanation over the lower row.
  EXPECT_EQ(at(d, "text_weikaifang").pos.top, at(d, "text_xiangqing_1").pos.top);
  EXPECT_TRUE(overlaps(at(d, "text_jieshi"), at(d, "ty_bt_xuexi")));
}

// Each edit describes a variant as changes to its base element, so a change to the base shifts the
// expected variant too, except where the edit sets a fixed value such as a font size.
TEST(LifeSkill, MainPageVariantsInEachLanguage) {
  const Descriptor d = load(main_page);
  const VariantCase cases[] = {
      {"zi_bianlan1", "en",
       [](Element& e) {
         span_x(e, 14, 41);
         e.text->fontSize = 14;
       }},
      {"zi_bianlan2", "en",
       [](Element& e) {
         span_x(e, 14, 41);
         e.text->fontSize = 14;
       }},
      {"zi_bianlan1", "vn",
       [](Element& e) {
         // The span is the same as in English; only the font size differs, 18 against 14.
         span_x(e, 14, 41);
         e.text->fontSize = 18;
       }},
      {"zi_bianlan2", "vn",
       [](Element& e) {
         span_x(e, 14, 41);
         e.text->fontSize = 18;
       }},
      {"qt_xinxidi", "vn", [](Element& e) { up(e, 30); }},
      {"text_jinengxiangqing", "vn",
       [](Element& e) {
         right(e, 4);
         up(e, 36);
         e.text->fontSize = 20;
         e.text->lineSpace = -5;
       }},
      {"text_shihewanjia", "vn",
       [](Element& e) {
         right(e, 4);
         up(e, 6);
         e.text->fontSize = 20;
         e.text->lineSpace = -5;
       }},
      {"text_dangqianjineng", "vn",
       [](Element& e) {
         right(e, 4);
         // A negative up() lowers the line. qt_xinxidi rises 30 px in Vietnamese, so the 2 px gap
         // between them becomes 2 + 30 + 3 = 35.
         up(e, -3);
         e.text->fontSize = 20;
         e.text->lineSpace = -5;
       }},
      {"text_jinengxiangqing", "en",
       [](Element& e) {
         right(e, 4);
         e.text->fontSize = 14;
         e.text->lineSpace = 0;
       }},
      {"text_shihewanjia", "en",
       [](Element& e) {
         right(e, 4);
         up(e, -8);
         e.text->fontSize = 14;
         e.text->lineSpace = 0;
       }},
      {"text_dangqianjineng", "en",
       [](Element& e) {
         right(e, 4);
         // The information base stays put in English, so here the gap is 2 + 11 = 13 px.
         up(e, -11);
         e.text->fontSize = 14;
         e.text->lineSpace = 0;
       }},
      {"text_jieshi", "en", [](Element& e) { span_x(e, 105, 287); }},
  };
  for (const VariantCase& c : cases) expect_variant(d, c);
  EXPECT_EQ(find_entry(d, "qt_xinxidi", "en")->first, "qt_xinxidi");  // the base art has no English variant
  EXPECT_EQ(find_entry(d, "text_jieshi", "vn")->first, "text_jieshi");
}

TEST(LifeSkill, MainPageFrameAndInformationBlock) {
  const Descriptor d = load(main_page);
  // The side tab 1 px left of the template's box, both looks on one rectangle.
  EXPECT_EQ(at(d, "ty_bt_cebianlan1"), at(d, "ty_bt_cebianlan2"));
  EXPECT_EQ(at(d, "ty_bt_cebianlan1").pos.left, 14);
  EXPECT_EQ(at(d, "zi_bianlan1").pos, at(d, "zi_bianlan2").pos);
  // The current-skill line 2 px under the information base, not on it.
  EXPECT_EQ(at(d, "text_dangqianjineng").pos.top - rect(at(d, "qt_xinxidi")).y1, 2);
  // The Vietnamese text moves up 36 px, which lowers top and raises bottom by the same amount, so
  // the sum of 639 carries over from the base.
  for (const char* name : {"text_jinengxiangqing", "text_jinengxiangqing__en", "text_jinengxiangqing__vn"})
    EXPECT_EQ(sums(at(d, name)).down, 639) << name;
  // Three cards of 314, 8 px in and 8 px apart, fit the body panel with 6 px to spare.
  EXPECT_EQ(at(d, "mb_xiao").pos.left - at(d, "mb_dibu").pos.left, 8);
  // Cards of 314 take 8 + 942 + 16 = 966 px of a 972 px panel.
  EXPECT_EQ(at(d, "mb_dibu").pos.width - (8 + 3 * at(d, "mb_xiao").pos.width + 2 * 8), 6);
}

TEST(LifeSkill, ProductionPopUpRowAndEnglishTwins) {
  const Descriptor d = load(make_page);
  EXPECT_EQ(at(d, "cell_tscl"), at(d, "mb_tip_cailiao"));
  const Rect row = rect(at(d, "cell_tscl")), frame = rect(at(d, "ty_qt_touxiangkuang_cailiao")),
             slot = rect(at(d, "teshucailiao_apply"));
  EXPECT_EQ((std::pair{frame.x0 - row.x0, frame.y0 - row.y0}), (std::pair{9, 11}));
  // The slot is 8 px smaller than its frame both ways, centred across but 1 px low.
  EXPECT_EQ((std::array{slot.x0 - frame.x0, frame.x1 - slot.x1, slot.y0 - frame.y0, frame.y1 - slot.y1}),
            (std::array{4, 4, 5, 3}));
  const VariantCase cases[] = {
      // From the check box's right edge (x 345), 10 px taller and 10 px higher.
      {"text_scbd", "en",
       [](Element& e) {
         right(e, -7);
         // Top and height change by equal amounts, so the bottom edge and its margin stay where
         // they were.
         e.pos.top -= 10;
         e.pos.height += 10;
       }},
      // 4 px higher, 211 wide; its sum across is stored 1135.
      {"text_jiangliyulan", "en",
       [](Element& e) {
         up(e, 4);
         e.pos.width = 211;
         // Setting the width leaves the margins alone, so the right one is reduced separately; the
         // sum is checked below.
         e.pos.right -= 7;
         e.text->fontSize = 16;
       }},
  };
  for (const VariantCase& c : cases) expect_variant(d, c);
  EXPECT_EQ(at(d, "text_scbd__en").pos.left, rect(at(d, "ty_bt_gouxuan_on")).x1);
  EXPECT_EQ(at(d, "text_scbd").pos.left - rect(at(d, "ty_bt_gouxuan_on")).x1, 7);
  EXPECT_EQ(sums(at(d, "text_jiangliyulan__en")).across, 1135);
  // The loop also visits the __en entries, so variants must keep zero spacing too. Elements
  // without text are skipped.
  for (const auto& [name, e] : d)
    if (e.text) {
      EXPECT_EQ(e.text->lineSpace, 0) << name;
    }
}

}  // namespace
}  // namespace gc::layout
