// The fairy-demon tower's demon side (a canvas 1440 wide) and the achievement and title pages.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/layout/screens.h"

namespace gc::layout {
namespace {

using namespace testing;

// Pins the stored boxes, text styles and language variants of three screens, each named here by
// the path that the helpers of tests/layout/screens.h take. Most tests run through a table: a row
// names a screen, its elements and the expected numbers, and a loop hands the row to an expect_
// helper or compares the records directly. Box changes are written in the order top, bottom, left,
// right, width, height. The tables lean on each other, so a changed box may have to be followed
// through the sums, the steps and the variants.
const std::string demons = "fairydemonstower/demonspsinfo";
const std::string achievement = "sgameachievement/achievementps";
const std::string title = "sgameachievement/titleps";

TEST(Achievement, EachScreenHoldsItsElementsAndVariants) {
  // The second and third numbers of a row agree with the __en and __vn names used further down:
  // achievement has 2 English and 3 Vietnamese records, and its twins list holds the same five. A
  // new variant needs its count here as well as its own row there.
  for (const Census& c : std::vector<Census>{{demons, 20, 0, 1, 0}, {achievement, 11, 2, 3, 0}, {title, 32, 1, 8, 0}})
    expect_census(c);
  // An element is listed when its two margins and its size do not add up to the frame, 640 down or
  // 1136 across. The steps have to agree: text_shuoming sums to 1135, and its Vietnamese step adds
  // -16 - 15 + 32 = 1, which gives 1136, so only the base stands here.
  for (const OffSums& o : std::vector<OffSums>{
           {demons, {{"across 1137", {"text_shoutong"}}, {"across 1135", {"text_shuoming"}}}},
           {achievement, {{"down 641", {"text_qiyu"}}}},
           {title,
            {{"down 641",
              {"zi_shuxing1", "zi_shuxing2", "zi_shuxing3", "zi_shuxing4", "zi_shuxing1__vn", "zi_shuxing2__vn",
               "zi_shuxing3__vn", "zi_shuxing4__vn"}},
             {"across 1137", {"zi_chenghaoshuoming__vn", "zi_chenghaoshuoming__en"}}}},
       })
    expect_off_sums(o);
}

TEST(Achievement, ElementsOnOneRectangleEachKeepTheirRecord) {
  // Elements on one rectangle can look like duplicates, but each name is a record of its own and
  // has to stay one. The last row stacks three captions for one place.
  for (const Stack& s : std::vector<Stack>{
           {demons, {"ty_bt_guanbi8", "close_apply"}},
           {title, {"mb_chenghao_on", "mb_chenghao_off"}},
           {title, {"zi_chengjiuchenghao_on", "zi_chengjiuchenghao_off"}},
           {title, {"zi_chengjiuchenghao_on__vn", "zi_chengjiuchenghao_off__vn"}},
           {title, {"ty_bt_newbutton_1_1", "ty_bt_newbutton_2_1"}},
           {title, {"zi_chuandai", "zi_xiexia", "zi_jihuo"}},
       })
    expect_stack(s);
  // The three action captions differ only in colour.
  EXPECT_EQ(differences(record(title, "zi_chuandai"), record(title, "zi_xiexia")), std::set<std::string>{"color"});
  EXPECT_EQ(differences(record(title, "zi_chuandai"), record(title, "zi_jihuo")), std::set<std::string>{"color"});
  // The demon side's two main-button letterings share one centre and line, not a width.
  const Box &a = record(demons, "zi_xmsl_15").pos, &b = record(demons, "zi_xmsl_9").pos;
  // centre2_x is twice the centre, which keeps odd widths in whole numbers. With the right margins
  // pinned further down, zi_xmsl_15 starts at 1136 + 80 - 82 = 1134 and zi_xmsl_9 at 1136 + 65 -
  // 52 = 1149; both give 2350, a centre at 1175.
  EXPECT_EQ(centre2_x(a), centre2_x(b));
  EXPECT_EQ(a.top, b.top);
  // The outer parentheses are needed because the preprocessor would split the macro's arguments at
  // the commas inside the braces.
  EXPECT_EQ((std::pair{a.width, b.width}), (std::pair{82, 52}));
}

TEST(Achievement, NeighboursStandAtTheirStatedSteps) {
  // A step is the second box minus the first. Where both boxes have the same sums, top, bottom and
  // height cancel, and so do left, right and width: daojukuang_apply3 gives 6 + 4 - 10 = 0 down
  // and 4 + 6 - 10 = 0 across. A remainder means that the sum changes: zi_chenghaoshuoming__en has
  // -28 - 21 + 50 = 1, which takes 1136 to the 1137 listed among the sums.
  for (const Step& s : std::vector<Step>{
           {demons, "text_best", "text_time", {24, -24, 0, 0, 0, 0}},
           {demons, "text_shuoming", "text_shuoming__vn", {-6, 6, -16, -15, 32, 0}},
           {demons, "ty_qt_touxiangkuang", "wupin_apply", {4, 4, 4, 4, -8, -8}},
           {achievement, "ty_qt_touxiangkuang3", "ty_qt_touxiangkuang4", {0, 0, 85, -85, 0, 0}},
           {achievement, "ty_qt_touxiangkuang3", "daojukuang_apply3", {6, 4, 4, 6, -10, -10}},
           {achievement, "ty_qt_touxiangkuang4", "daojukuang_apply4", {6, 4, 4, 6, -10, -10}},
           {achievement, "zi_lingqu2", "zi_lingqu2__vn", {-6, 6, 0, 0, 0, 0}},
           {achievement, "zi_chengjiutiaojian2", "zi_chengjiutiaojian2__en", {0, -11, 0, 0, 0, 11}},
           {achievement, "zi_chengjiutiaojian2", "zi_chengjiutiaojian2__vn", {-3, -13, 0, 0, 0, 16}},
           {achievement, "zi_chengjiuming2__en", "zi_chengjiuming2__vn", {-4, 4, 0, 0, 0, 0}},
           {title, "ty_bt_anniu10", "ty_bt_anniu9", {0, 14, 0, 0, 0, -14}},
           {title, "tableview1_1", "tableview1_2", {0, 402, 0, 0, 0, -402}},
           {title, "tableview1_2", "mb_chenghao_on", {0, 2, 0, 246, -246, -2}},
           {title, "zi_shuxing1", "zi_shuxing2", {27, -27, 0, 0, 0, 0}},
           {title, "zi_shuxing1", "zi_shuxing3", {0, 0, 147, -147, 0, 0}},
           {title, "zi_shuxing3", "zi_shuxing4", {27, -27, 0, 0, 0, 0}},
           {title, "zi_chenghaoshuoming", "zi_chenghaoshuoming__vn", {-4, 4, -28, -21, 50, 0}},
           {title, "zi_chenghaoshuoming", "zi_chenghaoshuoming__en", {-5, 5, -28, -21, 50, 0}},
       })
    expect_step(s);
  // The attribute grid's lines keep the first line's size and style.
  for (const char* name : {"zi_shuxing2", "zi_shuxing3", "zi_shuxing4"})
    EXPECT_EQ(differences(record(title, "zi_shuxing1"), record(title, name)), std::set<std::string>{"pos"}) << name;
}

TEST(Achievement, VariantsChangeOnlyWhatTheirLanguageNeeds) {
  // These sets name the fields in which a variant differs from its base. A field outside the set
  // has to be equal in both, so a style change made to a base must be made to its variants too.
  const std::set<std::string> box{"pos"}, box_size{"pos", "fontSize"};
  std::vector<Twin> twins{
      {demons, "text_shuoming__vn", box},
      {achievement, "zi_chengjiuming2__en", {"fontSize"}},
      {achievement, "zi_chengjiuming2__vn", box_size},
      {achievement, "zi_chengjiutiaojian2__en", {"pos", "fontSize", "lineSpace"}},
      {achievement, "zi_chengjiutiaojian2__vn", box},
      {achievement, "zi_lingqu2__vn", box_size},
      {title, "zi_chengjiuchenghao_on__vn", box},
      {title, "zi_chengjiuchenghao_off__vn", box},
      {title, "zi_shengyushijian__vn", box_size},
      {title, "zi_chenghaoshuoming__vn", box_size},
      {title, "zi_chenghaoshuoming__en", box},
  };
  // With these four, the title page's Vietnamese twins come to eight, the number in the census.
  for (int n = 1; n <= 4; ++n) twins.push_back({title, "zi_shuxing" + std::to_string(n) + "__vn", box_size});
  for (const Twin& t : twins) expect_twin(t);
  // Every Vietnamese twin of the title page lifts its box 4 px; those that resize set 20.
  for (const auto& [name, e] : screen(title))
    if (const auto v = split_variant(name); v && v->suffix == "vn") {
      // The base is found from the variant's own name, so a new __vn record on this page falls
      // under the 4 px rule even without a row in the table above.
      const Element& base = record(title, v->base);
      EXPECT_EQ(base.pos.top - e.pos.top, 4) << name;
      EXPECT_EQ(e.pos.bottom - base.pos.bottom, 4) << name;
      // This also covers the twins that only move, so the bases zi_chengjiuchenghao_on and
      // zi_chengjiuchenghao_off must have size 20 themselves.
      EXPECT_EQ(e.text->fontSize, 20) << name;
    }
  // The achievement entry enlarges in Vietnamese and shrinks in English.
  EXPECT_EQ(record(achievement, "zi_lingqu2__vn").text->fontSize, 26);
  EXPECT_EQ(record(achievement, "zi_chengjiuming2__vn").text->fontSize, 24);
  EXPECT_EQ(record(achievement, "zi_chengjiuming2__en").text->fontSize, 18);
  EXPECT_EQ(record(achievement, "zi_chengjiutiaojian2__en").text->lineSpace, 10);
}

TEST(Achievement, EachLanguageTakesItsOwnRecord) {
  // A language takes the record with its own suffix if there is one and otherwise the plain name.
  // That is why "kr" and the empty language both end on zi_chengjiuming2, and why "en" ends on
  // zi_lingqu2, which has a Vietnamese twin only.
  for (const Taken& t : std::vector<Taken>{
           {demons, "text_shuoming", "vn", "text_shuoming__vn"},
           {demons, "text_shuoming", "en", "text_shuoming"},
           {achievement, "zi_chengjiuming2", "en", "zi_chengjiuming2__en"},
           {achievement, "zi_chengjiuming2", "vn", "zi_chengjiuming2__vn"},
           {achievement, "zi_chengjiuming2", "kr", "zi_chengjiuming2"},
           {achievement, "zi_chengjiuming2", "", "zi_chengjiuming2"},
           {achievement, "zi_lingqu2", "en", "zi_lingqu2"},
           {title, "zi_chenghaoshuoming", "en", "zi_chenghaoshuoming__en"},
           {title, "zi_shuxing3", "vn", "zi_shuxing3__vn"},
           {title, "zi_shuxing3", "en", "zi_shuxing3"},
           {title, "zi_chengjiuchenghao_off", "vn", "zi_chengjiuchenghao_off__vn"},
       })
    expect_taken(t);
}

// The demon side is drawn on a canvas 1440 wide: boxes past the frame's right edge keep negative right margins
// and still sum to 1136 across.
TEST(Achievement, DemonCanvasRunsPastTheFrame) {
  // ty_bt_guanbi8 and close_apply have the same margin because they are stacked on one rectangle,
  // so they have to move together.
  for (const auto& [name, right] : std::vector<std::pair<std::string, int>>{{"background", -304},
                                                                            {"mb_xmsl_2", -304},
                                                                            {"ty_bt_guanbi8", -125},
                                                                            {"close_apply", -125},
                                                                            {"bt_xmsl_1", -117},
                                                                            {"zi_xmsl_15", -80},
                                                                            {"zi_xmsl_9", -65},
                                                                            {"zi_xmsl_8", -57},
                                                                            {"wupin_modelview", -52}}) {
    const Box& b = record(demons, name).pos;
    EXPECT_EQ(b.right, right) << name;
    // The negative margin makes up for the part outside the frame. For close_apply, 1223 - 125
    // leaves 38 for the width.
    EXPECT_EQ(b.left + b.right + b.width, frame_width) << name;
  }
  // With the right margin of -304 this puts the background's left edge at 0, so the whole surplus
  // of 304 px lies on the right.
  EXPECT_EQ(record(demons, "background").pos.width, 1440);
  EXPECT_EQ(record(demons, "close_apply").pos.left, 1223);
  for (const auto& [name, e] : screen(demons))
    if (e.text) {
      // The loop takes in the Vietnamese variant as well, so a new text on this screen has to use
      // this colour or get an exception here.
      EXPECT_EQ(e.text->color, (Color{254, 235, 193})) << name;
    }
}

TEST(Achievement, NamesFoundOnlyAsWritten) {
  // These names are close to real ones, so a lookup by prefix or by counting on would be caught:
  // zi_chengjiuchenghao exists only with _on or _off, and zi_xmsl_10 is absent although 8, 9 and
  // 15 are there. A missing __en name also backs up the fallback to the plain record.
  for (const Absent& a : std::vector<Absent>{
           {demons, {"text_shuoming__en", "buttonview", "zi_xmsl_10", "bt_xmsl_2"}},
           {achievement, {"zi_lingqu2__en", "zi_chengjiuming1", "ty_qt_touxiangkuang5", "daojukuang_apply5"}},
           {title,
            {"zi_shuxing5", "zi_chengjiuchenghao", "ty_mb_zuiqiangmianban", "ty_bt_guanbi8", "tableview1_3",
             "zi_weixuan__vn"}},
       })
    expect_absent(a);
  // The zi_ prefix does not tell whether an element is a text: zi_chuandai is one and
  // zi_yichuandai is not. The kind has to be read from the record.
  for (const auto& [path, name, text] :
       std::vector<std::tuple<std::string, std::string, bool>>{{title, "zi_chuandai", true},
                                                               {title, "zi_shuxing4", true},
                                                               {title, "zi_chenghao", false},
                                                               {title, "zi_yichuandai", false},
                                                               {title, "zi_zhanli", false},
                                                               {achievement, "zi_lingqu2", true},
                                                               {achievement, "zi_weidacheng", false},
                                                               {demons, "zi_xmsl_6", false}})
    EXPECT_EQ(record(path, name).is_text(), text) << path << " " << name;
  // The title page is split on the frame's centre line.
  for (const char* name : {"qt_fenxian", "zi_chenghao"})
    EXPECT_EQ(record(title, name).pos.left, record(title, name).pos.right) << name;
}

}  // namespace
}  // namespace gc::layout
