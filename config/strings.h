// String id constants, one enumeration per string table, and the string references that index
// them. The ids and texts of a table stand together in its language module's .def file, one line
// each: S(ID_CONSTANT, "text"). Ids are numbered in file order from 1, so they are distinct within
// their table; a new id is added at the end of its file.
#pragma once

#include "core/value.h"

namespace gc {

#define GC_TABLE(type, table) enum type : int { type##_none_ = 0,
#define S(id, text) id,
#define GC_END \
  }            \
  ;
#include "config/local_table_string/language/strings.inc"
#undef GC_TABLE
#undef S
#undef GC_END

// A string reference: the text of `id` in its string table, read when called (loaders call it while
// they build); nil when the table holds no text for the id.
#define GC_TABLE(type, table) Value text(type id);
#define S(id, text)
#define GC_END
#include "config/local_table_string/language/strings.inc"
#undef GC_TABLE
#undef S
#undef GC_END

}  // namespace gc
