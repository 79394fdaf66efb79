/*
 * Expands compact per-level arrays into the VIP rules and adds the gift packs. Each rights set
 * starts from the same base rights, and the level's own values are then written over them, so a
 * reader needs one set and no fallback to another. The default and trial sets use the same base
 * with level 0.
 */
#include "config/local_cfg/table_manual_common/pay.h"

#include <array>

#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "core/build.h"

namespace gc::cfg {

namespace {

constexpr int kBind = BIND_STATE::bind;
constexpr int kNotBind = BIND_STATE::notbind;
constexpr int kLevels = 20;  // VIP levels 1..20
// Used both as the key of a cost record and as an item id in the gift lists.
constexpr int kYuanbao = 1;
constexpr int kBangyuan = 12;

// Bosses whose VIP-dependent drops a role receives bound; from VIP level 10 personal bosses drop unbound.
Value boss_drop_bind(int level) {
  return rec({{BOSS_LIST_TYPE::homeBoss, kBind},
              {BOSS_LIST_TYPE::singleBoss, level >= 10 ? kNotBind : kBind},
              {BOSS_LIST_TYPE::factionGrowBoss, kBind},
              {BOSS_LIST_TYPE::forbiddenArea, kBind}});
}

Value life_skill_bind() {
  return rec({{LIFE_SKILL::fumo, kNotBind}, {LIFE_SKILL::liandan, kNotBind}, {LIFE_SKILL::zhulian, kNotBind}});
}

// The three rights every set carries: a set is complete by itself.
Value base_rights(int level) {
  // The boss count of 3 stands for the default and trial sets; in a level set the first level row
  // replaces it, with 4 at level 1.
  return rec({{NEW_VIP_RIGHT::bossDropBindRule, boss_drop_bind(level)},
              {NEW_VIP_RIGHT::singleBossVipTimes, 3},
              {NEW_VIP_RIGHT::lifeSkillProduceBindRule, life_skill_bind()}});
}

// A right's value at VIP levels 1..20; 0 (or false) leaves the right out of that level's set.
struct LevelRow {
  int right;
  // Index 0 holds level 1, so a reader has to subtract one from the level.
  std::array<double, kLevels> values;
};

// clang-format off
constexpr LevelRow kLevelRows[] = {
    {NEW_VIP_RIGHT::singleBossVipTimes,  {4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13}},
    {NEW_VIP_RIGHT::liLianTaskFly,       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {NEW_VIP_RIGHT::enterBossHome,       {2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
    {NEW_VIP_RIGHT::extraRoadTimes,      {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {NEW_VIP_RIGHT::lucyStoreFreeTimes,  {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {NEW_VIP_RIGHT::extraDesireTimes,    {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {NEW_VIP_RIGHT::worldChatTimeLimit,  {3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {NEW_VIP_RIGHT::extraMeditation,     {5, 5, 10, 10, 10, 15, 15, 15, 20, 20, 20, 25, 25, 25, 30, 30, 30, 35, 35, 40}},
    {NEW_VIP_RIGHT::buyTiliCount,        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    {NEW_VIP_RIGHT::hideVipLevelRight,   {0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},
};
// Switches granted from a level on.
struct FromLevel {
  int right, level;
};
// Below its level a switch is absent from the set rather than false.
constexpr FromLevel kSwitches[] = {
    {NEW_VIP_RIGHT::roadSaoDang5, 3}, {NEW_VIP_RIGHT::doubleAccruedAward, 5}, {NEW_VIP_RIGHT::yayunBestTreasure, 6}, {NEW_VIP_RIGHT::chanllageTop3, 8},
    {NEW_VIP_RIGHT::unlockField1, 2}, {NEW_VIP_RIGHT::unlockField2, 5}, {NEW_VIP_RIGHT::unlockField3, 9},
};
// clang-format on

Value level_rights(int level) {
  // Takes levels 1 to 20; level 0 would read before the start of the row arrays. The base must be
  // set first so that the rows can replace its values. At level 1 lucyStoreFreeTimes is 0 and gets
  // no key, while from level 2 it is 1.
  Value set = base_rights(level);
  for (const LevelRow& row : kLevelRows)
    if (double v = row.values[level - 1]; v != 0) set.set(row.right, v);
  for (const FromLevel& s : kSwitches)
    if (level >= s.level) set.set(s.right, true);
  if (level >= 4) set.set(NEW_VIP_RIGHT::lessPlantTime, 0.3);
  if (level >= 7) set.set(NEW_VIP_RIGHT::artiFactCDRate, 0.5);
  return set;
}

// The two added rights equal those of level 1, but the personal boss count stays at the base value
// of 3 instead of 4.
Value temp_rights() {
  Value set = base_rights(0);
  set.set(NEW_VIP_RIGHT::liLianTaskFly, 1);
  set.set(NEW_VIP_RIGHT::enterBossHome, 2);
  return set;
}

// VIP experience a role needs in all to reach each level.
constexpr std::array<int, kLevels> kLevelExp = {60,     300,    980,     2000,    5000,    10000,  20000,
                                                35000,  50000,  80000,   120000,  180000,  250000, 350000,
                                                500000, 700000, 1000000, 1500000, 2000000, 3000000};

// Defaults and trial rights stand beside vipLevelRights, whose keys run from 1 to 20 without a 0.
Value rules() {
  Value buffs = Table::make(), exp = Table::make(), levels = Table::make();
  for (int n = 1; n <= kLevels; ++n) {
    // Level 1 gets 29001001 and level 20 gets 29001020; the trial VIP's tempVipBuff is the same id
    // as that of level 1.
    buffs.set(n, 29001001 + (n - 1));
    // The values are totals, not steps: level 3 at 980 is 680 more than level 2 at 300.
    exp.set(n, kLevelExp[n - 1]);
    levels.set(n, level_rights(n));
  }
  return rec({{"defaultRights", base_rights(0)},
              {"VIP_LEVEL_BUFF", buffs},
              {"VIP_LEVEL_EXP", exp},
              {"vipLevelRights", levels},
              {"tempVipDuration", 1800},
              {"tempVipSynInterval", 30},
              {"tempVipTaskID", 101015001},
              {"tempVipBuff", 29001001},
              {"autoReceiveTempVipTime", 60},
              {"tempVipRights", temp_rights()}});
}

// Pack items pass 1275 as the third argument of item; the weekly boxes call item directly without
// it.
Value gift(int typeID, int count) { return item(typeID, count, 1275); }

// The items and box values are moved into the new record, so each call needs lists of its own.
Value level_gifts(Value items, int cost, int oldPrice, Value box) {
  return rec(
      {{"vipItems", rec({{"items", std::move(items)}, {"cost", rec({{kYuanbao, cost}})}, {"oldPrice", oldPrice}})},
       {"weekFreeBox", rec({{"items", std::move(box)}})}});
}

// Packs exist for levels 1 to 4 only, so a lookup for a higher level finds no entry under
// "default".
Value gifts() {
  return rec(
      {{"default",
        rec({{1, level_gifts(list(gift(203001001, 5), gift(203002041, 2), gift(203002042, 2), gift(kBangyuan, 180)), 38,
                             278, list(item(203001001, 5)))},
             {2, level_gifts(list(gift(203001001, 10), gift(203002041, 10), gift(203002042, 10), gift(203002043, 10)),
                             68, 408, list(item(203001001, 5), item(203002041, 2)))},
             {3, level_gifts(list(gift(202007001, 1), gift(206002109, 2), gift(203002002, 1), gift(203002305, 1)), 298,
                             2168, list(item(203001001, 5), item(kBangyuan, 50), item(203002042, 2)))},
             {4, level_gifts(
                     list(gift(203001001, 60), gift(203002102, 20), gift(203002001, 1), gift(203002043, 50)), 398, 2508,
                     list(item(203001001, 5), item(203002041, 2), item(203002042, 2), item(203002043, 2)))}})}});
}

}  // namespace

// Callers tell the two tables apart by position alone, so the rules have to be pushed before the
// gifts.
Values Table_LoadPay() {
  Values out;
  out.push_back(rules());
  out.push_back(gifts());
  return out;
}

}  // namespace gc::cfg
