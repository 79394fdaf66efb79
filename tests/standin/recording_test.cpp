// The stand-in records calls only when asked; a call it does not record allocates nothing.
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "config/table_manual_common/gameconfig.h"
#include "core/bind.h"
#include "core/build.h"
#include "runtime/enums.h"
#include "standin/fighter.h"
#include "standin/world.h"

// Counting every allocation of this program, as the core benchmarks do. GCC sees the inlined
// free() of a new'd pointer as a mismatch, which it is not once both are replaced.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<std::size_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort's buffer), so that every delete frees what malloc gave.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace gc {
namespace {

// Allocations made by `calls` calls of the player's getValue and level.
std::size_t allocations_of_calls(rt::StandInWorld& w, int calls) {
  Value role = w.g_global().get("m_role");
  Value get_value = role.get("getValue"), level = role.get("level");
  std::size_t before = g_allocations.load();
  for (int i = 0; i < calls; ++i) {
    Values v = get_value(role, 1);
    Values l = level(role);
    EXPECT_TRUE(v.first().is_number() && l.first().is_number());
  }
  return g_allocations.load() - before;
}

TEST(Recording, OffUnlessAskedAndThenItAllocatesNothing) {
  rt::StandInWorld w;
  EXPECT_FALSE(w.standin().recording());
  EXPECT_EQ(allocations_of_calls(w, 1000), 0u);
  EXPECT_TRUE(w.standin().calls().empty());
}

TEST(Recording, AskedItKeepsEveryCallAndStopsWhenTold) {
  rt::StandInWorld w(rt::Recording::on);
  allocations_of_calls(w, 3);
  ASSERT_EQ(w.standin().calls().size(), 6u);
  EXPECT_EQ(w.standin().calls()[0].name, "m_role:getValue");
  EXPECT_EQ(w.standin().calls()[1].name, "m_role:level");
  w.standin().record_calls(false);
  w.standin().clear_calls();
  EXPECT_EQ(allocations_of_calls(w, 100), 0u);
  EXPECT_TRUE(w.standin().calls().empty());
}

// The number paths of the combat formulas allocate nothing: a held formula, a number call by key (a
// value or a held key) and the damage formula whose fighters answer methods of the stand-in, or
// native methods (through their own entries), called with a list of values or with its arguments as
// they are.
TEST(Recording, NumberCallsOfTheFormulasAllocateNothing) {
  rt::StandInWorld w;
  rt::Scope in(w.env());
  const Value cfg = cfg::TableCommon_LoadGameConfig().first();
  const Value from = rt::make_fighter(w.standin(), 50, rec({{valueIDList::add_role_damage, 0.1}}));
  const Value to = rt::make_fighter(w.standin(), 60, rec({{valueIDList::dec_role_damage, 0.05}}));
  const Value key = "mingzhongRatio";
  const NumberFormula<1> hit(cfg.get(key));
  const HeldKey held(key);
  const Value hurt = cfg.get("hurt_formulas").get(1001);
  const Value bare = rec({{"getValue", fn([](const Value&, double id) { return id / 1000; })}});
  double sum = 0;
  std::size_t before = 0;
  for (int i = 0; i < 100; ++i) {
    if (i == 1) before = g_allocations.load();  // the first call interns the method names it asks

    const Value arg[] = {Value(1000.0 * i)};
    sum += hit(1000.0 * i).value_or(0) + cfg.table()->at(key).call_number(arg).value_or(0);
    sum += held.in(cfg).number_of(1000.0 * i).value_or(0);
    const Value args[] = {Value(500 + i), Value(300), from, to};
    sum += hurt.call_number(args).value_or(0);
    sum += hurt.number_of(500 + i, 300, bare, bare).value_or(0) + hurt.number_of(500 + i, 300, from, bare).value_or(0);
  }
  EXPECT_EQ(g_allocations.load() - before, 0u);
  EXPECT_GT(sum, 0);
}

}  // namespace
}  // namespace gc
