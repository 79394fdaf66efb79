// Every embedded function of every module, called with hostile argument lists, must return a
// result or nothing: never crash, hang or throw. A function whose numbers are levels,
// counts, floors or times (bound as finite) must also never answer NaN or infinity, at any depth of
// its results. Run under the sanitizers in CI. The same sweep records what the tables call of the
// runtime, which docs/runtime.md must list.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <unordered_set>

#include "config/registry.h"
#include "core/build.h"
#include "core/json.h"
#include "tests/support/seam.h"
#include "tests/support/walk.h"
#include "tests/support/world.h"

namespace gc {
namespace {

std::vector<std::vector<Value>> hostile_argument_lists(const Value& self, const Value& role, const Value& fighter) {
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
                            role,
                            fighter};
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

// Calls every embedded function the modules make (each loader's results, the functions of the
// globals the other modules install) with every hostile argument list, in a world that hands out
// every object of the runtime with every screen open, and runs each chunk as the server would;
// `each(found, args, results)` sees every call.
template <class Each>
void sweep(test::World& w, Each&& each) {
  ASSERT_TRUE(w.ok()) << w.error();
  const Value role = w.standin().make_role(1, 1, "m_role");
  const Value fighter = w.g_global().get("m_fighters").get("fighter");
  for (const rt::Module& m : cfg::registry()) {
    // Each module's own results: two modules may define one loader name, and both are covered.
    Values roots;
    if (m.kind == rt::ModuleKind::loader) {
      roots = m.load();
    } else if (m.kind == rt::ModuleKind::chunk) {
      m.install(w.env());
    } else if (m.kind != rt::ModuleKind::strings) {
      roots = Values{w.env().global(m.name)};
    }
    for (const Value& root : roots) {
      for (const test::FoundFunction& found : test::functions_in(root)) {
        for (const auto& args : hostile_argument_lists(found.holder, role, fighter)) {
          SCOPED_TRACE(std::string(m.name) + " " + found.path);
          Values out;
          EXPECT_NO_THROW(out = found.function.call(args));
          each(found, args, out);
        }
      }
    }
  }
}

TEST(Hostile, EveryEmbeddedFunctionIsTotal) {
  test::World w(test::full_world());
  std::size_t calls = 0;
  sweep(w, [&](const test::FoundFunction& found, const std::vector<Value>& args, const Values& out) {
    if (found.function.function()->finite_domain()) {
      const std::string at = non_finite_in(out);
      EXPECT_TRUE(at.empty()) << "NaN or infinity at " << at << " for " << shown(args);
    }
    ++calls;
  });
  RecordProperty("calls", static_cast<int>(calls));
}

// What the tables call of the runtime over the whole sweep (and their load) is on docs/runtime.md:
// every method, and every table they ask of g_global:getTableConfig (a loaded table's handle, or
// a table the page lists under m_tableMgr), so that the page cannot fall behind the tables. The
// sweep reaches further in a world that says yes: it runs again with every function unlocked that
// the first run asked of m_functionMgr; then every screen that the tables open, or whose pages
// their records name for the runtime to open, is opened on that page (the guide's steps read it),
// and every function is called once more without arguments. A field the tables read (a fighter's
// m_typeID) is not a call, and only the page lists it.
TEST(Hostile, EveryRuntimeCallOfTheTablesIsDocumented) {
  std::set<std::string> called, asked, unlock;
  std::map<std::string, std::vector<Value>> opened;  // showLayerByName's arguments, by their JSON
  auto take_calls = [&](rt::StandIn& s) {
    for (const rt::CallRecord& c : s.calls()) {
      called.insert(test::as_documented(c.name));
      const Value first = c.args.empty() ? Value() : c.args[0];
      if (c.name == "g_global:getTableConfig" && first.is_string()) asked.insert(std::string(first.str()));
      if (c.name == "m_functionMgr:checkCfgUnLockByName" && first.is_string()) unlock.insert(std::string(first.str()));
      if (c.name == "m_activityMgr:showLayerByName") {
        std::vector<Value> args(c.args.begin(), c.args.end());
        opened.emplace(to_json(list_of(args), {false}), std::move(args));
      }
    }
    s.clear_calls();
  };
  {
    test::World first(test::full_world());
    sweep(first,
          [&](const test::FoundFunction&, const std::vector<Value>&, const Values&) { take_calls(first.standin()); });
  }
  test::World w(test::full_world(unlock));
  std::vector<Value> functions;
  std::unordered_set<const void*> seen;
  sweep(w, [&](const test::FoundFunction& found, const std::vector<Value>&, const Values&) {
    if (seen.insert(found.function.identity()).second) functions.push_back(found.function);
    take_calls(w.standin());
  });
  // The runtime opens screens from the tables' data too: a record naming a `layer` and its pages.
  std::unordered_set<const Table*> walked;
  auto pages_named = [&](auto& self, const Value& v) -> void {
    const Table* t = v.table();
    if (!t || !walked.insert(t).second) return;
    if (Value layer = v.get("layer"); layer.is_string()) {
      std::vector<Value> args{layer, rec({{"pageIndex", v.get("pageIndex")}, {"secPageIndex", v.get("secPageIndex")}})};
      opened.emplace(to_json(list_of(args), {false}), std::move(args));
    }
    for (const auto& [k, x] : t->sorted_pairs()) self(self, x);
  };
  std::vector<Values> data;  // held while walked, so that no table walked is freed and its place reused
  for (const rt::Module& m : cfg::registry())
    if (m.kind == rt::ModuleKind::loader)
      for (const Value& result : data.emplace_back(m.load())) pages_named(pages_named, result);
  const Value activities = w.g_global().get("m_activityMgr");
  for (const auto& [json, args] : opened) {
    std::vector<Value> with_self{activities};
    with_self.insert(with_self.end(), args.begin(), args.end());
    activities.get("showLayerByName").call(with_self);
    for (const Value& f : functions) f.call({});
    take_calls(w.standin());
  }
  ASSERT_FALSE(opened.empty());  // the sweep reaches the runtime
  test::Seam doc = test::documented();
  for (const std::string& m : called)
    EXPECT_TRUE(doc.methods.count(m)) << "called by the tables, not documented: " << m;
  std::set<std::string> loaded;
  for (const rt::Module& m : cfg::registry())
    if (!m.handle.empty()) loaded.insert(std::string(m.handle));
  for (const std::string& handle : asked)
    EXPECT_TRUE(loaded.count(handle) ||
                (doc.paths[handle] == "g_global.m_tableMgr." + handle && doc.fields[handle].count("m_table")))
        << "asked of g_global:getTableConfig, not documented: " << handle;
}

}  // namespace
}  // namespace gc
