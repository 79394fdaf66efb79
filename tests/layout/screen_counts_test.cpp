// Checks across the treasure, growth, cross-server, battle soul, market, life-skill, spirit-orb, map and mirror
// screens: their stated element counts and the captions of their look-8 buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

// The descriptors whose elements are given whole (or counted) hold exactly that many.
TEST(ScreenCounts, DescriptorsGivenWholeHoldExactlyTheirElements) {
  const std::pair<const char*, std::size_t> counts[] = {
      {"sgamebaozang/cardpsinfo", 17},   {"sgamebaozang/cangku", 14},       {"sgamedouhun/psinfo", 27},
      {"sgamedouhun/strongpsinfo", 17},  {"sgamedouhun/careerpsinfo", 6},   {"sgameexchange/exchangebuypsinfo", 18},
      {"sgamelifeskill/mainpsinfo", 40}, {"sgamelifeskill/makepsinfo", 15}, {"sgamelingzhu/chaoscorepsinfo", 61},
      {"sgamelingzhu/forgepsinfo", 17},
  };
  for (const auto& [path, count] : counts) EXPECT_EQ(load(path).size(), count) << path;
}

// Captions on the look-8 shared buttons: centred across the button, the caption's box starting 15 to 17 px
// below the button's top rather than on its vertical centre.
TEST(ButtonCaptions, LookEightCaptionsStartBelowTheButtonsTop) {
  struct Case {
    const char *path, *button, *caption;
    int below;  // px from the button's top to the caption's
  };
  const Case cases[] = {
      {"sgamecsactivity/psinfo", "ty_bt_newbutton_8_1", "zi_dianjiqianwan", 16},
      {"sgamecsstatue/psinfo", "ty_bt_newbutton_8_2_1", "text_fasong", 15},
      {"sgamecsstatue/psinfo", "ty_bt_newbutton_8_2_2", "text_fasong_2", 16},
      {"sgamedouhun/strongpsinfo", "ty_bt_newbutton_8_1", "text_qianghua", 17},
      {"sgameduihuan/psinfo", "ty_bt_newbutton_8_2", "text_anniu_duihuan", 17},
      {"sgamelingzhu/chaoscorepsinfo", "ty_bt_newbutton_8_1", "text_button_qianwangshengji", 15},
      {"sgamemirror/psinfo", "ty_bt_newbutton_8_1", "text_anniu", 16},
  };
  for (const Case& c : cases) {
    const Descriptor d = load(c.path);
    const Element& button = at(d, c.button);
    const Element& caption = at(d, c.caption);
    EXPECT_EQ(caption.pos.top - button.pos.top, c.below) << c.path << " " << c.caption;
    EXPECT_NEAR(centre2_x(caption), centre2_x(button), 3) << c.path << " " << c.caption;  // within 1.5 px
    EXPECT_EQ((std::pair{caption.text->fontSize, caption.text->align}), (std::pair{20, Align::centre}))
        << c.path << " " << c.caption;
    EXPECT_EQ(caption.text->color, (Color{246, 245, 232})) << c.path << " " << c.caption;
  }
}

}  // namespace
}  // namespace gc::layout
