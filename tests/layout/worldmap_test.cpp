// The world map screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

constexpr const char* map = "sgamemap/psinfo";

// Each slot lies 4 px inside its plate on all four sides. The two areas share top, bottom and left
// edge, so the 210 px of extra width all fall on the right.
TEST(WorldMap, TwoMapAreasOnOnePlace) {
  const Descriptor d = load(map);
  // The first pair is spelled out to give the list its element type; the bare braces after it rely
  // on that.
  for (const auto& [base, slot] : {std::pair{"ditu_diban_sj", "ditu_apply2"}, {"ditu_diban_qy", "ditu_apply1"}}) {
    const Rect b = rect(at(d, base)), s = rect(at(d, slot));
    EXPECT_EQ((std::array{s.x0 - b.x0, s.y0 - b.y0, b.x1 - s.x1, b.y1 - s.y1}), (std::array{4, 4, 4, 4})) << slot;
  }
  for (const auto& [wide, narrow] : {std::pair{"ditu_diban_sj", "ditu_diban_qy"}, {"ditu_apply2", "ditu_apply1"}}) {
    const Box &w = at(d, wide).pos, &n = at(d, narrow).pos;
    EXPECT_EQ((std::array{w.top, w.bottom, w.left}), (std::array{n.top, n.bottom, n.left})) << wide;
    EXPECT_EQ(w.width - n.width, 210) << wide;
  }
  // The helper gives twice the centre, so a centre on a half pixel stays a whole number. Here it
  // is the middle of the frame, 1136 / 2 = 568.
  EXPECT_EQ(centre2_x(at(d, "ditu_diban_sj")), 2 * 568);
  // The element starts 15 px beyond the narrow plate's right edge, which is still within the 210
  // px that the wide plate reaches further.
  EXPECT_EQ(at(d, "qt_fenxian").pos.left - rect(at(d, "ditu_diban_qy")).x1, 15);
}

// The tip's top left corner is tied to the centre of the mark, and the text lines are measured
// from the tip or from each other. Moving the mark therefore means moving the whole group.
TEST(WorldMap, TipHangsFromTheMarksCentre) {
  const Descriptor d = load(map);
  const Element& mark = at(d, "ditu_xie");
  const Element& tip = at(d, "ditu_tip");
  // Left and top are doubled to match the doubled centres.
  EXPECT_EQ((std::pair{2 * tip.pos.left, 2 * tip.pos.top}), (std::pair{centre2_x(mark), centre2_y(mark)}));
  // The first two lines span the plate 23 px apart; the equipment line 32 px lower, 6 px in.
  for (const char* line : {"zi_tuijianzuididengji", "zi_tuijianzhandouli"}) {
    EXPECT_EQ(at(d, line).pos.left, tip.pos.left) << line;
    EXPECT_EQ(at(d, line).pos.width, tip.pos.width) << line;
  }
  EXPECT_EQ(at(d, "zi_tuijianzhandouli").pos.top - at(d, "zi_tuijianzuididengji").pos.top, 23);
  EXPECT_EQ(at(d, "zi_zhuangbei1").pos.top - at(d, "zi_tuijianzhandouli").pos.top, 32);
  EXPECT_EQ(at(d, "zi_zhuangbei1").pos.left - tip.pos.left, 6);
  // Compares the whole text style of the two lines, not only their size.
  EXPECT_EQ(at(d, "zi_tuijianzuididengji").text, at(d, "zi_tuijianzhandouli").text);
  // The floor plate: one pixel inside its back at the sides, two at top and bottom; the back from x 568.
  const Rect back = rect(at(d, "bj_ceng")), plate = rect(at(d, "mb_ceng"));
  EXPECT_EQ((std::array{plate.x0 - back.x0, back.x1 - plate.x1, plate.y0 - back.y0, back.y1 - plate.y1}),
            (std::array{1, 1, 2, 2}));
  EXPECT_EQ(back.x0, 568);
}

// Ties the list, its two templates and what they hold to one vertical line at x 966.
TEST(WorldMap, ColumnOnOneCentreLineAndTheAccordion) {
  const Descriptor d = load(map);
  // The tolerance counts in doubled units, so 2 allows a centre one pixel to either side of 966.
  for (const char* name : {"tableview", "cellview1", "mb_xuanxiang", "zi_guaiwudian", "cellview2", "mb_xuanxiang1_2",
                           "zi_jiefngcike", "zi_dengji", "text_tishi", "ty_bt_anniu4", "zi_qianwangguaji"})
    EXPECT_NEAR(centre2_x(at(d, name)), 2 * 966, 2) << name;
  // The arrow is left out of the list above because it sits well to the right of the shared line.
  EXPECT_GT(centre2_x(at(d, "qt_jiantou")), 2 * 1000);
  // The header template on the list's corner; the entry template 1 px above its bottom edge.
  EXPECT_EQ((std::pair{at(d, "cellview1").pos.top, at(d, "cellview1").pos.left}),
            (std::pair{at(d, "tableview").pos.top, at(d, "tableview").pos.left}));
  EXPECT_EQ(rect(at(d, "cellview1")).y1 - at(d, "cellview2").pos.top, 1);
  // Entry lines lower than their size; the key as written.
  EXPECT_EQ((std::pair{at(d, "zi_jiefngcike").pos.height, at(d, "zi_dengji").pos.height}), (std::pair{14, 12}));
  EXPECT_EQ(at(d, "zi_jiefngcike").text->fontSize, 16);
  EXPECT_FALSE(d.contains("zi_jiefengcike"));
  // The hint over the list's lower 46 px, 6 px further left and 4 px further right.
  const Rect hint = rect(at(d, "text_tishi")), list = rect(at(d, "tableview"));
  EXPECT_EQ((std::array{list.y1 - hint.y0, list.x0 - hint.x0, hint.x1 - list.x1}), (std::array{46, 6, 4}));
  // Goes through variants as well as bases. Names are compared whole, so a variant of either
  // exception would be held to 0 and not to its base's 6 or 20.
  for (const auto& [name, e] : d)
    if (e.text) {
      const int expected = name == "text_tishi" ? 6 : name == "zi_cengshu" ? 20 : 0;
      EXPECT_EQ(e.text->lineSpace, expected) << name;
    }
}

TEST(WorldMap, EnglishChangesOnlyTheHeaderArrowAndSideTab) {
  const Descriptor d = load(map);
  // Each case gives a base name, a suffix and the edit that sets the variant apart from its base.
  // The arrow changes only in place, while the other entries also change their font size.
  const VariantCase cases[] = {
      {"zi_guaiwudian", "en",
       [](Element& e) {
         up(e, -2);
         e.text->fontSize = 16;
       }},
      {"qt_jiantou", "en", [](Element& e) { right(e, 10); }},
      {"zi_bianlan1", "en",
       [](Element& e) {
         span_x(e, 15, 41);
         e.text->fontSize = 14;
       }},
      {"zi_bianlan2", "en",
       [](Element& e) {
         span_x(e, 15, 41);
         e.text->fontSize = 14;
       }},
      {"zi_bianlan1", "vn",
       [](Element& e) {
         span_x(e, 16, 39);
         e.text->fontSize = 16;
       }},
      {"zi_bianlan2", "vn",
       [](Element& e) {
         span_x(e, 16, 39);
         e.text->fontSize = 16;
       }},
  };
  for (const VariantCase& c : cases) expect_variant(d, c);
  // Must match the bases that have an "en" case above; a new English variant needs an entry in
  // both places.
  const std::set<std::string> english{"zi_guaiwudian", "qt_jiantou", "zi_bianlan1", "zi_bianlan2"};
  for (const auto& [name, e] : d) {
    // Variants are skipped so that only base names are looked up.
    if (split_variant(name)) continue;
    // A lookup that returns a key other than the base has found an English entry. Comparing this
    // with the set works both ways: the four names must have one and the remaining bases must not.
    EXPECT_EQ(find_entry(d, name, "en")->first != name, english.contains(name)) << name;
  }
}

}  // namespace
}  // namespace gc::layout
