// docs/runtime.md is the list of what the tables call of the runtime; the stand-in provides
// exactly that list, so neither can drift from the other.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "standin/screens.h"
#include "standin/world.h"

namespace gc {
namespace {

struct Seam {
  std::map<std::string, std::string> paths;  // owner -> its path from g_global ("" for objects handed out)
  std::set<std::string> methods;             // "owner:name"
  std::map<std::string, std::set<std::string>> fields;
};

Seam documented() {
  Seam s;
  std::ifstream in(GAMECFG_SOURCE_DIR "/docs/runtime.md");
  EXPECT_TRUE(in) << "docs/runtime.md";
  const std::regex heading(R"(^## `(\w+)`(?: at `([\w.]+)`)?)");
  const std::regex entry(R"(^- `(\w+)([:.])(\w+))");
  std::string owner, line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, heading)) {
      owner = m[1];
      s.paths[owner] = m[2];
    } else if (std::regex_search(line, m, entry)) {
      if (m[2] == ":") {
        s.methods.insert(m[1].str() + ":" + m[3].str());
      } else {
        EXPECT_EQ(m[1], owner) << "a field listed under another owner: " << line;
        s.fields[owner].insert(m[3]);
      }
    }
  }
  return s;
}

// A stand-in with every object it can hand out made: a fighter, orbs, a worn orb, the guild and
// its beast pen, the strengthening levels, and every screen.
struct Provided {
  rt::StandInWorld w{R"({
    "fighters": {"fighter": {"level": 10}},
    "spiritOrbs": [{"level": 1, "element": 1}],
    "wornOrbs": {"1": 2},
    "fiveElements": {"maxStrongLevel": 5},
    "faction": {"m_level": 1},
    "factionGrowBoss": {"1": {"cost": 1}}
  })"};
  Provided() {
    EXPECT_TRUE(w.ok()) << w.error();
    for (std::string_view name : rt::screen_names())
      call_method(w.g_global().get("m_layerMgr"), "queryLayerByName", Value(name));
  }
  // The methods as the page names them: every screen's isInit is one entry.
  std::set<std::string> methods() {
    std::set<std::string> out;
    for (const std::string& label : w.standin().methods()) {
      std::string owner = label.substr(0, label.find(':')), name = label.substr(label.find(':') + 1);
      out.insert(rt::is_screen_name(owner) && name == "isInit" ? "screen:isInit" : label);
    }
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
  Seam doc = documented();
  ASSERT_GT(doc.methods.size(), 30u);
  Provided p;
  std::set<std::string> have = p.methods();
  for (const std::string& m : doc.methods) EXPECT_TRUE(have.count(m)) << "documented, not provided: " << m;
  for (const std::string& m : have) EXPECT_TRUE(doc.methods.count(m)) << "provided, not documented: " << m;
}

TEST(Seam, EveryObjectHoldsExactlyTheDocumentedFields) {
  Seam doc = documented();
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
