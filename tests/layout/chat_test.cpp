// The chat panel and the chat insert panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "tests/layout/screen_cases.h"

namespace gc::layout {
namespace {

using namespace testing;

const std::string chat = "sgamechat/chatpsinfo";
const std::string link = "sgamechat/linkpsinfo";

TEST(ChatScreens, CountsBoxesStoredOneOffPaletteAndLineSpace) {
  expect_shape({chat,
                76,
                {{"text_zonghe", v641},
                 {"text_shijie", v641},
                 {"text_xianmeng", v641},
                 {"text_duiwu", v641},
                 {"text_zudui", v641},
                 {"text_xitong", v641},
                 {"text_yaoyan", v641},
                 {"text_yaoyantishi", v641},
                 {"text_qitawenben", v641},
                 {"text_liaotianneirong_1", v641},
                 {"text_playername_1", v641},
                 {"text_anniu_fasong", v641},
                 {"text_guanggao2", {639, 1137}}},
                {{{55, 137, 199}, {16}},
                 {{80, 55, 4}, {15, 17}},
                 {{171, 77, 15}, {20}},
                 {{237, 27, 18}, {15}},
                 {{246, 245, 232}, {16, 20}},
                 {{254, 235, 193}, {16}},
                 {{255, 255, 255}, {13}}}});
  expect_shape({link, 38, {}, {{{246, 245, 232}, {18}}, {{251, 237, 206}, {18, 20}}}});
  // The chat panel's 25 texts carry no lineSpace at all; the insert panel's carry 0.
  const auto chat_spaces = line_spaces(shipped(chat));
  EXPECT_EQ(chat_spaces.size(), 25u);
  for (const auto& [name, line_space] : chat_spaces) EXPECT_FALSE(line_space) << name;
  for (const auto& [name, line_space] : line_spaces(shipped(link))) EXPECT_EQ(line_space, 0) << name;
}

TEST(ChatScreens, ChannelTabsAndCaptionsStep44Down) {
  const Descriptor d = shipped(chat);
  const std::array<std::string, 7> tabs{"bt_liaotian_on_1",  "bt_liaotian_off_2", "bt_liaotian_off_3",
                                        "bt_liaotian_off_4", "bt_liaotian_off_5", "bt_liaotian_off_6",
                                        "bt_liaotian_off_7"};
  const std::array<std::string, 7> captions{"text_zonghe", "text_shijie", "text_xianmeng", "text_duiwu",
                                            "text_zudui",  "text_xitong", "text_yaoyan"};
  const Element tab = at(d, tabs[0]), caption = at(d, captions[0]);
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(tabs[k]);
    expect_moved(d, {tabs[0], tabs[k], 0, 44 * k});
    expect_moved(d, {captions[0], captions[k], 0, 44 * k});
    // Each caption is centred on its tab within half a pixel, starting 12 px left of the frame.
    EXPECT_LE(std::abs(centre2_x(at(d, captions[k]).pos) - centre2_x(at(d, tabs[k]).pos)), 1);
    EXPECT_EQ(at(d, captions[k]).pos.left, -12);
    // The first tab is stored selected, with the light caption; the others unselected with the brown one.
    Element expected = caption;
    expected.pos = at(d, captions[k]).pos;
    if (k > 0) expected.text->color = {171, 77, 15};
    EXPECT_EQ(at(d, captions[k]), expected);
  }
  EXPECT_EQ(tab.pos.top, 18);
  EXPECT_EQ(caption.pos.top, 30);
  // The buttons under the tabs step 69 px; the horn and voice buttons stand 2 px further left.
  expect_offset(d, {"bt_shenfen", "bt_shezhi", 0, 69});
  expect_offset(d, {"bt_shezhi", "bt_laba", -2, 69});
  expect_offset(d, {"bt_laba", "bt_yuyin", 0, 69});
}

TEST(ChatScreens, VolumeBarsGrowUpwardBesideTheMicrophone) {
  const Descriptor d = shipped(chat);
  const Box mic = at(d, "huatong").pos;
  int width = 0, top = 640;
  for (int n = 1; n <= 4; ++n) {
    const Box bar = at(d, "yuyinyinliang" + std::to_string(n)).pos;
    EXPECT_EQ((std::pair{bar.left, bar.height}), (std::pair{324, 7})) << n;
    EXPECT_EQ(bar.left - (mic.left + mic.width), 18) << n;
    EXPECT_GT(bar.width, width) << n;
    EXPECT_LT(bar.top, top) << n;
    EXPECT_GE(bar.top, mic.top) << n;
    EXPECT_LE(bar.top + bar.height, mic.top + mic.height) << n;
    width = bar.width;
    top = bar.top;
  }
}

// The message cell's right-hand layout mirrors the left-hand one about x 324, within the stated deviations: `dx`
// is how far the right box starts from the mirror of the left one, `dy` how much lower it stands.
struct Mirror {
  std::string left, right;
  int dx, dy;
};

TEST(ChatScreens, MessageCellLayoutsMirrorAboutTheCellCentre) {
  const Descriptor d = shipped(chat);
  const std::vector<Mirror> mirrors{
      {"touxiangkuang_1", "touxiangkuang_2", 0, 0},     {"icon_touxiang1_apply", "icon_touxiang2_apply", 0, 0},
      {"dengjikuang_1", "dengjikuang_2", 0, 0},         {"text_playerlevel_1", "text_playerlevel_2", 0, 0},
      {"text_playername_1", "text_playername_2", 0, 0},  // and 3 px narrower, 2 px shorter
      {"guajian_apply1", "guajian_apply2", -3, 0},      {"liaotianqipao_1", "liaotianqipao_2", 1, 0},
      {"yuyinqipao_1", "yuyinqipao_2", 0, 0},           {"text_yuyinshichang_1", "text_yuyinshichang_2", 1, 0},
      {"yuyinbofang1_1", "yuyinbofang1_2", 0, -1},      {"yuyinbofang2_1", "yuyinbofang2_2", 0, -1},
      {"yuyinbofang3_1", "yuyinbofang3_2", 0, -1},
  };
  const int axis2 = 2 * 324;
  for (const Mirror& m : mirrors) {
    const Box l = at(d, m.left).pos, r = at(d, m.right).pos;
    EXPECT_EQ(r.left - (axis2 - l.left - l.width), m.dx) << m.right;
    EXPECT_EQ(r.top - l.top, m.dy) << m.right;
  }
  EXPECT_EQ(at(d, "text_playername_1").pos.width - at(d, "text_playername_2").pos.width, 3);
  EXPECT_EQ(at(d, "text_playername_1").pos.height - at(d, "text_playername_2").pos.height, 2);
  // Texts read away from the portrait: the name lines and voice lengths swap their alignment; the message text
  // starts 6 px inside its bubble on both sides.
  EXPECT_EQ(at(d, "text_playername_1").text->align, Align::left);
  EXPECT_EQ(at(d, "text_playername_2").text->align, Align::right);
  EXPECT_EQ(at(d, "text_yuyinshichang_1").text->align, Align::right);
  EXPECT_EQ(at(d, "text_yuyinshichang_2").text->align, Align::left);
  expect_offset(d, {"liaotianqipao_1", "text_liaotianneirong_1", 6, 3});
  expect_offset(d, {"liaotianqipao_2", "text_liaotianneirong_2", 6, 3});
  // The only variants: the two levels at 11 on their bases' boxes.
  for (const char* base : {"text_playerlevel_1", "text_playerlevel_2"})
    expect_differs(d, {base, std::string(base) + "__en", {"fontSize"}, 11});
  expect_inset(d, {"touxiangkuang_1", "icon_touxiang1_apply", 3});
  expect_inset(d, {"touxiangkuang_2", "icon_touxiang2_apply", 3});
  expect_differs(d, {"ty_bt_gouxuan_on1", "ty_bt_gouxuan_off1", {}});
}

TEST(ChatScreens, PanelReachesAndHandleStickOut) {
  const Descriptor d = shipped(chat);
  const Box panel = at(d, "diban_liaotian").pos, board = at(d, "diban_liaotian2").pos,
            handle = at(d, "bt_liaotian").pos;
  EXPECT_EQ(panel.left + panel.width - board.left, 9);
  EXPECT_EQ(board.left + board.width - (panel.left + panel.width), 29);
  EXPECT_EQ(centre2_y(handle), centre2_y(board));
  EXPECT_EQ(centre2_y(board), 2 * 321);
  // The right message text runs 330 wide to x 596, past the panel.
  const Box text = at(d, "text_liaotianneirong_2").pos;
  EXPECT_EQ(text.left + text.width, 596);
  expect_offset(d, {"liaotian_tableview", "chatcell", 0, 0});
  expect_offset(d, {"diban_liaotian3", "liaotian_tableview", 7, 10});
  expect_offset(d, {"liaotianneirong", "text_shurukuang", 6, 12});
}

TEST(ChatScreens, InsertPanelGridsAndTabLooks) {
  const Descriptor d = shipped(link);
  // Category buttons: two columns 66 px apart, three rows 76 px apart, from the board's corner plus 6.
  const std::array<std::array<const char*, 2>, 3> grid{
      {{"bt_beibao", "bt_wenzi"}, {"bt_biaoqing", "bt_zhitouzi"}, {"bt_weizhi", nullptr}}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 2; ++column)
      if (const char* name = grid[row][column]) expect_moved(d, {"bt_beibao", name, 66 * column, 76 * row});
  expect_offset(d, {"mb_charu1", "bt_beibao", 6, 11});
  // The tab's two looks differ by a pixel on the left and right and stand 2 px apart at the bottom, as stored.
  const Box wide = at(d, "bt_fenye1").pos, narrow = at(d, "bt_fenye").pos;
  EXPECT_EQ(narrow, (Box{wide.top, wide.bottom + 2, wide.left + 1, wide.right + 1, 106, 50}));
  expect_offset(d, {"yeqian_tableview", "fenyecell", 0, 3});
  expect_differs(d, {"zi_wenben_on", "zi_wenben_off", {}});
  // An item row holds five cells at a 72 px step, the fifth frame ending on the row's right edge.
  const Box row = at(d, "tableview1_4").pos, frame = at(d, "ty_qt_touxiangkuang1").pos;
  EXPECT_EQ(frame.left + 4 * 72 + frame.width, row.left + row.width);
  expect_inset(d, {"ty_qt_touxiangkuang1", "equipcell", 6});
  expect_inset(d, {"touxiangkuang_6", "touxiang_apply_6", 3});
  for (const char* name : {"tb_xingyun", "xynode", "equipcell"}) {
    EXPECT_EQ(centre2_x(at(d, name).pos), centre2_x(frame)) << name;
    EXPECT_EQ(centre2_y(at(d, name).pos), centre2_y(frame)) << name;
  }
  // The lock sits at the bottom centre of the first emoticon.
  const Box face = at(d, "keai").pos, lock = at(d, "ty_qt_xiaosuo").pos;
  EXPECT_EQ((std::pair{centre2_x(lock), lock.top + lock.height}), (std::pair{centre2_x(face), face.top + face.height}));
  // Phrase buttons split their row; `text_` is a key as written.
  expect_moved(d, {"bt_kuaijiehuayu", "bt_kuaijiehuayu1", 244, 0});
  EXPECT_TRUE(at(d, "text_").is_text());
  EXPECT_FALSE(d.contains("text"));
  expect_offset(d, {"bt_kuaijiehuayu", "text_", 6, 12});
  // The tip's close sticks out 18 px past the tip's right edge and 14 px above it.
  const Box tip = at(d, "db_tip").pos, close = at(d, "ty_bt_guanbi4").pos;
  EXPECT_EQ((std::pair{close.left + close.width - (tip.left + tip.width), tip.top - close.top}), (std::pair{18, 14}));
  expect_differs(d, {"text_1", "text_2", {"pos", "color"}});
}

}  // namespace
}  // namespace gc::layout
