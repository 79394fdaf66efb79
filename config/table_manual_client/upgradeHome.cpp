/*
 * Turns a fixed table of rows into a list of records, each with a display name, a `doFunc` that
 * opens the row's screen, and either a `remindName` key or a `canShowFunc` test. Building the list
 * asks nothing of the player: the tests and the opening action look up the global managers each
 * time they are called, so they answer for the state at that moment. A test reaches its code
 * through `shows`, which picks it by the row's `Show` value, and the tests over the five elements
 * share one walk that stops at the first hit.
 */
#include "config/table_manual_client/upgradeHome.h"

#include <optional>
#include <string_view>

#include "config/shared/enums.h"
#include "config/strings.h"
#include "core/bind.h"
#include "core/build.h"
#include "runtime/env.h"

namespace gc::cfg {

namespace {

// The tests of the entries shown by the player's state rather than by a reminder.
enum class Show {
  // Marks a row driven by its `remind` key. Such a row gets no `canShowFunc`, so `shows` answers
  // false for it only to complete the switch.
  remind,
  equipment_replacement,
  romance_tree,
  orb_to_wear,
  orb_to_upgrade,
  formation_to_unlock,
  stone_to_set,
  formation_to_activate,
  card_to_equip,
};

// An entry: its text, when it shows (a remind key or a test), the screen and pages it opens (no
// first-level page: no parameters at all) and, for the strengthening awakening, the view after.
struct Entry {
  // `UiText_none_` here selects the fixed literal `kSurfaceSuitName` instead of a text lookup.
  UiText name;
  // Read only when `show` is `Show::remind`; the rows with a test leave it empty.
  std::string_view remind;
  Show show;
  std::string_view screen;
  // `sec` counts only together with `page`: `go` returns before looking at it when `page` is
  // absent.
  std::optional<int> page = {}, sec = {};
  // Also needs `page`, since the follow-up call comes after the early return in `go`.
  bool awakening = false;
};
constexpr Show R = Show::remind;
// Row order is the order of the resulting list. The closures made by the loader keep references to
// these rows, so the array must keep static storage. As an example, the "upgrade" row opens
// "MilitaryRank" with `pageIndex` set to `MilitaryRank::JINGJIE` and no `secPageIndex`.
constexpr Entry kEntries[] = {
    {UI_TEXT_NEW_ZHUANGBEITIHUAN_STR, {}, Show::equipment_replacement, "Role", LAYER_ROLE_PAGE_DEFINE::BAG},
    {UI_TEXT_NEW_JINGJIETUPO_STR, "upgrade", R, "MilitaryRank", MilitaryRank::JINGJIE},
    {UI_TEXT_NEW_JINGJIEXIANDAN_STR, "jingjiedan", R, "MilitaryRank", MilitaryRank::XIANDAN},
    {UI_TEXT_NEW_DAOYUANXIANDAN_STR, "daoyuandan", R, "MilitaryRank", MilitaryRank::XIANDAN},
    {UI_TEXT_TISHENG_LIST_2, "normal_strong", R, "NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::STRONG},
    {UI_TEXT_NEW_BAOSHIXIANGQIAN_STR, "xiangqian", R, "NewForge", NewForge::BAOSHI, NewForge_BaoShi::INLAY},
    {UI_TEXT_NEW_ZHUANGBEILIANQI_STR, "lian_qi", R, "NewForge", NewForge::LIANQI, NewForge_LianQi::LIANQI},
    {UI_TEXT_NEW_ZUOQIPEIYANG_STR, "xlmounts", R, "Xianlian", DEVELOP_TYPE::mounts},
    {UI_TEXT_TISHENG_LIST_5, "xlpet", R, "Xianlian", DEVELOP_TYPE::pet},
    {UI_TEXT_NEW_YUYIPEIYANG_STR, "yuYiPage", R, "XianLianWings"},
    {UI_TEXT_NEW_FABAOPEIYANG_STR, "talisman", R, "ShouHu", DEVELOP_TYPE::talisman},
    {UI_TEXT_NEW_SHENHUNPEIYANG_STR, "soul", R, "ShouHu", DEVELOP_TYPE::soul},
    {UI_TEXT_XIANZIPEIYANG_STR, "xianziDevelop", R, "XianZi"},
    {UI_TEXT_NEW_CHENGJIUDENGJI_STR, "chengjiuUpgrade", R, "Achievement", LAYER_ACHIEVEMENT_PAGE_DEFINE::CHENGJIU},
    {UI_TEXT_TISHENG_LIST_4, "chenghao", R, "Achievement", LAYER_ACHIEVEMENT_PAGE_DEFINE::CHENGHAO},
    {UI_TEXT_XIANFUBIANQIANG, "xianfu", R, "NewForge", NewForge::DUANZAO, NewForge_DuanZao::XIANFU},
    {UI_TEXT_CUILING_BIANQIANG, "extract", R, "NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::CUILING},
    {UI_TEXT_SHENLIAN_BIANQIANG, "shenliang", R, "NewForge", NewForge::BAOSHI, NewForge_BaoShi::SHENLIAN},
    {UI_TEXT_QIANGHUAJUEXING_STR, "StrongAwakenMain", R, "NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::STRONG,
     true},
    {UI_TEXT_QINGYUANSHUPEIYANG_STR, {}, Show::romance_tree, "QingYuan", LAYER_QINGYUAN_PAGE_DEFINE::TREE},
    {UI_TEXT_XIANWUBIANQIANG, "xianWuPage", R, "XianWu"},
    {UI_TEXT_LAYERXIANFU_STR37, "DetailsPage", R, "XianFu", LAYER_XIANFU_PAGE::DETAILS},
    {UI_TEXT_BIANQIANG_WUXING_1, {}, Show::orb_to_wear, "LingZhu", LAYER_LINGZHU_PAGE::EQUIP},
    {UI_TEXT_BIANQIANG_WUXING_2, {}, Show::orb_to_upgrade, "LingZhu", LAYER_LINGZHU_PAGE::EQUIP},
    {UI_TEXT_BIANQIANG_WUXING_3, {}, Show::formation_to_unlock, "LingZhu", LAYER_LINGZHU_PAGE::FORMATION},
    {UI_TEXT_BIANQIANG_WUXING_4, {}, Show::stone_to_set, "LingZhu", LAYER_LINGZHU_PAGE::FORMATION},
    {UI_TEXT_BIANQIANG_WUXING_5, {}, Show::formation_to_activate, "LingZhu", LAYER_LINGZHU_PAGE::FORMATION},
    {UI_TEXT_BIANQIANG_WUXING_6, "LingZhuCoreReplace", R, "LingZhu", LAYER_LINGZHU_PAGE::CORE},
    {UI_TEXT_YIHUN_STR, "yiLingSuitPage", R, "XianLianWings", LAYER_XIANLIAN_WING_PAGE::YILING,
     PAGE_YILING_INDEX::YIHUN},
    {UI_TEXT_YILINGSHENGHUA_WENHAO_TIT, "yiLingShengHuaPage", R, "XianLianWings", LAYER_XIANLIAN_WING_PAGE::YILING,
     PAGE_YILING_INDEX::SHENGHUA},
    {UI_TEXT_YILINGQIANGHUA_WENHAO_TIT, "yiLingStrongPage", R, "XianLianWings", LAYER_XIANLIAN_WING_PAGE::YILING,
     PAGE_YILING_INDEX::STRONG},
    {UI_TEXT_HUNKA_1, {}, Show::card_to_equip, "SoulCard", LAYER_SOULCARD_PAGE::EQUIP},
    {UI_TEXT_HUNKA_3, "SoulCardWash", R, "SoulCard", LAYER_SOULCARD_PAGE::WASH},
    {UI_TEXT_HUNKA_2, "SoulCardStrong", R, "SoulCard", LAYER_SOULCARD_PAGE::STRONG},
    {UI_TEXT_XIANSHI_24, "xianziEquipPage", R, "XianZi", LAYER_XIANZI_PAGE::JEWELRY, PAGE_XIANSHI_INDEX::EQUIP},
    {UI_TEXT_XIANSHI_26, "xianziWashPage", R, "XianZi", LAYER_XIANZI_PAGE::JEWELRY, PAGE_XIANSHI_INDEX::WASH},
    {UI_TEXT_XIANSHI_25, "xianziStrongPage", R, "XianZi", LAYER_XIANZI_PAGE::JEWELRY, PAGE_XIANSHI_INDEX::STRONG},
    {UiText_none_, "surfaceSuit", R, "SurfaceSuit"},
};
// The one entry whose name is the same text in every client language.
constexpr std::string_view kSurfaceSuitName = "外观套装";

// ---- The player's state, read when a test runs ----

Value player() { return rt::g_global().get("m_role"); }
Value part(std::string_view name) { return player().get(Value(name)); }

// Calls a method on a part of the player and reduces its first result to a yes or no; any further
// results are dropped.
template <class... A>
bool asks(std::string_view part_name, std::string_view method, A... args) {
  return call_method(part(part_name), Value(method), args...).first().truthy();
}

// Whether `hit` holds for some element, gold to soil in ascending order; stops at the first hit.
template <class F>
bool any_element(F hit) {
  // Counts through the constants, both ends included, so the element values must stay consecutive
  // integers.
  for (int e = FIVE_ELEMENTS::gold; e <= FIVE_ELEMENTS::soil; ++e)
    if (hit(e)) return true;
  return false;
}

// The tree's own upgrade is asked first; the skill list is fetched only when that says no.
bool romance_tree() {
  if (asks("m_marry", "canTrainTreeUpLevel")) return true;
  Value marriage = call_method(rt::g_global(), "getTableConfig", "m_marriageConfig").first();
  // Held: canShowSkillDot may reload the marriage configuration, list and all, during the walk.
  const Value skills = marriage.get("romanceSkillUnlock");
  if (!skills.is_table()) return false;
  // Positions 1, 2, ... up to the first gap; the elements themselves are not read.
  for (std::size_t n = 1; n <= skills.table()->length(); ++n)
    if (asks("m_marry", "canShowSkillDot", static_cast<double>(n))) return true;
  return false;
}

// Looks for an element whose slot is empty while the bag holds an orb of that element the player's
// level allows. At player level 50, an orb of level 50 counts and one of level 51 does not.
bool orb_to_wear() {
  Value bag = call_method(part("m_bag"), "getContainer", CONTAINER_TYPE::SPIRITBALL_BAG).first();
  Value level = call_method(player(), "level").first();
  if (!bag.get("items").is_table() || !level.is_number()) return false;
  return any_element([&](int e) {
    // A filled slot rules the element out, whatever orbs the bag holds for it.
    if (!call_method(part("m_fiveElements"), "getElementBallPart", e).first().is_nil()) return false;
    bool found = false;
    const Value items = bag.get("items");  // held: an orb's methods may refill the bag during the walk
    if (!items.is_table()) return false;
    // The callback has no way to end the walk, so `found` makes it skip the remaining items.
    // Without that check a later orb that does not match would reset `found` to false.
    items.table()->each([&](const Value&, const Value& item) {
      if (found) return;
      Value l = call_method(item, "level").first();
      found = l.is_number() && l.number() <= level.number() && call_method(item, "element").first() == Value(e);
    });
    return found;
  });
}

// True when some worn orb is below the maximum strength and the player's experience covers the
// need looked up for its next level. An orb at level 4 is checked against the entry for level 5,
// and experience equal to the need is enough.
bool orb_to_upgrade() {
  Value five = rt::g_global().get("m_tableMgr").get("m_tableFiveElements");
  Value max = five.get("m_maxStrongLevel");
  return any_element([&](int e) {
    Value orb = call_method(part("m_fiveElements"), "getElementBallPart", e).first();
    if (orb.is_nil()) return false;
    Value l = call_method(orb, "getStrongLevel").first();
    if (!l.is_number() || !max.is_number() || !(l.number() < max.number())) return false;
    // No need known for the next level: it is out of reach, even for unbounded experience.
    Value need = call_method(five, "queryStrongExpByLevel", l.number() + 1).first();
    if (!need.is_number()) return false;
    // Each orb is compared with the player's whole experience, not with a share of it, because one
    // affordable upgrade is enough.
    Value exp = call_method(player(), "getValue", valueIDList::spiritBallExp).first();
    return exp.is_number() && exp.number() >= need.number();
  });
}

// Asks about up to 10 × 4 = 40 pairs, both numbers starting at 1, and stops at the first yes.
bool card_to_equip() {
  for (int equip = 1; equip <= 10; ++equip)
    for (int position = 1; position <= 4; ++position)
      if (asks("m_equip", "canShowCardEquipDot", equip, position)) return true;
  return false;
}

bool shows(Show show) {
  switch (show) {
    case Show::remind: return false;
    case Show::equipment_replacement: return asks("m_bag", "hasWearedUpEquip");
    case Show::romance_tree: return romance_tree();
    case Show::orb_to_wear: return orb_to_wear();
    case Show::orb_to_upgrade: return orb_to_upgrade();
    case Show::formation_to_unlock:
      // Walks every formation of an element, unlike the two `isMaxFormation` tests below, which
      // make one call per element and pass `FIVE_LINEUP::END`.
      return any_element([](int e) {
        for (int f = FIVE_LINEUP::BEGIN; f <= FIVE_LINEUP::END; ++f)
          if (asks("m_fiveElements", "canUnlockFormation", e, f)) return true;
        return false;
      });
    case Show::stone_to_set:
      return any_element(
          [](int e) { return asks("m_fiveElements", "isMaxFormationCanWearStone", e, FIVE_LINEUP::END); });
    case Show::formation_to_activate:
      return any_element([](int e) { return asks("m_fiveElements", "isMaxFormationCanActive", e, FIVE_LINEUP::END); });
    case Show::card_to_equip: return card_to_equip();
  }
  return false;
}

// Opens the entry's screen on its pages, whether or not it is open already.
void go(const Entry& e) {
  Value activity = rt::g_global().get("m_activityMgr");
  // Without a page the call carries no parameter argument at all, rather than an empty table.
  if (!e.page) {
    call_method(activity, "showLayerByName", e.screen);
    return;
  }
  Value params = rec({{"pageIndex", *e.page}});
  if (e.sec) params.set("secPageIndex", *e.sec);
  call_method(activity, "showLayerByName", e.screen, params);
  if (e.awakening) {
    // The screen is looked up by name only after it has been asked to open, and `showStrongActive`
    // is then called on the object found.
    Value forge = call_method(rt::g_global().get("m_layerMgr"), "queryLayerByName", e.screen).first();
    call_method(forge, "showStrongActive");
  }
}

}  // namespace

Values Table_LoadUpgradeHome() {
  Value out = Table::make(std::size(kEntries));
  for (const Entry& e : kEntries) {
    // Capturing `e` by reference stays valid after the loader returns because it refers to an
    // element of `kEntries`, not to a loop copy. Iterating by value would leave both closures
    // dangling.
    Value entry = rec(
        {{"name", e.name == UiText_none_ ? Value(kSurfaceSuitName) : text(e.name)}, {"doFunc", fn([&e] { go(e); })}});
    // Each record carries exactly one of `remindName` and `canShowFunc`, chosen by `show` and not
    // by whether the key is empty.
    if (e.show == Show::remind) {
      entry.set("remindName", e.remind);
    } else {
      entry.set("canShowFunc", fn([&e] { return shows(e.show); }));
    }
    out.table()->push(entry);
  }
  return out;
}

}  // namespace gc::cfg
