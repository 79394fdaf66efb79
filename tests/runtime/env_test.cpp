// The runtime boundary as the tables see it: the enumerations, the error log and the random source.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "core/bind.h"
#include "runtime/enums.h"
#include "tests/support/world.h"

namespace gc {
namespace {

TEST(Enumerations, FixedNumbersAndGlobalTables) {
  test::World w;
  EXPECT_EQ(valueIDList::yuanbao, 1);
  EXPECT_EQ(valueIDList::bangyuan, 12);
  EXPECT_EQ(g_macro::DYNAMIC_ACTIVITY::totalRecharge, 7);
  EXPECT_EQ(w.env().global("valueIDList").get("bangyuan"), Value(12));
  EXPECT_EQ(w.env().global("g_macro").get("DYNAMIC_ACTIVITY").get("totalRecharge"), Value(7));
  for (const char* e : {"g_macro", "g_client_macro", "valueIDList", "RAID_TYPE", "ENTRANCE_TYPES"})
    EXPECT_TRUE(w.env().global(e).is_table()) << e;
}

TEST(ErrorLog, FailedCallsAreLogged) {
  test::World w;
  Value bad = fn([](double) -> double { throw std::runtime_error("guard"); }, "badFormula");
  EXPECT_TRUE(bad(1).empty());
  ASSERT_EQ(w.env().log().entries().size(), 1u);
  EXPECT_EQ(w.env().log().entries()[0], "badFormula: guard");
}

TEST(Random, InjectableAndSeeded) {
  struct Fixed : rt::Random {
    double uniform() override { return 0.25; }
    std::int64_t between(std::int64_t lo, std::int64_t) override { return lo; }
  };
  test::World w;
  w.env().set_random(std::make_unique<Fixed>());
  EXPECT_EQ(rt::env().random().uniform(), 0.25);
  rt::SeededRandom a(3), b(3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.between(1, 6), b.between(1, 6));
  EXPECT_EQ(a.between(5, 1), 5);
  for (int i = 0; i < 100; ++i) {
    double u = a.uniform();
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
  }
}

// A function running in a context whose host is no environment (a host of the core's own) is
// answered by the thread's own environment, never by the host taken for one.
TEST(EnvInForce, AHostThatIsNoEnvironmentIsNotTakenForOne) {
  rt::Env* outside = &rt::env();
  struct Other final : Host {
    void fault(std::string_view, std::string_view) noexcept override {}
  } host;
  Context* c = Context::make(&host);
  {
    ContextScope in(c);
    EXPECT_EQ(&rt::env(), outside);
    EXPECT_TRUE(rt::global("valueIDList").is_table());
  }
  rt::Env env;
  {
    rt::Scope in(env);
    EXPECT_EQ(&rt::env(), &env);
  }
  c->release();
}

}  // namespace
}  // namespace gc
