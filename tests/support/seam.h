// docs/runtime.md as the tests read it: every owner with its path, method and field, and the
// stand-in world that hands out every object the page lists.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "standin/screens.h"

namespace gc::test {

struct Seam {
  std::map<std::string, std::string> paths;  // owner -> its path from g_global ("" for objects handed out)
  std::set<std::string> methods;             // "owner:name"
  std::map<std::string, std::set<std::string>> fields;
};

inline Seam documented() {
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

// A stand-in method's label ("owner:name") as the page names it: every screen's isInit is one entry.
inline std::string as_documented(std::string_view label) {
  const std::string_view owner = label.substr(0, label.find(':')), name = label.substr(label.find(':') + 1);
  return rt::is_screen_name(owner) && name == "isInit" ? "screen:isInit" : std::string(label);
}

// A world in which the stand-in hands out every object the page lists (a fighter, orbs, a worn orb,
// the guild and its beast pen, the strengthening levels) and the functions named are unlocked, so
// that the tables' functions reach as much of the runtime as they can.
inline std::string full_world(const std::set<std::string>& unlocked = {}) {
  std::string names;
  for (const std::string& name : unlocked) names += (names.empty() ? "\"" : ", \"") + name + "\"";
  return R"({
    "fighters": {"fighter": {"level": 10}},
    "spiritOrbs": [{"level": 1, "element": 1}],
    "wornOrbs": {"1": 2},
    "fiveElements": {"maxStrongLevel": 5},
    "faction": {"m_level": 1},
    "factionGrowBoss": {"1": {"cost": 1}},
    "unlocked": [)" +
         names + "]}";
}

}  // namespace gc::test
