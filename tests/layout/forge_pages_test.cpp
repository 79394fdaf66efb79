// The forge window's inlaying, socket-raising, washing, spirit-tempering, enchanting, refining and xianfu pages,
// with the resolve window and the inheritance tip: shared pop-up records, rings of sockets and symbols, odd
// keys, variants in each language and the text boxes stored one off.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "tests/layout/screen_support.h"

namespace gc::layout {
namespace {

using namespace testing;

constexpr std::string_view xiangqian = "sgamenewforge/xiangqian/psinfo";
constexpr std::string_view shengkong = "sgamenewforge/shengkong/psinfo";
constexpr std::string_view xilian = "sgamenewforge/xilian/psinfo";
constexpr std::string_view cuiling = "sgamenewforge/cuiling/psinfo";
// The resolve window and the inheritance tip are descriptors of their own, stored in the folders
// of the cuiling and xianfu pages.
constexpr std::string_view resolve = "sgamenewforge/cuiling/resolve";
constexpr std::string_view fumo = "sgamenewforge/fumo/psinfo";
constexpr std::string_view lianqi = "sgamenewforge/lianqi/psinfo";
constexpr std::string_view xianfu = "sgamenewforge/xianfu/psinfo";
constexpr std::string_view jctip = "sgamenewforge/xianfu/jctip";

// Distance in pixels of a box's centre from a point given doubled.
double distance(const Box& b, int cx2, int cy2) { return std::hypot(centre2_x(b) - cx2, centre2_y(b) - cy2) / 2.0; }

// --- inlaying and washing: one pop-up frame ---------------------------------------------------------------

TEST(SelectionPopups, InlayingAndWashingShareThePopupFrame) {
  // The loop below compares whole elements, not only boxes, so a change of style or position in
  // one page's pop-up frame has to be made in the other page as well.
  const Descriptor inlay = load_shipped(xiangqian), wash = load_shipped(xilian);
  for (const char* name :
       {"mb_xiangqianxinjiemian1", "mb_tip_biaoti", "mb_xiangqiancaozuo", "ty_bt_anniu8", "zi_xiexia"})
    EXPECT_EQ(at(wash, name), at(inlay, name)) << name;
  // The two titles differ in name only.
  EXPECT_EQ(at(wash, "text_biaotou"), at(inlay, "zi_xuanze1"));
  // Each page knows the title under its own name only, so code that looks it up cannot use one
  // name for both pages.
  EXPECT_FALSE(wash.contains("zi_xuanze1"));
  EXPECT_FALSE(inlay.contains("text_biaotou"));
  // Row templates and their backdrops on one rectangle.
  EXPECT_EQ(at(inlay, "cell_xq").pos, at(inlay, "mb_tip_baoshi").pos);
  EXPECT_EQ(at(wash, "cell_tscl").pos, at(wash, "mb_tip_cailiao").pos);
  // The inlaying list starts under the title bar, 334 wide; the washing list at its first row, 324 wide.
  const Box inlay_list = at(inlay, "listview_xq").pos, wash_list = at(wash, "listview_tscl").pos;
  // y1 is a box's bottom edge, so the list begins exactly where the title bar ends, with no gap or
  // overlap.
  EXPECT_EQ(inlay_list.top, y1(at(inlay, "mb_tip_biaoti").pos));
  EXPECT_EQ((std::pair{inlay_list.left, inlay_list.width}), (std::pair{401, 334}));
  EXPECT_EQ((std::pair{wash_list.top, wash_list.left}),
            (std::pair{at(wash, "cell_tscl").pos.top, at(wash, "cell_tscl").pos.left}));
  // Both lists share one centre line: 2 * 401 + 334 and 2 * 406 + 324 are each 1136, which is 568
  // doubled. The washing list is 5 px narrower on either side.
  EXPECT_EQ((std::pair{wash_list.left, wash_list.width}), (std::pair{406, 324}));
  // The operation box stands 2 px over the panel's right edge.
  EXPECT_EQ(x1(at(inlay, "mb_xiangqianxinjiemian1").pos) - at(inlay, "mb_xiangqiancaozuo").pos.left, 2);
}

TEST(SelectionPopups, InlayingCentreLineAndItemFramesWhoseNamesHoldAnotherSize) {
  const Descriptor d = load_shipped(xiangqian);
  for (const char* name : {"mb_xiangqianxinjiemian1", "mb_tip_biaoti", "listview_xq", "cell_xq", "inlaycenterview"})
    EXPECT_EQ(centre2_x(at(d, name).pos), 2 * 568) << name;
  // Differences of doubled centres are twice the pixel distance: 2 means the bottom view is
  // centred 1 px left of 568, and the 3 below means 1.5 px.
  EXPECT_EQ(2 * 568 - centre2_x(at(d, "inlaybottomview").pos), 2);
  for (const char* name : {"text_dangqianwufatihuan", "text_huoqugengduo"})
    EXPECT_EQ(2 * 568 - centre2_x(at(d, name).pos), 3) << name;
  const Box outer = at(d, "kuang_waikuang_70_0").pos, inner = at(d, "kuang_dikuang_70_0").pos;
  EXPECT_EQ((std::pair{outer.width, outer.height}), (std::pair{68, 68}));
  // An inset of 3 px on every side turns the 68 by 68 outer frame into a 62 by 62 inner one,
  // although both names say 70.
  EXPECT_EQ(inner, shifted(outer, 3, 3, -6, -6));
  // The same name on the qianghua page really is 70 wide, so the size has to be read from the page
  // in use and not from the name or from another page.
  EXPECT_EQ(at(load_shipped("sgamenewforge/qianghua/psinfo"), "kuang_dikuang_70_0").pos.width, 70);
  for (const char* name : {"text_dangqianwufatihuan", "text_huoqugengduo"})
    EXPECT_EQ(at(d, name).text->lineSpace, 6) << name;
}

TEST(SelectionPopups, WashingRowAndScoreLine) {
  const Descriptor d = load_shipped(xilian);
  const Box frame = at(d, "ty_qt_touxiangkuang_cailiao").pos, slot = at(d, "teshucailiao_apply").pos;
  // Margins in the order left, top, right, bottom. The slot is 8 px smaller than its frame both
  // ways, and the uneven 5 and 3 put it 1 px below the frame's centre.
  EXPECT_EQ((std::array{slot.left - frame.left, slot.top - frame.top, x1(frame) - x1(slot), y1(frame) - y1(slot)}),
            (std::array{4, 5, 4, 3}));
  EXPECT_EQ(at(d, "text_jiacheng_next").pos.left - x1(at(d, "ty_qt_xiangyoujiantou").pos), 2);
  EXPECT_EQ(at(d, "text_fenzhi").text->color, (Color{45, 87, 243}));
  EXPECT_EQ(at(d, "text_jiacheng_next").text->color, (Color{80, 55, 4}));
  EXPECT_EQ(at(d, "text_cailiaoshuliang").text->align, Align::right);
}

// --- socket raising ---------------------------------------------------------------------------------------

TEST(SocketRaising, SocketsLieOnTheRingWithTheirCaptionsAndEffectLines) {
  const Descriptor d = load_shipped(shengkong);
  // The number n is the suffix of the four records looked up for a socket: frame, cell, caption
  // and effect line. The alignments are spelled as align_name gives them, and differ from socket
  // to socket.
  struct Socket {
    int n;
    const char* caption_align;
    const char* effect_align;
  };
  for (const Socket& s : std::vector<Socket>{{6, "centre", "centre"}, {5, "centre", "left"}, {4, "left", "centre"}}) {
    const std::string n = std::to_string(s.n);
    const Box frame = at(d, "qt_baoshikong_5_" + n).pos, cell = at(d, "xiangqian_gezi" + n).pos;
    // The ring is centred on (418, 302) with a radius of 135 px. distance takes the point doubled
    // and returns plain pixels, so the tolerance of 1.5 is in pixels.
    EXPECT_NEAR(distance(frame, 2 * 418, 2 * 302), 135, 1.5) << n;
    // The limit of 2 applies to doubled centres, so cell and frame may be 1 px apart along each
    // axis.
    EXPECT_LE(std::abs(centre2_x(cell) - centre2_x(frame)), 2) << n;
    EXPECT_LE(std::abs(centre2_y(cell) - centre2_y(frame)), 2) << n;
    const Element caption = at(d, "text_kongweijiesuo_" + n), effect = at(d, "zi_baoshixiaoguo" + n);
    const int centre_y = centre2_y(cell) / 2;
    EXPECT_TRUE(centre_y - caption.pos.top >= 44 && centre_y - caption.pos.top <= 48) << n;
    EXPECT_TRUE(effect.pos.top - centre_y >= 32 && effect.pos.top - centre_y <= 34) << n;
    EXPECT_EQ(align_name(caption.text->align), s.caption_align) << n;
    EXPECT_EQ(align_name(effect.text->align), s.effect_align) << n;
    EXPECT_EQ((std::pair{caption.text->fontSize, effect.text->fontSize}), (std::pair{13, 14})) << n;
  }
  // Sockets 6, 5 and 4 stand 60 degrees apart, clockwise from the top.
  for (int n = 6; n >= 4; --n) {
    const Box b = at(d, "qt_baoshikong_5_" + std::to_string(n)).pos;
    // The arguments are horizontal offset first, then height above the centre, so 0 degrees points
    // up and angles grow clockwise; y grows downwards, hence 302 minus the box centre. Sockets 6,
    // 5 and 4 are expected at 0, 60 and 120. Doubling both offsets leaves the angle unchanged.
    const double degrees = std::atan2(centre2_x(b) - 2 * 418, 2 * 302 - centre2_y(b)) * 180 / std::numbers::pi;
    EXPECT_NEAR(degrees, 60 * (6 - n), 2) << n;
  }
  // Socket 3's caption stands alone on the ring's vertical axis; the lock, plus and highlight on socket 6.
  EXPECT_FALSE(d.contains("qt_baoshikong_5_3"));
  EXPECT_NEAR(centre2_x(at(d, "text_kongweijiesuo_3").pos), 2 * 418, 1);
  for (const char* name : {"qt_xuanzhong", "ty_qt_jiahao", "ty_suo"}) {
    EXPECT_LE(std::abs(centre2_x(at(d, name).pos) - centre2_x(at(d, "xiangqian_gezi6").pos)), 2) << name;
    EXPECT_LE(std::abs(centre2_y(at(d, name).pos) - centre2_y(at(d, "xiangqian_gezi6").pos)), 2) << name;
  }
  // The zi_ prefix does not make a record a text: this one carries none, so code must ask
  // is_text() before reading text fields.
  EXPECT_FALSE(at(d, "zi_baoshixiaoguovip").is_text());
  EXPECT_GT(y1(at(d, "zi_baoshixiaoguovip").pos), at(d, "zi_baoshixiaoguo6").pos.top);
  // The cells are not all one size, which is why the loop above compares their centres and not
  // their edges.
  EXPECT_EQ((std::pair{at(d, "xiangqian_gezi4").pos.width, at(d, "xiangqian_gezi5").pos.width}), (std::pair{52, 50}));
}

TEST(SocketRaising, SharesTheDetailsButtonAndTopCaptionWithTheInlayingPage) {
  const Descriptor a = load_shipped(shengkong), b = load_shipped(xiangqian);
  // Whole elements are compared, so the two pages must change together here. The inlaying page has
  // the caption of socket 6 but not that of socket 5.
  for (const char* name : {"huodongxiangqing", "text_kongweijiesuo_6"}) EXPECT_EQ(at(a, name), at(b, name)) << name;
  EXPECT_FALSE(b.contains("text_kongweijiesuo_5"));
}

// --- spirit tempering and its resolve window --------------------------------------------------------------

TEST(SpiritTempering, TrigramsRunClockwiseOnTheRing) {
  const Descriptor d = load_shipped(cuiling);
  // The ring's centre is already doubled here and falls on half pixels, so it is handed to
  // distance and atan2 without another factor of 2.
  const int cx2 = 455, cy2 = 723;  // (227.5, 361.5)
  // Width and height of trigrams 1 to 8, read at i - 1. Opposite pairs 1 and 5, 3 and 7, and 4 and
  // 8 match, while 2 is 42 wide against 40 for 6.
  const std::pair<int, int> sizes[] = {{32, 28}, {42, 42}, {28, 34}, {40, 42}, {32, 28}, {40, 42}, {28, 34}, {40, 42}};
  for (int i = 1; i <= 8; ++i) {
    const Box b = at(d, "qt_guaxiang_" + std::to_string(i)).pos;
    EXPECT_NEAR(distance(b, cx2, cy2), 49.5, 1.0) << i;
    double degrees = std::atan2(centre2_x(b) - cx2, cy2 - centre2_y(b)) * 180 / std::numbers::pi;
    // atan2 returns -180 to 180, so trigrams 6, 7 and 8 come out near -135, -90 and -45 and need a
    // full turn to reach 225, 270 and 315. The limit is -1 and not 0 because trigram 1 is expected
    // at 0: a slight -0.5 must not become 359.5.
    if (degrees < -1) degrees += 360;
    EXPECT_NEAR(degrees, 45 * (i - 1), 3) << i;
    EXPECT_EQ((std::pair{b.width, b.height}), sizes[i - 1]) << i;
  }
  EXPECT_FALSE(d.contains("qt_guaxiang_9"));
  EXPECT_FALSE(d.contains("qt_guaxiang_0"));
  const Box button = at(d, "ty_bt_newbutton_small_1").pos;
  // The button is centred on 227, half a pixel left of the ring's centre at 227.5.
  EXPECT_EQ(centre2_x(button), 2 * 227);
  EXPECT_EQ(y1(at(d, "text_fenjie").pos) - y1(button), 12);
}

TEST(SpiritTempering, TextBlockVariantsAndTheEnglishOnlyTexts) {
  const Descriptor d = load_shipped(cuiling);
  // The Vietnamese and English variants share this moved box and differ in style only: line space
  // -6 in one, font size 14 in the other.
  const Box moved = shifted(at(d, "text_mrwb_1").pos, -3, -7);
  // Each entry gives box, font size, alignment and line space in that order. A nullopt or a field
  // left off the end states no change against the base record.
  expect_variants(cuiling, {
                               {"text_mrwb_1__vn", {moved, std::nullopt, std::nullopt, -6}},
                               {"text_mrwb_1__en", {moved, 14}},
                               {"text_zlyl1__en", {std::nullopt, 14}},
                               {"text_zlyl2__en", {std::nullopt, 14}},
                           });
  // The two English texts stand side by side, 19 px apart; their bases keep the English boxes.
  EXPECT_EQ(at(d, "text_zlyl2__en").pos.left - x1(at(d, "text_zlyl1__en").pos), 19);
  // A language without a variant of its own falls back to the base name: text_zlyl1 has an English
  // record, so en picks that one, while vn stays with text_zlyl1.
  expect_picks(cuiling, {{"text_zlyl1", "en", "text_zlyl1__en"},
                         {"text_zlyl1", "vn", "text_zlyl1"},
                         {"text_zlyl2", "en", "text_zlyl2__en"},
                         {"text_mrwb_1", "vn", "text_mrwb_1__vn"},
                         {"text_mrwb_1", "kr", "text_mrwb_1"},
                         {"text_mrwb_2", "en", "text_mrwb_2"}});
  EXPECT_EQ(find(d, "text_mrwb_1", "en")->text->lineSpace, 0);
  EXPECT_EQ(find(d, "text_mrwb_1", "vn")->text->lineSpace, -6);
}

TEST(ResolveWindow, PanelListSelectorAndDropDown) {
  const Descriptor d = load_shipped(resolve);
  const Box panel = at(d, "ty_mb_zhumianban2").pos, close = at(d, "ty_bt_guanbi1").pos;
  // Box values run top, bottom, left, right, width, height. This panel adds up to the full screen
  // both ways: 43 + 41 + 556 = 640 and 93 + 93 + 950 = 1136.
  EXPECT_EQ(panel, (Box{43, 41, 93, 93, 950, 556}));
  // The close button's right edge lies 62 px inside the panel's, and its top stands 7 px above the
  // panel's top.
  EXPECT_EQ((std::pair{x1(panel) - x1(close), panel.top - close.top}), (std::pair{62, 7}));
  EXPECT_EQ(centre2_x(at(d, "text_fenjieziyang").pos), 2 * 567);
  const Box list = at(d, "tableview_fenjie").pos;
  EXPECT_EQ(y1(list) - y1(at(d, "mb_yuanjiao").pos), 1);
  // The list has room for three whole rows and 88 px more; the drop-down below has room for three
  // and 14 px.
  EXPECT_EQ(list.height - 3 * at(d, "cellviw_fenjie").pos.height, 88);
  EXPECT_EQ(at(d, "fenjiekuang_apply").pos.left - at(d, "ty_qt_touxiangkuang_fenjie").pos.left, 4);
  EXPECT_EQ(y1(at(d, "fenjie_fuye_1").pos) - at(d, "bt_xuanxiang_2").pos.top, 7);
  EXPECT_EQ(at(d, "tableview_2").pos.height - 3 * at(d, "cellview_2").pos.height, 14);
  EXPECT_EQ(at(d, "mb_xuanze_1").pos.top - at(d, "cellview_2").pos.top, 4);
  EXPECT_EQ(x1(at(d, "ty_bt_anniu7_fenjie").pos), x1(list));
  // Lookup goes by the stored spelling: the list's row is cellviw_fenjie, and the more regular
  // cellview_fenjie finds nothing.
  for (const auto& [name, present] : std::vector<std::pair<const char*, bool>>{
           {"cellviw_fenjie", true}, {"cellview_fenjie", false}, {"cellview_2", true}, {"tableview_2", true}})
    EXPECT_EQ(d.contains(name), present) << name;
  for (const char* name : {"text_xuanzeleixing", "text_xuanzeleixing2"})
    EXPECT_EQ(at(d, name).text->color, (Color{130, 68, 29})) << name;
  const Box description = at(d, "text_xuanzeleixing2").pos;
  expect_variants(resolve, {{"text_xuanzeleixing2__vn", {shifted(description, 0, -4, 0, 17)}},
                            {"text_xuanzeleixing2__en", {shifted(description, 0, -9), 16}}});
}

TEST(GemAndTemperingPages, OneOffTextBoxesStayAsStored) {
  // The pairs are totals, first top + bottom + height, then left + right + width. Boxes that fill
  // the screen exactly give 640 and 1136; those listed here are a pixel over in one direction, and
  // the test holds them to that.
  expect_sums(xiangqian, {{"text_kongweijiesuo_6", {640, 1137}}, {"zi_xiexia", {641, 1136}}});
  expect_sums(shengkong, {{"text_kongweijiesuo_4", {640, 1137}},
                          {"text_kongweijiesuo_5", {640, 1137}},
                          {"text_kongweijiesuo_6", {640, 1137}}});
  expect_sums(xilian, {{"zi_xiexia", {641, 1136}}});
  expect_sums(cuiling, {{"text_fenjie", {640, 1137}},
                        {"text_mrwb_1", {641, 1136}},
                        {"text_mrwb_1__vn", {641, 1136}},
                        {"text_mrwb_1__en", {641, 1136}},
                        {"text_mrwb_2", {641, 1136}}});
  expect_sums(resolve, {{"text_fangyulei", {641, 1136}}, {"text_fenjieziyang", {641, 1136}}});
}

// --- enchanting, refining and xianfu ----------------------------------------------------------------------

TEST(EnchantingPage, StripBetweenTwoArrowsAndItsVariants) {
  const Descriptor d = load_shipped(fumo);
  const Box left = at(d, "bt_jt_l").pos, right = at(d, "bt_jt_r").pos, cell = at(d, "itemcellview").pos;
  EXPECT_EQ(centre2_x(at(d, "apply_1").pos), 2 * 550);
  // Two doubled centres add up to four times their midpoint, so the arrows stand at equal
  // distances from 550, the centre of apply_1.
  EXPECT_EQ(centre2_x(left) + centre2_x(right), 4 * 550);
  EXPECT_EQ(cell.left - x1(left), 4);
  // Between the arrows there is room for three cells and 8 px. With 4 px before the first cell,
  // another 4 px remain after the third when the cells are set edge to edge.
  EXPECT_EQ(right.left - x1(left), 3 * cell.width + 8);
  EXPECT_EQ(at(d, "ty_qt_touxiangkuang").pos.left - cell.left, 10);
  // Moving the start by 4 and cutting the size by 8 leaves a 4 px rim on every side of the frame.
  // The second slot on the xianfu page follows the same rule.
  EXPECT_EQ(at(d, "apply_2").pos, shifted(at(d, "ty_qt_touxiangkuang").pos, 4, 4, -8, -8));
  EXPECT_EQ(x1(at(d, "tietu_tishi").pos) - x1(at(d, "zi_wushuxing").pos), 1);
  expect_variants(fumo, {{"zi_zhuangbeimingzi__vn", {Box{148, 448, 453, 491, 192, 44}, 14}},
                         {"zi_zhuangbeimingzi__en", {Box{143, 453, 465, 505, 166, 44}, 14}},
                         {"zi_wushuxing__en", {Box{194, 419, 208, 747, 181, 27}, 14}},
                         {"zi_shuoming__en", {Box{574, 32, 140, 777, 220, 34}, 14}},
                         {"zi_shuoming__vn", {Box{581, 22, 140, 736, 261, 38}}}});
  expect_picks(fumo, {{"zi_shuoming", "vn", "zi_shuoming__vn"},
                      {"zi_shuoming", "kr", "zi_shuoming"},
                      {"zi_wushuxing", "vn", "zi_wushuxing"},
                      {"zi_zhuangbeimingzi", "en", "zi_zhuangbeimingzi__en"}});
  // For zi_shuoming__vn, 581 + 22 + 38 = 641 and 140 + 736 + 261 = 1137; for the English box, 574
  // + 32 + 34 = 640 with the same 1137. A variant therefore needs its own totals and cannot borrow
  // those of its base.
  expect_sums(fumo, {{"zi_shuoming", {641, 1137}},
                     {"zi_shuoming__vn", {641, 1137}},
                     {"zi_shuoming__en", {640, 1137}},
                     {"zi_zhuangbeimingzi", {640, 1137}}});
}

TEST(RefiningPage, LevelListOverTheSuitNameAndItsVariants) {
  const Descriptor d = load_shipped(lianqi);
  const Box list = at(d, "levelview").pos, option = at(d, "levelcell").pos;
  // Quotient and remainder together fix the list's height at six options and 4 px, so a change to
  // the option's height has to be matched in the list.
  EXPECT_EQ(list.height / option.height, 6);
  EXPECT_EQ(list.height % option.height, 4);
  EXPECT_EQ((std::pair{option.top, option.left}), (std::pair{list.top, list.left}));
  // Starting 2 px later and being 4 px smaller keeps the button centred on its option.
  EXPECT_EQ(at(d, "ty_bt_newbutton_3_1").pos, shifted(option, 2, 0, -4));
  EXPECT_EQ(y1(list) - y1(at(d, "lq_xuanxiangdiban").pos), 1);
  EXPECT_EQ(y1(at(d, "ty_xuanxiang_xia").pos) - at(d, "lq_xuanxiangdiban").pos.top, 4);
  EXPECT_EQ(centre2_x(at(d, "zi_taozhuangming").pos) - centre2_x(at(d, "lq_taozhuangming").pos), 2 * 13);
  // The list's bottom edge lies below the tops of both texts, so the open list reaches down over
  // their rows.
  for (const char* name : {"zi_taozhuangming", "zi_buwei"}) EXPECT_GT(y1(list), at(d, name).pos.top) << name;
  // The empty entry for zi_taozhuangming__vn means a record that exists but changes nothing. It
  // still matters for lookup, since vn below picks that name and not the base.
  expect_variants(lianqi, {{"zi_taozhuangming__en", {Box{180, 418, 99, 729, 308, 42}, 16, Align::left}},
                           {"zi_taozhuangming__vn", {}},
                           {"zi_buwei__en", {shifted(at(d, "zi_buwei").pos, 0, 0, 16), 16}},
                           {"zi_shuxing4__en", {std::nullopt, 16}}});
  expect_picks(lianqi, {{"zi_taozhuangming", "vn", "zi_taozhuangming__vn"},
                        {"zi_shuxing4", "en", "zi_shuxing4__en"},
                        {"zi_shuxing4", "vn", "zi_shuxing4"},
                        {"zi_buwei", "kr", "zi_buwei"}});
  expect_sums(lianqi, {{"zi_xuanxiang", {640, 1137}},
                       {"zi_xuanxiang1", {641, 1137}},
                       {"zi_shuxing4", {640, 1137}},
                       {"zi_shuxing4__en", {640, 1137}}});
}

TEST(XianfuPage, MessagesOverTheBottomRowAndItsVariants) {
  const Descriptor d = load_shipped(xianfu);
  const Box message = at(d, "text_weichuangdai").pos, block = at(d, "text_gezhongshuoming").pos;
  EXPECT_EQ(x1(block), x1(message));
  EXPECT_EQ(block.left, 423);
  // Only the ticked state of the box is stored as a record; there is no _off counterpart to look
  // up.
  EXPECT_TRUE(d.contains("ty_bt_gouxuan_on"));
  EXPECT_FALSE(d.contains("ty_bt_gouxuan_off"));
  EXPECT_EQ(at(d, "text_tishi").pos.left - x1(at(d, "ty_bt_gouxuan_on").pos), 4);
  EXPECT_EQ(at(d, "daojukuang_apply2").pos, shifted(at(d, "ty_qt_touxiangkuang2").pos, 4, 4, -8, -8));
  EXPECT_EQ(at(d, "ty_bt_newbutton_1_1_2").pos.left - x1(at(d, "ty_qt_touxiangkuang2").pos), 1);
  // bottom is a stored field measured from the screen's lower edge, unlike y1, which is measured
  // from the top.
  EXPECT_EQ(at(d, "ty_qt_touxiangkuang2").pos.bottom, 11);
  // The English message starts at x 119 and is 637 wide, so it ends at 756; it also turns
  // left-aligned at size 18. The Vietnamese text_tishi only moves.
  expect_variants(xianfu, {{"text_weichuangdai__en", {Box{400, 127, 119, 380, 637, 113}, 18, Align::left}},
                           {"text_gezhongshuoming__en", {std::nullopt, 18}},
                           {"text_daoding__en", {std::nullopt, 18}},
                           {"text_tishi__vn", {shifted(at(d, "text_tishi").pos, 0, -7)}}});
  expect_sums(
      xianfu,
      {{"text_gezhongshuoming", {641, 1136}}, {"text_gezhongshuoming__en", {641, 1136}}, {"text_yinfu", {640, 1137}}});
}

TEST(InheritanceTip, ListOverThePanelAndRowsAboveTheList) {
  const Descriptor d = load_shipped(jctip);
  EXPECT_EQ(at(d, "tableview_1afeng").pos, shifted(at(d, "db_jicheng").pos, 0, 0, 2));
  // The list's key is tableview_1afeng, and the similar spelling with an extra o finds nothing.
  EXPECT_FALSE(d.contains("tableview_1aofeng"));
  // The tops step down by 2 px twice: first bt_weixuanzhong, then the row, then the list. The row
  // template therefore starts above the list that holds it.
  EXPECT_EQ(at(d, "tableview_11").pos.top - at(d, "cellview_11").pos.top, 2);
  EXPECT_EQ(at(d, "cellview_11").pos.top - at(d, "bt_weixuanzhong").pos.top, 2);
  EXPECT_EQ(at(d, "text_shuomingwenben_2").pos.top, at(d, "text_zhanli").pos.top);
  EXPECT_EQ(y1(at(d, "text_shuomingwenben_2").pos) - y1(at(d, "cellview_11").pos), 34);
  EXPECT_EQ(at(d, "text_jichengzhuangbei").pos.left - x1(at(d, "ty_qt_touxiangkuang_11").pos), 10);
  // The replace button and its wider caption stand on the place of the foot description.
  const Box foot = at(d, "text_shuomingwenben").pos, button = at(d, "ty_bt_newbutton_1_2").pos;
  // The button must lie wholly within the foot description's box, touching edges allowed. The two
  // share one place, so showing both at once would draw one over the other.
  EXPECT_TRUE(button.left >= foot.left && x1(button) <= x1(foot) && button.top >= foot.top && y1(button) <= y1(foot));
  EXPECT_GT(at(d, "text_tihuanwenben").pos.width, button.width);
  // The two foot variants have the same size and columns; the English one sits 4 px lower, with
  // top 509 for 505 and bottom 52 for 56.
  expect_variants(jctip, {{"text_jichengzhuangbei__vn", {shifted(at(d, "text_jichengzhuangbei").pos, -8, -5)}},
                          {"text_zhanli__vn", {shifted(at(d, "text_zhanli").pos, -8, 0)}},
                          {"text_shuomingwenben__vn", {Box{505, 56, 452, 448, 236, 78}, std::nullopt, Align::left}},
                          {"text_shuomingwenben__en", {Box{509, 52, 452, 448, 236, 78}, std::nullopt, Align::left}}});
  // text_shuomingwenben_2 is a separate text and not a variant of text_shuomingwenben, so en
  // leaves it as it is while the unnumbered one switches to its English record.
  expect_picks(jctip, {{"text_shuomingwenben", "en", "text_shuomingwenben__en"},
                       {"text_shuomingwenben_2", "en", "text_shuomingwenben_2"},
                       {"text_zhanli", "en", "text_zhanli"}});
  // Both foot variants come out 1 px short of 640 down the screen: 505 + 56 + 78 and 509 + 52 + 78
  // are each 639.
  expect_sums(jctip, {{"text_shuomingwenben__vn", {639, 1136}}, {"text_shuomingwenben__en", {639, 1136}}});
}

}  // namespace
}  // namespace gc::layout
