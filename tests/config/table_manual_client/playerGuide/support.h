// A loaded world and the calls the embedded functions made on the runtime, in a form that reads
// well in a failure: "name [args as JSON]". Shared by the guidance tables' tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build.h"
#include "core/json.h"
#include "runtime/enums.h"
#include "standin/guide.h"
#include "standin/screens.h"
#include "tests/support/calls.h"
#include "tests/support/world.h"

namespace gc::test {

using Calls = std::vector<std::string>;

class GuidanceWorld : public ::testing::Test {
 protected:
  test::World w;
  rt::StandIn& s = w.standin();

  // The calls recorded since the last clear, oldest first.
  Calls calls() const {
    Calls out;
    for (const rt::CallRecord& c : s.calls()) {
      Value list = Table::make();
      for (const Value& a : c.args) list.table()->push(a);
      out.push_back(c.name + " " + to_json(list, {.pretty = false}));
    }
    return out;
  }
  // Opens a screen as the runtime does, with screen-open parameters.
  void show(const char* screen, const Value& params = Value()) {
    call_method(s.root().get("m_activityMgr"), "showLayerByName", screen, params);
  }
  void close(const char* screen) { call_method(s.root().get("m_activityMgr"), "closeLayerByName", screen); }
  // Keeps a table under a handle of the table manager, as if its loader had run.
  void keep(const char* handle, Value table) {
    s.root().get("m_tableMgr").set(handle, rec({{"m_table", std::move(table)}}));
  }
};

}  // namespace gc::test
