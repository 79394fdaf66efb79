// The marriage screens: the main window, the preview pop-up and the love-tree, love-lock and token pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/layout/screens.h"

namespace gc::layout {
namespace {

using namespace testing;

const std::string main_page = "sgamemarriage/mainpsinfo";
const std::string preview = "sgamemarriage/qingyuanyugaopsinfo";
// Stored without the `psinfo` ending that the other four paths have, so the ending cannot be added
// to a screen's name by rule.
const std::string tree = "sgamemarriage/qingyuanshu";
const std::string lock = "sgamemarriage/txspsinfo";
const std::string token = "sgamemarriage/xinwupsinfo";

TEST(Marriage, EachScreenHoldsItsElementsAndVariants) {
  // The second and third numbers agree with the `__en` and `__vn` names listed as twins further
  // down: `lock` has four and five, `token` five and three. A variant added to a screen or dropped
  // from it has to be entered in both tests.
  for (const Census& c : std::vector<Census>{{main_page, 48, 0, 12, 0},
                                             {preview, 6, 0, 1, 0},
                                             {tree, 8, 1, 4, 0},
                                             {lock, 33, 4, 5, 0},
                                             {token, 29, 5, 3, 0}})
    expect_census(c);
}

TEST(Marriage, ElementsOnOneRectangleEachKeepTheirRecord) {
  for (const Stack& s : std::vector<Stack>{
           {main_page, {"tableview_weixuan", "by_qy_weixuan"}},
           {main_page, {"bt_qy_jieyuan_1", "bt_qy_jieyuan_11"}},
           {main_page, {"text_shuoming", "text_shuoming1"}},
           {main_page, {"ty_bt_gouxuan_on", "ty_bt_gouxuan_off"}},
           {main_page, {"ty_bt_gouxuan_on__vn", "ty_bt_gouxuan_off__vn"}},
           {token, {"kuang_apply_5", "kuang_apply_8"}},
           {token, {"ty_qt_touxiangkuang_5", "ty_qt_touxiangkuang_8"}},
       })
    expect_stack(s);
  // The two letterings over the information block share a centre, not a size.
  const Box &a = record(main_page, "zi_zhenghun").pos, &b = record(main_page, "zi_yuande").pos;
  // Doubled centres are compared, so even half a pixel between the two letterings would show.
  EXPECT_EQ(centre2_x(a), centre2_x(b));
  EXPECT_EQ(centre2_y(a), centre2_y(b));
  // Equal centres with unequal widths mean that the left edges differ, so one lettering's box
  // cannot stand in for the other's.
  EXPECT_NE(a.width, b.width);
}

TEST(Marriage, NeighboursStandAtTheirStatedSteps) {
  // The six numbers follow the order of Box, which is top, bottom, left, right, width, height, and
  // give the second element less the first. A plain move cancels out: {1, -1, 0, 0, 0, 0} is one
  // pixel down. In each row the changes along an axis add up to 0, as -3 - 8 + 11 does for
  // `text_buzaitishi__vn`, because a margin gives up what the size gains. Steps can be chained:
  // `bt_qy_jieyuan_2` lies -54 + 63 = 9 px below `bt_qy_jieyuan_3`.
  for (const Step& s : std::vector<Step>{
           {main_page, "mb_qy_anniu", "tableview_xuanzequ", {1, -1, 0, 0, 0, 0}},
           {main_page, "tableview_xuanzequ", "tableview_weixuan", {2, 442, 3, 3, -6, -444}},
           {main_page, "tableview_weixuan", "bt_qy_xuanzhong", {62, -64, 0, 0, 0, 2}},
           {main_page, "text_jichuxinxi", "text_tongxinsuo", {65, -64, 0, 0, 0, -1}},
           {main_page, "bt_qy_jieyuan_3", "bt_qy_jieyuan_31", {-54, 54, 0, 0, 0, 0}},
           {main_page, "text_xijie", "text_xijie1", {-54, 54, 0, 0, 0, 0}},
           {main_page, "bt_qy_jieyuan_31", "bt_qy_jieyuan_2", {63, -63, 0, 0, 0, 0}},
           {main_page, "ty_bt_gouxuan_on", "ty_bt_gouxuan_on__vn", {0, 0, -32, 32, 0, 0}},
           {main_page, "text_buzaitishi", "text_buzaitishi__vn", {-3, -8, -32, 32, 0, 11}},
           {preview, "text_daojishi", "text_daojishi__vn", {48, -48, 0, 0, 0, 0}},
           {tree, "zi_xiezhujilu", "zi_xiezhubanlv", {0, 0, 99, -99, 0, 0}},
           {tree, "zi_xiezhubanlv", "zi_fanhui", {1, -1, 0, 0, 0, 0}},
           {tree, "text_qysjy", "text_qysjy__vn", {-2, -6, 0, 0, 0, 8}},
           {tree, "text_peiyangshuoming", "text_peiyangshuoming__vn", {-3, 3, 0, 0, 0, 0}},
           {tree, "text_jiesuoshuoming", "text_jiesuoshuoming__vn", {-10, 10, 0, 0, 0, 0}},
           {tree, "text_jiesuoanniu", "text_jiesuoanniu__vn", {-2, 2, 0, 0, 0, 0}},
           {tree, "text_jiesuoanniu", "text_jiesuoanniu__en", {4, -4, 0, 0, 0, 0}},
           {lock, "mb_jineng", "maincellview", {0, 346, 0, 0, 0, -346}},
           {lock, "qt_jingyantiaoxia", "qt_jingyantiaoshang", {2, 2, 3, 1, -4, -4}},
           {lock, "bt_gouxuan_on_fqcs", "bt_gouxuan_on_fqcs__vn", {-6, 6, 0, 0, 0, 0}},
           {lock, "bt_gouxuan_on_fqcs", "bt_gouxuan_on_fqcs__en", {-2, 2, 0, 0, 0, 0}},
           {lock, "text_jinengmingzi", "text_jinengmingzi__vn", {-13, 13, -3, 3, 0, 0}},
           {lock, "text_pingbianniu", "text_pingbianniu__vn", {-11, 1, 0, -29, 29, 10}},
           {lock, "text_pingbianniu", "text_pingbianniu__en", {-3, 3, 0, 0, 0, 0}},
           {token, "ty_qt_touxiangkuang_9", "kuang_apply_9", {4, 4, 4, 4, -8, -8}},
           {token, "text_yihuode", "text_yihuode__vn", {-3, 3, 0, 0, 0, 0}},
           {token, "text_haolijieshao", "text_haolijieshao__vn", {0, 0, -9, -9, 18, 0}},
           {token, "text_haolijieshao", "text_haolijieshao__en", {0, 0, 4, -4, 0, 0}},
           {token, "text_shuoming2", "text_shuoming2__vn", {-5, -3, 0, 0, 0, 8}},
           {token, "text_shuoming2", "text_shuoming2__en", {-2, -6, 0, 0, 0, 8}},
       })
    expect_step(s);
}

TEST(Marriage, VariantsChangeOnlyWhatTheirLanguageNeeds) {
  // Sets of the fields in which a variant departs from its base; a name such as `box_size` means
  // both the box and the font size.
  const std::set<std::string> box{"pos"}, size{"fontSize"}, box_size{"pos", "fontSize"},
      box_size_spacing{"pos", "fontSize", "lineSpace"};
  // Two languages of one element may change different fields: `text_yihuode` gets a new box in
  // Vietnamese and a new font size in English. The list is not const because the seven information
  // lines are appended below.
  std::vector<Twin> twins{
      {main_page, "ty_bt_gouxuan_on__vn", box},
      {main_page, "ty_bt_gouxuan_off__vn", box},
      {main_page, "text_buzaitishi__vn", box_size},
      {main_page, "text_keng__vn", box_size},
      {main_page, "text_yu__vn", box_size},
      {preview, "text_daojishi__vn", box},
      {tree, "text_qysjy__vn", box_size},
      {tree, "text_peiyangshuoming__vn", box_size},
      {tree, "text_jiesuoshuoming__vn", box_size},
      {tree, "text_jiesuoanniu__vn", box_size},
      {tree, "text_jiesuoanniu__en", box_size},
      {lock, "text_moujiejiesuo__vn", size},
      {lock, "text_jinengmingzi__vn", box_size},
      {lock, "text_jinengmingzi__en", box_size},
      {lock, "text_jinengmiaoshu__vn", box_size_spacing},
      {lock, "text_jinengmiaoshu__en", box_size_spacing},
      {lock, "bt_gouxuan_on_fqcs__vn", box},
      {lock, "bt_gouxuan_on_fqcs__en", box},
      {lock, "text_pingbianniu__vn", box_size_spacing},
      {lock, "text_pingbianniu__en", box_size_spacing},
      {token, "text_meitian__en", size},
      {token, "text_goumaimeitian__en", size},
      {token, "text_haolijieshao__vn", box_size},
      {token, "text_haolijieshao__en", box_size},
      {token, "text_yihuode__vn", box},
      {token, "text_yihuode__en", size},
      {token, "text_shuoming2__vn", {"pos", "lineSpace"}},
      {token, "text_shuoming2__en", box_size_spacing},
  };
  // These seven and the five listed above make the twelve Vietnamese variants that the census
  // gives for the main page.
  for (const char* line :
       {"text_xinxiban", "text_riqi", "text_tongxin", "text_qinmidu", "text_xinwu", "text_qingyuanzhi", "text_lihun"})
    twins.push_back({main_page, std::string(line) + "__vn", box_size});
  for (const Twin& t : twins) expect_twin(t);
  // In English the skill row's texts shrink to 14 with wider line spacing; in Vietnamese they grow and rise.
  for (const char* name : {"text_jinengmiaoshu__en", "text_pingbianniu__en"}) {
    EXPECT_EQ(record(lock, name).text->fontSize, 14) << name;
    EXPECT_EQ(record(lock, name).text->lineSpace, 6) << name;
  }
  // The twin rows say only that lineSpace changes; the values it changes to are held here. The two
  // texts of the skill row share 6 in English but part in Vietnamese, 0 against 2.
  EXPECT_EQ(record(lock, "text_jinengmiaoshu__vn").text->lineSpace, 0);
  EXPECT_EQ(record(lock, "text_pingbianniu__vn").text->lineSpace, 2);
  EXPECT_EQ(record(token, "text_shuoming2__en").text->lineSpace, 10);
}

// In Vietnamese every information line grows from 18 to 22 and rises 4 px, the token and tongxin lines trade
// columns and the second column starts at x 651: a client taking only the variants' font size misplaces them.
TEST(Marriage, VietnameseInformationBlockTakesWholeBoxes) {
  const Descriptor& d = screen(main_page);
  for (const char* line :
       {"text_xinxiban", "text_riqi", "text_tongxin", "text_qinmidu", "text_xinwu", "text_qingyuanzhi", "text_lihun"}) {
    // The main page has no English variants, so asking for "en" falls back to the plain record,
    // and `base` is what an English client sees.
    const Element &base = *find(d, line, "en"), &vn = *find(d, line, "vn");
    EXPECT_EQ(base.text->fontSize, 18) << line;
    EXPECT_EQ(vn.text->fontSize, 22) << line;
    // The top margin shrinks by 4, which moves the line up.
    EXPECT_EQ(base.pos.top - vn.pos.top, 4) << line;
  }
  // The first column is known by `text_xinxiban` and the second by `text_qinmidu`. In Vietnamese
  // `text_xinwu` is in the first and `text_tongxin` in the second; the two lines with an empty
  // language show the plain records the other way round.
  EXPECT_EQ(find(d, "text_xinwu", "vn")->pos.left, find(d, "text_xinxiban", "vn")->pos.left);
  EXPECT_EQ(find(d, "text_tongxin", "vn")->pos.left, 651);
  EXPECT_EQ(find(d, "text_qinmidu", "vn")->pos.left, 651);
  EXPECT_EQ(find(d, "text_xinwu", "")->pos.left, find(d, "text_qinmidu", "")->pos.left);
  EXPECT_EQ(find(d, "text_tongxin", "")->pos.left, find(d, "text_xinxiban", "")->pos.left);
  // The checkbox moves with its caption only through the plain variants.
  for (const char* name : {"ty_bt_gouxuan_on", "ty_bt_gouxuan_off", "text_buzaitishi"})
    EXPECT_EQ(find(d, name, "vn")->pos.left - find(d, name, "en")->pos.left, -32) << name;
}

TEST(Marriage, OneOffTextSumsAreKeptAndNoOthers) {
  // "down 641" is the sum of top, bottom and height, one more than the usual screen height of 640.
  // These records are kept as stored, so a box worked out from the bottom margin lands 1 px away
  // from one worked out from the top. An empty list says that the page has no such record.
  for (const OffSums& o : std::vector<OffSums>{
           {main_page, {{"down 641", {"text_danshen", "text_qinmidu", "text_qinmidu__vn"}}}},
           {preview, {}},
           {tree, {}},
           {lock, {{"down 641", {"text_tisnmizhi", "text_jiduanjiji"}}}},
           {token, {}},
       })
    expect_off_sums(o);
  // The panel reaches 1 px past the frame's bottom edge and the preview's lettering 2 px above its panel.
  EXPECT_EQ(record(main_page, "mb_qingyuandibu").pos.bottom, -1);
  EXPECT_EQ(record(preview, "mb_qyyg").pos.top - record(preview, "zi_160ji").pos.top, 2);
}

TEST(Marriage, NamesFoundOnlyAsWritten) {
  // Many of these are near misses of stored names: `by_qy_weixuan` and `bt_qy_xuanzhong` exist,
  // but not with their first letters swapped, and the stored spelling is `text_tisnmizhi`. Tidying
  // a name in the calling code would make its lookup find nothing. The absent `__vn` names mark
  // texts that keep their plain record in Vietnamese.
  for (const Absent& a : std::vector<Absent>{
           {main_page,
            {"bt_qy_weixuan", "by_qy_xuanzhong", "bt_qy_jieyuan_21", "text_shuoming__vn", "text_danshen__vn",
             "text_jichuxinxi__vn"}},
           {preview, {"effect_node", "ty_bt_guanbi9"}},
           {tree, {"huodongxiangqing_2"}},
           {lock,
            {"bt_gouxuan_off_fqcs", "bt_gouxuan_fqcs", "text_tishimizhi", "zi_jieji12", "huodongxiangqing",
             "bt_jineng2"}},
           {token, {"huodongxiangqing_2", "kuang_apply_2", "ty_qt_touxiangkuang_2", "kuang_apply_10"}},
       })
    expect_absent(a);
  // Names one underscore apart are different elements.
  EXPECT_EQ(record(lock, "bt_jineng1").pos.width, 76);
  EXPECT_EQ(record(lock, "bt_jineng_1").pos.width, 74);
  // The tree and token pages store this name without a suffix and the lock page with `_2`; the
  // table above checks that neither form is found on the other side.
  for (const std::string& path : {tree, token}) EXPECT_EQ(record(path, "huodongxiangqing").pos.width, 46) << path;
  EXPECT_EQ(record(lock, "huodongxiangqing_2").pos.width, 46);
}

// For a mirrored pair the two doubled centres add up to four times the axis, so x 669.5 gives
// 2678, written as 2 * 1339.
TEST(Marriage, FiguresAndRosesStandMirrored) {
  // The figure bases are mirrored about x 669.5.
  EXPECT_EQ(centre2_x(record(main_page, "mb_qy_renwu_zuo").pos) + centre2_x(record(main_page, "mb_qy_renwu_you").pos),
            2 * 1339);
  // Rose pairs stand at one height either side of an axis near x 501 (pair centres 498.5 to 504).
  for (const auto& [right, left] : std::vector<std::pair<int, int>>{{2, 10}, {3, 9}, {4, 8}, {5, 7}}) {
    // The first number of each pair is the rose on the right, which the last check of the loop
    // confirms by its left edge.
    const Box& a = record(lock, "qt_liangmeigui" + std::to_string(right)).pos;
    const Box& b = record(lock, "qt_liangmeigui" + std::to_string(left)).pos;
    EXPECT_EQ(a.top, b.top) << right;
    // The bounds are in quarter pixels of the pair's centre: 4 * 498 + 2 is 1994, or x 498.5, and
    // 4 * 504 is 2016, or x 504.
    EXPECT_GE(centre2_x(a) + centre2_x(b), 4 * 498 + 2) << right;
    EXPECT_LE(centre2_x(a) + centre2_x(b), 4 * 504) << right;
    EXPECT_GT(a.left, b.left) << right;
  }
  // Roses 1 and 6 are the two of the ten that belong to no pair. The tolerance of 2 on doubled
  // centres allows 1 px either side of x 501.
  for (const int on_axis : {1, 6})
    EXPECT_NEAR(centre2_x(record(lock, "qt_liangmeigui" + std::to_string(on_axis)).pos), 2 * 501, 2) << on_axis;
  // With one size for all ten, comparing left edges or tops in the pairs above amounts to
  // comparing centres.
  for (int n = 1; n <= 10; ++n) {
    const Box& b = record(lock, "qt_liangmeigui" + std::to_string(n)).pos;
    EXPECT_EQ((std::pair{b.width, b.height}), (std::pair{78, 76})) << n;
  }
}

TEST(Marriage, SkillButtonPiecesShareOneCentre) {
  const Box& button = record(lock, "bt_jineng1").pos;
  for (const char* name : {"bt_jineng_1", "ty_qt_xiaosuo", "text_moujiejiesuo"}) {
    // Centres rather than edges are compared because the sizes differ: `bt_jineng_1` is 74 wide on
    // a button of 76, so it starts 1 px further in.
    EXPECT_EQ(centre2_x(record(lock, name).pos), centre2_x(button)) << name;
    // Half a pixel is allowed vertically, since a piece of odd height cannot be centred exactly on
    // one of even height.
    EXPECT_LE(std::abs(centre2_y(record(lock, name).pos) - centre2_y(button)), 1) << name;
  }
  // The caption lies inside the skill description's box; the checkbox within its rows, 3 px left of it.
  const Box &desc = record(lock, "text_jinengmiaoshu").pos, &caption = record(lock, "text_pingbianniu").pos,
            &box = record(lock, "bt_gouxuan_on_fqcs").pos;
  // The far edges are worked out as left + width and top + height, because `right` and `bottom` in
  // a Box are margins to the screen's edges, not coordinates. Edges that touch count as inside.
  EXPECT_TRUE(caption.left >= desc.left && caption.top >= desc.top &&
              caption.left + caption.width <= desc.left + desc.width &&
              caption.top + caption.height <= desc.top + desc.height);
  // Only the vertical range is checked for the checkbox, as it begins 3 px outside the
  // description's left edge.
  EXPECT_TRUE(box.top >= desc.top && box.top + box.height <= desc.top + desc.height);
  EXPECT_EQ(desc.left - box.left, 3);
  // The gap runs from the checkbox's right edge to the caption's left one.
  EXPECT_EQ(caption.left - (box.left + box.width), 4);
}

// The token page's item slots: each 70 in its 78 frame, one row centred on x 466 at a pitch of 99.
TEST(Marriage, TokenSlotsRunAtOnePitch) {
  // Returns twice the centre of a slot, hence the factor 2 in the checks below.
  auto centre = [](int n) { return centre2_x(record(token, "kuang_apply_" + std::to_string(n)).pos); };
  // Starts at 3 because the page has no `kuang_apply_2`, and stops at 8 because slot 9 stands 1 px
  // lower and would not meet the shared top of 293.
  for (int n = 3; n <= 8; ++n) {
    const std::string k = std::to_string(n);
    expect_step({token, "ty_qt_touxiangkuang_" + k, "kuang_apply_" + k, {4, 4, 4, 4, -8, -8}});
    EXPECT_EQ(record(token, "kuang_apply_" + k).pos.top, 293) << n;
  }
  // Slots 7, 5 and 6 have their centres at x 367, 466 and 565, in that order from the left. Slot 8
  // has the same rectangle as slot 5, so it needs no check of its own here.
  EXPECT_EQ(centre(5), 2 * 466);
  EXPECT_EQ(centre(4) - centre(3), 2 * 99);
  EXPECT_EQ(centre(5) - centre(7), 2 * 99);
  EXPECT_EQ(centre(6) - centre(5), 2 * 99);
  // Puts slot 3 at x 416 and, 99 further on, slot 4 at x 515. Being 70 wide, these two overlap
  // slots 7, 5 and 6, so the numbers in the names are not an order from left to right.
  EXPECT_EQ(centre(5) - centre(3), 2 * 50);
  EXPECT_EQ(centre2_x(record(token, "mb_xinwumingzi_3").pos), 2 * 466);
  // Slot 9 keeps the same 4 px inset in its frame, so its item starts at 294 where the others
  // start at 293.
  EXPECT_EQ(record(token, "ty_qt_touxiangkuang_9").pos.top - record(token, "ty_qt_touxiangkuang_5").pos.top, 1);
}

}  // namespace
}  // namespace gc::layout
