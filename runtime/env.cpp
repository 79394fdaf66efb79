#include "runtime/env.h"

#include "core/fault.h"
#include "runtime/enums.h"

namespace gc::rt {

namespace {

thread_local Env* t_current = nullptr;
thread_local std::vector<Env*> t_stack;

void to_log(std::string_view function, std::string_view what) {
  std::string text = function.empty() ? std::string("embedded function") : std::string(function);
  text += ": ";
  text += what;
  env().log().write(std::move(text));
}

}  // namespace

Env::Env() : globals_(Table::make()), random_(std::make_unique<SeededRandom>()) {
  set_fault_handler(&to_log);
  t_stack.push_back(t_current);
  t_current = this;
  install_enumerations(*this);
}

Env::~Env() {
  if (t_current == this) {
    t_current = t_stack.back();
    t_stack.pop_back();
  }
}

Env& env() noexcept {
  if (!t_current) {
    static thread_local Env* fallback = new Env();  // never destroyed: answers until the thread ends
    return *fallback;
  }
  return *t_current;
}

}  // namespace gc::rt
