/*
 * Turns world-file keys into numbers and reports what is wrong as a Read. world_key decides which
 * number a key means, and both one_spelling and id_list rest on it.
 */
#include "standin/world_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "core/json.h"
#include "core/keytext.h"

namespace gc::rt {

const std::string& Read::why() const noexcept {
  // Static, so the reference returned for a successful Read outlives the call.
  static const std::string none;
  return why_ ? *why_ : none;
}

Read fail(std::string why) {
  Read r;
  r.why_ = std::move(why);
  return r;
}

std::string named(const Value& key) { return key.is_string() ? "\"" + key_text(key) + "\"" : key_text(key); }

bool is_object(const Value& v) noexcept { return v.is_table() && v.table()->length() == 0; }

bool is_list(const Value& v) noexcept { return v.is_table() && v.table()->is_sequence(); }

Value world_key(const Value& key, const Value& members) {
  if (key.is_number()) return key;
  if (!key.is_string()) return Value();
  std::string_view text = key.str();
  // Drops one '#' only: "#12" gives 12, while "##12" fails as a number and is tried as a member
  // name.
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  // A number as JSON writes one: no blanks, no sign but '-', no hexadecimal.
  double d = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  // "12x" stops short of the end; "inf" fails the first-character test and "-inf" the isfinite
  // one.
  if (!text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(d) &&
      (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
    return Value(d);
  Value member = members.get(key);
  return member.is_number() ? member : Value();
}

std::string as_written(const Value& key) {
  if (!key.is_number() && !key.is_string()) return key_text(key);
  std::string text;
  write_json_string(text, json_key_text(key));
  return text;
}

Read one_spelling(const Value& table, const Value& members, std::string_view what) {
  std::map<double, Value> seen;
  for (const auto& [k, x] : table.table()->sorted_pairs()) {
    const Value n = world_key(k, members);
    // Passed over here; each_keyed reports such keys afterwards.
    if (!n.is_number()) continue;
    // emplace keeps the entry already there, so at->second is the earlier spelling and k the
    // clashing one.
    const auto [at, fresh] = seen.emplace(n.number() == 0 ? 0.0 : n.number(), k);
    if (!fresh)
      return fail(as_written(at->second) + " and " + as_written(k) + " are one " + std::string(what) + " (" +
                  key_text(n) + ")");
  }
  return {};
}

Read id_list(const Value& v, std::string_view want, std::string_view id, std::vector<double>& ids,
             const Value& members) {
  if (!is_list(v)) return fail("must be " + std::string(want));
  // A non-list leaves ids untouched, but a bad item leaves those read before it. Duplicates are
  // kept, in list order.
  ids.clear();
  for (const Value& x : v.table()->sequence()) {
    const Value n = world_key(x, members);
    if (!n.is_number()) return fail(named(x) + " is no " + std::string(id));
    ids.push_back(n.number());
  }
  return {};
}

}  // namespace gc::rt
