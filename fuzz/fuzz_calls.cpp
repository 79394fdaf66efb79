// Every embedded function of every loader, called with arguments made from the input: numbers of any
// bits, strings, tables, the holding table, the player, and a hostile object whose methods answer odd
// values, call the function again or refill its own list while the function walks it. A call returns
// a result or nothing; it never crashes, hangs or throws.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "config/registry.h"
#include "core/bind.h"
#include "core/build.h"
#include "standin/world.h"
#include "tests/support/walk.h"

namespace {

using gc::Value;
using gc::Values;

struct Fixture {
  gc::rt::StandInWorld world;
  gc::rt::Scope in{world.env()};
  std::vector<gc::test::FoundFunction> functions;
  Value results = gc::Table::make();  // keeps every loaded result alive

  Fixture() {
    for (const gc::rt::Module& m : gc::cfg::registry()) {
      if (m.kind != gc::rt::ModuleKind::loader) continue;
      for (const Value& r : m.load()) {
        results.table()->push(r);
        for (auto& f : gc::test::functions_in(r)) functions.push_back(std::move(f));
      }
    }
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  double number() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
    return std::bit_cast<double>(bits);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

const Value kOdd[] = {Value(), Value(NAN), Value(INFINITY), Value(-1), Value(1e300), Value("x"), Value(false)};

// An object that answers the methods the tables call on game objects with odd values; one method
// calls the function under test again, another refills the object's list of items.
int depth = 0;  // of calls made again from inside a hostile method

Value hostile(Input& in, const Value& target) {
  Value obj = gc::Table::make();
  const std::uint8_t pick = in.byte();
  Value items = gc::list(gc::Table::make(), gc::Table::make());
  obj.set("items", items);
  // Captures the function, never the object: an object holding a method that holds it is never freed.
  auto answer = gc::raw_fn([pick, target](std::span<const Value> args) -> Values {
    switch (pick % 4) {
      case 0: return kOdd[(args.size() + pick / 4) % std::size(kOdd)];
      case 1:
        if (depth < 3) {
          ++depth;
          Values r = target.function()->call(args);
          --depth;
          return r;
        }
        return {};
      case 2:
        // The object itself comes first (a method call); its list is replaced under any walk of it.
        if (!args.empty() && args[0].is_table()) args[0].set("items", gc::list(1, 2, 3));
        return Value(1);
      default: return {};
    }
  });
  for (const char* name : {"level", "id", "getValue", "element", "getStrongLevel", "getProLevel", "isInit",
                           "getMarryMonsterLimitTimes", "getMarryRunLoopLimitTimes", "getContainer"})
    obj.set(name, answer);
  return obj;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fixture& f = fixture();
  if (f.functions.empty()) std::abort();
  Input in(data, size);
  const std::size_t index = (static_cast<std::size_t>(in.byte()) << 8 | in.byte()) % f.functions.size();
  const gc::test::FoundFunction& target = f.functions[index];
  std::vector<Value> args;
  while (!in.empty() && args.size() < 8) {
    switch (in.byte() % 9) {
      case 0: args.emplace_back(); break;
      case 1: args.emplace_back(in.number()); break;
      case 2: args.emplace_back(static_cast<double>(static_cast<std::int8_t>(in.byte()))); break;
      case 3: args.emplace_back(std::string(in.byte() % 4, 'a')); break;
      case 4: args.push_back(gc::Table::make()); break;
      case 5: args.push_back(gc::list(static_cast<double>(in.byte()), static_cast<double>(in.byte()))); break;
      case 6: args.push_back(target.holder); break;
      case 7: args.push_back(hostile(in, target.function)); break;
      default: args.push_back(f.world.standin().root().get("m_role")); break;
    }
  }
  (void)target.function.function()->call(args);
  return 0;
}
