// The mail window and the friends screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "tests/layout/screen_cases.h"

namespace gc::layout {
namespace {

using namespace testing;

const std::string mail = "sgamenewfriend/mailpsinfo";
const std::string friends = "sgamenewfriend/newfriendpsinfo";

TEST(MailScreens, CountsBoxesStoredOneOffPaletteAndLineSpace) {
  expect_shape({mail,
                40,
                {{"zi_fujian", h1135}, {"zi_yijiantiqu", h1137}},
                {{{2, 175, 0}, {18}},
                 {{57, 40, 12}, {18, 20}},
                 {{132, 61, 15}, {18, 20}},
                 {{204, 186, 146}, {20}},
                 {{255, 255, 232}, {20}},
                 {{255, 255, 255}, {20}}}});
  expect_shape({friends,
                17,
                {{"zi_fanhuiliaotian", v641}},
                {{{132, 61, 15}, {20}}, {{144, 71, 25}, {16}}, {{246, 245, 232}, {16}}, {{255, 255, 255}, {20}}}});
  const Descriptor m = shipped(mail), f = shipped(friends);
  // No text of the mail window carries lineSpace, the side-tab captions included; every friends text carries 0.
  for (const auto& [name, line_space] : line_spaces(m)) EXPECT_FALSE(line_space) << name;
  for (const auto& [name, line_space] : line_spaces(f)) EXPECT_EQ(line_space, 0) << name;
  for (const auto& [name, e] : m) EXPECT_FALSE(split_variant(name)) << name;
}

TEST(MailScreens, WindowMembersDeviateFromTheTemplateAsStored) {
  const Descriptor d = shipped(mail);
  // The hanging close is a pixel shorter than the template's, its slot a pixel narrower on the right.
  EXPECT_EQ(at(d, "ty_bt_guanbi").pos, (Box{2, 483, 1063, 17, 56, 155}));
  EXPECT_EQ(at(d, "guanbi_apply").pos, (Box{5, 591, 1072, 21, 43, 44}));
  // The side tab's two looks share their right edge: the wide one 48 from x 7, the other 41 from x 14.
  const Box wide = at(d, "ty_bt_cebianlan1").pos, narrow = at(d, "ty_bt_cebianlan2").pos;
  EXPECT_EQ((std::array{wide.left, wide.width, narrow.left, narrow.width}), (std::array{7, 48, 14, 41}));
  EXPECT_EQ(wide.right, narrow.right);
  expect_differs(d, {"ty_bt_cebianlan1", "ty_bt_cebianlan2", {"pos"}});
  expect_differs(d, {"zi_bianlan1", "zi_bianlan2", {"pos", "color"}});
  // The title lettering is centred on the frame within a pixel.
  EXPECT_LE(std::abs(centre2_x(at(d, "zi_youjian").pos) - 1136), 1);
}

TEST(MailScreens, TwoColumnsShareTheirHeaderLineAndBase) {
  const Descriptor d = shipped(mail);
  const auto rows = [&](const char* name) {
    const Box b = at(d, name).pos;
    return std::pair{b.top, b.top + b.height};
  };
  EXPECT_EQ(rows("youjian_mingchengtiao1"), (std::pair{59, 95}));
  EXPECT_EQ(rows("youjian_mingchengtiao2"), rows("youjian_mingchengtiao1"));
  EXPECT_EQ(rows("mb_youjiandiban"), (std::pair{98, 554}));
  EXPECT_EQ(rows("mb_youjian"), rows("mb_youjiandiban"));
  // Each header caption spans its bar, 11 px below its top.
  for (const auto& [bar, caption] : {std::pair{"youjian_mingchengtiao1", "zi_youjianbiaoti"},
                                     std::pair{"youjian_mingchengtiao2", "zi_xinjianneirong"}}) {
    expect_offset(d, {bar, caption, 0, 11});
    EXPECT_EQ(at(d, bar).pos.width, at(d, caption).pos.width) << caption;
  }
  // The list area stands 4 px inside its base at the sides, 3 px at the top and bottom.
  expect_offset(d, {"mb_youjiandiban", "tableview_youjian1", 4, 3});
  EXPECT_EQ(at(d, "mb_youjiandiban").pos.width - at(d, "tableview_youjian1").pos.width, 8);
  EXPECT_EQ(at(d, "mb_youjiandiban").pos.height - at(d, "tableview_youjian1").pos.height, 6);
}

TEST(MailScreens, MailRowLooksIconsAndTexts) {
  const Descriptor d = shipped(mail);
  expect_offset(d, {"tableview_youjian1", "cellview", 0, 0});
  expect_differs(d, {"bt_youjian", "bt_youjian_on", {}});
  expect_offset(d, {"cellview", "bt_youjian", 0, 0});
  EXPECT_EQ(at(d, "cellview").pos.height - at(d, "bt_youjian").pos.height, 3);  // the gap between rows
  // Title 14 px below the row's top, the time 46 px under it, in green.
  expect_offset(d, {"cellview", "zi_biaoti", 6, 14});
  expect_offset(d, {"zi_biaoti", "zi_shijian", 0, 46});
  expect_differs(d, {"zi_biaoti", "zi_shijian", {"pos", "color"}});
  // The envelopes share their left, right and bottom edges and differ in height.
  const Box unread = at(d, "tb_weidu").pos, read = at(d, "tb_yidu").pos;
  EXPECT_EQ((std::array{unread.left, unread.right, unread.bottom}), (std::array{read.left, read.right, read.bottom}));
  EXPECT_EQ((std::pair{unread.height, read.height}), (std::pair{29, 41}));
  // The no-mail line lies across the list area; the content text runs over the attachments.
  const Box list = at(d, "tableview_youjian1").pos, none = at(d, "zi_wuyoujian").pos;
  EXPECT_EQ((std::pair{none.left, none.width}), (std::pair{list.left, list.width}));
  const Box area = at(d, "tableview_neirong").pos, content = at(d, "zi_neirong").pos;
  EXPECT_GT(content.top + content.height, area.top + area.height);
  EXPECT_GT(content.top + content.height, at(d, "zi_fujian").pos.top);
}

TEST(MailScreens, AttachmentsAndButtons) {
  const Descriptor d = shipped(mail);
  expect_offset(d, {"wupinkuang_tableview", "wupinkuang_cell", 0, 0});
  expect_offset(d, {"wupinkuang_cell", "ty_qt_touxiangkuang", 9, 5});
  expect_inset(d, {"ty_qt_touxiangkuang", "daojukuang_apply", 4});
  // The buttons stand 53 high from y 568; the two list buttons 103 and 104 px either side of the list's centre,
  // the delete button under the letter's centre within half a pixel.
  for (const char* name : {"ty_bt_anniu5", "ty_bt_anniu6", "ty_bt_anniu6_2"})
    EXPECT_EQ((std::pair{at(d, name).pos.top, at(d, name).pos.height}), (std::pair{568, 53})) << name;
  const int list = centre2_x(at(d, "tableview_youjian1").pos);
  EXPECT_EQ(list - centre2_x(at(d, "ty_bt_anniu5").pos), 2 * 103);
  EXPECT_EQ(centre2_x(at(d, "ty_bt_anniu6").pos) - list, 2 * 104);
  EXPECT_EQ(centre2_x(at(d, "mb_youjian").pos) - centre2_x(at(d, "ty_bt_anniu6_2").pos), 1);
  expect_differs(d, {"zi_yijiantiqu", "zi_shanchu", {"pos"}});
  expect_differs(d, {"zi_yijianshanchu", "zi_yijiantiqu", {"pos", "color"}});
  // `zi_yizhuangbei` is a lettering here, with no style.
  EXPECT_FALSE(at(d, "zi_yizhuangbei").is_text());
}

TEST(MailScreens, FriendsBarAndVariants) {
  const Descriptor d = shipped(friends);
  expect_inset(d, {"qt_jingdutiaodi", "qt_jingdutiao", 1});
  // The bar, its value and its level (each language's) are centred on one line, x 264 to 265.5.
  for (const char* name : {"qt_jingdutiaodi", "qt_jingdutiao", "text_qingyishuzhi", "text_qingyishuzhi__vn",
                           "text_qingyidengji", "text_qingyidengji__en", "text_qingyidengji__vn"}) {
    EXPECT_GE(centre2_x(at(d, name).pos), 2 * 264) << name;
    EXPECT_LE(centre2_x(at(d, name).pos), 2 * 265 + 1) << name;
  }
  expect_differs(d, {"text_qingyishuzhi", "text_qingyishuzhi__vn", {"pos", "fontSize"}, 18});
  expect_differs(d, {"text_qingyidengji", "text_qingyidengji__en", {"fontSize"}, 14});
  expect_differs(d, {"text_qingyidengji", "text_qingyidengji__vn", {"pos", "fontSize"}, 18});
  const Box value = at(d, "text_qingyishuzhi").pos, value_vn = at(d, "text_qingyishuzhi__vn").pos;
  EXPECT_EQ((std::array{value.top - value_vn.top, value.height, value_vn.height}), (std::array{3, 13, 30}));
  // The two check boxes share their column; one lies inside the waste bin.
  const Box top = at(d, "ty_bt_gouxuan_on3").pos, bin_box = at(d, "ty_bt_gouxuan_on2").pos,
            bin = at(d, "ty_lajitong").pos;
  EXPECT_EQ((std::pair{top.left, top.width}), (std::pair{bin_box.left, bin_box.width}));
  EXPECT_TRUE(bin_box.left >= bin.left && bin_box.top >= bin.top &&
              bin_box.left + bin_box.width <= bin.left + bin.width &&
              bin_box.top + bin_box.height <= bin.top + bin.height);
  // The delete caption spans its button; the title lettering stands where the windows put theirs.
  const Box button = at(d, "ty_bt_anniu7").pos, caption = at(d, "zi_shanchuxiaoxi").pos;
  EXPECT_EQ((std::pair{caption.left, caption.width}), (std::pair{button.left, button.width}));
  EXPECT_EQ(centre2_x(at(d, "zi_chouren").pos), 1136);
}

}  // namespace
}  // namespace gc::layout
