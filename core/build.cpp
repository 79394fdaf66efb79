/*
 * Builds literal tables: items go in by position, keyed fields one at a time, and a refused key
 * throws.
 */
#include "core/build.h"

#include <string>

#include "core/keytext.h"

namespace gc {

static void put_fields(Table& t, std::initializer_list<Field> fields) {
  for (const Field& f : fields) {
    switch (t.add(f.key, f.value)) {
      case Table::Added::added: break;
      case Table::Added::duplicate: throw std::invalid_argument("duplicate key in a literal: " + key_text(f.key));
      case Table::Added::invalid: throw std::invalid_argument("invalid key in a literal");
    }
  }
}

Value rec(std::initializer_list<Field> fields) {
  const std::span<const Field> all(fields.begin(), fields.size());
  std::uint64_t id;
  if (Value made = Table::from_layout(all, id); !made.is_nil()) return made;
  Value out = Table::make(0, fields.size());
  put_fields(*out.table(), fields);
  // Reached only once put_fields succeeds, so a literal with a bad key throws before its layout is
  // kept.
  Table::keep_layout(out, all, id);
  return out;
}

Value rec(std::span<const Value> seq, std::initializer_list<Field> fields) {
  Value out = list_of(seq);
  // The sequence is already in place, so a field keyed 1 beside a non-nil first item throws as a
  // duplicate.
  put_fields(*out.table(), fields);
  return out;
}

// The items up to the first nil are pushed; from there on each is set at its index.
template <class Item>
static Value list_from(std::span<Item> items) {
  Value out = Table::make(items.size());
  Table& t = *out.table();
  std::size_t i = 0;
  // For const items std::move still copies, so both list_of overloads share this body.
  for (; i < items.size() && !items[i].is_nil(); ++i) t.push(std::move(items[i]));
  // For 7, nil, 9 the first loop stops at i = 1; here key 2 is set to nil and key 3 to 9.
  for (; i < items.size(); ++i) t.set(Value(static_cast<double>(i + 1)), std::move(items[i]));
  return out;
}

Value list_of(std::span<const Value> items) { return list_from(items); }

Value list_of(std::span<Value> items, Moved) { return list_from(items); }

}  // namespace gc
