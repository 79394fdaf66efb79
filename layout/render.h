// Descriptors, records and faults as text, for the tool and for tools that write data files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/descriptor.h"
#include "layout/validator.h"

namespace gc::layout {

// One record on one line: {"pos": [...], "color": [...], "lineSpace": 0, "align": "centre", "fontSize": 14, "font":
// "..."}.
std::string to_json(const Element& e);

// The data-file shape, one element per line, names in byte order; `parse` reads it back to an equal descriptor.
std::string to_json(const Descriptor& d);

// [{"descriptor": ..., "element": ..., "rule": ..., "message": ...}, ...], one fault per line.
std::string to_json(const std::vector<Fault>& faults);

// "local_res/gui/x: element \"y\": box: ..." for a human reader; control characters are escaped.
std::string to_string(const Fault& fault);

// What `gamecfg layout PATH [ELEMENT] [--lang LANG]` prints:
// - no element, no language: the descriptor as stored;
// - no element, a language: the descriptor as that language sees it (base names, variants folded in);
// - an element, no language: the record stored under exactly that name;
// - an element and a language: the record that language takes for that base name.
// A record comes as a one-element descriptor under the name it is stored under ("text_sm_2__vn" for
// text_sm_2 in vn), so the output always has the data-file shape. An unknown path or element gives nothing and
// a message in *error.
std::optional<std::string> describe(const std::filesystem::path& root, std::string_view path, std::string_view element,
                                    std::string_view lang, std::string* error) noexcept;

}  // namespace gc::layout
