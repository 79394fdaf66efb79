// The client's screens and the services that drive them, in the stand-in runtime:
//
//   g_global.m_activityMgr   showLayerByName(name, params), closeLayerByName(name),
//                            getActivityOpenFuncByType(type), getActivityOpenStateByType(event)
//   g_global.m_layerMgr      queryLayerByName(name): one object per screen, open or not
//   g_global.m_functionMgr   checkCfgUnLockByName(name), m_stateList[3] (name -> open)
//   g_global.m_guideMgr      m_guideIDs (the running guide; 0 while none runs)
//   g_global.m_tableMgr      m_tableUIEntrance:queryUIEntranceByEntranceName(type),
//                            m_tableNpcEntrance:getEntranceNpcByType(type),
//                            m_tableChat.m_table.emojiToEntrance (item type id -> entry)
//   the player               getProLevel(), m_marry:hasMarried(), m_route:goToNpcByConvenientEntrance(npc)
//
// A screen object answers isInit() (true while its screen is open), the methods its screen has
// (below), the predicates and the fields a world gives it. Every call is recorded: the managers as
// "m_activityMgr:showLayerByName", ..., a screen's methods under its name ("Role:setRadioCheck").
#pragma once

#include <span>
#include <string_view>

#include "core/value.h"

namespace gc::rt {

class StandIn;

// Every screen the guidance tables name; queryLayerByName answers exactly these.
std::span<const std::string_view> screen_names() noexcept;
bool is_screen_name(std::string_view name) noexcept;
// Every key that a screen-open parameter table may hold.
std::span<const std::string_view> screen_param_keys() noexcept;

namespace screens {

// The screen object of `name` (made on first use, the same object afterwards); nil for a name
// that is no screen.
Value object(StandIn& s, std::string_view name);
void set_open(StandIn& s, std::string_view name, bool open);
bool is_open(StandIn& s, std::string_view name);
// A predicate of a screen object (a guide test): answers `value` while the screen is open, false
// while it is not.
void set_answer(StandIn& s, std::string_view screen, std::string_view predicate, Value value);

// Function unlock state: what checkCfgUnLockByName answers and m_stateList[3] holds.
void set_unlocked(StandIn& s, std::string_view function, bool unlocked = true);
// The running guide (m_guideMgr.m_guideIDs).
void set_guide(StandIn& s, Value guide);
// Whether getActivityOpenStateByType(event) answers true.
void set_event_open(StandIn& s, std::string_view event, bool open = true);
// The UI-entrance record of an entrance type; nil removes it (the query then gives nothing).
void set_ui_entrance(StandIn& s, double type, Value record);
// The NPC of a g_macro.NPC_ENTRANCE type; nil removes it (the lookup then gives nothing).
void set_npc_entrance(StandIn& s, double type, Value npc);
// The chat table's emote entry for an item type id ({defaultOpen, defaultClick}); nil removes it.
void set_emoji_entrance(StandIn& s, double item, Value entry);

// The player's profession advancement level and marriage. Both give the current g_global.m_role
// the parts that answer them, as add_role_parts does.
void set_pro_level(StandIn& s, double level);
void set_married(StandIn& s, bool married);
// Gives a role object getProLevel(), m_marry:hasMarried() and m_route:goToNpcByConvenientEntrance(),
// answering from the stand-in's state (a role made after the world was read lacks them until then).
void add_role_parts(StandIn& s, const Value& role);

}  // namespace screens

}  // namespace gc::rt
