// Every embedded function of every registered loader, called with hostile argument lists, must
// return a result or nothing: never crash, hang or throw. Run under the sanitizers in CI.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "config/registry.h"
#include "tests/support/world.h"
#include "core/build.h"
#include "tests/support/walk.h"

namespace gc {
namespace {

std::vector<std::vector<Value>> hostile_argument_lists(const Value& self, const Value& role) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<Value> odd = {Value(),
                            Value(false),
                            Value(true),
                            Value(NAN),
                            Value(inf),
                            Value(-inf),
                            Value(0),
                            Value(-1),
                            Value(-0.5),
                            Value(1e300),
                            Value(-1e300),
                            Value(2147483648.0),
                            Value(""),
                            Value("1"),
                            Table::make(),
                            list(1, 2, 3),
                            rec({{"level", -5}, {1, Value("x")}}),
                            list(Table::make()),
                            self,
                            role};
  std::vector<std::vector<Value>> lists = {{}};
  for (const Value& v : odd) {
    lists.push_back({v});
    lists.push_back({v, v});
    lists.push_back({v, v, v, v, v});
    lists.push_back({Value(100), v});
    lists.push_back({v, Value(100)});
    lists.push_back({self, v});
  }
  return lists;
}

TEST(Hostile, EveryEmbeddedFunctionIsTotal) {
  test::World w;
  Value role = w.standin().make_role(1, 1);
  std::size_t calls = 0;
  for (const rt::Module& m : cfg::registry()) {
    // Each module's own results: two modules may define one loader name, and both are covered.
    if (m.kind != rt::ModuleKind::loader) continue;
    const Values results = m.load();
    for (const Value& result : results) {
      for (const test::FoundFunction& found : test::functions_in(result)) {
        for (const auto& args : hostile_argument_lists(found.holder, role)) {
          SCOPED_TRACE(std::string(m.name) + " " + found.path);
          EXPECT_NO_THROW(found.function.call(args));
          ++calls;
        }
      }
    }
  }
  RecordProperty("calls", static_cast<int>(calls));
}

}  // namespace
}  // namespace gc
