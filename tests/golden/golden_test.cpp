// Every loader's dump and every assigned global table, compared byte for byte with the checked-in dumps,
// so that no table changes unnoticed. `scripts/golden` writes them anew after an intended change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/tool.h"

namespace gc::test {
namespace {

namespace fs = std::filesystem;

const fs::path dumps = fs::path(GAMECFG_SOURCE_DIR) / "tests/golden/dumps";

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Name to dump: a loader by its module path, a global table by its own name.
std::set<std::string> golden_names() {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dumps))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.insert(fs::relative(entry.path(), dumps).replace_extension().generic_string());
  return names;
}

TEST(Golden, EveryLoaderAndGlobalTableHasADump) {
  const ToolRun r = run_tool({"list"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::set<std::string> listed;
  const Value all = json_of(r);
  for (const Value& e : all.table()->sequence()) {
    if (e.get("kind") == Value("loader")) listed.insert(std::string(e.get("module").str()));
    // The runtime's own globals are no module's tables.
    if (e.get("kind") == Value("global table") && e.get("module") != Value("runtime"))
      listed.insert(std::string(e.get("name").str()));
  }
  EXPECT_EQ(golden_names(), listed) << "run scripts/golden and review the diff";
}

TEST(Golden, DumpsAreAsCheckedIn) {
  for (const std::string& name : golden_names()) {
    const ToolRun r = run_shell("env $(env | sed -n 's/^\\(GAMECFG_[A-Z_]*\\)=.*/-u \\1/p') " +
                                shell_quote(GAMECFG_BINARY) + " dump " + shell_quote(name));
    ASSERT_EQ(r.code, 0) << name << ": " << r.err;
    EXPECT_TRUE(r.out == read_file(dumps / (name + ".json")))
        << name << " differs from its golden dump; run scripts/golden and review the diff";
  }
}

}  // namespace
}  // namespace gc::test
