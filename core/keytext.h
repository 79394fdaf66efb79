// A key as a message writes it.
#pragma once

#include <string>

#include "core/value.h"

namespace gc {

// A string key as itself, a number key in its shortest form (7, 2.5, 1e+300; -0 as "-0.0", as the
// JSON form writes it), any other value by its kind in angle brackets ("<boolean>").
std::string key_text(const Value& key);

}  // namespace gc
