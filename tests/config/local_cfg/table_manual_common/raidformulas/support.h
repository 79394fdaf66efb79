// Small readers for the shapes the dungeon formula table returns.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/build.h"
#include "runtime/enums.h"
#include "tests/support/world.h"

namespace gc::test {

// A drop row (or any list of numbers) as a vector; a value that is no sequence gives nothing.
inline std::optional<std::vector<double>> numbers(const Value& v) {
  const Table* t = v.table();
  if (!t || t->size() != t->length()) return std::nullopt;
  std::vector<double> out;
  for (const Value& x : t->sequence()) {
    if (!x.is_number()) return std::nullopt;
    out.push_back(x.number());
  }
  return out;
}

// A drop row list as rows of ids; nothing when the value is not a list of rows.
inline std::optional<std::vector<std::vector<double>>> rows(const Value& v) {
  const Table* t = v.table();
  if (!t || t->size() != t->length()) return std::nullopt;
  std::vector<std::vector<double>> out;
  for (const Value& row : t->sequence()) {
    auto ids = numbers(row);
    if (!ids) return std::nullopt;
    out.push_back(*ids);
  }
  return out;
}

// Roles of the stand-in runtime with the given levels, as awardRoles.
inline Value award_roles(rt::StandIn& s, std::initializer_list<double> levels) {
  Value roles = Table::make();
  double id = 1;
  for (double level : levels) roles.table()->push(s.make_role(level, id++));
  return roles;
}

// A loaded environment and a call of one entry's function through the loaded table.
class RaidTest : public ::testing::Test {
 protected:
  Values call(std::string_view key, std::string_view kind, std::initializer_list<Value> args) {
    Value f = w.lookup("TableCommon_LoadRaidFormulas").get(key).get(kind);
    return f.call(std::span<const Value>(args.begin(), args.size()));
  }

  test::World w;
};

// The six members every full coefficient table holds as 0: present, not left out.
inline void expect_always_zero(const Value& t) {
  for (int id : {valueIDList::baoshang_base, valueIDList::wushigongji_base, valueIDList::wushifangyu_base,
                 valueIDList::wushimingzhong_base, valueIDList::wushishanbi_base, valueIDList::mianyibaoshang_base})
    EXPECT_EQ(t.get(id), Value(0)) << id;
}

// The values of a full attribute coefficient table in which every list has its own value (the
// five-level sets), and the "level" it holds.
struct EveryValue {
  double level;
  double life, attack, defence, hit, dodge, crit, crit_res;
};

inline void expect_every(const Value& t, const EveryValue& c) {
  ASSERT_TRUE(t.is_table());
  EXPECT_EQ(t.table()->size(), 15u);
  EXPECT_EQ(t.get(valueIDList::maxhp_base), Value(c.life));
  EXPECT_EQ(t.get(valueIDList::maxgong_base), Value(c.attack));
  EXPECT_EQ(t.get(valueIDList::mingong_base), Value(c.attack));
  EXPECT_EQ(t.get(valueIDList::fangyu_base), Value(c.defence));
  EXPECT_EQ(t.get(valueIDList::mingzhong_base), Value(c.hit));
  EXPECT_EQ(t.get(valueIDList::shanbi_base), Value(c.dodge));
  EXPECT_EQ(t.get(valueIDList::baoji_base), Value(c.crit));
  EXPECT_EQ(t.get(valueIDList::kangbaoji_base), Value(c.crit_res));
  expect_always_zero(t);
  EXPECT_EQ(t.get("level"), Value(c.level));
}

// The values of a full attribute coefficient table: one life, attack (both ends) and defence value,
// one value for the hit family, and "level".
struct BandValues {
  double level;
  double life, attack, defence, hit;
};

// A full coefficient table: all fourteen _base members (the always-0 ones present as 0) and "level".
inline void expect_band(const Value& t, const BandValues& c) {
  ASSERT_TRUE(t.is_table());
  EXPECT_EQ(t.table()->size(), 15u);
  EXPECT_EQ(t.get(valueIDList::maxhp_base), Value(c.life));
  EXPECT_EQ(t.get(valueIDList::maxgong_base), Value(c.attack));
  EXPECT_EQ(t.get(valueIDList::mingong_base), Value(c.attack));
  EXPECT_EQ(t.get(valueIDList::fangyu_base), Value(c.defence));
  for (int id :
       {valueIDList::mingzhong_base, valueIDList::shanbi_base, valueIDList::baoji_base, valueIDList::kangbaoji_base})
    EXPECT_EQ(t.get(id), Value(c.hit)) << id;
  expect_always_zero(t);
  EXPECT_EQ(t.get("level"), Value(c.level));  // as passed: not floored, not clamped
}

}  // namespace gc::test
