// The cross-server activity screen and the cross-server statue screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

constexpr const char* activity = "sgamecsactivity/psinfo";
constexpr const char* statue = "sgamecsstatue/psinfo";

TEST(CrossServerActivity, ChestNamesDoNotFollowTheirPlaces) {
  const Descriptor d = load(activity);
  struct Case {
    const char *chest, *condition;
    int x;
  };
  const Case places[] = {
      {"bt_kfrq_wf_2", "text_tiaojian_1", 203},
      {"bt_kfrq_wf_2_3", "text_tiaojian_2", 305},
      {"bt_kfrq_wf_2_2", "text_tiaojian_3", 407},
  };
  for (const Case& c : places) {
    const Element& chest = at(d, c.chest);
    const Element& line = at(d, c.condition);
    EXPECT_EQ(chest.pos.left, c.x) << c.chest;
    EXPECT_EQ(chest.pos.top, at(d, places[0].chest).pos.top) << c.chest;
    EXPECT_NEAR(centre2_x(line), centre2_x(chest), 1) << c.condition;  // within half a pixel
    EXPECT_EQ(rect(chest).y1 - rect(line).y0, 9) << c.condition;
    EXPECT_EQ(line.text, at(d, "text_tiaojian_1").text) << c.condition;
  }
}

TEST(CrossServerActivity, SharedRectanglesAndNestedLooks) {
  const Descriptor d = load(activity);
  EXPECT_EQ(at(d, "mb_kfrq_wf_6"), at(d, "heiceng"));
  EXPECT_EQ(at(d, "ty_mb_jingyantiao1"), at(d, "ty_nr_jingyantiao1"));
  // The unselected icon: 3 px inside the selected one at the left and top, 1 px at the right and bottom.
  const Rect on = rect(at(d, "bt_kfrq_wf_on_1")), off = rect(at(d, "bt_kfrq_wf_off_1"));
  EXPECT_EQ((std::array{off.x0 - on.x0, off.y0 - on.y0, on.x1 - off.x1, on.y1 - off.y1}), (std::array{3, 3, 1, 1}));
  // The close's touch slot reaches 19 px left, 17 right, 14 above and 22 below the art.
  const Rect art = rect(at(d, "ty_bt_guanbi2")), slot = rect(at(d, "close_apply"));
  EXPECT_EQ((std::array{art.x0 - slot.x0, slot.x1 - art.x1, art.y0 - slot.y0, slot.y1 - art.y1}),
            (std::array{19, 17, 14, 22}));
  EXPECT_EQ(at(d, "mb_kfrq_wf_5").pos.left, -45);
  // The time line ends 1 px over the details button; the reward cell stands 3 px right of the board's centre.
  EXPECT_EQ(rect(at(d, "text_time")).x1 - rect(at(d, "huodongxiangqing2")).x0, 1);
  EXPECT_EQ(centre2_x(at(d, "wwupin_cell")) - centre2_x(at(d, "mb_kfrq_wf_2")), 2 * 3);
  EXPECT_FALSE(d.contains("wupin_cell"));
  // The tab cell stands 1 px inside its list at the left, on its top.
  EXPECT_EQ(at(d, "fenye_apply").pos.left - at(d, "fenye_tableview").pos.left, 1);
  EXPECT_EQ(at(d, "fenye_apply").pos.top, at(d, "fenye_tableview").pos.top);
}

TEST(CrossServerActivity, VariantsInEachLanguage) {
  const Descriptor d = load(activity);
  const VariantCase cases[] = {
      {"text_wanfa", "vn", [](Element& e) { span_x(e, 83, 67); }},
      {"text_jiangliyulan", "vn",
       [](Element& e) {
         up(e, 3);
         e.text->fontSize = 20;
       }},
      {"text_shuoming", "en",
       [](Element& e) {
         span_x(e, 724, 306);
         span_y(e, 328, 219);
         e.text->fontSize = 16;
         e.text->lineSpace = 0;
       }},
      {"text_shuoming", "vn",
       [](Element& e) {
         span_x(e, 723, 307);
         span_y(e, 328, 219);
         e.text->fontSize = 18;
         e.text->lineSpace = 0;
       }},
  };
  for (const VariantCase& c : cases) expect_variant(d, c);
  // Both description twins run down to y 547, over the count strip and its button.
  for (const char* lang : {"en", "vn"}) {
    EXPECT_EQ(rect(*find(d, "text_shuoming", lang)).y1, 547) << lang;
    EXPECT_TRUE(overlaps(*find(d, "text_shuoming", lang), at(d, "mb_kfrq_wf_4"))) << lang;
  }
  EXPECT_FALSE(overlaps(at(d, "text_shuoming"), at(d, "mb_kfrq_wf_4")));
}

TEST(CrossServerStatue, LanesSpanTheFrameAtTheirSteps) {
  const Descriptor d = load(statue);
  const int tops[] = {5, 52, 99, 146, 550, 598};
  for (int n = 1; n <= 6; ++n) {
    const Element& lane = at(d, "danmu_apply_" + std::to_string(n));
    EXPECT_EQ(lane.pos.top, tops[n - 1]) << n;
    EXPECT_EQ((std::array{lane.pos.left, lane.pos.right, lane.pos.width, lane.pos.height}),
              (std::array{0, 0, 1136, 36}))
        << n;
    EXPECT_FALSE(lane.is_text()) << n;
  }
  EXPECT_FALSE(d.contains("danmu_apply_7"));
  // The comment lines stand 13 px below the tops of lanes 1 and 2; the small letterings on them.
  EXPECT_EQ(at(d, "text_danmu1").pos.top - tops[0], 13);
  EXPECT_EQ(at(d, "text_danmu2").pos.top - tops[1], 13);
  EXPECT_EQ(at(d, "zi_quanfu_1_small").pos.top, -12);
  EXPECT_NEAR(centre2_y(at(d, "zi_quanfu_1_small_1")), centre2_y(at(d, "danmu_apply_2")), 2);
}

TEST(CrossServerStatue, BoxesPastTheFrameAndTheSideParts) {
  const Descriptor d = load(statue);
  // The list's comment text reaches 675 px past the frame's right edge and 148 px below its list.
  EXPECT_EQ(at(d, "text_danmu").pos.right, -675);
  EXPECT_EQ(rect(at(d, "text_danmu")).y1 - rect(at(d, "liebiao_tableview")).y1, 148);
  // Close and help: 43 and 57 px in from the board's ends, the pair centred on x 575.
  const Rect board = rect(at(d, "mb_kuafudiaoxiang"));
  EXPECT_EQ(board.x1 - rect(at(d, "bt_guanbi")).x1, 43);
  EXPECT_EQ(rect(at(d, "bt_wenhao")).x0 - board.x0, 57);
  EXPECT_EQ(rect(at(d, "bt_wenhao")).x0 + rect(at(d, "bt_guanbi")).x1, 2 * 575);
  // Cell and row board on the list's corner, the board 4 px shorter than the cell.
  for (const char* name : {"liebiao_cell", "mb_liebiao"})
    EXPECT_EQ((std::pair{rect(at(d, name)).x0, rect(at(d, name)).y0}),
              (std::pair{rect(at(d, "liebiao_tableview")).x0, rect(at(d, "liebiao_tableview")).y0}))
        << name;
  EXPECT_EQ(at(d, "liebiao_cell").pos.height - at(d, "mb_liebiao").pos.height, 4);
  // The two side parts are built alike: send buttons on one line, each chest 3 px right of its button,
  // 236-wide count lines on one line.
  struct Side {
    const char *button, *chest, *count, *caption;
  };
  for (const Side& s : {Side{"ty_bt_newbutton_8_2_1", "icon_baoxiang_1", "text_songhua", "text_fasong"},
                        Side{"ty_bt_newbutton_8_2_2", "icon_baoxiang_2", "text_danmucishu", "text_fasong_2"}}) {
    EXPECT_EQ(at(d, s.button).pos.top, 415) << s.button;
    EXPECT_EQ(rect(at(d, s.chest)).x0 - rect(at(d, s.button)).x1, 3) << s.chest;
    EXPECT_EQ(at(d, s.count).pos.top, 471) << s.count;
    EXPECT_EQ(at(d, s.count).pos.width, 236) << s.count;
    EXPECT_EQ(sums(at(d, s.count)).down, 641) << s.count;
    EXPECT_EQ(at(d, s.caption).text, at(d, "text_fasong").text) << s.caption;
  }
}

TEST(CrossServerStatue, LetteringTwinsKeepTheCentreLine) {
  const Descriptor d = load(statue);
  struct Case {
    const char *base, *lang;
    int width;
  };
  for (const Case& c : {Case{"zi_songxianhua", "en", 254}, {"zi_songxianhua", "vn", 134}, {"zi_fadanmu", "vn", 184}}) {
    const Element& base = at(d, c.base);
    const Element& twin = *find(d, c.base, c.lang);
    EXPECT_NE(&twin, &base) << c.base << " " << c.lang;
    EXPECT_FALSE(twin.is_text());
    EXPECT_EQ(twin.pos.width, c.width) << c.base << " " << c.lang;
    EXPECT_EQ(centre2_x(twin), centre2_x(base)) << c.base << " " << c.lang;
    EXPECT_EQ((std::array{twin.pos.top, twin.pos.bottom, twin.pos.height}),
              (std::array{base.pos.top, base.pos.bottom, base.pos.height}));
    EXPECT_EQ(sums(twin), (BoxSums{640, 1136}));
  }
  EXPECT_EQ(find(d, "zi_fadanmu", "en"), find_raw(d, "zi_fadanmu"));
  // Every text of the statue screen carries lineSpace 0.
  for (const auto& [name, e] : d)
    if (e.text) {
      EXPECT_EQ(e.text->lineSpace, 0) << name;
    }
}

}  // namespace
}  // namespace gc::layout
