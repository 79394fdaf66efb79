#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/build.h"
#include "runtime/enums.h"
#include "standin/vip.h"
#include "tests/support/world.h"

namespace gc {
namespace {

namespace right = g_macro::NEW_VIP_RIGHT;

Value ask(const Value& role, Value r) { return call_method(role.get("m_newVip"), "getVipOneRights", r).first(); }

TEST(VipRights, NumberingAsTheRulesFixIt) {
  EXPECT_EQ(right::extraRoadTimes, 1);
  EXPECT_EQ(right::liLianTaskFly, 48);
  EXPECT_EQ(right::taxRate, 66);
  EXPECT_EQ(right::buyTiliCount, 97);
  EXPECT_EQ(right::enterBossHome, 99);
  EXPECT_EQ(right::hideVipLevelRight, 101);
  test::World w;
  std::set<double> numbers;
  std::size_t members = 0;
  w.env().global("g_macro").get("NEW_VIP_RIGHT").table()->each([&](const Value&, const Value& n) {
    numbers.insert(n.number());
    ++members;
  });
  EXPECT_EQ(members, 72u);
  // The set drops a repeated number while members still counts it, so the two sizes differ if a
  // number is used twice.
  EXPECT_EQ(numbers.size(), members);  // no two members share a number
  // These are gaps beside assigned numbers, where a shifted numbering would land: 67 follows
  // taxRate (66), 98 lies between 97 and 99.
  for (int unassigned : {67, 96, 98, 100}) EXPECT_FALSE(numbers.count(unassigned)) << unassigned;
}

TEST(VipRights, EveryRoleHasItsOwnRightsNoneGrantedAtFirst) {
  test::World w;
  rt::StandIn& s = w.standin();
  Value player = rt::g_global().get("m_role");
  Value a = s.make_role(10, 1001), b = s.make_role(20, 1002);
  for (const Value& role : {player, a, b}) {
    EXPECT_EQ(ask(role, right::moLongMiBaoDrop), Value(false));
    EXPECT_EQ(ask(role, right::singleBossVipTimes), Value(false));
  }
  Value row = list(5001, 5001);
  EXPECT_TRUE(rt::vip::set_right(a, right::moLongMiBaoDrop, row));
  EXPECT_TRUE(rt::vip::set_right(a, right::singleBossVipTimes, 3));
  // Compares identity, not content: the role hands back the very table it was given, not a copy.
  EXPECT_EQ(ask(a, right::moLongMiBaoDrop).identity(), row.identity());
  EXPECT_EQ(ask(a, right::singleBossVipTimes), Value(3));
  EXPECT_EQ(ask(b, right::moLongMiBaoDrop), Value(false));
  EXPECT_EQ(ask(player, right::moLongMiBaoDrop), Value(false));
  // Withdrawn with nil; questions that name no right get false.
  EXPECT_TRUE(rt::vip::set_right(a, right::singleBossVipTimes, Value()));
  EXPECT_EQ(ask(a, right::singleBossVipTimes), Value(false));
  // The string spells a real member, yet it gets false: this method knows rights by number, and
  // names count only in a world file.
  for (Value odd : {Value(), Value("moLongMiBaoDrop"), Table::make(), Value(NAN)}) EXPECT_EQ(ask(a, odd), Value(false));
  EXPECT_EQ(call_method(a.get("m_newVip"), "getVipOneRights").first(), Value(false));

  // The questions above were recorded too; without clearing them the count below would not be 1.
  s.clear_calls();
  ask(b, right::liLianTaskFly);
  ASSERT_EQ(s.calls().size(), 1u);
  EXPECT_EQ(s.calls()[0].name, "m_newVip:getVipOneRights");
  EXPECT_EQ(s.calls()[0].args[0], Value(right::liLianTaskFly));
}

TEST(VipRights, SetRightRefusesWhatIsNoRightOrNoVipPart) {
  test::World w;
  Value role = w.standin().make_role(10, 1001);
  for (Value bad : {Value(67), Value(0), Value(1.5), Value("liLianTaskFly"), Value()})
    EXPECT_FALSE(rt::vip::set_right(role, bad, 1));
  // A refused right must leave nothing behind, not even an entry under the bad key.
  EXPECT_TRUE(rt::vip::rights(role).table()->empty());
  EXPECT_FALSE(rt::vip::set_right(Table::make(), right::liLianTaskFly, 1));
  EXPECT_FALSE(rt::vip::set_right(Value(3), right::liLianTaskFly, 1));
  EXPECT_TRUE(rt::vip::rights(Value()).is_nil());
}

TEST(VipRights, WorldGivesThePlayerItsRights) {
  // Three key spellings in one section: a member's name, "48" (liLianTaskFly) and "#99"
  // (enterBossHome). The repeated 5001 must survive.
  test::World w(R"({
    "role": {"level": 150, "id": 7},
    "vipRights": {"moLongMiBaoDrop": [5001, 5001, 5002], "48": 1, "#99": 2, "roadSaoDang5": true}
  })");
  ASSERT_TRUE(w.ok()) << w.error();
  Value player = rt::g_global().get("m_role");
  EXPECT_TRUE(deep_equal(ask(player, right::moLongMiBaoDrop), list(5001, 5001, 5002)));
  EXPECT_EQ(ask(player, right::liLianTaskFly), Value(1));
  EXPECT_EQ(ask(player, right::enterBossHome), Value(2));
  EXPECT_EQ(ask(player, right::roadSaoDang5), Value(true));
  EXPECT_EQ(ask(player, right::singleBossVipTimes), Value(false));
  // Roles made afterwards start with none.
  EXPECT_EQ(ask(w.standin().make_role(1, 8), right::liLianTaskFly), Value(false));

  // The section is the player's whole set: configuring again replaces it.
  const rt::Read read = w.standin().configure_json(R"({"vipRights": {"singleBossVipTimes": 3}})");
  ASSERT_TRUE(read) << read.why();
  EXPECT_EQ(ask(player, right::singleBossVipTimes), Value(3));
  // This right was 1 before the second configuration, so false shows that the sections are not
  // merged.
  EXPECT_EQ(ask(player, right::liLianTaskFly), Value(false));
}

TEST(VipRights, BadVipRightsSectionsAreRefusedWithAReason) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"vipRights": 3})", "must be an object"},
      {R"({"vipRights": {"noSuchRight": 1}})", "\"noSuchRight\" is no NEW_VIP_RIGHT member"},
      {R"({"vipRights": {"67": 1}})", "\"67\" is no NEW_VIP_RIGHT member"},
  };
  for (auto [world, why] : cases) {
    test::World w(world);
    EXPECT_FALSE(w.ok()) << world;
    EXPECT_NE(w.error().find(why), std::string::npos) << w.error();
    EXPECT_NE(w.error().find("vipRights"), std::string::npos) << w.error();
  }
}

}  // namespace
}  // namespace gc
