#include "config/table_manual_client/playerGuide.h"

#include <cmath>
#include <string_view>

#include "config/shared/enums.h"
#include "core/bind.h"
#include "core/build.h"
#include "runtime/env.h"

namespace gc::cfg {

namespace {

// A node without an entry here is marked with the default effect.
constexpr std::pair<std::string_view, int> kNodeEffects[] = {
    {"jingJiePageBtn", 1019}, {"jingJieIconBtn", 1019}, {"jingJieAwardBtn", 1019},
    {"upgradeBtn", 1020},     {"xmPaoHuanBtn", 1019},
};

// The guide steps each node serves, in the order of its references.
struct NodeRef {
  std::string_view node;
  int guide;
  std::string_view step;
};
constexpr NodeRef kNodes[] = {
    {"jingJiePageBtn", 20, "jingJiePageBtn"},
    {"jingJieIconBtn", 20, "jingJieIconBtn"},
    {"jingJieAwardBtn", 20, "jingJieAwardBtn"},
    {"upgradeBtn", 20, "upgradeBtn"},
    {"developUpgradeBtn", 1, "upgradeBtn"},
    {"developPagePetBtn", 1, "pagePetBtn"},
    {"newforgePageQHBtn", 2, "pageQiangHuaBtn"},
    {"strongFirstEquip", 2, "strongFirstEquip"},
    {"strongPageBtn", 2, "strongPageBtn"},
    {"newforgeStrongBtn", 2, "strongBtn"},
    {"danRenFuBen", 21, "danRenFuBen_fengShen"},
    {"danRenFuBen", 22, "danRenFuBen_taiYin"},
    {"fengShenTa", 21, "fengShenTa"},
    {"fengShenTiaoZhan", 21, "fengShenTiaoZhan"},
    {"taiYinMiJing", 22, "taiYinMiJing"},
    {"taiYinTiaoZhan", 22, "taiYinTiaoZhan"},
    {"taiYinLeftBtn", 22, "taiYinLeftBtn"},
    {"xmPaoHuanBtn", 23, "xmPaoHuan"},
    {"singleBossList", 24, "singleBossList"},
    {"singleBossGoBtn", 24, "singleBossGoBtn"},
    {"youLiSelectMinionBtn", 25, "youLiSelectMinionBtn"},
    {"youLiSelectMinionList", 25, "youLiSelectMinionList"},
    {"youLiSelectMinionDefine", 25, "youLiSelectMinionDefine"},
    {"youLiDispathBtn", 25, "youLiDispathBtn"},
    {"youLiOpenAwardListBtn", 26, "youLiOpenAwardListBtn"},
    {"youLiAwardBtn", 26, "youLiAwardBtn"},
};

// A guide, its guide type and the function it needs: guides 1 and 20 read the opened-functions
// map, the others ask the function manager.
struct Guide {
  int number, type;
  std::string_view unlock;
  bool opened_map;
};
constexpr Guide kGuides[] = {
    {1, GUIDE_TYPE::DEVELOP_PET, "Xianlian__3", true},     {2, GUIDE_TYPE::NEWFORGE_STRONG, "Strong", false},
    {20, GUIDE_TYPE::MIRITARYRANK, "MilitaryRank", true},  {21, GUIDE_TYPE::FENGSHENTA, "SpaceTower", false},
    {22, GUIDE_TYPE::TAIYINMIJING, "TaiYinMiJing", false}, {23, GUIDE_TYPE::XMPAOHUAN, "XMPAOHUAN", false},
    {24, GUIDE_TYPE::SINGLEBOSSFREE, "SingleBoss", false}, {25, GUIDE_TYPE::YOULIDISPATH, "XianFu", false},
    {26, GUIDE_TYPE::YOULIAWARD, "XianFu", false},
};

// One condition of a step, read off the screen object or the player: a field or a method of the
// screen against `value`, a predicate of the screen, the pet's stars (at most 0), or the selected
// treasure-vault stage against the player's level (a stage beyond the first above it; within it).
enum class Test {
  none,
  field_is,
  field_is_not,
  method_is,
  method_is_not,
  holds,
  fails,
  pet_without_star,
  stage_too_high,
  stage_reached,
};
struct Cond {
  Test test = Test::none;
  std::string_view name = {};
  int value = 0;
};

// A step's screen and conditions. A gated step holds only on an open screen (isInit() first);
// the others answer their screen's predicate as it stands. A step without a screen always holds.
struct Step {
  int guide;
  std::string_view name, screen;
  bool gated;
  Cond conds[3];
};
constexpr bool kGated = true, kDirect = false;
constexpr int kPet = DEVELOP_TYPE::pet;
// clang-format off
constexpr Step kSteps[] = {
    {1, "pagePetBtn", "Xianlian", kGated, {{Test::method_is_not, "getPageType", kPet}}},
    {1, "upgradeBtn", "Xianlian", kGated, {{Test::method_is, "getPageType", kPet}, {Test::pet_without_star}}},
    {2, "pageQiangHuaBtn", "NewForge", kGated, {{Test::field_is_not, "m_select_flag", NewForge::QIANGHUA}}},
    {2, "strongPageBtn", "NewForge", kGated, {{Test::field_is_not, "m_qiangHuaPapeSelect", NewForge_QIANGHUA::STRONG}}},
    {2, "strongFirstEquip", "NewForge", kGated, {{Test::field_is, "m_qiangHuaPapeSelect", NewForge_QIANGHUA::STRONG}, {Test::fails, "isStrongSelectEquip"}}},
    {2, "strongBtn", "NewForge", kGated, {{Test::field_is, "m_qiangHuaPapeSelect", NewForge_QIANGHUA::STRONG}, {Test::holds, "isStrongSelectEquip"}}},
    {20, "jingJiePageBtn", "MilitaryRank", kGated, {{Test::holds, "canUpgradeJingJieGuide"}, {Test::field_is_not, "m_menuSelect", MilitaryRank::JINGJIE}}},
    {20, "jingJieIconBtn", "MilitaryRank", kGated, {{Test::holds, "canUpgradeJingJieGuide"}, {Test::field_is, "m_menuSelect", MilitaryRank::JINGJIE}}},
    {20, "upgradeBtn", "MilitaryRank", kGated, {{Test::holds, "canUpgradeGuide"}, {Test::field_is, "m_menuSelect", MilitaryRank::JINGJIE}}},
    {20, "jingJieAwardBtn", "MilitaryRank", kGated, {{Test::holds, "canAwardGuide"}, {Test::field_is, "m_menuSelect", MilitaryRank::JINGJIE}}},
    {21, "danRenFuBen_fengShen", "RaidActivity", kGated, {{Test::field_is_not, "m_select_flag", RaidActivity::DANRENFUBEN}}},
    {21, "fengShenTa", "RaidActivity", kGated, {{Test::field_is, "m_select_flag", RaidActivity::DANRENFUBEN}, {Test::field_is_not, "m_danrenPageSelect", RaidActivity::SPACETOWER}}},
    {21, "fengShenTiaoZhan", "RaidActivity", kGated, {{Test::field_is, "m_select_flag", RaidActivity::DANRENFUBEN}, {Test::field_is, "m_danrenPageSelect", RaidActivity::SPACETOWER}}},
    {22, "danRenFuBen_taiYin", "RaidActivity", kGated, {{Test::field_is_not, "m_select_flag", RaidActivity::DANRENFUBEN}}},
    {22, "taiYinMiJing", "RaidActivity", kGated, {{Test::field_is, "m_select_flag", RaidActivity::DANRENFUBEN}, {Test::field_is_not, "m_danrenPageSelect", RaidActivity::BAOKUFUBEN}}},
    {22, "taiYinLeftBtn", "RaidActivity", kGated, {{Test::field_is, "m_select_flag", RaidActivity::DANRENFUBEN}, {Test::field_is, "m_danrenPageSelect", RaidActivity::BAOKUFUBEN}, {Test::stage_too_high}}},
    {22, "taiYinTiaoZhan", "RaidActivity", kGated, {{Test::field_is, "m_select_flag", RaidActivity::DANRENFUBEN}, {Test::field_is, "m_danrenPageSelect", RaidActivity::BAOKUFUBEN}, {Test::stage_reached}}},
    {23, "xmPaoHuan", {}, kDirect, {}},
    {24, "singleBossList", "ActivityBoss", kDirect, {{Test::holds, "canSingleBossListGuide"}}},
    {24, "singleBossGoBtn", "ActivityBoss", kDirect, {{Test::holds, "canSingleBossBtnGuide"}}},
    {25, "youLiSelectMinionBtn", "XianFu", kDirect, {{Test::holds, "shouldSelectXianPu"}}},
    {25, "youLiSelectMinionList", "XianPuSelect", kDirect, {{Test::holds, "shouldSelectFirstXianPu"}}},
    {25, "youLiSelectMinionDefine", "XianPuSelect", kDirect, {{Test::holds, "shouldDefineSelect"}}},
    {25, "youLiDispathBtn", "XianFu", kDirect, {{Test::holds, "shouldDispathXianPu"}}},
    {26, "youLiOpenAwardListBtn", "XianFu", kDirect, {{Test::holds, "canXianPuAward"}}},
    {26, "youLiAwardBtn", "XianPuYouLiAward", kDirect, {{Test::holds, "shouldAwardGuide"}}},
};
// clang-format on

// ---- The client state the tests read, reached when they run ----

Value player() { return rt::g_global().get("m_role"); }
Value functions() { return rt::g_global().get("m_functionMgr"); }

Value screen_object(std::string_view screen) {
  return call_method(rt::g_global().get("m_layerMgr"), "queryLayerByName", screen).first();
}

// The minimum level of the treasure-vault stage the dungeon screen has selected; 0 without one.
double stage_min_level(const Value& stage) {
  Value raid = call_method(rt::g_global(), "getTableConfig", "m_treasureRaid").first();
  return raid.get("raidIndexConfig").get(stage).get("minLevel").number_or(0);
}

// The player's level; NaN (failing every comparison) when the runtime gives no number.
double player_level() { return call_method(player(), "level").first().number_or(NAN); }

bool holds(const Cond& c, const Value& layer) {
  switch (c.test) {
    case Test::none: return true;
    case Test::field_is: return layer.get(Value(c.name)) == Value(c.value);
    case Test::field_is_not: return !(layer.get(Value(c.name)) == Value(c.value));
    case Test::method_is: return call_method(layer, c.name).first() == Value(c.value);
    case Test::method_is_not: return !(call_method(layer, c.name).first() == Value(c.value));
    case Test::holds: return call_method(layer, c.name).first().truthy();
    case Test::fails: return !call_method(layer, c.name).first().truthy();
    case Test::pet_without_star: {
      Value stars = call_method(player().get("m_develop"), "getDevelopStar", kPet).first();
      return stars.is_number() && stars.number() <= 0;
    }
    case Test::stage_too_high: {
      Value stage = layer.get("m_taiYinSelect");
      return stage.is_number() && stage.number() > 1 && stage_min_level(stage) > player_level();
    }
    case Test::stage_reached: return stage_min_level(layer.get("m_taiYinSelect")) <= player_level();
  }
  return false;
}

Value judge(const Step& step) {
  return fn([&step]() -> bool {
    if (step.screen.empty()) return true;
    Value layer = screen_object(step.screen);
    if (step.gated && !call_method(layer, "isInit").first().truthy()) return false;
    for (const Cond& c : step.conds)
      if (!holds(c, layer)) return false;
    return true;
  });
}

// The running guide is `guide` and a current main task has a guide target naming it.
bool check_in_guide(const Value& guide) {
  const Value g = rt::g_global();
  if (!(g.get("m_guideMgr").get("m_guideIDs") == guide)) return false;
  Value tasks = call_method(player().get("m_mainTask"), "getTasks").first();
  const Table* list = tasks.table();
  if (!list) return false;
  Value targets = g.get("m_tableMgr").get("m_tableTask").get("m_taskTarget");
  for (const Value& id : list->sequence()) {
    Value target = targets.get(id);  // a task without a target record asks for no guide
    if (target.get("targeType") == Value(TARGET_TYPE::GUIDE) && target.get("guideID") == guide) return true;
  }
  return false;
}

bool unlocked(const Guide& guide) {
  if (guide.opened_map) return functions().get("m_stateList").get(3).get(Value(guide.unlock)).truthy();
  return call_method(functions(), "checkCfgUnLockByName", guide.unlock).first().truthy();
}

}  // namespace

Values Table_LoadPlayerGuide() {
  Value check = fn([](Value guide) { return check_in_guide(guide); }, "checkInGuide");

  Value effects = Table::make();
  for (const auto& [node, effect] : kNodeEffects) effects.set(Value(node), effect);

  Value nodes = Table::make();
  for (const NodeRef& r : kNodes) {
    Value refs = nodes.get(Value(r.node));
    if (refs.is_nil()) nodes.set(Value(r.node), refs = Table::make());
    refs.table()->push(rec({{"guideType", r.guide}, {"guideName", r.step}}));
  }

  Value guides = Table::make();
  for (const Guide& g : kGuides) {
    Value record = rec({{"baseJudge", fn([&g, check] { return unlocked(g) && check(g.type).first().truthy(); })}});
    guides.set(g.number, record);
  }
  for (const Step& step : kSteps) guides.get(step.guide).set(Value(step.name), rec({{"judgeFunc", judge(step)}}));

  return rec({{"nodeEffectIDs", effects}, {"nodeList", nodes}, {"guideList", guides}});
}

}  // namespace gc::cfg
