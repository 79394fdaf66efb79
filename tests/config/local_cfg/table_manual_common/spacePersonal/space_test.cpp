/*
 * Checks the personal-space table: its limit on picked tags, its two topics and its thirty tags.
 * The fixture looks the table up afresh for each test, which reads it directly or passes it to the
 * pick check.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "config/local_cfg/table_manual_common/spacePersonal.h"
#include "core/json.h"
#include "tests/support/world.h"

namespace gc {
namespace {

class Space : public ::testing::Test {
 protected:
  test::World w;
  // Initialised from w, so it must stay declared after it.
  Value table = w.lookup("TableCommon_LoadSpacePersonal");
};

// Fourteen is the largest count accepted. Negative, NaN and infinite counts are refused, and so is
// a count of 1 when the table is empty and gives no limit.
TEST_F(Space, PickLimit) {
  struct Case {
    double count;
    bool ok;
  } cases[] = {{0, true}, {1, true}, {14, true}, {15, false}, {-1, false}, {NAN, false}, {INFINITY, false}};
  for (const auto& c : cases) EXPECT_EQ(cfg::may_pick_flags(table, c.count), c.ok) << c.count;
  EXPECT_FALSE(cfg::may_pick_flags(Table::make(), 1));
}

TEST_F(Space, Topics) {
  EXPECT_EQ(to_json(table.get("topic"), {false}),
            R"([{"id":1,"name":"表白墙","res":"gui/sgamepersonalspace/bt_biaoqian_1.png"},)"
            R"({"id":2,"name":"个性风采","res":"gui/sgamepersonalspace/bt_biaoqian_1.png"}])");
}

TEST_F(Space, TagsByPosition) {
  Value flags = table.get("flagList");
  ASSERT_EQ(flags.table()->length(), 30u);
  const std::map<int, int> images = {{1, 1}, {5, 2}, {10, 3}, {11, 4}, {14, 4}, {20, 4}, {24, 1}, {29, 3}, {30, 1}};
  for (const auto& [pos, image] : images)
    EXPECT_EQ(flags.get(pos).get("icon"), Value("gui/sgamepersonalspace/bt_biaoqian_" + std::to_string(image) + ".png"))
        << pos;
  std::map<std::string, int> per_image;
  std::set<std::string> captions;
  for (const Value& tag : flags.table()->sequence()) {
    ++per_image[std::string(tag.get("icon").str())];
    // Stops the test before str() is read from a caption that is not a string.
    ASSERT_TRUE(tag.get("name").is_string());
    captions.insert(std::string(tag.get("name").str()));
  }
  // The four counts add up to the thirty tags, so no tag uses another image.
  EXPECT_EQ(per_image["gui/sgamepersonalspace/bt_biaoqian_1.png"], 8);
  EXPECT_EQ(per_image["gui/sgamepersonalspace/bt_biaoqian_2.png"], 7);
  EXPECT_EQ(per_image["gui/sgamepersonalspace/bt_biaoqian_3.png"], 7);
  EXPECT_EQ(per_image["gui/sgamepersonalspace/bt_biaoqian_4.png"], 8);
  EXPECT_EQ(captions.size(), 30u);  // an image says nothing about identity; the caption does
  EXPECT_EQ(flags.get(1).get("name"), Value("温柔体贴"));
  EXPECT_EQ(flags.get(30).get("name"), Value("安静美好"));
}

}  // namespace
}  // namespace gc
