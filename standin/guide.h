// The player state that the tutorial guide and the become-stronger list read, in the stand-in
// runtime:
//
//   the player        m_mainTask:getTasks(), m_develop:getDevelopStar(type),
//                     m_bag:hasWearedUpEquip(), m_bag:getContainer(type) (.items: orbs with
//                     level() and element()), m_marry:canTrainTreeUpLevel(), m_marry:canShowSkillDot(n),
//                     m_fiveElements:getElementBallPart(element) (getStrongLevel()),
//                     m_fiveElements:canUnlockFormation(element, formation),
//                     m_fiveElements:isMaxFormationCanWearStone(element, formation),
//                     m_fiveElements:isMaxFormationCanActive(element, formation),
//                     m_equip:canShowCardEquipDot(part, position)
//   g_global.m_tableMgr   m_tableTask.m_taskTarget (task id -> target record),
//                         m_tableFiveElements.m_maxStrongLevel, m_tableFiveElements:queryStrongExpByLevel(level)
//   screen objects    the page fields that showLayerByName's parameters set (m_menuSelect,
//                     m_select_flag, m_qiangHuaPapeSelect, m_danrenPageSelect, m_pageType) and
//                     "Xianlian":getPageType()
//
// Every call is recorded under its part's name ("m_marry:canShowSkillDot", "orb:level").
#pragma once

#include <span>
#include <string_view>

#include "core/value.h"

namespace gc::rt {

class StandIn;

namespace guide {

// Sets the page fields of a screen from the parameters it is opened with; a parameter the screen
// does not know is ignored, and a second-level page counts only under its first-level page.
void show_pages(StandIn& s, std::string_view screen, const Value& params);

// The player's current main tasks (a list of task ids) and the task table's target records.
void set_main_tasks(StandIn& s, Value task_ids);
void set_task_target(StandIn& s, double task, Value target);

// What a method of a part of the player answers for exactly these (whole-number) arguments:
// set_answer(s, "m_marry", "canShowSkillDot", {{3}}, true). Unset: false (getDevelopStar: 0).
void set_answer(StandIn& s, std::string_view part, std::string_view method, std::span<const double> args, Value answer);

// The spirit-orb bag: a list of {level, element} records, each made an orb object.
void set_spirit_orbs(StandIn& s, const Value& orbs);
// The orb worn for an element, by its strengthening level; nil: none worn.
void set_worn_orb(StandIn& s, double element, const Value& strong_level);
// The five-element table: the highest strengthening level and the experience each level needs.
void set_max_strong_level(StandIn& s, Value level);
void set_strong_exp(StandIn& s, double level, Value exp);

}  // namespace guide

}  // namespace gc::rt
