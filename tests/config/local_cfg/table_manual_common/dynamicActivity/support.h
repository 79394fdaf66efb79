// A loaded world with the dynamic activity table at hand, and the manager's answer at a given moment.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/build.h"
#include "runtime/enums.h"
#include "tests/support/world.h"

namespace gc::test {

namespace DA = g_macro::DYNAMIC_ACTIVITY;

inline std::string world_path(const std::string& file) {
  return std::string(GAMECFG_SOURCE_DIR) + "/tests/config/local_cfg/table_manual_common/dynamicActivity/" + file;
}

class DynamicActivity : public ::testing::Test {
 protected:
  // The loader's n-th result (1-based); nil when the table did not load.
  Value results(std::size_t n) {
    const Values* r = w.tables().results("TableCommon_LoadDynamicActivity");
    return r ? (*r)[n - 1] : Value();
  }
  Value entry(double id) { return results(1).get("default").get(id); }
  Value server(double id) { return entry(id).get("serverCfg"); }
  Value client(double id) { return entry(id).get("activityCfg"); }

  // Sets the present moment and the server's opening day through the world sections.
  void at(const std::string& now, const std::string& open_day = "2017-01-01") {
    const rt::Read read =
        w.standin().configure_json(R"({"now": ")" + now + R"(", "serverOpenDay": ")" + open_day + R"("})");
    ASSERT_TRUE(read) << read.why();
  }
  // What the manager gives for a type: nil for nothing.
  Value config(int type) { return call_method(w.standin().root().get("m_DAMgr"), "getActivityConfig", type).first(); }

  test::World w;
};

}  // namespace gc::test
