// The runtime boundary as the tables see it: the enumerations, the error log and the random source.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "config/world.h"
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

// The log keeps the latest `kept` texts, oldest first, and counts every one: a server that never reads
// it holds no more than that, however many guards fire (the horoscope's colour guard here).
TEST(ErrorLog, KeepsTheLatestTextsAndCountsEveryOne) {
  test::World w;
  rt::ErrorLog& log = w.env().log();
  const Value guarded = w.lookup("TableCommon_LoadHoroscope").get("xingsui_formulas");
  constexpr std::size_t calls = 1000000;
  for (std::size_t i = 0; i < calls; ++i) ASSERT_EQ(guarded.number_of(1, Value(), 2), std::optional(0.0));
  EXPECT_EQ(log.entries().size(), rt::ErrorLog::kept);
  EXPECT_EQ(log.written(), calls);
  EXPECT_EQ(log.entries().back(), "Horoscope Xingsui_Formulas Color Error!");
  for (int i = 0; i < 1500; ++i) log.write("text " + std::to_string(i));
  EXPECT_EQ(log.entries().front(), "text 500");
  EXPECT_EQ(log.entries().back(), "text 1499");
  EXPECT_EQ(log.written(), calls + 1500);
  log.clear();
  EXPECT_TRUE(log.entries().empty());
  EXPECT_EQ(log.written(), 0u);
}

// A g_global that is no table is a fault of the world, not a world that quietly keeps its tables
// under nothing.
TEST(World, AGGlobalThatIsNoTableIsAFault) {
  const struct {
    Value g_global;
    const char* kind;
  } cases[] = {{Value(), "nil"}, {Value(5), "number"}, {Value(true), "boolean"}, {Value::unshared("g"), "string"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    rt::Env env;
    cfg::World world(env, c.g_global);
    ASSERT_EQ(world.tables().faults().size(), 1u);
    EXPECT_EQ(world.tables().faults()[0].module, "g_global");
    EXPECT_NE(world.tables().faults()[0].what.find(std::string("is ") + c.kind + ", not a table"), std::string::npos)
        << world.tables().faults()[0].what;
  }
  rt::Env env;
  Value g;
  {
    rt::Scope in(env);
    g = Table::make();
  }
  EXPECT_TRUE(cfg::World(env, g).tables().faults().empty());
}

// An entered world belongs to its thread: ended on another, it would leave its own thread in a freed
// context, so the process stops there with a message rather than run on over freed memory.
TEST(EnteredWorldDeathTest, EndedOnAnotherThreadStopsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        auto w = std::make_unique<test::World>();
        std::thread([&] { w.reset(); }).join();
        (void)Value("some key");  // this thread's context, were it left pointing at the freed world
      },
      "ended on another thread");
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
