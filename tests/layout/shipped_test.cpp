// The shipped descriptors: each loads and validates, and holds the geometry its screen is drawn with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "layout/reader.h"
#include "layout/render.h"
#include "layout/validator.h"
#include "tests/layout/support.h"

namespace gc::layout {
namespace {

using testing::shipped_root;

// Checks the shipped descriptors in two ways: sweeps over every name list_descriptors returns, and
// pixel relations for a few login and main screens. Each test loads its own Descriptor through
// load, which records a failure and hands back an empty map when reading fails, so callers always
// receive a value. From there the tests compare records whole, or turn boxes into edges with rect
// and compare those. Most positions are stated relative to another element, so moving one record
// usually means moving its partners too.
Descriptor load(std::string_view path) {
  std::string error;
  auto d = read(shipped_root, path, &error);
  EXPECT_TRUE(d) << error;
  return d.value_or(Descriptor{});
}

// Edges rather than margins: Box stores right and bottom as distances from the frame's far edges,
// so x1 and y1 are computed from left + width and top + height.
struct Rect {
  int x0, y0, x1, y1;
};
Rect rect(const Element& e) {
  const Box& b = e.pos;
  return {b.left, b.top, b.left + b.width, b.top + b.height};
}
// Shared edges count as inside, so an element contains itself and a child may touch its parent's
// border.
bool contains(const Element& outer, const Element& inner) {
  const Rect o = rect(outer), i = rect(inner);
  return o.x0 <= i.x0 && o.y0 <= i.y0 && i.x1 <= o.x1 && i.y1 <= o.y1;
}
// Twice the centre, to stay in integers.
int centre2_x(const Element& e) { return 2 * e.pos.left + e.pos.width; }

TEST(Shipped, EveryDescriptorLoadsAndValidates) {
  std::string error;
  const auto names = list_descriptors(shipped_root, &error);
  EXPECT_TRUE(error.empty()) << error;
  // A superset match lets further descriptors ship without editing this list. Listed names carry
  // the local_res/gui/ prefix while the tests below pass the short form; both reach read through
  // load.
  EXPECT_THAT(names, ::testing::IsSupersetOf({
                         "local_res/gui/sgamelogin/baseloginpsinfo",
                         "local_res/gui/sgamelogin/loginserverpsinfo",
                         "local_res/gui/sgamelogin/serverlistpsinfo",
                         "local_res/gui/sgamenewhome/newmainpsinfo",
                         "local_res/gui/sgamenewhome/buff21/psinfo",
                     }));
  // Each fault becomes its own failure, so one run reports all of them instead of stopping at the
  // first.
  for (const Fault& f : check_all(shipped_root)) ADD_FAILURE() << to_string(f);
}

TEST(Shipped, LoadingTwiceGivesEqualMaps) {
  // The listing error is ignored here because the sweep above already checks it. An empty listing
  // would compare nothing and pass; that same sweep is what requires names to be present.
  for (const std::string& name : list_descriptors(shipped_root, nullptr)) EXPECT_EQ(load(name), load(name)) << name;
}

TEST(Shipped, ElementCounts) {
  // The login screen's 20 include the backdrop's 8, which the next test requires it to repeat,
  // leaving 12 of its own.
  const std::pair<const char*, std::size_t> counts[] = {{"sgamelogin/baseloginpsinfo", 8},
                                                        {"sgamelogin/loginserverpsinfo", 20},
                                                        {"sgamelogin/serverlistpsinfo", 36},
                                                        {"sgamenewhome/newmainpsinfo", 15},
                                                        {"sgamenewhome/buff21/psinfo", 5}};
  for (const auto& [path, count] : counts) EXPECT_EQ(load(path).size(), count) << path;
}

TEST(Login, ScreenRepeatsTheBackdropElementForElement) {
  const Descriptor backdrop = load("sgamelogin/baseloginpsinfo");
  const Descriptor login = load("sgamelogin/loginserverpsinfo");
  // The loop runs over the backdrop only, so the login screen may hold extra elements but may not
  // lose or alter a backdrop one.
  for (const auto& [name, element] : backdrop) {
    ASSERT_TRUE(login.contains(name)) << name;
    EXPECT_EQ(login.at(name), element) << name;
  }
}

TEST(Login, BottomStripHoldsItsThreeTexts) {
  const Descriptor d = load("sgamelogin/baseloginpsinfo");
  EXPECT_TRUE(contains(d.at("mb_dl_1"), d.at("text_sm_2")));
  EXPECT_TRUE(contains(d.at("text_sm_2"), d.at("text_dengdai")));
  EXPECT_TRUE(contains(d.at("text_sm_2"), d.at("text_bbh")));
  const Rect version = rect(d.at("text_bbh"));
  // Listed as both x edges, then both y edges: a box 234 px wide and 17 high, ending 14 px short
  // of the 1136 px frame's right edge.
  EXPECT_EQ((std::array{version.x0, version.x1, version.y0, version.y1}), (std::array{888, 1122, 615, 632}));
  EXPECT_EQ(d.at("text_bbh").text->align, Align::right);
  EXPECT_EQ(d.at("text_zhenyan").text->lineSpace, 3);
}

TEST(Login, ServerBarColumnAndAgreementSitOnTheCentreLine) {
  const Descriptor d = load("sgamelogin/loginserverpsinfo");
  // 568 is half the frame width of 1136. Both sides are doubled, so the tolerance of 2 means one
  // pixel; an odd width puts a centre on a half pixel, which the doubling keeps as an integer.
  for (const char* name : {"dl_fuwuqikuang", "anniu_denglu", "ty_bt_gouxuan_on", "ty_bt_gouxuan_off", "text_xieyi"})
    EXPECT_NEAR(centre2_x(d.at(name)), 2 * 568, 2) << name;
  // The right-edge buttons: 12 px in from the edge, 78 px apart; `be_qhzh` is the name as written.
  int top = d.at("bt_gg").pos.top;
  // The names must stay in top-to-bottom order, since the expected top grows by 78 on each pass.
  for (const char* name : {"bt_gg", "be_qhzh", "bt_qhsq"}) {
    EXPECT_EQ(d.at(name).pos.right, 12) << name;
    EXPECT_EQ(d.at(name).pos.top, top) << name;
    top += 78;
  }
  EXPECT_FALSE(d.contains("bt_qhzh"));
  // The check box ends on the agreement line's bottom edge.
  EXPECT_EQ(rect(d.at("ty_bt_gouxuan_on")).y1, rect(d.at("text_xieyi")).y1);
}

TEST(ServerList, LegendRepeatsAtOneStep) {
  const Descriptor d = load("sgamelogin/serverlistpsinfo");
  const char* states[] = {"lc", "fm", "hb", "wh"};
  for (int i = 0; i < 4; ++i) {
    const Element& icon = d.at(std::string("icon_") + states[i]);
    const Element& caption = d.at(std::string("text_") + states[i]);
    // The icons' left edges fall at 569, 666, 763 and 860.
    EXPECT_EQ(icon.pos.left, 569 + 97 * i) << states[i];
    EXPECT_EQ((std::pair{icon.pos.width, icon.pos.height}), (std::pair{26, 25})) << states[i];
    // Gaps are whole pixels, so 5.5 give or take 0.5 accepts exactly 5 or 6.
    EXPECT_NEAR(caption.pos.left - rect(icon).x1, 5.5, 0.5) << states[i];
    // Compares the whole text record with the first caption's, so the four may differ in their
    // boxes but not in any text field.
    EXPECT_EQ(caption.text, d.at("text_lc").text) << states[i];
  }
}

TEST(ServerList, RowsAndPlaces) {
  const Descriptor d = load("sgamelogin/serverlistpsinfo");
  // The two places of a row: opposite looks, 324 px apart, the left one a pixel left of the list area.
  EXPECT_EQ(d.at("bt_wxz_off_1").pos.left - d.at("bt_xz_on_1").pos.left, 324);
  EXPECT_EQ(d.at("bt_xz_on_1").pos.left + 1, d.at("fwqlb_tableview").pos.left);
  // Whole records are compared here, text and box alike, so editing one of the pair means editing
  // the other.
  EXPECT_EQ(d.at("cellview"), d.at("serverlist_cell2"));
  EXPECT_EQ(d.at("bt_xz_on_2"), d.at("bt_wxz_off_2"));
  EXPECT_EQ(d.at("text_wdfwq").pos.width - d.at("text_dwqbh").pos.width, 1);
  // Rows step by their template's height, the looks a few pixels lower.
  EXPECT_EQ(d.at("servercell").pos.height - d.at("bt_xz_on_2").pos.height, 7);
  // The first look is 9 px shorter than its row template, against 7 px for the second row's look
  // above.
  EXPECT_EQ(d.at("cellview").pos.height - d.at("bt_xz_on_1").pos.height, 9);
  EXPECT_TRUE(contains(d.at("mb_fwqxz"), d.at("bt_quit")));
}

TEST(ServerList, OnlyTheVietnameseCaptionCarriesLineSpace) {
  const Descriptor d = load("sgamelogin/serverlistpsinfo");
  for (const auto& [name, e] : d)
    if (e.text) {
      // lineSpace is optional, and a stored 0 is not the same as an absent value: the Vietnamese
      // caption stores 0, the others store nothing.
      EXPECT_EQ(e.text->lineSpace.has_value(), name == "text_scdl__vn") << name;
    }
  // Works on a copy: the two known differences are checked first, then undone, so the final
  // comparison proves that no other field differs from the base. Checking after the undo would
  // test the base's own values.
  Element moved = d.at("text_scdl__vn");
  EXPECT_EQ(moved.text->lineSpace, 0);
  EXPECT_EQ(d.at("text_scdl").pos.left - moved.pos.left, 5);
  moved.pos = d.at("text_scdl").pos;
  moved.text->lineSpace.reset();
  EXPECT_EQ(moved, d.at("text_scdl"));
}

TEST(MainScreen, KeyCaptionsSitOnTheirBadges) {
  const Descriptor d = load("sgamenewhome/newmainpsinfo");
  for (const char* key : {"1", "2", "3", "4", "5", "q", "tab"}) {
    const Box& badge = d.at(std::string("mb_yingshe_") + key).pos;
    const Box& caption = d.at(std::string("text_yinshe_") + key).pos;
    // The tab key is the exception throughout: its caption starts 1 px in and 13 px down at font
    // size 12, where the single-character keys use 7, 11 and 14.
    const bool tab = std::string_view(key) == "tab";
    EXPECT_EQ((std::pair{badge.width, badge.height}), (std::pair{32, 32})) << key;
    EXPECT_EQ(caption.left - badge.left, tab ? 1 : 7) << key;
    EXPECT_EQ(caption.top - badge.top, tab ? 13 : 11) << key;
    EXPECT_EQ(d.at(std::string("text_yinshe_") + key).text->fontSize, tab ? 12 : 14) << key;
  }
  // E has a caption, 78 px under Q's, and no badge among the named elements.
  EXPECT_EQ(d.at("text_yinshe_e").pos.top - d.at("text_yinshe_q").pos.top, 78);
  EXPECT_FALSE(d.contains("mb_yingshe_e"));
  // right is the margin to the frame's edge, so the tab badge sits 9 px further right than the one
  // for 5.
  EXPECT_EQ(d.at("mb_yingshe_tab").pos.right, 1);
  EXPECT_EQ(d.at("mb_yingshe_5").pos.right, 10);
}

TEST(BuffTip, TextsShareTheirColumnInsideTheBase) {
  const Descriptor d = load("sgamenewhome/buff21/psinfo");
  const Box& base = d.at("diban_buff").pos;
  for (const char* name : {"text_name_vipbuff", "text_desc_vipbuff"}) {
    EXPECT_EQ(d.at(name).pos.left - base.left, 12) << name;
    EXPECT_EQ(d.at(name).pos.width, 246) << name;
  }
  EXPECT_EQ(d.at("text_name_vipbuff").pos.top - base.top, 11);
  EXPECT_EQ(d.at("text_name_vipbuff").text->lineSpace, 20);
  // The icon area ends one pixel below the base's bottom edge, so a containment check on this pair
  // would fail.
  EXPECT_EQ(rect(d.at("buff_apply")).y1 - rect(d.at("diban_buff")).y1, 1);
}

}  // namespace
}  // namespace gc::layout
