// World files: any text configures the stand-in or is refused with a reason; then every method the
// stand-in provides answers odd arguments, whatever the world made of its state.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/build.h"
#include "runtime/env.h"
#include "standin/standin.h"

namespace {

using gc::Value;

// Argument packs after the object: none, the usual kinds, and the values no caller should send.
std::vector<std::vector<Value>> odd_arguments() {
  return {{},
          {Value()},
          {Value(1), Value(2), Value(3)},
          {Value(-1), Value("x")},
          {Value(NAN), Value(INFINITY), gc::Table::make()},
          {Value(1e300), Value(-0.0), gc::list(1, "a")},
          {Value("0x10"), Value(" 12"), Value(true)}};
}

void call_everything(const Value& t, int depth) {
  if (depth > 4 || !t.is_table()) return;
  static const std::vector<std::vector<Value>> packs = odd_arguments();
  // sorted_pairs is a copy: a method may change the table it stands in.
  for (const auto& [key, v] : t.table()->sorted_pairs()) {
    if (v.is_function()) {
      for (const auto& pack : packs) {
        std::vector<Value> args{t};
        args.insert(args.end(), pack.begin(), pack.end());
        (void)v.function()->call(args);
      }
    } else if (v.is_table()) {
      call_everything(v, depth + 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  gc::rt::Env env;
  gc::rt::StandIn standin(env);
  gc::rt::Scope in(env);
  if (const gc::rt::Read read = standin.configure_json(text); !read) {
    if (read.why().empty()) std::abort();  // a refusal always says why
    return 0;
  }
  call_everything(standin.root(), 0);
  return 0;
}
