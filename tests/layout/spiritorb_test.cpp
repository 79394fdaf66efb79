// The spirit-orb chaos-core and forge pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/layout/relations.h"

namespace gc::layout {
namespace {

using namespace testing;
using namespace testing::relations;

// Pins the layout of two pages by relations between their elements. The chaos-core tests place the
// skill frames around the model, state language variants as edits to a base record, and cover
// elements that share a box or overhang their plate. The forge tests derive most expected records
// from the sgamelifeskill/makepsinfo page, so a change to that page can fail here. Each test loads
// its descriptors afresh and shares no state with the others.
constexpr const char* core = "sgamelingzhu/chaoscorepsinfo";
constexpr const char* forge = "sgamelingzhu/forgepsinfo";

TEST(ChaosCore, SkillFramesRingTheModelAtFourDistances) {
  const Descriptor d = load(core);
  const Element& model = at(d, "hundunlingzhu_modelview");
  struct Case {
    const char *frame, *cell;
    int dx, dy;  // frame centre minus model centre
  };
  // Above, left, right and below the model, in that order; y grows downwards, so -146 is above.
  // The distances are not symmetric: 147 px to the left but 144 to the right.
  const Case places[] = {
      {"ty_mb_jinengkuang", "jinengkuang_cell", -2, -146},
      {"ty_mb_jinengkuang_1", "jinengkuang_cell_1", -147, 1},
      {"ty_mb_jinengkuang_2", "jinengkuang_cell_2", 144, 1},
      {"ty_mb_jinengkuang_3", "jinengkuang_cell_3", -1, 146},
  };
  for (const Case& c : places) {
    const Element& frame = at(d, c.frame);
    const Element& cell = at(d, c.cell);
    // The helpers return doubled centres, so the stated offsets are doubled to match: the left
    // frame's dx of -147 is compared as -294.
    EXPECT_EQ((std::pair{centre2_x(frame) - centre2_x(model), centre2_y(frame) - centre2_y(model)}),
              (std::pair{2 * c.dx, 2 * c.dy}))
        << c.frame;
    // The cell is inset 6 px from the frame's left and top. With widths of 56 and 68 that leaves 6
    // px on the right as well: 6 + 56 + 6 = 68.
    EXPECT_EQ(
        (std::array{cell.pos.left - frame.pos.left, cell.pos.top - frame.pos.top, cell.pos.width, frame.pos.width}),
        (std::array{6, 6, 56, 68}))
        << c.cell;
  }
  // The watermark shares the model's centre within a pixel.
  EXPECT_NEAR(centre2_x(at(d, "icon_taijishuiyin")), centre2_x(model), 2);
  EXPECT_NEAR(centre2_y(at(d, "icon_taijishuiyin")), centre2_y(model), 2);
  // Only the left frame carries the unlock-stage text, centred across it.
  EXPECT_TRUE(inside(at(d, "text_jiesuojieji"), at(d, "ty_mb_jinengkuang_1")));
  // Exact equality, unlike the watermark above, which may be off by a pixel.
  EXPECT_EQ(centre2_x(at(d, "text_jiesuojieji")), centre2_x(at(d, "ty_mb_jinengkuang_1")));
  for (const char* frame : {"ty_mb_jinengkuang", "ty_mb_jinengkuang_2", "ty_mb_jinengkuang_3"})
    EXPECT_FALSE(overlaps(at(d, "text_jiesuojieji"), at(d, frame))) << frame;
}

TEST(ChaosCore, VariantsInEachLanguage) {
  const Descriptor d = load(core);
  // Each lambda spells out its variant's differences as edits to an element. A variant that
  // changes several fields needs all of them in the one lambda.
  const VariantCase cases[] = {
      {"text_button_tihuan", "en",
       [](Element& e) {
         span_x(e, 182, 91);
         e.text->fontSize = 16;
       }},
      {"text_button_tihuan", "vn",
       [](Element& e) {
         // The same span as the English caption, so the two languages differ here in font size
         // only: 24 against 16.
         span_x(e, 182, 91);
         e.text->fontSize = 24;
       }},
      {"text_gongmingshuxing", "en",
       [](Element& e) {
         span_x(e, 133, 188);
         e.text->fontSize = 16;
       }},
      {"text_gongmingshuxing", "vn",
       [](Element& e) {
         // Again the English span, but Vietnamese shifts the box up by 4 where English reduces the
         // font to 16.
         span_x(e, 133, 188);
         up(e, 4);
       }},
      {"text_gongming_1", "vn",
       [](Element& e) {
         span_x(e, 96, 266);
         e.text->fontSize = 18;
       }},
      {"text_gongming_2", "vn",
       [](Element& e) {
         span_x(e, 96, 264);
         e.text->fontSize = 18;
       }},
      {"text_jiesuojieji", "vn", [](Element& e) { e.text->fontSize = 14; }},
      {"text_shuxingleibie", "en",
       [](Element& e) {
         span_x(e, 771, 57);
         e.text->fontSize = 14;
       }},
      {"text_shuxingshuzhi", "en",
       [](Element& e) {
         right(e, 13);
         up(e, 2);
         e.text->fontSize = 14;
       }},
      {"text_zongshuxing", "en",
       [](Element& e) {
         right(e, 8);
         up(e, 2);
         e.text->fontSize = 14;
       }},
      {"text_shuxingleibie", "vn",
       [](Element& e) {
         span_x(e, 765, 84);
         span_y(e, 81, 34);
       }},
      {"text_shuxingshuzhi", "vn",
       [](Element& e) {
         right(e, 29);
         span_y(e, 82, 31);
       }},
      {"text_zongshuxing", "vn", [](Element& e) { span_y(e, 82, 28); }},
      {"tymj_jiantou_you_1", "en", [](Element& e) { right(e, 8); }},
  };
  for (const VariantCase& c : cases) expect_variant(d, c);
  // The arrow has an English record without being text, so its case may edit only the box; there
  // is no text field to write through.
  EXPECT_FALSE(find(d, "tymj_jiantou_you_1", "en")->is_text());
  // The tab captions have no variants.
  for (const char* lang : {"en", "vn", "kr"}) {
    // With no variant stored, the lookup falls back to the base record, and the key it returns
    // shows which record was taken.
    EXPECT_EQ(find_entry(d, "text_juese", lang)->first, "text_juese") << lang;
    EXPECT_EQ(find_entry(d, "text_beibao", lang)->first, "text_beibao") << lang;
  }
}

TEST(ChaosCore, StackedElementsAndBoxesPastTheirPlates) {
  const Descriptor d = load(core);
  EXPECT_EQ(at(d, "lingzhukuang_apply"), at(d, "icon_wupinkuang_zhenfa_off"));
  EXPECT_EQ(at(d, "fenye_cell"), at(d, "ty_bt_fenye_on_1"));
  EXPECT_EQ(at(d, "fenye_cell"), at(d, "ty_bt_fenye_off_1"));
  EXPECT_EQ(at(d, "fenye_end_cell"), at(d, "ty_qt_fenye_end_1"));
  // Only the boxes are compared for the two tab captions, whereas the pairs above must match as
  // whole records.
  EXPECT_EQ(at(d, "text_juese").pos, at(d, "text_beibao").pos);
  EXPECT_FALSE(d.contains("buttonview"));
  // The two resonance lines overlap by 21 px, in Vietnamese too.
  for (const char* lang : {"", "vn"})
    EXPECT_EQ(rect(*find(d, "text_gongming_1", lang)).y1 - find(d, "text_gongming_2", lang)->pos.top, 21) << lang;
  EXPECT_EQ(rect(at(d, "zhanlizhi_apply")).x1 - rect(at(d, "ty_zi_zhanli")).x1, 2);
  EXPECT_EQ(rect(at(d, "jingyantiao_xia")).x1 - rect(at(d, "mb_lingzhu_info_1")).x1, 16);
  // Sharing a centre while ending 16 px past the plate's right edge means the bar also starts 16
  // px before its left edge, making it 32 px wider than the plate.
  EXPECT_EQ(centre2_x(at(d, "jingyantiao_xia")), centre2_x(at(d, "mb_lingzhu_info_1")));
  EXPECT_EQ(at(d, "shuxing_cell").pos.left - at(d, "text_shuxingleibie").pos.left, 5);
  EXPECT_EQ(at(d, "lingzhu_apply").pos.left - at(d, "lingzhukuang_apply").pos.left, 19);
  // The same 19 px as on the left, so the orb's corner is inset equally on both axes.
  EXPECT_EQ(at(d, "lingzhu_apply").pos.top - at(d, "lingzhukuang_apply").pos.top, 19);
  // The two side panels: right margin 79 against the left panel's left margin 80.
  EXPECT_EQ(at(d, "mb_lingzhu_info").pos.left - at(d, "mb_lingzhu_info_1").pos.right, 1);
  for (const auto& [name, e] : d)
    if (e.text) {
      // An absent lineSpace would not equal 0, so every text on this page must store the value: 4
      // for the two tabs and 0 for the rest.
      const bool tab = name == "text_juese" || name == "text_beibao";
      EXPECT_EQ(e.text->lineSpace, tab ? 4 : 0) << name;
    }
}

TEST(SpiritOrbForge, PopUpIsTheProductionPagesOnePixelLeft) {
  const Descriptor d = load(forge);
  const Descriptor make = load("sgamelifeskill/makepsinfo");
  // The text_mingzi box keeps its left edge and alone grows 1 px on the right (its sum across 1137).
  for (const char* name :
       {"mb_tip_biaoti", "text_biaotou", "cell_tscl", "mb_tip_cailiao", "ty_qt_touxiangkuang_cailiao",
        "teshucailiao_apply", "text_cailiaoshuliang", "text_mingzi", "text_jiangliyulan", "text_jiangliyulan__en"}) {
    // Starts from a copy of the production page's record, so every field not adjusted below must
    // match it, text included.
    Element moved = at(make, name);
    if (std::string_view(name) == "text_mingzi") {
      // Only the right margin grows, while left and width stay put, so left + right + width comes
      // to 1137 instead of 1136. Using right() as for the others would state a move instead.
      moved.pos.right += 1;
    } else {
      right(moved, -1);
    }
    EXPECT_EQ(at(d, name), moved) << name;
  }
  EXPECT_EQ(sums(at(d, "text_mingzi")).across, 1137);
}

TEST(SpiritOrbForge, SelectedLookUnlockBarAndTwins) {
  const Descriptor d = load(forge);
  // The selected look is centred at (474, 218), off the item slot's centre (453, 207).
  EXPECT_EQ((std::pair{centre2_x(at(d, "qt_mb_xuanzhong2")), centre2_y(at(d, "qt_mb_xuanzhong2"))}),
            (std::pair{2 * 474, 2 * 218}));
  // Together with the check above, this puts the selected look 21 px right of the slot's centre
  // and 11 px below it.
  EXPECT_EQ((std::pair{centre2_x(at(d, "teshucailiao_apply")), centre2_y(at(d, "teshucailiao_apply"))}),
            (std::pair{2 * 453, 2 * 207}));
  // The unlock bar over the list's first row, 60 px past the pop-up panel's right edge.
  EXPECT_TRUE(overlaps(at(d, "mb_jiesuo"), at(d, "cell_tscl")));
  EXPECT_EQ(rect(at(d, "mb_jiesuo")).x1 - rect(at(d, "mb_xiangqianxinjiemian1")).x1, 60);
  const Box& meizi = at(d, "qt_meizi").pos;
  // Equal opposite margins put the element at the centre of the frame without stating its size.
  EXPECT_EQ((std::pair{meizi.top, meizi.left}), (std::pair{meizi.bottom, meizi.right}));
  // The English caption is stated by its vertical span alone, with no font change.
  expect_variant(d, {"text_jiesuo", "en", [](Element& e) { span_y(e, 155, 79); }});
  // An English client gets the base record for this name, since the page stores no English variant
  // of it.
  EXPECT_EQ(find_entry(d, "text_mingzi", "en")->first, "text_mingzi");
  // One more than the frame height of 640, in the base and the English variant alike; tidying
  // either margin would fail here.
  for (const char* name : {"text_jiesuo", "text_jiesuo__en"}) EXPECT_EQ(sums(at(d, name)).down, 641) << name;
  EXPECT_EQ(sums(at(d, "text_jiangliyulan__en")).across, 1135);
}

}  // namespace
}  // namespace gc::layout
