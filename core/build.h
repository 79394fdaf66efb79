// Literal builders: a row of data is one line.
//
//   list(1, 2, 3)                              keys 1..3, positional only
//   rec({{"typeID", 203002041}, {"count", 5}})   explicit keys, strings or numbers
//
// Positional and keyed items never mix in one builder, so a brace can never silently mean
// something else. A duplicate key in a record is a programming error and throws at load.
#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>

#include "core/value.h"

namespace gc {

// A record or map from explicit keys.
Value rec(std::initializer_list<Field> fields);
// A table holding a sequence and explicit keys beside it.
Value rec(std::span<const Value> seq, std::initializer_list<Field> fields);

// A sequence from a span; a nil item leaves a gap (its key is absent).
Value list_of(std::span<const Value> items);
// The same, moving the items out of the span.
struct Moved {};
Value list_of(std::span<Value> items, Moved);

template <class... A>
Value list(A&&... items) {
  if constexpr (sizeof...(A) == 0) {
    return Table::make();
  } else {
    Value pack[] = {Value(std::forward<A>(items))...};
    return list_of(std::span<Value>(pack), Moved{});
  }
}

// A sequence of n items made by f(i) for i = 1..n.
template <class F>
Value list_n(int n, F&& f) {
  Value t = Table::make(n > 0 ? static_cast<std::size_t>(n) : 0);
  Table& tab = *t.table();
  for (int i = 1; i <= n; ++i) {
    Value v(f(i));
    // Pushed while no nil has left a gap before it, else set at its index.
    if (tab.length() == static_cast<std::size_t>(i - 1)) {
      tab.push(std::move(v));
    } else {
      tab.set(Value(i), std::move(v));
    }
  }
  return t;
}

}  // namespace gc
