// The global environment the tables are built in and their functions run in: the enumerations,
// the string tables and their id constants, `g_global` and the global tables some modules assign;
// beside them the error log that formula guards write to and the one random source.
//
// Lifetimes and threads: a function runs in the environment that built its table, wherever it is
// called from; environments are independent of each other and may be destroyed in any order (a
// function that outlives its environment runs with none and gives what it gives without the game).
// An environment and its values are used by one thread at a time and may be handed to another;
// distinct environments may run on distinct threads at once. Code outside a function of an
// environment (a test, the tool) enters one with `rt::Scope`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "core/value.h"

namespace gc::rt {

// Where formula guards (and failed calls) write their texts. It keeps the latest `kept` of them,
// oldest first, and counts every one written since it was last cleared, so that a server that never
// reads it holds no more than that. A server reads `entries()` and `written()` when it likes (after
// a batch of calls, on a timer) and then clears it.
class ErrorLog {
 public:
  static constexpr std::size_t kept = 1000;
  void write(std::string text) {
    if (entries_.size() == kept) entries_.pop_front();
    entries_.push_back(std::move(text));
    ++written_;
  }
  const std::deque<std::string>& entries() const noexcept { return entries_; }
  // Every text written since the last clear, the ones no longer kept among them.
  std::uint64_t written() const noexcept { return written_; }
  void clear() noexcept {
    entries_.clear();
    written_ = 0;
  }

 private:
  std::deque<std::string> entries_;
  std::uint64_t written_ = 0;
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

class Env final : public Host {
 public:
  // Installs the enumerations; string tables, the runtime's g_global and the tables come after.
  Env();
  ~Env();
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;

  Value global(std::string_view name) const noexcept { return globals_.table()->get(name); }
  void set_global(std::string_view name, Value v) {
    ContextScope in(ctx_);  // the name is one of this environment's keys
    globals_.table()->set(Value(name), std::move(v));
  }
  const Value& globals() const noexcept { return globals_; }

  ErrorLog& log() noexcept { return log_; }
  Random& random() noexcept { return *random_; }
  void set_random(std::unique_ptr<Random> r) { random_ = std::move(r); }

  // The deployment's channel key; "default" when the world names none.
  const std::string& channel() const noexcept { return channel_; }
  void set_channel(std::string c) { channel_ = std::move(c); }

  // What its values and functions share (the core's view of it).
  Context* context() const noexcept { return ctx_; }
  // A failed call of one of its functions: written to the error log.
  void fault(std::string_view function, std::string_view what) noexcept override;

 private:
  Context* ctx_;
  Value globals_;
  ErrorLog log_;
  std::unique_ptr<Random> random_;
  std::string channel_ = "default";
};

// Enters an environment on this thread for code that runs outside its functions (a test, the tool,
// a loader run by hand): `env()` answers it until the scope ends. Scopes nest. A scope whose
// environment goes first answers no more (env() falls back as outside every scope). A scope belongs
// to the thread that made it: ended on another thread, it would leave its own thread in a context
// that may be freed next, so it stops the process there with a message instead.
class Scope {
 public:
  explicit Scope(Env& e) noexcept;
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  // Both contexts are held while the scope lasts, so that restoring the outer one never reaches a
  // freed context, whatever order environments and scopes go in.
  struct Hold {
    Context* c;
    explicit Hold(Context* x) noexcept : c(x) {
      if (c) c->retain();
    }
    ~Hold() {
      if (c) c->release();
    }
  };
  Hold entered_;
  Hold outer_;
  ContextScope in_;
  const void* thread_;  // what tells the thread that made it from others
};

// The environment in force on this thread: the one whose function is running, or the innermost
// Scope's; outside both (or where the context in force belongs to a host that is no Env), an
// environment of the thread's own that holds the enumerations only.
Env& env() noexcept;

// Shorthands for embedded functions, read at call time.
inline Value global(std::string_view name) noexcept { return env().global(name); }
inline Value g_global() noexcept { return env().global("g_global"); }
inline void log_error(std::string text) { env().log().write(std::move(text)); }

}  // namespace gc::rt
