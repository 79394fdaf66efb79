// The dungeon families of the formula table. Each family lives in its own file of this folder and
// contributes its entries through one function, `void add_<family>(Table&)`, which puts each entry
// with raid::add_entry. The loader calls the functions in the order of kFamilies (raidformulas.cpp);
// nothing registers itself. To add a family: write <family>.cpp, declare its function here, and
// append it to kFamilies.
#pragma once

#include "core/value.h"

namespace gc::cfg::raid {

void add_zhanshendian(Table& t);    // War God Hall and battle of honour
void add_xingluoqizhen(Table& t);   // stone array and desire realm
void add_yinbi(Table& t);           // silver and demon-horde treasure caves
void add_lianqingta(Table& t);      // the two towers
void add_shilianzhidi(Table& t);    // trial grounds and main-quest dungeons
void add_pve(Table& t);             // demon invasion
void add_duobao(Table& t);          // treasure snatching, goddess defence, spider nest, VIP idle
void add_territoryfight(Table& t);  // territory fight, battlefield, God-slaying battle
void add_bigBossGrag(Table& t);     // demon-king boss, guild boss, New-Year beast
void add_danrenboss(Table& t);      // personal boss dungeons and proving ground
void add_xiangyaofumo(Table& t);    // demon sealing and guild divine beast
void add_fuqi(Table& t);            // couple dungeon and element invasion
void add_baokufuben(Table& t);      // the ten treasure vaults
void add_duoqi(Table& t);           // flag-capture buffs and realm-dungeon spawns
void add_picnic(Table& t);          // banquet and fairyland experience
void add_xuyumengjing(Table& t);    // dream realm and plot dungeon
void add_defendgoddess(Table& t);   // alliance defence
void add_yaoqidongxue(Table& t);    // demon-aura cave and the manor's demon cave
void add_vipbossraid(Table& t);     // VIP bosses and newcomer bosses
void add_timelimitraid(Table& t);   // demon-king invasion and crystal contest
void add_timelimitboss(Table& t);   // time-limited boss and wedding feast
void add_zhuagui(Table& t);         // ghost-catching, demon-refining and, last in the table, purge

}  // namespace gc::cfg::raid
