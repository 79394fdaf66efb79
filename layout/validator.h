// The rules of the descriptor format, checked on loaded descriptors.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "layout/descriptor.h"

namespace gc::layout {

enum class Rule {
  read,                // the data file could not be loaded at all
  name,                // element names are letters, digits and underscores
  box,                 // plain: top + bottom + height = 640 and left + right + width = 1136; text: each within one
  size,                // width and height are positive
  color,               // each channel 0..255
  font_size,           // positive
  font,                // the house font
  variant_base,        // a locale variant's base stands in the same descriptor
  variant_kind,        // ... and is of the variant's kind
  variant_line_space,  // ... and carries lineSpace when its base does; where the base has none, only 0 may be added
  variant_nested,      // a variant has no variants of its own
};

std::string_view rule_name(Rule rule) noexcept;

struct Fault {
  std::string descriptor;  // canonical name, "local_res/gui/..."
  std::string element;     // empty when the fault is the descriptor's as a whole
  Rule rule;
  std::string message;
  friend bool operator==(const Fault&, const Fault&) = default;
};

// Every fault of one loaded descriptor, by element name. Stored values are judged as stored, never normalised.
// (At most one variant per suffix needs no check here: the reader refuses a repeated name.)
std::vector<Fault> validate(std::string_view descriptor, const Descriptor& d);

// Loads and validates every data file under the root; a file that cannot be loaded is one `read` fault.
std::vector<Fault> check_all(const std::filesystem::path& root) noexcept;

}  // namespace gc::layout
