#include "core/build.h"

#include <string>

namespace gc {

static void put_fields(Table& t, std::initializer_list<Field> fields) {
  for (const Field& f : fields) {
    if (!t.get(f.key).is_nil()) {
      std::string k = f.key.is_string() ? std::string(f.key.str()) : std::to_string(f.key.number_or(0));
      throw std::invalid_argument("duplicate key in a literal: " + k);
    }
    if (!t.set(f.key, f.value)) throw std::invalid_argument("invalid key in a literal");
  }
}

Value rec(std::initializer_list<Field> fields) {
  Value out = Table::make(0, fields.size());
  put_fields(*out.table(), fields);
  return out;
}

Value rec(std::span<const Value> seq, std::initializer_list<Field> fields) {
  Value out = list_of(seq);
  put_fields(*out.table(), fields);
  return out;
}

Value list_of(std::span<const Value> items) {
  Value out = Table::make(items.size());
  Table& t = *out.table();
  for (std::size_t i = 0; i < items.size(); ++i) t.set(Value(static_cast<double>(i + 1)), items[i]);
  return out;
}

}  // namespace gc
