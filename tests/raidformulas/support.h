// Small readers for the shapes the dungeon formula table returns.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "config/world.h"
#include "core/build.h"

namespace gc::test {

// A drop row (or any list of numbers) as a vector; a value that is no sequence gives nothing.
inline std::optional<std::vector<double>> numbers(const Value& v) {
  const Table* t = v.table();
  if (!t || t->size() != t->length()) return std::nullopt;
  std::vector<double> out;
  for (const Value& x : t->sequence()) {
    if (!x.is_number()) return std::nullopt;
    out.push_back(x.number());
  }
  return out;
}

// A drop row list as rows of ids; nothing when the value is not a list of rows.
inline std::optional<std::vector<std::vector<double>>> rows(const Value& v) {
  const Table* t = v.table();
  if (!t || t->size() != t->length()) return std::nullopt;
  std::vector<std::vector<double>> out;
  for (const Value& row : t->sequence()) {
    auto ids = numbers(row);
    if (!ids) return std::nullopt;
    out.push_back(*ids);
  }
  return out;
}

// Roles of the stand-in runtime with the given levels, as awardRoles.
inline Value award_roles(rt::StandIn& s, std::initializer_list<double> levels) {
  Value roles = Table::make();
  double id = 1;
  for (double level : levels) roles.table()->push(s.make_role(level, id++));
  return roles;
}

}  // namespace gc::test
