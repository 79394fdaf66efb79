// The global environment the tables are built in and their functions run in: the enumerations,
// the string tables and their id constants, `g_global` and the global tables some modules assign;
// beside them the error log that formula guards write to and the one random source.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace gc::rt {

// Where formula guards (and failed calls) write their texts; tests read it back.
class ErrorLog {
 public:
  void write(std::string text) { entries_.push_back(std::move(text)); }
  const std::vector<std::string>& entries() const noexcept { return entries_; }
  void clear() noexcept { entries_.clear(); }

 private:
  std::vector<std::string> entries_;
};

// The only source of chance: a uniform real in [0, 1) and a whole number in a closed range.
class Random {
 public:
  virtual ~Random() = default;
  virtual double uniform() = 0;
  // lo..hi inclusive; lo when hi < lo.
  virtual std::int64_t between(std::int64_t lo, std::int64_t hi) = 0;
};

class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed = 20261226) : gen_(seed) {}
  double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
  std::int64_t between(std::int64_t lo, std::int64_t hi) override {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(gen_);
  }

 private:
  std::mt19937_64 gen_;
};

class StandIn;

class Env {
 public:
  // Installs the enumerations; string tables, the stand-in runtime and the tables come after.
  Env();
  ~Env();
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;

  Value global(std::string_view name) const noexcept { return globals_.table()->get(name); }
  void set_global(std::string_view name, Value v) { globals_.table()->set(Value(name), std::move(v)); }
  const Value& globals() const noexcept { return globals_; }

  ErrorLog& log() noexcept { return log_; }
  Random& random() noexcept { return *random_; }
  void set_random(std::unique_ptr<Random> r) { random_ = std::move(r); }

  // The deployment's channel key; "default" when the world names none.
  const std::string& channel() const noexcept { return channel_; }
  void set_channel(std::string c) { channel_ = std::move(c); }

  StandIn* standin() const noexcept { return standin_; }
  void attach(StandIn* s) noexcept { standin_ = s; }

 private:
  Value globals_;
  ErrorLog log_;
  std::unique_ptr<Random> random_;
  std::string channel_ = "default";
  StandIn* standin_ = nullptr;
};

// The environment in force on this thread. Every Env makes itself current while it lives (and the
// previous one current again when it goes); with none alive, a process-wide empty one answers.
Env& env() noexcept;

// Shorthands for embedded functions, read at call time.
inline Value global(std::string_view name) noexcept { return env().global(name); }
inline Value g_global() noexcept { return env().global("g_global"); }
inline void log_error(std::string text) { env().log().write(std::move(text)); }

}  // namespace gc::rt
