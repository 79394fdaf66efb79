#include "runtime/env.h"

#include <typeinfo>

#include "runtime/enums.h"

namespace gc::rt {

Env::Env() : ctx_(Context::make(this)), globals_(Table::make()), random_(std::make_unique<SeededRandom>()) {
  ContextScope in(ctx_);
  install_enumerations(*this);
}

Env::~Env() {
  // Functions that outlive the environment keep the context, not the environment.
  ctx_->detach();
  globals_ = Value();
  ctx_->release();
}

void Env::fault(std::string_view function, std::string_view what) noexcept {
  try {
    std::string text = function.empty() ? std::string("embedded function") : std::string(function);
    text += ": ";
    text += what;
    log_.write(std::move(text));
  } catch (...) {  // out of memory while reporting: the fault is dropped, the call still returns nothing
  }
}

Scope::Scope(Env& e) noexcept : entered_(e.context()), outer_(current_context()), in_(e.context()) {}

Scope::~Scope() = default;

Env& env() noexcept {
  // A context's host may be any Host (the core's own tests make theirs): only an Env answers here.
  // Env is final, so comparing the type is the whole check.
  if (Context* c = current_context())
    if (Host* h = c->host(); h && typeid(*h) == typeid(Env)) return static_cast<Env&>(*h);
  thread_local Env outside;  // made on first use, gone with the thread
  return outside;
}

}  // namespace gc::rt
