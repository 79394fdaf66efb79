// docs/runtime.md is the list of what the tables call of the runtime; the stand-in provides exactly
// that list (here), and the tables call nothing else (tests/config/hostile_test.cpp), so none of
// the three can drift from the others.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "standin/screens.h"
#include "standin/world.h"
#include "tests/support/seam.h"

namespace gc {
namespace {

// A stand-in with every object it can hand out made, every screen among them, and the treasure
// vault's stages kept as a runtime keeps a table of its own.
struct Provided {
  rt::StandInWorld w{test::full_world()};
  Provided() {
    EXPECT_TRUE(w.ok()) << w.error();
    rt::table_at(w.g_global().get("m_tableMgr"), "m_treasureRaid").set("m_table", Table::make());
    for (std::string_view name : rt::screen_names())
      call_method(w.g_global().get("m_layerMgr"), "queryLayerByName", Value(name));
  }
  std::set<std::string> methods() {
    std::set<std::string> out;
    for (const std::string& label : w.standin().methods()) out.insert(test::as_documented(label));
    return out;
  }
};

Value at_path(const Value& g_global, const std::string& path) {
  Value v = g_global;
  std::size_t start = path.find('.');
  while (start != std::string::npos) {
    std::size_t end = path.find('.', start + 1);
    v = v.get(Value(path.substr(start + 1, end == std::string::npos ? end : end - start - 1)));
    start = end;
  }
  return v;
}

TEST(Seam, TheStandInProvidesExactlyTheDocumentedMethods) {
  test::Seam doc = test::documented();
  ASSERT_GT(doc.methods.size(), 30u);
  Provided p;
  std::set<std::string> have = p.methods();
  for (const std::string& m : doc.methods) EXPECT_TRUE(have.count(m)) << "documented, not provided: " << m;
  for (const std::string& m : have) EXPECT_TRUE(doc.methods.count(m)) << "provided, not documented: " << m;
}

TEST(Seam, EveryObjectHoldsExactlyTheDocumentedFields) {
  test::Seam doc = test::documented();
  Provided p;
  for (const auto& place : doc.paths) {
    const std::string& owner = place.first;
    const std::string& path = place.second;
    if (path.rfind("g_global", 0) != 0) continue;  // handed out, or not the runtime's object
    Value obj = at_path(p.w.g_global(), path);
    ASSERT_TRUE(obj.is_table()) << path;
    const std::set<std::string>& fields = doc.fields[owner];
    for (const std::string& f : fields)
      EXPECT_FALSE(obj.get(Value(f)).is_nil()) << "documented, not provided: " << path << "." << f;
    // Plain values are fields and must be listed; tables are objects, state or loaded tables.
    obj.table()->each([&](const Value& k, const Value& v) {
      if (v.is_function() || v.is_table()) return;
      std::string key = k.is_string() ? std::string(k.str()) : "#number";
      EXPECT_TRUE(fields.count(key)) << "provided, not documented: " << path << "." << key;
    });
  }
}

}  // namespace
}  // namespace gc
