/*
 * Exercises the markup reader on short texts, then on the notice table a test world loads. The
 * reader turns a text into runs, each a piece of text or a picture with the attributes in force
 * there, and refuses a malformed text with a reason. The fixture tests pick a channel's list from
 * the map, split it into tabs and the privacy record, and read the record texts through the same
 * helper as the short ones. Records are compared by identity, because lists share them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/local_cfg/table_manual_common/serverNotice.h"
#include "config/local_cfg/table_manual_common/serverNotice/markup.h"
#include "core/build.h"
#include "tests/support/world.h"

namespace gc {
namespace {

namespace markup = cfg::markup;
namespace notice = cfg::notice;

// A failed read is reported without stopping the test and yields an empty list, so callers that
// assert the number of runs stop before indexing.
std::vector<markup::Run> runs(std::string_view text) {
  std::string why;
  auto r = markup::read(text, &why);
  EXPECT_TRUE(r) << text << ": " << why;
  return r ? *r : std::vector<markup::Run>{};
}

// An attribute that was not written reads as the empty string, as fontsize does here.
TEST(Markup, TextBeforeTheFirstElementTakesTheDefaultStyle) {
  auto r = runs(
      "我已阅读并同意<div fontcolor=#cb29e9 createMainNode=true underline=2,#000000 "
      "touchtag=openPrivacy>《政策》</div>");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_FALSE(r[0].styled());
  EXPECT_EQ(r[1].text, "《政策》");
  EXPECT_EQ(r[1].attr("fontcolor"), "#cb29e9");
  EXPECT_EQ(r[1].attr("underline"), "2,#000000");
  EXPECT_EQ(r[1].attr("touchtag"), "openPrivacy");
  EXPECT_EQ(r[1].attr("createMainNode"), "true");
  EXPECT_EQ(r[1].attr("fontsize"), "");  // the label's default size
}

// The inner div names only a colour, so its run takes size 18 from the outer div and #3CB371 from
// itself; once it closes, the third run is back to #503704. Colours keep the case they were
// written in, which is why comparing them needs same_colour.
TEST(Markup, AnInnerColourKeepsTheOuterSizeAndTheOuterColourResumes) {
  auto r = runs("<div fontsize=18 fontcolor=#503704>于<div fontcolor=#3CB371>12月28日</div>维护\n</div>");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1].attr("fontsize"), "18");
  EXPECT_EQ(r[1].attr("fontcolor"), "#3CB371");
  EXPECT_EQ(r[2].text, "维护\n");
  EXPECT_EQ(r[2].attr("fontcolor"), "#503704");
  EXPECT_TRUE(markup::same_colour("#3cb371", "#3CB371"));
  EXPECT_FALSE(markup::same_colour("#3cb372", "#3CB371"));
}

// The link holds = signs of its own, as in ?url= and &k=1, so only the first = may part the name
// from the value; a split at a later one would cut the link.
TEST(Markup, ALinkValueRunsToTheEndOfItsTag) {
  const std::string url = "msgapp://open/joingroup?url=https%3A%2F%2Fg.example.com%2Fj%2Fab-c&k=1";
  auto r = runs("<div fontsize=18 touchtag=htmllink androidurl=" + url + ">群：123\n</div>");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].attr("androidurl"), url);
  EXPECT_EQ(r[0].text, "群：123\n");
}

// The > in 等级>120 stands outside a tag and must stay text. The quotes around src are not part of
// its value.
TEST(Markup, PicturesLeadTheirLineAndTextKeepsItsBlanksAndAngles) {
  auto r = runs(
      "建筑说明\n<img src='gui/sgamefaction/buildup/xm_jianzhushengji_tipdian.png' layoutsizewidth=26 "
      "layoutsizeheight=26 contentwidth=26 contentheight=26 />等级>120\u3000\u3000可升级");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].text, "建筑说明\n");
  EXPECT_EQ(r[1].picture.at("src"), "gui/sgamefaction/buildup/xm_jianzhushengji_tipdian.png");
  EXPECT_EQ(r[1].picture.at("contentheight"), "26");
  EXPECT_EQ(r[2].text, "等级>120\u3000\u3000可升级");
  // A div left open closes at the end of the text; an element of blanks is kept as written.
  auto open = runs("<div fontsize=16 fontcolor=#642e07>说明：<div fontcolor=#ffffff>正文");
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[1].attr("fontsize"), "16");
  auto blank = runs("<div fontsize=18 fontcolor=#503704>      \n</div>");
  ASSERT_EQ(blank.size(), 1u);
  EXPECT_EQ(blank[0].text, "      \n");
}

// Each case pairs a text with a fragment its reason must contain. In the picture without a blank
// before the closing slash, the slash joins the value and 26/ is refused; the picture in the test
// above has that blank and reads.
TEST(Markup, MalformedTextsAreRefusedWithAReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"a</div>", "closes no element"},
      {"<span>x</span>", "no known tag"},
      {"<div fontsize=big>x</div>", "fontsize=big"},
      {"<div fontcolor=#12345>x</div>", "fontcolor"},
      {"<div fontsize=18 fontsize=16>x</div>", "named twice"},
      {"<div fontsize=18", "not closed"},
      {"<div  size>x</div>", "name=value"},
      {"<img src='a.png' layoutsizewidth=26 layoutsizeheight=26 contentwidth=26 contentheight=26/>",
       "contentheight=26/"},
      {"<img src='a.png' layoutsizewidth=26 />", "needs"},
      {"<div touchtag=jump>x</div>", "touchtag"},
      {"<div Fontsize=18>x</div>", "Fontsize"},
  };
  for (auto [text, why] : cases) {
    std::string err;
    EXPECT_FALSE(markup::read(text, &err)) << text;
    EXPECT_NE(err.find(why), std::string::npos) << text << ": " << err;
  }
}

class Notices : public ::testing::Test {
 protected:
  Value map() { return w.lookup("serverNotice"); }
  test::World w;
};

// Key 0 holds the default list. The three channels in the loop, the empty name among them, must
// resolve to that very table, which is why identities are compared.
TEST_F(Notices, TheDefaultListAndTheFallback) {
  Value def = map().get(0);
  ASSERT_EQ(def.table()->length(), 4u);
  std::vector<std::string> titles;
  for (double i = 1; i <= 4; ++i) titles.push_back(runs(def.get(i).get("titleName").str())[0].text);
  EXPECT_EQ(titles, (std::vector<std::string>{"元旦活动预告\n", "新服开启公告\n", "停服维护公告\n", "合服公告\n"}));
  EXPECT_EQ(def.get(3).get("announcements"), Value(true));
  for (double i : {1.0, 2.0, 4.0}) EXPECT_TRUE(def.get(i).get("announcements").is_nil());
  EXPECT_EQ(notice::tabs(def).table()->length(), 4u);
  EXPECT_TRUE(notice::privacy(def).is_nil());
  for (const char* channel : {"pavi-kr", "default", ""})
    EXPECT_EQ(notice::list_for(map(), channel).identity(), def.identity()) << channel;
  EXPECT_NE(notice::list_for(map(), "brano").identity(), def.identity());
}

TEST_F(Notices, TheTwentyThreeRecordsAllRead) {
  std::set<const void*> records;
  int ios = 0, android = 0, maintenance = 0;
  for (const auto& [channel, l] : map().table()->sorted_pairs())
    for (std::size_t i = 1; i <= l.table()->length(); ++i) {
      Value r = l.get(double(i));
      // A record may stand in several lists; a failed insert means it was counted already, so the
      // totals are over distinct records.
      if (!records.insert(r.identity()).second) continue;
      maintenance += r.get("announcements").truthy();
      for (const char* f : {"radioName", "titleName", "content"}) {
        for (const auto& run : runs(r.get(f).str())) {
          // Links are counted by run, not by record, so a text with two linked runs adds two.
          ios += !run.attr("iosurl").empty();
          android += !run.attr("androidurl").empty();
          if (run.attr("touchtag") == "htmllink") {
            EXPECT_EQ(run.attr("underline"), "1,#0066cc");
          }
        }
      }
    }
  EXPECT_EQ(records.size(), 23u);
  EXPECT_EQ(ios, 5);
  EXPECT_EQ(android, 4);
  EXPECT_EQ(maintenance, 1);
}

TEST_F(Notices, ThePrivacyRecordIsTheTickBoxNotATab) {
  Value l = notice::list_for(map(), "brano");
  Value p = notice::privacy(l);
  ASSERT_TRUE(p.is_table());
  EXPECT_EQ(notice::tabs(l).table()->length(), l.table()->length() - 1);
  // Its title is plain text; its label ends in the touchable policy name.
  EXPECT_EQ(p.get("titleName"), Value("用户隐私政策"));
  auto label = runs(p.get("radioName").str());
  ASSERT_EQ(label.size(), 2u);
  EXPECT_EQ(label[1].attr("touchtag"), "openPrivacy");
  auto body = runs(p.get("content").str());
  int heads = 0;
  for (const auto& run : body) heads += run.attr("fontcolor") == "#ff2f2f";
  EXPECT_EQ(heads, 9);
  // The same record stands in every list that holds it.
  EXPECT_EQ(notice::privacy(notice::list_for(map(), "ketto-tw")).identity(), p.identity());
}

}  // namespace
}  // namespace gc
