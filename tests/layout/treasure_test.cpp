// The treasure hunt and card pages, the treasure warehouse pop-up and the warehouse screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

// Checks four shipped descriptors by how their boxes relate to each other: mirror places, fixed
// steps, insets and language variants. The usual path is to load() a descriptor, copy a record out
// of it with at(), edit the copy by the stated difference and require the result to equal a second
// record, so that fields nobody mentioned are compared too. Where only an edge or a centre
// matters, rect() and the centre2 helpers give the numbers to compare. Each test loads what it
// needs, so no edit reaches another test.
constexpr const char* hunt = "sgamebaozang/uipsinfo";
constexpr const char* card = "sgamebaozang/cardpsinfo";
constexpr const char* treasure_store = "sgamebaozang/cangku";
constexpr const char* warehouse = "sgamecangku/psinfo";

TEST(TreasureHunt, PrizeRingSlotsSitFourInAndTheRingIsSymmetric) {
  const Descriptor d = load(hunt);
  for (int n = 1; n <= 12; ++n) {
    const Element& frame = at(d, "kuang_apply_" + std::to_string(n));
    // Copied because its box is rewritten below; the frame is only read and stays a reference into
    // the descriptor.
    Element slot = at(d, "wupin_apply_" + std::to_string(n));
    EXPECT_EQ((std::pair{frame.pos.width, frame.pos.height}), (std::pair{78, 78})) << n;
    // The slot grown by 4 on every side is its frame.
    slot.pos = {slot.pos.top - 4, slot.pos.bottom - 4, slot.pos.left - 4, slot.pos.right - 4, 78, 78};
    // The first four box fields are margins from the frame's sides, so taking 4 off each moves all
    // four edges outwards. The 78 by 78 written into the copy is the frame size checked just
    // before.
    EXPECT_EQ(slot.pos, frame.pos) << n;
  }
  // Mirror places about x 569 (frame 3's centre) and y 278, each within a pixel (4 in these quarter units):
  // across, a pair shares its top; down, its left.
  auto frame = [&](int n) -> const Element& { return at(d, "kuang_apply_" + std::to_string(n)); };
  // A pair with a equal to b is a frame standing on the axis itself, such as 3 and 10 across or 6
  // and 7 down.
  struct Mirror {
    int a, b;
    bool across;
  };
  // Each direction covers all twelve frames once. Only the first entry has to name its type; the
  // bare braces after it follow from that.
  for (const Mirror& m : {Mirror{1, 5, true},
                          {2, 4, true},
                          {3, 3, true},
                          {6, 7, true},
                          {8, 12, true},
                          {9, 11, true},
                          {10, 10, true},
                          {1, 8, false},
                          {2, 9, false},
                          {3, 10, false},
                          {4, 11, false},
                          {5, 12, false},
                          {6, 6, false},
                          {7, 7, false}}) {
    const Element &p = frame(m.a), &q = frame(m.b);
    if (m.across) {
      // Each term is twice a centre, so the sum of two is four times the axis: centres at 400 and
      // 738 give 800 + 1476 = 2276 = 4 * 569. For frames 78 wide this means that the two lefts add
      // up to 1060, give or take 2.
      EXPECT_NEAR(centre2_x(p) + centre2_x(q), 4 * 569, 4) << m.a << " and " << m.b;
      EXPECT_EQ(p.pos.top, q.pos.top) << m.a << " and " << m.b;
    } else {
      EXPECT_NEAR(centre2_y(p) + centre2_y(q), 4 * 278, 4) << m.a << " and " << m.b;
      EXPECT_EQ(p.pos.left, q.pos.left) << m.a << " and " << m.b;
    }
  }
  // Frame 3 stands 20 px above frame 2, while frame 10 stands 19 px below frame 9. That 1 px of
  // difference is why the mirror check down needs a tolerance.
  EXPECT_EQ(at(d, "kuang_apply_2").pos.top - at(d, "kuang_apply_3").pos.top, 20);
  EXPECT_EQ(at(d, "kuang_apply_10").pos.top - at(d, "kuang_apply_9").pos.top, 19);
}

TEST(TreasureHunt, HuntButtonPartsKeepTheirOwnSteps) {
  const Descriptor d = load(hunt);
  struct Case {
    const char *left, *right;
    int dx, dy;
  };
  // Each part has its own step, from 302 to 311 px, so one common shift for the whole button would
  // fail. Only zi_xunbao2 also moves down.
  const Case cases[] = {
      {"mb_baozang_2", "mb_baozang_2_1", 305, 0},   {"icon_apply", "icon_apply_1", 305, 0},
      {"zi_tiaojian1", "zi_tiaojian2", 305, 0},     {"text_jiage1", "text_jiage2", 306, 0},
      {"xianyu_apply_2", "xianyu_apply_3", 311, 0}, {"qt_yi", "qt_shi", 302, 0},
      {"zi_xunbao1", "zi_xunbao2", 303, 2},
  };
  for (const Case& c : cases) {
    const Element& l = at(d, c.left);
    const Element& r = at(d, c.right);
    EXPECT_EQ(r.pos.left - l.pos.left, c.dx) << c.right;
    EXPECT_EQ(r.pos.top - l.pos.top, c.dy) << c.right;
    // Compares the whole optional style: two texts must agree in every style field, and two
    // records without a text count as equal.
    EXPECT_EQ(r.text, l.text) << c.right;
  }
  // The extra width makes up for the shorter step: qt_shi starts 302 px on and is 8 px wider, so
  // its centre moves by 302 + 4 = 306.
  EXPECT_EQ(at(d, "qt_shi").pos.width - at(d, "qt_yi").pos.width, 8);
  EXPECT_EQ(at(d, "zi_xunbao2").pos.width - at(d, "zi_xunbao1").pos.width, 10);
  // Pairs named against their sides: the bar without a suffix is the right one.
  EXPECT_LT(at(d, "mb_baozang_3_1").pos.left, at(d, "mb_baozang_3").pos.left);
  // Here the name without a suffix is the left one, the reverse of the mb_baozang_3 pair, so the
  // suffix does not tell the side.
  EXPECT_LT(at(d, "mb_baozang_5").pos.left, at(d, "mb_baozang_5_1").pos.left);
}

TEST(TreasureHunt, PageTabsOverlapAndCaptionsRunBelowThem) {
  const Descriptor d = load(hunt);
  // The lower edge of one tab lies 20 px below the upper edge of the other, which is the depth of
  // their overlap.
  EXPECT_EQ(rect(at(d, "dt_fenye_on")).y1 - rect(at(d, "dt_fenye_off")).y0, 20);
  EXPECT_EQ(rect(at(d, "text_fenye1")).y1, 263);
  EXPECT_EQ(rect(at(d, "text_fenye2")).y1, 406);
  EXPECT_EQ(at(d, "mb_baozang_1").pos, full);
  // The close art stands inside the frame, not at its corner.
  EXPECT_EQ(rect(at(d, "ty_bt_guanbi4")), (Rect{919, 72, 963, 116}));
}

TEST(TreasureHunt, VariantsInEachLanguage) {
  const Descriptor d = load(hunt);
  // Each edit states the full difference between a base and its variant, starting from the base
  // and not from another language's variant. Edits that go through e.text need a base that is a
  // text, because the optional is used without a check.
  const VariantCase cases[] = {
      {"zi_chakan", "vn", [](Element& e) { e.text->fontSize = 24; }},
      {"text_jifen_num", "vn",
       [](Element& e) {
         up(e, 3);
         e.text->fontSize = 20;
       }},
      {"text_xianyu_num", "vn",
       [](Element& e) {
         // The argument is worked out before the call, so the new top is taken from the base even
         // though the helper then rewrites the box.
         span_y(e, e.pos.top - 3, 38);
         e.text->fontSize = 20;
       }},
      {"zi_tiaojian1", "vn",
       [](Element& e) {
         up(e, 5);
         e.text->fontSize = 18;
       }},
      {"zi_tiaojian2", "vn",
       [](Element& e) {
         up(e, 5);
         e.text->fontSize = 18;
       }},
      {"zi_tiaojian1", "en",
       [](Element& e) {
         up(e, 6);
         e.text->fontSize = 12;
       }},
      {"zi_tiaojian2", "en",
       [](Element& e) {
         up(e, 6);
         e.text->fontSize = 12;
       }},
      {"text_fenye1", "en",
       [](Element& e) {
         span_x(e, 121, 29);
         e.text->align = Align::centre;
         e.text->lineSpace = -9;
       }},
      {"text_fenye2", "en",
       [](Element& e) {
         span_x(e, 123, 28);
         e.text->align = Align::centre;
         e.text->lineSpace = -8;
       }},
  };
  for (const VariantCase& c : cases) expect_variant(d, c);
  // The languages without a variant take the base.
  for (const auto& [base, lang] : {std::pair{"text_fenye1", "vn"},
                                   {"text_fenye2", "vn"},
                                   {"zi_chakan", "en"},
                                   {"text_xianyu_num", "en"},
                                   {"zi_tiaojian1", "kr"}})
    EXPECT_EQ(find_entry(d, base, lang)->first, base) << base << " " << lang;
}

TEST(TreasureHunt, CardPageTwinsAndStackedTip) {
  const Descriptor d = load(card);
  const VariantCase cases[] = {
      {"text_tip", "vn",
       [](Element& e) {
         // Left loses 30 and width gains 30 while right is untouched, so the right edge and the
         // sum across stay as in the base.
         up(e, 3);
         e.pos.left -= 30;
         e.pos.width += 30;
       }},
      {"text_content1", "vn",
       [](Element& e) {
         // Each side comes in by 5 px. The width is set outright and has to match: the sum across
         // is kept when the base is 156 wide, since 5 + 5 - 10 = 0.
         e.pos.left += 5;
         e.pos.right += 5;
         e.pos.width = 146;
         e.text->lineSpace = 0;
       }},
      {"text_content1", "en",
       [](Element& e) {
         e.pos.left += 5;
         e.pos.right += 5;
         e.pos.width = 146;
         e.text->fontSize = 14;
         e.text->lineSpace = 11;
       }},
  };
  for (const VariantCase& c : cases) expect_variant(d, c);
  // The bar's fill 2 px in on every side; the tip over the bar's place; the time line over the list's top.
  const Box& base = at(d, "dt_jindutiao2").pos;
  // Two px more on each margin and 4 px less in each size cancel out, so the fill keeps the sums
  // of the bar it lies in.
  EXPECT_EQ(at(d, "dt_jindutiao1").pos,
            (Box{base.top + 2, base.bottom + 2, base.left + 2, base.right + 2, base.width - 4, base.height - 4}));
  // Together with the next check this makes the tip cover the bar's full height; their places
  // across are not compared.
  EXPECT_LE(rect(at(d, "text_tip")).y0, rect(at(d, "dt_jindutiao2")).y0);
  EXPECT_GE(rect(at(d, "text_tip")).y1, rect(at(d, "dt_jindutiao2")).y1);
  EXPECT_EQ(rect(at(d, "text_time")).y1 - at(d, "wupinkuang_tableview").pos.top, 20);
  // A row template at the list's corner, as wide as the list; slots centred in their frames.
  EXPECT_EQ(rect(at(d, "wupin_cell")).x0, rect(at(d, "wupinkuang_tableview")).x0);
  EXPECT_EQ(rect(at(d, "wupin_cell")).y0, rect(at(d, "wupinkuang_tableview")).y0);
  EXPECT_EQ(at(d, "wupin_cell").pos.width, at(d, "wupinkuang_tableview").pos.width);
  for (const auto& [slot, frame] :
       {std::pair{"wupinkuang_apply3", "ty_qt_touxiangkuang3"}, {"wupin_apply", "ty_qt_touxiangkuang"}}) {
    // Works on twice the centre, so nothing is rounded. Equality also means that the widths differ
    // by an even number of pixels.
    EXPECT_EQ(centre2_x(at(d, slot)), centre2_x(at(d, frame))) << slot;
    EXPECT_EQ(centre2_y(at(d, slot)), centre2_y(at(d, frame))) << slot;
  }
}

TEST(TreasureWarehouse, CloseSlotOnePixelHigherAndCapitalV) {
  const Descriptor d = load(treasure_store);
  // A copy moved up by 1 px must equal the slot as a whole, which pins its size and its place
  // across as well.
  Element close = at(d, "ty_bt_guanbi1");
  up(close, 1);
  EXPECT_EQ(at(d, "close_apply_1"), close);
  // The close stands 6 px past the panel's top and right edges.
  EXPECT_EQ(at(d, "ty_mb_xiaomianban4").pos.top - at(d, "ty_bt_guanbi1").pos.top, 6);
  // The operands are swapped against the line above: a smaller top lies further out, but so does a
  // larger right edge, and both differences should come out as +6.
  EXPECT_EQ(rect(at(d, "ty_bt_guanbi1")).x1 - rect(at(d, "ty_mb_xiaomianban4")).x1, 6);
  // Names are matched by case, so code that asks for this row must spell it with the capital V.
  EXPECT_TRUE(d.contains("cellView"));
  EXPECT_FALSE(d.contains("cellview"));
  EXPECT_EQ(at(d, "cellView").pos.left - at(d, "cangku_tableview").pos.left, 1);
  // Highlight 2 px and slot 4 px inside the frame, all on one centre.
  const Element& frame = at(d, "ty_qt_touxiangkuang");
  for (const auto& [name, inset] : {std::pair{"qt_mb_xuanzhong2", 2}, {"wupin_apply", 4}}) {
    EXPECT_EQ(at(d, name).pos.left - frame.pos.left, inset) << name;
    EXPECT_EQ(at(d, name).pos.top - frame.pos.top, inset) << name;
    // With the left side already inset, a width smaller by twice that amount leaves the same gap
    // on the right: 4 px less for the highlight, 8 for the slot.
    EXPECT_EQ(frame.pos.width - at(d, name).pos.width, 2 * inset) << name;
  }
}

TEST(Warehouse, BagPaneRepeatsTheWarehousePane515Right) {
  const Descriptor d = load(warehouse);
  struct Case {
    const char *store, *bag;
    // Does nothing by default, so rows without an extra difference can leave it out and the loop
    // can call it unchecked; calling an empty std::function would throw.
    std::function<void(Element&)> also = [](Element&) {};
  };
  const Case cases[] = {
      {"ty_title_1", "ty_title_2"},
      {"test_cangku", "test_beibao"},
      {"tablevie1_1", "tablevie2_1"},
      {"tablevie1_2", "tablevie2_2"},
      {"kuang_70_0", "kuang_70_0bg"},
      {"rw_ck_1_apply", "rw_ck_1_apply_bg",
       [](Element& e) {
         // Grows the box by one row at its lower edge: the top stays, and height and bottom change
         // by opposite amounts, so the sum down is kept.
         e.pos.height += 1;
         e.pos.bottom -= 1;
       }},
      {"ty_bt_newbutton_2_1", "ty_bt_newbutton_1_1"},
      {"zi_quchu", "zi_fangru",
       [](Element& e) {
         e.text->color = {246, 245, 232};
       }},
  };
  for (const Case& c : cases) {
    Element moved = at(d, c.store);
    // The common shift comes first and the row's own edit works on the shifted copy. The
    // comparison then covers the whole record, style included.
    right(moved, 515);
    c.also(moved);
    EXPECT_EQ(at(d, c.bag), moved) << c.bag;
  }
  // Fixes the starting figure of the pair, which makes the bag's row area 71 + 1 = 72 px high.
  EXPECT_EQ(at(d, "rw_ck_1_apply").pos.height, 71);
  // Keys as written: the list areas and headings are misspelt.
  for (const char* absent : {"tableview1_1", "tableview2_2", "text_cangku", "text_beibao"})
    EXPECT_FALSE(d.contains(absent)) << absent;
}

TEST(Warehouse, NoTextCarriesLineSpaceAndTheCloseSlotIsTheArtsTop49) {
  const Descriptor d = load(warehouse);
  int texts = 0;
  for (const auto& [name, e] : d)
    if (e.text) {
      ++texts;
      // Tests whether a value is present, not what it is, so a stored line space of 0 would fail
      // as well.
      EXPECT_FALSE(e.text->lineSpace) << name;
    }
  // Keeps the loop from passing on a descriptor in which it met no texts.
  EXPECT_EQ(texts, 4);
  EXPECT_EQ(at(d, "closebtnapply"), top_of(at(d, "ty_bt_guanbi"), 49));
}

TEST(Treasure, SharedButtonArtsKeepTheirCaptionColours) {
  struct Case {
    const char *path, *art, *caption;
  };
  const Case cases[] = {
      {hunt, "ty_bt_newbutton_1_1", "zi_chakan"},          {treasure_store, "ty_bt_newbutton_1_1", "zi_zhengli"},
      {treasure_store, "ty_bt_newbutton_2_1", "zi_quchu"}, {warehouse, "ty_bt_newbutton_1_1", "zi_fangru"},
      {warehouse, "ty_bt_newbutton_2_1", "zi_quchu"},
  };
  for (const Case& c : cases) {
    // Held in a local for the whole pass, so that records looked up by reference stay valid during
    // the checks.
    const Descriptor d = load(c.path);
    // The view makes this a comparison of characters; two const char* would be compared by
    // address. Any art other than ty_bt_newbutton_1_1 falls to the second colour, so a row with a
    // third art needs a case of its own.
    const Color expected = std::string_view(c.art) == "ty_bt_newbutton_1_1" ? Color{246, 245, 232} : Color{144, 71, 25};
    EXPECT_EQ(at(d, c.caption).text->color, expected) << c.path << " " << c.caption;
    EXPECT_TRUE(inside(at(d, c.caption), at(d, c.art))) << c.path << " " << c.caption;
  }
}

}  // namespace
}  // namespace gc::layout
