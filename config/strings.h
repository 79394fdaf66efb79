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
enum ItemEntrance : int {
  ItemEntrance_none_ = 0,
#include "config/local_table_string/language/item_entrance.def"
};
enum UiEntrance : int {
  UiEntrance_none_ = 0,
#include "config/local_table_string/language/ui_entrance.def"
};
enum QuizText : int {
  QuizText_none_ = 0,
#include "config/local_table_string/language/quiz_text.def"
};
enum CommonOther : int {
  CommonOther_none_ = 0,
#include "config/local_table_string/language/common_other.def"
};
enum ItemHoroscope : int {
  ItemHoroscope_none_ = 0,
#include "config/local_table_string/language/item_horoscope.def"
};
enum MonsterName : int {
  MonsterName_none_ = 0,
#include "config/local_table_string/language/monster_name.def"
};
#undef S

// A string reference: the text of `id` in its string table, read when called (loaders call it while
// they build); nil when the table holds no text for the id.
Value text(UiText id);
Value text(ItemEntrance id);
Value text(UiEntrance id);
Value text(QuizText id);
Value text(CommonOther id);
Value text(ItemHoroscope id);
Value text(MonsterName id);

}  // namespace gc
