// The faction screens, the alliance activity pages and the alliance war windows: the places where a record
// copied a pixel, a digit or a letter wrong would still pass the validator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "layout/reader.h"
#include "tests/layout/support.h"

namespace gc::layout {
namespace {

using testing::shipped_root;

// Descriptor paths, one constant per screen. The tables below use them as keys for load and the
// PrintTo functions print them, so a failing case is named by its path.
const std::string list_page = "sgamefaction/factionlistpsinfo";
const std::string info_page = "sgamefaction/factioninfopsinfo";
const std::string members_page = "sgamefaction/factionpersonelpsinfo";
const std::string applications = "sgamefaction/applymgrps";
const std::string warehouse = "sgamefaction/factionbag/psinfo";
const std::string management = "sgamefaction/factionbag/resolvepsinfo";
const std::string functions = "sgamefaction/factiongongneng/psinfo";
const std::string quiz = "sgamefaction/activity/dati/psinfo";
const std::string defence = "sgamefaction/activity/defend/psinfo";
const std::string escort = "sgamefaction/activity/yayun/psinfo";
const std::string beast = "sgamefaction/activity/therion/psinfo";
const std::string war = "sgamefaction/activity/mengzhan/mainpsinfo";
const std::string war_bar = "sgamefaction/activity/mengzhan/raidpsinfo";
const std::string awards = "sgamefaction/activity/mengzhan/awardpsinfo";
const std::string ranking = "sgamefaction/activity/mengzhan/rankpsinfo";
const std::string war_log = "sgamecommonlog/mengzhanlog";

// Reads a descriptor on its first use and keeps it for the rest of the run, since many cases ask
// for the same few screens. The returned reference stays good while other screens are added,
// because std::map does not move its entries.
const Descriptor& load(const std::string& path) {
  static std::map<std::string, Descriptor> held;
  // try_emplace puts an empty descriptor in place first and reports whether the path is new, so
  // only the first call reads the file.
  auto [at, fresh] = held.try_emplace(path);
  if (fresh) {
    std::string error;
    auto d = read(shipped_root, path, &error);
    EXPECT_TRUE(d) << error;
    // A failed read leaves an empty descriptor held under the path. The error is reported once,
    // and later lookups fail by name instead of reading the file again.
    at->second = d.value_or(Descriptor{});
  }
  return at->second;
}

// Looks a record up by its exact name, suffix included, so callers ask for text_1 and text_1__en
// separately. A missing name is a failure, but the function still returns an element so that the
// rest of the test can go on.
const Element& at(const std::string& path, const std::string& name) {
  // Static, because the function hands out a reference that has to outlive the call.
  static const Element none{};
  const Element* e = find_raw(load(path), name);
  EXPECT_TRUE(e) << path << " holds no " << name;
  return e ? *e : none;
}

// Edges of the box on the frame; twice the centre keeps half pixels whole.
int x0(const Element& e) { return e.pos.left; }
int y0(const Element& e) { return e.pos.top; }
int x1(const Element& e) { return e.pos.left + e.pos.width; }
int y1(const Element& e) { return e.pos.top + e.pos.height; }
// For left 906 and width 125 this gives 1937, that is x 968.5, without leaving integers.
// Differences between two such values are in half pixels too, and tolerances must be doubled to
// match.
int centre2_x(const Element& e) { return 2 * e.pos.left + e.pos.width; }

// --- what each descriptor holds ---------------------------------------------------------------------------

struct Count {
  std::string path;
  // Expected numbers of records without a suffix, with __en and with __vn.
  std::size_t base, en, vn;
};
// GoogleTest finds this by argument type and prints the path, where it would otherwise dump the
// struct's bytes. The other parameter types below do the same.
void PrintTo(const Count& c, std::ostream* os) { *os << c.path; }

class Counts : public ::testing::TestWithParam<Count> {};

// Counts a whole screen, which catches a record that was dropped or added and that no other test
// names.
TEST_P(Counts, BaseElementsAndVariantsPerLanguage) {
  std::map<std::string, std::size_t> by_suffix;
  for (const auto& [name, e] : load(GetParam().path)) {
    const auto v = split_variant(name);
    // split_variant gives no value for a name without a language suffix; those are counted as base
    // elements.
    ++by_suffix[v ? std::string(v->suffix) : ""];
  }
  // operator[] creates a zero for a suffix that did not occur, so a screen without variants
  // compares as 0 and needs no special case.
  EXPECT_EQ(by_suffix[""], GetParam().base);
  EXPECT_EQ(by_suffix["en"], GetParam().en);
  EXPECT_EQ(by_suffix["vn"], GetParam().vn);
  // No screen in the table has a Korean record. LocaleVariants relies on the same fact when it
  // expects the base for kr.
  EXPECT_EQ(by_suffix["kr"], 0u);
}

// The en and vn numbers have to agree with the LocaleVariants table: war has 4 English and 11
// Vietnamese records here and the same fifteen names there. Adding a variant means changing both.
INSTANTIATE_TEST_SUITE_P(Faction, Counts,
                         ::testing::Values(Count{list_page, 46, 2, 0}, Count{info_page, 11, 0, 4},
                                           Count{members_page, 46, 0, 0}, Count{applications, 21, 2, 0},
                                           Count{warehouse, 63, 3, 1}, Count{management, 34, 1, 2},
                                           Count{functions, 9, 2, 2}, Count{quiz, 34, 0, 4}, Count{defence, 34, 0, 4},
                                           Count{escort, 33, 0, 4}, Count{beast, 49, 3, 1}, Count{war, 46, 4, 11},
                                           Count{war_bar, 8, 0, 0}, Count{awards, 45, 4, 3}, Count{ranking, 23, 2, 1},
                                           Count{war_log, 42, 2, 2}));

// --- text boxes one off -----------------------------------------------------------------------------------

// Every text box of these screens meets both sums except the ones listed, which keep the sums they store. A
// pixel copied wrong in a text box mostly shows here as a sum that moved.
struct OffByOne {
  std::string path;
  std::map<std::string, std::pair<int, int>> sums;  // name to {top + bottom + height, left + right + width}
};
void PrintTo(const OffByOne& c, std::ostream* os) { *os << c.path; }

// One case per screen; the parameter holds only that screen's exceptions.
class TextBoxSums : public ::testing::TestWithParam<OffByOne> {};

TEST_P(TextBoxSums, OnlyTheListedBoxesAreOneOffAndKeepTheirSums) {
  // The loop takes art as well as texts. An art box that is one off fails as unlisted, and listing
  // it does not help, because listed names must be texts.
  for (const auto& [name, e] : load(GetParam().path)) {
    // The box {580, 28, 906, 105, 125, 32} gives 580 + 28 + 32 = 640 and 906 + 105 + 125 = 1136.
    const std::pair<int, int> sums{e.pos.top + e.pos.bottom + e.pos.height, e.pos.left + e.pos.right + e.pos.width};
    const auto listed = GetParam().sums.find(name);
    // A name that is not listed must meet the frame exactly, 640 high and 1136 wide.
    const std::pair<int, int> expected = listed == GetParam().sums.end() ? std::pair{640, 1136} : listed->second;
    EXPECT_EQ(sums, expected) << name;
  }
  // The loop above starts from the descriptor, so it would pass over a listed name that the screen
  // does not hold. This one starts from the list and goes through at, which reports such a name.
  for (const auto& [name, sums] : GetParam().sums) EXPECT_TRUE(at(GetParam().path, name).is_text()) << name;
}

// Names are matched whole, so a variant needs its own entry: text_2 is listed three times on the
// war page, once for each record. An empty map, as for the applications window, says that every
// box there meets both sums.
INSTANTIATE_TEST_SUITE_P(
    Faction, TextBoxSums,
    ::testing::Values(
        OffByOne{list_page,
                 {{"zi_chuangjianxianmeng", {640, 1137}},
                  {"zi_gonggao2", {640, 1137}},
                  {"zi_shuru", {640, 1137}},
                  {"zi_biaotou1", {640, 1137}},
                  {"zi_xinxi6", {640, 1135}},
                  {"zi_yijianshenqing", {641, 1136}},
                  {"zi_sousuoxianmeng", {641, 1136}}}},
        OffByOne{info_page, {{"zi_xianmengshengji", {641, 1136}}, {"zi_tuichuxianmeng_tip", {641, 1136}}}},
        OffByOne{
            members_page,
            {{"zi_shenqingguanli", {641, 1136}}, {"zi_tuichuxianmeng", {641, 1136}}, {"zi_biaotou8", {639, 1136}}}},
        OffByOne{applications, {}},
        OffByOne{warehouse,
                 {{"zi_shaixuanpinjie", {640, 1137}},
                  {"zi_shaixuanyanse", {640, 1137}},
                  {"zi_shaixuanpinjie_xingji", {640, 1137}},
                  {"zi_huode", {641, 1136}},
                  {"zi_shaixuan1__vn", {639, 1136}}}},
        OffByOne{management, {{"text_yanse_1", {641, 1136}}, {"text_pinjie_1", {641, 1136}}}},
        OffByOne{functions,
                 {{"zi_xianyujuanxian", {640, 1137}},
                  {"zi_shengyucishu2", {640, 1137}},
                  {"zi_xianyujuanxian__vn", {640, 1137}},
                  {"zi_shengyucishu2__vn", {640, 1137}},
                  {"zi_xiaohaozhi2", {640, 1137}},
                  {"zi_bencimianfei2", {640, 1137}},
                  {"zi_juanxian2", {641, 1137}}}},
        OffByOne{quiz, {{"text_jiangliyulan_dati", {640, 1137}}}},
        OffByOne{defence, {{"text_jiangliyulan_shouwei", {640, 1137}}}},
        OffByOne{escort, {{"text_jiangliyulan", {640, 1137}}}},
        OffByOne{beast, {{"zi_jinhuajingyan", {640, 1137}}, {"zi_bossming", {641, 1137}}}},
        OffByOne{war,
                 {{"text_2", {641, 1136}},
                  {"text_2__en", {641, 1136}},
                  {"text_2__vn", {641, 1136}},
                  {"text_6", {640, 1137}},
                  {"text_6__en", {640, 1137}},
                  {"text_6__vn", {640, 1137}}}},
        OffByOne{war_bar, {}},
        OffByOne{awards,
                 {{"text_title1", {641, 1136}},
                  {"text_title1__en", {641, 1136}},
                  {"text_title2", {641, 1136}},
                  {"text_title3", {641, 1136}}}},
        OffByOne{ranking,
                 {{"text_tip", {641, 1137}},
                  {"text_tip__en", {641, 1137}},
                  {"text_titile5", {640, 1135}},
                  {"text_titile5__en", {640, 1135}}}},
        OffByOne{war_log,
                 {{"text_jifen", {641, 1136}}, {"text_shengliidan", {641, 1137}}, {"text_name2", {640, 1137}}}}));

// --- shared rectangles ------------------------------------------------------------------------------------

struct Stack {
  // A group of records that lie exactly on top of one another, such as the selected and unselected
  // looks of one tab.
  std::string path;
  std::vector<std::string> names;  // all on the first one's rectangle
};
// The first name is printed too, because several groups come from the same screen and the path
// alone would not tell them apart.
void PrintTo(const Stack& c, std::ostream* os) { *os << c.path << " " << c.names.front(); }

class SharedRectangles : public ::testing::TestWithParam<Stack> {};

TEST_P(SharedRectangles, EveryNameIsPresentOnOneBox) {
  const Element& first = at(GetParam().path, GetParam().names.front());
  // The first name is compared with itself as well. That costs nothing and keeps the loop plain;
  // its presence was already checked by at. Only boxes are compared, since looks that swap in
  // place may differ in style.
  for (const std::string& name : GetParam().names) EXPECT_EQ(at(GetParam().path, name).pos, first.pos) << name;
}

// A base and its variant appear here when the variant changes the type but not the box, as text_1
// and text_1__en do on the war page. For such pairs LocaleVariants must list no box change.
INSTANTIATE_TEST_SUITE_P(Faction, SharedRectangles,
                         ::testing::Values(Stack{list_page, {"ty_bt_anniu11", "ty_bt_anniu12"}},
                                           Stack{list_page, {"ty_bt_cebianlan1", "ty_bt_cebianlan2"}},
                                           Stack{list_page, {"tableview2_1", "mb_wanjiaxinxi3_2"}},
                                           Stack{list_page, {"zi_xianmenggaikuang1__en", "zi_xianmenggaikuang2__en"}},
                                           Stack{members_page, {"ty_bt_anniu11", "ty_bt_anniu12"}},
                                           Stack{members_page, {"tableview1_1", "mb_wanjiaxinxi3"}},
                                           Stack{members_page, {"chuangong", "beichuangong"}},
                                           Stack{applications, {"ty_bt_gouxuan_on", "ty_bt_gouxuan_off"}},
                                           Stack{applications, {"ty_bt_gouxuan_on2", "ty_bt_gouxuan_off2"}},
                                           Stack{warehouse, {"ty_bt_newbutton_2_1", "ty_bt_newbutton_1_1_2"}},
                                           Stack{warehouse, {"zi_piliangcuihui", "zi_tuichuguanli"}},
                                           Stack{warehouse, {"ty_bt_newbutton_1_1_3", "ty_bt_newbutton_1_1_4"}},
                                           Stack{warehouse, {"zi_cuihuizhuangbei", "zi_juanxian1"}},
                                           Stack{beast, {"ty_bt_newbutton_8_1_1", "ty_bt_newbutton_8_1_3"}},
                                           Stack{beast, {"zi_tiaozhanshenshou", "zi_shangjiaojipin"}},
                                           Stack{war, {"text_1", "text_1__en"}},
                                           Stack{war, {"text_content", "text_content__vn"}},
                                           Stack{quiz, {"zi_huodongmiaoshu_y", "zi_huodongmiaoshu_y__vn"}},
                                           Stack{awards, {"dt_title2", "dt_title3", "dt_title4"}},
                                           Stack{awards, {"ty_qt_touxiangkuang1", "ty_qt_touxiangkuang3"}},
                                           Stack{awards, {"wupin_apply1", "wupin_apply3"}},
                                           Stack{awards, {"text_fenye2", "text_fenye2__en"}},
                                           Stack{awards, {"text_title1", "text_title1__en"}},
                                           Stack{war_log, {"dt_taitou", "dt_title2"}},
                                           Stack{war_log, {"text_juese", "text_beibao"}},
                                           Stack{war_log, {"text_juese__en", "text_beibao__en"}}));

// A plain TEST may use the fixture's name here because the parameterised cases run under
// Faction/SharedRectangles, so GoogleTest sees two separate suites.
TEST(SharedRectangles, TemplateCornersAndWidthsOnly) {
  // A row template on its list area's corner: same top, left and width, its own height.
  for (const auto& [path, area, row] :
       {std::tuple{list_page, "tableview2", "tableview2_1"}, std::tuple{ranking, "tableview", "dt_heng1"},
        std::tuple{warehouse, "cangkujiluview", "cangkujilu_view"}, std::tuple{warehouse, "tableview3", "tableview3_1"},
        std::tuple{warehouse, "tableview2", "tableview2_1"}}) {
    const Element& a = at(path, area);
    const Element& r = at(path, row);
    // Only top, left and width are compared. The heights must differ, so comparing whole boxes as
    // SharedRectangles does would fail.
    EXPECT_EQ(std::tuple(y0(a), x0(a), a.pos.width), std::tuple(y0(r), x0(r), r.pos.width)) << path << " " << row;
    // Strictly smaller: a row template as high as its list area would most likely be the area's
    // own box copied over.
    EXPECT_LT(r.pos.height, a.pos.height) << path << " " << row;
  }
}

// The exceptions to the groups above. Each pair looks as if it should share a box or a corner but
// does not, and the exact difference is pinned so that it is not evened out.
TEST(SharedRectangles, LooksThatDoNotShareOneBox) {
  // The members page widens the side tab's first look to the left; the list page does not.
  EXPECT_EQ(at(members_page, "ty_bt_cebianlan1").pos, (Box{45, 489, 8, 1080, 48, 106}));
  // Only the first look is widened; the second still matches the list page.
  EXPECT_EQ(at(members_page, "ty_bt_cebianlan2").pos, at(list_page, "ty_bt_cebianlan2").pos);
  // The members page's list area and its row template are on different corners.
  EXPECT_EQ(y0(at(members_page, "tableview1_1")) - y0(at(members_page, "tableview2")), 2);
  // Together with the line above: the row template starts 2 px lower and 1 px further right than
  // the list area.
  EXPECT_EQ(x0(at(members_page, "tableview1_1")) - x0(at(members_page, "tableview2")), 1);
  // personelview keeps the list area's width, though tableview1_1 stands off its corner.
  EXPECT_EQ(at(members_page, "personelview").pos.width, at(members_page, "tableview2").pos.width);
  // The warehouse grid's row template is wider than its list area.
  EXPECT_EQ(at(warehouse, "cangkucell").pos.width - at(warehouse, "cangkuview").pos.width, 2);
}

// --- derived runs -----------------------------------------------------------------------------------------

// Members of a run of one role, in screen order, at their tops or lefts; every member keeps the
// first one's size unless the run says otherwise.
struct Step {
  // A line of like records. The names follow the screen from left to right or top to bottom, which
  // need not be the order of their numbers.
  std::string path;
  std::vector<std::string> names;
  bool across;              // lefts, else tops
  std::vector<int> starts;  // left or top of each member, the other edge shared
  // Set to false for runs whose members differ in width or height; their starts and the shared
  // edge are still checked.
  bool same_size = true;
};
void PrintTo(const Step& c, std::ostream* os) { *os << c.path << " " << c.names.front(); }

class Runs : public ::testing::TestWithParam<Step> {};

// For a run across, the lefts are compared with the table and the tops with the first member; for
// a run down it is the other way round.
TEST_P(Runs, MembersStandAtTheirStepsOnOneLine) {
  const Step& r = GetParam();
  // Must stop the test on failure, because the loop uses one index for both vectors.
  ASSERT_EQ(r.names.size(), r.starts.size());
  const Element& first = at(r.path, r.names.front());
  for (std::size_t i = 0; i < r.names.size(); ++i) {
    const Element& e = at(r.path, r.names[i]);
    EXPECT_EQ(r.across ? x0(e) : y0(e), r.starts[i]) << r.names[i];
    // The shared edge is taken from the first member and not from the table, so a run that moves
    // as a whole across its line passes. Offsets and Columns pin some of these positions.
    EXPECT_EQ(r.across ? y0(e) : x0(e), r.across ? y0(first) : x0(first)) << r.names[i];
    // The war page's information lines and the text_yixing run opt out here.
    if (r.same_size) {
      EXPECT_EQ(std::pair(e.pos.width, e.pos.height), std::pair(first.pos.width, first.pos.height)) << r.names[i];
    }
  }
}

// Starts are listed one by one, not as a first value and a step, because the steps are not even:
// 189, 333, 478 on the awards window is 144 and then 145. Names out of number order are meant so:
// on the war page ty_qt_touxiangkuang3 stands leftmost at 117 and the one without a number
// rightmost at 236.
INSTANTIATE_TEST_SUITE_P(
    Faction, Runs,
    ::testing::Values(
        Step{list_page, {"anniu_shenqing1", "anniu_shenqing2"}, true, {101, 225}},
        Step{info_page, {"ty_bt_anniu7_1", "ty_bt_anniu7"}, true, {132, 420}},
        Step{info_page, {"zi_xianmengshengji", "zi_tuichuxianmeng_tip"}, true, {132, 420}},
        Step{members_page, {"ty_bt_anniu11", "ty_bt_anniu11_2"}, true, {111, 256}},
        Step{members_page, {"zi_xianmeng1", "zi_xianmeng2"}, true, {114, 259}},
        Step{members_page, {"mb_wanjiaxinxi3", "mb_wanjiaxinxi2"}, false, {181, 229}},
        Step{members_page, {"zi_chuangongcishu", "zi_jieshoucishu"}, false, {57, 85}},
        Step{members_page, {"ty_bt_anniu7_2", "ty_bt_anniu7"}, true, {745, 895}},
        Step{members_page, {"zi_shenqingguanli", "zi_tuichuxianmeng"}, true, {745, 895}},
        // The pop-up's stepper rows: labels 70 px apart, buttons and fields 72, options and boxes 50.
        Step{applications, {"zi_name3", "zi_name4"}, false, {229, 299}},
        Step{applications, {"ty_bt_jianhao", "ty_bt_jianhao2"}, false, {216, 288}},
        Step{applications, {"mb_xianmengtip_1_1", "mb_xianmengtip_1"}, false, {221, 293}},
        Step{applications, {"ty_bt_jiahao", "ty_bt_jiahao2"}, false, {216, 288}},
        Step{applications, {"ty_bt_gouxuan_on", "ty_bt_gouxuan_on2"}, false, {375, 425}},
        Step{applications, {"zi_name", "zi_name2"}, false, {383, 433}},
        // The warehouse's three drop-down filters, 152 and 153 px apart.
        Step{warehouse, {"ty_bt_anniu11_1", "ty_bt_anniu11_2", "ty_bt_anniu11_1_xingji"}, true, {203, 355, 508}},
        Step{warehouse, {"zi_shaixuanpinjie", "zi_shaixuanyanse", "zi_shaixuanpinjie_xingji"}, true, {201, 355, 508}},
        Step{warehouse, {"qt_jiantou1", "qt_jiantou2", "qt_jiantou1_xingji"}, true, {305, 461, 612}},
        Step{warehouse, {"tip_shaixuan1", "tip_shaixuan2", "tip_shaixuan1_xingji"}, true, {206, 358, 511}},
        Step{warehouse, {"tableview1", "tableview2", "tableview1_xingji"}, true, {206, 358, 511}},
        Step{warehouse, {"tableview1_1", "tableview2_1", "tableview1_1_xingji"}, true, {206, 358, 511}},
        Step{warehouse, {"ty_bt_gouxuan_on", "ty_bt_gouxuan_off", "ty_bt_gouxuan_on_xingji"}, true, {219, 373, 527}},
        Step{warehouse, {"zi_jieshu", "zi_yanse", "zi_xingji"}, true, {281, 433, 586}},
        Step{warehouse,
             {"ty_bt_newbutton_1_1_sd", "ty_bt_newbutton_2_1", "ty_bt_newbutton_1_1_3"},
             true,
             {177, 335, 493}},
        Step{warehouse, {"zi_juanxian_sheding", "zi_piliangcuihui", "zi_cuihuizhuangbei"}, true, {176, 334, 492}},
        Step{management, {"ty_bt_gouxuan_on_1", "ty_bt_gouxuan_on_2", "ty_bt_gouxuan_on_3"}, true, {566, 688, 810}},
        Step{management, {"text_yixing", "text_erxing", "text_shipin"}, true, {602, 724, 847}, false},
        Step{management, {"qt_ckgl_1", "qt_ckgl_2"}, true, {204, 395}},
        // The reward previews: three frames 88 px apart, on every page under its own names.
        Step{quiz, {"kuang_dati_wai_1", "kuang_dati_wai_2", "kuang_dati_wai_3"}, true, {99, 187, 275}},
        Step{quiz, {"kuang_dati_li_1", "kuang_dati_li_2", "kuang_dati_li_3"}, true, {103, 191, 279}},
        Step{defence, {"kuang_shouwei_wai_1", "kuang_shouwei_wai_2", "kuang_shouwei_wai_3"}, true, {99, 187, 275}},
        Step{defence, {"kuang_shouwei_li_1", "kuang_shouwei_li_2", "kuang_shouweii_li_3"}, true, {103, 191, 279}},
        Step{escort, {"kuang_jiangli_wai_1", "kuang_jiangli_wai_2", "kuang_jiangli_wai_3"}, true, {99, 187, 275}},
        Step{escort, {"kuang_jiangli_li_1", "kuang_jiangli_li_2", "kuang_jiangli_li_3"}, true, {103, 191, 279}},
        Step{beast, {"zi_zhaohuanshijian1", "zi_zhaohuancishu", "zi_bangdingtip"}, false, {553, 576, 601}},
        Step{beast, {"zi_zhaohuanshijian1__en", "zi_zhaohuancishu__en", "zi_bangdingtip__en"}, false, {543, 571, 601}},
        // The war page: four information lines 28 or 29 px apart, frames named out of their order.
        Step{war, {"text_1", "text_2", "text_5", "text_6"}, false, {258, 287, 315, 344}, false},
        Step{war, {"text_1__vn", "text_2__vn", "text_5__vn", "text_6__vn"}, false, {254, 283, 311, 340}, false},
        Step{war, {"ty_qt_touxiangkuang3", "ty_qt_touxiangkuang2", "ty_qt_touxiangkuang"}, true, {117, 177, 236}},
        Step{war, {"wupin_apply3", "wupin_apply2", "wupin_apply4"}, true, {120, 180, 239}},
        Step{war_bar, {"bt_jindutiao1_1", "bt_jindutiao1"}, true, {411, 534}},
        Step{war_bar, {"zi_diaoxiang1", "zi_diaoxiang2"}, true, {381, 503}},
        Step{awards, {"ty_bt_newbutton_10_1", "ty_bt_newbutton_9_1", "ty_bt_newbutton_9_1_1"}, true, {189, 333, 478}},
        Step{awards, {"text_fenye1", "text_fenye2", "text_fenye3"}, true, {196, 342, 487}},
        Step{awards, {"text_fenye1__vn", "text_fenye2__vn", "text_fenye3__vn"}, true, {196, 342, 487}},
        // Row stripes 75 px apart; the first stands out of the run (below).
        Step{awards, {"dt_heng2", "dt_heng3", "dt_heng4", "dt_heng5"}, false, {292, 367, 442, 517}},
        Step{ranking, {"text_1", "text_2", "text_3"}, true, {370, 597, 760}},
        Step{war_log, {"text_title1", "text_title2", "text_title3", "text_title4"}, true, {99, 353, 615, 850}},
        Step{war_log,
             {"text_title5", "text_title6", "text_title7", "text_title10", "text_title8"},
             true,
             {68, 245, 502, 816, 949}}));

// Members that stand out of their run, and rows that are not copies of one another at one step.
TEST(Runs, MembersThatStandOutOfTheirRun) {
  // The first stripe keeps the 75 px step but stands 2 px further right, which is why it cannot be
  // a member of the run: a run down must share its left edge.
  EXPECT_EQ(x0(at(awards, "dt_heng1")) - x0(at(awards, "dt_heng2")), 2);
  EXPECT_EQ(y0(at(awards, "dt_heng2")) - y0(at(awards, "dt_heng1")), 75);
  // The first stripe's top is 292 - 75 = 217, so the list area starts at 219.
  EXPECT_EQ(y0(at(awards, "dt_heng1")) - y0(at(awards, "tableview")), -2);
  // The last stripe starts at 517 and so is 78 px high. With a step of 75, neighbouring stripes of
  // the run overlap by 3 px.
  EXPECT_EQ(y1(at(awards, "dt_heng5")), 595);
  EXPECT_EQ(y0(at(war_log, "text_title13")), 117);  // 1 px above the other captions of its layout
  // The rank figures come in two widths: the zi_2 pair is 2 px wider than the zi_1 and zi_3 pairs.
  for (const char* name : {"zi_1_1", "zi_3_1", "zi_1_2", "zi_3_2"}) EXPECT_EQ(at(awards, name).pos.width, 50) << name;
  for (const char* name : {"zi_2_1", "zi_2_2"}) EXPECT_EQ(at(awards, name).pos.width, 52) << name;
  EXPECT_EQ(x0(at(awards, "zi_1_2")) - x0(at(awards, "zi_1_1")), 56);
  // The distance between the two copies is 55 here and 56 for the other two, so they cannot be
  // generated from one step.
  EXPECT_EQ(x0(at(awards, "zi_2_2")) - x0(at(awards, "zi_2_1")), 55);
  EXPECT_EQ(x0(at(awards, "zi_3_2")) - x0(at(awards, "zi_3_1")), 56);
  // The war bar's ticks at unequal distances along the track.
  EXPECT_EQ(x0(at(war_bar, "bt_jindutiao1_1")) - x0(at(war_bar, "bt_jindutiao2")), 115);
  // The track part starts at x 296: the ticks at 411 and 534 are 115 and 238 px along it, and so
  // 115 and 123 px apart.
  EXPECT_EQ(x0(at(war_bar, "bt_jindutiao1")) - x0(at(war_bar, "bt_jindutiao2")), 238);
  // The pop-up's second stepper value is narrower than the first and not at the rows' step.
  EXPECT_EQ(at(applications, "num_dengji").pos, (Box{230, 385, 486, 428, 222, 25}));
  // This value stands 71 px below the first, where the pop-up's labels step by 70 and its buttons
  // by 72.
  EXPECT_EQ(at(applications, "num_zhanli").pos, (Box{301, 319, 499, 446, 191, 20}));
  // The divine beast's bottom row: item frame, submit button, main button.
  EXPECT_EQ((std::array{x0(at(beast, "kuang_70_0_ss")), x0(at(beast, "ty_bt_newbutton_8_1_2")),
                        x0(at(beast, "ty_bt_newbutton_8_1_1"))}),
            (std::array{643, 743, 900}));
  // The widened English tip ends at x 643, exactly where the item frame begins. Any further growth
  // would run into the frame.
  EXPECT_EQ(x1(at(beast, "zi_bangdingtip__en")), x0(at(beast, "kuang_70_0_ss")));
  // The experience label starts 40 px left of the list area and runs 18 px onto the bar frame.
  EXPECT_EQ(x0(at(beast, "tableview1")) - x0(at(beast, "zi_jinhuajingyan")), 40);
  // Right edge of the label minus left edge of the bar: a positive result is an overlap, a
  // negative one would be a gap.
  EXPECT_EQ(x1(at(beast, "zi_jinhuajingyan")) - x0(at(beast, "xm_jingyantiao")), 18);
  // The ranking window's tip and current-standing lines overlap by 18 px.
  EXPECT_EQ(x1(at(ranking, "text_tip")) - x0(at(ranking, "text_dangqian")), 18);
  // The members page's counters end 103 px past the frame's right edge.
  for (const char* name : {"zi_chuangongcishu", "zi_jieshoucishu"}) EXPECT_EQ(at(members_page, name).pos.right, -103);
}

// --- slots in their frames and boxes relative to one another ----------------------------------------------

// inner edges minus outer edges: {left, top, right, bottom}; an item slot 70 in 78 is {4, 4, -4, -4}.
struct Offset {
  // outer and inner only fix the direction of the subtraction. The inner box may stick out or even
  // hold the outer one, as tip_shaixuan1 does with tableview1.
  std::string path, outer, inner;
  std::array<int, 4> d;
};
void PrintTo(const Offset& c, std::ostream* os) { *os << c.path << " " << c.inner << " in " << c.outer; }

class Offsets : public ::testing::TestWithParam<Offset> {};

// For a box that lies inside, left and top are positive and right and bottom negative. A reversed
// sign means that the box reaches out on that side: text_buttom1 at {-12, 11, 13, 17} overhangs
// its button by 12 px at the left, 13 at the right and 17 below.
TEST_P(Offsets, InnerEdgesLieAtTheirDistances) {
  const Element& o = at(GetParam().path, GetParam().outer);
  const Element& i = at(GetParam().path, GetParam().inner);
  // All four edges are taken from left, top, width and height. The stored right and bottom margins
  // are left to TextBoxSums.
  EXPECT_EQ((std::array{x0(i) - x0(o), y0(i) - y0(o), x1(i) - x1(o), y1(i) - y1(o)}), GetParam().d);
}

// For a border of the same width on all sides: inset(3) is {3, 3, -3, -3}. Uneven borders have to
// be written out.
constexpr std::array<int, 4> inset(int px) { return {px, px, -px, -px}; }

// The four numbers also fix the difference in size: right minus left and bottom minus top. For
// pingfen_apply, {20, 20, -22, -22} makes the slot 42 px smaller each way and puts it 1 px left of
// and above its frame's centre.
INSTANTIATE_TEST_SUITE_P(
    Faction, Offsets,
    ::testing::Values(
        Offset{warehouse, "ty_qt_touxiangkuang1", "daojukuang_apply1", inset(4)},
        Offset{warehouse, "ty_qt_touxiangkuang1", "ty_qt_xiangshangjiantou1", {59, 4, -1, -50}},
        Offset{warehouse, "cangkucell", "ty_qt_touxiangkuang1", {0, 0, -460, -2}},
        Offset{warehouse, "daojukuang", "daojukuang_apply2", inset(3)},
        Offset{warehouse, "daojukuang", "ty_qt_xiangshangjiantou2", {47, 5, -1, -37}},
        Offset{warehouse, "tableview1", "tip_shaixuan1", {0, -4, 0, 2}},
        Offset{warehouse, "ty_bt_anniu11_1", "tip_shaixuan1", {3, 47, -3, 187}},  // overlaps the button's foot
        Offset{warehouse, "ty_bt_anniu11_2", "tip_shaixuan2", {3, 47, -3, 187}},
        Offset{warehouse, "ty_bt_anniu11_1_xingji", "tip_shaixuan1_xingji", {3, 47, -3, 187}},
        Offset{list_page, "xm_fengexian", "mb_shuruid", {44, -12, -754, 14}},  // crosses the divider
        Offset{members_page, "tableview2", "personelview", {0, 2, 0, -336}},
        Offset{management, "zh_dikuang", "tableview", {8, 11, -6, -7}},
        Offset{management, "ty_qt_touxiangkuang", "qt_mb_xuanzhong", inset(2)},
        Offset{management, "ty_qt_touxiangkuang", "apply", inset(4)},
        Offset{management, "tableview", "cellview", {2, 2, -2, -246}},
        Offset{management, "qt_ckgl_1", "zh_fuye3", {0, -213, -2, -37}},  // ends 3 px above its field
        Offset{management, "qt_ckgl_2", "zh_fuye4", {0, -283, -2, -37}},
        Offset{management, "zh_fuye4", "tableview_2", {1, 3, -1, -3}},
        Offset{management, "tableview_2", "cellview_2", {0, 2, 0, -220}},
        Offset{functions, "ty_qt_touxiangkuang_2", "kuang_dikuang_70_0_2", inset(4)},
        Offset{functions, "xianyu1", "zi_xiaohaozhi2", {27, 7, 65, 1}},
        Offset{quiz, "kuang_dati_wai_1", "kuang_dati_li_1", inset(4)},
        Offset{quiz, "kuang_dati_wai_3", "kuang_dati_li_3", inset(4)},
        Offset{defence, "kuang_shouwei_wai_3", "kuang_shouweii_li_3", inset(4)},
        Offset{escort, "kuang_jiangli_wai_2", "kuang_jiangli_li_2", inset(4)},
        Offset{quiz, "view_jieshao_y", "zi_huodongmiaoshu_y", {12, 11, -16, 5}},  // 5 px below its scroll area
        Offset{quiz, "ty_bt_newbutton_8_1_1", "zi_huoodngjiesuo", {-126, 16, 20, -6}},
        Offset{beast, "kuang_70_0", "kuang_dikuang_70_0", inset(4)},
        Offset{beast, "kuang_70_0_ss", "kuang_dikuang_70_0_ss", inset(4)},
        Offset{beast, "xm_jingyantiao", "xm_jingyantiao_on", {34, 8, -34, -6}},
        Offset{beast, "xm_kuang_shenshou", "zi_jipinjilu", {538, 64, 0, 74}},
        Offset{beast, "xm_tip_jipinjilu", "tip_view", {25, 67, -25, -23}},
        Offset{beast, "tip_view", "zi_jilu", {0, 0, 0, -438}},
        Offset{beast, "xm_tip_jipinjilu", "ty_bt_guanbi2", {811, 10, -15, -506}},
        Offset{war, "dt_pingfen", "pingfen_apply", {20, 20, -22, -22}},
        Offset{war, "ty_qt_touxiangkuang3", "wupin_apply3", inset(3)},
        Offset{war, "ty_qt_touxiangkuang2", "wupin_apply2", inset(3)},
        Offset{war, "ty_qt_touxiangkuang", "wupin_apply4", inset(3)},
        Offset{war, "tableview", "text_content", {13, 12, -4, 4}},  // 4 px below its list area
        Offset{war, "ty_bt_newbutton_8_1", "text_buttom1", {-12, 11, 13, 17}},
        Offset{war_bar, "bt_jindutiao", "bt_jindutiao2", {23, 14, -19, -14}},
        Offset{war_bar, "zi_diaoxiang1", "zi_jibai", {-2, 10, 4, -14}},
        Offset{war_bar, "bt_jindutiao", "zi_diaoxiang1", {108, 46, -458, 76}},  // hangs from 6 px above the foot
        Offset{war_bar, "bt_jindutiao", "zi_shuijing", {564, 52, -2, 76}},      // hangs from the foot
        Offset{awards, "ty_qt_touxiangkuang1", "wupin_apply1", inset(3)},
        Offset{awards, "ty_qt_touxiangkuang2", "wupin_apply2", inset(3)},
        Offset{awards, "ty_qt_touxiangkuang1", "ty_qt_touxiangkuang2", {-29, 0, -29, 0}},
        Offset{awards, "dt_jiangli2", "dt_title2", {1, 1, -1, -349}},
        Offset{ranking, "dt_rank", "dt_title", {1, 1, -1, -349}},
        Offset{ranking, "tableview", "qt_meizi", {156, 0, -160, 32}},     // reaches 32 px below the list
        Offset{war_log, "tableview", "dt_hengtiao1", {-2, -2, 2, -280}},  // outside the list on three sides
        Offset{war_log, "pingji_apply", "text_level", {-112, 13, -8, 7}},
        Offset{war_log, "ty_bt_newbutton_8_1", "text_buttom", {4, 16, 9, 4}}));

// --- columns pair by place --------------------------------------------------------------------------------

// Each caption and the row elements under it share a centre line within a few pixels; the names pair by place,
// not by number, so a swapped digit shows here.
struct Column {
  std::string path, caption;
  std::vector<std::string> under;
  // Counted on doubled centres, so 4 allows 2 px and 0 demands the same centre to the half pixel.
  int within_x2;  // in half pixels
};
void PrintTo(const Column& c, std::ostream* os) { *os << c.path << " " << c.caption; }

// One case per caption; a caption appears twice where its elements need different tolerances, such
// as text_title4 on the awards window.
class Columns : public ::testing::TestWithParam<Column> {};

TEST_P(Columns, RowElementsStandUnderTheirCaption) {
  // The caption's doubled centre serves as the reference, so the elements are measured against it
  // and not against one another.
  const int line = centre2_x(at(GetParam().path, GetParam().caption));
  for (const std::string& name : GetParam().under)
    EXPECT_LE(std::abs(centre2_x(at(GetParam().path, name)) - line), GetParam().within_x2) << name;
}

// The pairs cannot be derived from the numbers. In the ranking window text_titile4 stands over
// text_1 and text_titile1 over text_2; on the list page zi_biaotou7 goes with zi_xinxi6. Keep each
// tolerance as small as the boxes allow, because a loose one would also accept a neighbour: the
// widest here is 18, or 9 px.
INSTANTIATE_TEST_SUITE_P(
    Faction, Columns,
    ::testing::Values(
        Column{list_page, "zi_biaotou1", {"zi_xinxi1"}, 0}, Column{list_page, "zi_biaotou2", {"zi_xinxi2"}, 0},
        Column{list_page, "zi_biaotou3", {"zi_xinxi3"}, 1}, Column{list_page, "zi_biaotou4", {"zi_xinxi4"}, 2},
        Column{list_page, "zi_biaotou7", {"zi_xinxi6"}, 0}, Column{list_page, "zi_biaotou8", {"zi_xinxi7"}, 2},
        Column{list_page, "zi_biaotou5", {"zi_xinxi5", "anniu_shenqing"}, 1},
        Column{members_page, "zi_biaotou1", {"zi_xinxi1"}, 1}, Column{members_page, "zi_biaotou2", {"zi_xinxi2"}, 0},
        Column{members_page, "zi_biaotou3", {"zi_xinxi3"}, 0}, Column{members_page, "zi_biaotou4", {"zi_xinxi4"}, 2},
        Column{members_page, "zi_biaotou5", {"zi_xinxi5"}, 0}, Column{members_page, "zi_biaotou6", {"zi_xinxi6"}, 0},
        Column{members_page, "zi_biaotou7", {"zi_xinxi7"}, 0},
        Column{members_page, "zi_biaotou8", {"chuangong", "beichuangong"}, 4},
        Column{info_page, "zi_xianmengchengyuan", {"zi_mingzi", "zi_mingzi__vn", "zi_xianmengchengyuan__vn"}, 0},
        Column{info_page, "zi_benzhouhuoyue", {"zi_huoyue_count", "zi_huoyue_count__vn", "zi_benzhouhuoyue__vn"}, 0},
        Column{ranking, "text_titile2", {"zi_1", "text_paiming"}, 6},
        Column{ranking, "text_titile3", {"pingji_apply"}, 6}, Column{ranking, "text_titile4", {"text_1"}, 6},
        Column{ranking, "text_titile1", {"text_2"}, 6}, Column{ranking, "text_titile5", {"text_3"}, 6},
        Column{awards, "text_title1", {"zi_1_1", "zi_2_1", "zi_3_1", "text_paiming2_2", "pingji_apply"}, 10},
        Column{awards, "text_title3", {"pingfen_apply"}, 10},
        Column{awards, "text_title2", {"wupin_apply1", "wupin_apply3"}, 10},
        Column{awards, "text_title4", {"text_paiming2"}, 10},
        Column{awards, "text_title4", {"zi_1_2", "zi_2_2", "zi_3_2"}, 18},
        Column{awards, "text_title5", {"wupin_apply2"}, 10},
        // Set C shares set A's rank column; its rank number stands 5.5 px off the caption's line.
        Column{awards, "text_title6", {"zi_1_1", "zi_2_1", "zi_3_1", "text_paiming2_2"}, 11},
        Column{awards, "text_title7", {"text_mengzhu"}, 10},
        Column{awards, "text_title8", {"wupin_apply1", "wupin_apply3"}, 10},
        Column{war_log, "text_title1", {"bq_1", "text_paiming"}, 4}, Column{war_log, "text_title2", {"text_name"}, 4},
        Column{war_log, "text_title3", {"text_shengliidan"}, 4}, Column{war_log, "text_title4", {"text_jifen"}, 4},
        Column{war_log, "text_title5", {"zi_1", "text_paiming2"}, 4}, Column{war_log, "text_title6", {"text_name2"}, 4},
        Column{war_log, "text_title7", {"text_name3"}, 4}, Column{war_log, "text_title13", {"text_jisha"}, 4},
        Column{war_log, "text_title10", {"text_zhugong"}, 4}, Column{war_log, "text_title8", {"text_jifen2"}, 4}));

// Walks the eight headers from left to right with a running edge. Each must start where the last
// one ended, and the last must end with the row template, so there is neither a gap nor an
// overlap.
TEST(Columns, MembersHeadersAbutAcrossTheRowTemplate) {
  int edge = x0(at(members_page, "tableview1_1"));
  for (int i = 1; i <= 8; ++i) {
    const Element& header = at(members_page, "zi_biaotou" + std::to_string(i));
    EXPECT_EQ(x0(header), edge) << i;
    // Continues from the header's real right edge, so one misplaced header does not make all the
    // following ones fail.
    edge = x1(header);
  }
  EXPECT_EQ(edge, x1(at(members_page, "tableview1_1")));
}

// The values here are doubled centres: 452 is x 226 and 410 is x 205.
TEST(Columns, CentredOnTheirLines) {
  // The reward preview about x 226; the war page's left column about x 205 within 1 px; the war bar 20 px right
  // of the frame's centre; the log's button caption 6.5 px right of its button.
  for (const auto& [path, names] :
       {std::pair{quiz, std::vector<std::string>{"mb_jianglidibu_dati", "qt_toubu_dati", "kuang_dati_wai_2"}},
        std::pair{defence,
                  std::vector<std::string>{"mb_jianglidibu_shouwei", "qt_toubu_shouwei", "kuang_shouwei_wai_2"}},
        std::pair{escort, std::vector<std::string>{"mb_jianglidibu", "qt_toubu", "kuang_jiangli_wai_2"}}})
    for (const std::string& name : names) EXPECT_EQ(centre2_x(at(path, name)), 452) << path << " " << name;
  // A tolerance of 2 on doubled centres is the one pixel allowed for this column.
  for (const char* name : {"dt_jiangli", "text_jiangli", "text_7", "ty_bt_newbutton_8_1", "text_buttom1"})
    EXPECT_LE(std::abs(centre2_x(at(war, name)) - 410), 2) << name;
  // Checked apart from the column: its centre is x 206, known exactly.
  EXPECT_EQ(centre2_x(at(war, "dt_pingfen")), 412);
  // Half of the frame is 568, and 588 is the 20 px to the right of it.
  EXPECT_EQ(centre2_x(at(war_bar, "bt_jindutiao")), 2 * 588);
  EXPECT_EQ(centre2_x(at(war_bar, "zi_diaoxiang1")), centre2_x(at(war_bar, "bt_jindutiao1_1")));
  // The statue captions step by 122 px and the ticks by 123, so with the first pair centred the
  // second is 1 px out, which is 2 here.
  EXPECT_EQ(centre2_x(at(war_bar, "zi_diaoxiang2")), centre2_x(at(war_bar, "bt_jindutiao1")) - 2);
  // The doubled centre difference equals the sum of the left and right offsets. The Offsets entry
  // for this pair has 4 and 9, which gives the same 13.
  EXPECT_EQ(centre2_x(at(war_log, "text_buttom")) - centre2_x(at(war_log, "ty_bt_newbutton_8_1")), 13);
  EXPECT_EQ(centre2_x(at(war_log, "text_shuoming")), 2 * 568);
}

// --- locale variants --------------------------------------------------------------------------------------

enum Field { box = 1, size = 2, spacing = 4, colour = 8, alignment = 16 };

// Returns the changed fields as a sum of Field flags, which works because each flag is a separate
// bit: a new box and a new font size give 1 | 2 = 3, and an exact copy gives 0. The font itself is
// not compared here; TextStyles checks it on every text.
int changed(const Element& base, const Element& variant) {
  int out = base.pos == variant.pos ? 0 : box;
  // Style is compared only when both records carry a text; for art the box is the only thing that
  // can show up.
  if (base.text && variant.text) {
    if (base.text->fontSize != variant.text->fontSize) out |= size;
    if (base.text->lineSpace != variant.text->lineSpace) out |= spacing;
    if (base.text->color != variant.text->color) out |= colour;
    if (base.text->align != variant.text->align) out |= alignment;
  }
  return out;
}

// Every variant of the descriptor with the fields it changes against its base; a variant copied from the wrong
// base, or a field changed that the screen keeps, shows as another set.
struct Variants {
  std::string path;
  // Keyed by the variant's full name. The value 0 is meaningful: the functions page holds two
  // Vietnamese records that equal their bases in every compared field.
  std::map<std::string, int> fields;
};
void PrintTo(const Variants& c, std::ostream* os) { *os << c.path; }

class LocaleVariants : public ::testing::TestWithParam<Variants> {};

// Makes three checks: each listed variant changes just its stated fields, the lookup takes it in
// its own language only, and the list is complete.
TEST_P(LocaleVariants, EachChangesOnlyItsFieldsAndIsTakenInItsLanguageOnly) {
  const Descriptor& d = load(GetParam().path);
  // held is filled from the descriptor and listed from the table; they are compared at the end.
  std::set<std::string> held, listed;
  for (const auto& [name, e] : d)
    if (split_variant(name)) held.insert(name);
  for (const auto& [name, fields] : GetParam().fields) {
    listed.insert(name);
    const auto v = split_variant(name);
    // Has to stop here if the name has no suffix, since the next line reads the split result.
    ASSERT_TRUE(v) << name;
    const std::string base(v->base);
    EXPECT_EQ(changed(at(GetParam().path, base), at(GetParam().path, name)), fields) << name;
    // The languages without a record of their own are tried too, so a variant that leaked into
    // another language would be caught.
    for (const std::string lang : {"en", "vn", "kr", "zh", ""}) {
      const auto* entry = find_entry(d, base, lang);
      ASSERT_TRUE(entry) << base;
      // Asks the table and not the descriptor, so the expectation does not depend on the data
      // under test. zi_shaixuan1 in the warehouse is listed for en and vn: each takes its own
      // record, while kr and zh take the base.
      const bool has_own = GetParam().fields.contains(base + "__" + lang);
      EXPECT_EQ(entry->first, has_own ? base + "__" + lang : base) << name << " in " << lang;
    }
  }
  // Equality works both ways: a variant missing from the table fails, and so does a listed one
  // that the screen lacks. For the members page, whose map is empty, it demands that there be no
  // variants at all.
  EXPECT_EQ(held, listed);
}

// The spacing flag must agree with the line spaces in the TextStyles table. On the quiz page
// text_juese has 4 and its Vietnamese record is not listed there, so it is 0 and the flag is set.
// On the defence page both have 4, so it is not.
INSTANTIATE_TEST_SUITE_P(
    Faction, LocaleVariants,
    ::testing::Values(
        Variants{list_page, {{"zi_xianmenggaikuang1__en", box | size}, {"zi_xianmenggaikuang2__en", box | size}}},
        Variants{info_page,
                 {{"zi_xianmengchengyuan__vn", box | size},
                  {"zi_benzhouhuoyue__vn", box | size},
                  {"zi_mingzi__vn", box | size},
                  {"zi_huoyue_count__vn", box | size}}},
        Variants{members_page, {}}, Variants{applications, {{"zi_name__en", box | size}, {"zi_name2__en", box | size}}},
        Variants{warehouse,
                 {{"zi_shaixuan1__en", box | spacing},
                  {"zi_shaixuan1__vn", box | size},
                  {"zi_jifen__en", box | size},
                  {"cangkujifen__en", box | size}}},
        Variants{management, {{"text_yanse__vn", box}, {"text_pinjie__vn", box}, {"text_yixing__en", box}}},
        Variants{functions,
                 {{"zi_xianyujuanxian__en", box | size},
                  {"zi_shengyucishu2__en", box | size},
                  {"zi_xianyujuanxian__vn", 0},
                  {"zi_shengyucishu2__vn", 0}}},
        Variants{quiz,
                 {{"zi_huodongjieshao_y__vn", box | size},
                  {"zi_huodongmiaoshu_y__vn", size | spacing},
                  {"text_juese__vn", box | size | spacing},
                  {"text_beibao__vn", box | size | spacing}}},
        Variants{defence,
                 {{"zi_huodongjieshao_y__vn", box | size},
                  {"zi_huodongmiaoshu_y__vn", size | spacing},
                  {"text_juese__vn", box},
                  {"text_beibao__vn", box}}},
        Variants{escort,
                 {{"zi_huodongjieshao_y__vn", box | size},
                  {"zi_huodongmiaoshu_y__vn", size | spacing},
                  {"text_juese__vn", box | size | spacing},
                  {"text_beibao__vn", box | size | spacing}}},
        Variants{beast,
                 {{"zi_zhaohuanshijian1__en", box},
                  {"zi_zhaohuancishu__en", box},
                  {"zi_bangdingtip__en", box},
                  {"zi_jingyanzhi__vn", box | size}}},
        Variants{war,
                 {{"text_1__en", size},
                  {"text_2__en", size},
                  {"text_5__en", size},
                  {"text_6__en", size},
                  {"text_1__vn", box | size},
                  {"text_2__vn", box | size},
                  {"text_5__vn", box | size},
                  {"text_6__vn", box | size},
                  {"text_jiangli__vn", box | size},
                  {"text_7__vn", box | size},
                  {"text_buttom1__vn", box | size},
                  {"text_title__vn", box | size},
                  {"text_content__vn", size},
                  {"text_juese__vn", box | size | spacing},
                  {"text_beibao__vn", box | size | spacing}}},
        Variants{war_bar, {}},
        Variants{awards,
                 {{"text_fenye1__vn", box | size},
                  {"text_fenye2__vn", box | size},
                  {"text_fenye3__vn", box | size},
                  {"text_fenye1__en", size},
                  {"text_fenye2__en", size},
                  {"text_fenye3__en", size},
                  {"text_title1__en", size}}},
        Variants{ranking, {{"text_tip__en", box}, {"text_titile5__en", box}, {"text_titile5__vn", box}}},
        Variants{war_log,
                 {{"text_juese__vn", box | size | spacing},
                  {"text_beibao__vn", box | size | spacing},
                  {"text_juese__en", box | size | spacing},
                  {"text_beibao__en", box | size | spacing}}}));

// How far each variant moves and what size it takes, for the variants that are a change from their base.
struct Move {
  std::string path, variant;
  // The first four are differences from the base; font_size is the variant's own size, also where
  // it did not change.
  int dx, dy, dw, dh, font_size;
};
void PrintTo(const Move& c, std::ostream* os) { *os << c.path << " " << c.variant; }

// Goes one step beyond LocaleVariants, which says which fields change but not by how much. Not
// every variant has a row here.
class VariantMoves : public ::testing::TestWithParam<Move> {};

TEST_P(VariantMoves, FromItsBase) {
  const Move& m = GetParam();
  const Element& v = at(m.path, m.variant);
  // The result of split_variant is read without a check, so each row must name a variant with a
  // language suffix.
  const Element& b = at(m.path, std::string(split_variant(m.variant)->base));
  // Right and bottom margins are not part of this. TextBoxSums ties them to the other values, so
  // the two tests together fix the whole box.
  EXPECT_EQ((std::array{x0(v) - x0(b), y0(v) - y0(b), v.pos.width - b.pos.width, v.pos.height - b.pos.height}),
            (std::array{m.dx, m.dy, m.dw, m.dh}));
  // Stops before the font size is read from a record that has no text.
  ASSERT_TRUE(v.text);
  EXPECT_EQ(v.text->fontSize, m.font_size);
}

// The two English side tab captions move by different amounts, -3 with 15 and -5 with 17, because
// their bases differ; both land on one box, which SharedRectangles checks. Where dx and dw are
// both 0 the centre line stays, as the Columns entries of the info page require.
INSTANTIATE_TEST_SUITE_P(
    Faction, VariantMoves,
    ::testing::Values(
        Move{list_page, "zi_xianmenggaikuang1__en", -3, 0, 15, 0, 14},
        Move{list_page, "zi_xianmenggaikuang2__en", -5, 0, 17, 0, 14},
        Move{info_page, "zi_xianmengchengyuan__vn", 0, -4, 0, 12, 22},
        Move{info_page, "zi_benzhouhuoyue__vn", 0, -5, 0, 17, 22}, Move{info_page, "zi_mingzi__vn", 0, -4, 0, 9, 22},
        Move{applications, "zi_name__en", 0, -7, -20, 24, 16}, Move{applications, "zi_name2__en", 0, -7, -20, 19, 16},
        Move{warehouse, "zi_shaixuan1__en", 0, -14, -66, 19, 20},
        Move{warehouse, "zi_shaixuan1__vn", -2, -2, -62, 18, 18}, Move{warehouse, "cangkujifen__en", 36, 1, 0, 13, 16},
        Move{management, "text_yanse__vn", 0, -3, 0, 0, 18}, Move{management, "text_pinjie__vn", 0, -3, 0, 0, 18},
        Move{management, "text_yixing__en", -2, 0, 0, 0, 20}, Move{functions, "zi_xianyujuanxian__en", -5, 2, 0, 0, 14},
        Move{functions, "zi_shengyucishu2__en", -5, 2, 0, 0, 14},
        Move{quiz, "zi_huodongjieshao_y__vn", 0, -6, 0, 0, 20}, Move{quiz, "text_juese__vn", -7, 0, 16, 0, 18},
        Move{defence, "text_beibao__vn", -7, 0, 16, 0, 16}, Move{escort, "text_juese__vn", -8, 0, 18, 0, 18},
        Move{beast, "zi_zhaohuanshijian1__en", 0, -10, 78, 0, 20},
        Move{beast, "zi_zhaohuancishu__en", 0, -5, 78, 0, 20}, Move{beast, "zi_bangdingtip__en", 0, 0, 78, 0, 20},
        Move{beast, "zi_jingyanzhi__vn", 0, -4, 0, 0, 20}, Move{war, "text_1__vn", 0, -4, 0, 0, 20},
        Move{war, "text_6__vn", 0, -4, 0, 0, 20}, Move{war, "text_jiangli__vn", 0, -2, 0, 0, 20},
        Move{war, "text_7__vn", 0, -2, 0, 0, 20}, Move{war, "text_buttom1__vn", 0, -6, 0, 0, 20},
        Move{war, "text_title__vn", 0, -6, 0, 0, 20}, Move{war, "text_5__en", 0, 0, 0, 0, 16},
        Move{war, "text_content__vn", 0, 0, 0, 0, 18}, Move{awards, "text_fenye3__vn", 0, -4, 0, 0, 24},
        Move{awards, "text_fenye1__en", 0, 0, 0, 0, 17}, Move{awards, "text_title1__en", 0, 0, 0, 0, 17},
        Move{ranking, "text_tip__en", 0, -12, 0, 12, 20}, Move{ranking, "text_titile5__en", 0, -10, 0, 0, 18},
        Move{ranking, "text_titile5__vn", 17, -10, -32, 0, 18}, Move{war_log, "text_juese__vn", -7, -2, 16, 0, 18},
        Move{war_log, "text_beibao__vn", -6, -2, 15, 0, 18}, Move{war_log, "text_juese__en", -17, 13, 34, 0, 14}));

// --- names as written -------------------------------------------------------------------------------------

struct Spelling {
  std::string path, held, absent;  // `absent` is one character off `held`, or a name the screen lacks
};
// Prints the absent name, since one held name can serve several rows, as zi_jinruhuodong does on
// the escort page.
void PrintTo(const Spelling& c, std::ostream* os) { *os << c.path << " " << c.absent; }

class Names : public ::testing::TestWithParam<Spelling> {};

// Some keys are spelled oddly or differ between screens. The held spelling must exist and the
// other must not, so correcting a name in the data fails here.
TEST_P(Names, HeldAsWrittenAndNoNeighbour) {
  const Descriptor& d = load(GetParam().path);
  EXPECT_TRUE(d.contains(GetParam().held)) << GetParam().held;
  EXPECT_FALSE(d.contains(GetParam().absent)) << GetParam().absent;
  // A language lookup must not find the absent name either, whether by a suffix or by falling back
  // to a base.
  EXPECT_EQ(find(d, GetParam().absent, "vn"), nullptr);
}

// A spelling can be right on one screen and absent on another: zi_tuichuxianmeng and
// zi_tuichuxianmeng_tip change places between the info page and the members page. Rows must
// therefore not be copied from one path to another unchecked.
INSTANTIATE_TEST_SUITE_P(
    Faction, Names,
    ::testing::Values(
        Spelling{applications, "text_titile", "text_title"},
        Spelling{members_page, "mb_xuemengbiaotou", "mb_xianmengbiaotou"},
        Spelling{members_page, "tableview1_1", "tableview2_1"}, Spelling{list_page, "tableview2_1", "tableview1_1"},
        Spelling{list_page, "zi_biaotou8", "zi_biaotou6"}, Spelling{list_page, "zi_xinxi7", "zi_xinxi8"},
        Spelling{list_page, "mb_wanjiaxinxi3_2", "mb_wanjiaxinxi3"},
        Spelling{info_page, "zi_tuichuxianmeng_tip", "zi_tuichuxianmeng"},
        Spelling{members_page, "zi_tuichuxianmeng", "zi_tuichuxianmeng_tip"},
        Spelling{warehouse, "zi_shaixuanpinjie_xingji", "zi_shaixuanxingji"},
        Spelling{warehouse, "ty_bt_newbutton_1_1_sd", "ty_bt_newbutton_1_1_1"},
        Spelling{management, "cellview", "cellView"}, Spelling{management, "tableview_2", "tableview2"},
        Spelling{defence, "kuang_shouweii_li_3", "kuang_shouwei_li_3"},
        Spelling{quiz, "zi_huoodngjiesuo", "zi_huodongjiesuo"},
        Spelling{defence, "zi_huoodngjiesuo", "zi_huodongjiesuo"},
        Spelling{escort, "zi_jinruhuodong", "zi_huoodngjiesuo"}, Spelling{escort, "zi_jinruhuodong", "text_buttom2"},
        Spelling{beast, "huodongxiangqing2", "zi_huoodngjiesuo"},
        Spelling{beast, "huodongxiangqing2", "huodongxiangqing2_1"}, Spelling{quiz, "text_buttom2", "text_bottom2"},
        Spelling{escort, "zi_xianmengyayu", "zi_xianmengyayun"}, Spelling{war, "zi_huoodngjiesuo", "zi_huodongjiesuo"},
        Spelling{war, "text_2", "text_3"}, Spelling{war, "text_5", "text_4"},
        Spelling{war, "wupin_apply4", "wupin_apply1"}, Spelling{war, "ty_qt_touxiangkuang", "ty_qt_touxiangkuang1"},
        Spelling{ranking, "text_titile1", "text_title1"}, Spelling{ranking, "text_titile5", "text_title5"},
        Spelling{awards, "text_title8", "text_title9"}, Spelling{war_log, "text_shengliidan", "text_shenglidan"},
        Spelling{war_log, "text_title13", "text_title9"}, Spelling{war_log, "ty_bt_guanbi10", "buttonview"},
        Spelling{war_log, "text_buttom", "text_buttom2"}));

// `zi_juanxian2` is a lettering in the warehouse and a caption in the functions page; captions of one name stand
// on different boxes in the warehouse and its management window.
TEST(Names, OneNameInTwoDescriptorsKeepsEachRecord) {
  // The same name is art in one descriptor and a text in the other, so a record copied across by
  // name would have the wrong kind.
  EXPECT_FALSE(at(warehouse, "zi_juanxian2").is_text());
  EXPECT_TRUE(at(functions, "zi_juanxian2").is_text());
  for (const char* name : {"zi_juanxian_sheding", "zi_cuihuizhuangbei"}) {
    EXPECT_NE(at(warehouse, name).pos, at(management, name).pos) << name;
    // These captions keep their font size in both windows though they stand on different boxes.
    EXPECT_EQ(at(warehouse, name).text->fontSize, at(management, name).text->fontSize) << name;
  }
  // The details button is placed separately on each screen; two of these boxes are compared with
  // the ranking window's.
  EXPECT_NE(at(beast, "huodongxiangqing2").pos, at(ranking, "huodongxiangqing2").pos);
  EXPECT_NE(at(applications, "huodongxiangqing2").pos, at(ranking, "huodongxiangqing2").pos);
  // Letterings are plain art whatever their prefix says.
  for (const auto& [path, name] :
       {std::pair{war, "zi_jiangli"}, std::pair{war, "zi_rank"}, std::pair{beast, "zi_zhaohuan"},
        std::pair{beast, "zi_jipinjilu"}, std::pair{war_log, "zi_jiuzhoufenghuo"}})
    EXPECT_FALSE(at(path, name).is_text()) << path << " " << name;
}

// --- styles -----------------------------------------------------------------------------------------------

// The colours a screen's texts use and the texts whose lines are not at 0; every text carries lineSpace.
struct Styles {
  std::string path;
  // Each colour once, however many texts use it.
  std::set<std::tuple<int, int, int>> colours;
  std::map<std::string, int> line_spaces;  // every text not at 0
};
void PrintTo(const Styles& c, std::ostream* os) { *os << c.path; }

class TextStyles : public ::testing::TestWithParam<Styles> {};

// Gathers what the screen's texts really use and compares it with the table as a whole. A colour
// or a spacing that is listed but no longer used fails just like a new one.
TEST_P(TextStyles, PaletteAndLineSpacing) {
  std::set<std::tuple<int, int, int>> colours;
  std::map<std::string, int> spaced;
  for (const auto& [name, e] : load(GetParam().path)) {
    // Art has no style to check.
    if (!e.text) continue;
    // Turned into a tuple because std::set needs an ordering, which tuples bring with them.
    colours.insert({e.text->color.r, e.text->color.g, e.text->color.b});
    EXPECT_TRUE(e.text->lineSpace) << name;
    // Only spacings other than 0 are collected, which keeps the table short; a text that is
    // missing from it is thereby required to have 0.
    if (e.text->line_space() != 0) spaced[name] = e.text->line_space();
    EXPECT_EQ(e.text->font, house_font) << name;
  }
  EXPECT_EQ(colours, GetParam().colours);
  EXPECT_EQ(spaced, GetParam().line_spaces);
}

using C = std::tuple<int, int, int>;
// The colours that more than one screen shares. Those used by a single screen stay as plain
// triples in the table. Some lie close together, such as brown {132, 61, 15} and notice {130, 68,
// 29}, so take care not to swap them.
const C darkest{57, 40, 12}, brown{132, 61, 15}, lighter{144, 71, 25}, dark{80, 55, 4}, off_white{246, 245, 232},
    white{255, 255, 255}, cream{254, 235, 193}, orange{234, 144, 28}, notice{130, 68, 29};

// Near doubles are separate entries: the warehouse uses both {254, 254, 254} and white, and the
// list page both white and {255, 255, 232}. Variants count as texts of their own and are listed
// under their full names when their spacing is not 0. The war bar's empty set means that it holds
// no text at all.
INSTANTIATE_TEST_SUITE_P(
    Faction, TextStyles,
    ::testing::Values(
        Styles{list_page,
               {darkest, brown, notice, {170, 143, 86}, white, {255, 255, 232}, {204, 186, 146}},
               {{"zi_gonggao2", 10}}},
        Styles{info_page, {darkest, brown, white}, {}},
        Styles{members_page,
               {darkest, brown, {2, 175, 0}, dark, white, {106, 67, 33}, {205, 190, 174}},
               {{"zi_chuangongcishu", 8}}},
        Styles{applications, {dark, {234, 79, 26}, off_white}, {}},
        Styles{warehouse, {darkest, brown, lighter, {254, 254, 254}, off_white, white}, {{"zi_shaixuan1__en", -5}}},
        Styles{management, {off_white, notice, lighter, brown}, {}}, Styles{functions, {notice, dark, off_white}, {}},
        Styles{quiz,
               {cream, orange, dark, off_white, brown, lighter},
               {{"text_juese", 4}, {"text_beibao", 4}, {"zi_huodongmiaoshu_y", 10}, {"zi_xianmengyayu", 6}}},
        Styles{defence,
               {cream, orange, dark, off_white, brown, lighter},
               {{"text_juese", 4},
                {"text_beibao", 4},
                {"text_juese__vn", 4},
                {"text_beibao__vn", 4},
                {"zi_huodongmiaoshu_y", 10},
                {"zi_xianmengyayu", 6}}},
        Styles{escort,
               {cream, orange, dark, off_white, brown, lighter},
               {{"text_juese__vn", -3}, {"text_beibao__vn", -3}, {"zi_huodongmiaoshu_y", 10}, {"zi_xianmengyayu", 6}}},
        Styles{beast,
               {{233, 78, 25}, {40, 207, 40}, darkest, cream, off_white, dark, {251, 249, 244}, brown, lighter},
               {{"text_juese", 4},
                {"text_beibao", 4},
                {"zi_diaoluoshuoming", 4},
                {"zi_bossming", -4},
                {"zi_zhaohuanshijian1", 6},
                {"zi_zhaohuanshijian1__en", 6}}},
        Styles{war, {orange, cream, off_white, dark, brown, lighter}, {{"text_juese", 4}, {"text_beibao", 4}}},
        Styles{war_bar, {}, {}}, Styles{awards, {off_white, lighter, dark, brown}, {}},
        Styles{ranking, {off_white, darkest, brown, lighter}, {}},
        Styles{war_log,
               {dark, brown, off_white, lighter},
               {{"text_juese", 4}, {"text_beibao", 4}, {"text_juese__en", 6}, {"text_beibao__en", 6}}}));

// Lists only the exceptions by base name; each text not named here is expected to be centred.
TEST(TextStyles, AlignmentsThatAreNotCentre) {
  // Most texts are centred; these are the left- and right-aligned ones (variants keep their bases').
  const std::map<std::string, std::map<std::string, Align>> others{
      {list_page, {{"zi_sousuo", Align::left}, {"zi_shuru", Align::left}, {"zi_gonggao2", Align::left}}},
      {members_page, {{"zi_chuangongcishu", Align::left}, {"zi_jieshoucishu", Align::left}}},
      {applications,
       {{"text_titile", Align::left},
        {"zi_name3", Align::left},
        {"zi_name4", Align::left},
        {"zi_name", Align::left},
        {"zi_name2", Align::left}}},
      {warehouse,
       {{"zi_shaixuan1", Align::left},
        {"zi_jieshu", Align::left},
        {"zi_yanse", Align::left},
        {"zi_xingji", Align::left},
        {"zi_log", Align::left},
        {"zi_jifen", Align::left},
        {"cangkujifen", Align::left},
        {"zi_tishi1", Align::left},
        {"zi_huode", Align::left}}},
      {management, {{"text_yixing", Align::left}, {"text_erxing", Align::left}, {"text_shipin", Align::left}}},
      {functions,
       {{"zi_xianyujuanxian", Align::left}, {"zi_shengyucishu2", Align::left}, {"zi_xiaohaozhi2", Align::left}}},
      {quiz,
       {{"zi_huodongmiaoshu_y", Align::left}, {"zi_xianmengyayu", Align::left}, {"zi_huoodngjiesuo", Align::right}}},
      {defence,
       {{"zi_huodongmiaoshu_y", Align::left}, {"zi_xianmengyayu", Align::left}, {"zi_huoodngjiesuo", Align::right}}},
      {escort, {{"zi_huodongmiaoshu_y", Align::left}, {"zi_xianmengyayu", Align::left}}},
      {beast,
       {{"zi_diaoluoshuoming", Align::left},
        {"zi_jinhuajingyan", Align::left},
        {"zi_zhaohuanshijian1", Align::left},
        {"zi_zhaohuancishu", Align::left},
        {"zi_bangdingtip", Align::left},
        {"zi_jilu", Align::left}}},
      {war,
       {{"text_1", Align::left},
        {"text_2", Align::left},
        {"text_5", Align::left},
        {"text_6", Align::left},
        {"text_content", Align::left},
        {"text_time", Align::left},
        {"zi_huoodngjiesuo", Align::right}}},
      {ranking, {{"text_tip", Align::left}, {"text_dangqian", Align::right}}},
      {war_log, {{"text_level", Align::left}}},
  };
  // The screens are written out because info_page and awards have no exceptions and so do not
  // occur in the map. Looping over the map alone would leave their texts unchecked.
  for (const std::string& path : {list_page, info_page, members_page, applications, warehouse, management, functions,
                                  quiz, defence, escort, beast, war, awards, ranking, war_log})
    for (const auto& [name, e] : load(path)) {
      if (!e.text) continue;
      const auto v = split_variant(name);
      // A variant is looked up under its base, so one entry covers all languages of a text. The
      // string_view around name gives both arms of the conditional one type.
      const std::string base(v ? v->base : std::string_view(name));
      const auto screen = others.find(path);
      Align expected = Align::centre;
      // Both contains checks come before at, which would throw for a screen or a name that is not
      // listed.
      if (screen != others.end() && screen->second.contains(base)) expected = screen->second.at(base);
      EXPECT_EQ(e.text->align, expected) << path << " " << name;
    }
}

// --- screens composed from others -------------------------------------------------------------------------

// The quiz, defence and escort pages are one design under three sets of names.
TEST(Composed, QuizDefenceAndEscortHoldOneDesign) {
  // One row per role, with the names used by the quiz, defence and escort pages in that order.
  // Rows with three equal names are roles that kept their name on every page.
  const std::vector<std::array<std::string, 3>> roles{
      {"mb_jianglidibu_dati", "mb_jianglidibu_shouwei", "mb_jianglidibu"},
      {"qt_toubu_dati", "qt_toubu_shouwei", "qt_toubu"},
      {"text_jiangliyulan_dati", "text_jiangliyulan_shouwei", "text_jiangliyulan"},
      {"kuang_dati_wai_1", "kuang_shouwei_wai_1", "kuang_jiangli_wai_1"},
      {"kuang_dati_li_1", "kuang_shouwei_li_1", "kuang_jiangli_li_1"},
      {"kuang_dati_wai_2", "kuang_shouwei_wai_2", "kuang_jiangli_wai_2"},
      {"kuang_dati_li_2", "kuang_shouwei_li_2", "kuang_jiangli_li_2"},
      {"kuang_dati_wai_3", "kuang_shouwei_wai_3", "kuang_jiangli_wai_3"},
      {"kuang_dati_li_3", "kuang_shouweii_li_3", "kuang_jiangli_li_3"},
      {"xm_diban_jieshao", "xm_diban_jieshao", "xm_diban_jieshao"},
      {"zi_huodongjieshao_y", "zi_huodongjieshao_y", "zi_huodongjieshao_y"},
      {"zi_huodongjieshao_y__vn", "zi_huodongjieshao_y__vn", "zi_huodongjieshao_y__vn"},
      {"view_jieshao_y", "view_jieshao_y", "view_jieshao_y"},
      {"zi_huodongmiaoshu_y", "zi_huodongmiaoshu_y", "zi_huodongmiaoshu_y"},
      {"zi_huodongmiaoshu_y__vn", "zi_huodongmiaoshu_y__vn", "zi_huodongmiaoshu_y__vn"},
      {"zi_xianmengyayu", "zi_xianmengyayu", "zi_xianmengyayu"},
  };
  for (const auto& names : roles) {
    // Whole records are compared, style included. The quiz page is the reference for both others,
    // so defence and escort are thereby equal to each other as well.
    EXPECT_EQ(at(defence, names[1]), at(quiz, names[0])) << names[1];
    EXPECT_EQ(at(escort, names[2]), at(quiz, names[0])) << names[2];
  }
  // Kept out of the table because the escort page has no record of this name; the Names table
  // checks that it is absent.
  EXPECT_EQ(at(defence, "zi_huoodngjiesuo"), at(quiz, "zi_huoodngjiesuo"));
  // The main-button captions differ by a pixel in their bottom margins and heights.
  EXPECT_EQ(at(quiz, "text_buttom2").pos, (Box{580, 28, 906, 105, 125, 32}));
  // All three captions start at top 580. The bottom margin takes up the difference in height: 28 +
  // 32, 29 + 31 and 26 + 34 are each 60.
  EXPECT_EQ(at(defence, "text_buttom2").pos, (Box{580, 29, 906, 105, 125, 31}));
  EXPECT_EQ(at(escort, "zi_jinruhuodong").pos, (Box{580, 26, 906, 105, 125, 34}));
  // The quiz and defence pages' Vietnamese tab captions share their boxes; the escort page's are wider.
  EXPECT_EQ(at(quiz, "text_juese__vn").pos, at(defence, "text_juese__vn").pos);
  // The bases move differently: VariantMoves has -7 and 16 for the quiz page against -8 and 18 for
  // the escort page.
  EXPECT_NE(at(quiz, "text_juese__vn").pos, at(escort, "text_juese__vn").pos);
}

TEST(Composed, WarPageTakesTheQuizPagesIntroductionColumnAndUnlockLine) {
  // Where one name serves both pages, the whole record is compared and not just the box.
  EXPECT_EQ(at(war, "xm_diban_jieshao"), at(quiz, "xm_diban_jieshao"));
  // Only the box is shared here: the two scroll areas go by different names.
  EXPECT_EQ(at(war, "tableview").pos, at(quiz, "view_jieshao_y").pos);
  EXPECT_EQ(at(war, "zi_huoodngjiesuo"), at(quiz, "zi_huoodngjiesuo"));
  EXPECT_EQ(at(war, "text_juese__vn"), at(quiz, "text_juese__vn"));
  EXPECT_EQ(at(war, "text_beibao__vn"), at(quiz, "text_beibao__vn"));
  // The divine beast's count line stands on the box of the other pages' information line.
  EXPECT_EQ(at(beast, "zi_zhaohuancishu").pos, at(quiz, "zi_xianmengyayu").pos);
  // Here the styles are equal and not the boxes; the line above compares the box of the
  // neighbouring count line.
  EXPECT_EQ(at(beast, "zi_zhaohuanshijian1").text, at(quiz, "zi_xianmengyayu").text);
}

TEST(Composed, MembersPageKeepsTheListPagesWindow) {
  // Compares boxes only, because a record may keep its place and still change its style on the
  // members page.
  for (const char* name : {"ty_mb_zuiqiangmianban", "ty_bt_guanbi", "buttonview", "zi_xianmeng", "ty_bt_cebianlan2",
                           "zi_xianmenggaikuang2"})
    EXPECT_EQ(at(members_page, name).pos, at(list_page, name).pos) << name;
  const Box& list = at(list_page, "xm_fengexian").pos;
  const Box& members = at(members_page, "xm_fengexian").pos;
  // The divider stands 1 px lower. The pixel added to the top is taken from the bottom margin, so
  // the three vertical values still add up to the same sum.
  EXPECT_EQ(members, (Box{list.top + 1, list.bottom - 1, list.left, list.right, list.width, list.height}));
  // The same name carries a different text style on the two pages, so this record cannot be shared
  // between them.
  EXPECT_NE(at(members_page, "zi_xianmenggaikuang1").text, at(list_page, "zi_xianmenggaikuang1").text);
}

TEST(Composed, RankingWindowKeepsTheAwardWindowsFrame) {
  // Window, close button and title are equal as whole records, so a change to the award window's
  // frame has to be made in the ranking window too.
  for (const char* name : {"ty_mb_new_mianban_2", "ty_bt_guanbi9", "text_title"})
    EXPECT_EQ(at(ranking, name), at(awards, name)) << name;
  // The row stripes agree in height only; their places belong to each window's own list.
  EXPECT_EQ(at(ranking, "dt_heng1").pos.height, at(awards, "dt_heng1").pos.height);
}

TEST(Composed, WarLogIsAPageTabWindowWithoutTheTouchSlot) {
  // These parts must equal the quiz page's as whole records, so the tab strip and the close button
  // change on both screens or on neither.
  for (const char* name : {"ty_mb_zuiqiangmianban", "ty_bt_guanbi10", "fenye_cell", "ty_bt_fenye_on_1",
                           "ty_bt_fenye_off_1", "fenye_end_cell", "ty_qt_fenye_end_1"})
    EXPECT_EQ(at(war_log, name), at(quiz, name)) << name;
  // Its tab captions both stand at top 77, where the activity pages raise `text_juese` to 74.
  EXPECT_EQ(at(war_log, "text_beibao"), at(quiz, "text_beibao"));
  // The war log's text_juese is compared by its top alone, because it does not stand on the quiz
  // page's box as text_beibao does.
  EXPECT_EQ(y0(at(war_log, "text_juese")) - y0(at(quiz, "text_juese")), 3);
}

}  // namespace
}  // namespace gc::layout
