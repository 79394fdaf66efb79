// The horoscope screens: divination, inlay, warehouse, exchange, compose and resolve.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/layout/screens.h"

namespace gc::layout {
namespace {

using namespace testing;

// Table rows name their screen by one of these paths, and record() and screen() take the same path
// to reach its elements. Element names repeat between screens in different roles: xingyun_apply is
// the icon slot on the divination, inlay and exchange pages but the frame around the slot in the
// warehouse and on the resolve page. A name therefore means something only together with its path.
const std::string zhanbu = "sgamehoroscope/zhanbupsinfo";
const std::string xiangqian = "sgamehoroscope/xiangqianpsinfo";
const std::string bag = "sgamehoroscope/bagpsinfo";
const std::string duihuan = "sgamehoroscope/psinfoduihuan";
const std::string hecheng = "sgamehoroscope/psinfohecheng";
const std::string resolve = "sgamehoroscope/resolve/psinfo";

// The third and fourth values in a row are the English and Vietnamese variant counts. They agree
// with the twin table further down: the inlay page's 3 and 11 are its three __en and eleven __vn
// rows there, and the warehouse, with 0 and 0, has no row. A new variant needs both tables
// changed.
TEST(Horoscope, EachScreenHoldsItsElementsAndVariants) {
  for (const Census& c : std::vector<Census>{{zhanbu, 32, 0, 1, 0},
                                             {xiangqian, 51, 3, 11, 0},
                                             {bag, 18, 0, 0, 0},
                                             {duihuan, 29, 2, 4, 0},
                                             {hecheng, 15, 0, 2, 0},
                                             {resolve, 25, 0, 1, 0}})
    expect_census(c);
}

// Language variants form groups of their own: the exchange page's two captions share a rectangle
// in the base, Vietnamese and English records alike, so moving one caption means moving its
// partner in the same language.
TEST(Horoscope, ElementsOnOneRectangleEachKeepTheirRecord) {
  for (const Stack& s : std::vector<Stack>{
           {zhanbu, {"fenye_cell", "ty_bt_fenye_on_1", "ty_bt_fenye_off_1"}},
           {zhanbu, {"fenye_end_cell", "ty_qt_fenye_end_1"}},
           {zhanbu, {"text_juese", "text_beibao"}},
           {duihuan, {"fenye_cell", "ty_bt_fenye_on_1", "ty_bt_fenye_off_1"}},
           {duihuan, {"fenye_end_cell", "ty_qt_fenye_end_1"}},
           {duihuan, {"text_juese", "text_beibao"}},
           {duihuan, {"text_juese__vn", "text_beibao__vn"}},
           {duihuan, {"text_juese__en", "text_beibao__en"}},
           {duihuan, {"xingyun_apply", "wupin_apply"}},
           {resolve, {"ty_bt_gouxuan_on3", "ty_bt_gouxuan_off3"}},
       })
    expect_stack(s);
  // Sharing a rectangle must not merge the records. Here it is enough that the two captions differ
  // in some field.
  EXPECT_NE(record(zhanbu, "text_juese"), record(zhanbu, "text_beibao"));
  // On the exchange page the colour itself must differ. Both elements have to be texts, because
  // the colour is read through text without a check.
  EXPECT_NE(record(duihuan, "text_juese").text->color, record(duihuan, "text_beibao").text->color);
}

// Steps between neighbours, {top, bottom, left, right, width, height}: a pixel inset, a repeated display,
// a mirrored button, a variant that only moves.
TEST(Horoscope, NeighboursStandAtTheirStatedSteps) {
  // A step is the second element minus the first. Top, bottom and height cancel out in each row,
  // as do left, right and width, so an edit to one number needs a matching one: {2, 2, 2, 0, -2,
  // -4} gives 2 + 2 - 4 and 2 + 0 - 2. Steps also add up: from diban_xingyunzhanbu through the
  // list to cellview the left margin grows by 2 + 1 = 3 and the right by 0 - 1 = -1, so the cell
  // ends 1 px beyond the background. Art and its number carry equal moves (235, 166, 31), which
  // keeps the number in place on it.
  for (const Step& s : std::vector<Step>{
           {zhanbu, "diban_xingyunzhanbu", "xingyun_tableview", {2, 2, 2, 0, -2, -4}},
           {zhanbu, "xingyun_tableview", "cellview", {1, 231, 1, -1, 0, -232}},
           {zhanbu, "mb_shuzixianshi", "mb_shuzixianshi_2", {0, 0, 235, -235, 0, 0}},
           {zhanbu, "text_num_xingyunxinghun", "text_num_xingyunsuipian", {0, 0, 235, -235, 0, 0}},
           {zhanbu, "ty_bt_newbutton_10_1", "ty_bt_newbutton_8_1", {0, 0, 166, -166, 0, 0}},
           {zhanbu, "text_anniu_piliangfenjie", "text_anniu_zhanbushici", {0, 0, 166, -166, 0, 0}},
           {zhanbu, "text_num_zhanbu", "text_num_zhanbu__vn", {-4, 4, 0, 0, 0, 0}},
           {xiangqian, "ty_bt_newbutton_8_4", "ty_bt_newbutton_8_4__en", {6, -6, 0, 0, 0, 0}},
           {xiangqian, "text_bt_xiexia", "text_bt_xiexia__en", {6, -6, 0, 0, 0, 0}},
           {xiangqian, "icon_xingyunjingyan", "icon_xingyunjingyan__vn", {0, 0, 10, -10, 0, 0}},
           {xiangqian, "text_num_exp", "text_num_exp__vn", {0, -20, 10, -10, 0, 20}},
           {xiangqian, "qt_jdt_x", "qt_jdt_s", {2, 2, 3, 1, -4, -4}},
           {xiangqian, "ty_bt_newbutton_9_1", "ty_bt_newbutton_8_1", {0, 0, 198, -198, 0, 0}},
           {bag, "ty_bt_newbutton_10_1", "ty_bt_newbutton_8_1", {0, 0, 492, -492, 0, 0}},
           {bag, "diban_xingyuncangku", "tableview", {6, 6, 2, 2, -4, -12}},
           {bag, "xingyun_hang_cell", "xingyun_cell", {-2, 0, 0, 332, -332, 2}},
           {duihuan, "dt_duihuan_1", "tableview", {1, 1, 1, 1, -2, -2}},
           {duihuan, "cellview", "diban_xingyunduihuan", {9, 3, 8, 490, -498, -12}},
           {hecheng, "text_xuanze_1_1", "text_xuanze_1_1__vn", {-2, 2, 0, 0, 0, 0}},
           {hecheng, "text_xuanze_1_2", "text_xuanze_1_2__vn", {-2, 2, 0, 0, 0, 0}},
           {resolve, "icon_xingyun_suipian", "icon_xingyun", {31, -31, 0, 0, 0, 0}},
           {resolve, "text_num_sum_suipian", "text_num_sum", {31, -31, 0, 0, 0, 0}},
           {resolve, "text_num_add_suipian", "text_num_add", {31, -31, 0, 0, 0, 0}},
       })
    expect_step(s);
}

// The twin table says which fields a variant changes, and the step table above says by how much
// for some of them. The font check after it covers the ten Vietnamese inlay texts whose rows list
// fontSize; the eleventh Vietnamese row there, the icon, changes only its rectangle.
TEST(Horoscope, VariantsChangeOnlyWhatTheirLanguageNeeds) {
  // "pos" stands for the whole rectangle, so one entry covers a change of any size:
  // icon_xingyunjingyan__vn only slides 10 px right, while text_num_exp__vn slides 10 px and also
  // grows 20 px taller, and both list a single "pos".
  const std::set<std::string> box{"pos"}, size{"fontSize"}, box_size{"pos", "fontSize"};
  for (const Twin& t : std::vector<Twin>{
           {zhanbu, "text_num_zhanbu__vn", box},
           {xiangqian, "text_name__vn", size},
           {xiangqian, "text_type__vn", {"fontSize", "lineSpace"}},
           {xiangqian, "text_fujia__vn", {"pos", "fontSize", "lineSpace"}},
           {xiangqian, "text_bt_xiexia__vn", box_size},
           {xiangqian, "text_title_level__vn", box_size},
           {xiangqian, "text_num_level__vn", size},
           {xiangqian, "text_num_levelup__vn", size},
           {xiangqian, "text_title_exp__vn", box_size},
           {xiangqian, "icon_xingyunjingyan__vn", box},
           {xiangqian, "text_num_exp__vn", box_size},
           {xiangqian, "text_tzzhanlijiacheng__vn", size},
           {xiangqian, "text_fujia__en", {"pos", "fontSize", "align", "lineSpace"}},
           {xiangqian, "text_bt_xiexia__en", box},
           {xiangqian, "ty_bt_newbutton_8_4__en", box},
           {duihuan, "text_juese__vn", box_size},
           {duihuan, "text_beibao__vn", box_size},
           {duihuan, "text_juese__en", box_size},
           {duihuan, "text_beibao__en", box_size},
           {duihuan, "text_type__vn", box_size},
           {duihuan, "text_name__vn", box_size},
           {hecheng, "text_xuanze_1_1__vn", box_size},
           {hecheng, "text_xuanze_1_2__vn", box_size},
           {resolve, "text_tip__vn", box},
       })
    expect_twin(t);
  // In Vietnamese the inlay page's texts grow by 2, the take-off caption by 6 and the level title by 4.
  for (const auto& [name, by] : std::vector<std::pair<std::string, int>>{{"text_name", 2},
                                                                         {"text_type", 2},
                                                                         {"text_fujia", 2},
                                                                         {"text_num_level", 2},
                                                                         {"text_num_levelup", 2},
                                                                         {"text_title_exp", 2},
                                                                         {"text_num_exp", 2},
                                                                         {"text_tzzhanlijiacheng", 2},
                                                                         {"text_bt_xiexia", 6},
                                                                         {"text_title_level", 4}})
    EXPECT_EQ(record(xiangqian, name + "__vn").text->fontSize - record(xiangqian, name).text->fontSize, by) << name;
}

// A lookup gives the variant for the asked language if there is one and the plain record
// otherwise. It does not borrow from another language: text_fujia has both __en and __vn, yet "kr"
// gets text_fujia itself.
TEST(Horoscope, EachLanguageTakesItsOwnRecord) {
  for (const Taken& t : std::vector<Taken>{
           {zhanbu, "text_num_zhanbu", "vn", "text_num_zhanbu__vn"},
           {zhanbu, "text_num_zhanbu", "en", "text_num_zhanbu"},
           {xiangqian, "ty_bt_newbutton_8_4", "en", "ty_bt_newbutton_8_4__en"},
           {xiangqian, "ty_bt_newbutton_8_4", "vn", "ty_bt_newbutton_8_4"},
           {xiangqian, "icon_xingyunjingyan", "vn", "icon_xingyunjingyan__vn"},
           {xiangqian, "icon_xingyunjingyan", "en", "icon_xingyunjingyan"},
           {xiangqian, "text_fujia", "en", "text_fujia__en"},
           {xiangqian, "text_fujia", "vn", "text_fujia__vn"},
           {xiangqian, "text_fujia", "kr", "text_fujia"},
           {duihuan, "text_juese", "en", "text_juese__en"},
           {duihuan, "text_beibao", "vn", "text_beibao__vn"},
           {duihuan, "text_name", "en", "text_name"},
           {hecheng, "text_xuanze_tip", "vn", "text_xuanze_tip"},
           {resolve, "text_tip", "vn", "text_tip__vn"},
       })
    expect_taken(t);
  // The English tab captions start 1 px past the frame's left edge, as stored.
  EXPECT_EQ(find(screen(duihuan), "text_beibao", "en")->pos.left, -1);
}

// A sum across is left + width + right and a sum down is top + height + bottom. The values sit one
// either side of 1136 and of 640. Variants are listed beside their base because a pure move takes
// from one margin what it gives the other: text_num_zhanbu__vn goes 4 px up, -4 + 4 = 0, and stays
// at 1137. The empty warehouse row is a check too: no text there may be off.
TEST(Horoscope, OneOffTextSumsAreKeptAndNoOthers) {
  for (const OffSums& o : std::vector<OffSums>{
           {zhanbu, {{"across 1137", {"text_name", "text_num_zhanbu", "text_num_zhanbu__vn"}}}},
           {xiangqian,
            {{"across 1137", {"text_num_level", "text_num_level__vn"}},
             {"down 639", {"text_title_exp", "text_title_exp__vn"}}}},
           {bag, {}},
           {duihuan, {{"across 1135", {"text_name", "text_name__vn"}}}},
           {hecheng,
            {{"across 1137", {"text_xuanze_tip", "text_xuanze_1_1", "text_xuanze_1_1__vn"}},
             {"down 641", {"zi_xiexia"}}}},
           {resolve, {{"across 1137", {"text_name_xingyun"}}, {"down 639", {"fenjie_text"}}}},
       })
    expect_off_sums(o);
}

// Lookups neither cross screens nor match part of a name. text_num_zhanbu exists on the divination
// page but must be missing from the exchange page, ty_bt_gouxuan_on must not find
// ty_bt_gouxuan_on3, and xiexia must not find zi_xiexia. The inlay names numbered 0 and 9 fix the
// ring at slots 1 to 8.
TEST(Horoscope, NamesFoundOnlyAsWritten) {
  for (const Absent& a : std::vector<Absent>{
           {zhanbu, {"buttonview", "zi_xingyun", "text_num_zhanbu__en"}},
           {duihuan, {"buttonview", "text_num_zhanbu"}},
           {xiangqian, {"ty_mb_zuiqiangmianban", "ty_bt_guanbi10", "xingyun9_apply", "qt_huiban_9", "xingyun0_apply"}},
           {bag, {"ty_bt_guanbi9", "buttonview"}},
           {resolve, {"ty_bt_guanbi9", "ty_bt_gouxuan_on", "ty_bt_gouxuan_off", "xingyun_hang_cell"}},
           {hecheng, {"text_biaotou", "xiexia"}},
       })
    expect_absent(a);
  // The record, not the prefix, decides the kind.
  EXPECT_TRUE(record(hecheng, "zi_xiexia").is_text());
  EXPECT_TRUE(record(resolve, "anniu_yijianfenjie").is_text());
  EXPECT_TRUE(record(resolve, "fenjie_text").is_text());
  EXPECT_TRUE(record(duihuan, "neednum").is_text());
  // The zi_ prefix goes both ways: zi_xiexia on the compose page is a text, while this element and
  // the next are not.
  EXPECT_FALSE(record(duihuan, "zi_xingyun").is_text());
  EXPECT_FALSE(record(xiangqian, "zi_xingyuntaozhuang").is_text());
}

// The divination and exchange pages carry one page-tab window; only the tab captions' spacing differs.
TEST(Horoscope, BothPagesCarryTheSamePageTabFrame) {
  // These are compared as whole records, so any edit to the tab frame on one page has to be
  // repeated on the other.
  for (const char* name : {"ty_mb_zuiqiangmianban", "ty_bt_guanbi10", "fenye_cell", "ty_bt_fenye_on_1",
                           "ty_bt_fenye_off_1", "fenye_end_cell", "ty_qt_fenye_end_1"})
    EXPECT_EQ(record(zhanbu, name), record(duihuan, name)) << name;
  for (const char* name : {"text_juese", "text_beibao"}) {
    // Requiring exactly this one field also proves that rectangle, font size and alignment agree.
    // It does not say what the spacings are, so the next two lines fix them at 4 and 0.
    EXPECT_EQ(differences(record(zhanbu, name), record(duihuan, name)), std::set<std::string>{"lineSpace"}) << name;
    EXPECT_EQ(record(zhanbu, name).text->lineSpace, 4) << name;
    EXPECT_EQ(record(duihuan, name).text->lineSpace, 0) << name;
  }
}

// Item icons sit centred in their frames within one pixel, the tall horoscope frame included.
TEST(Horoscope, ItemSlotsSitInTheirFrames) {
  // Both slot and frame are element names looked up on the screen given by path.
  struct Slot {
    std::string path, slot, frame;
  };
  for (const Slot& s : std::vector<Slot>{{zhanbu, "xingyun_apply", "xingyun"},
                                         {xiangqian, "xingyun_apply", "xingyun8_apply"},
                                         {bag, "icon_xingyun_apply", "xingyun_apply"},
                                         {duihuan, "xingyun_apply", "xingyun"},
                                         {duihuan, "wupin_apply", "ty_qt_touxiangkuang"},
                                         {hecheng, "ty_hecheng_apply_tip", "dt_xingyun_tip"},
                                         {resolve, "icon_xingyun_apply", "xingyun_apply"}}) {
    const Box &slot = record(s.path, s.slot).pos, &frame = record(s.path, s.frame).pos;
    // centre2_x is twice the centre, which keeps half pixels in whole numbers; a difference of 2
    // is therefore 1 px. An odd-width slot in an even-width frame is always at least half a pixel
    // off, so an exact match could not be asked for.
    EXPECT_LE(std::abs(centre2_x(slot) - centre2_x(frame)), 2) << s.path << " " << s.slot;
    EXPECT_LE(std::abs(centre2_y(slot) - centre2_y(frame)), 2) << s.path << " " << s.slot;
  }
  // The common frame size is 98 by 108. On the inlay page ring slot 1 is measured here, while the
  // icon above is checked against slot 8.
  for (const auto& [path, frame] : std::vector<std::pair<std::string, std::string>>{{zhanbu, "xingyun"},
                                                                                    {xiangqian, "xingyun1_apply"},
                                                                                    {bag, "xingyun_apply"},
                                                                                    {duihuan, "xingyun"},
                                                                                    {resolve, "xingyun_apply"}})
    EXPECT_EQ((std::pair{record(path, frame).pos.width, record(path, frame).pos.height}), (std::pair{98, 108})) << path;
}

// The inlay ring: every label plate 8 px in and 95 px down from its slot, opposite slots mirrored about the
// plate's centre line.
TEST(Horoscope, InlayRingIsMirroredWithItsLabelPlates) {
  for (int n = 1; n <= 8; ++n) {
    const std::string k = std::to_string(n);
    // For slot 1, 98 by 108, the plate comes to 82 by 36. It starts 95 px down and ends at 95 + 36
    // = 131, which is 23 px below the slot's bottom edge and explains the -23.
    expect_step({xiangqian, "xingyun" + k + "_apply", "qt_huiban_" + k, {95, -23, 8, 8, -16, -72}});
  }
  // This is a doubled x as well, so it must only be compared with other doubled values.
  const int axis_x2 = centre2_x(record(xiangqian, "ditu_xingyunxiangqian").pos);
  for (int n = 1; n <= 4; ++n) {
    const Box& a = record(xiangqian, "xingyun" + std::to_string(n) + "_apply").pos;
    // Slot n faces slot 9 - n: 1 and 8, 2 and 7, 3 and 6, 4 and 5.
    const Box& b = record(xiangqian, "xingyun" + std::to_string(9 - n) + "_apply").pos;
    EXPECT_EQ(a.top, b.top) << n;
    // Two doubled centres add up to twice the doubled axis when the pair is mirrored. With the
    // axis at 300 and slots centred at 200 and 400, that is 400 + 800 - 2 * 600 = 0. One slot may
    // stray by 1 px, which gives 2.
    EXPECT_LE(std::abs(centre2_x(a) + centre2_x(b) - 2 * axis_x2), 2) << n;
  }
  // The loop ties the ring only to its background art, so both could shift together unnoticed.
  // This fixes one centre at x 356, doubled to match centre2_x.
  EXPECT_EQ(centre2_x(record(xiangqian, "xingyunyulan_apply").pos), 2 * 356);
}

TEST(Horoscope, DetailButtonsAndCaptionsShareOneRow) {
  for (const auto& [button, caption] :
       std::vector<std::pair<std::string, std::string>>{{"ty_bt_newbutton_9_1", "text_anniu_tihuan"},
                                                        {"ty_bt_newbutton_8_1_2", "text_anniu_xiangqian"},
                                                        {"ty_bt_newbutton_8_1", "text_anniu_shengji"}}) {
    const Box &b = record(xiangqian, button).pos, &c = record(xiangqian, caption).pos;
    EXPECT_EQ(b.top, 554) << button;
    EXPECT_EQ(b.left - c.left, 8) << caption;
    // The caption starts 8 px before the button, so 16 px of extra width leaves 8 px over on the
    // right as well, and 17 leaves 9.
    EXPECT_TRUE(c.width - b.width == 16 || c.width - b.width == 17) << caption;
  }
  // The replace and upgrade pair stands symmetric about the inlay button's line, within a pixel.
  const int pair_x2 = (centre2_x(record(xiangqian, "ty_bt_newbutton_9_1").pos) +
                       centre2_x(record(xiangqian, "ty_bt_newbutton_8_1").pos)) /
                      2;
  // The step table puts the second button 198 px right of the first at the same size, so their
  // midpoint lies 99 px on, or 198 in doubled units. The halved sum has no remainder to lose.
  EXPECT_LE(std::abs(pair_x2 - centre2_x(record(xiangqian, "ty_bt_newbutton_8_1_2").pos)), 2);
}

TEST(Horoscope, ListsAndTheirTemplates) {
  // The resolve list takes five cells to a row; the warehouse title and divider sit on the frame's centre line.
  EXPECT_EQ(5 * record(resolve, "xingyun_cell").pos.width, record(resolve, "xingyun_hang_apply").pos.width);
  // Index 2 is the left margin, so the row and the cell both start flush with the list's left
  // edge.
  for (const char* name : {"xingyun_hang_apply", "xingyun_cell"})
    EXPECT_EQ(delta(record(resolve, "xingyun_tableview").pos, record(resolve, name).pos)[2], 0) << name;
  for (const char* name : {"text_xingyuncangku", "qt_fenxian"})
    EXPECT_EQ(centre2_x(record(bag, name).pos), frame_width) << name;
  // Two exchange cells are 2 px wider than their row.
  EXPECT_EQ(2 * record(duihuan, "cellview_hang").pos.width - record(duihuan, "cellview").pos.width, 2);
  // The compose pop-up is centred on the frame and its action plate overlaps the panel's right edge by 2 px.
  const Box& panel = record(hecheng, "mb_xiangqianxinjiemian1").pos;
  // Twice the centre equals the full frame width only when the panel is exactly centred; unlike
  // the slot checks, no pixel of tolerance is given here.
  EXPECT_EQ(centre2_x(panel), frame_width);
  EXPECT_EQ(centre2_y(panel), frame_height);
  // Left plus width is the panel's right edge, so a positive difference is an overlap and a
  // negative one would be a gap.
  EXPECT_EQ(panel.left + panel.width - record(hecheng, "mb_xiangqiancaozuo").pos.left, 2);
}

}  // namespace
}  // namespace gc::layout
