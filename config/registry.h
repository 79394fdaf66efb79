// Every configuration module of the system, in load order within its kind.
#pragma once

#include <span>

#include "runtime/registry.h"

namespace gc::cfg {

std::span<const rt::Module> registry() noexcept;

}  // namespace gc::cfg
