// The main screen's previews of upcoming functions.
#pragma once

#include <string_view>

#include "core/value.h"

namespace gc::cfg {

Values TableCommon_LoadTaskAward();

// The first record of `development_review`, in list order, whose level band holds `level`; nil when
// none does (the main screen then shows no preview).
Value preview_for_level(const Value& previews, double level);

// A function preview's field as a role of `profession` (1, 2, 3) sees it: the profession's element
// when the field's flag (proName for name, proPic for pic1, proFuncDesc for funcDesc) is true, else
// the field itself. Every other field is the same for all professions.
Value preview_field(const Value& record, std::string_view field, int profession);

}  // namespace gc::cfg
