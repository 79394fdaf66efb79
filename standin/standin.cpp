/*
 * Builds the `g_global` object that the tables call, then lets a world file reshape it section by
 * section. The constructor defines the default managers and player, registers the core sections
 * and only then installs the further parts, which need the player and may replace core methods.
 * Methods are defined through method(), which wraps a body so that the call is recorded before the
 * body runs. configure() hands each world entry to the handler registered under its name; handlers
 * check their input and write into state that the methods read when called.
 */
#include "standin/standin.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "config/registry.h"
#include "core/bind.h"
#include "core/build.h"
#include "core/json.h"
#include "runtime/strings.h"

namespace gc::rt {

namespace {

// Every message id goes in twice: as a key of gstr_msg_tip leading to its text, and as a global of
// the same name holding the number. Both come from one S(id, text) entry in msg_tip.def, so they
// cannot drift apart.
void install_msg_tips(Env& env) {
  Value t = Table::make();
#define S(id, text)                   \
  t.set(Value(int{id}), Value(text)); \
  env.set_global(#id, Value(int{id}));
#include "runtime/msg_tip.def"
#undef S
  env.set_global("gstr_msg_tip", t);
}

// The tables a world gives the table manager, {handle: {"m_table": table}}: only under a handle
// that neither a module's loader nor the stand-in itself fills (the treasure vault's m_treasureRaid).
Read read_table_handles(const Value& mgr, const Value& v) {
  // Entries are only checked here; the g_global section stores the tables once its whole check has
  // passed.
  return each_entry(v, "an object from table handle to {\"m_table\": table}",
                    [&](const Value& h, const Value& x) -> Read {
                      if (!h.is_string()) return fail(named(h) + " is no table handle (a string)");
                      // A loader module's handle is looked up in the registry, not in the manager,
                      // so it is refused whether or not that module has been loaded yet.
                      for (const Module& m : cfg::registry())
                        if (m.kind == ModuleKind::loader && m.handle == h.str())
                          return fail(named(h) + " is the table of module \"" + std::string(m.path) + "\" (" +
                                      std::string(m.name) + ") and cannot be given");
                      const Value present = mgr.get(h);
                      if (present.is_function())
                        return fail(named(h) + " is a method of the runtime and cannot be set");
                      if (!present.is_nil())
                        return fail(named(h) + " is a part the runtime provides and cannot be replaced");
                      if (!x.is_table()) return fail(named(h) + " must be {\"m_table\": table}");
                      // Only m_table is copied into the manager, so without this check any other
                      // key would vanish unnoticed.
                      for (const auto& [k, t] : x.table()->sorted_pairs())
                        if (!(k == Value("m_table")))
                          return fail(named(h) + ": " + named(k) + " is no field of a table handle (m_table)");
                      if (!x.get("m_table").is_table()) return fail(named(h) + ".m_table must be a table");
                      return {};
                    });
}

// The text of the top-level "seed" member's number in a world file that reads, as written; nothing
// where there is none or its value is no number.
std::optional<std::string> seed_token(std::string_view text) {
  // Nesting depth outside strings. In {"a":{"seed":1},"seed":7} the first "seed" is met at depth 2
  // and passed over, the second at depth 1, giving "7".
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') --depth;
    if (c != '"') continue;
    const std::size_t start = i;
    // Runs to the closing quote, so braces inside a string never change the depth; the extra step
    // past a backslash keeps an escaped quote from ending the string early.
    for (++i; i < text.size() && text[i] != '"'; ++i)
      if (text[i] == '\\') ++i;
    if (depth != 1) continue;
    std::size_t colon = text.find_first_not_of(" \t\r\n", i + 1);
    if (colon == std::string_view::npos || text[colon] != ':') continue;  // a value, not a key
    // The key is compared after JSON decoding, so one spelled with escapes still matches.
    const std::optional<Value> key = parse_json(text.substr(start, i + 1 - start));
    if (!key || !(*key == Value("seed"))) continue;
    const std::size_t from = text.find_first_not_of(" \t\r\n", colon + 1);
    if (from == std::string_view::npos || !(text[from] == '-' || std::isdigit(static_cast<unsigned char>(text[from]))))
      return std::nullopt;
    // Takes the whole run of characters a JSON number can hold, so "1e3" comes back complete and
    // the seed section can refuse it instead of reading a 1.
    const std::size_t to = text.find_first_not_of("0123456789+-.eE", from);
    return std::string(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
  }
  return std::nullopt;
}

}  // namespace

StandIn::StandIn(Env& env, Recording recording)
    : env_(env),
      g_global_(Table::make()),
      recording_(recording == Recording::on),
      activities_(Table::make()),
      parts_(Table::make()) {
  ContextScope in(env_.context());  // its methods and keys belong to the environment
  install_msg_tips(env_);
  const Value& g = g_global_;
  // Plain numbers like these two may be replaced by the g_global section, which refuses only
  // methods and tables.
  g.set("m_worldMaxLevel", 0);
  g.set("m_lastLoginCount", 0);
  method(g, "g_global", "send", [](auto) { return Values{}; });
  method(g, "g_global", "showMsgTip", [](auto) { return Values{}; });
  method(g, "g_global", "kickAllUser", [](auto) { return Values{}; });
  // a[0] is g_global itself and a[1] the handle. The handle is looked up at the call, so a table
  // put into m_tableMgr later is found; without one the call gives no value at all, not a nil.
  method(g, "g_global", "getTableConfig", [this](std::span<const Value> a) -> Values {
    Value handle = g_global_.get("m_tableMgr").get(a.size() > 1 ? a[1] : Value());
    Value t = handle.get("m_table");
    if (t.is_nil()) return {};
    return t;
  });

  Value mgr = Table::make();
  g.set("m_tableMgr", mgr);
  // Takes (level, column), where the column may be left out. A missing or non-number level gives
  // no value.
  method(mgr, "m_tableMgr", "queryExpRatioByIndex", [this](std::span<const Value> a) -> Values {
    if (a.size() < 2 || !a[1].is_number()) return {};
    if (a.size() > 2 && !(a[2].is_number() && a[2].number() == 1)) return {};  // only column 1 exists
    Value r = exp_ratio(a[1].number());
    if (r.is_nil()) return {};
    return r;
  });

  Value da = Table::make();
  g.set("m_DAMgr", da);
  method(da, "m_DAMgr", "getActivityConfig", [this](std::span<const Value> a) -> Values {
    Value c = activities_.get(a.size() > 1 ? a[1] : Value());
    if (c.is_nil()) return {};
    return c;
  });

  // Made before install_parts so that add_role_part finds a current player to extend. No part is
  // registered yet, so this role starts with the core methods only.
  g.set("m_role", make_role(1, 1, "m_role"));
  env_.set_global("g_global", g_global_);

  add_section("channel", [](StandIn& st, const Value& v) -> Read {
    if (!v.is_string()) return fail("must be a string");
    st.env_.set_channel(std::string(v.str()));
    return {};
  });
  add_section("seed", [](StandIn& st, const Value& v) -> Read {
    // From a file, the seed's own digits: the number read from them is a double, which holds no
    // integer past 2^53 exactly (18446744073709551615 would round to 2^64).
    std::optional<std::uint64_t> seed;
    // Present when the world came as text with a numeric seed; otherwise the parsed value is all
    // there is to go by.
    if (st.seed_text_) {
      const std::string& t = *st.seed_text_;
      std::uint64_t n = 0;
      // Accepted only if the digits are consumed to the end without overflow: "42" gives 42, while
      // "-1" fails at the start, "1.5" and "1e3" stop early, and 18446744073709551616 is out of
      // range.
      const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
      if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0])) && ec == std::errc() &&
          end == t.data() + t.size())
        seed = n;
    } else {
      seed = whole_number<std::uint64_t>(v);
    }
    if (!seed) return fail("must be a whole number from 0 to 2^64 - 1, written in digits");
    st.env_.set_random(std::make_unique<SeededRandom>(*seed));
    return {};
  });
  add_section("g_global", [](StandIn& st, const Value& v) -> Read {
    if (!v.is_table()) return fail("must be an object");
    const Value tables("m_tableMgr");
    // This pass only checks and the later ones write, so a refused key leaves g_global as it was.
    for (const auto& [k, x] : v.table()->sorted_pairs()) {
      const Value present = st.g_global_.get(k);
      if (present.is_function()) return fail(named(k) + " is a method of the runtime and cannot be set");
      if (k == tables) {
        if (Read r = read_table_handles(st.g_global_.get(tables), x); !r) return fail(named(k) + ": " + r.why());
        continue;
      }
      // m_role, m_fighters, ...: the stand-in's own parts, which the other sections configure.
      if (present.is_table()) return fail(named(k) + " is a part the runtime provides and cannot be replaced");
    }
    // m_tableMgr is left out because setting it would replace the manager, with its methods and
    // loaded tables, by the world's plain object.
    v.table()->each([&](const Value& k, const Value& x) {
      if (!(k == tables)) st.g_global_.set(k, x);
    });
    if (Value handles = v.get(tables); handles.is_table())
      handles.table()->each([&](const Value& h, const Value& x) {
        // Stored in the shape that getTableConfig reads: a handle object with the table under
        // m_table.
        st.g_global_.get(tables).set(h, rec({{"m_table", x.get("m_table")}}));
      });
    return {};
  });
  add_section("role", [](StandIn& st, const Value& v) -> Read {
    if (!v.is_table()) return fail("must be an object");
    Value level = v.get("level"), id = v.get("id"), values = v.get("values");
    if (!level.is_nil() && !level.is_number()) return fail("\"level\" must be a number");
    if (!id.is_nil() && !id.is_number()) return fail("\"id\" must be a number");
    if (!values.is_nil() && !values.is_table()) return fail("\"values\" must be an object");
    // A value id by number or by its valueIDList member name.
    const Value members = st.env_.global("valueIDList");
    if (values.is_table()) {
      for (const auto& [k, x] : values.table()->sorted_pairs())
        if (!world_key(k, members).is_number())
          return fail("\"values\": " + named(k) + " is neither a value id nor a valueIDList member");
      if (Read r = one_spelling(values, members, "value id"); !r) return fail("\"values\": " + r.why());
    }
    // A new role replaces the player instead of changing the old one, so state held in the old
    // role's parts, such as its VIP level, is not carried over.
    Value role = st.make_role(level.number_or(1), id.number_or(1), "m_role");
    if (values.is_table())
      values.table()->each(
          [&](const Value& k, const Value& x) { call_method(role, "setValue", world_key(k, members), x); });
    // The setValue calls above go through the recorded method. Clearing the list keeps this setup
    // out of it, and drops whatever was recorded earlier too.
    st.calls_.clear();
    // Checked on the new role once the parts have been applied, so methods added by parts are
    // protected as well. The old player is still in place if this fails.
    for (const auto& [k, x] : v.table()->sorted_pairs()) {
      if (k == Value("level") || k == Value("id") || k == Value("values")) continue;
      if (role.get(k).is_function()) return fail(named(k) + " is a method and cannot be set");
    }
    v.table()->each([&](const Value& k, const Value& x) {
      if (k == Value("level") || k == Value("id") || k == Value("values")) return;
      role.set(k, x);  // a part of the role (m_bag, m_equip, ...) or another field
    });
    st.g_global_.set("m_role", role);
    return {};
  });
  add_section("expRatios", [](StandIn& st, const Value& v) -> Read {
    // A bare number sets only the fallback; ratios already set for single levels stay.
    if (v.is_number()) return st.set_default_exp_ratio(v.number()), Read();
    if (!v.is_table()) return fail("must be a number or an object from level (or \"default\") to ratio");
    for (const auto& [k, x] : v.table()->sorted_pairs()) {
      if (!x.is_number()) return fail(named(k) + " must be a number");
      // JSON keys are strings, so a level counts only if world_key gets a number from it.
      if (!(k == Value("default")) && !world_key(k).is_number()) return fail(named(k) + " is no level nor \"default\"");
    }
    // Two spellings of one level would write the same entry, the last one visited winning, so they
    // are refused before anything is stored.
    if (Read r = one_spelling(v, Value(), "level"); !r) return r;
    v.table()->each([&](const Value& k, const Value& x) {
      if (k == Value("default"))
        st.set_default_exp_ratio(x.number());
      else
        st.set_exp_ratio(world_key(k).number(), x.number());
    });
    return {};
  });
  add_section("activities", [](StandIn& st, const Value& v) -> Read {
    if (!v.is_table()) return fail("must be an object from activity type to configuration");
    for (const auto& [k, x] : v.table()->sorted_pairs())
      if (!world_key(k).is_number()) return fail(named(k) + " is no activity type (a number)");
    if (Read r = one_spelling(v, Value(), "activity type"); !r) return r;
    v.table()->each([&](const Value& k, const Value& x) { st.set_activity(world_key(k).number(), x); });
    return {};
  });
  // Comes last because parts build on what is above: add_role_part extends the current m_role, and
  // a part may redefine a core method, as the server part does with kickAllUser.
  install_parts(*this);
}

StandIn::~StandIn() = default;

void StandIn::record(std::string_view name, std::span<const Value> args) {
  if (!recording_) return;
  CallRecord r{std::string(name), {}};
  for (const Value& a : args) r.args.push_back(a);
  calls_.push_back(std::move(r));
}

void StandIn::method(const Value& obj, std::string_view owner, std::string_view name, Body body) {
  ContextScope in(env_.context());
  std::string label = std::string(owner) + ":" + std::string(name);
  // A set, so redefining a method under the same label keeps one entry, while the new function
  // replaces the old one in `obj`.
  methods_.insert(label);
  obj.set(Value(name), raw_fn(
                           [this, label, body = std::move(body)](std::span<const Value> args) -> Values {
                             // The stand-in goes with its environment: after that, answer nothing.
                             if (!current_context()->host()) return {};
                             // The object in args[0] is left out of the record. Recording comes
                             // first, so calls that the body itself makes are listed after this
                             // one.
                             record(label, args.empty() ? args : args.subspan(1));
                             return body(args);
                           },
                           label));
}

Value StandIn::make_role(double level, double id, std::string owner) {
  ContextScope in(env_.context());
  Value role = Table::make();
  // Held by the closures below and not by a field of the role: values change through setValue
  // alone, and level and id stay as created.
  Value state = rec({{"level", level}, {"id", id}, {"values", Table::make()}});
  method(role, owner, "level", [state](auto) -> Values { return state.get("level"); });
  method(role, owner, "id", [state](auto) -> Values { return state.get("id"); });
  method(role, owner, "getValue", [state](std::span<const Value> a) -> Values {
    Value v = state.get("values").get(a.size() > 1 ? a[1] : Value());
    // A value that was never set reads as 0, not nil, so arithmetic on it works.
    return v.is_nil() ? Value(0) : v;
  });
  method(role, owner, "setValue", [state](std::span<const Value> a) -> Values {
    // Needs both the id and the value after the object; a further argument is recorded but has no
    // effect.
    if (a.size() > 2) state.get("values").set(a[1], a[2]);
    return {};
  });
  // Parts run in the order they were registered and after the core methods, so a part can replace
  // one of those.
  for (const RolePart& part : role_parts_) part(*this, role);
  return role;
}

// A handler added under an existing name takes its place.
void StandIn::add_section(std::string name, Section handler) { sections_[std::move(name)] = std::move(handler); }

void StandIn::add_role_part(RolePart part) {
  // The current player gets the part now and later roles get it in make_role; a role made earlier
  // and held elsewhere does not receive it.
  if (Value role = g_global_.get("m_role"); role.is_table()) part(*this, role);
  role_parts_.push_back(std::move(part));
}

Read StandIn::configure(const Value& world) {
  ContextScope in(env_.context());
  if (!world.is_table()) return fail("the world must be a JSON object");
  for (const auto& [k, v] : world.table()->sorted_pairs()) {
    auto it = k.is_string() ? sections_.find(k.str()) : sections_.end();
    if (it == sections_.end())
      return fail(k.is_string() ? "unknown world section " + named(k)
                                : named(k) + " is no world section (sections are named by strings)");
    // The first failing section ends the run; sections applied before it keep their effect.
    if (const Read read = it->second(*this, v); !read) return fail("world section " + named(k) + ": " + read.why());
  }
  return {};
}

Read StandIn::configure_json(std::string_view text) {
  // An empty array and an empty object read alike; a world is an object.
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text passes this test and is left to parse_json, which supplies the reason.
  if (first != std::string_view::npos && text[first] != '{') return fail("the world must be a JSON object");
  std::string why;
  auto world = parse_json(text, &why);
  if (!world) return fail(why);
  // Set only for the configure call below and cleared after it, so that a later configure() on a
  // parsed world does not pick up this file's digits.
  seed_text_ = seed_token(text);
  const Read read = configure(*world);
  seed_text_.reset();
  return read;
}

Value StandIn::calls_value() const {
  Value out = Table::make(calls_.size());
  for (const CallRecord& c : calls_) {
    Value args = Table::make(c.args.size());
    // Each argument is written at its own index from 1, so in a call with nil and then 5 the 5
    // still lands at 2.
    for (std::size_t i = 0; i < c.args.size(); ++i) args.set(Value(static_cast<double>(i + 1)), c.args[i]);
    out.table()->push(rec({{"fn", c.name}, {"args", args}}));
  }
  return out;
}

void StandIn::set_exp_ratio(double level, double ratio) { exp_ratios_[level] = ratio; }

Value StandIn::exp_ratio(double level) const {
  // Level 35.7 is looked up as 35; a level without an entry gets the default ratio, which is 1
  // until changed.
  if (auto it = exp_ratios_.find(std::floor(level)); it != exp_ratios_.end()) return it->second;
  return default_exp_ratio_;
}

void StandIn::set_activity(double type, Value config) { activities_.set(Value(type), std::move(config)); }

Value table_at(const Value& parent, std::string_view key) {
  Value t = parent.get(Value(key));
  // Anything under the key that is not a table, nil included, is replaced by a new one.
  if (!t.is_table()) {
    t = Table::make();
    parent.set(Value(key), t);
  }
  return t;
}

Value StandIn::part_state(std::string_view part) {
  Value t = parts_.get(Value(part));
  if (t.is_nil()) {
    t = Table::make();
    parts_.set(Value(part), t);
  }
  return t;
}

}  // namespace gc::rt
