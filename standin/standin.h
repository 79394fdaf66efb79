// The stand-in runtime: the small layer that takes the game runtime's place here. It builds a
// `g_global` whose fields and methods are what the tables call (docs/runtime.md lists them),
// configured from C++ (tests) or a JSON world file (the tool), and, when asked, records every call
// it receives, in order, with its arguments.
//
// Adding to it is a few lines: a method is `method(obj, "owner", "name", lambda)`; a world section
// is `add_section("name", handler)`; a role part is a table set on the role.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "runtime/env.h"
#include "standin/world_file.h"

namespace gc::rt {

struct CallRecord {
  std::string name;  // "g_global:send", "m_role:getValue", ...
  Values args;       // the arguments after the object itself
};

enum class Recording { off, on };

class StandIn {
 public:
  using Body = std::function<Values(std::span<const Value> args)>;  // args[0] is the object
  // Reads one section of a world file (world_file.h has the readers and the form of a reason).
  using Section = std::function<Read(StandIn&, const Value& section)>;

  // Builds the default world in `env` (g_global with its managers and the player role) and sets it
  // as the global `g_global`. Calls are recorded only with Recording::on (or record_calls()).
  explicit StandIn(Env& env, Recording recording = Recording::off);
  ~StandIn();
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // Applies a world (the parsed world file); failed with a reason naming the section and the key.
  // From text, the seed is read from its digits, exactly up to 2^64 - 1.
  Read configure(const Value& world);
  Read configure_json(std::string_view text);

  const Value& root() const noexcept { return g_global_; }
  Env& environment() noexcept { return env_; }

  // Defines obj:name; while recording, every call is recorded as "owner:name" before `body` runs.
  // The method runs in the stand-in's environment; once that is gone it answers nothing.
  void method(const Value& obj, std::string_view owner, std::string_view name, Body body);
  // A role object: level(), id(), getValue(id), setValue(id, value, flag), recorded as "owner:...".
  Value make_role(double level, double id, std::string owner = "role");

  // Every method defined so far, as "owner:name" (docs/runtime.md lists what the tables call).
  const std::set<std::string, std::less<>>& methods() const noexcept { return methods_; }

  void add_section(std::string name, Section handler);

  // A part every role object gets (m_bag, m_marry, getProLevel, ...): applied to the current player
  // at once and to every role made afterwards, the world's player included.
  using RolePart = std::function<void(StandIn&, const Value& role)>;
  void add_role_part(RolePart part);

  // Whether calls are recorded; a call that is not allocates nothing for it.
  void record_calls(bool on = true) noexcept { recording_ = on; }
  bool recording() const noexcept { return recording_; }
  const std::vector<CallRecord>& calls() const noexcept { return calls_; }
  void clear_calls() noexcept { calls_.clear(); }
  // The recorded calls as a list of {"fn": name, "args": [...]}.
  Value calls_value() const;

  // Experience ratio by whole level, as the runtime's ratio table would give it.
  void set_exp_ratio(double level, double ratio);
  void set_default_exp_ratio(double ratio) { default_exp_ratio_ = ratio; }
  Value exp_ratio(double level) const;

  // Configurations that m_DAMgr:getActivityConfig answers, by activity type.
  void set_activity(double type, Value config);

  // A table of state owned by one part of the stand-in (made on first use); parts keep what the
  // world configures there and their methods read it when called.
  Value part_state(std::string_view part);

 private:
  void record(std::string_view name, std::span<const Value> args);

  Env& env_;
  Value g_global_;
  bool recording_;
  std::vector<CallRecord> calls_;
  std::set<std::string, std::less<>> methods_;
  std::map<std::string, Section, std::less<>> sections_;
  std::vector<RolePart> role_parts_;
  std::map<double, double> exp_ratios_;
  double default_exp_ratio_ = 1;
  Value activities_;
  Value parts_;
  std::optional<std::string> seed_text_;  // the seed's digits, while configure_json applies a file
};

// The table under `key` in `parent`, made on first use (a part's state, a role's sub-object).
Value table_at(const Value& parent, std::string_view key);

// Installs the parts of the stand-in beyond its core (standin/parts.cpp lists them).
void install_parts(StandIn& s);

}  // namespace gc::rt
