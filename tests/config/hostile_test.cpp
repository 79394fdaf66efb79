// Every embedded function of every registered loader, called with hostile argument lists, must
// return a result or nothing: never crash, hang or throw. A function whose numbers are levels,
// counts, floors or times (bound as finite) must also never answer NaN or infinity, at any depth of
// its results. Run under the sanitizers in CI.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

#include "config/registry.h"
#include "core/build.h"
#include "core/json.h"
#include "tests/support/walk.h"
#include "tests/support/world.h"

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

// Where a result holds NaN or an infinity: "" when none does.
std::string non_finite_in(const Value& v, const std::string& at, std::unordered_set<const Table*>& seen) {
  if (v.is_number()) return std::isfinite(v.number()) ? "" : at;
  const Table* t = v.table();
  if (!t || !seen.insert(t).second) return "";
  for (const auto& [k, x] : t->sorted_pairs()) {
    std::string where = at + ".";
    if (k.is_string()) {
      where += k.str();
    } else {
      write_number(where, k.number());
    }
    if (std::string found = non_finite_in(x, where, seen); !found.empty()) return found;
  }
  return "";
}

std::string non_finite_in(const Values& results) {
  std::unordered_set<const Table*> seen;
  for (std::size_t i = 0; i < results.size(); ++i)
    if (std::string found = non_finite_in(results[i], "result " + std::to_string(i + 1), seen); !found.empty())
      return found;
  return "";
}

std::string shown(const std::vector<Value>& args) {
  std::string out;
  for (const Value& a : args) {
    if (!out.empty()) out += ", ";
    if (a.is_number()) {
      write_number(out, a.number());
    } else {
      out += kind_name(a.kind());
    }
  }
  return "(" + out + ")";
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
          Values out;
          EXPECT_NO_THROW(out = found.function.call(args));
          if (found.function.function()->finite_domain()) {
            const std::string at = non_finite_in(out);
            EXPECT_TRUE(at.empty()) << "NaN or infinity at " << at << " for " << shown(args);
          }
          ++calls;
        }
      }
    }
  }
  RecordProperty("calls", static_cast<int>(calls));
}

}  // namespace
}  // namespace gc
