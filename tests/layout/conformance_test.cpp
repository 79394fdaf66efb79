// The shared window templates, close controls, tabs, naming idioms and palette, checked over every shipped
// descriptor. Each check applies wherever its elements stand, so a new screen is held to it as it ships.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "layout/reader.h"
#include "tests/layout/support.h"

namespace gc::layout {
namespace {

using testing::shipped_root;

// A descriptor together with the path the tables below know it by. The expectation tables match
// this path by exact string comparison, so a table entry has to be spelled as the path stands
// after gui_prefix has been cut off.
struct Shipped {
  std::string path;  // root-relative
  // Iterates as pairs of element name and Element, so a test can either look up one name or scan
  // the whole screen.
  Descriptor d;
};

// Reads the descriptors on the first call and keeps them in a function-local static, so the tests
// in this file share one parse and one order. The result is const because a change made by one
// test would be seen by the next.
const std::vector<Shipped>& shipped() {
  static const std::vector<Shipped> all = [] {
    std::vector<Shipped> out;
    for (const std::string& name : list_descriptors(shipped_root, nullptr)) {
      // The prefix is cut by length alone, which relies on list_descriptors returning names that
      // begin with gui_prefix.
      std::string rel = name.substr(gui_prefix.size());
      // A descriptor that cannot be read still enters the list, as an empty one. Checks that
      // require an element there then report it as absent, while loops over its elements simply
      // have nothing to visit.
      out.push_back({rel, read(shipped_root, rel, nullptr).value_or(Descriptor{})});
    }
    return out;
  }();
  return all;
}

// Extent without position, for art whose size is fixed but which screens place freely. The
// defaulted comparison is what lets Contains and EXPECT_EQ work on it.
struct Size {
  int width, height;
  friend bool operator==(const Size&, const Size&) = default;
};
Size size_of(const Element& e) { return {e.pos.width, e.pos.height}; }

// Compares all six stored numbers, the far margins included, so a box that keeps its place but
// changes size is caught as well. The slack applies to each number separately and is inclusive:
// with slack 2, lefts of 100 and 102 agree and 100 and 103 do not.
bool near(const Box& a, const Box& b, int slack) {
  // This is also the order of the brace lists in the tables: top, bottom, left, right, width,
  // height. Bottom and right are margins to the frame's far edges, not coordinates. In {40, 48,
  // 102, 128, 906, 552} the vertical numbers add up to 640 and the horizontal ones to 1136, a
  // quick test for a newly typed box.
  const int av[] = {a.top, a.bottom, a.left, a.right, a.width, a.height};
  const int bv[] = {b.top, b.bottom, b.left, b.right, b.width, b.height};
  for (int i = 0; i < 6; ++i)
    if (std::abs(av[i] - bv[i]) > slack) return false;
  return true;
}

// --- window templates -------------------------------------------------------------------------------------

struct Template {
  // The key for template_named and for WindowParts, and the source of the test instance's name. It
  // has to stay unique, also after spaces and hyphens have become underscores.
  std::string name;
  std::vector<std::string> panels;         // any one of them
  // A panel must equal one of these boxes exactly, with no slack, so a screen that sits a pixel
  // off needs a box of its own here.
  std::vector<Box> boxes;                  // the template's placements and the deviations the screens state
  // Screens that must hold one of the panels; a missing panel is a failure for them. Many later
  // tests also use this list to choose the screens they look at.
  std::vector<std::string> descriptors;    // hold the panel
  // A page listed here passes without the panel, but if it has one, the panel must stand on a
  // stated box. The default lets entries of the table leave the list out.
  std::vector<std::string> may_hold = {};  // pages inside such a window, which may repeat its panel
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to live in Template's
// namespace. Without it a parameter would be printed as raw bytes in the test output.
void PrintTo(const Template& c, std::ostream* os) { *os << c.name; }

// One entry gives one instance of each parametrised test below. A new screen that uses one of
// these panels has to be added to descriptors or may_hold, or
// PanelsStandOnlyInTheDescriptorsThatUseThem fails. The first two templates share one panel name
// and differ by box: 1116 wide from x 10 against 1114 wide from x 11.
const std::vector<Template> templates{
    {"page-tab window",
     {"ty_mb_zuiqiangmianban"},
     {{0, 0, 10, 10, 1116, 640}},
     {"sgamecommonlog/mengzhanlog", "sgamefaction/activity/dati/psinfo", "sgamefaction/activity/defend/psinfo",
      "sgamefaction/activity/mengzhan/mainpsinfo", "sgamefaction/activity/therion/psinfo",
      "sgamefaction/activity/yayun/psinfo", "sgamehoroscope/psinfoduihuan", "sgamehoroscope/zhanbupsinfo",
      "sgamelingzhu/chaoscorepsinfo"}},
    {"full window",
     {"ty_mb_zuiqiangmianban"},
     {{0, 0, 11, 11, 1114, 640}, {1, -1, 11, 11, 1114, 640}},
     {"sgamecangku/psinfo", "sgameexchange/exchangepsinfo", "sgamefaction/factionlistpsinfo",
      "sgamefaction/factionpersonelpsinfo", "sgameimprovement/psinfo", "sgamelifeskill/mainpsinfo", "sgamemap/psinfo",
      "sgamenewdaily/psinfo", "sgamenewfriend/mailpsinfo", "sgamenewforge/dazao/psinfo"},
     {"sgamenewforge/hecheng/psinfo", "sgamenewforge/qianghua/psinfo", "sgamenewforge/qihun/psinfo",
      "sgamenewforge/shenzhuang/psinfo"}},
    {"big window",
     {"ty_mb_new_mianban_1"},
     {{26, 28, 22, 22, 1092, 586}, {28, 26, 22, 22, 1092, 586}},
     {"sgamehoroscope/bagpsinfo", "sgamehoroscope/resolve/psinfo", "sgamemirror/psinfo", "sgamenewdaily/calendar",
      "sgamenewforge/ronglian/psinfo"}},
    {"medium window",
     {"ty_mb_new_mianban_2"},
     {{40, 48, 102, 128, 906, 552}, {44, 44, 115, 115, 906, 552}, {47, 41, 116, 114, 906, 552}},
     {"sgameactivityboss/kuafubossrank", "sgameduihuan/psinfo", "sgamefaction/activity/mengzhan/awardpsinfo",
      "sgamefaction/activity/mengzhan/rankpsinfo", "sgamefaction/factionbag/resolvepsinfo"}},
    {"main panel",
     {"ty_mb_zhumianban1", "ty_mb_zhumianban2"},
     {{26, 26, 34, 34, 1068, 588}, {24, 28, 33, 35, 1068, 588}, {43, 42, 93, 93, 950, 555}, {43, 41, 93, 93, 950, 556}},
     {"sgamealltask/psinfo", "sgamelevelguide/psinfo", "sgameflower/psinfo", "sgamenewforge/cuiling/resolve"}},
    {"small panel",
     {"ty_mb_xiaomianban4", "ty_mb_xiaomianban7"},
     {{72, 72, 158, 158, 820, 496}, {159, 189, 342, 258, 536, 292}},
     {"sgamebaozang/cangku", "sgamemilitaryrank/composetip"}},
    {"selection pop-up",
     {"mb_xiangqianxinjiemian1"},
     {{96, 96, 394, 394, 348, 448}, {96, 96, 393, 395, 348, 448}},
     {"sgamehoroscope/psinfohecheng", "sgamelingzhu/forgepsinfo", "sgamenewforge/xiangqian/psinfo",
      "sgamenewforge/xilian/psinfo"},
     {"sgamelifeskill/makepsinfo"}},  // its title bar and row only
};

// Matches whole strings only, so a path that is merely the beginning of a listed one does not
// count.
bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Carries only the parameter. The TEST_P cases run under the suite All/Templates, while the plain
// TEST(Templates, ...) cases further down use GoogleTest's ordinary fixture and have no GetParam.
class Templates : public ::testing::TestWithParam<Template> {};

// The forward direction: from the lists to the screens. It walks the shipped descriptors and picks
// the listed ones, so a listed path that is not shipped is never visited here.
TEST_P(Templates, ListedDescriptorsHoldThePanelWithAStatedBox) {
  const Template& t = GetParam();
  for (const Shipped& s : shipped()) {
    const bool must = contains(t.descriptors, s.path);
    // Screens in neither list are left to the next test, which works from the panels instead.
    if (!must && !contains(t.may_hold, s.path)) continue;
    const Element* panel = nullptr;
    // The first name in the template's order that the screen holds is the one judged; a second
    // panel of the same template would not be compared with the boxes.
    for (const std::string& name : t.panels)
      if (!panel) panel = find_raw(s.d, name);
    if (!panel) {
      // Only a screen from descriptors fails here. For a may_hold page the expectation is met, and
      // the continue keeps the null panel from being dereferenced below.
      EXPECT_FALSE(must) << s.path << " holds no " << t.name << " panel";
      continue;
    }
    EXPECT_FALSE(panel->is_text()) << s.path;
    EXPECT_THAT(t.boxes, ::testing::Contains(panel->pos)) << s.path;
  }
}

// The reverse direction: a panel found in any shipped descriptor must be accounted for in the
// table. This is what makes a newly shipped screen show up until it is listed.
TEST_P(Templates, PanelsStandOnlyInTheDescriptorsThatUseThem) {
  const Template& t = GetParam();
  for (const Shipped& s : shipped())
    for (const std::string& panel : t.panels)
      if (s.d.contains(panel)) {
        // All templates are searched, not just the current one, because a panel name can belong to
        // two of them. The screen sgamecangku/psinfo is listed under the full window only, yet the
        // page-tab instance meets the same panel there and must accept it.
        const bool listed = std::any_of(templates.begin(), templates.end(), [&](const Template& other) {
          return (contains(other.descriptors, s.path) || contains(other.may_hold, s.path)) &&
                 contains(other.panels, panel);
        });
        EXPECT_TRUE(listed) << s.path << " holds " << panel;
      }
}

// GoogleTest allows only letters, digits and underscores in instance names, hence the replacement:
// "page-tab window" becomes page_tab_window. A template name with other punctuation would need its
// character added to the lambda.
INSTANTIATE_TEST_SUITE_P(All, Templates, ::testing::ValuesIn(templates), [](const auto& instance) {
  std::string name = instance.param.name;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == ' ' || c == '-'; }, '_');
  return name;
});

// Checks both sides for these screens: the tables must not list them, and their descriptors must
// not hold a panel of any template. The files are read directly by path rather than taken from
// shipped().
TEST(Templates, LoginAndMainScreensBringTheirOwnFrames) {
  for (const char* path : {"sgamelogin/baseloginpsinfo", "sgamelogin/loginserverpsinfo", "sgamelogin/serverlistpsinfo",
                           "sgamenewhome/newmainpsinfo", "sgamenewhome/buff21/psinfo"})
    for (const Template& t : templates) {
      EXPECT_FALSE(contains(t.descriptors, path) || contains(t.may_hold, path)) << path;
      for (const std::string& panel : t.panels)
        EXPECT_FALSE(find_raw(*read(shipped_root, path, nullptr), panel)) << path;
    }
}

// Gives a reference into the table, so nothing is copied. The name must be one that stands there,
// since the search result is dereferenced at once; a renamed template has to be renamed in the
// callers too.
const Template& template_named(std::string_view name) {
  return *std::find_if(templates.begin(), templates.end(), [&](const Template& t) { return t.name == name; });
}

// The title is recognised by its look and place rather than by its element name, which differs
// from screen to screen. One matching text is enough.
TEST(Templates, BigWindowsTitleTheirPanelAtTheTopCentre) {
  int titled = 0;
  for (const Shipped& s : shipped()) {
    if (!contains(template_named("big window").descriptors, s.path)) continue;
    ++titled;
    // Language variants are left out, so the base text itself has to satisfy the rule. Left and
    // right are the margins to the frame; a difference of at most 1 allows for a text of odd
    // width, which cannot have two equal margins in an even frame.
    const bool title = std::any_of(s.d.begin(), s.d.end(), [](const auto& entry) {
      const Element& e = entry.second;
      return e.text && !split_variant(entry.first) && e.pos.top >= 41 && e.pos.top <= 44 &&
             std::abs(e.pos.left - e.pos.right) <= 1 && e.text->fontSize == 20 && e.text->align == Align::centre &&
             e.text->color == Color{246, 245, 232};
    });
    EXPECT_TRUE(title) << s.path;
  }
  // Without this count the test would pass with nothing checked if the listed paths no longer
  // matched any shipped one.
  EXPECT_GT(titled, 0);
}

// The forge pages: an item list column at the right (272 wide from x 792, or 274 from x 794, down to y 615..623)
// whose rows carry one pair of row looks, the divider where a page has one, and the button row at top 565.
TEST(Templates, ForgePagesKeepTheListColumnDividerAndButtonRow) {
  int pages = 0;
  for (const Shipped& s : shipped()) {
    // The forge pages are the full window's may_hold pages plus dazao, which is named separately
    // because it stands in that template's descriptors instead.
    if (!contains(template_named("full window").may_hold, s.path) && s.path != "sgamenewforge/dazao/psinfo") continue;
    ++pages;
    const Element* list = find_raw(s.d, "tableview");
    // The assertion leaves the whole test, not only this page, because the lines below dereference
    // the list.
    ASSERT_TRUE(list) << s.path;
    // Position and width are compared as a pair, so 792 with 274 fails although both numbers
    // occur. The two accepted columns end at x 1064 and x 1068.
    EXPECT_THAT((std::pair{list->pos.left, list->pos.width}),
                ::testing::AnyOf(std::pair{792, 272}, std::pair{794, 274}))
        << s.path;
    // Top plus height gives the y of the list's lower edge. That edge is held to a range while the
    // top stays free, so pages may start their list lower if it still ends at the foot.
    const int foot = list->pos.top + list->pos.height;
    EXPECT_TRUE(foot >= 615 && foot <= 623) << s.path << " list ends at y " << foot;
    // A pair counts only when both its normal and its selected look are present.
    const bool rows96 = s.d.contains("ty_bt_zhuangbeilan2") && s.d.contains("ty_bt_zhuangbeilan_on2");
    const bool rows110 = s.d.contains("ty_bt_zhuangbeilan3") && s.d.contains("ty_bt_zhuangbeilan_on3");
    // Two booleans that differ mean exactly one complete pair: a page with both pairs fails, and
    // so does a page with neither or with only half of one.
    EXPECT_NE(rows96, rows110) << s.path;
    if (const Element* divider = find_raw(s.d, "qh_fenxian")) {
      EXPECT_EQ(divider->pos, (Box{123, 17, 780, 318, 38, 500})) << s.path;
    }
    // Either button may be missing from a page; those present must share the row and the size.
    for (const char* button : {"ty_bt_anniu3", "ty_bt_anniu4"})
      if (const Element* b = find_raw(s.d, button)) {
        EXPECT_EQ(b->pos.top, 565) << s.path << " " << button;
        EXPECT_EQ(size_of(*b), (Size{152, 54})) << s.path << " " << button;
      }
  }
  EXPECT_GT(pages, 0);
}

// The activity frame: the alliance activity pages store its elements under one name and one box each; the page
// picture and the details button take a name of their own per page, on the frame's box.
TEST(Templates, AllianceActivityPagesShareTheActivityFrame) {
  // The first page serves as the reference for the others. A deliberate change to the frame
  // therefore has to be made on all these pages together, the first included.
  const std::vector<std::string> pages{"sgamefaction/activity/dati/psinfo", "sgamefaction/activity/defend/psinfo",
                                       "sgamefaction/activity/yayun/psinfo", "sgamefaction/activity/therion/psinfo",
                                       "sgamefaction/activity/mengzhan/mainpsinfo"};
  // Compared as complete elements, so a difference in any field that Element's comparison covers
  // fails, not only a difference in the box.
  const std::vector<std::string> whole{
      "ty_mb_zuiqiangmianban", "ty_bt_guanbi10", "buttonview",        "fenye_cell",           "ty_bt_fenye_on_1",
      "ty_bt_fenye_off_1",     "fenye_end_cell", "ty_qt_fenye_end_1", "zi_xianmeng",          "ty_bt_yeqian5_on",
      "ty_bt_yeqian5_off",     "zi_xianmeng1",   "ty_fenxian7",       "ty_bt_newbutton_8_1_1"};
  const std::vector<std::string> boxes_only{"text_juese", "text_beibao"};  // one page sets their lines closer
  // In each group the names are alternatives for one role. Position in the list carries no
  // meaning: a page may use any one of them.
  const std::vector<std::vector<std::string>> one_per_page{
      {"xm_bg1", "xm_bg2", "xm_bg3", "xm_bg5", "xm_bg6"},
      {"huodongxiangqing2", "huodongxiangqing2_2", "huodongxiangqing2_3", "huodongxiangqing2_4",
       "huodongxiangqing2_5"}};
  // Read once, before the loop, and kept for its whole length, since the comparisons and the frame
  // boxes below refer to it. The loop also visits this page itself, where the comparisons with
  // itself hold trivially but the presence checks still count.
  const auto first = read(shipped_root, pages.front(), nullptr);
  ASSERT_TRUE(first);
  for (const std::string& page : pages) {
    const auto d = read(shipped_root, page, nullptr);
    ASSERT_TRUE(d) << page;
    for (const std::string& name : whole) {
      // Presence is asserted first because at() on the next line needs the name to be there.
      ASSERT_TRUE(d->contains(name)) << page << " " << name;
      EXPECT_EQ(d->at(name), first->at(name)) << page << " " << name;
    }
    for (const std::string& name : boxes_only) {
      ASSERT_TRUE(d->contains(name)) << page << " " << name;
      EXPECT_EQ(d->at(name).pos, first->at(name).pos) << page << " " << name;
    }
    for (const std::vector<std::string>& group : one_per_page) {
      // Boxes are gathered instead of names, so two pages that use different names from a group
      // still compare equal when the boxes agree.
      std::vector<Box> held, frame;
      for (const std::string& name : group) {
        if (const Element* e = find_raw(*d, name)) held.push_back(e->pos);
        if (const Element* e = find_raw(*first, name)) frame.push_back(e->pos);
      }
      // Exactly one name of the group may be present. Together with the next comparison this also
      // holds the first page to a single one, because it goes through the loop as well.
      EXPECT_EQ(held.size(), 1u) << page << " " << group.front();
      EXPECT_EQ(held, frame) << page << " " << group.front();
    }
  }
}

// --- close controls ---------------------------------------------------------------------------------------

const std::vector<std::pair<std::string, std::vector<Size>>> close_arts{
    {"ty_bt_guanbi", {{56, 156}, {52, 156}, {56, 155}}},
    {"ty_bt_guanbi10", {{42, 42}}},
    {"ty_bt_guanbi9", {{38, 38}}},
    {"ty_bt_guanbi8", {{38, 36}}},
    {"ty_bt_guanbi1", {{56, 56}, {55, 55}}},
    {"ty_bt_guanbi1_1", {{55, 55}}},
    {"ty_bt_guanbi2", {{32, 32}}},
    {"ty_bt_guanbi4", {{44, 44}}},
    {"ty_bt_guanbi5", {{50, 52}}},
    {"ty_bt_guanbi7", {{46, 46}}},
    {"bt_guanbi", {{44, 106}, {44, 108}}},
    {"bt_qy_guanbi", {{50, 52}}},
    {"bt_quit", {{50, 50}}},
};
// Names under which screens store the rectangle that takes the touch for a close art. They are
// looked up only on screens that hold one of the close arts.
const std::vector<std::string> touch_slots{"close_apply",   "close_apply1", "close_apply_1",
                                           "closebtnapply", "guanbi_apply", "buttonview"};
// A touch slot that one screen keeps under a list-area name: the daily screen's hanging close.
const std::multimap<std::string, std::string> touch_slots_named_otherwise{{"sgamenewdaily/psinfo", "tableview3"}};

// A touch slot is centred across its art within a few pixels and, down the art, either centred on it (a slot
// on or around the art), or around it off centre (a small pop-up's 68 x 68 slot), or inside its span (the top
// part of a hanging close).
bool takes_touch_for(const Box& slot, const Box& art) {
  // Centres are compared doubled, as 2 * start + length, so that odd lengths stay whole numbers;
  // the tolerance of 3 px is doubled with them. For an art at left 1063 and width 56 the doubled
  // centre is 2182, and a slot at left 1060 and width 60 gives 2180, which is 1 px away.
  constexpr int few2 = 2 * 3;  // in half pixels
  auto centre2 = [](int start, int length) { return 2 * start + length; };
  // Horizontal centring is required in every case; the three vertical rules below are
  // alternatives, tried only after it holds.
  if (std::abs(centre2(slot.left, slot.width) - centre2(art.left, art.width)) > few2) return false;
  if (std::abs(centre2(slot.top, slot.height) - centre2(art.top, art.height)) <= few2) return true;
  // The slot covers the art's full height, wherever the art lies within it.
  if (slot.top <= art.top && art.top + art.height <= slot.top + slot.height) return true;
  // The slot lies within the art's height, with 3 px allowed past either end. For an art at top 2
  // and height 156 the slot has to stay between y -1 and y 161.
  return slot.top >= art.top - 3 && slot.top + slot.height <= art.top + art.height + 3;
}

TEST(CloseControls, ArtsHaveTheirFamilySizesAndSlotsLieOnTheArt) {
  int arts = 0;
  for (const Shipped& s : shipped()) {
    // Collects the close arts of this screen first, because a slot can only be judged once all the
    // arts it might belong to are known.
    std::vector<const Element*> present;
    for (const auto& [name, sizes] : close_arts)
      if (const Element* art = find_raw(s.d, name)) {
        ++arts;
        present.push_back(art);
        EXPECT_FALSE(art->is_text()) << s.path << " " << name;
        // Only the size is held here. Where the art stands depends on the window and is checked
        // through window_parts.
        EXPECT_THAT(sizes, ::testing::Contains(size_of(*art))) << s.path << " " << name;
      }
    // Without a close art there is nothing to compare a slot with, so names such as buttonview on
    // those screens are passed over.
    if (present.empty()) continue;
    // A copy for this screen, so that the extra names added below do not carry over to the next
    // one.
    std::vector<std::string> slots = touch_slots;
    // equal_range yields all entries for the path, so one screen may have several slots under
    // other names.
    for (auto [at, end] = touch_slots_named_otherwise.equal_range(s.path); at != end; ++at) {
      // An exception has to match an element that still exists; if the screen drops or renames it,
      // the stale entry is reported here.
      EXPECT_TRUE(s.d.contains(at->second)) << s.path << " " << at->second;
      slots.push_back(at->second);
    }
    for (const std::string& slot : slots)
      if (const Element* e = find_raw(s.d, slot)) {
        EXPECT_FALSE(e->is_text()) << s.path << " " << slot;
        // One fitting art is enough. A screen with two pop-ups holds several arts, and a slot
        // belongs to one of them only.
        EXPECT_TRUE(std::any_of(present.begin(), present.end(),
                                [&](const Element* art) { return takes_touch_for(e->pos, art->pos); }))
            << s.path << " " << slot;
      }
  }
  EXPECT_GT(arts, 0);  // the server list's own close stands among them
}

// Where a window's close art stands and how its title text reads: the template's placements and the deviations
// the screens state.
struct WindowParts {
  // Has to equal a Template name exactly, since template_named looks it up without a fallback.
  std::string name;  // a template above
  // Close art names with the boxes each may stand on. An art the screen lacks is not asked for, so
  // listing two arts means either may be used.
  std::vector<std::pair<std::string, std::vector<Box>>> closes;
  // The bounds are inclusive. The defaults 0 and -1 form an empty band, which switches the title
  // check off for windows that do not state one.
  int title_top_min = 0, title_top_max = -1;  // a title text in this band, none asked when empty
  std::string title_centred_on = {};          // the panel it is centred on (within 3 px), else the frame (within 1)
};

// Only windows with an entry here are checked by the next test; the small panel and the selection
// pop-up have none. A moved close art needs its new box added under the art's own name, as the
// boxes are matched exactly.
const std::vector<WindowParts> window_parts{
    {"page-tab window", {{"ty_bt_guanbi10", {{3, 595, 1079, 15, 42, 42}}}}},
    {"full window",
     {{"ty_bt_guanbi", {{2, 482, 1063, 17, 56, 156}, {2, 483, 1063, 17, 56, 155}, {3, 481, 1069, 15, 52, 156}}}}},
    {"big window",
     {{"ty_bt_guanbi9", {{32, 570, 1015, 83, 38, 38}, {34, 568, 1019, 79, 38, 38}}},
      {"ty_bt_guanbi8", {{33, 571, 1018, 80, 38, 36}, {33, 571, 1020, 78, 38, 36}}}},
     41,
     44},
    {"medium window",
     {{"ty_bt_guanbi8", {{45, 559, 916, 182, 38, 36}}},
      {"ty_bt_guanbi9", {{49, 553, 929, 169, 38, 38}, {50, 552, 923, 175, 38, 38}}}},
     53,
     61,
     "ty_mb_new_mianban_2"},
    {"main panel",
     {{"ty_bt_guanbi1",
       {{19, 565, 984, 96, 56, 56},
        {21, 563, 985, 95, 56, 56},
        {36, 549, 925, 156, 55, 55},
        {36, 548, 925, 155, 56, 56}}}}},
};

// Takes the screens from the template's descriptors only, so may_hold pages are not held to close
// and title placement.
TEST(Windows, ClosesStandWhereTheirTemplatePlacesThemAndTitlesReadCentred) {
  for (const WindowParts& w : window_parts) {
    const Template& t = template_named(w.name);
    for (const Shipped& s : shipped()) {
      if (!contains(t.descriptors, s.path)) continue;
      for (const auto& [art, boxes] : w.closes)
        if (const Element* e = find_raw(s.d, art)) {
          EXPECT_THAT(boxes, ::testing::Contains(e->pos)) << s.path << " " << art;
        }
      // Skips the title check for an entry whose band was left at its defaults.
      if (w.title_top_max < w.title_top_min) continue;
      // Stays null both when no panel is named and when the screen does not hold it; the frame is
      // the axis in either case.
      const Element* panel = w.title_centred_on.empty() ? nullptr : find_raw(s.d, w.title_centred_on);
      // The axis is a doubled centre: 2 * left + width for a panel, and simply the frame's width
      // for the frame. A medium panel at left 102 and width 906 gives 1110, a centre at x 555. The
      // tolerances in the condition below are doubled too, so 6 means 3 px and 2 means 1 px.
      const int axis_x2 = panel ? 2 * panel->pos.left + panel->pos.width : frame_width;
      // As with the big windows, any base text with the title's size, alignment, colour, height on
      // the screen and axis will do; its name is not looked at.
      const bool titled = std::any_of(s.d.begin(), s.d.end(), [&](const auto& entry) {
        const Element& e = entry.second;
        return !split_variant(entry.first) && e.text && e.text->fontSize == 20 && e.text->align == Align::centre &&
               e.text->color == Color{246, 245, 232} && e.pos.top >= w.title_top_min && e.pos.top <= w.title_top_max &&
               std::abs(2 * e.pos.left + e.pos.width - axis_x2) <= (panel ? 6 : 2);
      });
      EXPECT_TRUE(titled) << s.path << " has no " << w.name << " title";
    }
  }
}

// The page-tab window's first tab: its cell template with the tab's two looks, the closing piece with its
// art, and the two tab captions on one place (3 px apart vertically in some).
TEST(Windows, PageTabWindowsCarryTheTabColumn) {
  const Template& t = template_named("page-tab window");
  for (const Shipped& s : shipped()) {
    if (!contains(t.descriptors, s.path)) continue;
    const Element *cell = find_raw(s.d, "fenye_cell"), *end = find_raw(s.d, "fenye_end_cell");
    // Both pieces are dereferenced below, so a screen without them ends the test here.
    ASSERT_TRUE(cell && end) << s.path;
    EXPECT_EQ(cell->pos, (Box{14, 500, 6, 1082, 48, 126})) << s.path;
    EXPECT_EQ(end->pos, (Box{14, 532, 6, 1082, 48, 94})) << s.path;
    // The selected and the unselected look must lie exactly on the cell, so the tab does not shift
    // when its look changes.
    for (const char* look : {"ty_bt_fenye_on_1", "ty_bt_fenye_off_1"})
      EXPECT_TRUE(find_raw(s.d, look) && find_raw(s.d, look)->pos == cell->pos) << s.path << " " << look;
    EXPECT_TRUE(find_raw(s.d, "ty_qt_fenye_end_1") && find_raw(s.d, "ty_qt_fenye_end_1")->pos == end->pos) << s.path;
    const Element *juese = find_raw(s.d, "text_juese"), *beibao = find_raw(s.d, "text_beibao");
    ASSERT_TRUE(juese && beibao && juese->text && beibao->text) << s.path;
    // Left and width must agree exactly and only the top may vary, which keeps the captions of
    // both looks in one column.
    EXPECT_EQ(juese->pos.left, beibao->pos.left) << s.path;
    EXPECT_EQ(juese->pos.width, beibao->pos.width) << s.path;
    EXPECT_LE(std::abs(juese->pos.top - beibao->pos.top), 3) << s.path;
    EXPECT_EQ(juese->text->fontSize, 16) << s.path;
    EXPECT_EQ(beibao->text->fontSize, 16) << s.path;
  }
}

// The selection pop-up's title bar and action plate, wherever they stand in a pop-up of that template.
TEST(Windows, SelectionPopUpsPlaceTheirTitleBarAndActionPlate) {
  const Template& t = template_named("selection pop-up");
  for (const Shipped& s : shipped()) {
    if (!contains(t.descriptors, s.path)) continue;
    // A pop-up stored 1 px left of the template (the spirit-orb forge) moves its parts with it.
    if (const Element* bar = find_raw(s.d, "mb_tip_biaoti")) {
      // The second box is the first moved 1 px left: left goes from 401 to 400 and the right
      // margin from 401 to 402, with the width unchanged. Bar and plate are compared
      // independently, so this test does not tie the one's shift to the other's.
      EXPECT_THAT(bar->pos, ::testing::AnyOf(Box{103, 489, 401, 401, 334, 48}, Box{103, 489, 400, 402, 334, 48}))
          << s.path;
    }
    if (const Element* plate = find_raw(s.d, "mb_xiangqiancaozuo")) {
      EXPECT_THAT(plate->pos, ::testing::AnyOf(Box{478, 102, 740, 250, 146, 60}, Box{478, 102, 739, 251, 146, 60}))
          << s.path;
    }
  }
}

// --- tabs, check boxes and state pairs --------------------------------------------------------------------

const std::vector<std::pair<std::string, std::vector<Size>>> art_sizes{
    {"ty_bt_yeqian_on", {{156, 64}}},
    {"ty_bt_yeqian_off", {{156, 64}}},
    {"ty_bt_yeqian5_on", {{138, 50}}},
    {"ty_bt_yeqian5_off", {{138, 50}}},
    {"ty_bt_yeqian8_on", {{132, 40}}},
    {"ty_bt_yeqian8_off", {{132, 40}}},
    {"bt_yeqian_on", {{34, 84}}},
    {"bt_yeqian_off", {{34, 84}}},
    {"ty_bt_fenye_on_1", {{48, 126}}},
    {"ty_bt_fenye_off_1", {{48, 126}}},
    {"fenye_end_cell", {{48, 94}}},
    {"ty_qt_fenye_end_1", {{48, 94}}},
    {"ty_bt_cebianlan1", {{42, 106}, {48, 106}}},
    {"ty_bt_cebianlan2", {{42, 106}, {41, 106}}},
    {"ty_bt_gouxuan_on", {{36, 36}, {28, 28}, {46, 46}}},
    {"ty_bt_gouxuan_off", {{36, 36}, {28, 28}, {46, 46}}},
};

// Holds sizes only and applies to every shipped screen, whichever window it uses. A new size for
// one of these arts has to be added to its row in art_sizes.
TEST(Tabs, SharedTabAndCheckBoxArtsKeepTheirSizes) {
  for (const Shipped& s : shipped())
    for (const auto& [name, sizes] : art_sizes)
      if (const Element* e = find_raw(s.d, name)) {
        EXPECT_FALSE(e->is_text()) << s.path << " " << name;
        EXPECT_THAT(sizes, ::testing::Contains(size_of(*e))) << s.path << " " << name;
      }
}

// The other look of a name holding "_on": "_off" in its place, or the name without it ("bt_youjian_on" and
// "bt_youjian", "zi_qianghuadengji__on" and "zi_qianghuadengji"), in that order of preference.
std::vector<std::string> other_looks(const std::string& name) {
  // Candidates come out in order of preference, and StatePairsStandOnOneRectangle relies on it by
  // stopping at the first one the screen holds. A name without a usable "_on" gives an empty list.
  std::vector<std::string> out;
  // Visits each "_on" in turn, since a name may hold the letters more than once and only some of
  // them may mark a look.
  for (auto at = name.find("_on"); at != std::string::npos; at = name.find("_on", at + 1)) {
    const std::size_t after = at + 3;
    // The marker must end the name or be followed by an underscore or a digit, so a word that
    // merely begins with "on" is not taken for a look. The cast is needed because isdigit is
    // undefined for negative char values.
    if (after < name.size() && name[after] != '_' && !std::isdigit(static_cast<unsigned char>(name[after]))) continue;
    // From "ty_bt_fenye_on_1" these two lines make "ty_bt_fenye_off_1" and "ty_bt_fenye_1"; the
    // part after the marker is kept so that numbered looks pair with their own number.
    out.push_back(name.substr(0, at) + "_off" + name.substr(after));
    out.push_back(name.substr(0, at) + name.substr(after));
    // Covers the doubled underscore. In "zi_qianghuadengji__on" the marker starts at the second
    // underscore, so the line above leaves "zi_qianghuadengji_"; dropping one more character gives
    // "zi_qianghuadengji".
    if (at > 0 && name[at - 1] == '_') out.push_back(name.substr(0, at - 1) + name.substr(after));
  }
  return out;
}

// Looks of one art that a screen shows on two tabs side by side, one tab selected and the other not.
const std::set<std::pair<std::string, std::string>> looks_apart{
    {"sgamenewforge/shenzhuang/psinfo", "ty_bt_yeqian8_on"},
    {"sgamebaozang/uipsinfo", "dt_fenye_on"},  // the hunt page's two page tabs, one under the other
};

// Names that read as the two looks of one control but are two elements: the faction warehouse's drop-down
// lists each carry a row check box, one of them named by its off look; the divine beast's bar fill lies
// inside its frame.
const std::set<std::tuple<std::string, std::string, std::string>> not_state_pairs{
    {"sgamefaction/factionbag/psinfo", "ty_bt_gouxuan_on", "ty_bt_gouxuan_off"},
    {"sgamefaction/activity/therion/psinfo", "xm_jingyantiao_on", "xm_jingyantiao"},
};

// Looks that share only their top-left corner: the realm skill tree's tab (74 and 60 wide) and its two captions.
const std::set<std::pair<std::string, std::string>> corner_only{{"sgamemilitaryrank/skillpsinfo", "bt_xm_on_2"},
                                                                {"sgamemilitaryrank/skillpsinfo", "text_on_nr"}};

// Touching edges count as inside, so a box is inside itself.
bool inside(const Box& inner, const Box& outer) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// Starts from names that hold an on look and searches the same screen for the other one. An on
// look with no partner is not a failure.
TEST(Tabs, StatePairsStandOnOneRectangle) {
  int pairs = 0;
  for (const Shipped& s : shipped())
    for (const auto& [name, on] : s.d) {
      // Language variants are left out, so pairs are formed between base names only.
      if (split_variant(name)) continue;
      for (const std::string& other : other_looks(name))
        if (const Element* off = find_raw(s.d, other)) {
          // Moves on to the next candidate instead of ending the search, so the exemption covers
          // just this pair of names and a later candidate can still be judged.
          if (not_state_pairs.contains({s.path, name, other})) continue;
          ++pairs;
          // Tabs that show their two looks side by side cannot share a place, so only the size is
          // compared. The pair has already been counted.
          if (looks_apart.contains({s.path, name})) {
            EXPECT_EQ(size_of(on), size_of(*off)) << s.path << ": " << name << " and " << other;
            break;
          }
          // One rectangle within a pixel or two, or a smaller look inside the larger (a tab icon's unselected
          // look inside its selected one); the first other look the screen holds is the pair's.
          if (corner_only.contains({s.path, name}))
            EXPECT_EQ((std::pair{on.pos.top, on.pos.left}), (std::pair{off->pos.top, off->pos.left}))
                << s.path << ": " << name;
          else
            EXPECT_TRUE(near(on.pos, off->pos, 2) || inside(off->pos, on.pos) || inside(on.pos, off->pos))
                << s.path << ": " << name << " and " << other;
          // Both looks must be of one kind, two texts or two pictures, however their boxes
          // compare.
          EXPECT_EQ(on.is_text(), off->is_text()) << s.path << ": " << name << " and " << other;
          // Stops at the preferred partner. Without it a screen holding both the "_off" name and
          // the bare name would have the on look compared with each of them.
          break;
        }
    }
  EXPECT_GT(pairs, 0);  // the login screen's agreement check box is one
}

// --- tab captions, window titles and the selection pop-up's title ------------------------------------------

bool within(int value, int low, int high) { return low <= value && value <= high; }
// Stands in for a range where only certain values are in use, such as font sizes 16, 18 and 24.
bool one_of(int value, std::initializer_list<int> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The full window's side-tab captions, one per look, written one character per line on the tab; English
// variants 41 wide at 14, Vietnamese 39 to 41 wide at 16, 18 or 24.
TEST(Tabs, SideTabCaptionsStandOnTheTab) {
  int captions = 0;
  for (const Shipped& s : shipped()) {
    if (!contains(template_named("full window").descriptors, s.path)) continue;
    for (const char* name :
         {"zi_bianlan1", "zi_bianlan2", "zi_wenben1", "zi_wenben2", "zi_xianmenggaikuang1", "zi_xianmenggaikuang2"}) {
      const Element* e = find_raw(s.d, name);
      // Fetched for comparison with the caption; it is asserted only once a caption has been
      // found, so a full window without side tabs passes.
      const Element* tab = find_raw(s.d, "ty_bt_cebianlan1");
      // Screens use different caption names, so an absent one is normal; the count at the end
      // makes sure that some were found.
      if (!e) continue;
      ++captions;
      ASSERT_TRUE(e->is_text() && tab) << s.path << " " << name;
      EXPECT_TRUE(within(e->pos.left, 10, 20) && within(e->pos.width, 24, 32)) << s.path << " " << name;
      // The caption starts at the tab's top and is 106 high, the height art_sizes gives for that
      // tab art, so a centred text is centred on the tab.
      EXPECT_EQ((std::pair{e->pos.top, e->pos.height}), (std::pair{tab->pos.top, 106})) << s.path << " " << name;
      EXPECT_EQ((std::pair{e->text->fontSize, e->text->align}), (std::pair{20, Align::centre}))
          << s.path << " " << name;
      EXPECT_EQ(e->text->line_space(), 0) << s.path << " " << name;
      // A variant is stored as an element of its own under the base name with the language suffix,
      // so it is looked up by the full name and has its own box and font size.
      if (const Element* en = find_raw(s.d, std::string(name) + "__en")) {
        EXPECT_TRUE(within(en->pos.left, 14, 15) && en->pos.width == 41 && en->text->fontSize == 14)
            << s.path << " " << name << "__en";
      }
      if (const Element* vn = find_raw(s.d, std::string(name) + "__vn")) {
        EXPECT_TRUE(within(vn->pos.width, 39, 41) && one_of(vn->text->fontSize, {16, 18, 24}))
            << s.path << " " << name << "__vn";
      }
    }
  }
  EXPECT_GT(captions, 0);
}

// The page-tab window's two tab captions on one 21 x 40 place.
TEST(Tabs, PageTabCaptionsShareOnePlace) {
  // Adds the absolute place and the text style to what PageTabWindowsCarryTheTabColumn checks
  // between the two captions.
  for (const Shipped& s : shipped()) {
    if (!contains(template_named("page-tab window").descriptors, s.path)) continue;
    for (const char* name : {"text_juese", "text_beibao"}) {
      const Element* e = find_raw(s.d, name);
      if (!e) continue;
      ASSERT_TRUE(e->is_text()) << s.path << " " << name;
      const Box& b = e->pos;
      // Left, width and height are fixed; the top is left out here because it has two accepted
      // values.
      EXPECT_EQ((std::array{b.left, b.width, b.height}), (std::array{16, 21, 40})) << s.path << " " << name;
      // 74 and 77 are the 3 px apart that PageTabWindowsCarryTheTabColumn allows between the two
      // captions.
      EXPECT_TRUE(one_of(b.top, {74, 77})) << s.path << " " << name;
      EXPECT_EQ((std::pair{e->text->fontSize, e->text->align}), (std::pair{16, Align::centre}))
          << s.path << " " << name;
      EXPECT_TRUE(one_of(e->text->line_space(), {0, 4})) << s.path << " " << name;
      if (const Element* vn = find_raw(s.d, std::string(name) + "__vn")) {
        EXPECT_TRUE(within(vn->pos.left, 8, 10) && within(vn->pos.width, 36, 39) &&
                    one_of(vn->text->fontSize, {16, 18, 20}))
            << s.path << " " << name << "__vn";
      }
      if (const Element* en = find_raw(s.d, std::string(name) + "__en")) {
        // The wider English box keeps the centre of the base caption: 2 * -1 + 55 and 2 * 16 + 21
        // are both 53. The negative left is therefore intended by the rule and not out of range.
        EXPECT_TRUE(en->pos.left == -1 && en->pos.width == 55 && en->text->fontSize == 14)
            << s.path << " " << name << "__en";
      }
    }
  }
}

// The main and small panels' title: a text of size 20, centre, in dark brown, at the top of the panel and
// centred on it within a few pixels (the all-tasks screen's title is a lettering instead).
TEST(Titles, PanelsHoldTheirDarkBrownTitle) {
  // The same values as "brown" and "lighter brown" in the house palette further down; a change to
  // those colours has to be made in both places.
  const std::vector<Color> browns{{132, 61, 15}, {144, 71, 25}};
  for (const char* window : {"main panel", "small panel"}) {
    const Template& t = template_named(window);
    for (const Shipped& s : shipped()) {
      if (!contains(t.descriptors, s.path)) continue;
      const Element* panel = nullptr;
      for (const std::string& name : t.panels)
        if (!panel) panel = find_raw(s.d, name);
      // Title position is measured from the panel, so a screen without one ends the test here.
      ASSERT_TRUE(panel) << s.path;
      const bool titled = std::any_of(s.d.begin(), s.d.end(), [&](const auto& entry) {
        const auto& [name, e] = entry;
        // The title's top may lie at most 40 px below the panel's top. There is no lower bound: a
        // text starting above the panel is still considered.
        if (split_variant(name) || e.pos.top - panel->pos.top > 40) return false;
        // On main panels a picture whose name starts with "zi_" counts as the title, and then
        // neither its size nor its centring is checked. On small panels only a text will do.
        if (!e.text) return std::string_view(window) == "main panel" && name.starts_with("zi_");
        return e.text->fontSize == 20 && e.text->align == Align::centre &&
               std::find(browns.begin(), browns.end(), e.text->color) != browns.end() &&
               std::abs((2 * e.pos.left + e.pos.width) - (2 * panel->pos.left + panel->pos.width)) <= 2 * 3;
      });
      EXPECT_TRUE(titled) << s.path << " has no " << window << " title";
    }
  }
}

// A title lettering of a page-tab or full window: 44 to 52 wide (102 for four characters) and 24 to 30 high,
// at the top, centred on the frame within 4 px.
TEST(Titles, LetteringsAtTheTopOfTheTallWindowsAreCentred) {
  for (const Shipped& s : shipped()) {
    if (!contains(template_named("page-tab window").descriptors, s.path) &&
        !contains(template_named("full window").descriptors, s.path))
      continue;
    // Looks at all matching elements instead of asking for one, so a window without a title
    // lettering passes.
    for (const auto& [name, e] : s.d) {
      // Leaves picture letterings that start within the top 10 px. Since anything lower is
      // skipped, the first expectation below in effect enforces the lower bound of 5.
      if (e.text || !name.starts_with("zi_") || e.pos.top > 10 || split_variant(name)) continue;
      EXPECT_TRUE(within(e.pos.top, 5, 10)) << s.path << " " << name;
      EXPECT_TRUE(within(e.pos.width, 44, 52) || e.pos.width == 102) << s.path << " " << name;
      EXPECT_TRUE(within(e.pos.height, 24, 30)) << s.path << " " << name;
      // The margins differ by twice the distance between the lettering's centre and the frame's.
      // Margins of 541 and 545 around a width of 50 are accepted and put the centre 2 px to the
      // left.
      EXPECT_LE(std::abs(e.pos.left - e.pos.right), 4) << s.path << " " << name;
    }
  }
}

// The selection pop-up's title bar and the title on it, 15 px below the bar's top, across its width.
TEST(Titles, SelectionPopUpTitleBar) {
  const Template& t = template_named("selection pop-up");
  for (const Shipped& s : shipped()) {
    // Includes the may_hold pages, which have the title bar even where they lack the pop-up's
    // panel.
    if (!contains(t.descriptors, s.path) && !contains(t.may_hold, s.path)) continue;
    const Element* bar = find_raw(s.d, "mb_tip_biaoti");
    const Element* title = find_raw(s.d, "text_biaotou");
    // The title is stored under one of two names; the second is tried only when the first is
    // absent.
    if (!title) title = find_raw(s.d, "zi_xuanze1");
    ASSERT_TRUE(bar && title && title->is_text()) << s.path;
    EXPECT_EQ(size_of(*bar), (Size{334, 48})) << s.path;
    // The title is placed relative to the bar, so a shifted pop-up passes if both moved together.
    // A bar at left 401 and top 103 asks for a title at left 401 and top 118, 334 wide and 29
    // high.
    EXPECT_EQ((std::array{title->pos.left, title->pos.top, title->pos.width, title->pos.height}),
              (std::array{bar->pos.left, bar->pos.top + 15, 334, 29}))
        << s.path;
    EXPECT_EQ(title->text->color, (Color{255, 255, 255})) << s.path;
    EXPECT_EQ((std::pair{title->text->fontSize, title->text->align}), (std::pair{20, Align::centre})) << s.path;
    if (const Element* panel = find_raw(s.d, "mb_xiangqianxinjiemian1")) {
      // 7 is half the difference between the panel's width of 348 and the bar's 334, so the bar is
      // centred on the panel. It holds for both stored positions: 401 - 394 and 400 - 393.
      EXPECT_EQ(bar->pos.left - panel->pos.left, 7) << s.path;
    }
  }
}

// --- naming idioms ----------------------------------------------------------------------------------------

TEST(Naming, PrefixesAndRoleWordsThatFixTheKind) {
  // The rules run one way, from name to kind. A name that matches neither rule may be a text or a
  // picture.
  for (const Shipped& s : shipped())
    for (const auto& [name, e] : s.d) {
      // A language variant is judged by its base name, so it has to be of the kind that name
      // fixes.
      const std::string base(split_variant(name) ? split_variant(name)->base : std::string_view(name));
      // The odd spellings are prefixes that names are matched against literally, like "qpply"
      // below; tidying them here would drop the elements so named from the check.
      const bool text_prefix = base.starts_with("text_") || base.starts_with("test_") || base.starts_with("tetx_") ||
                               base.starts_with("texti_");
      // Shared art and placement slots (empty rectangles the screen code fills) are never texts.
      const bool art_or_slot =
          base.starts_with("ty_") || base.find("apply") != std::string::npos || base.find("qpply") != std::string::npos;
      // The two conditions are tested separately, so a name that matches both, a text prefix with
      // "apply" in it, fails whichever kind the element is.
      if (text_prefix) {
        EXPECT_TRUE(e.is_text()) << s.path << " " << name;
      }
      if (art_or_slot) {
        EXPECT_FALSE(e.is_text()) << s.path << " " << name;
      }
    }
}

// --- palette ----------------------------------------------------------------------------------------------

const std::map<std::string, Color> house{
    {"brown", {132, 61, 15}},    {"lighter brown", {144, 71, 25}}, {"off-white", {246, 245, 232}},
    {"dark brown", {80, 55, 4}}, {"darkest brown", {57, 40, 12}},  {"white", {255, 255, 255}},
    {"cream", {254, 235, 193}},  {"orange", {234, 144, 28}},       {"orange-red", {234, 79, 26}},
    {"green", {2, 175, 0}},      {"light green", {40, 207, 40}},   {"mid green", {16, 157, 16}},
    {"red", {237, 27, 18}},      {"tab on", {255, 255, 232}},      {"tab off", {204, 186, 146}},
};

// What one screen may use for its texts. Both lists together must give the exact set of colours,
// so an entry is changed whenever a screen gains a colour or loses the last text in one.
struct Palette {
  std::string path;
  // Keys of the house map; a name that is not there makes house.at throw and ends the test.
  std::vector<std::string> house_colours;
  std::vector<Color> own;  // the screen's own colours, outside the house palette
};

// Only the screens listed here are checked for colour; other shipped descriptors are not visited.
// The order of the names within an entry does not matter, since they end up in a set.
const std::vector<Palette> palettes{
    {"sgamelogin/baseloginpsinfo", {"off-white"}, {}},
    {"sgamelogin/loginserverpsinfo", {"off-white"}, {{235, 249, 249}}},
    {"sgamelogin/serverlistpsinfo", {"off-white", "lighter brown", "orange"}, {}},
    {"sgamenewhome/newmainpsinfo", {"off-white"}, {}},
    {"sgamenewhome/buff21/psinfo", {}, {{51, 254, 67}, {255, 251, 229}}},
    {"sgamenewdaily/psinfo", {"brown", "darkest brown", "white", "green", "tab on", "tab off"}, {{221, 0, 4}}},
    {"sgamenewdaily/calendar", {"lighter brown", "off-white"}, {}},
    {"sgamenewforge/dazao/psinfo", {"brown", "white"}, {{203, 65, 225}}},
    {"sgamenewforge/hecheng/psinfo", {"brown", "darkest brown", "white"}, {{222, 126, 3}}},
    {"sgamenewforge/qianghua/psinfo", {"brown", "darkest brown", "white"}, {}},
    {"sgamenewforge/qihun/psinfo", {"brown", "darkest brown", "white"}, {}},
    {"sgamenewforge/shenzhuang/psinfo",
     {"brown", "lighter brown", "off-white", "white", "cream", "mid green", "red"},
     {}},
    {"sgamenewforge/ronglian/psinfo", {"brown", "off-white", "red"}, {}},
    {"sgamenewforge/cuiling/resolve", {"brown", "off-white"}, {{130, 68, 29}}},
    {"sgamenewforge/xiangqian/psinfo", {"brown", "lighter brown", "darkest brown", "white", "green"}, {}},
    {"sgamenewforge/xilian/psinfo", {"brown", "dark brown", "darkest brown", "white"}, {{45, 87, 243}}},
    {"sgamehoroscope/zhanbupsinfo", {"dark brown", "lighter brown", "green", "brown", "white"}, {{246, 248, 227}}},
    {"sgamehoroscope/psinfoduihuan",
     {"dark brown", "lighter brown", "green", "darkest brown", "off-white", "brown"},
     {}},
    {"sgamehoroscope/bagpsinfo", {"off-white", "dark brown", "brown", "white"}, {{255, 0, 0}}},
    {"sgamehoroscope/resolve/psinfo", {"off-white", "light green", "dark brown", "white"}, {{255, 0, 0}, {241, 11, 0}}},
    {"sgamehoroscope/psinfohecheng", {"white", "brown", "darkest brown"}, {}},
    {"sgameflower/psinfo", {"lighter brown", "dark brown", "orange-red"}, {}},
    {"sgamealltask/psinfo", {"dark brown", "lighter brown", "off-white"}, {}},
    {"sgameactivityboss/kuafubossrank", {"off-white", "lighter brown", "dark brown", "brown"}, {}},
    {"sgamemilitaryrank/composetip", {"brown", "dark brown", "light green", "off-white", "lighter brown"}, {}},
    {"sgamenewfriend/mailpsinfo", {"tab on", "tab off", "darkest brown", "brown", "green", "white"}, {}},
    {"sgamebaozang/uipsinfo",
     {"dark brown", "off-white", "light green", "cream"},
     {{137, 75, 12}, {122, 93, 64}, {255, 0, 0}}},
    {"sgamebaozang/cardpsinfo", {"off-white", "dark brown", "cream"}, {}},
    {"sgamebaozang/cangku", {"lighter brown", "off-white"}, {}},
    {"sgamecangku/psinfo", {"dark brown", "lighter brown", "off-white"}, {}},
    {"sgameimprovement/psinfo", {"tab on", "dark brown", "brown", "darkest brown", "off-white"}, {{203, 185, 162}}},
    {"sgamelevelguide/psinfo", {"brown", "dark brown", "lighter brown", "white"}, {}},
    {"sgamecsactivity/psinfo", {"white", "off-white", "orange-red"}, {{43, 73, 0}}},
    {"sgamecsstatue/psinfo", {"off-white", "brown"}, {{203, 41, 233}}},
    {"sgamedouhun/psinfo", {"lighter brown", "orange-red"}, {}},
    {"sgamedouhun/strongpsinfo", {"off-white", "brown", "dark brown", "lighter brown"}, {{222, 32, 8}, {203, 65, 225}}},
    {"sgamedouhun/careerpsinfo", {"cream", "off-white"}, {}},
    {"sgameduihuan/psinfo", {"off-white", "lighter brown", "red", "dark brown"}, {}},
    {"sgameexchange/exchangepsinfo",
     {"tab on", "dark brown", "red", "lighter brown", "off-white"},
     {{203, 185, 162}, {117, 117, 117}}},
    {"sgameexchange/exchangebuypsinfo", {"brown"}, {{254, 254, 254}}},
    {"sgamelifeskill/mainpsinfo", {"tab on", "tab off", "dark brown", "white", "off-white"}, {}},
    {"sgamelifeskill/makepsinfo", {"lighter brown", "white", "darkest brown", "brown"}, {{255, 0, 24}}},
    {"sgamelingzhu/chaoscorepsinfo", {"dark brown", "lighter brown", "off-white", "mid green", "white"}, {}},
    {"sgamelingzhu/forgepsinfo", {"white", "darkest brown", "brown"}, {}},
    {"sgamemap/psinfo",
     {"tab on", "tab off", "green", "lighter brown", "darkest brown", "white", "brown"},
     {{54, 120, 245}}},
    {"sgamemirror/psinfo", {"off-white", "orange", "lighter brown", "orange-red", "dark brown", "white"}, {}},
};

// Turns a colour into a tuple, which has the ordering std::set needs. Only red, green and blue
// take part in the comparison.
auto key(const Color& c) { return std::tuple{c.r, c.g, c.b}; }

// Builds the declared and the used colours as two sets and compares them, so repeats on either
// side do not count.
TEST(Palette, ScreensUseTheHouseColoursTheyNameAndTheirOwn) {
  for (const Palette& p : palettes) {
    std::set<std::tuple<int, int, int>> expected, used;
    for (const std::string& name : p.house_colours) expected.insert(key(house.at(name)));
    for (const Color& c : p.own) {
      // A house colour must be declared by its name and not as an own colour. Otherwise the sets
      // would still match, but a change to the house value would leave this screen's copy behind.
      for (const auto& [name, h] : house) EXPECT_NE(key(c), key(h)) << p.path << " owns the house's " << name;
      expected.insert(key(c));
    }
    const auto d = read(shipped_root, p.path, nullptr);
    ASSERT_TRUE(d) << p.path;
    // Language variants are included here, unlike in the title checks, so a colour used only by a
    // translated text has to be declared too.
    for (const auto& [name, e] : *d)
      if (e.text) used.insert(key(e.text->color));
    // Equality fails in both directions: for a text colour nobody declared and for a declared
    // colour no text uses. For sgamelogin/baseloginpsinfo every text must therefore be {246, 245,
    // 232}, and at least one text must exist.
    EXPECT_EQ(used, expected) << p.path;
  }
}

}  // namespace
}  // namespace gc::layout
