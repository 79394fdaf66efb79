// The daily activity screen and its weekly calendar: records that share a rectangle, the figures line's three
// sets, the runs of the calendar grid and the variants of each language.
#include <gtest/gtest.h>

#include "tests/layout/screen_support.h"

namespace gc::layout {
namespace {

using namespace testing;

// Paths of the two descriptors, in the form load_shipped and the expect_ helpers take them. The
// Calendar tests read a descriptor of their own, so a name checked there says nothing about the
// daily screen.
constexpr std::string_view daily = "sgamenewdaily/psinfo";
constexpr std::string_view calendar = "sgamenewdaily/calendar";

TEST(Daily, StackedRecordsShareTheirRectangleAndKeepTheirOwnStyles) {
  const Descriptor d = load_shipped(daily);
  // Each row names two records on one box and says whether the rest of them agrees too.
  struct Case {
    const char* a;
    const char* b;
    bool equal;  // the whole records, not only the boxes
  };
  for (const Case& c : std::vector<Case>{{"zi_time", "zi_jiesuotiaojian", false},
                                         {"zi_jifen", "text_jieshouchuangong", true},
                                         {"hd_huoyue", "hd_huoyue_wancheng", true},
                                         {"ty_bt_cebianlan1", "ty_bt_cebianlan2", true}}) {
    // The box is compared first by itself, so a row marked false still has to share its rectangle.
    EXPECT_EQ(at(d, c.a).pos, at(d, c.b).pos) << c.a << " " << c.b;
    // Comparing the result of == with c.equal makes false a demand as well: zi_time and
    // zi_jiesuotiaojian must differ somewhere. Dropping the row to a plain EXPECT_EQ of records
    // would lose that.
    EXPECT_EQ(at(d, c.a) == at(d, c.b), c.equal) << c.a << " " << c.b;
  }
  // The time is brown and the unlock condition deep red on one place.
  EXPECT_EQ(at(d, "zi_time").text->color, (Color{132, 61, 15}));
  EXPECT_EQ(at(d, "zi_jiesuotiaojian").text->color, (Color{221, 0, 4}));
  // The opening time shares only the right edge of the time.
  EXPECT_EQ(x1(at(d, "zi_kaifangshijian").pos), x1(at(d, "zi_time").pos));
  // With the right edges equal, a different left means the two boxes also differ in width.
  EXPECT_NE(at(d, "zi_kaifangshijian").pos.left, at(d, "zi_time").pos.left);
}

TEST(Daily, OddKeysAreFoundOnlyAsWritten) {
  const Descriptor d = load_shipped(daily);
  // Present names stand next to close spellings that must be absent, such as tableview3 beside
  // tableview_3. Tidying a key in the descriptor therefore fails here, on whichever side it moved.
  const std::pair<const char*, bool> names[] = {
      {"tableview3", true},         {"guanbi_apply", false}, {"tableview_3", false},    {"texti_kechuancishu", true},
      {"text_kechuancishu", false}, {"text_kechuan", true},  {"hd_huoyuekuang2", true}, {"hd_huoyuekuang", true},
      {"hd_huoyuekuang1", false},   {"zi_huoyuezhi", true},  {"zi_huoyuedu", true},     {"zi_huoyue", false},
  };
  for (const auto& [name, present] : names) EXPECT_EQ(d.contains(name), present) << name;
}

TEST(Daily, TheCloseTakesTheTouchAtTheTopOfItsArtUnderAListAreaName) {
  const Descriptor d = load_shipped(daily);
  const Box slot = at(d, "tableview3").pos;
  const Box art = at(d, "ty_bt_guanbi").pos;
  EXPECT_FALSE(at(d, "tableview3").is_text());
  // Box lists top, bottom, left, right, width, height. Here 5 + 591 + 44 = 640 and 1072 + 20 + 44
  // = 1136, the frame's height and width.
  EXPECT_EQ(slot, (Box{5, 591, 1072, 20, 44, 44}));  // the full window's guanbi_apply box
  EXPECT_TRUE(slot.left >= art.left && x1(slot) <= x1(art));
  EXPECT_EQ(slot.top - art.top, 3);
  // The slot's top is 5 and the art's is 3 less, so the art starts at 2. The slot ends at 5 + 44 =
  // 49, under the limit of 52.
  EXPECT_LT(y1(slot), art.top + 50);  // the upper end of a 156-high art only
}

TEST(Daily, CardPartsStandInTheirFrames) {
  const Descriptor d = load_shipped(daily);
  // The list area and its row share the corner (74, 66); the card base stands on it.
  for (const char* name : {"tableview", "cellview", "hd_dikuang"}) {
    // 74 and 66 are repeated as plain numbers in the offsets below, so a move of the card has to
    // change both places.
    EXPECT_EQ(at(d, name).pos.left, 74) << name;
    EXPECT_EQ(at(d, name).pos.top, 66) << name;
  }
  // Offsets from the card's corner: portrait frame (26, 12), this-server stamp (5, 5), ended stamp (14, 9),
  // name (122, 19), number backdrop (122, 50).
  const std::tuple<const char*, int, int> offsets[] = {{"hd_touxiangkuang", 26, 12},
                                                       {"zi_benfu", 5, 5},
                                                       {"zi_yijieshu", 14, 9},
                                                       {"zi_huodongming", 122, 19},
                                                       {"mb_shuzixianshi", 122, 50}};
  // The offsets count from the card's corner, not from the frame: the portrait frame at (26, 12)
  // stands at left 100, top 78.
  for (const auto& [name, dx, dy] : offsets) {
    EXPECT_EQ(at(d, name).pos.left - 74, dx) << name;
    EXPECT_EQ(at(d, name).pos.top - 66, dy) << name;
  }
  // Moving by 7 and shrinking by 14 leaves a 7 px border on all four sides.
  EXPECT_EQ(at(d, "hd_touxiangkuang_apply").pos, shifted(at(d, "hd_touxiangkuang").pos, 7, 7, -14, -14));
  EXPECT_EQ(centre2_x(at(d, "bt_charu").pos), centre2_x(at(d, "ty_bt_anniu6").pos));
  // The centres are doubled, so a tolerance of 2 allows one whole pixel.
  EXPECT_NEAR(centre2_y(at(d, "bt_charu").pos), centre2_y(at(d, "ty_bt_anniu6").pos), 2);
}

TEST(Daily, FiguresLineSetsStartAtTheBackdropAndReachPastIt) {
  const Descriptor d = load_shipped(daily);
  const Box backdrop = at(d, "mb_shuzixianshi").pos;
  // One set of figures that goes on the same line. The order of the names matters, because the
  // test reads the first and third entries as the labels.
  struct Set {
    std::vector<const char*> names;  // first label, count, second label, count
  };
  const std::vector<Set> sets{{{"zi_meiri", "zi_cishu", "zi_jifen", "zi_huoyuedu"}},
                              {{"text_kechuan", "texti_kechuancishu", "text_jieshouchuangong", "text_jieshoucishu"}},
                              {{"zi_guajishijian"}}};
  // Collects the furthest right edge over all three sets, so the last check concerns the line as a
  // whole and not a particular text.
  int reach = 0;
  for (const Set& set : sets) {
    const Box first = at(d, set.names[0]).pos;
    // The backdrop starts at 74 + 122 = 196, so together with the next line a set has to start
    // between 196 and 202.
    EXPECT_GE(first.left, backdrop.left) << set.names[0];
    EXPECT_LE(first.left, 202) << set.names[0];
    // The third set has a single name. Without this guard names[2] would read past its end.
    if (set.names.size() > 2) {
      EXPECT_EQ(at(d, set.names[2]).pos.left, 297) << set.names[2];
    }
    for (const char* name : set.names) {
      const Element e = at(d, name);
      EXPECT_TRUE(e.pos.top >= 128 && e.pos.top <= 131) << name;
      EXPECT_EQ(e.text->fontSize, 18) << name;
      EXPECT_EQ(e.text->align, Align::left) << name;
      reach = std::max(reach, x1(e.pos));
    }
  }
  EXPECT_EQ(x1(backdrop), 388);
  // The figures run 452 - 388 = 64 px past the backdrop. Both edges are pinned, so widening either
  // one shows up.
  EXPECT_EQ(reach, 452);
}

TEST(Daily, PointsBarChestsAndShortcuts) {
  const Descriptor d = load_shipped(daily);
  // The upper bar lies 4 px in at the left, 2 px at the right and 12 px at the top and bottom: the
  // width shrinks by 6, of which the move takes 4.
  EXPECT_EQ(at(d, "hd_jindutiao_shang").pos, shifted(at(d, "hd_jindutiao_di").pos, 4, 12, -6, -24));
  EXPECT_EQ(y1(at(d, "hd_huoyue").pos), at(d, "hd_jindutiao_shang").pos.top);  // y 589
  EXPECT_EQ(at(d, "hd_huoyue").pos.left, at(d, "huoyuenode").pos.left);
  // The two shortcut frames are the same size and stand 90 px apart on one line.
  EXPECT_EQ(at(d, "hd_huoyuekuang").pos, shifted(at(d, "hd_huoyuekuang2").pos, 90, 0));
  for (const auto& [frame, lettering] :
       {std::pair{"hd_huoyuekuang2", "zi_lingjingshengji"}, std::pair{"hd_huoyuekuang", "zi_huodongzhouli"}})
    EXPECT_EQ(at(d, lettering).pos, shifted(at(d, frame).pos, 14, 14, -28, -28)) << lettering;
}

TEST(Daily, VariantsAreTheirBasesWithTheStatedChanges) {
  const Descriptor d = load_shipped(daily);
  // The tab captions differ by a pixel in left and by two in width, yet keep one centre: 2 * 15 +
  // 41 and 2 * 16 + 39 are both 71.
  const Box tab_en{45, 489, 15, 1080, 41, 106}, tab_vn{45, 489, 16, 1081, 39, 106};
  // Each entry gives the variant, its box and, where stated, its font size. Boxes that only move
  // are written as shifts of the base, so they follow the base when it changes; the others are
  // spelled out in full.
  expect_variants(
      daily,
      {
          {"zi_bianlan1__en", {tab_en, 14}},
          {"zi_bianlan2__en", {tab_en, 14}},
          {"zi_bianlan1__vn", {tab_vn, 16}},
          {"zi_bianlan2__vn", {tab_vn, 16}},
          // The daily set only moves down in English: the first label and the points label by 1 px, the counts by 2.
          {"zi_meiri__en", {shifted(at(d, "zi_meiri").pos, 0, 1), 16}},
          {"zi_jifen__en", {shifted(at(d, "zi_jifen").pos, 0, 1), 16}},
          {"zi_cishu__en", {shifted(at(d, "zi_cishu").pos, 0, 2), 16}},
          {"zi_huoyuedu__en", {shifted(at(d, "zi_huoyuedu").pos, 0, 2), 16}},
          // The power-transfer set goes onto two lines, labels from x 196 and counts from x 360.
          {"text_kechuan__en", {Box{112, 507, 196, 751, 188, 22}, 16}},
          {"texti_kechuancishu__en", {Box{113, 506, 360, 725, 51, 22}, 16}},
          {"text_jieshouchuangong__en", {Box{132, 489, 196, 737, 202, 19}, 16}},
          {"text_jieshoucishu__en", {Box{133, 488, 360, 707, 69, 19}, 16}},
          // Vietnamese moves the count 7 px right, nothing else.
          {"zi_cishu__vn", {shifted(at(d, "zi_cishu").pos, 7, 0)}},
      });
}

TEST(Daily, EachLanguageTakesItsOwnRecord) {
  // Each row is a base name, a language and the record that must be taken. text_kechuan has an
  // English variant only, so vn and kr both fall back to the base.
  expect_picks(daily, {
                          {"text_kechuan", "en", "text_kechuan__en"},
                          {"text_kechuan", "vn", "text_kechuan"},
                          {"text_kechuan", "kr", "text_kechuan"},
                          {"zi_cishu", "en", "zi_cishu__en"},
                          {"zi_cishu", "vn", "zi_cishu__vn"},
                          {"zi_cishu", "", "zi_cishu"},
                          {"zi_bianlan2", "vn", "zi_bianlan2__vn"},
                          {"zi_bianlan2", "kr", "zi_bianlan2"},
                          {"zi_guajishijian", "en", "zi_guajishijian"},
                          {"zi_time", "en", "zi_time"},
                          {"zi_huoyuezhi", "vn", "zi_huoyuezhi"},
                          {"zi_cishu__vn", "vn", ""},
                      });
  // English stacks the power-transfer labels on two lines; the base keeps them on one.
  const Descriptor d = load_shipped(daily);
  // The English tops are 132 and 112, hence 20.
  EXPECT_EQ(find(d, "text_jieshouchuangong", "en")->pos.top - find(d, "text_kechuan", "en")->pos.top, 20);
  EXPECT_EQ(find(d, "text_jieshouchuangong", "zh")->pos.top, find(d, "text_kechuan", "zh")->pos.top);
}

TEST(Daily, OneOffTextBoxesStayAsStored) {
  // Pairs are top + bottom + height and left + right + width. text_kechuan__en stores 112 + 507 +
  // 22 = 641 and 196 + 751 + 188 = 1135. These sums are kept as stored, so evening out a margin
  // breaks the test.
  expect_sums(daily, {{"zi_kaifangshijian", {641, 1136}},
                      {"zi_qianwang", {640, 1137}},
                      {"zi_meiri", {641, 1136}},
                      {"zi_meiri__en", {641, 1136}},
                      {"zi_cishu", {641, 1136}},
                      {"zi_cishu__en", {641, 1136}},
                      {"zi_cishu__vn", {641, 1136}},
                      {"text_kechuan", {641, 1136}},
                      {"text_kechuan__en", {641, 1135}},
                      {"texti_kechuancishu", {641, 1136}},
                      {"texti_kechuancishu__en", {641, 1136}},
                      {"text_jieshouchuangong__en", {640, 1135}}});
  // 173 + 417 + 50 = 640 and 225 + 807 + 105 = 1137.
  expect_sums(calendar, {{"text_hd2__vn", {640, 1137}}});
}

TEST(Calendar, PanelStandsTwoPixelsBelowTheBigWindowBox) {
  const Descriptor d = load_shipped(calendar);
  EXPECT_EQ(at(d, "ty_mb_new_mianban_1").pos, shifted(Box{26, 28, 22, 22, 1092, 586}, 0, 2));
  EXPECT_EQ(at(d, "ty_bt_guanbi9").pos, (Box{34, 568, 1019, 79, 38, 38}));
  const Box title = at(d, "text_hdzl").pos;
  // A title of odd width cannot have equal margins on an even frame, so one pixel of difference is
  // allowed.
  EXPECT_LE(std::abs(title.left - title.right), 1);
}

TEST(Calendar, DayColumnsRepeatAtOneStep) {
  const Descriptor d = load_shipped(calendar);
  // Distance between the left edges of neighbouring columns. The texts' extra pixel is added per
  // row below, so this value holds for cells and texts alike.
  constexpr int step = 118;
  struct Column {
    const char* leading;
    const char* first_day;
    int extra;  // the leading text stands 1 px left of its cell, so the first day's is 1 px further
  };
  for (const Column& c : std::vector<Column>{{"qt_huodong1", "qt_huodong2", 0},
                                             {"qt_huodong3", "qt_huodong4", 0},
                                             {"text_xq", "text_xq2", 1},  // 1 px left of its cell
                                             {"text_hd", "text_hd2", 1}}) {
    const Box a = at(d, c.leading).pos, b = at(d, c.first_day).pos;
    // Whole boxes are compared, so the first day's record must also keep the leading one's size
    // and top. For the texts the distance is 118 + 1 = 119.
    EXPECT_EQ(b, shifted(a, step + c.extra, 0)) << c.first_day;
  }
  // Seven day columns after the leading one end on the grey backdrop's right edge.
  EXPECT_EQ(x1(at(d, "qt_huodong2").pos) + 6 * step, x1(at(d, "qt_huidi").pos));
  // The first day column already counts as one of the seven, so six steps remain: it ends at 1043
  // - 6 * 118 = 335.
  EXPECT_EQ(x1(at(d, "qt_huidi").pos), 1043);
}

TEST(Calendar, RowsOfTheListArea) {
  const Descriptor d = load_shipped(calendar);
  const Box list = at(d, "table_view").pos, row = at(d, "table_view1").pos;
  EXPECT_EQ((std::pair{row.top, row.left}), (std::pair{list.top, list.left}));
  EXPECT_EQ(row.width, list.width);
  // Integer division: five whole rows fit, and the remainder checked next means that part of a
  // sixth shows.
  EXPECT_EQ(list.height / row.height, 5);
  EXPECT_GT(list.height % row.height, 0);
  EXPECT_EQ(at(d, "qt_huodong3").pos.top, list.top);
  // Doubled centre, so the divider stands on x 568, the middle of the 1136 wide frame.
  EXPECT_EQ(centre2_x(at(d, "ty_fenxian9").pos), 1136);
}

TEST(Calendar, VariantsInEachLanguage) {
  const Descriptor d = load_shipped(calendar);
  // The English entries state no box, only font size 16; the Vietnamese ones for text_xq and
  // text_xq2 state a box and no size.
  expect_variants(calendar, {
                                {"text_xq__en", {std::nullopt, 16}},
                                {"text_xq2__en", {std::nullopt, 16}},
                                {"text_hd__en", {std::nullopt, 16}},
                                {"text_hd2__en", {std::nullopt, 16}},
                                {"text_xq__vn", {shifted(at(d, "text_xq").pos, 0, -3)}},
                                {"text_xq2__vn", {shifted(at(d, "text_xq2").pos, 0, -3)}},
                                // Narrower and taller for two lines, 3 px higher, 7 and 6 px further right.
                                {"text_hd__vn", {shifted(at(d, "text_hd").pos, 7, -3, -11, 17), 18}},
                                {"text_hd2__vn", {Box{173, 417, 225, 807, 105, 50}, 18}},
                            });
  // The variant's left is 225, which puts the base at 219. The leading column's text moves by 7
  // instead, so the two cannot share one shift.
  EXPECT_EQ(at(d, "text_hd2__vn").pos.left - at(d, "text_hd2").pos.left, 6);
  expect_picks(calendar, {{"text_hd", "vn", "text_hd__vn"},
                          {"text_hd", "kr", "text_hd"},
                          {"text_hdzl", "en", "text_hdzl"},
                          {"text_xq2", "en", "text_xq2__en"}});
}

}  // namespace
}  // namespace gc::layout
