// String id constants, one enumeration per string table, and the string references that index
// them. The ids and texts of a table stand together in its language module's .def file, one line
// each: S(ID_CONSTANT, "text"). Ids are numbered in file order from 1, so they are distinct within
// their table; a new id is added at the end of its file.
#pragma once

#include "core/value.h"

namespace gc {

#define S(id, text) id,
enum UiText : int {
  UiText_none_ = 0,
#include "config/local_table_string/language/ui_text.def"
};
#undef S

// A string reference: the text of `id` in its string table, read when called (loaders call it while
// they build); nil when the table holds no text for the id.
Value text(UiText id);

}  // namespace gc
