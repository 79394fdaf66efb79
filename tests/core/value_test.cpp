#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bind.h"
#include "core/build.h"
#include "core/keytext.h"

namespace gc {
namespace {

TEST(Value, TruthOfTheRules) {
  struct Case {
    Value v;
    bool truthy;
  } cases[] = {{Value(), false},  {Value(false), false}, {Value(true), true},   {Value(0), true},
               {Value(""), true}, {Value("0"), true},    {Table::make(), true}, {Value(NAN), true}};
  for (const auto& c : cases) EXPECT_EQ(c.v.truthy(), c.truthy) << kind_name(c.v.kind());
}

TEST(Value, ZeroIsANumberNotAString) {
  Value z = 0;
  EXPECT_TRUE(z.is_number());
  Value s = "0";
  EXPECT_TRUE(s.is_string());
  EXPECT_FALSE(z == s);
}

TEST(Table, KeysAreNormalisedAndDistinct) {
  Value t = Table::make();
  t.set(1.0, "one");
  t.set(-0.0, "zero");
  t.set("0", "string zero");
  t.set(-3, "minus three");
  t.set(1e9, "sparse");
  EXPECT_EQ(t.get(1), Value("one"));
  EXPECT_EQ(t.get(0.0), Value("zero"));  // -0 and 0 are one key
  EXPECT_EQ(t.get("0"), Value("string zero"));
  EXPECT_EQ(t.get(-3), Value("minus three"));
  EXPECT_EQ(t.get(1e9), Value("sparse"));
  EXPECT_TRUE(t.get(2).is_nil());
  EXPECT_FALSE(t.set(NAN, 1));
  EXPECT_FALSE(t.set(Value(), 1));
  EXPECT_FALSE(t.set(true, 1));
  EXPECT_TRUE(t.get(NAN).is_nil());
}

TEST(Table, LengthIsTheBorderAndTheWalkStopsAtTheFirstGap) {
  struct Case {
    std::vector<double> keys;
    std::size_t length;
  } cases[] = {
      {{}, 0},          {{1, 2, 3}, 3}, {{3, 2, 1}, 3},  // out of order: keys migrate into the array
      {{1, 2, 4}, 2},                                    // gap at 3
      {{2, 3}, 0},                                       // no key 1
      {{0, -1, 1}, 1},                                   // 0 and negatives are not part of the sequence
      {{1, 1.5, 2}, 2},
  };
  for (const auto& c : cases) {
    Value t = Table::make();
    for (double k : c.keys) t.set(k, k);
    EXPECT_EQ(t.table()->length(), c.length);
    EXPECT_EQ(t.table()->sequence().size(), c.length);
    EXPECT_EQ(t.table()->size(), c.keys.size());
  }
}

TEST(Table, NilRemovesAndSplitsTheSequence) {
  Value t = list(10, 20, 30, 40);
  t.set(2, Value());
  EXPECT_EQ(t.table()->length(), 1u);
  EXPECT_EQ(t.get(3), Value(30));
  EXPECT_EQ(t.get(4), Value(40));
  EXPECT_EQ(t.table()->size(), 3u);
  t.set(2, 21);  // filling the gap joins the tail again
  EXPECT_EQ(t.table()->length(), 4u);
}

TEST(Table, AbsentNilEmptyAndZeroAreTellable) {
  Value t = rec({{"zero", 0}, {"empty", Table::make()}, {"gone", Value()}});
  EXPECT_TRUE(t.get("zero").is_number());
  EXPECT_TRUE(t.get("empty").is_table());
  EXPECT_TRUE(t.get("gone").is_nil());
  EXPECT_EQ(t.table()->size(), 2u);
}

// A held key gives what `at` gives, in whichever table it is asked and however that table changed
// since it last looked: its remembered slot is only ever a hint. In a context its text is the
// table's own key (the slot is read first); outside every context, or from another one, it is an
// equal text.
TEST(Table, HeldKeyGivesWhatAtGives) {
  Context* ctx = Context::make(nullptr);
  Context* other = Context::make(nullptr);
  for (Context* held_in : {ctx, other, static_cast<Context*>(nullptr)}) {
    std::optional<HeldKey> name, three;
    {
      std::optional<ContextScope> in;
      if (held_in) in.emplace(held_in);
      name.emplace(Value("name"));
      three.emplace(Value(3));
    }
    ContextScope in(ctx);
    auto same = [&](const Value& table) {
      for (const HeldKey* k : {&*name, &*three}) {
        const Value want = table.is_table() ? table.table()->at(k->key()) : Value();
        EXPECT_EQ(k->in(table), want) << k->key().str_or("3");
      }
    };
    Value t = rec({{"name", 1}, {"other", 2}});
    same(t);
    EXPECT_EQ(name->in(t), Value(1));
    t.set("name", 5);  // a new value in the remembered slot
    same(t);
    t.set("name", Value());  // removed: the slot still holds the key, with no value
    same(t);
    t.set("name", 6);
    for (int i = 0; i < 200; ++i) t.set("k" + std::to_string(i), i);  // rehashed: the slot moved
    same(t);
    EXPECT_EQ(name->in(t), Value(6));
    const Value u = rec({{"a", 1}, {"b", 2}, {"c", 3}, {"name", 4}});  // another table, another slot
    same(u);
    same(t);
    same(Value(Table::make()));  // no slots at all
    same(rec({{"other", 1}}));   // the key absent
    same(Value(3));              // no table
    Value arr = Table::make();
    for (int i = 1; i <= 4; ++i) arr.set(i, i * 10);
    same(arr);  // a number key in the array part
    EXPECT_EQ(three->in(arr), Value(30));
    const Value sparse = rec({{3, "three"}, {"name", 7}});  // a number key in the hash part
    same(sparse);
    EXPECT_EQ(three->in(sparse), Value("three"));
  }
  other->release();
  ctx->release();
}

TEST(Table, SortedWalkIsNumbersThenStrings) {
  Value t = rec({{"b", 1}, {2, 1}, {"a", 1}, {-1, 1}, {0.5, 1}, {1, 1}, {"B", 1}});
  std::vector<std::string> order;
  for (const auto& [k, v] : t.table()->sorted_pairs())
    order.push_back(k.is_number() ? std::to_string(k.number()) : std::string(k.str()));
  EXPECT_EQ(order, (std::vector<std::string>{"-1.000000", "0.500000", "1.000000", "2.000000", "B", "a", "b"}));
}

TEST(Table, ManyKeysSurviveRehashAndDeletion) {
  Value t = Table::make();
  for (int i = 0; i < 2000; ++i) t.set("k" + std::to_string(i), i);
  for (int i = 0; i < 2000; i += 2) t.set("k" + std::to_string(i), Value());
  for (int i = 0; i < 2000; ++i) {
    Value v = t.get("k" + std::to_string(i));
    if (i % 2) {
      EXPECT_EQ(v, Value(i));
    } else {
      EXPECT_TRUE(v.is_nil());
    }
  }
  EXPECT_EQ(t.table()->size(), 1000u);
}

TEST(Table, ReferenceSemantics) {
  Value shared = list(1, 2);
  Value t = rec({{"a", shared}, {"b", shared}});
  t.get("a").set(3, 3);
  EXPECT_EQ(t.get("b").table()->length(), 3u);
  EXPECT_EQ(t.get("a").identity(), t.get("b").identity());
}

TEST(Table, ReadsNeverMutate) {
  Value t = Table::make();
  EXPECT_TRUE(t.get("x").get("y").get(3).is_nil());
  EXPECT_TRUE(Value(5).get("x").is_nil());
  EXPECT_TRUE(t.table()->empty());
  EXPECT_FALSE(Value(5).set("x", 1));
}

TEST(Build, DuplicateKeysInALiteralThrow) {
  EXPECT_THROW(rec({{"a", 1}, {"a", 2}}), std::invalid_argument);
  EXPECT_THROW(rec({{1, 1}, {1.0, 2}}), std::invalid_argument);
  EXPECT_NO_THROW(rec({{1, 1}, {"1", 2}}));
}

// A record literal made with the keys of one made before takes its layout from that one: random
// records over a few keys (so that most are made again, and layouts share their places) are the
// tables that adding their fields in order makes, with the same pairs in the same order, and refuse
// what adding refuses.
TEST(Build, RecordsWithTheKeysOfAnEarlierOneAreTheTablesAddingMakes) {
  std::mt19937 rng(11);
  const Value keys[] = {1, 2, 1001, 2.5, -0.0, 0.0, "a", "b", "level", Value::unshared("a"), NAN, true};
  const Value values[] = {1, "s", Value(), list(1)};
  auto rec_of = [](const std::vector<Field>& f) {
    switch (f.size()) {
      case 1: return rec({f[0]});
      case 2: return rec({f[0], f[1]});
      case 3: return rec({f[0], f[1], f[2]});
      default: return rec({f[0], f[1], f[2], f[3]});
    }
  };
  auto by_add = [](const std::vector<Field>& f) -> std::optional<Value> {
    Value t = Table::make(0, f.size());
    for (const Field& x : f)
      if (t.table()->add(x.key, x.value) != Table::Added::added) return std::nullopt;
    return t;
  };
  auto pairs = [](const Value& t) {
    std::vector<std::pair<Value, Value>> out;
    t.table()->each([&](const Value& k, const Value& v) { out.emplace_back(k, v); });
    return out;
  };
  Context* ctx = Context::make(nullptr);
  for (bool in_context : {true, false}) {
    std::optional<ContextScope> in;
    if (in_context) in.emplace(ctx);
    for (int i = 0; i < 3000; ++i) {
      std::vector<Field> fields;
      const std::size_t n = 1 + rng() % 4;
      for (std::size_t j = 0; j < n; ++j)
        fields.emplace_back(keys[rng() % (i % 2 ? 6 : std::size(keys))], values[rng() % std::size(values)]);
      const std::optional<Value> want = by_add(fields);
      if (!want) {
        EXPECT_THROW(rec_of(fields), std::invalid_argument);
        continue;
      }
      const Value made = rec_of(fields);
      ASSERT_EQ(pairs(made), pairs(*want)) << "record " << i;
      ASSERT_EQ(made.table()->length(), want->table()->length());
      for (const Value& k : keys) ASSERT_EQ(made.get(k), want->get(k)) << key_text(k);
      made.set("later", 1);  // and it takes more keys as any table does
      EXPECT_EQ(made.get("later"), Value(1));
    }
  }
  ctx->release();
}

// A record literal's table takes its list's string keys and their values over once the keys are
// laid out; a list given to rec again is refused, never made into a table with values missing.
TEST(Build, AListGivenTwiceIsRefusedNotHalfRead) {
  Context* ctx = Context::make(nullptr);
  {
    ContextScope in(ctx);
    auto twice = [](std::initializer_list<Field> fields) {
      const Value first = rec(fields);
      EXPECT_EQ(first.get("name"), Value("sword"));
      EXPECT_EQ(first.get("sub").get(1), Value(5));
      EXPECT_EQ(first.get(7), Value(2));
      try {
        const Value again = rec(fields);
        EXPECT_EQ(again.get("name"), Value("sword"));  // read whole, or refused
        EXPECT_EQ(again.get("sub").get(1), Value(5));
        EXPECT_EQ(again.get(7), Value(2));
      } catch (const std::invalid_argument&) {
      }
    };
    for (int i = 0; i < 4; ++i) twice({{"name", "sword"}, {"sub", list(5)}, {7, 2}});
    // Number keys are copied: such a list reads the same every time.
    auto numbers = [](std::initializer_list<Field> fields) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(rec(fields).get(3), Value(4));
    };
    numbers({{3, 4}, {5, 6}});
  }
  ctx->release();
}

TEST(Build, NilInAListLeavesAGap) {
  Value t = list(1, Value(), 3);
  EXPECT_EQ(t.table()->length(), 1u);
  EXPECT_EQ(t.get(3), Value(3));
  const Value made = list_n(5, [](int i) { return i == 2 ? Value() : Value(10 * i); });
  EXPECT_EQ(made.table()->length(), 1u);
  EXPECT_EQ(made.table()->size(), 4u);
  for (int i : {1, 3, 4, 5}) EXPECT_EQ(made.get(i), Value(10 * i)) << i;
  EXPECT_TRUE(made.get(2).is_nil());
  const Value first_gap = list(Value(), 2);
  EXPECT_EQ(first_gap.table()->length(), 0u);
  EXPECT_EQ(first_gap.get(2), Value(2));
  // A push after the hash part holds the next keys takes them into the array part with it.
  Value more = Table::make(2, 2);
  more.set(3, "three");
  more.table()->push("one");
  more.table()->push("two");
  EXPECT_EQ(more.table()->length(), 3u);
  EXPECT_EQ(more.get(3), Value("three"));
}

TEST(DeepCopy, CopiesTablesKeepsFunctionsAndSharing) {
  Value f = fn([](double x) { return x; });
  Value shared = list(1);
  Value t = rec({{"f", f}, {"a", shared}, {"b", shared}});
  t.set("self", t);
  Value c = deep_copy(t);
  EXPECT_NE(c.identity(), t.identity());
  EXPECT_EQ(c.get("f").identity(), f.identity());
  EXPECT_EQ(c.get("a").identity(), c.get("b").identity());
  EXPECT_NE(c.get("a").identity(), shared.identity());
  EXPECT_EQ(c.get("self").identity(), c.identity());
  EXPECT_TRUE(deep_equal(t, c));
  c.get("a").set(1, 2);
  EXPECT_EQ(shared.get(1), Value(1));
  EXPECT_FALSE(deep_equal(t, c));
  t.set("self", Value());  // break the cycle
  c.set("self", Value());
}

TEST(DeepEqual, Cases) {
  Value f = fn([] {});
  struct Case {
    Value a, b;
    bool equal;
  } cases[] = {
      {list(1, 2), list(1, 2), true},
      {list(1, 2), list(1, 2, 3), false},
      {rec({{"a", list(1)}}), rec({{"a", list(1)}}), true},
      {rec({{"a", 1}}), rec({{"a", "1"}}), false},
      {rec({{"f", f}}), rec({{"f", f}}), true},
      {rec({{"f", f}}), rec({{"f", fn([] {})}}), false},
      {Table::make(), Table::make(), true},
      {rec({{1, 0}}), rec({{"1", 0}}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(deep_equal(c.a, c.b), c.equal);
}

TEST(Function, ArgumentsMissingExtraAndWrongKinds) {
  Value add = fn([](double a, double b) { return a + b; });
  Value opt = fn([](double a, std::optional<double> b) { return a + b.value_or(100); });
  Value whole = fn([](int n) { return n * 2; });
  EXPECT_EQ(add(1, 2).first(), Value(3));
  EXPECT_EQ(add(1, 2, "extra").first(), Value(3));
  EXPECT_TRUE(add(1).empty());       // a missing number
  EXPECT_TRUE(add("1", 2).empty());  // a wrong kind
  EXPECT_EQ(opt(1).first(), Value(101));
  EXPECT_TRUE(opt(1, "x").empty());
  EXPECT_EQ(whole(4).first(), Value(8));
  EXPECT_TRUE(whole(4.5).empty());  // whole numbers convert exactly or not at all
  EXPECT_TRUE(whole(1e300).empty());
  EXPECT_TRUE(Value(5)(1, 2).empty());  // calling a non-function gives nothing
}

// A typed function tells which argument kept a call from running, and what each parameter takes.
TEST(Function, TypedFunctionsNameTheArgumentThatDoesNotFit) {
  Value f = fn([](double, const Table&, std::optional<int>, bool) {});
  const bind_detail::Typed* t = typed(f);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->parameters(),
            (std::vector<std::string>{"a number", "a table", "a whole number or nil", "any value (its truth)"}));
  const Value table = Table::make();
  struct Case {
    std::vector<Value> args;
    std::optional<std::size_t> misfit;
  } cases[] = {
      {{}, 0},                   // missing
      {{Value("1"), table}, 0},  // a wrong kind
      {{Value(1)}, 1},
      {{Value(1), table}, std::nullopt},  // an absent optional and any truth fit
      {{Value(1), table, Value(2.5)}, 2},
      {{Value(1), table, Value(2), Value()}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(t->misfit(c.args), c.misfit) << c.args.size();
  EXPECT_EQ(typed(raw_fn([](std::span<const Value>) { return Values{}; })), nullptr);
  EXPECT_EQ(typed(Value(5)), nullptr);
}

TEST(Function, WholeNumbersConvertOnlyInsideTheirType) {
  Value wide = fn([](std::int64_t n) { return static_cast<double>(n / 2); });
  Value narrow = fn([](int n) { return n; });
  Value count = fn([](unsigned n) { return n; });
  struct Case {
    Value fn;
    double arg;
    bool converts;
  } cases[] = {
      {wide, 0x1p63, false},   {wide, -0x1p63, true},      {wide, 0x1p62, true},      {wide, -0x1p64, false},
      {narrow, 0x1p31, false}, {narrow, 0x1p31 - 1, true}, {narrow, -0x1p31, true},   {narrow, -0x1p31 - 1, false},
      {count, -1, false},      {count, 0x1p32, false},     {count, 0x1p32 - 1, true},
  };
  for (const Case& c : cases) EXPECT_EQ(!c.fn(c.arg).empty(), c.converts) << c.arg;
}

TEST(Function, ResultsNoneOneSeveral) {
  Value none = fn([] {});
  Value maybe = fn([](double x) -> std::optional<double> {
    if (x < 0) return std::nullopt;
    return x;
  });
  Value several = fn([](double x) { return std::tuple{x, x * 2, "three"}; });
  EXPECT_TRUE(none().empty());
  EXPECT_TRUE(maybe(-1).empty());
  EXPECT_EQ(maybe(2).size(), 1u);
  Values r = several(1);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[1], Value(2));
  EXPECT_EQ(r[2], Value("three"));
  EXPECT_TRUE(r[3].is_nil());  // past the end reads as nil
}

TEST(Function, NeverThrowsOutOfACall) {
  Value bad = fn([](double) -> double { throw std::runtime_error("boom"); });
  Values r;
  EXPECT_NO_THROW(r = bad(1));
  EXPECT_TRUE(r.empty());
}

TEST(Function, MethodCallPassesTheObjectFirst) {
  Value obj = rec({{"n", 41}});
  obj.set("inc", fn([](Table& self, double by) { return self.get("n").number() + by; }));
  EXPECT_EQ(call_method(obj, "inc", 1).first(), Value(42));
}

// The one-value call gives what the full call gives first, for every kind of result, a failure,
// a misfit and a value that is no function.
TEST(Function, OneValueCallIsTheFirstResult) {
  const Value calls[] = {
      fn([] {}),
      fn([](double x) -> std::optional<double> {
        if (x < 0) return std::nullopt;
        return x;
      }),
      fn([](double x) {
        return std::tuple{x * 2, "second"};
      }),
      fn([] { return std::tuple<>{}; }),
      fn([](double x) {
        return Values{x + 1, x + 2};
      }),
      raw_fn([](std::span<const Value> args) {
        Values out;
        for (const Value& a : args) out.push_back(a);
        return out;
      }),
      raw_fn([](std::span<const Value>) { return Values{}; }),
      fn([](double) -> double { throw std::runtime_error("boom"); }),
      fn([](std::string_view s) { return std::string(s) + "!"; }),
      Value(3),
      Value(),
  };
  const Value args_list[][2] = {{Value(2), Value("x")}, {Value(-1), Value()}, {Value("text"), Value(1)}};
  for (const Value& f : calls) {
    const Value obj = rec({{"m", f}});
    for (const auto& args : args_list) {
      const Value first = f.call(args).first();
      EXPECT_EQ(f.call_one(args), first);
      EXPECT_EQ(call_method_one(obj, "m", args[0]), call_method(obj, "m", args[0]).first());
      // The number call: the first result when it is a number, nothing for any other.
      const std::optional<double> number = f.call_number(args);
      EXPECT_EQ(f.number_of(args[0], args[1]), number);  // the same values, borrowed
      EXPECT_EQ(number.has_value(), first.is_number());
      if (number) {
        EXPECT_EQ(*number, first.number());
      }
      const Value method_first = call_method(obj, "m", args[0]).first();
      EXPECT_EQ(call_method_number(obj, "m", args[0]),
                method_first.is_number() ? std::optional(method_first.number()) : std::nullopt);
    }
  }
}

// A call with its arguments as they are borrows the values passed: their counts are as before once
// it returns, a function that keeps one takes its own count, and a text made for the call is the
// call's own, gone after it.
TEST(Function, NumberCallBorrowsTheValuesPassed) {
  Value kept = Table::make();
  const Value keep = fn([&kept](const Value& v, std::string_view s, double x) {
    kept.set(s, v);
    return x + 1;
  });
  Value t = rec({{"a", 1}});
  const Value t_copy = t;  // two holds: the count the call must leave as it found it
  EXPECT_EQ(keep.number_of(t, "held", 2), std::optional(3.0));
  EXPECT_EQ(keep.number_of(Value(rec({{"b", 2}})), std::string("temporary"), 3), std::optional(4.0));
  EXPECT_EQ(keep.number_of(t, "held", "no number"), std::nullopt);
  t = Value();
  EXPECT_EQ(t_copy.get("a"), Value(1));
  EXPECT_EQ(kept.get("held"), t_copy);
  EXPECT_EQ(kept.get("temporary").get("b"), Value(2));  // outlives the temporary it was passed as
  kept = Value();
  EXPECT_EQ(t_copy.get("a"), Value(1));
}

// A method call with numbers gives what the call with values gives, whether the method answers
// through its own entry (a native over the object and numbers) or not: each number checked as its
// parameter takes it, the object passed as it is, failures giving nothing. The same by a held key,
// whose hint one object's slot leaves for the next, where the method may lie elsewhere or nowhere.
TEST(Function, MethodCallWithNumbersIsTheCallWithValues) {
  const HeldKey held(Value("m"));
  const Value methods[] = {
      fn([](const Value& self, double x) { return self.get("k").number_or(0) + x; }),
      fn([](const Value&, Finite x) { return x * 2; }),
      fn([](const Value&, int x) { return x + 1; }),
      fn([](const Value& self, double x) -> std::optional<double> {
        if (x < 0) return std::nullopt;
        return self.get("k").number_or(-1) * x;
      }),
      fn([](const Value&, double x) -> double {
        if (x > 100) throw std::runtime_error("too big");
        return x;
      }),
      fn([](const Value&, double x) { return x > 0; }),
      fn([](double x, double y) { return x + y; }),  // the object is no number: nothing
      fn([](const Value&, double x, double y) { return x - y; }),
      raw_fn([](std::span<const Value> args) { return args.size() > 1 ? args[1] : Value(); }),
      Value(3),
  };
  Value crowded_table = Table::make();  // the method past other keys, in another slot than in obj
  for (int i = 0; i < 20; ++i) crowded_table.set("k" + std::to_string(i), i);
  const Value& crowded = crowded_table;
  for (const Value& m : methods) {
    const Value obj = rec({{"m", m}, {"k", 10}});
    crowded_table.set("m", m);
    for (const double x : {2.0, 2.5, -1.0, 200.0, double(NAN), double(INFINITY), 1e300}) {
      const Value want = call_method(obj, "m", x).first();
      const std::optional<double> got = call_method_number(obj, "m", x);
      ASSERT_EQ(got.has_value(), want.is_number()) << x;
      if (got && !std::isnan(*got)) {
        EXPECT_EQ(*got, want.number()) << x;
      }
      for (const Value* o : {&obj, &crowded, &obj}) {
        const std::optional<double> by_held = held.method_number(*o, x), by_name = call_method_number(*o, "m", x);
        ASSERT_EQ(by_held.has_value(), by_name.has_value()) << x;
        if (by_held && !std::isnan(*by_held)) {
          EXPECT_EQ(*by_held, *by_name) << x;
        }
      }
      EXPECT_EQ(held.method_number(rec({{"k", 10}}), x), std::nullopt);  // no such method
      EXPECT_EQ(held.method_number(Value(3), x), std::nullopt);          // no table
    }
  }
  const Value level = rec({{"level", fn([](const Value& self) { return self.get("lv"); })}, {"lv", 7}});
  EXPECT_EQ(call_method_number(level, "level"), std::optional(7.0));
  EXPECT_EQ(call_method_number(Value(3), "level"), std::nullopt);
  const HeldKey held_level(Value("level"));
  EXPECT_EQ(held_level.method_number(level), std::optional(7.0));
  EXPECT_EQ(held_level.method_number(level), std::optional(7.0));  // from the hint
  EXPECT_EQ(held_level.method_number(Value(3)), std::nullopt);
}

// A number call with numbers and values gives what the call with the same values gives, whether
// the function answers through its own entry (its parameters take those numbers and values in that
// order) or not: each number checked as its parameter takes it, values passed as they are, other
// orders, arities and kinds of function falling back to the call with values.
TEST(Function, NumberCallWithNumbersAndValuesIsTheCallWithValues) {
  const Value fs[] = {
      fn([](double g, const Value& t) { return g + t.get("k").number_or(-1); }),
      fn([](const Value& a, int n, const Value& b) {
        return n * 10 + a.get("k").number_or(0) - b.get("k").number_or(0);
      }),
      fn([](Finite x, const Value& t) -> std::optional<double> {
        if (!t.is_table()) return std::nullopt;
        return x * 2;
      }),
      fn([](double x, const Value&) -> double {
        if (x > 100) throw std::runtime_error("too big");
        return x;
      }),
      fn([](const Value&, double x) { return x > 0; }),  // no number: nothing
      fn([](std::string_view, double y) { return y; }),
      fn([](double x, double y) { return x + y; }),
      raw_fn([](std::span<const Value> args) { return args.empty() ? Value() : args.back(); }),
      Value(3),
  };
  const Value t = rec({{"k", 4}}), u = rec({{"k", 1}});
  for (const Value& f : fs) {
    auto same = [&f](const auto&... a) {
      const Value values[] = {Value(a)...};
      const std::optional<double> want = f.call_number(values), got = f.number_of(a...);
      ASSERT_EQ(got.has_value(), want.has_value());
      if (want && !std::isnan(*want)) {
        EXPECT_EQ(*got, *want);
      }
    };
    for (const double x : {2.0, 2.5, -1.0, 200.0, double(NAN), double(INFINITY)}) {
      same(x, t);
      same(t, x);
      same(t, x, u);
      same(u, x, t);
      same(x, x);
      same(x);
      same(x, t, u);
      same(t, t);
    }
  }
}

// A number formula gives what the number call gives with the same numbers, whether the function
// answers through its own entry or not: every parameter checked as it takes numbers, results that
// are no number, failures, other arities and values that are no function.
TEST(Function, NumberFormulaIsTheNumberCall) {
  const Value fs[] = {
      fn([](double x, double y) { return x * y + 1; }),
      fn([](Finite x, double y) { return x + y; }),
      fn([](int x, std::int64_t y) { return x - y; }),
      fn([](std::optional<double> x, double y) { return x.value_or(-1) + y; }),
      fn([](double x, double) -> std::optional<double> {
        if (x < 0) return std::nullopt;
        return x;
      }),
      fn([](double x, double) { return x > 0; }),
      fn([](double x, double) -> double {
        if (x > 100) throw std::runtime_error("too big");
        return x;
      }),
      fn([](double x) { return x; }),
      fn([](double x, double y, double z) { return x + y + z; }),
      fn([](std::string_view, double y) { return y; }),
      raw_fn([](std::span<const Value> args) { return args.size() > 1 ? args[1] : Value(); }),
      Value(3),
      Value(),
  };
  const double inputs[][2] = {{2, 3}, {-1, 0.5}, {2.5, 1}, {NAN, 1}, {INFINITY, 2}, {1e300, 4}, {200, 1}};
  for (const Value& f : fs) {
    const NumberFormula<2> formula(f);
    for (const auto& in : inputs) {
      const Value args[] = {Value(in[0]), Value(in[1])};
      const std::optional<double> want = f.call_number(args), got = formula(in[0], in[1]);
      ASSERT_EQ(got.has_value(), want.has_value()) << in[0] << ", " << in[1];
      if (want && !std::isnan(*want)) {
        EXPECT_EQ(*got, *want);
      }
    }
  }
}

// A formula moved from gives nothing, and never calls the function it gave away (which may be gone);
// the one it moved to, or was copied to, gives the number.
TEST(Function, NumberFormulaMovedFromGivesNothing) {
  NumberFormula<1> f(fn([](double x) { return x + 1; }));
  NumberFormula<1> g(std::move(f));
  EXPECT_EQ(f(1), std::nullopt);  // NOLINT(bugprone-use-after-move): the state a move leaves
  EXPECT_EQ(g(1), std::optional(2.0));
  {
    NumberFormula<1> h(fn([](double x) { return x * 10; }));
    g = std::move(h);
    EXPECT_EQ(h(1), std::nullopt);  // NOLINT(bugprone-use-after-move)
  }
  EXPECT_EQ(g(1), std::optional(10.0));
  const NumberFormula<1> copy = g;
  EXPECT_EQ(copy(2), std::optional(20.0));
  EXPECT_EQ(g(2), std::optional(20.0));
}

// A number call with fewer arguments than the function takes reads the missing ones as nil, as a
// call with values does; extra ones are ignored.
TEST(Function, NumberCallReadsMissingArgumentsAsNil) {
  const Value f = fn(
      [](double x, std::optional<double> y, std::optional<double> z) { return x + y.value_or(10) + z.value_or(100); });
  const Value one[] = {Value(1)}, two[] = {Value(1), Value(2)}, four[] = {Value(1), Value(2), Value(3), Value(4)};
  EXPECT_EQ(f.call_number(one), std::optional(111.0));
  EXPECT_EQ(f.call_number(two), std::optional(103.0));
  EXPECT_EQ(f.call_number(four), std::optional(6.0));
  EXPECT_EQ(f.call_number(std::span<const Value>{}), std::nullopt);  // x is no number
  EXPECT_EQ(f.number_of(1, 2), std::optional(103.0));
}

// A host that keeps the faults reported to it.
struct Faults final : Host {
  std::vector<std::string> seen;
  void fault(std::string_view function, std::string_view what) noexcept override {
    seen.push_back(std::string(function) + ": " + std::string(what));
  }
};

// A failing number call reports its fault once, and gives nothing.
TEST(Function, NumberCallOfAFailureGivesNothingAndReportsIt) {
  Faults host;
  Context* c = Context::make(&host);
  {
    ContextScope in(c);
    const Value f = fn([](double) -> double { throw std::runtime_error("boom"); }, "f");
    EXPECT_EQ(f.call_number(std::span<const Value>{}), std::nullopt);  // a misfit: not called
    const Value arg[] = {Value(1)};
    EXPECT_EQ(f.call_number(arg), std::nullopt);
    EXPECT_EQ(host.seen, std::vector<std::string>{"f: boom"});
  }
  c->release();
}

// A call through a function's entry (a formula, a method with numbers, a held formula) runs in the
// context the function was made in, whichever is in force where it is called (another, or none),
// and gives the caller's back, after a failure too; the failure goes to the host of the function's
// own context.
TEST(Function, AnEntryRunsInItsOwnContextAndGivesTheCallersBack) {
  Faults home_host, caller_host;
  Context* home = Context::make(&home_host);
  Context* caller = Context::make(&caller_host);
  const Context* ran_in = nullptr;
  Value formula, method, obj;
  {
    ContextScope in(home);
    formula = fn(
        [&ran_in](double x) -> double {
          ran_in = current_context();
          if (x > 100) throw std::runtime_error("too big");
          return x + 1;
        },
        "formula");
    method = fn(
        [&ran_in](const Value& self, double x) -> double {
          ran_in = current_context();
          if (x > 100) throw std::runtime_error("too big");
          return self.get("k").number_or(0) + x;
        },
        "method");
    obj = rec({{"m", method}, {"k", 10}});
  }
  const NumberFormula<1> held(formula);
  using Call =
      std::optional<double> (*)(const Value& formula, const Value& obj, const NumberFormula<1>& held, double x);
  const Call calls[] = {
      [](const Value& f, const Value&, const NumberFormula<1>&, double x) { return f.number_of(x); },
      [](const Value&, const Value& o, const NumberFormula<1>&, double x) { return call_method_number(o, "m", x); },
      [](const Value&, const Value&, const NumberFormula<1>& h, double x) { return h(x); },
  };
  for (Context* where : {caller, static_cast<Context*>(nullptr)}) {
    std::optional<ContextScope> in;
    if (where) in.emplace(where);
    for (const Call call : calls) {
      for (const double x : {1.0, 200.0}) {
        ran_in = nullptr;
        const std::optional<double> got = call(formula, obj, held, x);
        EXPECT_EQ(ran_in, home);
        EXPECT_EQ(current_context(), where);
        EXPECT_EQ(got.has_value(), x < 100);
      }
    }
  }
  EXPECT_EQ(home_host.seen.size(), 6U);
  EXPECT_TRUE(caller_host.seen.empty());
  formula = method = obj = Value();
  home->release();
  caller->release();
}

// A function whose call drops the last other count on it (a method that rebinds itself, a formula
// whose holder is reloaded under it) runs to its end, and is freed when the call ends: on every path
// that calls a function it only borrowed. Each function here holds a token, and answers how many
// tokens are alive once it has dropped itself: its own, or none where it ran freed.
TEST(Function, ACallOutlivesTheLastCountOnItsFunction) {
  static int tokens = 0;
  struct Token {
    double one = 1;  // read after the drop: freed memory, where the function ran freed
    Token() { ++tokens; }
    Token(const Token&) { ++tokens; }
    ~Token() { --tokens; }
  };
  auto rebinding_method = [](bool entry) {
    if (entry)
      return fn([t = Token()](const Value& self) -> double {
        self.set("level", fn([](const Value&) { return 1.0; }));
        return tokens * t.one;
      });
    return raw_fn([t = Token()](std::span<const Value> args) {
      args[0].set("level", fn([](const Value&) { return 1.0; }));
      return Value(tokens * t.one);
    });
  };
  // A fighter whose level() rebinds itself; `twin` is made alike first, so that a held key's hint
  // points at the method's slot and the call through the hint is taken.
  struct Case {
    const char* what;
    std::optional<double> (*call)(const Value& obj, const HeldKey& key);
  };
  const Case cases[] = {
      {"call_method_number", [](const Value& o, const HeldKey&) { return call_method_number(o, Value("level")); }},
      {"held key", [](const Value& o, const HeldKey& k) { return k.method_number(o); }},
      {"call_method_one",
       [](const Value& o, const HeldKey&) {
         const Value r = call_method_one(o, Value("level"));
         return r.is_number() ? std::optional(r.number()) : std::nullopt;
       }},
      {"a slot's number_of", [](const Value& o, const HeldKey&) { return o.table()->at(Value("level")).number_of(o); }},
      {"a slot's call",
       [](const Value& o, const HeldKey&) {
         const Value arg[] = {o};
         const Values r = o.table()->at(Value("level")).call(arg);
         return r.first().is_number() ? std::optional(r.first().number()) : std::nullopt;
       }},
  };
  for (const Case& c : cases) {
    for (const bool entry : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (entry ? ", through the entry" : ", through the list"));
      const HeldKey key(Value("level"));
      {
        const Value twin = rec({{"level", rebinding_method(entry)}, {"lv", 7}});
        key.method_number(twin);
      }
      ASSERT_EQ(tokens, 0);
      const Value obj = rec({{"level", rebinding_method(entry)}, {"lv", 7}});
      EXPECT_EQ(c.call(obj, key), std::optional(1.0));
      EXPECT_EQ(tokens, 0);  // freed once the call ended
      EXPECT_EQ(call_method_number(obj, Value("level")), std::optional(1.0));
    }
  }
  // A held formula whose holder is dropped during its call.
  std::optional<NumberFormula<1>> holder;
  holder.emplace(fn([&holder, t = Token()](double x) -> double {
    holder.reset();
    return x + tokens * t.one;
  }));
  EXPECT_EQ((*holder)(1), std::optional(2.0));
  EXPECT_EQ(tokens, 0);
}

// Calls of embedded functions nest at most max_call_depth deep: a runtime method that calls back into
// the formula that called it, without end, makes the call past the limit give nothing, and that one
// call reports a fault; every call above it returns as it would with nothing from below. A recursion
// within the limit runs whole.
TEST(Function, NestedCallsStopAtTheDepthLimit) {
  Faults host;
  Context* c = Context::make(&host);
  {
    ContextScope in(c);
    // formula(fighter, n) asks fighter:level(n), which calls the formula again with n - 1; at 0 it
    // stops with 1000. Each turn is two nested calls.
    static Value formula;
    formula = fn(
        [](const Value& fighter, double n) -> std::optional<double> {
          if (n == 0) return 1000;
          const std::optional<double> below = call_method_number(fighter, Value("level"), n - 1);
          if (!below) return std::nullopt;
          return *below + 1;
        },
        "formula");
    const Value by_entry = rec(
        {{"level", fn([](const Value& self, double n) -> std::optional<double> { return formula.number_of(self, n); },
                      "level")}});
    const Value by_list = rec(
        {{"level", raw_fn([](std::span<const Value> args) { return formula(args[0], args[1]).first(); }, "level")}});
    const Value by_held = rec(
        {{"level", fn([key = HeldKey(Value("level"))](
                          const Value& self, double n) -> std::optional<double> { return key.method_number(self, n); },
                      "level")}});
    struct Case {
      const char* what;
      const Value& fighter;
      double turns;
      std::optional<double> want;
    };
    const double within = detail::max_call_depth / 2 - 1;
    const Case cases[] = {
        {"through the entry, within the limit", by_entry, within, 1000 + within},
        {"through the list, within the limit", by_list, within, 1000 + within},
        {"through the entry, without end", by_entry, 1e9, std::nullopt},
        {"through the list, without end", by_list, 1e9, std::nullopt},
        {"through a held key, without end", by_held, 1e9, std::nullopt},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.what);
      host.seen.clear();
      EXPECT_EQ(formula.number_of(k.fighter, k.turns), k.want);
      if (k.want) {
        EXPECT_TRUE(host.seen.empty());
      } else {
        ASSERT_EQ(host.seen.size(), 1u);
        EXPECT_NE(host.seen[0].find("nested more than 200 deep"), std::string::npos) << host.seen[0];
      }
      EXPECT_EQ(detail::t_call_depth, 0u);
      EXPECT_EQ(current_context(), c);
    }
    formula = Value();
  }
  c->release();
}

// A key named in code is one string per context: interned where it is asked, so that it is the
// very key of that context's tables, and a string of none outside every context.
TEST(Key, IsTheInternedStringOfEachContext) {
  static const Key name{"getValue"};
  EXPECT_EQ(name.get().str_obj()->owner, nullptr);
  Context* a = Context::make(nullptr);
  Context* b = Context::make(nullptr);
  const Str* in_a;
  {
    ContextScope in(a);
    const Value t = rec({{"getValue", 1}});
    in_a = name.get().str_obj();
    EXPECT_EQ(in_a, Value("getValue").str_obj());
    EXPECT_EQ(&name.get(), &name.get());
    EXPECT_EQ(t.table()->at(name.get()), Value(1));
  }
  {
    ContextScope in(b);
    EXPECT_NE(name.get().str_obj(), in_a);
    EXPECT_EQ(name.get().str_obj()->owner, b);
    EXPECT_EQ(name.get(), Value::unshared("getValue"));
  }
  a->release();
  b->release();
}

// A table made from a shape is the table that setting its keys in order makes: the same pairs in
// the same storage order, and it goes on as that one does when changed afterwards. Shapes with keys
// of the array part, a key twice or keys that are never keys are made key by key.
TEST(Shape, MakesTheTableThatSettingTheKeysInOrderMakes) {
  static const Shape mixed{1001, 1002, "level", 2.5, 1e9, "name", 7001};
  static const Shape array_keys{1, 2, "level"};
  static const Shape twice{"a", 3001, "a"};
  static const Shape odd_keys{-0.0, NAN, "x"};
  static const Shape none{};
  struct Case {
    const Shape* shape;
    std::vector<Value> keys;  // as given to the shape
    std::vector<Value> values;
  } cases[] = {
      {&mixed, {1001, 1002, "level", 2.5, 1e9, "name", 7001}, {1, 2, 3, 4, 5, "six", rec({{"x", 7}})}},
      {&mixed, {1001, 1002, "level", 2.5, 1e9, "name", 7001}, {1, Value(), 3, Value(), 5}},  // nils and too few
      {&mixed, {1001, 1002, "level", 2.5, 1e9, "name", 7001}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},  // too many
      {&array_keys, {1, 2, "level"}, {"one", "two", 40}},
      {&array_keys, {1, 2, "level"}, {Value(), "two", 40}},
      {&twice, {"a", 3001, "a"}, {1, 2, 3}},
      {&odd_keys, {-0.0, NAN, "x"}, {1, 2, 3}},
      {&none, {}, {1}},
  };
  auto pairs = [](const Value& t) {
    std::vector<std::pair<Value, Value>> out;
    t.table()->each([&](const Value& k, const Value& v) { out.emplace_back(k, v); });
    return out;
  };
  auto by_set = [](const Case& c) {
    Value t = Table::make(0, c.keys.size());
    for (std::size_t i = 0; i < c.keys.size() && i < c.values.size(); ++i) t.set(c.keys[i], c.values[i]);
    return t;
  };
  Context* ctx = Context::make(nullptr);
  for (bool in_context : {true, false}) {
    for (const Case& c : cases) {
      std::optional<ContextScope> in;
      if (in_context) in.emplace(ctx);
      for (int twice_made = 0; twice_made < 2; ++twice_made) {  // the layout made, then reused
        const Value made = c.shape->make(c.values), want = by_set(c);
        ASSERT_EQ(pairs(made), pairs(want)) << c.shape->size() << " keys, in context " << in_context;
        EXPECT_EQ(made.table()->size(), want.table()->size());
        EXPECT_EQ(made.table()->length(), want.table()->length());
        for (const Value& k : c.keys) EXPECT_EQ(made.get(k), want.get(k)) << key_text(k);
        // The same changes to both: a new key, a key removed, a nil key set, the array part grown.
        for (const Value& t : {made, want}) {
          t.set("more", 1);
          t.set(1001, Value());
          t.set(1002, "set later");
          t.set(1, "first");
          t.set(2, "second");
          for (int k = 0; k < 20; ++k) t.set(5000 + k, k);
        }
        ASSERT_EQ(pairs(made), pairs(want));
        EXPECT_EQ(made.table()->size(), want.table()->size());
      }
    }
  }
  {
    // A string key of the shape is the context's own: a lookup by its interned key finds it.
    ContextScope in(ctx);
    const Value t = mixed.make({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(t.table()->at(Value("level")), Value(3));
    EXPECT_EQ(t.get("level").number(), 3);
    EXPECT_EQ(t.get("name").number(), 6);
  }
  ctx->release();
}

// A reference lookup reads what get reads: array and hash parts, -0 as 0, strings of another
// context by their text, and nil for what is absent or never a key.
TEST(Table, ReferenceLookupReadsWhatGetReads) {
  Value t = Table::make();
  t.set(1, "one");
  t.set(2, "two");
  t.set(0.0, "zero");
  t.set(2.5, "half");
  t.set(1e9, "sparse");
  t.set("name", "text");
  const Value keys[] = {1, 2, 3, -0.0, 0.0, 2.5, 1e9, NAN, "name", Value::unshared("name"), "none", true, Value()};
  for (const Value& k : keys) EXPECT_EQ(t.table()->at(k), t.get(k)) << key_text(k);
  EXPECT_TRUE(t.table()->at(NAN).is_nil());
}

// Adding a key finds a live one as a duplicate and reuses the slot of one removed before, so a
// table filled, emptied and filled again by adds holds each key once.
TEST(Table, AddRefusesDuplicatesAndReusesRemovedSlots) {
  Value t = Table::make(0, 4);
  Table& tab = *t.table();
  using A = Table::Added;
  EXPECT_EQ(tab.add("a", 1), A::added);
  EXPECT_EQ(tab.add(Value::unshared("a"), 2), A::duplicate);  // the same text from no context
  EXPECT_EQ(tab.add(1, "one"), A::added);
  EXPECT_EQ(tab.add(1.0, "again"), A::duplicate);
  EXPECT_EQ(tab.add(-0.0, "zero"), A::added);
  EXPECT_EQ(tab.add(0.0, "zero again"), A::duplicate);
  EXPECT_EQ(tab.add(NAN, 1), A::invalid);
  EXPECT_EQ(tab.add(true, 1), A::invalid);
  EXPECT_EQ(tab.add("b", Value()), A::added);  // nil adds nothing
  EXPECT_TRUE(tab.get("b").is_nil());
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tab.add("k" + std::to_string(i), i), A::added);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tab.add("k" + std::to_string(i), 0), A::duplicate);
    for (int i = 0; i < 20; ++i) tab.set("k" + std::to_string(i), Value());
    // Number keys of the hash part, whole or not, the same way.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tab.add(100 + i * 0.5, i), A::added);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tab.add(100 + i * 0.5, 0), A::duplicate);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(t.get(100 + i * 0.5), Value(i));
    for (int i = 0; i < 20; ++i) tab.set(100 + i * 0.5, Value());
  }
  EXPECT_EQ(tab.size(), 3u);  // "a", 1 and 0
  EXPECT_EQ(t.get("a"), Value(1));
  // The next index of the array part joins the array, whatever adds it.
  EXPECT_EQ(tab.add(2, "two"), A::added);
  EXPECT_EQ(tab.length(), 2u);
  EXPECT_EQ(tab.add(2.0, "again"), A::duplicate);
}

// Sets, adds and removals in any order read back as a plain map of the same operations: the array
// part, its border and the hash part agree with it after every step (keys near the border, -0 and 0,
// fractions, strings; tables made with room and without).
TEST(Table, RandomOperationsMatchAMap) {
  std::mt19937 rng(7);
  const Value keys[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0.0, -0.0, 2.5, -1, 1e9, "a", "b", "level"};
  auto text = [](const Value& k) { return k.is_string() ? "s" + std::string(k.str()) : std::to_string(k.number()); };
  for (int round = 0; round < 40; ++round) {
    Value t = Table::make(round % 3 == 0 ? 0 : 4, round % 2 == 0 ? 0 : 6);
    Table& tab = *t.table();
    std::map<std::string, double> model;
    for (int step = 0; step < 200; ++step) {
      const Value& k = keys[rng() % std::size(keys)];
      const std::string name = text(k.is_number() && k.number() == 0 ? Value(0.0) : k);
      const bool remove = rng() % 4 == 0;
      const double v = step;
      if (remove) {
        tab.set(k, Value());
        model.erase(name);
      } else if (rng() % 2) {
        const Table::Added a = tab.add(k, v);
        EXPECT_EQ(a == Table::Added::duplicate, model.count(name) == 1);
        model.emplace(name, v);
      } else {
        tab.set(k, v);
        model[name] = v;
      }
      if (step % 37 == 0) tab.settle();
      std::size_t border = 0;
      while (model.count(text(Value(static_cast<double>(border + 1))))) ++border;
      ASSERT_EQ(tab.length(), border) << "round " << round << " step " << step;
      ASSERT_EQ(tab.size(), model.size());
      for (const Value& q : keys) {
        const auto it = model.find(text(q.is_number() && q.number() == 0 ? Value(0.0) : q));
        ASSERT_EQ(t.get(q), it == model.end() ? Value() : Value(it->second)) << text(q);
      }
    }
  }
}

// Laying a big table out again keeps every pair and every lookup, and the table goes on as any
// other: big literals are laid out so when made.
TEST(Table, SettlingKeepsEveryPair) {
  for (int n : {20, 60, 200, 3000}) {
    Value t = Table::make();
    std::map<std::string, Value> model;
    for (int i = 0; i < n; ++i) {
      const Value k = i % 3 ? Value("key" + std::to_string(i)) : Value(1e6 + 7.5 * i);
      t.set(k, i);
      model[key_text(k)] = k;
    }
    const auto before = t.table()->sorted_pairs();
    t.table()->settle();
    EXPECT_EQ(t.table()->sorted_pairs(), before) << n;
    for (const auto& [text, k] : model) ASSERT_FALSE(t.get(k).is_nil()) << text;
    for (int i = 0; i < n; i += 2) t.set(before[static_cast<std::size_t>(i)].first, Value());
    t.set("later", "x");
    t.table()->settle();  // removed keys: left as it is
    EXPECT_EQ(t.table()->size(), static_cast<std::size_t>(n - (n + 1) / 2 + 1)) << n;
    for (int i = 0; i < n; ++i) {
      const Value& k = before[static_cast<std::size_t>(i)].first;
      EXPECT_EQ(t.get(k).is_nil(), i % 2 == 0) << key_text(k);
    }
    EXPECT_EQ(t.get("later"), Value("x"));
  }
}

// Tables made in an environment keep their blocks' home alive: they outlive it, and blocks given
// back are taken again by the next tables of the same context.
// Keys handed from one table to another in the first one's slot order (a copy walked with `each`;
// both hash alike) never pile up into runs that every later key walks: at every point of the copy,
// finding each key passes only a few others on average, as it does for keys in no order.
TEST(Table, ACopyInSlotOrderStaysQuickToProbe) {
  struct Case {
    const char* what;
    std::size_t keys;
    bool strings;
  };
  const Case cases[] = {
      {"strings, the source two thirds full", 90000, true},
      {"strings, the source half full", 65000, true},
      {"numbers, the source two thirds full", 90000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Value from = Table::make();
    for (std::size_t i = 0; i < c.keys; ++i)
      from.set(c.strings ? Value("key" + std::to_string(i)) : Value(static_cast<double>(i) * 7 + 0.5), i);
    Value to = Table::make();
    std::size_t copied = 0, worst = 0;  // the most probes a hundred keys took at any point
    from.table()->each([&](const Value& k, const Value& v) {
      to.set(k, v);
      if (++copied % 1024 == 0) worst = std::max(worst, to.table()->probes() * 100 / to.table()->size());
    });
    EXPECT_EQ(to.table()->size(), c.keys);
    EXPECT_LE(worst, 400u);  // keys in no order: one or two a key
  }
}

TEST(Table, TablesOutliveTheContextTheyWereMadeIn) {
  Value kept;
  {
    Context* c = Context::make(nullptr);
    ContextScope in(c);
    for (int round = 0; round < 3; ++round) {
      Value rows = list_n(50, [](int i) { return rec({{"id", i}, {"count", 2 * i}}); });
      EXPECT_EQ(rows.get(50).get("count"), Value(100));
      kept = rows.get(7);
    }
    c->release();
  }
  EXPECT_EQ(kept.get("id"), Value(7));
  kept.set("more", list(1, 2));
  EXPECT_EQ(kept.get("more").get(2), Value(2));
}

// A list pushed past the room it was made with grows into blocks of its context's pools, which the
// next tables and lists take again: every size from the smallest growth to past the pooled ones
// keeps its items, and a grown list outlives the context.
TEST(Table, GrownListsTakeAndGiveBackTheirContextsBlocks) {
  Value kept;
  {
    Context* c = Context::make(nullptr);
    ContextScope in(c);
    for (int round = 0; round < 4; ++round) {
      std::vector<Value> lists;
      for (int n : {1, 4, 5, 9, 33, 127, 128, 129, 300}) {
        Value l = Table::make();
        for (int i = 1; i <= n; ++i) l.table()->push(i * 10 + round);
        Value small = rec({{"n", n}});  // a block the last growth gave back, when of its size
        ASSERT_EQ(l.table()->length(), static_cast<std::size_t>(n));
        lists.push_back(l);
        lists.push_back(small);
      }
      for (std::size_t k = 0; k < lists.size(); k += 2) {
        const Table& l = *lists[k].table();
        for (std::size_t i = 1; i <= l.length(); ++i)
          ASSERT_EQ(l.get(static_cast<double>(i)), Value(static_cast<double>(i * 10 + round))) << l.length();
        EXPECT_EQ(lists[k + 1].get("n"), Value(static_cast<double>(l.length())));
      }
      kept = lists[8];  // 33 items, grown four times
    }
    c->release();
  }
  kept.table()->push(1);
  EXPECT_EQ(kept.table()->length(), 34u);
  EXPECT_EQ(kept.get(33), Value(333));
}

// Tables of every pooled size alive at once, their slots grown by sets and their lists by pushes,
// fill several of the context's chunks: each keeps exactly what was put in it while the others
// are made, dropped and made again, so no two blocks share a byte.
TEST(Table, BlocksOfAContextNeverOverlap) {
  Context* c = Context::make(nullptr);
  {
    ContextScope in(c);
    struct Made {
      Value t;
      int id, items, fields;
    };
    std::vector<Made> made;
    int next = 0;
    auto make = [&](int items, int fields) {
      const int id = next++;
      Value t = Table::make(static_cast<std::size_t>(items % 7), static_cast<std::size_t>(fields % 5));
      for (int i = 1; i <= items; ++i) t.table()->push(id * 1000 + i);
      for (int f = 0; f < fields; ++f) t.set("f" + std::to_string(f), id * 1000 + f);
      made.push_back({t, id, items, fields});
    };
    auto holds_what_it_was_given = [](const Made& m) {
      if (m.t.table()->size() != static_cast<std::size_t>(m.items + m.fields)) return false;
      for (int i = 1; i <= m.items; ++i)
        if (m.t.get(i) != Value(m.id * 1000 + i)) return false;
      for (int f = 0; f < m.fields; ++f)
        if (m.t.get("f" + std::to_string(f)) != Value(m.id * 1000 + f)) return false;
      return true;
    };
    for (int items : {0, 1, 3, 8, 20, 64, 130})
      for (int fields : {0, 1, 2, 3, 6, 13, 40, 70}) make(items, fields);
    for (const Made& m : made) ASSERT_TRUE(holds_what_it_was_given(m)) << m.items << " " << m.fields;
    for (std::size_t i = 0; i < made.size(); i += 2) made[i].t = Value();  // their blocks go back
    for (int items : {2, 9, 33})
      for (int fields : {1, 5, 21}) make(items, fields);
    for (const Made& m : made)
      if (!m.t.is_nil()) {
        ASSERT_TRUE(holds_what_it_was_given(m)) << m.items << " " << m.fields;
      }
  }
  c->release();
}

// A table of one key has two slots, one of them always empty: whatever was done to it, a lookup
// of a key it does not hold ends, and a second key grows it.
TEST(Table, ATableOfOneKeyFindsItAndEndsEveryMiss) {
  struct Case {
    const char* what;
    void (*change)(Value&);
    std::size_t size;
    std::vector<Value> held, missing;
  } cases[] = {
      {"made for one field",
       [](Value& t) {
         t = rec({{"a", 1}});
       },
       1,
       {"a"},
       {"b", 1, 2.5}},
      {"one set", [](Value& t) { t.set("a", 1); }, 1, {"a"}, {"b", 1}},
      {"a number key", [](Value& t) { t.set(7.5, 1); }, 1, {7.5}, {"a", 7, 8.5}},
      {"set, removed, another set",
       [](Value& t) { t.set("a", 1), t.set("a", Value()), t.set("b", 2); },
       1,
       {"b"},
       {"a", "c"}},
      {"set, removed, the same set",
       [](Value& t) { t.set("a", 1), t.set("a", Value()), t.set("a", 3); },
       1,
       {"a"},
       {"b"}},
      {"a second key", [](Value& t) { t.set("a", 1), t.set("b", 2); }, 2, {"a", "b"}, {"c", 1}},
      {"grown to many",
       [](Value& t) {
         for (int i = 0; i < 9; ++i) t.set("k" + std::to_string(i), i);
       },
       9,
       {"k0", "k8"},
       {"k9"}},
  };
  for (const Case& c : cases) {
    Context* ctx = Context::make(nullptr);
    {
      ContextScope in(ctx);
      Value t = Table::make();
      c.change(t);
      for (const Value& k : c.held) EXPECT_FALSE(t.get(k).is_nil()) << c.what << ": " << key_text(k);
      for (const Value& k : c.missing) EXPECT_TRUE(t.get(k).is_nil()) << c.what << ": " << key_text(k);
      EXPECT_EQ(t.table()->size(), c.size) << c.what;
    }
    ctx->release();
  }
}

// A string keeps its text whole, whatever its length and bytes: interned or not, made in a context
// or in none, it equals the same text made elsewhere and finds it as a key.
TEST(Value, AStringKeepsItsTextWholeAtEveryLength) {
  Context* c = Context::make(nullptr);
  for (std::size_t n : {0, 1, 7, 8, 15, 16, 17, 63, 64, 65, 200, 5000}) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text.push_back(i % 11 == 5 ? '\0' : static_cast<char>('a' + i % 26));
    const Value outside{std::string_view(text)};
    ContextScope in(c);
    const Value inside{std::string_view(text)};
    EXPECT_EQ(inside.str(), text) << n;
    EXPECT_EQ(outside.str(), text) << n;
    EXPECT_EQ(inside, outside) << n;
    EXPECT_EQ(std::strlen(inside.str().data() + inside.str().size()), 0u) << n;  // a NUL after the text
    const Value t = rec({{inside, n}});
    EXPECT_EQ(t.get(outside), Value(static_cast<double>(n))) << n;
  }
  c->release();
}

// Text from a pointer is remembered by its address, but never trusted: a buffer written again
// gives its new text, and a text longer than the interned ones is a string of its own.
TEST(Value, TextAtAnAddressIsCheckedAgainstWhatItHolds) {
  Context* c = Context::make(nullptr);
  {
    ContextScope in(c);
    char buf[80] = "count";
    const char* p = buf;
    const Value first = Value(p);
    EXPECT_EQ(Value(p).identity(), first.identity());  // the same string, interned once
    std::strcpy(buf, "count2");
    EXPECT_EQ(Value(p).str(), "count2");
    std::strcpy(buf, "cou");
    EXPECT_EQ(Value(p).str(), "cou");
    std::strcpy(buf, "count");
    EXPECT_EQ(Value(p).identity(), first.identity());
    std::memset(buf, 'x', 70);
    buf[70] = '\0';
    EXPECT_EQ(Value(p).str(), std::string(70, 'x'));
    EXPECT_EQ(rec({{"id", 1}}).get(Value::unshared("id")), Value(1));
  }
  c->release();
}

TEST(Values, SpillPastInlineCapacity) {
  Values v;
  for (int i = 0; i < 10; ++i) v.push_back(i);
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[9], Value(9));
  Values moved = std::move(v);
  EXPECT_EQ(moved[7], Value(7));
  Values copy = moved;
  EXPECT_EQ(copy[8], Value(8));
}

}  // namespace
}  // namespace gc
