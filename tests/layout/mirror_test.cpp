// The spirit-mirror screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

constexpr const char* mirror = "sgamemirror/psinfo";

TEST(Mirror, AttributeBlocksRunThreeRowsFromTheirBases) {
  const Descriptor d = load(mirror);
  // A block is one base with a heading and six attribute lines, three in each of two columns. The
  // arrays give the number that ends each line's name, and they count down the rows, so row 1 of
  // dt_shuxing3 holds text_shuxing18 on the left and text_shuxing15 on the right.
  struct Block {
    const char *base, *heading;
    int left[3], right[3];  // the line numbers, rows 1 to 3
  };
  const Block blocks[] = {
      {"dt_shuxing3", "text_dangqian", {18, 17, 16}, {15, 14, 13}},
      {"dt_shuxing", "text_manji", {6, 5, 4}, {3, 2, 1}},
      {"dt_shuxing2", "text_shengji", {12, 11, 10}, {9, 8, 7}},
  };
  const Element& style = at(d, "text_shuxing1");
  for (const Block& b : blocks) {
    const Box& base = at(d, b.base).pos;
    EXPECT_EQ((std::pair{base.width, base.height}), (std::pair{300, 124})) << b.base;
    const Box& heading = at(d, b.heading).pos;
    EXPECT_EQ(heading.left - base.left, 46) << b.heading;
    EXPECT_GE(heading.top - base.top, 12) << b.heading;
    EXPECT_LE(heading.top - base.top, 14) << b.heading;
    for (int row = 0; row < 3; ++row) {
      // The tops are absolute, 452, 478 and 504, and the same for all three blocks; only the left
      // edges follow the base. The right column starts 98 px after the left one (81 + 17), so the
      // 208 px wide left boxes reach 110 px into it.
      const int top = 452 + 26 * row;
      struct Line {
        int number, left, width, height;
      };
      for (const Line& l : {Line{b.left[row], base.left - 17, 208, 54}, Line{b.right[row], base.left + 81, 243, 80}}) {
        const std::string name = "text_shuxing" + std::to_string(l.number);
        const Element& e = at(d, name);
        EXPECT_EQ((std::array{e.pos.top, e.pos.left, e.pos.width, e.pos.height}),
                  (std::array{top, l.left, l.width, l.height}))
            << name;
        EXPECT_EQ(sums(e), (BoxSums{640, 1136})) << name;
        EXPECT_EQ(e.text, style.text) << name;
      }
    }
  }
  // The three blocks use up the numbers 1 to 18, so the neighbours on either side must not exist.
  EXPECT_FALSE(d.contains("text_shuxing19"));
  EXPECT_FALSE(d.contains("text_shuxing0"));
}

TEST(Mirror, PairSymmetricAndTheMaximumBlockOverBoth) {
  const Descriptor d = load(mirror);
  // centre2_x is twice a centre, which keeps half pixels whole. Two doubled centres mirrored about
  // 568.5 add up to 4 * 568.5 = 2274.
  EXPECT_EQ(centre2_x(at(d, "dt_shuxing3")) + centre2_x(at(d, "dt_shuxing2")), 4 * 568 + 2);  // about x 568.5
  EXPECT_EQ(centre2_x(at(d, "tymj_jiantou_you_1")), 2 * 569);
  EXPECT_EQ(centre2_x(at(d, "dt_shuxing")), 2 * 563);
  EXPECT_TRUE(overlaps(at(d, "dt_shuxing"), at(d, "dt_shuxing3")));
  EXPECT_TRUE(overlaps(at(d, "dt_shuxing"), at(d, "dt_shuxing2")));
  // Browse arrows and title about x 567.5; the band 2 px past the panel; the picture 30 px above its base.
  EXPECT_EQ(rect(at(d, "tymj_jiantou_zuo")).x0 + rect(at(d, "tymj_jiantou_you")).x1, 1135);
  EXPECT_EQ(centre2_x(at(d, "text_title")), 1135);
  EXPECT_EQ(rect(at(d, "dt_huoyue")).x1 - rect(at(d, "ty_mb_new_mianban_1")).x1, 2);
  EXPECT_EQ(at(d, "dt_lingjingyemian").pos.top - at(d, "tb_lingjing").pos.top, 30);
  // The progress label and the level overlap by 9 px, both right-aligned.
  EXPECT_EQ(rect(at(d, "text_jindutiao")).x1 - rect(at(d, "text_level")).x0, 9);
  EXPECT_EQ(at(d, "text_jindutiao").text->align, Align::right);
  EXPECT_EQ(at(d, "text_level").text->align, Align::right);
  const Rect bar = rect(at(d, "dt_jindutiao1")), fill = rect(at(d, "dt_jindutiao2"));
  // Each gap is taken from the bar inwards, so positive numbers mean that the fill lies inside.
  EXPECT_EQ((std::array{fill.x0 - bar.x0, bar.x1 - fill.x1, fill.y0 - bar.y0, bar.y1 - fill.y1}),
            (std::array{1, 1, 2, 2}));
}

TEST(Mirror, TheOneVariantTurnsTheNameLetteringOnItsSide) {
  const Descriptor d = load(mirror);
  const Element& upright = at(d, "zi_lingjing_name");
  const Element& english = *find(d, "zi_lingjing_name", "en");
  EXPECT_FALSE(english.is_text());
  EXPECT_EQ((std::pair{english.pos.width, english.pos.height}), (std::pair{upright.pos.height, upright.pos.width}));
  EXPECT_EQ(rect(upright).x1 - rect(english).x1, 5);
  // There is no vn variant, so find falls back to the base entry; comparing addresses shows that
  // it is the very same element.
  EXPECT_EQ(find(d, "zi_lingjing_name", "vn"), &upright);
  int variants = 0;
  for (const auto& [name, e] : d) variants += split_variant(name).has_value();
  EXPECT_EQ(variants, 1);
  for (const auto& [name, e] : d)
    if (e.text) {
      // lineSpace is an optional, and an absent one does not equal 0, so this also demands that
      // every text here states its line space.
      EXPECT_EQ(e.text->lineSpace, name == "text_xiaji" ? 6 : 0) << name;
    }
}

}  // namespace
}  // namespace gc::layout
