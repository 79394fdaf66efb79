// Text boxes stored one off the frame's sums, screen by screen: each is kept as stored, and every other text
// element of these screens meets both sums exactly (a box transcribed a pixel off shows here).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

// One screen and its exceptions. A box fits the 640 by 1136 frame when top + bottom + height is
// 640 and left + right + width is 1136, so {639, 1137} stands for a box one short down and one
// over across.
struct OffSums {
  const char* path;
  // Keys are full element names with their language suffix. A variant takes nothing over from its
  // base here: in sgamelevelguide/psinfo text_sjzy has {639, 1135} but text_sjzy__vn {640, 1135},
  // and in sgamelifeskill/makepsinfo only the __en twin is listed.
  std::map<std::string, BoxSums> off;  // element to {down, across}
};

// An empty map is a claim too: all text of that screen meets both sums. A screen that is absent
// from this table is not checked by the test below, so a new one needs a row even when it has no
// exceptions.
const OffSums screens[] = {
    {"sgamebaozang/uipsinfo",
     {{"text_guanggao1", {639, 1137}},
      {"text_guanggao2", {639, 1137}},
      {"text_jifen_num", {639, 1136}},
      {"text_jifen_num__vn", {639, 1136}},
      {"zi_chakan", {640, 1135}},
      {"zi_chakan__vn", {640, 1135}},
      {"zi_tiaojian1", {641, 1137}},
      {"zi_tiaojian1__en", {641, 1137}},
      {"zi_tiaojian1__vn", {641, 1137}},
      {"zi_tiaojian2", {641, 1137}},
      {"zi_tiaojian2__en", {641, 1137}},
      {"zi_tiaojian2__vn", {641, 1137}},
      {"text_fenye2", {640, 1137}},
      {"text_fenye2__en", {640, 1137}}}},
    {"sgamebaozang/cardpsinfo", {{"text_content1__vn", {640, 1137}}, {"text_content1__en", {640, 1137}}}},
    {"sgamebaozang/cangku", {{"text_rongliang", {640, 1135}}, {"zi_quchu", {640, 1135}}, {"zi_zhengli", {640, 1135}}}},
    {"sgamecangku/psinfo", {}},
    {"sgameimprovement/psinfo",
     {{"text_tisheng1", {640, 1137}},
      {"text_tisheng1__en", {640, 1137}},
      {"text_bianqiang1", {640, 1137}},
      {"text_bianqiang2", {640, 1137}},
      {"text_yq_1", {639, 1136}},
      {"text_yq_1__en", {639, 1136}},
      {"text_yq_1__vn", {639, 1136}},
      {"text_bt", {641, 1136}}}},
    {"sgamelevelguide/psinfo",
     {{"text_sjzy", {639, 1135}},
      {"text_sjzy__vn", {640, 1135}},
      {"text_dengji", {641, 1136}},
      {"text_jiesuo", {641, 1136}},
      {"text_xiangqing", {641, 1136}},
      {"text_jiangli", {641, 1137}},
      {"text_xinxi_1", {641, 1136}},
      {"text_xinxi_1__vn", {641, 1136}},
      {"text_xinxi_2", {641, 1136}},
      {"text_xinxi_2__vn", {641, 1136}},
      {"text_xinxi_3", {641, 1136}},
      {"text_xinxi_3__vn", {641, 1136}},
      {"text_xinxi_11", {641, 1136}},
      {"text_qianwang", {641, 1136}},
      {"text_qianwang__vn", {641, 1136}}}},
    // The description and its twins as the screen's table stores them.
    {"sgamecsactivity/psinfo",
     {{"text_shuoming", {639, 1136}}, {"text_shuoming__en", {639, 1136}}, {"text_shuoming__vn", {639, 1136}}}},
    {"sgamecsstatue/psinfo", {{"text_songhua", {641, 1136}}, {"text_danmucishu", {641, 1136}}}},
    {"sgamedouhun/psinfo", {}},
    {"sgamedouhun/strongpsinfo", {{"text_yanse_1", {641, 1136}}}},  // as the table stores it
    {"sgamedouhun/careerpsinfo", {{"text_zhuanji", {640, 1137}}}},
    {"sgameduihuan/psinfo",
     {{"text_shangdian", {640, 1135}},
      {"text_name", {641, 1136}},
      {"text_name_bz", {641, 1136}},
      {"text_jifen_num", {640, 1137}},
      {"text_jifen_num_bz", {640, 1137}},
      {"text_duihuanxianzhi_bz", {640, 1137}},
      {"text_duihuanxianzhi_bz__en", {640, 1137}}}},
    {"sgameexchange/exchangepsinfo",
     {{"text_jiage", {641, 1136}}, {"text_kongxian", {641, 1136}}, {"text_beibao", {640, 1137}}}},
    {"sgameexchange/exchangebuypsinfo", {}},
    {"sgamelifeskill/mainpsinfo",
     {{"text_jinengxiangqing", {639, 1136}},
      {"text_jinengxiangqing__en", {639, 1136}},
      {"text_jinengxiangqing__vn", {639, 1136}}}},
    {"sgamelifeskill/makepsinfo", {{"text_jiangliyulan__en", {640, 1135}}}},
    {"sgamelingzhu/chaoscorepsinfo",
     {{"text_jindu", {640, 1137}},
      {"text_button_tihuan", {640, 1137}},
      {"text_button_tihuan__en", {640, 1137}},
      {"text_button_tihuan__vn", {640, 1137}},
      {"text_button_qianwangshengji", {639, 1136}},
      {"text_gongmingshuxing", {639, 1136}},
      {"text_gongmingshuxing__en", {639, 1136}},
      {"text_gongmingshuxing__vn", {639, 1136}},
      {"text_shuxingshuzhi", {640, 1135}},
      {"text_shuxingshuzhi__en", {640, 1135}},
      {"text_shuxingshuzhi__vn", {640, 1135}}}},
    {"sgamelingzhu/forgepsinfo",
     {{"text_mingzi", {640, 1137}},
      {"text_jiangliyulan__en", {640, 1135}},
      {"text_jiesuo", {641, 1136}},
      {"text_jiesuo__en", {641, 1136}}}},
    {"sgamemap/psinfo", {}},
    // The skill's name, the next-level line and the button caption as the screen's table stores them.
    {"sgamemirror/psinfo", {{"text_jineng", {640, 1135}}, {"text_xiaji", {640, 1137}}, {"text_anniu", {640, 1137}}}},
};

TEST(OffSums, TextBoxesOneOffAreKeptAndEveryOtherMeetsBothSums) {
  for (const OffSums& s : screens) {
    // Each screen is loaded once and compared both ways, first from the descriptor to the table
    // and then from the table to the descriptor.
    const Descriptor d = load(s.path);
    for (const auto& [name, e] : d) {
      // Only elements with a text style are held to the sums; the others pass without a check.
      if (!e.text) continue;
      const auto stated = s.off.find(name);
      // The stated sums replace the frame's as a pair. For {640, 1135} the vertical sum is thus
      // still held to 640, and a listed box that is changed to meet 1136 fails until its entry is
      // removed.
      const BoxSums expected = stated == s.off.end() ? BoxSums{frame_height, frame_width} : stated->second;
      EXPECT_EQ(sums(e), expected) << s.path << " " << name;
    }
    // The loop above only looks up names that the descriptor offers, so a misspelt or outdated
    // entry in the table would go unnoticed without this pass. find_raw takes the name as written,
    // suffix included.
    for (const auto& [name, expected] : s.off) EXPECT_TRUE(find_raw(d, name)) << s.path << " " << name;
  }
}

}  // namespace
}  // namespace gc::layout
