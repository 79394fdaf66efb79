/*
 * Builds a table of numbered entrances, where a record leads to a screen, an activity or an NPC
 * and, if it has a name, can also be listed as a source. The rows in entrances() are plain C++
 * data; Table_LoadItemEntrance turns them into runtime tables and leaves out what a row does not
 * set. On the finished table, level_band picks the list in force at a level, source_order filters
 * and sorts ids for display, and go_to_entrance performs the go. Go actions are closures made at
 * load time that look up the activity manager, layer manager and player when they run, while
 * opening times are copied during the load, so the UI-entrance table has to be in place by then.
 */
#include "config/table_manual_client/itemEntrance.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "config/shared/enums.h"
#include "config/strings.h"
#include "core/bind.h"
#include "core/build.h"
#include "runtime/env.h"
#include "runtime/strings.h"

namespace gc::cfg {

namespace {

// Entrance ids run from 1 to here without a gap. Records 14-18, 22-31 and 62-92 hold contents of our
// own choosing; the others are the game's.
constexpr int kLastEntrance = 186;

// ---- The runtime services the go actions use, reached when they run ----

Value activity_mgr() { return rt::g_global().get("m_activityMgr"); }
// Looked up again on each use and never cached, so a go action built at load time works with
// whatever player object the runtime holds when it runs.
Value player() { return rt::g_global().get("m_role"); }

// Two forms exist so that a screen without parameters is opened with no parameter argument, rather
// than with an empty table or a nil. go_to_entrance relies on this split when a record has neither
// page.
void open_screen(const Value& screen) { call_method(activity_mgr(), "showLayerByName", screen); }
void open_screen(const Value& screen, Value params) {
  call_method(activity_mgr(), "showLayerByName", screen, std::move(params));
}
void close_screen(std::string_view screen) { call_method(activity_mgr(), "closeLayerByName", screen); }
// Fetches the screen object by name from the layer manager, which is a different service from the
// activity manager that opens and closes screens. Go actions that need to call a screen's own
// methods after opening it come back here for the object, because open_screen returns nothing.
Value query_screen(std::string_view screen) {
  return call_method(rt::g_global().get("m_layerMgr"), "queryLayerByName", screen).first();
}
// Serves as the test for an open screen in switch_or_open: a truthy answer leads to the in-place
// switch, and nil or false leads to opening the screen.
bool is_init(const Value& layer) { return call_method(layer, "isInit").first().truthy(); }
// Despite the getter-like name of the runtime method, its answer is dropped here: the call itself
// is what performs the go. Both go_to_entrance and the activity-based go actions depend on that
// effect.
void activity_go(const Value& type) { call_method(activity_mgr(), "getActivityOpenFuncByType", type); }
void tip(int id) { call_method(rt::g_global(), "showMsgTip", id); }

// Walks the player to an NPC. An answer that is no NPC id walks nowhere.
void walk_to(const Value& npc) {
  // Callers pass lookup results straight in, so a nil for an unlisted NPC type or a missing feast
  // NPC has to be caught here. The finite test also keeps NaN and infinities, which do count as
  // numbers, away from the route finder.
  if (npc.is_number() && std::isfinite(npc.number()))
    call_method(player().get("m_route"), "goToNpcByConvenientEntrance", npc);
}

// Builds the parameter table that paged screens receive. Either value may be nil, which leaves
// that level unspecified: a record with only a first-level page passes pageIndex and a nil
// secPageIndex.
Value pages(Value page, Value sec) { return rec({{"pageIndex", std::move(page)}, {"secPageIndex", std::move(sec)}}); }
Value player_id() { return call_method(player(), "id").first(); }

// ---- Go action families ----

// An open screen switches to the page in place, by its own methods.
void switch_in_place(std::string_view screen, const Value& layer, const Value& page, const Value& sec) {
  // The name decides which methods are called, since the screens do not share one interface for
  // changing pages. A screen newly given to switch_or_open needs its own branch here unless
  // selectRadio with the first-level page is what it expects, because unknown names fall through
  // to the last branch.
  if (screen == "Role") {
    call_method(layer, "setRadioCheck", page);
    // Runs after the main page has been selected, as the skill radio belongs to that page. Record
    // 109 is the user of this branch, with JINENG as the page and TALENT as the skill radio.
    call_method(layer, "selectSkillRadio", sec);
  } else if (screen == "XianFu") {
    call_method(layer, "setRadioCheck", page);
  } else if (screen == "NewForge") {
    // Only the second-level page is handed over and the first-level one is not used. That fits
    // record 52, whose page is QIANGHUA and whose second-level page is HECHENG; a go to another
    // forge page could not be expressed through this call.
    call_method(layer, "showQiangHuaSecPage", sec);
  } else {  // "Horoscope", "QingYuan"
    // Takes the first-level page alone; a second-level page given for these screens would have
    // effect only when the screen is opened afresh. The records that come here, 53, 55, 96 and
    // 112, give none.
    call_method(layer, "selectRadio", page);
  }
}

// Switch-or-open: in place when the screen is open, else open it on its pages. The romance records
// then close the skill tip either way.
Value switch_or_open(std::string_view screen, int page, std::optional<int> sec = {}, bool close_tip = false) {
  // The closure copies the string_view but not the characters behind it, so the screen name must
  // outlive the table. String literals do, and the same rule holds for direct_open and
  // event_screen; a name from a temporary std::string would be left dangling by the time the go
  // runs.
  return fn([=] {
    // A missing second-level page becomes nil rather than 0, since 0 would be passed on as a page
    // number.
    Value second = sec ? Value(*sec) : Value();
    Value layer = query_screen(screen);
    // Tested on each go, not when the closure is built, so one record can take either path. For
    // record 52 an open forge gets showQiangHuaSecPage with HECHENG, while a closed one is opened
    // with pageIndex QIANGHUA and secPageIndex HECHENG.
    if (is_init(layer)) {
      switch_in_place(screen, layer, page, second);
    } else {
      open_screen(screen, pages(page, second));
    }
    if (close_tip) close_screen("XianLianSkillTip");
  });
}

// Direct open; the parameters are copied on every go, so no screen shares the table's own.
Value direct_open(std::string_view screen, Value params) {
  return fn([=] { open_screen(screen, deep_copy(params)); });
}

// Wraps an activity type as a go action, so the record need not carry an actType. Record 98
// reaches TUIJIANGUAJI this way, while record 34 carries the same type as its actType and gets
// there through the last step of go_to_entrance.
Value activity(int type) {
  return fn([=] { activity_go(type); });
}

// Guarded go of an event screen: open while the event runs, else the not-open tip.
Value event_screen(std::string_view screen) {
  return fn([=] {
    // The same string is used as the activity type for the state query and as the screen name for
    // the opening, so this family suits only events where the two are equal, such as LuckyWheel.
    // The state is asked at the moment of the go, so an event that starts or ends after loading is
    // handled correctly.
    if (call_method(activity_mgr(), "getActivityOpenStateByType", screen).first().truthy()) {
      open_screen(screen);
    } else {
      tip(MSG_TIP_CL_NOT_OPEN);
    }
  });
}

// NPC walk: away from the character screen, to the function NPC of the type.
Value npc_walk(int type) {
  return fn([=] {
    // Closing comes before the lookup, so the character screen goes away even when no NPC is found
    // for the type and walk_to then does nothing.
    close_screen("Role");
    Value npcs = rt::g_global().get("m_tableMgr").get("m_tableNpcEntrance");
    walk_to(call_method(npcs, "getEntranceNpcByType", type).first());
  });
}

// The player's own personal space, dress-up page; the menu of a develop type opens on it.
Value dress_up(int develop_type) {
  // Takes the parameters that go_to_entrance forwards from its caller and hands them on to the
  // menu call unread. Records 93 to 95 differ only in the develop type captured here: chatBubble,
  // chatBox and fashion.
  return fn([=](Value params) {
    open_screen("PersonalSpace", rec({{"personalID", player_id()}, {"pageIndex", PERSONALSPACE_PAGE_TYPE::ZHUANGBAN}}));
    // Queried after the opening because the menu calls go to the screen object itself. The order
    // of the next two calls matters too: the first records which menu is to be open, and the
    // update then refreshes the menu from that.
    Value layer = query_screen("PersonalSpace");
    call_method(layer, "setzhuangBanMenuOpen", develop_type, std::move(params));
    call_method(layer, "updateZhuangBanMenu");
  });
}

// The recharge screen, on its recharge page.
Value open_recharge() {
  return fn([] {
    open_screen("ChongZhi");
    // The page is chosen by a method of the screen and not by opening parameters, so the screen
    // has to be opened first and then fetched by name.
    call_method(query_screen("ChongZhi"), "changeToChongZhi");
  });
}

// The super-value gift activity, then the recharge screen.
Value super_value_gift() {
  return fn([] {
    activity_go(ENTRANCE_TYPES::CHAOZHI_LIBAO12);
    open_screen("ChongZhi");
  });
}

// The achievement page of an emote item, on the chat table's entry for it.
Value emote_achievements() {
  // One of the two go families that read the caller's parameters, dress_up being the other. It
  // needs itemTypeID in them, because the record itself does not know for which emote item the go
  // was asked.
  return fn([](Value params) {
    // An item without an emote entry opens the page with neither default.
    Value chat = call_method(rt::g_global(), "getTableConfig", "m_tableChat").first();
    // The lookup is chained without checks in between: an item type that has no entry yields nil
    // here, and reading the two defaults from nil yields nil again, so the page still opens.
    Value entry = chat.get("emojiToEntrance").get(params.get("itemTypeID"));
    open_screen("Achievement", rec({{"pageIndex", LAYER_ACHIEVEMENT_PAGE_DEFINE::CHENGJIU},
                                    {"defaultOpen", entry.get("defaultOpen")},
                                    {"defaultClick", entry.get("defaultClick")}}));
  });
}

// The profession switch, or the tip that the last advancement is done.
Value profession_switch() {
  return fn([] {
    Value level = call_method(player(), "getProLevel").first();
    // Level 4 counts as the last advancement: a level of 3 opens the switch screen, while 4 or
    // more shows the tip. An answer that is not a number also opens the screen, so a missing level
    // does not tell the player that everything is done.
    if (level.is_number() && level.number() >= 4) {
      tip(MSG_TIP_YIWANCHENGZHUANZHI);
    } else {
      open_screen("ProSwitch");
    }
  });
}

// A married player walks to the wedding feast NPC; anyone else opens the romance screen.
Value wedding() {
  return fn([] {
    // Marriage is checked at each go, so the same record changes its behaviour once the player
    // marries. Record 167 also leads to a wedding feast NPC, but through npc_walk, which closes
    // the character screen, makes no marriage check and finds the NPC by type instead of from the
    // marriage rules.
    if (!call_method(player().get("m_marry"), "hasMarried").first().truthy()) return open_screen("QingYuan");
    // Without the marriage rules table there is no feast NPC, and the player stays.
    Value marriage = rt::g_global().get("m_tableMgr").get("m_marriageConfig").get("m_table");
    walk_to(marriage.get("weddingFeastNpc"));
  });
}

// The player's own personal space, dress-up page, on its level list.
Value dress_up_levels() {
  return fn([] {
    // The level list is selected through subPageIndex in the opening parameters, so unlike
    // dress_up no calls on the opened screen are needed. The player's id is read at the go and not
    // stored with the record.
    open_screen("PersonalSpace", rec({{"personalID", player_id()},
                                      {"pageIndex", PERSONALSPACE_PAGE_TYPE::ZHUANGBAN},
                                      {"subPageIndex", LAYER_HHLIEBIAO_PAGE::LEVEL}}));
  });
}

// The forge on its forging page, then the jewelry composing screen.
Value jewelry_compose() {
  return fn([] {
    open_screen("NewForge", pages(NewForge::DUANZAO, NewForge_DuanZao::DAZAO));
    open_screen("JewelryCompose");
  });
}

// An improvement row of a record: the resource it advertises, its stars and its text.
struct Improvement {
  // Becomes the key of the row in improveCfg, so within one record each key may appear once; a
  // second row with the same key would replace the first.
  double key;  // a value id, an item type id or 7521
  int stars;
  UiText desc;
};
// One entrance record, one row each, in id order: every field it may carry, each left out where the
// record has none.
struct Entrance {
  // Position in the finished list, between 1 and kLastEntrance. Each id should have one row: the
  // loader writes only the fields that are set, so a second row with the same id would merge into
  // the first and override just the fields both have.
  int id;
  // Display: a described source has a name, a description and an icon; a name-only source its name
  // alone. A record without a name is a pure jump, no source row.
  ItemEntrance name = ItemEntrance_none_;
  ItemEntrance desc = ItemEntrance_none_;
  std::string_view icon = {};
  // Lower classes are listed first by source_order: records without a class lead, then 1, 2 and 3.
  // Records of the same class keep the order of the list they were asked for in.
  int cls = 0;             // activityType, the sort class; 0 (highest priority) is left out
  bool recommend = false;  // isRecommend
  // Zero means that no opening time is copied. This is separate from act: record 2 has an act but
  // no openTime, while records 4 and 11 name the same type in both.
  int openTime = 0;        // the ENTRANCE_TYPES member whose UI-entrance openTime is copied
  int act = 0;             // actType: the runtime knows its opening times and unlock conditions
  // Destination: the screen the go opens and its first- and second-level pages. 34 and 169 open no
  // screen: they go by their activity alone.
  std::string_view layer = {};
  // Optional, unlike the neighbouring fields where 0 means unset, so that a page whose number is 0
  // can still be stored and passed on. An unset page leaves its key out of the record.
  std::optional<int> page = {}, sec = {};
  std::string_view unlock = {};       // unlockName
  // May stand alone or go together with a layer. With both, go_to_entrance opens the layer first
  // and then runs this, which record 144 needs in order to find the forge open.
  Value go = {};                      // specialGoFunc
  std::string_view improveIcon = {};  // the icon of every improvement row of the record
  std::vector<Improvement> improve = {};
};

// clang-format off
std::vector<Entrance> entrances() {
  // Designated initialisers have to follow the declaration order of the struct, and a member not
  // named takes its default, which the loader reads as absent. The factories called in these rows
  // only wrap their arguments into closures, so building the list opens no screen and moves no
  // player. Ids are referred to by number in the level lists of Table_LoadItemEntrance, so
  // renumbering a row means changing those lists as well.
  return {
    {.id = 1, .name = ITEM_ENTRANCE_LAIYUAN_FENGSHENTA_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_FENGSHENTA_FROMDESC,
     .icon = "gui/icon/item/fengshenta.png", .cls = 2, .act = ENTRANCE_TYPES::KONGJIANZHITA, .layer = "RaidActivity",
     .page = RaidActivity::DANRENFUBEN, .sec = RaidActivity::SPACETOWER, .unlock = "SpaceTower",
     .improveIcon = "gui/sgamenewdaily/icon/doufajiuxiao.png",
     .improve = {{3, 4, UI_TEXT_TISHENG_WOYAO10}, {203002041, 5, UI_TEXT_TISHENG_WOYAO25}, {203002042, 5, UI_TEXT_TISHENG_WOYAO33}}},
    {.id = 2, .name = ITEM_ENTRANCE_LAIYUAN_HUSONGRENWU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_HUSONGRENWU_FROMDESC,
     .icon = "gui/icon/item/husongrenwu.png", .cls = 1, .act = ENTRANCE_TYPES::YAYUN, .layer = "NewDaily",
     .page = LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU, .unlock = "YAYUN",
     .improveIcon = "gui/sgamenewdaily/icon/husongrenwu.png", .improve = {{3, 5, UI_TEXT_TISHENG_WOYAO6}}},
    {.id = 3, .name = ITEM_ENTRANCE_LAIYUAN_SHOUWEIXIANMENG_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_SHOUWEIXIANMENG_FROMDESC, .icon = "gui/icon/item/shouweixianmeng.png", .cls = 1,
     .act = ENTRANCE_TYPES::SHOUWEINVSHEN, .layer = "FactionInfo", .page = FactionInfo::ACTIVITY,
     .sec = FactionInfo_Activity::DEFEND, .unlock = "SHOUWEINVSHEN",
     .improveIcon = "gui/sgamenewdaily/icon/shouweixianmeng.png", .improve = {{3, 4, UI_TEXT_TISHENG_WOYAO11}}},
    {.id = 4, .name = ITEM_ENTRANCE_LAIYUAN_YAOMORUQIN_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_YAOMORUQIN_FROMDESC,
     .icon = "gui/icon/item/yaomoruqin.png", .cls = 1, .openTime = ENTRANCE_TYPES::WUSHUANGZHANZHEN,
     .act = ENTRANCE_TYPES::WUSHUANGZHANZHEN, .layer = "NewDaily", .unlock = "WuShuangZhanZhen",
     .improveIcon = "gui/sgamenewdaily/icon/yaomoruqin.png", .improve = {{3, 6, UI_TEXT_TISHENG_WOYAO2}}},
    {.id = 5, .name = ITEM_ENTRANCE_LAIYUAN_BINGJINGMOXUE_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_BINGJINGMOXUE_FROMDESC,
     .icon = "gui/icon/item/bingjingmoxue.png", .cls = 2, .act = ENTRANCE_TYPES::DUZHUCHAOXUE,
     .layer = "RaidActivity", .page = RaidActivity::ZUDUIFUBEN, .sec = RaidActivity::BINGJINGMOXUE,
     .unlock = "BINGJINGMOXUE", .improveIcon = "gui/sgamenewdaily/icon/bingjingmoxue.png",
     .improve = {{203002043, 5, UI_TEXT_TISHENG_WOYAO35}, {203006106, 6, UI_TEXT_TISHENG_WOYAO41}}},
    {.id = 6, .name = ITEM_ENTRANCE_LAIYUAN_TIANSHUSHILIAN_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_TIANSHUSHILIAN_FROMDESC, .icon = "gui/icon/item/tianshushilian.png", .cls = 2,
     .act = ENTRANCE_TYPES::YUANSHURUQING, .layer = "RaidActivity", .page = RaidActivity::DANRENFUBEN,
     .sec = RaidActivity::TIANSHUSHILIAN, .unlock = "TIANSHUSHILIAN",
     .improveIcon = "gui/sgamenewdaily/icon/tianshushilian.png", .improve = {{3, 6, UI_TEXT_TISHENG_WOYAO4}}},
    {.id = 7, .name = ITEM_ENTRANCE_LAIYUAN_TAIYINMIJING_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_TAIYINMIJING_FROMDESC,
     .icon = "gui/icon/item/taiyinmijing.png", .cls = 2, .recommend = true, .act = ENTRANCE_TYPES::BAOKUFUBEN,
     .layer = "RaidActivity", .page = RaidActivity::DANRENFUBEN, .sec = RaidActivity::BAOKUFUBEN,
     .unlock = "TaiYinMiJing", .improveIcon = "gui/sgamenewdaily/icon/taiyinmijing.png",
     .improve = {{203002041, 5, UI_TEXT_TISHENG_WOYAO24}, {203002001, 6, UI_TEXT_TISHENG_WOYAO26}}},
    {.id = 8, .name = ITEM_ENTRANCE_LAIYUAN_LIANHUNSHENYUAN_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_LIANHUNSHENYUAN_FROMDESC, .icon = "gui/icon/item/lianhunshenyuan.png", .cls = 2,
     .act = ENTRANCE_TYPES::JUQINGFUBEN, .layer = "RaidActivity", .page = RaidActivity::DANRENFUBEN,
     .sec = RaidActivity::JUQINGFUBEN, .unlock = "JuQingFuBen",
     .improveIcon = "gui/sgamenewdaily/icon/lianhunshenyuan.png",
     .improve = {{203002050, 6, UI_TEXT_TISHENG_WOYAO45}}},
    {.id = 9, .name = ITEM_ENTRANCE_LAIYUAN_LILIANRENWU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_LIANHUNSHENYUAN_FROMDESC,
     .icon = "gui/icon/item/lilianrenwu.png", .cls = 2, .act = ENTRANCE_TYPES::SHILIANRENWU, .layer = "NewDaily",
     .page = LAYER_NEWDAILY_PAGE_DEFINE::MEIRIBIZUO, .unlock = "LILIAN",
     .improveIcon = "gui/sgamenewdaily/icon/lilianrenwu.png",
     .improve = {{3, 5, UI_TEXT_TISHENG_WOYAO5}, {203001001, 5, UI_TEXT_TISHENG_WOYAO51}}},
    {.id = 10, .name = ITEM_ENTRANCE_LAIYUAN_XUYUMENGJING_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_XUYUMENGJING_FROMDESC,
     .icon = "gui/icon/item/xuyumengjing.png", .cls = 2, .act = ENTRANCE_TYPES::ZHENYAOTA, .layer = "RaidActivity",
     .page = RaidActivity::ZUDUIFUBEN, .sec = ENTRANCE_TYPES::ZHENYAOTA, .unlock = "XUYUMENGJING",
     .improveIcon = "gui/sgamenewdaily/icon/xuyumengjing.png", .improve = {{203002049, 6, UI_TEXT_TISHENG_WOYAO42}}},
    {.id = 11, .name = ITEM_ENTRANCE_LAIYUAN_XUNXIANWENDAO_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_XUNXIANWENDAO_FROMDESC,
     .icon = "gui/icon/item/xunxianwendao.png", .cls = 1, .openTime = ENTRANCE_TYPES::DATI,
     .act = ENTRANCE_TYPES::DATI, .layer = "NewDaily", .page = LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU,
     .unlock = "DATI", .improveIcon = "gui/sgamenewdaily/icon/xunxianwendao.png",
     .improve = {{12, 3, UI_TEXT_TISHENG_WOYAO16}}},
    {.id = 12, .name = ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_FROMDESC,
     .icon = "gui/icon/item/doufajiuxiao.png", .cls = 1, .layer = "NewDaily",
     .page = LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU},
    {.id = 13, .name = ITEM_ENTRANCE_LAIYUAN_XIANMENGSHENSHOU_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_XIANMENGSHENSHOU_FROMDESC, .icon = "gui/icon/item/xianmengshenshou.png", .cls = 1,
     .act = ENTRANCE_TYPES::XMSHENSHOU, .layer = "FactionInfo", .page = FactionInfo::ACTIVITY,
     .sec = FactionInfo_Activity::THERION, .unlock = "FactionInfo",
     .improveIcon = "gui/sgamenewdaily/icon/xianmengshenshou.png",
     .improve = {{203001001, 4, UI_TEXT_TISHENG_WOYAO56}, {203006105, 4, UI_TEXT_TISHENG_WOYAO74}}},
    {.id = 14, .name = ITEM_ENTRANCE_LAIYUAN_ZHUXIANRENWU_NAME},
    {.id = 15, .name = ITEM_ENTRANCE_LAIYUAN_ZHIXIANRENWU_NAME},
    {.id = 16, .name = ITEM_ENTRANCE_LAIYUAN_XUNXIANRENWU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_XUNXIANRENWU_FROMDESC,
     .icon = "gui/icon/item/xunxianrenwu.png", .cls = 2, .layer = "TiLi", .page = TILI_TASK_TYPE::XUN_XIAN,
     .unlock = "XunXian"},
    {.id = 17, .name = ITEM_ENTRANCE_LAIYUAN_FENGMORENWU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_FENGMORENWU_FROMDESC,
     .icon = "gui/icon/item/fengmorenwu.png", .cls = 2, .layer = "TiLi", .page = TILI_TASK_TYPE::FENG_MO,
     .unlock = "FengMo"},
    {.id = 18, .name = ITEM_ENTRANCE_LAIYUAN_SHENGJILIBAO_NAME},
    {.id = 19, .name = ITEM_ENTRANCE_LAIYUAN_CHONGZHI_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_CHONGZHI_FROMDESC,
     .icon = "gui/icon/item/chongzhi.png", .unlock = "ChongZhi", .go = open_recharge(),
     .improveIcon = "gui/sgamenewdaily/icon/chongzhi.png", .improve = {{12, 3, UI_TEXT_TISHENG_WOYAO14}}},
    {.id = 20, .name = ITEM_ENTRANCE_LAIYUAN_MEIZHOUXIANGOU_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_MEIZHOUXIANGOU_FROMDESC, .icon = "gui/icon/item/meizhouxiangou.png",
     .layer = "NewHuiKui", .page = LAYER_NEWHUIKUI_PAGEDEFINE::MEIZHOUXIANGOU, .unlock = "NewHuiKui",
     .improveIcon = "gui/sgamenewdaily/icon/xiangou.png",
     .improve = {{203002041, 4, UI_TEXT_TISHENG_WOYAO23}, {203002042, 4, UI_TEXT_TISHENG_WOYAO32}, {203002043, 4, UI_TEXT_TISHENG_WOYAO40}, {203001001, 4, UI_TEXT_TISHENG_WOYAO53}}},
    {.id = 21, .name = ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_FROMDESC, .icon = "gui/icon/item/xianyushangcheng.png",
     .layer = "Mall", .page = LAYER_MALL_PAGE_DEFINE::XIANYU, .sec = LAYER_MALL_XIANYU_PAGE::PEIYANGDAOJU,
     .unlock = "Mall", .improveIcon = "gui/sgamenewdaily/icon/shangcheng.png",
     .improve = {{203002041, 6, UI_TEXT_TISHENG_WOYAO21}, {203002042, 6, UI_TEXT_TISHENG_WOYAO30}, {203002043, 6, UI_TEXT_TISHENG_WOYAO38}, {203002076, 6, UI_TEXT_TISHENG_WOYAO62}}},
    {.id = 22, .name = ITEM_ENTRANCE_LAIYUAN_CHENGJIUJIANGLI_NAME},
    {.id = 23, .name = ITEM_ENTRANCE_LAIYUAN_SHOULINGDIAOLUO_NAME},
    {.id = 24, .name = ITEM_ENTRANCE_LAIYUAN_XIANMENGFULI_NAME},
    {.id = 25, .layer = "NewForge", .page = NewForge::BAOSHI, .sec = NewForge_BaoShi::SHENLIAN,
     .unlock = "XiangQian"},
    {.id = 26, .layer = "NewForge", .page = NewForge::QIANGHUA, .sec = NewForge_QIANGHUA::CUILING,
     .unlock = "StrongHeCheng"},
    {.id = 27, .layer = "NewForge", .page = NewForge::QIANGHUA, .sec = NewForge_QIANGHUA::HECHENG,
     .unlock = "StrongHeCheng"},
    {.id = 28, .layer = "Role", .page = LAYER_ROLE_PAGE_DEFINE::JINENG, .unlock = "Role__1"},
    {.id = 29, .layer = "XianFu", .page = LAYER_XIANFU_PAGE::YOULI, .unlock = "XianFu"},
    {.id = 30, .name = ITEM_ENTRANCE_LAIYUAN_ZHUAGUIRENWU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_ZHUAGUIRENWU_FROMDESC,
     .icon = "gui/icon/item/zhuaguirenwu.png", .cls = 2, .layer = "TiLi", .page = TILI_TASK_TYPE::ZHUA_GUI,
     .unlock = "FengMo"},
    {.id = 31, .name = ITEM_ENTRANCE_LAIYUAN_JINGJIEJIANGLI_NAME},
    {.id = 32, .name = ITEM_ENTRANCE_LAIYUAN_TUPOJINGJIE_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_TUPOJINGJIE_FROMDESC,
     .icon = "gui/icon/item/tupojingjie.png", .cls = 2, .unlock = "MilitaryRank",
     .go = direct_open("MilitaryRank", rec({{"pageIndex", MilitaryRank::JINGJIE}, {"isOpenSecond", true}})),
     .improveIcon = "gui/sgamenewdaily/icon/jingjie.png", .improve = {{3, 4, UI_TEXT_TISHENG_WOYAO1}}},
    {.id = 33, .name = ITEM_ENTRANCE_LAIYUAN_MEIRIXIANGOU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_MEIRIXIANGOU_FROMDESC,
     .icon = "gui/icon/item/meirixiangou.png", .layer = "NewHuiKui", .page = LAYER_NEWHUIKUI_PAGEDEFINE::MEIRIXIANGOU,
     .unlock = "NewHuiKui", .improveIcon = "gui/sgamenewdaily/icon/xiangou.png",
     .improve = {{203002041, 4, UI_TEXT_TISHENG_WOYAO22}, {203002042, 4, UI_TEXT_TISHENG_WOYAO31}, {203002043, 4, UI_TEXT_TISHENG_WOYAO39}, {203001001, 4, UI_TEXT_TISHENG_WOYAO52}, {27, 6, UI_TEXT_TISHENG_WOYAO59}, {203002080, 6, UI_TEXT_TISHENG_WOYAO61}, {203001097, 6, UI_TEXT_TISHENG_WOYAO104}, {33, 6, UI_TEXT_TISHENG_WOYAO105}}},
    {.id = 34, .name = ITEM_ENTRANCE_LAIYUAN_ZAIXIANGUAJI_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_GUAJI_FROMDESC,
     .icon = "gui/icon/item/zaixianguaji.png", .act = ENTRANCE_TYPES::TUIJIANGUAJI, .unlock = "TUIJIANGUAJI",
     .improveIcon = "gui/sgamenewdaily/icon/tuijianguajidian.png", .improve = {{12, 3, UI_TEXT_TISHENG_WOYAO77}}},
    {.id = 35, .name = ITEM_ENTRANCE_LAIYUAN_MEIRISHOUCHONG_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_MEIRISHOUCHONG_FROMDESC, .icon = "gui/icon/item/meirishouchong.png",
     .layer = "EverydayRecharge", .unlock = "EverydayRecharge", .improveIcon = "gui/sgamenewdaily/icon/shouchong.png",
     .improve = {{12, 5, UI_TEXT_TISHENG_WOYAO18}}},
    {.id = 36, .name = ITEM_ENTRANCE_LAIYUAN_CHAOZHISHOUHU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_CHAOZHISHOUHU_FROMDESC,
     .icon = "gui/icon/item/chaozhishouhu.png", .go = super_value_gift(),
     .improveIcon = "gui/sgamenewdaily/icon/chongzhi.png",
     .improve = {{203002049, 6, UI_TEXT_TISHENG_WOYAO43}, {203002050, 6, UI_TEXT_TISHENG_WOYAO46}}},
    {.id = 37, .name = ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_FROMDESC, .icon = "gui/icon/item/xianyushangcheng.png",
     .layer = "Mall", .page = LAYER_MALL_PAGE_DEFINE::XIANYU, .sec = LAYER_MALL_XIANYU_PAGE::QIZHENYIBAO,
     .unlock = "Mall"},
    {.id = 38, .name = ITEM_ENTRANCE_LAIYUAN_BAOSHIHECHENG_NAME},
    {.id = 39, .name = ITEM_ENTRANCE_LAIYUAN_BAOZANG_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_BAOZANG_FROMDESC,
     .icon = "gui/icon/item/baozang.png", .cls = 3, .layer = "BaoZang", .unlock = "BaoZang",
     .improveIcon = "gui/sgamenewdaily/icon/baozang.png",
     .improve = {{203002041, 4, UI_TEXT_TISHENG_WOYAO19}, {203002042, 4, UI_TEXT_TISHENG_WOYAO28}, {203002043, 4, UI_TEXT_TISHENG_WOYAO36}, {203002049, 4, UI_TEXT_TISHENG_WOYAO44}, {203002050, 4, UI_TEXT_TISHENG_WOYAO47}, {203001001, 6, UI_TEXT_TISHENG_WOYAO55}, {203006105, 6, UI_TEXT_TISHENG_WOYAO76}}},
    {.id = 40, .name = ITEM_ENTRANCE_LAIYUAN_VIPZENGSONG_NAME},
    {.id = 41, .name = ITEM_ENTRANCE_LAIYUAN_YUNYINGHUODONG_NAME},
    {.id = 42, .name = ITEM_ENTRANCE_LAIYUAN_CANGJIANGU_NAME},
    {.id = 43, .name = ITEM_ENTRANCE_LAIYUAN_YEWAICAIJI_NAME},
    {.id = 44, .name = ITEM_ENTRANCE_LAIYUAN_TILI_NAME},
    {.id = 45, .name = ITEM_ENTRANCE_LAIYUAN_QINGYUASNHANGDIAN_NAME},
    {.id = 46, .name = ITEM_ENTRANCE_LAIYUAN_KAIFUHUODONG_NAME},
    {.id = 47, .name = ITEM_ENTRANCE_LAIYUAN_FUMOFU_NAME},
    {.id = 48, .name = ITEM_ENTRANCE_LAIYUAN_JIEHUNZENGSONG_NAME},
    {.id = 49, .name = ITEM_ENTRANCE_LAIYUAN_CHONGBANG_NAME},
    {.id = 50, .name = ITEM_ENTRANCE_LAIYUAN_LIANDAN_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_LIANDANSHENGCHAN_FROMDESC,
     .icon = "gui/icon/item/liandan.png", .layer = "LifeSkill", .page = LAYER_LIFE_SKILL_DEFINE::LIANDAN,
     .unlock = "LifeSkill"},
    {.id = 51, .name = ITEM_ENTRANCE_LAIYUAN_XIUENAI_NAME},
    {.id = 52, .name = ITEM_ENTRANCE_LAIYUAN_QIANGHUASHIHECHENG_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_QIANGHUASHIHECHENG_FROMDESC, .icon = "gui/icon/item/qianghuashihecheng.png",
     .unlock = "StrongHeCheng", .go = switch_or_open("NewForge", NewForge::QIANGHUA, NewForge_QIANGHUA::HECHENG)},
    {.id = 53, .name = ITEM_ENTRANCE_LAIYUAN_XINYUNZHANBU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_XINGYUNZHANBU_FROMDESC,
     .icon = "gui/icon/item/xinyunzhanbu.png", .unlock = "Horoscope",
     .go = switch_or_open("Horoscope", HOROSCOPE_PAGE::ZHANBU)},
    {.id = 54, .name = ITEM_ENTRANCE_LAIYUAN_HUOSHOUWAIGUAN_NAME},
    {.id = 55, .name = ITEM_ENTRANCE_LAIYUAN_QINGYUANXINWU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_QINGYUANXINWU_FROMDESC,
     .icon = "gui/icon/item/qingyuanxinwu.png", .unlock = "QingYuan",
     .go = switch_or_open("QingYuan", LAYER_QINGYUAN_PAGE_DEFINE::XINWU, {}, true)},
    {.id = 56, .name = ITEM_ENTRANCE_LAIYUAN_XYZHAOPIANQIANG_NAME},
    {.id = 57, .name = ITEM_ENTRANCE_LAIYUAN_VIPMEIRILIBAO},
    {.id = 58, .name = ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_XIANYUSHANGCHENG_FROMDESC, .icon = "gui/icon/item/xianyushangcheng.png",
     .layer = "Mall", .page = LAYER_MALL_PAGE_DEFINE::XIANYU, .sec = LAYER_MALL_XIANYU_PAGE::SHENGCHANCL,
     .unlock = "Mall"},
    {.id = 59, .name = ITEM_ENTRANCE_LAIYUAN_FENGYAOHUANJING_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_FROMDESC, .icon = "gui/icon/item/fengyaohuanjing.png",
     .act = ENTRANCE_TYPES::MOLONGMIBAO, .layer = "NewDaily", .page = LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU,
     .unlock = "FENGYAOHUANJING", .improveIcon = "gui/sgamenewdaily/icon/xiangyaofumo.png",
     .improve = {{203002053, 6, UI_TEXT_TISHENG_WOYAO48}}},
    {.id = 60, .name = ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_DOUFAJIUXIAO_FROMDESC,
     .icon = "gui/icon/item/doufajiuxiao.png", .cls = 1, .layer = "NewDaily",
     .page = LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU, .unlock = "YIJIEMOTA"},
    {.id = 61, .name = ITEM_ENTRANCE_LAIYUAN_HUNYAN},
    {.id = 62, .layer = "XianLianWings", .page = LAYER_XIANLIAN_WING_PAGE::YILING, .sec = PAGE_YILING_INDEX::YIHUN,
     .unlock = "XianLianWings"},
    {.id = 63, .layer = "SoulCard", .page = LAYER_SOULCARD_PAGE::STRONG, .unlock = "SoulCard"},
    {.id = 64, .layer = "Horoscope", .page = HOROSCOPE_PAGE::ZHANBU, .unlock = "Horoscope"},
    {.id = 65, .layer = "Horoscope", .page = HOROSCOPE_PAGE::DUIHUAN, .unlock = "Horoscope"},
    {.id = 66, .layer = "QingYuan", .page = LAYER_QINGYUAN_PAGE_DEFINE::XINWU, .unlock = "QingYuan"},
    {.id = 67, .layer = "QingYuan", .page = LAYER_QINGYUAN_PAGE_DEFINE::TOWER, .unlock = "QingYuan"},
    {.id = 68, .layer = "NewHuiKui", .page = LAYER_NEWHUIKUI_PAGEDEFINE::TOUZIJIHUA, .unlock = "NewHuiKui"},
    {.id = 69, .layer = "MilitaryRank", .page = MilitaryRank::JINGJIE, .unlock = "MilitaryRank"},
    {.id = 70, .layer = "FactionInfo", .page = FactionInfo::ACTIVITY, .unlock = "FactionInfo"},
    {.id = 71, .layer = "FactionInfo", .page = FactionInfo::GONGNENG, .unlock = "FactionInfo"},
    {.id = 72, .layer = "RaidActivity", .page = RaidActivity::DANRENFUBEN, .sec = RaidActivity::TIANSHUSHILIAN,
     .unlock = "TIANSHUSHILIAN"},
    {.id = 73, .layer = "Sports", .page = LAYER_SPORTS_PAGE::MATCH, .unlock = "WarBand"},
    {.id = 74, .layer = "XianZi", .page = LAYER_XIANZI_PAGE::JEWELRY, .unlock = "XianZi"},
    {.id = 75, .layer = "LingZhu", .page = LAYER_LINGZHU_PAGE::FORMATION, .unlock = "LingZhuFormation"},
    {.id = 76, .layer = "Mall", .page = LAYER_MALL_PAGE_DEFINE::XIANYU, .unlock = "Mall"},
    {.id = 77, .layer = "NewFriend", .page = LAYER_NEWFRIEND_PAGE_DEFINE::FRIEND, .unlock = "NewFriend"},
    {.id = 78, .layer = "XianFu", .page = LAYER_XIANFU_PAGE::ASSIST, .unlock = "XianFuAssist"},
    {.id = 79, .layer = "XianWu", .unlock = "XianWu"},
    {.id = 80, .layer = "MainElf", .unlock = "MainElf"},
    {.id = 81, .name = ITEM_ENTRANCE_LAIYUAN_XIANMENGSHANGDIAN_NAME},
    {.id = 82, .name = ITEM_ENTRANCE_LAIYUAN_JIERIHUODONG_NAME},
    {.id = 83, .name = ITEM_ENTRANCE_LAIYUAN_HAOYOUZENGSONG_NAME},
    {.id = 84, .name = ITEM_ENTRANCE_LAIYUAN_LEIJIDENGLU_NAME},
    {.id = 85, .name = ITEM_ENTRANCE_LAIYUAN_PAIHANGJIANGLI_NAME},
    {.id = 86, .name = ITEM_ENTRANCE_LAIYUAN_LINGZHUDUANZAO_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_LINGZHUDUANZAO_FROMDESC, .icon = "gui/icon/item/lingzhuduanzao.png",
     .layer = "LingZhu", .page = LAYER_LINGZHU_PAGE::FORGE, .unlock = "LingZhu"},
    {.id = 87, .name = ITEM_ENTRANCE_LAIYUAN_YILINGSHENGHUA_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_YILINGSHENGHUA_FROMDESC, .icon = "gui/icon/item/yilingshenghua.png",
     .layer = "XianLianWings", .page = LAYER_XIANLIAN_WING_PAGE::YILING, .sec = PAGE_YILING_INDEX::SHENGHUA,
     .unlock = "XianLianWings"},
    {.id = 88, .name = ITEM_ENTRANCE_LAIYUAN_HUNKAXILIAN_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_HUNKAXILIAN_FROMDESC,
     .icon = "gui/icon/item/hunkaxilian.png", .layer = "SoulCard", .page = LAYER_SOULCARD_PAGE::WASH,
     .unlock = "SoulCard"},
    {.id = 89, .name = ITEM_ENTRANCE_LAIYUAN_XIANSHIQIANGHUA_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_XIANSHIQIANGHUA_FROMDESC, .icon = "gui/icon/item/xianshiqianghua.png",
     .layer = "XianZi", .page = LAYER_XIANZI_PAGE::JEWELRY, .sec = PAGE_XIANSHI_INDEX::STRONG, .unlock = "XianZi"},
    {.id = 90, .name = ITEM_ENTRANCE_LAIYUAN_XIANMENGJUANXIAN_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_XIANMENGJUANXIAN_FROMDESC, .icon = "gui/icon/item/xianmengjuanxian.png",
     .layer = "FactionInfo", .page = FactionInfo::GONGNENG, .sec = FactionInfo_GongNeng::DONATE,
     .unlock = "FactionInfo"},
    {.id = 91, .name = ITEM_ENTRANCE_LAIYUAN_BAOSHIXIANGQIAN_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_BAOSHIXIANGQIAN_FROMDESC, .icon = "gui/icon/item/baoshixiangqian.png",
     .layer = "NewForge", .page = NewForge::BAOSHI, .sec = NewForge_BaoShi::INLAY, .unlock = "XiangQian"},
    {.id = 92, .name = ITEM_ENTRANCE_LAIYUAN_ZHUANGBEIDAZAO_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_ZHUANGBEIDAZAO_FROMDESC, .icon = "gui/icon/item/zhuangbeidazao.png",
     .layer = "NewForge", .page = NewForge::DUANZAO, .sec = NewForge_DuanZao::DAZAO, .unlock = "DaZao"},
    {.id = 93, .unlock = "Xianlian__6", .go = dress_up(DEVELOP_TYPE::chatBubble)},
    {.id = 94, .unlock = "Xianlian__6", .go = dress_up(DEVELOP_TYPE::chatBox)},
    {.id = 95, .unlock = "Xianlian__6", .go = dress_up(DEVELOP_TYPE::fashion)},
    {.id = 96, .name = ITEM_ENTRANCE_LAIYUAN_XINGYUNDUIHUAN_1, .desc = ITEM_ENTRANCE_LAIYUAN_XINGYUNDUIHUAN_2,
     .icon = "gui/icon/item/xingyunduihuan.png", .unlock = "Horoscope",
     .go = switch_or_open("Horoscope", HOROSCOPE_PAGE::DUIHUAN)},
    {.id = 97, .layer = "Horoscope", .page = HOROSCOPE_PAGE::HECHENG, .unlock = "Horoscope"},
    {.id = 98, .name = ITEM_ENTRANCE_LAIYUAN_JISHAYEGUAI_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_JISHAYEGUAI_FROMDESC,
     .icon = "gui/icon/item/jishayeguai.png", .unlock = "TUIJIANGUAJI", .go = activity(ENTRANCE_TYPES::TUIJIANGUAJI),
     .improveIcon = "gui/sgamenewdaily/icon/tuijianguajidian.png", .improve = {{3, 3, UI_TEXT_TISHENG_WOYAO13}}},
    {.id = 99, .name = ITEM_ENTRANCE_LAIYUAN_LIANYAOMIJING_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_LIANYAOMIJING_FROMDESC,
     .icon = "gui/icon/item/lianyaomijing.png", .act = ENTRANCE_TYPES::TILI_LIANYAO, .layer = "TiLi",
     .unlock = "LianYao", .improveIcon = "gui/sgametili/icon_tili_4.png",
     .improve = {{3, 5, UI_TEXT_TISHENG_WOYAO7}}},
    {.id = 100, .layer = "NewForge", .page = NewForge::BAOSHI, .sec = NewForge_BaoShi::INLAY, .unlock = "XiangQian"},
    {.id = 101, .layer = "NewForge", .page = NewForge::DUANZAO, .sec = NewForge_DuanZao::FUMO, .unlock = "FuMo"},
    {.id = 102, .layer = "MilitaryRank", .page = MilitaryRank::XIANDAN, .unlock = "MilitaryRankXiandan"},
    {.id = 103, .layer = "MilitaryRank", .page = MilitaryRank::XIANDAN, .unlock = "MilitaryRankXiandan"},
    {.id = 104, .unlock = "XunXian", .go = direct_open("DuiHuan", rec({{"duihuanType", DuiHuanViewType::XUN_XIAN}}))},
    {.id = 105, .layer = "TiLi", .page = TILI_TASK_TYPE::XUN_XIAN, .unlock = "XunXian"},
    {.id = 106, .go = npc_walk(NPC_ENTRANCE::SEX_CHANGE)},
    {.id = 107, .go = npc_walk(NPC_ENTRANCE::CHANGEROLEPRO)},
    {.id = 108, .layer = "NewFriend", .page = LAYER_NEWFRIEND_PAGE_DEFINE::FRIEND,
     .sec = LAYER_NEWFRIEND_PAGEFRIEND_DEFINE::FRIENDLIST, .unlock = "NewFriend"},
    {.id = 109, .unlock = "Dower",
     .go = switch_or_open("Role", LAYER_ROLE_PAGE_DEFINE::JINENG, LAYER_SKILL_PAGE_DEFINE::TALENT)},
    {.id = 110, .name = ITEM_ENTRANCE_LAIYUAN_FUMOJINDI_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_FUMOJINDI_FROMDESC,
     .icon = "gui/icon/item/fumojindi.png", .cls = 1, .act = ENTRANCE_TYPES::FORBIDDENAREA, .layer = "ActivityBoss",
     .page = ActivityBoss::KUAFU, .sec = ActivityBoss_KuaFu::FORBIDDENAREA, .unlock = "FUMOJINDI",
     .improveIcon = "gui/sgamenewdaily/icon/fumojindi.png",
     .improve = {{203002101, 6, UI_TEXT_TISHENG_WOYAO66}, {203006105, 6, UI_TEXT_TISHENG_WOYAO72}}},
    {.id = 111, .layer = "SellWin", .unlock = "ZhuHun"},
    {.id = 112, .name = ITEM_ENTRANCE_LAIYUAN_LIANQINGTA_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_LIANQINGTA_FROMDESC,
     .icon = "gui/icon/item/lianqingta.png", .unlock = "QingYuan",
     .go = switch_or_open("QingYuan", LAYER_QINGYUAN_PAGE_DEFINE::TOWER, {}, true)},
    {.id = 113, .layer = "QingYuan", .page = LAYER_QINGYUAN_PAGE_DEFINE::TREE, .unlock = "QingYuan"},
    {.id = 114, .name = ITEM_ENTRANCE_LAIYUAN_BAOZANGSHANGDIAN_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_BAOZANGSHANGDIAN_FROMDESC, .icon = "gui/icon/item/baozangshangdian.png",
     .unlock = "BaoZang", .go = direct_open("DuiHuan", rec({{"duihuanType", DuiHuanViewType::BAO_ZANG}}))},
    {.id = 115, .name = ITEM_ENTRANCE_LAIYUAN_BIAOQINGCHENGJIU_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_BIAOQINGCHENGJIU_FROMDESC, .icon = "gui/icon/item/biaoqingchengjiu.png",
     .unlock = "Achievement", .go = emote_achievements()},
    {.id = 116, .name = ITEM_ENTRANCE_LAIYUAN_YUNLANGLUANDOU_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_YUNLANGLUANDOU_FROMDESC, .icon = "gui/sgamenewdaily/icon/yunlangluandou.png",
     .layer = "NewDaily", .page = LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU},
    {.id = 117, .name = ITEM_ENTRANCE_LAIYUAN_LINGXUMENGHUN_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_LINGXUMENGHUN_FROMDESC, .icon = "gui/icon/item/lingxumenghun.png",
     .act = ENTRANCE_TYPES::LINGXUMENGHUN, .layer = "RaidActivity", .page = RaidActivity::ZUDUIFUBEN,
     .sec = ENTRANCE_TYPES::LINGXUMENGHUN, .unlock = "LINGXUMENGHUN",
     .improveIcon = "gui/sgamenewdaily/icon/lingxumenghun.png",
     .improve = {{203002056, 6, UI_TEXT_TISHENG_WOYAO49}, {203002081, 6, UI_TEXT_TISHENG_WOYAO50}}},
    {.id = 118, .name = ITEM_ENTRANCE_LAIYUAN_YOUDANGBOSS, .desc = ITEM_ENTRANCE_LAIYUAN_YOUDANGBOSS_FROMDESC,
     .icon = "gui/sgamenewdaily/icon/youdangboss.png", .layer = "NewDaily",
     .page = LAYER_NEWDAILY_PAGE_DEFINE::MEIRIBIZUO, .unlock = "NewDaily",
     .improveIcon = "gui/sgamenewdaily/icon/youdangboss.png", .improve = {{203006105, 4, UI_TEXT_TISHENG_WOYAO75}}},
    {.id = 119, .layer = "XianWu", .unlock = "XianWu"},
    {.id = 120, .name = ITEM_ENTRANCE_LAIYUAN_TAYUNZHUYUE_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_TAYUNZHUYUE_FROMDESC,
     .icon = "gui/sgamenewdaily/icon/tayunzhuyue.png", .layer = "NewDaily",
     .page = LAYER_NEWDAILY_PAGE_DEFINE::XIANSHIRENWU},
    {.id = 121, .name = ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_FROMDESC, .icon = "gui/icon/item/xiuweihecheng.png",
     .unlock = "MilitaryRank", .go = direct_open("XiuWeiCompose", rec({{"bleachType", BLEACH_ID_TYPE::human}}))},
    {.id = 122, .layer = "NewForge", .page = NewForge::DUANZAO, .sec = NewForge_DuanZao::CHONGZHU,
     .unlock = "ChongZhu"},
    {.id = 123, .layer = "XianJian", .unlock = "XianJian"},
    {.id = 124, .layer = "MainElf", .unlock = "MainElf"},
    {.id = 125, .layer = "Achievement", .page = LAYER_ACHIEVEMENT_PAGE_DEFINE::CHENGJIU, .unlock = "Achievement"},
    {.id = 126, .layer = "Achievement", .page = LAYER_ACHIEVEMENT_PAGE_DEFINE::CHENGHAO, .unlock = "Achievement"},
    {.id = 127, .layer = "FactionInfo", .page = FactionInfo::GONGNENG, .sec = FactionInfo_GongNeng::SKILL,
     .unlock = "FactionInfo"},
    {.id = 128, .layer = "Role", .page = LAYER_ROLE_PAGE_DEFINE::ROLE, .unlock = "Role__1"},
    {.id = 129, .name = ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_NAME},
    {.id = 130, .name = ITEM_ENTRANCE_LAIYUAN_XIANFU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_XIANFU_FROMDESC,
     .icon = "gui/icon/item/xianfu.png", .unlock = "XianFu",
     .go = switch_or_open("XianFu", LAYER_XIANFU_PAGE::YOULI)},
    {.id = 131, .name = ITEM_ENTRANCE_LAIYUAN_XIANFUPEIYANG_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_XIANFUPEIYANG_FROMDESC, .icon = "gui/icon/item/xianfupeiyang.png",
     .unlock = "XianFu", .go = switch_or_open("XianFu", LAYER_XIANFU_PAGE::DETAILS)},
    {.id = 132, .layer = "LingZhu", .page = LAYER_LINGZHU_PAGE::EQUIP, .unlock = "LingZhu"},
    {.id = 133, .layer = "LingZhu", .page = LAYER_LINGZHU_PAGE::CORE, .unlock = "LingZhuCore"},
    {.id = 134, .layer = "Role", .page = LAYER_ROLE_PAGE_DEFINE::BAG, .unlock = "Role__1"},
    {.id = 135, .layer = "Horoscope", .page = HOROSCOPE_PAGE::XIANGQIAN, .unlock = "Horoscope"},
    {.id = 136, .go = fn([] { tip(MSG_TIP_CIRIDENGLUWANCHENRENWU); })},
    {.id = 137, .layer = "Exchange", .page = LAYER_EXCHANGE_PAGE_DEFINE::SALE, .unlock = "ExchangeSale"},
    {.id = 138, .layer = "FactionInfo", .unlock = "FactionInfo"},
    {.id = 139, .layer = "RaidActivity", .page = RaidActivity::ZUDUIFUBEN, .sec = ENTRANCE_TYPES::LINGXUMENGHUN,
     .unlock = "LINGXUMENGHUN"},
    {.id = 140, .layer = "TiLi", .page = TILI_TASK_TYPE::FENG_MO, .unlock = "FengMo"},
    {.id = 141, .layer = "TiLi", .page = TILI_TASK_TYPE::ZHUA_GUI, .unlock = "FengMo"},
    {.id = 142, .layer = "TiLi", .page = TILI_TASK_TYPE::ZHUA_GUI, .unlock = "FengMo"},
    {.id = 143, .layer = "NewForge", .page = NewForge::DUANZAO, .sec = NewForge_DuanZao::DAZAO, .unlock = "DaZao"},
    // Its destination has opened the forge already (the go opens a record's screen first).
    {.id = 144, .layer = "NewForge", .page = NewForge::QIANGHUA, .sec = NewForge_QIANGHUA::STRONG,
     .unlock = "StrongAwaken", .go = fn([] { call_method(query_screen("NewForge"), "showStrongActive"); })},
    {.id = 145, .unlock = "ProSwitch", .go = profession_switch()},
    {.id = 146, .layer = "FactionInfo", .page = FactionInfo::GONGNENG, .sec = FactionInfo_GongNeng::DONATE,
     .unlock = "FactionInfo"},
    {.id = 147, .unlock = "LuckyWheel", .go = event_screen("LuckyWheel")},
    {.id = 148, .unlock = "DaSmashEgg", .go = event_screen("DaSmashEgg")},
    {.id = 149, .layer = "XianFu", .page = LAYER_XIANFU_PAGE::ASSIST, .unlock = "XianFuAssist"},
    {.id = 150, .layer = "LingZhu", .page = LAYER_LINGZHU_PAGE::FORGE, .unlock = "LingZhu"},
    {.id = 151, .layer = "LingZhu", .page = LAYER_LINGZHU_PAGE::FORMATION, .unlock = "LingZhuFormation"},
    {.id = 152, .layer = "LingZhu", .page = LAYER_LINGZHU_PAGE::CORE, .unlock = "LingZhuCore"},
    {.id = 153, .name = ITEM_ENTRANCE_LAIYUAN_QIANDAO_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_QIANDAO_FROMDESC,
     .icon = "gui/icon/item/qiandao.png", .cls = 2, .layer = "Welfare", .page = LAYER_WELFARE_PAGE_DEFINE::SIGN_UP,
     .unlock = "Welfare", .improveIcon = "gui/sgamenewdaily/icon/fuli.png",
     .improve = {{12, 6, UI_TEXT_TISHENG_WOYAO80}}},
    {.id = 154, .name = ITEM_ENTRANCE_LAIYUAN_ZAIXIAN_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_ZAIXIAN_FROMDESC,
     .icon = "gui/icon/item/zaixian.png", .cls = 2, .layer = "Welfare",
     .page = LAYER_WELFARE_PAGE_DEFINE::ONLINE_AWARD, .unlock = "Welfare",
     .improveIcon = "gui/sgamenewdaily/icon/fuli.png", .improve = {{12, 6, UI_TEXT_TISHENG_WOYAO81}}},
    {.id = 155, .name = ITEM_ENTRANCE_LAIYUAN_TOUZI_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_TOUZI_FROMDESC,
     .icon = "gui/icon/item/touzi.png", .cls = 2, .layer = "NewHuiKui",
     .page = LAYER_NEWHUIKUI_PAGEDEFINE::TOUZIJIHUA, .unlock = "NewHuiKui",
     .improveIcon = "gui/sgamenewdaily/icon/xiangou.png", .improve = {{12, 6, UI_TEXT_TISHENG_WOYAO82}}},
    {.id = 156, .name = ITEM_ENTRANCE_LAIYUAN_ZHANDUISAI_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_ZHANDUISAI_FROMDESC,
     .icon = "gui/icon/item/zhanduisai.png", .cls = 2, .layer = "Sports", .page = LAYER_SPORTS_PAGE::MATCH,
     .sec = WarBand_Match::QUNXIONG, .unlock = "WarBand"},
    {.id = 157, .name = ITEM_ENTRANCE_LAIYUAN_ZHANDUISAI_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_ZHANDUISAI_FROMDESC,
     .icon = "gui/icon/item/zhanduisai.png", .cls = 2, .layer = "Sports", .page = LAYER_SPORTS_PAGE::MATCH,
     .sec = WarBand_Match::BAQIANG, .unlock = "WarBand"},
    {.id = 158, .layer = "Mirror", .unlock = "Mirror"},
    {.id = 159, .unlock = "Wedding", .go = wedding()},
    {.id = 160, .name = ITEM_ENTRANCE_LAIYUAN_TONGXINGZHENG_NAME},
    {.id = 161, .layer = "XianLianWings", .page = LAYER_XIANLIAN_WING_PAGE::YILING,
     .sec = PAGE_YILING_INDEX::SHENGHUA, .unlock = "XianLianWings"},
    {.id = 162, .layer = "XianLianWings", .page = LAYER_XIANLIAN_WING_PAGE::YILING, .sec = PAGE_YILING_INDEX::STRONG,
     .unlock = "XianLianWings"},
    {.id = 163, .name = ITEM_ENTRANCE_LAIYUAN_YILINGFENJIE_NAME},
    {.id = 164, .name = ITEM_ENTRANCE_LAIYUAN_YAOWANGRUQIN_NAME},
    {.id = 165, .name = ITEM_ENTRANCE_LAIYUAN_FIRSTRECHARGE_NAME},
    {.id = 166, .name = ITEM_ENTRANCE_LAIYUAN_XIANXIAHUODONG_NAME},
    {.id = 167, .go = npc_walk(NPC_ENTRANCE::WEDDINGFEAST)},
    {.id = 168, .unlock = "Xianlian__6", .go = dress_up_levels()},
    {.id = 169, .name = ITEM_ENTRANCE_LAIYUAN_CHIZHABAFANG_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_CHIZHABAFANG_FROMDESC,
     .icon = "gui/sgamenewhome/yugao/chizhabafang.png", .cls = 2, .act = ENTRANCE_TYPES::CENTER_SERVER_INTRUSION,
     .unlock = "CrossServerActivity"},
    {.id = 170, .name = ITEM_ENTRANCE_LAIYUAN_KAPAIBAOZANG_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_KAPAIBAOZANG_FROMDESC,
     .icon = "gui/icon/item/kapaibaozang.png", .layer = "BaoZang", .page = LAYER_BAOZANG_PAGE::CARD,
     .unlock = "SoulCardBaoZang", .improveIcon = "gui/sgamenewdaily/icon/baozang.png",
     .improve = {{120130120, 6, UI_TEXT_TISHENG_WOYAO91}, {203001087, 5, UI_TEXT_TISHENG_WOYAO92}}},
    {.id = 171, .name = ITEM_ENTRANCE_LAIYUAN_LUNHUIHUNJING_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_LUNHUIHUNJING_FROMDESC, .icon = "gui/sgamenewhome/yugao/lunhuihunjing.png",
     .cls = 2, .act = ENTRANCE_TYPES::SOUL_CARD_RAID, .layer = "RaidActivity", .page = RaidActivity::DANRENFUBEN,
     .sec = RaidActivity::SOULCARDRAID, .unlock = "SOULCARDRAID", .improveIcon = "gui/sgamenewdaily/icon/hunka.png",
     .improve = {{203001089, 6, UI_TEXT_TISHENG_WOYAO93}, {203001088, 6, UI_TEXT_TISHENG_WOYAO94}}},
    {.id = 172, .name = ITEM_ENTRANCE_LAIYUAN_KAPAIFENJIE_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_KAPAIFENJIE_FROMDESC,
     .icon = "gui/icon/item/kapaifenjie.png", .unlock = "SoulCard",
     .go = direct_open("SoulCardResolve", rec({{"pageType", "resolve"}})),
     .improveIcon = "gui/sgamenewdaily/icon/hunka.png", .improve = {{7521, 5, UI_TEXT_TISHENG_WOYAO95}}},
    {.id = 173, .name = ITEM_ENTRANCE_LAIYUAN_KAPAICUIQU_NAME, .desc = ITEM_ENTRANCE_LAIYUAN_KAPAICUIQU_FROMDESC,
     .icon = "gui/icon/item/kapaicuiqu.png", .unlock = "SoulCard",
     .go = direct_open("SoulCardResolve", rec({{"pageType", "extract"}})),
     .improveIcon = "gui/sgamenewdaily/icon/hunka.png", .improve = {{7521, 5, UI_TEXT_TISHENG_WOYAO96}}},
    {.id = 174, .layer = "SoulCard", .page = LAYER_SOULCARD_PAGE::EQUIP, .unlock = "SoulCard"},
    {.id = 175, .layer = "SoulCard", .page = LAYER_SOULCARD_PAGE::WASH, .unlock = "SoulCard"},
    {.id = 176, .layer = "SoulCard", .page = LAYER_SOULCARD_PAGE::UNLOCK, .unlock = "SoulCard"},
    {.id = 177, .layer = "NewForge", .page = NewForge::DUANZAO, .sec = NewForge_DuanZao::SHENZHUANG,
     .unlock = "ShenZhuang"},
    {.id = 178, .name = ITEM_ENTRANCE_LAIYUAN_XIANMENG_JIUZHOUFENGHUO},
    {.id = 179, .name = ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_XIAN_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_XIAN_FROMDESC, .icon = "gui/icon/item/xiuweihecheng_xian.png",
     .unlock = "MilitaryRank", .go = direct_open("XiuWeiCompose", rec({{"bleachType", BLEACH_ID_TYPE::fairy}}))},
    {.id = 180, .name = ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_MO_NAME,
     .desc = ITEM_ENTRANCE_LAIYUAN_XIUWEIHECHENG_MO_FROMDESC, .icon = "gui/icon/item/xiuweihecheng_mo.png",
     .unlock = "MilitaryRank", .go = direct_open("XiuWeiCompose", rec({{"bleachType", BLEACH_ID_TYPE::demon}}))},
    {.id = 181, .layer = "XianZi", .page = LAYER_XIANZI_PAGE::JEWELRY, .sec = PAGE_XIANSHI_INDEX::EQUIP,
     .unlock = "XianZi"},
    {.id = 182, .layer = "XianZi", .page = LAYER_XIANZI_PAGE::JEWELRY, .sec = PAGE_XIANSHI_INDEX::STRONG,
     .unlock = "XianZi"},
    {.id = 183, .layer = "XianZi", .page = LAYER_XIANZI_PAGE::JEWELRY, .sec = PAGE_XIANSHI_INDEX::WASH,
     .unlock = "XianZiEquipWash"},
    {.id = 184, .unlock = "jewelryCompose", .go = jewelry_compose()},
    {.id = 185, .layer = "SurfaceSuit", .unlock = "SurfaceSuit"},
    {.id = 186, .layer = "WelfareBoss", .unlock = "WelfareBoss"},
  };
}
// clang-format on

// The openTime of an activity's UI-entrance record, copied; nothing when the runtime has no record.
Value open_time(int type) {
  // Runs while the entrance table is being loaded, not at a go. The UI-entrance table must
  // therefore be loaded earlier, or records 4 and 11 end up without opening times. The result is a
  // copy, so later changes to the runtime's own opening times do not reach these records, nor the
  // other way round.
  Value ui = rt::g_global().get("m_tableMgr").get("m_tableUIEntrance");
  return deep_copy(call_method(ui, "queryUIEntranceByEntranceName", type).first().get("openTime"));
}

// Makes one level band: from the given level upwards, until a later band takes over, these are the
// entrance ids. In the bands below, getWay is a shorter selection whose ids also occur in from.
Value level_source(int level, const Value& from, const Value& get_way) {
  return rec({{"level", level}, {"from", from}, {"getWay", get_way}});
}

double activity_class(const Value& record) {
  // A record without activityType reads as 0, which mirrors the loader leaving class 0 out. NaN
  // and infinities are turned into 0 as well: NaN compares false with everything, and that would
  // break the ordering std::stable_sort requires.
  double c = record.get("activityType").number_or(0);
  return std::isfinite(c) ? c : 0;
}

}  // namespace

// Creates the empty records first, fills them from the rows, and then adds the level lists and the
// small lookup tables beside them. Absent fields are left out instead of being stored as 0 or
// empty text, because the readers below decide by nil: source_order by a missing name,
// go_to_entrance by a missing layer, page or actType.
Values Table_LoadItemEntrance() {
  // The callback makes a new table per slot, so no two records share one. A row added with an id
  // above kLastEntrance would have no slot to write into, so the constant has to grow with the
  // rows.
  Value entrance = list_n(kLastEntrance, [](int) { return Table::make(); });
  for (const Entrance& e : entrances()) {
    // A handle to the record already in the list, not a copy, so the sets below fill the list in
    // place and nothing needs to be stored back.
    Value r = entrance.get(e.id);
    if (e.name != ItemEntrance_none_) r.set("name", text(e.name));
    if (e.desc != ItemEntrance_none_) r.set("fromDesc", text(e.desc));
    if (!e.icon.empty()) r.set("iconRes", e.icon);
    if (e.cls != 0) r.set("activityType", e.cls);
    if (e.recommend) r.set("isRecommend", true);
    // Set from a runtime lookup, while actType below is stored as the plain type number for the
    // runtime to resolve later.
    if (e.openTime != 0) r.set("openTime", open_time(e.openTime));
    if (e.act != 0) r.set("actType", e.act);
    if (!e.layer.empty()) r.set("layer", e.layer);
    // Tests whether the optional holds a value, not whether the value is non-zero, so page 0 is
    // written like any other.
    if (e.page) r.set("pageIndex", *e.page);
    if (e.sec) r.set("secPageIndex", *e.sec);
    if (!e.unlock.empty()) r.set("unlockName", e.unlock);
    if (!e.go.is_nil()) r.set("specialGoFunc", e.go);
    if (!e.improve.empty()) {
      Value improve = Table::make();
      // Rows are keyed by the improved resource rather than numbered, so a reader can look one up
      // directly. Record 1, for example, gets the keys 3, 203002041 and 203002042 with 4, 5 and 5
      // stars, and the three rows repeat the record's one improveIcon.
      for (const Improvement& m : e.improve)
        improve.set(m.key, rec({{"iconPath", e.improveIcon}, {"starCount", m.stars}, {"desc1", text(m.desc)}}));
      r.set("improveCfg", improve);
    }
  }

  // Bands must stay in ascending order of level, because level_band takes the last one that fits.
  // A band starting at 107 placed after the one for 150 would win at level 160. The ids are listed
  // here in no class order; source_order can arrange them by class.
  Value levels = list(level_source(1, list(32, 17, 16, 3, 14), list(32, 17, 16)),
                      level_source(107, list(9, 1, 17, 16, 14, 3, 32, 98), list(9, 17, 1)),
                      level_source(150, list(6, 30, 9, 2, 99, 17, 16, 1, 3, 14, 98, 32), list(9, 6, 1)),
                      level_source(210, list(4, 30, 6, 9, 2, 99, 17, 16, 1, 3, 14, 98, 32), list(9, 6, 1)));
  // The inner tables are keyed by value id. Only exp has level bands, so level_band answers nil
  // for any other value id, and a value id such as huoli has just a text to show.
  return rec({
      {"entrance", entrance},
      {"levelToFrom", rec({{valueIDList::exp, levels}})},
      {"onlyTipIDs", rec({{valueIDList::huoli, text(ITEM_ENTRANCE_LAIYUAN_DANGQIANHUOLIBUZU)}})},
      {"specialItem", rec({{valueIDList::yinbi, list(202002004, 202002003, 202002002, 202002001)}})},
      {"breadID", Table::make()},
  });
}

// Finds the band in force for a value id at a level, or nil when the id has no bands or the level
// lies below the first one. With the exp bands, level 149 gives the band of 107, level 150 gives
// the band of 150, and level 0 gives nil.
Value level_band(const Value& table, const Value& value_id, double level) {
  // A borrowed pointer into the given table, which must stay alive and unchanged during the walk.
  // It is null when the value id has no table of bands, hence the check that follows.
  const Table* bands = table.get("levelToFrom").get(value_id).table();
  if (!bands) return Value();
  Value in_force;
  for (const Value& band : bands->sequence()) {
    // No early exit: later matches overwrite earlier ones, which is how the highest reached band
    // wins in an ascending list. The start level is inclusive, and a band whose level is not a
    // number is skipped.
    Value from = band.get("level");
    if (from.is_number() && from.number() <= level) in_force = band;
  }
  return in_force;
}

// Turns a list of entrance ids into display order. For the ids 32, 17, 16, 3 and 14 the classes
// are 2, 2, 2, 1 and 0, so the result is 14, 3, 32, 17, 16. An empty list gives an empty result,
// and an id given twice appears twice.
std::vector<double> source_order(const Value& table, std::span<const double> ids) {
  Value entrance = table.get("entrance");
  std::vector<std::pair<double, double>> rows;  // class, id
  for (double id : ids) {
    Value r = entrance.get(id);
    // Records without a name are pure jumps with nothing to show, so they are dropped here, as are
    // ids with no record. The result can therefore be shorter than the input.
    if (!r.get("name").is_nil()) rows.emplace_back(activity_class(r), id);
  }
  // Compares the class alone. The default comparison of pairs would break ties by id and lose the
  // given order within a class, and an unstable sort would not guarantee that order either.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<double> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back(row.second);
  return out;
}

// Performs the go of one record and returns whether anything was started. False means there is no
// such record, the question was not confirmed, or the record has no layer, action or actType, as
// with the name-only record 14. True does not promise an opened screen: a go action may only have
// shown a tip, such as event_screen for an event that is not running.
bool go_to_entrance(const Value& table, double id, const Value& go_params,
                    const std::function<bool(const Value& text)>& confirm) {
  Value r = table.get("entrance").get(id);
  if (!r.is_table()) return false;
  // Asked before anything opens, so a refusal leaves the game as it was. An empty confirm counts
  // as a refusal when the record has a question, because calling an empty std::function would
  // throw; records without a question never call it.
  if (Value ask = r.get("alertBoxText"); !ask.is_nil() && !(confirm && confirm(ask))) return false;
  Value layer = r.get("layer"), go = r.get("specialGoFunc");
  if (layer.is_string()) {
    Value page = r.get("pageIndex"), sec = r.get("secPageIndex");
    // With both pages missing, the screen opens without a parameter table, as for record 79. If
    // one page is set, both keys are passed and the missing one is nil, as for record 63, which
    // has only its first-level page.
    if (page.is_nil() && sec.is_nil()) {
      open_screen(layer);
    } else {
      open_screen(layer, pages(page, sec));
    }
  }
  // Must come after the opening above: the action of record 144 fetches the forge by name and
  // calls a method on it. The parameters are passed to every action, also to those that take none.
  if (go.is_function()) go(go_params);
  // Ends the go for records with a destination of their own, so their actType is not followed as
  // well. Record 1 has both a layer and an actType and opens only its RaidActivity page.
  if (layer.is_string() || go.is_function()) return true;
  Value type = r.get("actType");
  if (type.is_nil()) return false;
  // Reached only by records with an actType but neither a layer nor an action, such as 34 and 169.
  // The activity manager decides from the type where the player ends up.
  activity_go(type);
  return true;
}

}  // namespace gc::cfg
