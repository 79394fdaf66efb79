// The forge window's strengthening, composing, crafting, smelting and divine-equipment pages: records shared
// between the composing pages, alternatives on one rectangle, slot clusters and runs, variants in each language.
#include <gtest/gtest.h>

#include <set>

#include "tests/layout/screen_support.h"

namespace gc::layout {
namespace {

using namespace testing;

// Pages are named by their folder path here and every test hands these constants to load_shipped
// or to an expect_ helper, so a page that moves is renamed in one place. The paths are also
// printed after failing checks that loop over several pages, because the test name alone would not
// tell which page broke.
constexpr std::string_view qianghua = "sgamenewforge/qianghua/psinfo";
constexpr std::string_view hecheng = "sgamenewforge/hecheng/psinfo";
constexpr std::string_view qihun = "sgamenewforge/qihun/psinfo";
constexpr std::string_view strong = "sgamenewforge/strong/psinfo";
constexpr std::string_view dazao = "sgamenewforge/dazao/psinfo";
constexpr std::string_view ronglian = "sgamenewforge/ronglian/psinfo";
constexpr std::string_view shenzhuang = "sgamenewforge/shenzhuang/psinfo";

constexpr Color brown{132, 61, 15}, white{255, 255, 255}, off_white{246, 245, 232}, red{237, 27, 18};

// --- the composing pages ----------------------------------------------------------------------------------

TEST(ComposingPages, HoldTheStrengtheningFolderPageRecordForRecord) {
  // The base is the yardstick: its records are walked one by one, so a record found only on
  // another page is not noticed by this loop. Such additions are pinned by the next test and by
  // the checkbox comparison at the end.
  const Descriptor base = load_shipped(qianghua);
  struct Case {
    std::string_view path;
    std::set<std::string> left_out;
    std::map<std::string, Box> moved;
  };
  // Box numbers run top, bottom, left, right, width, height. The moved list has 183 + 177 + 280 =
  // 640 down and 792 + 72 + 272 = 1136 across, so a new height needs a new bottom value as well. A
  // record not named in either column must equal the base record in full.
  const std::vector<Case> cases{
      {hecheng, {"qh_fenxian", "kuang_70_0", "kuang_dikuang_70_0"}, {{"listview", {183, 177, 792, 72, 272, 280}}}},
      {qihun, {"qh_fenxian"}, {}},
  };
  for (const Case& c : cases) {
    const Descriptor d = load_shipped(c.path);
    for (const auto& [name, e] : base) {
      // Language variants cannot be held to the base, since the pages carry different ones:
      // zi_baoshi13__vn exists on the base page and on neither of the others. They have their own
      // test further down.
      if (split_variant(name)) continue;
      // A left-out record must really be absent, so one that comes back fails here instead of
      // slipping past. The continue keeps the lookup below from asking for a name the page does
      // not have.
      if (c.left_out.contains(name)) {
        EXPECT_FALSE(d.contains(name)) << c.path << " " << name;
        continue;
      }
      // For a moved record the expected value is the base record with only its box replaced, so
      // text style and everything else in it must still match the base.
      const auto moved = c.moved.find(name);
      EXPECT_EQ(at(d, name), moved == c.moved.end() ? e : changed(e, {moved->second})) << c.path << " " << name;
    }
  }
  // The weapon-soul page takes its checkboxes and their labels from the composing page as they stand there.
  const Descriptor h = load_shipped(hecheng), q = load_shipped(qihun);
  // The base page has no checkboxes, so the loop above never reaches these six names; they are
  // compared between the two pages that do have them.
  for (const char* name : {"ty_bt_gouxuan_off_1", "ty_bt_gouxuan_on_1", "zi_hechengbangding", "ty_bt_gouxuan_off_2",
                           "ty_bt_gouxuan_on_2", "zi_hechengfeibangding"})
    EXPECT_EQ(at(q, name), at(h, name)) << name;
}

TEST(ComposingPages, WhatEachOfTheThreeHolds) {
  struct Row {
    const char* name;
    bool in_qianghua, in_hecheng, in_qihun;
  };
  // Presence and absence are both asserted. The slot frame shows why: qianghua and qihun use the
  // kuang_ pair, while hecheng has ty_qt_touxiangkuang and daojukuang_apply1 instead. Code serving
  // all three pages cannot rely on one set of names.
  const Row rows[] = {
      {"qh_fenxian", true, false, false},
      {"kuang_70_0", true, false, true},
      {"kuang_dikuang_70_0", true, false, true},
      {"ty_qt_touxiangkuang", false, true, false},
      {"daojukuang_apply1", false, true, false},
      {"zi_jiagongji1", false, true, false},
      {"zi_jiagongji2", false, true, false},
      {"ty_bt_gouxuan_off_1", false, true, true},
      {"ty_bt_gouxuan_on_2", false, true, true},
      {"zi_hechengfeibangding", false, true, true},
      {"zi_baoshi13__vn", true, false, false},
      {"zi_yongyou1__vn", false, false, true},
      {"zi_hechengbangding__en", false, true, true},
      {"zi_baoshileixing1__en", false, false, true},
  };
  const Descriptor a = load_shipped(qianghua), b = load_shipped(hecheng), c = load_shipped(qihun);
  for (const Row& r : rows) {
    EXPECT_EQ(a.contains(r.name), r.in_qianghua) << r.name;
    EXPECT_EQ(b.contains(r.name), r.in_hecheng) << r.name;
    EXPECT_EQ(c.contains(r.name), r.in_qihun) << r.name;
  }
  // The composing page's inner list is 44 px shorter (324 - 280). With the common top of 183 it
  // ends at 463 where the other two end at 507.
  EXPECT_EQ(at(a, "listview").pos.height, 324);
  EXPECT_EQ(at(b, "listview").pos.height, 280);
  EXPECT_EQ(at(c, "listview").pos.height, 324);
}

TEST(ComposingPages, RowItemSlotSharesOneBoxInDifferentFrames) {
  // The slot stays put on all three pages while its name and its frame's name change. The frame
  // grows by the inset on each side: 4 gives left 804 and a size of 78, and 5 gives left 803 and a
  // size of 80.
  const Box slot{196, 374, 808, 258, 70, 70};
  struct Case {
    std::string_view path;
    const char* slot;
    const char* frame;
    int inset;
  };
  // The vector is a temporary bound directly by the range-for, so it lives until the loop ends.
  for (const Case& c : std::vector<Case>{{qianghua, "kuang_dikuang_70_0", "kuang_70_0", 4},
                                         {qihun, "kuang_dikuang_70_0", "kuang_70_0", 4},
                                         {hecheng, "daojukuang_apply1", "ty_qt_touxiangkuang", 5}}) {
    const Descriptor d = load_shipped(c.path);
    EXPECT_EQ(at(d, c.slot).pos, slot) << c.path;
    EXPECT_EQ(at(d, c.frame).pos, shifted(slot, -c.inset, -c.inset, 2 * c.inset, 2 * c.inset)) << c.path;
  }
}

TEST(ComposingPages, ButtonRowAlternativesAndCaptions) {
  for (std::string_view path : {qianghua, hecheng, qihun}) {
    const Descriptor d = load_shipped(path);
    // One-click and stop on one place, with captions of different colours on one box.
    EXPECT_EQ(at(d, "ty_bt_anniu4_1").pos, at(d, "ty_bt_anniu3").pos) << path;
    // Two captions on one box would print over each other, so whoever drives the page has to show
    // one button with its own caption and hide the other pair.
    EXPECT_EQ(at(d, "zi_yijian").pos, at(d, "zi_tingzhi").pos) << path;
    EXPECT_EQ(at(d, "zi_yijian").text->color, white) << path;
    EXPECT_EQ(at(d, "zi_tingzhi").text->color, brown) << path;
    EXPECT_EQ(at(d, "zi_hecheng").text->color, white) << path;
    // The compose place is 208 px right of the first; every caption reaches 1 px past its button's right edge.
    EXPECT_EQ(at(d, "ty_bt_anniu4").pos, shifted(at(d, "ty_bt_anniu3").pos, 208, 0)) << path;
    // Writing std::pair with braces turns literals of different lengths into const char*, which
    // gives the three entries one type; without that the braced list could not be looped over.
    for (const auto& [button, caption] :
         {std::pair{"ty_bt_anniu4_1", "zi_yijian"}, std::pair{"ty_bt_anniu3", "zi_tingzhi"},
          std::pair{"ty_bt_anniu4", "zi_hecheng"}}) {
      // Together with the equal left edges below, this makes each caption box exactly 1 px wider
      // than its button, which puts the caption's centre half a pixel to the right.
      EXPECT_EQ(x1(at(d, caption).pos) - x1(at(d, button).pos), 1) << path << " " << caption;
      EXPECT_EQ(at(d, caption).pos.left, at(d, button).pos.left) << path << " " << caption;
    }
  }
}

TEST(ComposingPages, AccordionListAndMaterialColumns) {
  for (std::string_view path : {qianghua, hecheng, qihun}) {
    const Descriptor d = load_shipped(path);
    const Box list = at(d, "tableview").pos, header = at(d, "baoshilannode").pos, inner = at(d, "listview").pos;
    for (const char* look : {"bt_baoshifenye2", "bt_baoshifenye_on2"}) EXPECT_EQ(at(d, look).pos, header) << path;
    // The extra parentheses around the braced pairs are needed because the preprocessor would
    // otherwise split the macro's arguments at the commas inside the braces. The same goes for the
    // Box and Color literals in later checks.
    EXPECT_EQ((std::pair{header.top, header.left}), (std::pair{list.top, list.left})) << path;
    // The open inner list starts exactly where the header ends and the row template sits in its
    // corner, so a change of header height has to move listview and cellview too.
    EXPECT_EQ(inner.top, y1(header)) << path;
    EXPECT_EQ((std::pair{at(d, "cellview").pos.top, at(d, "cellview").pos.left}), (std::pair{inner.top, inner.left}))
        << path;
    EXPECT_EQ(at(d, "ty_bt_zhuangbeilan2").pos, at(d, "ty_bt_zhuangbeilan_on2").pos) << path;
    // The left column's texts sit on their slot's centre (x 244, within a pixel); the right column's 2 to 3 px
    // left of theirs.
    const int left_slot = centre2_x(at(d, "baoshikuang_apply1").pos),
              right_slot = centre2_x(at(d, "baoshikuang_apply2").pos);
    // centre2_x gives twice the centre, which keeps odd widths in whole numbers; expected centres
    // are therefore written as 2 * x. The right slot's centre comes out at 244 + 358 = 602.
    EXPECT_EQ(left_slot, 2 * 244) << path;
    EXPECT_EQ(right_slot - left_slot, 2 * 358) << path;
    // The tolerance is in doubled units, so 2 means one pixel.
    for (const char* name : {"zi_hechengcailiao1", "zi_yongyou1", "zi_baoshimingcheng1"})
      EXPECT_NEAR(centre2_x(at(d, name).pos), left_slot, 2) << path << " " << name;
    // Doubled units again: 4 to 6 stands for 2 to 3 px. A text at left 542 and 116 wide has a
    // doubled centre of 1200, which is 4 short of the slot's 1204.
    for (const char* name : {"zi_hechengcailiao2", "zi_yongyou2", "zi_baoshimingcheng2"})
      EXPECT_TRUE(right_slot - centre2_x(at(d, name).pos) >= 4 && right_slot - centre2_x(at(d, name).pos) <= 6)
          << path << " " << name;
  }
  // One header, the open inner list and two closed headers fill the outer list; three rows and 36 px show.
  for (std::string_view path : {qianghua, qihun}) {
    // The composing page is left out because its shorter list breaks both sums. From 324 - 36 =
    // 288 a row is 96 high, so three rows already need more than the 280 px that page offers.
    const Descriptor d = load_shipped(path);
    EXPECT_EQ(3 * at(d, "baoshilannode").pos.height + at(d, "listview").pos.height, at(d, "tableview").pos.height);
    EXPECT_EQ(at(d, "listview").pos.height - 3 * at(d, "cellview").pos.height, 36) << path;
  }
}

TEST(ComposingPages, CheckboxesAndTheLabelThatReachesOverTheSecond) {
  const Descriptor d = load_shipped(hecheng);
  for (const char* n : {"1", "2"})
    EXPECT_EQ(at(d, std::string("ty_bt_gouxuan_off_") + n).pos, at(d, std::string("ty_bt_gouxuan_on_") + n).pos) << n;
  // The second checkbox is the first moved 216 px, and each label starts 8 px after its own box.
  // The first label's box still runs 32 px into the second checkbox, so the two overlap and a tap
  // area taken from the label would cover part of its neighbour.
  EXPECT_EQ(at(d, "ty_bt_gouxuan_on_2").pos, shifted(at(d, "ty_bt_gouxuan_on_1").pos, 216, 0));
  EXPECT_EQ(at(d, "zi_hechengbangding").pos.left - x1(at(d, "ty_bt_gouxuan_on_1").pos), 8);
  EXPECT_EQ(at(d, "zi_hechengfeibangding").pos.left - x1(at(d, "ty_bt_gouxuan_on_2").pos), 8);
  EXPECT_EQ(x1(at(d, "zi_hechengbangding").pos) - at(d, "ty_bt_gouxuan_off_2").pos.left, 32);
  // The bonus lines reach 8 px below the backdrop.
  for (const char* name : {"zi_jiagongji1", "zi_jiagongji2"})
    EXPECT_EQ(y1(at(d, name).pos) - y1(at(d, "mb_baoshihecheng").pos), 8) << name;
}

TEST(ComposingPages, VariantsInEachLanguage) {
  // Each entry states how a variant differs from its base record: box, font size, alignment, line
  // spacing. A nullopt keeps the base box, and empty braces mean a variant that exists but changes
  // nothing, as with zi_baoshi13__vn.
  expect_variants(qianghua, {
                                {"zi_baoshimingcheng1__vn", {Box{490, 130, 187, 833, 116, 20}}},
                                {"zi_baoshimingcheng2__vn", {Box{490, 130, 542, 478, 116, 20}}},
                                {"zi_baoshimingcheng1__en", {Box{490, 130, 187, 833, 116, 20}, 12}},
                                {"zi_baoshimingcheng2__en", {Box{490, 130, 542, 478, 116, 20}, 12}},
                                {"zi_baoshi1__vn", {Box{206, 401, 896, 82, 158, 33}}},
                                {"zi_baoshi1__en", {Box{210, 397, 896, 82, 158, 33}, 14}},
                                {"zi_baoshi13__en", {std::nullopt, 14}},
                                {"zi_baoshi13__vn", {}},
                            });
  expect_variants(hecheng, {
                               {"zi_hechengbangding__en", {std::nullopt, 16}},
                               {"zi_hechengfeibangding__en", {Box{152, 465, 383, 533, 220, 24}, 16}},
                           });
  // The Vietnamese checkbox labels are written as the base box moved up 3 px, so 152 becomes 149
  // with the size unchanged. The English ones have boxes of their own, 30 high.
  expect_variants(qihun, {
                             {"zi_baoshimingcheng1__en", {Box{491, 123, 187, 833, 116, 27}, 12}},
                             {"zi_baoshimingcheng2__en", {Box{491, 123, 542, 478, 116, 27}, 12}},
                             {"zi_baoshimingcheng1__vn", {Box{493, 127, 186, 831, 119, 20}, 15}},
                             {"zi_baoshimingcheng2__vn", {Box{493, 127, 541, 476, 119, 20}, 15}},
                             {"zi_yongyou1__vn", {std::nullopt, 20}},
                             {"zi_yongyou2__vn", {std::nullopt, 20}},
                             {"zi_hechengbangding__en", {Box{146, 464, 167, 800, 169, 30}, 14}},
                             {"zi_hechengfeibangding__en", {Box{146, 464, 383, 549, 204, 30}, 14}},
                             {"zi_hechengbangding__vn", {shifted(Box{152, 465, 167, 765, 204, 24}, 0, -3), 18}},
                             {"zi_hechengfeibangding__vn", {shifted(Box{152, 465, 383, 549, 204, 24}, 0, -3), 18}},
                             {"zi_baoshileixing1__en", {Box{148, 473, 795, 150, 191, 20}, 16, Align::right}},
                             {"zi_baoshileixing1__vn", {}},
                         });
  // One name, two records: the English material name of the weapon-soul page is taller than the composing one.
  EXPECT_NE(at(load_shipped(qianghua), "zi_baoshimingcheng1__en"), at(load_shipped(qihun), "zi_baoshimingcheng1__en"));
  // Each row gives a base name, a language and the record that must be chosen. Where no variant
  // exists the base is used: kr has none for zi_baoshi13, and zi_yongyou1 has a Vietnamese record
  // on the weapon-soul page but none here.
  expect_picks(qianghua, {{"zi_baoshi13", "vn", "zi_baoshi13__vn"},
                          {"zi_baoshi13", "kr", "zi_baoshi13"},
                          {"zi_yongyou1", "vn", "zi_yongyou1"}});
  expect_picks(qihun, {{"zi_yongyou1", "vn", "zi_yongyou1__vn"}, {"zi_baoshi1", "en", "zi_baoshi1"}});
}

TEST(ComposingPages, OneOffTextBoxesStayAsStored) {
  // The pairs are top + bottom + height and left + right + width. Ordinary records give 640 and
  // 1136; these are the exceptions. On the composing page zi_hechengfeibangding__en gives 152 +
  // 465 + 24 = 641 and 383 + 533 + 220 = 1136.
  expect_sums(qianghua, {{"zi_baoshileixing1", {641, 1136}}});
  expect_sums(hecheng, {{"zi_baoshileixing1", {641, 1136}},
                        {"zi_jiagongji1", {641, 1136}},
                        {"zi_jiagongji2", {641, 1136}},
                        {"zi_hechengbangding", {641, 1136}},
                        {"zi_hechengbangding__en", {641, 1136}},
                        {"zi_hechengfeibangding", {641, 1136}},
                        {"zi_hechengfeibangding__en", {641, 1136}}});
  // zi_hechengbangding__en is listed for the composing page but not here, because its box on this
  // page adds up to 146 + 464 + 30 = 640. The Vietnamese labels stay at 641, since moving up takes
  // 3 from the top and adds 3 to the bottom.
  expect_sums(qihun, {{"zi_baoshileixing1", {641, 1136}},
                      {"zi_baoshileixing1__en", {641, 1136}},
                      {"zi_baoshileixing1__vn", {641, 1136}},
                      {"zi_hechengbangding", {641, 1136}},
                      {"zi_hechengbangding__vn", {641, 1136}},
                      {"zi_hechengfeibangding", {641, 1136}},
                      {"zi_hechengfeibangding__vn", {641, 1136}},
                      {"zi_baoshimingcheng1__en", {641, 1136}},
                      {"zi_baoshimingcheng2__en", {641, 1136}}});
}

// --- the strengthening page -------------------------------------------------------------------------------

TEST(StrongPage, EnglishSetsEighteenOnTheSameBoxesButTheTipBecomesABlock) {
  // The numbers given to shifted are x, y, width and height changes. The tip goes from top 339 to
  // 320, left 208 to 214, width 254 to 242 and height 25 to 70, so its right edge moves from 462
  // to 456.
  expect_variants(
      strong, {
                  {"text_dangqianxiaoguo__en", {std::nullopt, 18}},
                  {"text_shuxing1__en", {std::nullopt, 18}},
                  {"text_shuxing1_count__en", {std::nullopt, 18}},
                  // 19 px higher, 6 px in on each side, 70 high, left-aligned with lines 2 px apart.
                  {"text_tip1__en", {shifted(Box{339, 276, 208, 674, 254, 25}, 6, -19, -12, 45), 18, Align::left, 2}},
              });
  const Descriptor d = load_shipped(strong);
  // Variants are walked as well, since they are records under their own names; this makes the
  // English tip the only text on the page with line spacing. Testing e.text first skips pictures,
  // which have no text style to read.
  for (const auto& [name, e] : d)
    if (e.text && name != "text_tip1__en") {
      EXPECT_EQ(e.text->lineSpace, 0) << name;
    }
}

TEST(StrongPage, EffectColumnAndAwakeningOnTheCentreLine) {
  const Descriptor d = load_shipped(strong);
  // The tip's base box gives 2 * 208 + 254 = 670, twice 335. Its English box gives 2 * 214 + 242 =
  // 670 too, so the narrower block keeps the column's centre.
  for (const char* name : {"text_dangqianxiaoguo", "text_tip1"}) EXPECT_EQ(centre2_x(at(d, name).pos), 2 * 335) << name;
  EXPECT_EQ(at(d, "text_shuxing1_count").pos, shifted(at(d, "text_shuxing1").pos, 131, 0));
  EXPECT_EQ(at(d, "text_shuxing1_count").text->color, (Color{16, 157, 16}));
  // The slot is centred on half of 1136, and the button below it sits 1 px further right. The two
  // centres are pinned separately so that neither is derived from the other.
  EXPECT_EQ(centre2_x(at(d, "jx_apply1").pos), 2 * 568);
  EXPECT_EQ(centre2_x(at(d, "ty_bt_newbutton_1_1").pos), 2 * 569);
  EXPECT_EQ(at(d, "ty_bt_newbutton_1_1").pos.top - y1(at(d, "jx_apply1").pos), 42);
  const Box plate = at(d, "ty_mb_zhanli").pos, slot = at(d, "zhanli_apply").pos;
  // Starting 40 px in and ending 4 px past the plate makes the slot 36 px narrower than the plate.
  EXPECT_EQ(slot.left - plate.left, 40);
  EXPECT_EQ(x1(slot) - x1(plate), 4);
  expect_sums(strong, {});
}

// --- the crafting page ------------------------------------------------------------------------------------

TEST(CraftingPage, SlotClusterWithLetteringsNumberedOneBelowTheirSlots) {
  const Descriptor d = load_shipped(dazao);
  struct Slot {
    const char* slot;
    const char* frame;
    const char* lettering;
    int dx, dy;  // from the base plate
  };
  // Four slots surround the base plate on three sides: one 136 px above, one 136 px below and two
  // at the left, at half that height. The letterings run one number behind, so apply2 goes with
  // zi_cailiao1 and apply5 with zi_cailiao4, and apply1 takes zi_diban.
  const std::vector<Slot> slots{{"apply1", "ty_qt_touxiangkuang1", "zi_diban", 0, 0},
                                {"apply2", "ty_qt_touxiangkuang2", "zi_cailiao1", 0, -136},
                                {"apply3", "ty_qt_touxiangkuang3", "zi_cailiao2", -147, -68},
                                {"apply4", "ty_qt_touxiangkuang4", "zi_cailiao3", -147, 68},
                                {"apply5", "ty_qt_touxiangkuang5", "zi_cailiao4", 0, 136}};
  // The offsets are measured from apply1, so the first row compares that slot with itself and only
  // its frame and lettering are really tested.
  const Box plate = at(d, "apply1").pos;
  for (const Slot& s : slots) {
    const Box slot = at(d, s.slot).pos;
    EXPECT_EQ(slot, shifted(plate, s.dx, s.dy)) << s.slot;
    EXPECT_EQ(at(d, s.frame).pos, shifted(slot, -5, -5, 10, 10)) << s.frame;
    // Insets of 13 at the sides and 23 above and below are matched by size changes of twice as
    // much, which centres the lettering in its slot.
    EXPECT_EQ(at(d, s.lettering).pos, shifted(slot, 13, 23, -26, -46)) << s.lettering;
    // These letterings are pictures, so they have no text style. The divine-equipment page uses
    // the name zi_diban for a real text, so the kind of a record cannot be told from its name.
    EXPECT_FALSE(at(d, s.lettering).is_text()) << s.lettering;
  }
  EXPECT_FALSE(d.contains("zi_cailiao5"));
  // The product slot: 194 px right of the base plate's centre and 2 px higher, in its own 80 frame.
  EXPECT_EQ(at(d, "apply").pos, shifted(plate, 194, -2));
  EXPECT_EQ(at(d, "ty_qt_touxiangkuang").pos, shifted(at(d, "apply").pos, -5, -5, 10, 10));
  for (const char* name : {"zi_yulan", "text_chenggonglv"}) EXPECT_EQ(centre2_x(at(d, name).pos), 2 * 523) << name;
  EXPECT_EQ(centre2_x(at(d, "ty_bt_anniu3").pos), 2 * 238);
  EXPECT_EQ(centre2_x(at(d, "ty_bt_anniu4").pos), 2 * 418);
}

TEST(CraftingPage, PanelTabsAndTheDescriptionOverTheDivider) {
  const Descriptor d = load_shipped(dazao);
  // Top 1 and bottom -1 with a height of 640 place the panel one pixel low, while the sum remains
  // 1 - 1 + 640 = 640.
  EXPECT_EQ(at(d, "ty_mb_zuiqiangmianban").pos, (Box{1, -1, 11, 11, 1114, 640}));
  EXPECT_EQ(at(d, "rl_liebiaolan").pos, at(d, "rl_liebiaolan_on").pos);
  EXPECT_EQ(at(d, "rl_liebiaolan2").pos, shifted(at(d, "rl_liebiaolan").pos, 131, 0));  // 1 px over the left tab
  // Only the left tab has an _on twin on its own place; a lookup that adds _on to the right tab's
  // name finds no record.
  EXPECT_FALSE(d.contains("rl_liebiaolan2_on"));
  EXPECT_EQ(at(d, "tableview").pos.top, y1(at(d, "rl_liebiaolan").pos));
  EXPECT_EQ(at(d, "daojukuang_apply").pos, shifted(at(d, "ty_qt_touxiangkuang_1").pos, 5, 5, -10, -10));
  EXPECT_EQ(at(d, "zi_zhuangbei").pos.left, x1(at(d, "ty_qt_touxiangkuang_1").pos));
  // The English text is the same box moved 94 px left, so it ends at 860 - 94 = 766 and must stay
  // clear of qh_fenxian, as checked below.
  EXPECT_EQ(x1(at(d, "zi_shuoming").pos), 860);
  // Naming only lineSpace leaves box, font size and alignment unset, so the Vietnamese text
  // differs from the base in that one value, 0 against 6.
  expect_variants(dazao, {
                             {"zi_shuoming__vn", {.lineSpace = 0}},
                             {"zi_shuoming__en", {shifted(at(d, "zi_shuoming").pos, -94, 0), 14, Align::right, 0}},
                         });
  EXPECT_EQ(at(d, "zi_shuoming").text->lineSpace, 6);
  EXPECT_LT(x1(at(d, "zi_shuoming__en").pos), at(d, "qh_fenxian").pos.left);
  expect_sums(dazao, {{"zi_dazao2", {640, 1137}}, {"zi_beibao", {641, 1137}}, {"zi_yizhuangbei", {641, 1137}}});
}

// --- the smelting window ----------------------------------------------------------------------------------

TEST(SmeltingWindow, CellsFramesAndTheBagColumn) {
  const Descriptor d = load_shipped(ronglian);
  const Box upper = at(d, "shangxuanhuan_cell").pos, lower = at(d, "xiaxunhuan_cell").pos;
  EXPECT_EQ(at(d, "ty_qt_touxiangkuang_2").pos.left, upper.left - 1);
  EXPECT_EQ(at(d, "wupinshang_cell").pos, shifted(at(d, "ty_qt_touxiangkuang_2").pos, 4, 4, -8, -8));
  const Box frame = at(d, "ty_qt_touxiangkuang_1").pos;
  EXPECT_EQ((std::pair{frame.left, frame.top}), (std::pair{lower.left, lower.top}));
  // The highlight is inset 2 px and the item slot 4 px within the same frame, so the highlight
  // shows 2 px around the slot on every side.
  EXPECT_EQ(at(d, "qt_mb_xuanzhong2").pos, shifted(frame, 2, 2, -4, -4));
  EXPECT_EQ(at(d, "wupinxia_apply").pos, shifted(frame, 4, 4, -8, -8));
  EXPECT_EQ(at(d, "wupinlan_tabelview").pos.top, y1(at(d, "ty_bt_zhuangbeilan4").pos));
  EXPECT_EQ(at(d, "ty_bt_zhuangbeilan3").pos, at(d, "ty_bt_zhuangbeilan_on3").pos);
  // Both looks share one box, so position cannot tell them apart; the colours below do.
  EXPECT_EQ(at(d, "zi_zhuangbei").pos, at(d, "zi_zhuangbei_on").pos);
  EXPECT_EQ(at(d, "zi_zhuangbei").text->color, red);
  EXPECT_EQ(at(d, "zi_zhuangbei_on").text->color, off_white);
  // Names must be used exactly as stored. Each present key is paired with a similar spelling that
  // is absent, so tidying a name in the data or in a lookup fails here.
  const std::pair<const char*, bool> keys[] = {
      {"wupinlan_tabelview", true}, {"wupinlan_tableview", false}, {"bm_rl_2", true},
      {"mb_rl_2", false},           {"xiaxunhuan_cell", true},     {"xiaxuanhuan_cell", false}};
  for (const auto& [name, present] : keys) EXPECT_EQ(d.contains(name), present) << name;
}

TEST(SmeltingWindow, VariantsInEnglishAndKorean) {
  const Descriptor d = load_shipped(ronglian);
  // Moving the Korean text_xia 13 px left and widening it by 26 keeps its centre. The English
  // text_xiaohao box adds up to 492 + 85 + 63 = 640, so it is missing from the exceptions below
  // although its base, at 641, is there.
  expect_variants(ronglian, {
                                {"text_shang__kr", {std::nullopt, 16}},
                                {"text_xia__kr", {shifted(at(d, "text_xia").pos, -13, 0, 26), 16}},
                                {"text_xiaohao__en", {Box{492, 85, 84, 384, 668, 63}}},
                            });
  EXPECT_EQ(at(d, "text_xiaohao").pos.top - at(d, "text_xiaohao__en").pos.top, 8);
  // The two texts fall back in opposite languages: text_xia has a Korean record and no English
  // one, text_xiaohao the reverse.
  expect_picks(ronglian, {{"text_xia", "kr", "text_xia__kr"},
                          {"text_xia", "en", "text_xia"},
                          {"text_xiaohao", "kr", "text_xiaohao"},
                          {"text_xiaohao", "en", "text_xiaohao__en"}});
  expect_sums(ronglian, {{"text_xiaohao", {641, 1136}}, {"text_you", {641, 1136}}});
}

// --- the divine-equipment page ----------------------------------------------------------------------------

TEST(DivineEquipmentPage, SlotRowsStepUnevenly) {
  const Descriptor d = load_shipped(shenzhuang);
  struct Slot {
    const char* slot;
    const char* frame;
    int centre_x;
    int top;
  };
  // Slot numbers do not follow the layout: the upper row is 1, 6, 7 and the lower row 2 to 5.
  // Centres step by 204 and 206 above and by 96, 95 and 94 below, and tops vary by a pixel within
  // a row, so positions must be read from the records and not computed from a fixed step.
  const std::vector<Slot> slots{
      {"apply1", "ty_qt_touxiangkuang1", 223, 174}, {"apply6", "ty_qt_touxiangkuang6", 427, 173},
      {"apply7", "ty_qt_touxiangkuang7", 633, 173}, {"apply2", "ty_qt_touxiangkuang2", 285, 361},
      {"apply3", "ty_qt_touxiangkuang3", 381, 361}, {"apply4", "ty_qt_touxiangkuang4", 476, 360},
      {"apply5", "ty_qt_touxiangkuang5", 570, 360},
  };
  for (const Slot& s : slots) {
    const Box slot = at(d, s.slot).pos;
    EXPECT_EQ(centre2_x(slot), 2 * s.centre_x) << s.slot;
    EXPECT_EQ(slot.top, s.top) << s.slot;
    EXPECT_EQ(at(d, s.frame).pos, shifted(slot, -5, -5, 10, 10)) << s.frame;
  }
  for (const char* name : {"zi_diban", "zi_yulan", "zi_shenzhuangbaoshi", "zi_cailiao"}) {
    EXPECT_EQ(at(d, name).pos.height, 47) << name;
    EXPECT_EQ(at(d, name).text->color, brown) << name;
  }
  EXPECT_EQ(centre2_x(at(d, "zi_cailiao").pos), 2 * 429);
  EXPECT_EQ(y1(at(d, "text_cailiaoshuliang").pos) - y1(at(d, "apply7").pos), 4);
}

TEST(DivineEquipmentPage, AttributeLinesOfTheRightBlockRepeatTheSecondsStyles) {
  const Descriptor d = load_shipped(shenzhuang);
  const int tops[] = {483, 483, 526, 545};
  for (int i = 1; i <= 4; ++i) {
    const Element name = at(d, "text_shuxingming" + std::to_string(i));
    const Element value = at(d, "text_shuxingzhi" + std::to_string(i));
    EXPECT_EQ(name.pos.top, tops[i - 1]) << i;
    EXPECT_EQ(value.pos.top, name.pos.top) << i;
    EXPECT_EQ(value.pos.left - name.pos.left, 68) << i;
    if (i > 2) {
      EXPECT_EQ(name.text, at(d, "text_shuxingming2").text) << i;
      EXPECT_EQ(value.text, at(d, "text_shuxingzhi2").text) << i;
      EXPECT_EQ(name.pos.left, at(d, "text_shuxingming2").pos.left) << i;
    }
  }
  EXPECT_EQ(at(d, "zi_jichushuxing2").pos, shifted(at(d, "zi_jichushuxing1").pos, 380, 0));
  // The right edges are 71 px apart and the left edges 68, so the value box on this line is 3 px
  // wider than the name box.
  EXPECT_EQ(x1(at(d, "text_shuxingming4").pos), 787);
  EXPECT_EQ(x1(at(d, "text_shuxingzhi4").pos), 858);
}

TEST(DivineEquipmentPage, TabLooksOnTwoTabsAndAStateTwinThatIsNoVariant) {
  const Descriptor d = load_shipped(shenzhuang);
  // Unlike the other pairs of looks, these two lie side by side with a 3 px gap, so switching a
  // tab's look also means placing it.
  const Box off = at(d, "ty_bt_yeqian8_off").pos, on = at(d, "ty_bt_yeqian8_on").pos;
  EXPECT_EQ(on.left - x1(off), 3);
  EXPECT_EQ(on.top, off.top);
  // The height change of 110 - 456 = -346 turns a list of 456 into a row of 110; only the
  // difference is tested. The row is also 1 px wider than the list on each side.
  EXPECT_EQ(at(d, "cellview").pos, shifted(at(d, "tableview").pos, -1, 0, 2, 110 - 456));
  // zi_qianghuadengji__on is a second look, looked up by its full name only.
  EXPECT_FALSE(split_variant("zi_qianghuadengji__on"));
  // Every language, the empty one included, must yield the plain record. If "on" were ever
  // accepted as a language suffix, the twin would become a variant and vanish as a look of its
  // own.
  for (const char* lang : {"", "zh", "en", "vn", "kr"})
    EXPECT_EQ(*find(d, "zi_qianghuadengji", lang), at(d, "zi_qianghuadengji")) << lang;
  const Element twin = at(d, "zi_qianghuadengji__on");
  EXPECT_EQ(twin.pos, at(d, "zi_qianghuadengji").pos);
  EXPECT_EQ((std::pair{twin.text->fontSize, twin.text->color}), (std::pair{16, off_white}));
  EXPECT_EQ(at(d, "zi_qianghuadengji").text->fontSize, 18);
  // The view for a language must keep the twin under its full name, since that is the only way to
  // reach it.
  EXPECT_TRUE(view(d, "en").contains("zi_qianghuadengji__on"));
  // The button caption reaches 16 to 18 px past the button's sides and 5 px below it.
  const Box button = at(d, "ty_bt_newbutton_8_1").pos, caption = at(d, "text_anniu").pos;
  // Both differences are positive when the caption sticks out. It is 16 + 18 = 34 px wider than
  // the button and its centre lies 1 px to the right.
  EXPECT_EQ((std::pair{button.left - caption.left, x1(caption) - x1(button)}), (std::pair{16, 18}));
  EXPECT_EQ(y1(caption) - y1(button), 5);
  expect_sums(shenzhuang, {{"zi_diban", {640, 1137}},
                           {"zi_yulan", {640, 1137}},
                           {"zi_cailiao", {640, 1137}},
                           {"text_anniu", {640, 1137}},
                           {"text_shuxingming1", {641, 1136}},
                           {"text_shuxingzhi1", {641, 1136}},
                           {"text_shuxingming2", {641, 1136}},
                           {"text_shuxingzhi2", {641, 1136}},
                           {"text_shuxingming3", {641, 1136}},
                           {"text_shuxingzhi3", {641, 1136}},
                           {"text_shuxingming4", {641, 1136}},
                           {"text_shuxingzhi4", {641, 1136}},
                           {"zi_beibao", {641, 1137}},
                           {"zi_yizhuangbei", {641, 1137}}});
}

}  // namespace
}  // namespace gc::layout
