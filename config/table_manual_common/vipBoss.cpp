#include "config/table_manual_common/vipBoss.h"

#include "config/shared/boss.h"
#include "config/shared/enums.h"
#include "config/strings.h"

namespace gc::cfg {

namespace {

// Boss N, in list order: its monster is 2005400NN, its name and description the N-th of their ids
// and its grade N + 2, as the formula entry vipbossraid keeps its drop rows.
struct Boss {
  int map, openLevel, openVipLevel, bossLevel, icon, series;
};

// clang-format off
constexpr Boss kBosses[] = {
    {RAID_TYPE::vipbossraid1,  190,  3, 230,  9, 60},
    {RAID_TYPE::vipbossraid2,  210,  3, 250, 19, 60},
    {RAID_TYPE::vipbossraid3,  230,  4, 270, 20, 61},
    {RAID_TYPE::vipbossraid4,  250,  4, 290, 21, 61},
    {RAID_TYPE::vipbossraid5,  270,  5, 310, 22, 70},
    {RAID_TYPE::vipbossraid6,  290,  5, 330, 23, 70},
    {RAID_TYPE::vipbossraid7,  310,  6, 350, 24, 71},
    {RAID_TYPE::vipbossraid8,  330,  6, 370, 25, 71},
    {RAID_TYPE::vipbossraid9,  350,  7, 390, 26, 80},
    {RAID_TYPE::vipbossraid10, 370,  7, 410, 27, 80},
    {RAID_TYPE::vipbossraid11, 390,  8, 430, 28, 81},
    {RAID_TYPE::vipbossraid12, 410,  8, 450, 29, 81},
    {RAID_TYPE::vipbossraid13, 430,  9, 470, 30, 90},
    {RAID_TYPE::vipbossraid14, 450,  9, 490, 31, 90},
    {RAID_TYPE::vipbossraid15, 470, 10, 510, 32, 91},
};
// clang-format on
constexpr int kBossCount = static_cast<int>(std::size(kBosses));
static_assert(MONSTER_NAME_200540015 == MONSTER_NAME_200540001 + kBossCount - 1);
static_assert(UIENTRANCE_PEERAGEBOSS_15 == UIENTRANCE_PEERAGEBOSS_1 + kBossCount - 1);

constexpr int kMonsterBase = 200540000;
constexpr boss::Model kModel = {-0.25, -2.5, 0.9, 3.2};

// The profession's weapon (two stars) and a shared piece (one star) of the series, the profession's
// gem, and two materials.
boss::ProfessionItems shown(const Boss& b, int pro) {
  using boss::equipment;
  return {{{equipment(pro, b.series, 310), 2},
           {equipment(1, b.series, 320), 1},
           {203002100 + 2 * pro - 1},
           {203001007},
           {202005002}}};
}

Value record(int n) {
  const Boss& b = kBosses[n - 1];
  const int monster = kMonsterBase + n;
  return rec({
      {"monsterTypeID", monster},
      {"mapTypeID", b.map},
      {"openLevel", b.openLevel},
      {"openVipLevel", b.openVipLevel},
      {"name", text(static_cast<MonsterName>(MONSTER_NAME_200540001 + n - 1))},
      {"grade", n + 2},
      {"bossLevel", b.bossLevel},
      {"describe", text(static_cast<UiEntrance>(UIENTRANCE_PEERAGEBOSS_1 + n - 1))},
      {"negative", boss::icon(b.icon)},
      {"nameColor", boss::kNameColor},
      {"showMonsterConfig", boss::show_monster(monster, kModel)},
      {"showItems", boss::show_items([&](int pro) { return shown(b, pro); })},
  });
}

}  // namespace

Values TableCommon_LoadVipBoss() {
  return rec({
      {"timesLimit", 1},
      {"bossList", list_n(kBossCount, record)},
      {"areaGradeLimit", 15},
      {"vipBoss", rec({{"title", text(UIENTRANCE_VIPBOSS)}, {"miaoshu", text(UIENTRANCE_VIPBOSS_CONTENT)}})},
  });
}

}  // namespace gc::cfg
