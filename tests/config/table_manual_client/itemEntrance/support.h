// A loaded world with the item source table at hand, and the calls a go action made in a form that
// reads well in a failure: "name [args as JSON]".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/table_manual_client/itemEntrance.h"
#include "core/build.h"
#include "core/json.h"
#include "runtime/enums.h"
#include "runtime/strings.h"
#include "standin/screens.h"
#include "tests/support/calls.h"
#include "tests/support/world.h"

namespace gc::test {

class EntranceTable : public ::testing::Test {
 protected:
  test::World w;
  rt::StandIn& s = w.standin();
  Value table = w.lookup("Table_LoadItemEntrance");

  Value record(double id) const { return table.get("entrance").get(id); }

  // The calls recorded since the last clear, oldest first.
  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    for (const rt::CallRecord& c : s.calls()) {
      Value list = Table::make();
      for (const Value& a : c.args) list.table()->push(a);
      out.push_back(call_text(c.name, list));
    }
    return out;
  }
  // Runs a record's go action with the go parameters; the calls it made.
  std::vector<std::string> go(double id, const Value& params = Value()) {
    s.clear_calls();
    record(id).get("specialGoFunc")(params);
    return calls();
  }
  // Sends the player to a record as the client does; the calls that made.
  std::vector<std::string> go_to(double id, const Value& params = Value()) {
    s.clear_calls();
    cfg::go_to_entrance(table, id, params);
    return calls();
  }
};

}  // namespace gc::test
