/*
 * Builds the personal boss table from one constant row per boss, and reads how many challenges a
 * role's VIP right grants. The loader turns each row into a record, then regroups copies of the
 * finished records by open level, so a boss can be found both by its position and by the level
 * that opens it. The challenge count uses none of that table; it comes from the role alone.
 */
#include "config/table_manual_common/singleBoss.h"

#include <cmath>

#include "config/shared/boss.h"
#include "config/shared/enums.h"
#include "config/strings.h"

namespace gc::cfg {

namespace {

// Boss N, in list order. `series` is the equipment series shown; `star` the stars of its two pieces.
struct Boss {
  int monster, map;
  // Kept apart from the monster id because the two can differ: the first row pairs monster
  // 200530013 with the name of 200510101.
  MonsterName name;
  // In each row bossLevel is openLevel + 14 (56 gives 70) and showIdx is the row's position. Both
  // are typed in, so inserting a row means renumbering those after it.
  int openLevel, grade, showIdx, bossLevel, icon, series, star;
};

// clang-format off
constexpr Boss kBosses[] = {
    {200530013, RAID_TYPE::danrenboss1,  MONSTER_NAME_200510101,  56,  1,  1,  70,  6, 40, 0},
    {200530018, RAID_TYPE::danrenboss2,  MONSTER_NAME_200530018,  70,  1,  2,  84,  7, 40, 0},
    {200530014, RAID_TYPE::danrenboss3,  MONSTER_NAME_200530014,  90,  2,  3, 104,  8, 50, 0},
    {200530001, RAID_TYPE::danrenboss4,  MONSTER_NAME_200530001,  90,  2,  4, 104,  1, 50, 0},
    {200530002, RAID_TYPE::danrenboss5,  MONSTER_NAME_200530002, 110,  3,  5, 124,  2, 60, 1},
    {200530003, RAID_TYPE::danrenboss6,  MONSTER_NAME_200530003, 130,  4,  6, 144,  3, 60, 1},
    {200530004, RAID_TYPE::danrenboss7,  MONSTER_NAME_200530004, 150,  5,  7, 164,  4, 61, 1},
    {200530005, RAID_TYPE::danrenboss8,  MONSTER_NAME_200530005, 170,  6,  8, 184,  5, 61, 1},
    {200530006, RAID_TYPE::danrenboss9,  MONSTER_NAME_200530006, 190,  7,  9, 204,  9, 70, 1},
    {200530007, RAID_TYPE::danrenboss10, MONSTER_NAME_200530007, 210,  8, 10, 224, 10, 70, 2},
    {200530008, RAID_TYPE::danrenboss11, MONSTER_NAME_200530008, 230,  9, 11, 244, 11, 71, 2},
    {200530009, RAID_TYPE::danrenboss12, MONSTER_NAME_200530009, 250, 10, 12, 264, 12, 71, 2},
    {200530010, RAID_TYPE::danrenboss13, MONSTER_NAME_200530010, 270, 11, 13, 284, 13, 80, 2},
    {200530011, RAID_TYPE::danrenboss14, MONSTER_NAME_200530011, 290, 12, 14, 304, 14, 80, 2},
    {200530012, RAID_TYPE::danrenboss15, MONSTER_NAME_200530012, 310, 13, 15, 324, 15, 81, 3},
    {200530015, RAID_TYPE::danrenboss16, MONSTER_NAME_200530015, 330, 14, 16, 344, 16, 81, 3},
    {200530016, RAID_TYPE::danrenboss17, MONSTER_NAME_200530016, 350, 15, 17, 364, 17, 90, 3},
    {200530019, RAID_TYPE::danrenboss18, MONSTER_NAME_200530019, 370, 15, 18, 384, 18, 90, 3},
};
// clang-format on

constexpr boss::Model kModel = {0, -2.5, 0.7, 2.9};

// The profession's weapon and armour of the series, two pieces every profession shares, and a
// challenge material.
boss::ProfessionItems shown(const Boss& b, int pro) {
  using boss::equipment;
  // For boss 5 and profession 2 the first two entries are series 60 pieces for profession 2 with 1
  // star; the next two pass profession 1 whatever `pro` is, and give no star.
  return {{{equipment(pro, b.series, 110), b.star},
           {equipment(pro, b.series, 160), b.star},
           {equipment(1, b.series, 120)},
           {equipment(1, b.series, 130)},
           {203001001}}};
}

Value record(const Boss& b) {
  return rec({
      {"monsterTypeID", b.monster},
      {"mapTypeID", b.map},
      {"openLevel", b.openLevel},
      {"name", text(b.name)},
      {"grade", b.grade},
      {"showIdx", b.showIdx},
      {"bossLevel", b.bossLevel},
      {"negative", boss::icon(b.icon)},
      {"nameColor", boss::kNameColor},
      {"showMonsterConfig", boss::show_monster(b.monster, kModel)},
      {"showItems", boss::show_items([&](int pro) { return shown(b, pro); })},
  });
}

// Open level -> boss position -> a copy of the boss record, so the screen finds the bosses that open
// together; positions are kept, not renumbered.
Value by_open_level(const Table& bosses) {
  Value groups = Table::make();
  for (const auto& [n, r] : bosses.sorted_pairs()) {
    Value level = r.get("openLevel");
    // The group is made only at a level's first boss; making it again would drop the bosses
    // already in it. Bosses 3 and 4 both open at 90, so group 90 holds keys 3 and 4.
    if (groups.get(level).is_nil()) groups.set(level, Table::make());
    groups.get(level).set(n, deep_copy(r));
  }
  return groups;
}

}  // namespace

Values TableCommon_LoadSingleBoss() {
  Value bosses = list_n(static_cast<int>(std::size(kBosses)), [](int n) { return record(kBosses[n - 1]); });
  return rec({
      {"bossList", bosses},
      {"openLevel", by_open_level(*bosses.table())},
      {"areaGradeLimit", 15},
      {"timesToItemCost", rec({{"itemID", 203001006}, {"count", 1}})},
      {"openLayerTaskLimit", 101006005},
      {"singleBoss", rec({{"title", text(UIENTRANCE_GERENBOSS)}, {"miaoshu", text(UIENTRANCE_GERENBOSS_CONTENT)}})},
  });
}

std::optional<int> single_boss_times(const Value& role) {
  Value times = call_method(role.get("m_newVip"), "getVipOneRights", NEW_VIP_RIGHT::singleBossVipTimes).first();
  if (!times.is_number()) return std::nullopt;
  double n = times.number();
  // The range test is negated so that NaN, which fails both comparisons, is refused too. The upper
  // bound keeps the cast within int. 2.5 is refused because its floor is 2, while 0 passes and
  // stays distinct from no answer.
  if (!(n >= 0 && n <= 1e9) || std::floor(n) != n) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace gc::cfg
