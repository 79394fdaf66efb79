// Finds every embedded function inside a value, with the key path that reaches it.
#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/value.h"

namespace gc::test {

struct FoundFunction {
  std::string path;
  Value function;
  Value holder;  // the table that holds it (what `@self` passes)
};

inline void collect_functions(const Value& v, const std::string& path, const Value& holder,
                              std::vector<FoundFunction>& out, std::unordered_set<const void*>& seen) {
  if (v.is_function()) {
    if (seen.insert(v.identity()).second) out.push_back({path, v, holder});
    return;
  }
  const Table* t = v.table();
  if (!t || !seen.insert(t).second) return;
  for (const auto& [k, x] : t->sorted_pairs()) {
    std::string key = k.is_string() ? std::string(k.str()) : std::to_string(static_cast<long long>(k.number()));
    collect_functions(x, path.empty() ? key : path + "." + key, v, out, seen);
  }
}

inline std::vector<FoundFunction> functions_in(const Value& root) {
  std::vector<FoundFunction> out;
  std::unordered_set<const void*> seen;
  collect_functions(root, "", root, out, seen);
  return out;
}

}  // namespace gc::test
