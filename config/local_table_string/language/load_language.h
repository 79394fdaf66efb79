// The string-table loader: brings every string table of the client's language into being before
// any table loader runs.
#pragma once

#include <span>
#include <string_view>

#include "core/value.h"

namespace gc::rt {
class Env;
}

namespace gc::cfg {

struct LanguageModule {
  std::string_view module;  // its path relative to the loader's folder
  std::string_view table;   // the global string table it defines
  void (*fill)(Table&, rt::Env&);
};

std::span<const LanguageModule> language_modules() noexcept;
void load_language(rt::Env& env);

}  // namespace gc::cfg
