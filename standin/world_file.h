// The readers of a world file's sections, so that every section reads its keys and says what is
// wrong alike. The stand-in writes a failed section as `world section "X": <why>`; the why names the
// key at fault as `named` writes it ("Role" in quotes, 7 as itself) and says what it must be:
//
//   <key> must be <what it must be>    a value of the wrong kind
//   <key> is no <what it must be>      a key that names nothing here
//   must be <what it must be>          the section itself of the wrong kind
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bind.h"
#include "core/value.h"

namespace gc::rt {

// What reading a section (or a part of one) came to: read, or failed with the reason.
class [[nodiscard]] Read {
 public:
  Read() = default;  // read
  explicit operator bool() const noexcept { return !why_; }
  // The reason; empty while read.
  const std::string& why() const noexcept;

 private:
  friend Read fail(std::string why);
  std::optional<std::string> why_;
};

Read fail(std::string why);

// A key as a reason names it: a string in quotes, a number in its shortest form ("7", "2.5").
std::string named(const Value& key);

// A table without a list part (the empty table too): what a world file writes as {...}.
bool is_object(const Value& v) noexcept;
// A table that is all list part (the empty table too): what a world file writes as [...].
bool is_list(const Value& v) noexcept;

// A whole number from `lo` to `hi`; nothing for any other value.
template <class I>
std::optional<I> whole_in(const Value& v, I lo, I hi) noexcept {
  return whole_number<I>(v, lo, hi);
}

// Every entry of an object in key order, as each(key, value) -> Read, stopping at the first that
// fails; "must be <want>" for anything but a table. A table with keys 1..n passes too ({"#1": 5}
// reads as [5]), so that each key is judged and the one at fault named.
template <class Each>
Read each_entry(const Value& v, std::string_view want, Each each) {
  if (!v.is_table()) return fail("must be " + std::string(want));
  for (const auto& [k, x] : v.table()->sorted_pairs())
    if (Read r = each(k, x); !r) return r;
  return {};
}

// A key as a world file writes it: a number, a number in a string ("12", "#12") or, where
// `members` is an enumeration table, a member name; nil when it is none of these.
Value world_key(const Value& key, const Value& members = Value());

// A key as the world file writes it, in quotes, where `named` would not tell "12" from "#12":
// "12", "#12", "~#x".
std::string as_written(const Value& key);

// Two keys of a table that world_key reads as one number ("12" and "#12", 12 and its member name)
// fail as "<one> and <other> are one <what> (12)", both written as the file writes them.
Read one_spelling(const Value& table, const Value& members, std::string_view what);

// The entries of an object keyed by an enumeration's members (or numbers, see world_key), as
// each(number, value) -> Read; a key that is neither reads "is no <member>", a value that fails
// `ok` "<key> must be <want>", two keys of one number as one_spelling says.
template <class Ok, class Each>
Read each_keyed(const Value& v, const Value& members, std::string_view member, Ok ok, std::string_view want,
                Each each) {
  if (v.is_table())
    if (Read r = one_spelling(v, members, member); !r) return r;
  return each_entry(v, "an object from " + std::string(member) + " to " + std::string(want),
                    [&](const Value& k, const Value& x) -> Read {
                      const Value key = world_key(k, members);
                      if (key.is_nil()) return fail(named(k) + " is no " + std::string(member));
                      if (!ok(x)) return fail(named(k) + " must be " + std::string(want));
                      return each(key.number(), x);
                    });
}

// The ids of a list (each a key as world_key reads it) into `ids`; "must be <want>" for anything but
// a list, "<item> is no <id>" for an item that is none.
Read id_list(const Value& v, std::string_view want, std::string_view id, std::vector<double>& ids,
             const Value& members = Value());

}  // namespace gc::rt
