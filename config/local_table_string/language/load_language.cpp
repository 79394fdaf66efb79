/*
 * Turns the string list in strings.inc into global string tables, global id constants and the text
 * lookups. The list is included three times, and each time the macros GC_TABLE, S and GC_END are
 * given another meaning: first data arrays, then one fill function per table, then one text
 * overload per id type. load_language walks kModules, fills a new table for each row and publishes
 * it as a global. The text overloads read those globals when called, so load_language has to run
 * before them.
 */
#include "config/local_table_string/language/load_language.h"

#include <span>
#include <string_view>

#include "config/strings.h"
#include "runtime/env.h"

namespace gc::cfg {

namespace {

// One constant array per string table, each entry an id, its constant's name and its text: the
// fillers are data read by one loop, so the texts cost the compiler nothing but the array.
struct Entry {
  // Both the key of the text in its table and the value of the global constant.
  int id;
  std::string_view constant;
  std::string_view text;
};
// First pass: a table of type T opens the array kT, each S line adds one entry, and GC_END
// supplies the closing brace and semicolon.
#define GC_TABLE(type, table) constexpr Entry k##type[] = {
// The # operator takes the id as it is spelled, so S(X, "abc") becomes {X, "X", "abc"} and the
// global gets exactly the enumerator's name.
#define S(id, text) {id, #id, text},
#define GC_END \
  }            \
  ;
#include "config/local_table_string/language/strings.inc"
#undef GC_TABLE
#undef S
#undef GC_END

// Puts a table's texts under their ids and defines each id constant as a global.
void fill(std::span<const Entry> entries, Table& t, rt::Env& env) {
  for (const Entry& e : entries) {
    // The views point at string literals, which live as long as the program.
    t.set(Value(e.id), Value(e.text));
    env.set_global(e.constant, Value(e.id));
  }
}

// Second pass: wraps each array in a function with the signature that LanguageModule::fill
// expects. A table added to strings.inc is loaded only once a row of kModules names its fill
// function.
#define GC_TABLE(type, table) \
  void fill_##type(Table& t, rt::Env& env) { fill(k##type, t, env); }
// The entries already sit in the arrays, so this pass needs nothing from them.
#define S(id, text)
#define GC_END
#include "config/local_table_string/language/strings.inc"
#undef GC_TABLE
#undef S
#undef GC_END

// The language modules in the order the loader brings them in; modules without texts of ours yet
// still define their (empty) table.
constexpr LanguageModule kModules[] = {
    {"achievement_desc", "gstr_achievement_desc", nullptr},
    {"attrs", "gstr_attrs", nullptr},
    {"baotu", "gstr_baotu", nullptr},
    {"broad_cast", "gstr_broad_cast", nullptr},
    {"common_other", "gstr_common_other", fill_CommonOther},
    {"date", "gstr_date", nullptr},
    {"da_ti", "gstr_da_ti", nullptr},
    {"develop_name", "gstr_develop_name", nullptr},
    {"discount", "gstr_discount", nullptr},
    {"element_text", "gstr_element_text", nullptr},
    {"equip_desc", "gstr_equip_desc", nullptr},
    {"equip_develop", "gstr_equip_develop", nullptr},
    {"equip_grade", "gstr_equip_grade", nullptr},
    {"equip_name", "gstr_equip_name", nullptr},
    {"equip_parts", "gstr_equip_parts", nullptr},
    {"equip_suit", "gstr_equip_suit", nullptr},
    {"faction_job", "gstr_faction_job", nullptr},
    {"fairy", "gstr_fairy", nullptr},
    {"godhomeevent_desc", "gstr_godhomeevent_desc", nullptr},
    {"ios_package_text", "gstr_ios_package_text", nullptr},
    {"item_chip", "gstr_item_chip", nullptr},
    {"item_collect", "gstr_item_collect", nullptr},
    {"item_entrance", "gstr_item_entrance", fill_ItemEntrance},
    {"item_equipelf", "gstr_item_equipelf", nullptr},
    {"item_expend", "gstr_item_expend", nullptr},
    {"item_fashion", "gstr_item_fashion", nullptr},
    {"item_firm", "gstr_item_firm", nullptr},
    {"item_fumo", "gstr_item_fumo", nullptr},
    {"item_gem", "gstr_item_gem", nullptr},
    {"item_horoscope", "gstr_item_horoscope", fill_ItemHoroscope},
    {"item_material", "gstr_item_material", nullptr},
    {"item_package", "gstr_item_package", nullptr},
    {"loading_tips", "gstr_loading_tips", nullptr},
    {"mail", "gstr_mail", nullptr},
    {"mall", "gstr_mall", nullptr},
    {"map_name", "gstr_map_name", nullptr},
    {"model_dialog", "gstr_model_dialog", nullptr},
    {"monster_name", "gstr_monster_name", fill_MonsterName},
    {"npc", "gstr_npc", nullptr},
    {"npc_entrance", "gstr_npc_entrance", nullptr},
    {"number", "gstr_number", nullptr},
    {"pet_piece", "gstr_pet_piece", nullptr},
    {"pro_name", "gstr_pro_name", nullptr},
    {"quick_use", "gstr_quick_use", nullptr},
    {"quiz_text", "gstr_quiz", fill_QuizText},
    {"random_name", "gstr_random_name", nullptr},
    {"road_dialog", "gstr_road_dialog", nullptr},
    {"road_text", "gstr_road_text", nullptr},
    {"robotname", "gstr_robotname", nullptr},
    {"server_text", "gstr_server_text", nullptr},
    {"sex_name", "gstr_sex_name", nullptr},
    {"skill_desc", "gstr_skill_desc", nullptr},
    {"soulcard_desc", "gstr_soulcard_desc", nullptr},
    {"task", "gstr_task", nullptr},
    {"task_content", "gstr_task_content", nullptr},
    {"title_text", "gstr_title_text", nullptr},
    {"ui_entrance", "gstr_ui_entrance", fill_UiEntrance},
    {"ui_text", "gstr_ui_text", fill_UiText},
    {"updater_text", "gstr_updater_text", nullptr},
    {"upgrade_des", "gstr_upgrade_des", nullptr},
    {"vip_desc", "gstr_vip_desc", nullptr},
    {"xianlian", "gstr_xianlian", nullptr},
};

}  // namespace

// The span views a constant array of static duration, so callers may keep it.
std::span<const LanguageModule> language_modules() noexcept { return kModules; }

// Works row by row in kModules order. A second call builds new tables and sets them under the same
// global names.
void load_language(rt::Env& env) {
  for (const LanguageModule& m : kModules) {
    Value t = Table::make();
    // A null fill leaves the table empty, yet it is still published below, so a reader finds a
    // table under that name. The filling must come before the move, which gives t away.
    if (m.fill) m.fill(*t.table(), env);
    env.set_global(m.table, std::move(t));
  }
}

}  // namespace gc::cfg

namespace gc {

// Third pass: one overload per id type, chosen by the enum of the argument. Arithmetic on an id
// yields an int, which is why a computed id such as ONLINE_AWARDS_1 + n - 1 has to be cast back to
// its enum. The table name written in strings.inc must equal the one in kModules, or the lookup
// goes to a different global from the one that was filled; the module name may differ, as with
// quiz_text and gstr_quiz.
#define GC_TABLE(type, table) \
  Value text(type id) { return rt::global(#table).get(Value(int{id})); }
#define S(id, text)
#define GC_END
#include "config/local_table_string/language/strings.inc"
#undef GC_TABLE
#undef S
#undef GC_END

}  // namespace gc
