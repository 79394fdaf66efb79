// A recorded call as the tests compare it: its name and its arguments as compact JSON.
#pragma once

#include <string>
#include <utility>

#include "core/json.h"
#include "core/value.h"

namespace gc::test {

inline std::string call_text(const std::string& name, const Value& args) {
  return name + " " + to_json(args, {.pretty = false});
}

// One expected call: call("NewForge:isInit"), call("m_marry:canShowSkillDot", 3).
template <class... A>
std::string call(const std::string& name, A&&... args) {
  Value list = Table::make();
  (list.table()->push(Value(std::forward<A>(args))), ...);
  return call_text(name, list);
}

}  // namespace gc::test
