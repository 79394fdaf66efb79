/*
 * Builds the list of previews, one per band of role levels, and reads it back for a role. The
 * mount and pet previews carry model placements keyed by surface id, while the last one carries
 * texts and pictures, some of them lists with one element per profession beside a flag that says
 * so. A caller picks the record by level first, then reads its fields through the lookup that
 * honours the flags.
 */
#include "config/table_manual_common/taskaward.h"

#include "config/shared/enums.h"
#include "config/strings.h"
#include "core/build.h"

namespace gc::cfg {

namespace {

// A half turn is written 3.14, and the turns as 3.14 less a share of it.
constexpr double kHalfTurn = 3.14;

struct Placement {
  int surfaceID;
  double scale, rotate;
  double x, y, z;
};

// clang-format off
constexpr Placement kMounts[] = {
    {1101, 0.35, kHalfTurn - kHalfTurn / 6, 0.1, -70, 0.5},
    {1102, 0.30, kHalfTurn - kHalfTurn / 4, -1.2, -65, -0.5},
    {1103, 0.35, kHalfTurn - kHalfTurn / 6, -1.1, -90, 0.5},
};
constexpr Placement kPets[] = {
    {3101, 1.5, kHalfTurn - kHalfTurn / 6, -1, -100, 0},
    {3102, 0.8, kHalfTurn - kHalfTurn / 12, -1.2, -80, 0},
    {3103, 1.2, kHalfTurn - kHalfTurn / 6, -5, -90, 0},
};
// clang-format on

Value band(int minLevel, int maxLevel) { return rec({{"minLevel", minLevel}, {"maxLevel", maxLevel}}); }

// Taking the array by reference keeps its length N known to the loop. Rows are keyed by surfaceID,
// so a second row with the same id would replace the first.
template <std::size_t N>
Value model_info(const Placement (&placements)[N]) {
  Value info = Table::make();
  for (const Placement& p : placements)
    info.set(p.surfaceID, rec({{"scale", p.scale}, {"rotate", p.rotate}, {"offset", list(p.x, p.y, p.z)}}));
  return info;
}

template <std::size_t N>
Value develop_preview(Value level, int type, UiText desc, const Placement (&placements)[N]) {
  return rec(
      {{"level", level}, {"development_type", type}, {"desc", text(desc)}, {"modelInfo", model_info(placements)}});
}

// Profession 1, 2, 3 to the texts of three consecutive ids from `first`.
Value per_profession(UiText first) {
  // Profession 2 gets the text of id first + 1, so the three ids must follow one another without a
  // gap.
  return list_n(3, [first](int pro) { return text(static_cast<UiText>(first + pro - 1)); });
}

constexpr std::string_view kIcons = "gui/sgamenewhome/yugao/";

Value icon(std::string_view file) { return std::string(kIcons) + std::string(file); }

}  // namespace

Values TableCommon_LoadTaskAward() {
  // per_profession reaches the later texts by adding to the first id, so an id slipped in between
  // has to stop the build.
  static_assert(UI_TEXT_TASKAWARD_YUGAO_NAME_28_3 == UI_TEXT_TASKAWARD_YUGAO_NAME_28_1 + 2);
  static_assert(UI_TEXT_TASKAWARD_YUGAO_FUNCDESC_28_3 == UI_TEXT_TASKAWARD_YUGAO_FUNCDESC_28_1 + 2);
  Value new_skill = rec({
      {"level", band(49, 53)},
      {"proName", true},
      {"name", per_profession(UI_TEXT_TASKAWARD_YUGAO_NAME_28_1)},
      {"desc1", text(UI_TEXT_TASKAWARD_YUGAO_DESC1_28)},
      {"desc2", text(UI_TEXT_TASKAWARD_YUGAO_DESC2_28)},
      {"proPic", true},
      {"pic1", list(icon("icon_yujian_skill.png"), icon("icon_xuanling_skill.png"), icon("icon_feiyu_skill.png"))},
      {"pic2", icon("zi_shijieboss.png")},  // one caption for every profession
      {"proFuncDesc", true},
      {"funcDesc", per_profession(UI_TEXT_TASKAWARD_YUGAO_FUNCDESC_28_1)},
      {"unlockDesc", text(UI_TEXT_TASKAWARD_YUGAO_UNLOCKDESC_28)},
  });
  // The bands 1-27, 28-48 and 49-53 meet without overlapping; if two overlapped, the earlier
  // record would win in preview_for_level.
  return rec({{"development_review",
               list(develop_preview(band(1, 27), DEVELOP_TYPE::mounts, UI_TEXT_YUGAO_JIESUOZUOQI, kMounts),
                    develop_preview(band(28, 48), DEVELOP_TYPE::pet, UI_TEXT_YUGAO_JIESUOCHONGWU, kPets), new_skill)}});
}

Value preview_for_level(const Value& previews, double level) {
  const Table* list = previews.get("development_review").table();
  if (!list) return {};
  for (const Value& r : list->sequence()) {
    Value lo = r.get("level").get("minLevel"), hi = r.get("level").get("maxLevel");
    // Both ends count: level 27 gets the mounts, 28 the pets, 54 nothing. A record without two
    // numeric bounds is passed over.
    if (lo.is_number() && hi.is_number() && lo.number() <= level && level <= hi.number()) return r;
  }
  return {};
}

Value preview_field(const Value& record, std::string_view field, int profession) {
  std::string_view flag = field == "name"       ? "proName"
                          : field == "pic1"     ? "proPic"
                          : field == "funcDesc" ? "proFuncDesc"
                                                : "";
  Value v = record.get(field);
  // Only a flag that is exactly true selects an element: pic1 for profession 2 gives the second
  // icon, counted from 1. pic2 has no flag, so it comes back whole.
  if (!flag.empty() && record.get(flag) == Value(true)) return v.get(profession);
  return v;
}

}  // namespace gc::cfg
