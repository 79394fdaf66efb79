#include "runtime/env.h"

#include <cstdio>
#include <cstdlib>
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

namespace {
// One per thread, so that its address tells threads apart.
thread_local const char t_this_thread = 0;
}  // namespace

Scope::Scope(Env& e) noexcept
    : entered_(e.context()), outer_(current_context()), in_(e.context()), thread_(&t_this_thread) {}

Scope::~Scope() {
  if (thread_ != &t_this_thread) {
    std::fputs(
        "gamecfg: an rt::Scope (or rt::EnteredWorld) ended on another thread than the one it entered; "
        "it must end on its own thread\n",
        stderr);
    std::abort();
  }
}

Env& env() noexcept {
  // A context's host may be any Host (the core's own tests make theirs): only an Env answers here.
  // Env is final, so comparing the type is the whole check.
  if (Context* c = current_context())
    if (Host* h = c->host(); h && typeid(*h) == typeid(Env)) return static_cast<Env&>(*h);
  thread_local Env outside;  // made on first use, gone with the thread
  return outside;
}

}  // namespace gc::rt
