// A whole environment in load order: enumerations, string tables, the stand-in runtime (optionally
// configured by a world), then every registered module. Tests, the tool and the benchmarks start here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/env.h"
#include "runtime/standin.h"
#include "runtime/tables.h"

namespace gc::cfg {

class World {
 public:
  // Builds the environment and loads every module.
  World();
  // Same, with the stand-in configured from a world file's text before the modules load.
  // Check ok() / error() afterwards.
  explicit World(std::string_view world_json);

  bool ok() const noexcept { return error_.empty(); }
  const std::string& error() const noexcept { return error_; }

  rt::Env& env() noexcept { return env_; }
  rt::StandIn& standin() noexcept { return standin_; }
  rt::TableManager& tables() noexcept { return tables_; }

  // The first result of a loaded loader, or a global of the environment; nil when neither exists.
  Value lookup(std::string_view name) const;

 private:
  rt::Env env_;
  rt::StandIn standin_;
  rt::TableManager tables_;
  std::string error_;
};

}  // namespace gc::cfg
