// Worlds as a game server holds them: several at once on one thread, dropped in any order, rebuilt
// on reload, built on one thread and used on another, and run side by side on several threads.
// The worlds here are never entered by a scope: every answer comes from the function's own world.
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/table_manual_common/gameconfig.h"
#include "core/bind.h"
#include "core/json.h"
#include "standin/world.h"

namespace gc {
namespace {

using WorldPtr = std::unique_ptr<rt::StandInWorld>;

WorldPtr world_with_ratio(double ratio) {
  auto w = std::make_unique<rt::StandInWorld>(R"({"expRatios": )" + std::to_string(ratio) + "}");
  EXPECT_TRUE(w->ok()) << w->error();
  return w;
}

// An exp-ratio formula: floor(the world's ratio × the entry's base).
Value feast_exp(const rt::StandInWorld& w) {
  return w.lookup("TableCommon_LoadRaidFormulas").get("weddingFeast_exp").get("expformulas");
}

Value answer(const Value& f) { return f(10).first(); }

// What a world with this ratio answers while it is the only one there is.
Value alone(double ratio) { return answer(feast_exp(*world_with_ratio(ratio))); }

std::string settings_json(const rt::StandInWorld& w) { return to_json(w.lookup("TableCommon_LoadLocalGameConfig")); }

TEST(Worlds, TwoOnOneThreadAnswerEachForItself) {
  Value two = alone(2), three = alone(3);
  ASSERT_TRUE(two.is_number());
  ASSERT_NE(two, three);

  WorldPtr a = world_with_ratio(2);
  WorldPtr b = world_with_ratio(3);
  Value fa = feast_exp(*a), fb = feast_exp(*b);
  EXPECT_EQ(answer(fa), two);
  EXPECT_EQ(answer(fb), three);
  // The same through the formulas' number entries.
  EXPECT_EQ(fa.number_of(10), two.number());
  EXPECT_EQ(fb.number_of(10), three.number());
  EXPECT_EQ(NumberFormula<1>(fb)(10), three.number());
  WorldPtr c = world_with_ratio(5);  // made last: changes nothing for the others
  EXPECT_EQ(answer(fa), two);
  EXPECT_EQ(answer(fb), three);
  EXPECT_NE(answer(feast_exp(*c)), two);
  // A lookup by text finds each world's own keys.
  EXPECT_EQ(settings_json(*a), settings_json(*b));
  EXPECT_TRUE(a->lookup("TableCommon_LoadLocalGameConfig").get("createFactionLevel").is_number());
}

class DropOrder : public testing::TestWithParam<bool> {};

TEST_P(DropOrder, TheOtherWorldGoesOnAndTheDroppedOnesFunctionsAnswerNothing) {
  Value two = alone(2), three = alone(3);
  WorldPtr a = world_with_ratio(2);
  WorldPtr b = world_with_ratio(3);
  Value fa = feast_exp(*a), fb = feast_exp(*b);
  bool first_a = GetParam();
  (first_a ? a : b).reset();
  EXPECT_EQ(answer(first_a ? fb : fa), first_a ? three : two);
  // A function kept beyond its world runs with no world: nothing, and no crash.
  EXPECT_TRUE((first_a ? fa : fb)(10).empty());
  (first_a ? b : a).reset();
  EXPECT_TRUE(fa(10).empty());
  EXPECT_TRUE(fb(10).empty());
}

INSTANTIATE_TEST_SUITE_P(Worlds, DropOrder, testing::Bool());

TEST(Worlds, ReloadBuildsTheNewWorldThenDropsTheOld) {
  double base = alone(1).number();
  WorldPtr current = world_with_ratio(1);
  Value held = feast_exp(*current);
  for (int ratio = 2; ratio <= 6; ++ratio) {
    WorldPtr next = world_with_ratio(ratio);
    std::swap(current, next);
    next.reset();                     // the old world goes while the new one is in use
    Value key("createFactionLevel");  // the same short text again, after its old owner went
    EXPECT_TRUE(current->lookup("TableCommon_LoadLocalGameConfig").get(key).is_number());
    EXPECT_TRUE(held(10).empty()) << "the old world's function outlived it";
    held = feast_exp(*current);
    EXPECT_EQ(answer(held), Value(std::floor(ratio * base))) << ratio;
  }
}

TEST(Worlds, HandedToAnotherThreadWorkFullyThere) {
  WorldPtr here = world_with_ratio(2);
  std::string settings = settings_json(*here);
  Value expected = answer(feast_exp(*here));
  here.reset();

  // Built on a loader thread, used and dropped on this one.
  WorldPtr loaded;
  std::thread([&] { loaded = world_with_ratio(2); }).join();
  EXPECT_EQ(settings_json(*loaded), settings);
  EXPECT_TRUE(loaded->lookup("TableCommon_LoadLocalGameConfig").get("createFactionLevel").is_number());
  EXPECT_EQ(answer(feast_exp(*loaded)), expected);
  loaded.reset();
  WorldPtr after = world_with_ratio(2);
  EXPECT_EQ(settings_json(*after), settings);  // the same short strings, made again here

  // Built here, used and dropped on a worker thread.
  Value seen;
  std::string seen_settings;
  std::thread([&, w = std::move(after)]() mutable {
    seen_settings = settings_json(*w);
    seen = Value(answer(feast_exp(*w)).number_or(-1));
    w.reset();
  }).join();
  EXPECT_EQ(seen_settings, settings);
  EXPECT_EQ(seen, expected);
}

// The hero-to-hero damage of the main game constants, asking the world's stand-in fighters for their
// values through method names that every world shares.
Value hero_damage(rt::StandInWorld& w) {
  rt::Scope in(w.env());
  Value hurt = cfg::TableCommon_LoadGameConfig().first().get("hurt_formulas").get(1001);
  Value fighters = w.g_global().get("m_fighters");
  return hurt(1000, 300, fighters.get("a"), fighters.get("b")).first();
}

WorldPtr world_with_fighters(double ratio) {
  auto w = std::make_unique<rt::StandInWorld>(R"({"expRatios": )" + std::to_string(ratio) + R"(, "fighters": {
    "a": {"level": 50, "values": {"add_role_damage": 0.1}}, "b": {"level": 60, "values": {"dec_role_damage": 0.05}}}})");
  EXPECT_TRUE(w->ok()) << w->error();
  return w;
}

TEST(Worlds, SeveralOnSeveralThreadsAtOnce) {
  constexpr int kThreads = 4;
  double base = alone(1).number();
  Value damage = hero_damage(*world_with_fighters(1));
  ASSERT_TRUE(damage.is_number());
  std::vector<double> got(kThreads, -1);
  std::vector<Value> damages(kThreads);
  std::vector<std::string> settings(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      WorldPtr w = world_with_fighters(i + 2);
      Value f = feast_exp(*w);
      double last = -1;
      for (int n = 0; n < 200; ++n) last = answer(f).number_or(-1);
      got[i] = last;
      damages[i] = Value(hero_damage(*w).number_or(-1));
      settings[i] = settings_json(*w);
    });
  }
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_EQ(got[i], std::floor((i + 2) * base)) << i;
    EXPECT_EQ(damages[i], damage) << i;
    EXPECT_EQ(settings[i], settings[0]) << i;
  }
}

// One held key shared by the threads of several worlds, as a server holding a formula's name once:
// each thread finds its own world's entry. The slot the key remembers is a hint the threads
// overwrite for one another, never a race.
TEST(Worlds, AHeldKeySharedByThreadsFindsEachWorldsEntry) {
  constexpr int kThreads = 4;
  const HeldKey key(Value("weddingFeast_exp"));
  std::vector<int> found(kThreads, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      WorldPtr w = world_with_ratio(i + 2);
      const Value formulas = w->lookup("TableCommon_LoadRaidFormulas");
      const Value want = formulas.get("weddingFeast_exp");
      for (int n = 0; n < 500; ++n) found[i] += key.in(formulas).identity() == want.identity() && want.is_table();
    });
  }
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(found[i], 500) << i;
}

}  // namespace
}  // namespace gc
