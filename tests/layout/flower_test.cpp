// The flower-giving screen: a header, three flower columns and a description, English variants only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/layout/screens.h"

namespace gc::layout {
namespace {

using namespace testing;

const std::string flower = "sgameflower/psinfo";

// EnglishVariants walks through thirteen __en names, the same figure as the 13 here, so adding or
// dropping a variant touches both tests.
TEST(Flower, HoldsItsElementsAndEnglishVariantsOnly) {
  expect_census({flower, 37, 13, 0, 0});
  expect_stack({flower, {"ty_bt_guanbi1", "close_apply"}});
  expect_off_sums(
      {flower,
       {{"across 1135", {"text_chenghao", "text_chenghao__en", "text_qingyizhi_num", "text_qingyizhi_num__en"}},
        {"down 639", {"text_level"}}}});
}

TEST(Flower, NoTextCarriesLineSpace) {
  int texts = 0;
  for (const auto& [name, e] : screen(flower))
    if (e.text) {
      // The count keeps the loop from passing on nothing: if no record carried text, the two
      // checks below would never run and only the total after the loop would show it.
      ++texts;
      EXPECT_FALSE(e.text->lineSpace) << name;
      EXPECT_EQ(e.text->line_space(), 0) << name;
    }
  EXPECT_EQ(texts, 33);
}

// The three columns repeat the left one's elements and styles at their own steps; the value lines under the
// cards are numbered 6, 5, 4 and the lines under the buttons 1, 2, 3, left to right.
TEST(Flower, ColumnsRepeatTheLeftOneAtTheirSteps) {
  // Names run strictly left to right, because index 0 is the record the other two are compared
  // with and the steps are positive to the right.
  struct Column {
    std::vector<std::string> names;  // left, middle, right
    int first, second;               // the steps between their left edges
  };
  for (const Column& c : std::vector<Column>{
           {{"mb_songhua_3", "mb_songhua_3_1", "mb_songhua_3_2"}, 248, 247},
           {{"icon_hua_apply_1", "icon_hua_apply_2", "icon_hua_apply_3"}, 248, 247},
           {{"text_qingyizhi6", "text_qingyizhi5", "text_qingyizhi4"}, 249, 248},
           {{"ty_bt_newbutton_2_1", "ty_bt_newbutton_2_1_1", "ty_bt_newbutton_2_1_2"}, 248, 248},
           {{"zi_hua1", "zi_hua2", "zi_hua3"}, 248, 248},
           {{"text_qingyizhi1", "text_qingyizhi2", "text_qingyizhi3"}, 249, 248},
       }) {
    // The six values follow the box order top, bottom, left, right, width, height. A column 248 px
    // further right adds 248 to left and takes 248 off right, so size and totals stay as they
    // were.
    expect_step({flower, c.names[0], c.names[1], {0, 0, c.first, -c.first, 0, 0}});
    expect_step({flower, c.names[1], c.names[2], {0, 0, c.second, -c.second, 0, 0}});
    // The set must be exactly pos: a style edited in one column fails, and so does a column left
    // on the same box as the first. Index 0 is skipped since a record does not differ from itself.
    for (int i = 1; i < 3; ++i)
      EXPECT_EQ(differences(record(flower, c.names[0]), record(flower, c.names[i])), std::set<std::string>{"pos"})
          << c.names[i];
  }
  // Centres are kept doubled so that half pixels stay whole numbers: 2 * 569 + 1 = 1139 stands for
  // 569.5.
  EXPECT_EQ(centre2_x(record(flower, "mb_songhua_3_1").pos), 2 * 569 + 1);
}

TEST(Flower, EnglishVariants) {
  // These sets name the fields in which a variant departs from its base record. Only three labels
  // also change alignment, and text_songhuacishu__en changes its box alone.
  const std::set<std::string> box_size{"pos", "fontSize"}, realigned{"pos", "fontSize", "align"};
  for (const Twin& t : std::vector<Twin>{
           {flower, "text_qingyidengji__en", realigned},
           {flower, "text_chenghao__en", box_size},
           {flower, "text_qingyizhi__en", realigned},
           {flower, "text_qingyizhi_num__en", box_size},
           {flower, "text_tishengwenben__en", realigned},
           {flower, "text_songhuacishu__en", {"pos"}},
           {flower, "zi_hua1__en", box_size},
           {flower, "zi_hua2__en", box_size},
           {flower, "zi_hua3__en", box_size},
           {flower, "text_qingyizhi1__en", box_size},
           {flower, "text_qingyizhi2__en", box_size},
           {flower, "text_qingyizhi3__en", box_size},
           {flower, "text_shuoming__en", box_size},
       })
    expect_twin(t);
  const Descriptor& d = screen(flower);
  // The header's right-aligned labels ending at x 810 turn into left-aligned ones from x 504.
  for (const char* label : {"text_qingyidengji", "text_qingyizhi"}) {
    EXPECT_EQ(find(d, label, "")->text->align, Align::right) << label;
    // Left plus width is the right edge, the fixed side of a right-aligned label; for the English
    // label the fixed side is its left edge, hence the different checks.
    EXPECT_EQ(find(d, label, "")->pos.left + find(d, label, "")->pos.width, 810) << label;
    EXPECT_EQ(find(d, label, "en")->text->align, Align::left) << label;
    EXPECT_EQ(find(d, label, "en")->pos.left, 504) << label;
  }
  EXPECT_EQ(find(d, "text_chenghao", "en")->pos.left, 599);
  EXPECT_EQ(find(d, "text_qingyizhi_num", "en")->pos.left, 625);
  // The captions move 2 px down at 18; the lines under the buttons widen about their column centres.
  for (const char* caption : {"zi_hua1", "zi_hua2", "zi_hua3"}) {
    EXPECT_EQ(delta(find(d, caption, "")->pos, find(d, caption, "en")->pos), (Values{2, -2, 0, 0, 0, 0}));
    EXPECT_EQ(find(d, caption, "en")->text->fontSize, 18) << caption;
  }
  // Doubled centres again: 644, 1141 and 1633 mean 322, 570.5 and 816.5.
  const std::pair<const char*, int> lines[] = {
      {"text_qingyizhi1", 2 * 322}, {"text_qingyizhi2", 2 * 570 + 1}, {"text_qingyizhi3", 2 * 816 + 1}};
  std::set<int> widths;
  for (const auto& [line, centre] : lines) {
    EXPECT_EQ(centre2_x(find(d, line, "en")->pos), centre) << line;
    widths.insert(find(d, line, "en")->pos.width);
  }
  // A set ignores order, but parity still ties one width to its line: a doubled centre is 2 * left
  // + width, so the even 644 needs the even 186.
  EXPECT_EQ(widths, (std::set<int>{186, 181, 165}));
}

TEST(Flower, NamesFoundOnlyAsWritten) {
  expect_absent({flower,
                 {"text_qingyizhi4__en", "text_qingyizhi5__en", "text_qingyizhi6__en", "text_name__vn", "zi_hua4",
                  "icon_hua_apply_4", "ty_bt_newbutton_2_1_3", "text_qingyizhi7", "close_apply1", "mb_songhua_3_3"}});
  for (const char* name : {"zi_songhua", "zi_hua1", "zi_hua2", "zi_hua3"}) EXPECT_TRUE(record(flower, name).is_text());
}

TEST(Flower, BoxesReachPastTheirNeighboursAsStored) {
  const Box &plate = record(flower, "ty_mb_zhanli").pos, &slot = record(flower, "zhanli_apply").pos;
  // Comparing right edges: the slot ends 32 px beyond the plate that it belongs with, so it is not
  // contained in it.
  EXPECT_EQ(slot.left + slot.width - (plate.left + plate.width), 32);
  EXPECT_EQ(record(flower, "ty_mb_zhumianban2").pos.top - record(flower, "ty_bt_guanbi1").pos.top, 7);
  const Descriptor& d = screen(flower);
  const Box& choose = record(flower, "text_xuanzehuaduo").pos;
  // The right edge of one text minus the left edge of the other gives their overlap across. It
  // grows from 50 to 107 in English because that variant starts 57 px further left.
  EXPECT_EQ(choose.left + choose.width - find(d, "text_songhuacishu", "")->pos.left, 50);
  EXPECT_EQ(choose.left + choose.width - find(d, "text_songhuacishu", "en")->pos.left, 107);
}

}  // namespace
}  // namespace gc::layout
