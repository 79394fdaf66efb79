// The handles under which the table manager keeps the loaded tables
// (`g_global.m_tableMgr.<handle>.m_table`, what `g_global:getTableConfig(handle)` answers), named
// once for the registry and for the runtime that reads them.
#pragma once

#include <string_view>

namespace gc::rt::handle {

// The text is the key in `m_tableMgr` under which a loader's first result is stored as `m_table`,
// so writer and reader must use exactly the same string; renaming the C++ constant alone changes
// no key. Two modules given one handle share its entry: the one loaded later replaces `m_table`,
// and the entry's other fields stay. The views point at string literals, which last as long as the
// program, so a `Module` can hold one without owning the text.
inline constexpr std::string_view channel_to_area = "m_tableChannelToArea";
inline constexpr std::string_view dati = "m_tableDati";
inline constexpr std::string_view day_recharge = "m_tableDayRecharge";
inline constexpr std::string_view develop_surface_factor = "m_tableDevelopSurfaceFactor";
inline constexpr std::string_view diamond_store = "m_tableDiamondStore";
inline constexpr std::string_view dynamic_activity = "m_tableDynamicActivity";
inline constexpr std::string_view faction = "m_tableFaction";
// No `m_table` prefix here, nor in `local_game_config`, `marriage_config` and `raid_formulas`, so
// the key can't be derived from the constant's name by one rule.
inline constexpr std::string_view game_config = "m_gameConfig";
inline constexpr std::string_view guess_compete = "m_tableGuessCompete";
inline constexpr std::string_view horoscope = "m_tableHoroscope";
inline constexpr std::string_view item_entrance = "m_tableItemEntrance";
inline constexpr std::string_view itemcard_wash_material = "m_tableItemcardWashMaterial";
inline constexpr std::string_view itemuse = "m_tableItemuse";
inline constexpr std::string_view local_game_config = "m_localGameConfig";
inline constexpr std::string_view marriage_config = "m_marriageConfig";
inline constexpr std::string_view new_treasure = "m_tableNewTreasure";
inline constexpr std::string_view other_task = "m_tableOtherTask";
inline constexpr std::string_view passport = "m_tablePassport";
inline constexpr std::string_view pay = "m_tablePay";
inline constexpr std::string_view player_guide = "m_tablePlayerGuide";
inline constexpr std::string_view raid_formulas = "m_raidFormulas";
inline constexpr std::string_view return_active_award = "m_tableReturnActiveAward";
inline constexpr std::string_view return_exp_award = "m_tableReturnExpAward";
inline constexpr std::string_view return_item_award = "m_tableReturnItemAward";
inline constexpr std::string_view rotary_detail = "m_tableRotaryDetail";
inline constexpr std::string_view sensitive_words = "m_tableSensitiveWords";
inline constexpr std::string_view server_open_party_cfg = "m_tableServerOpenPartyCfg";
inline constexpr std::string_view single_boss = "m_tableSingleBoss";
inline constexpr std::string_view skill = "m_tableSkill";
inline constexpr std::string_view soul_card_detail = "m_tableSoulCardDetail";
inline constexpr std::string_view space_personal = "m_tableSpacePersonal";
inline constexpr std::string_view task_award = "m_tableTaskAward";
// Best written qualified, as `handle::time`: after a using-directive for this namespace, a bare
// `time` can clash with the C library's function.
inline constexpr std::string_view time = "m_tableTime";
inline constexpr std::string_view upgrade_home = "m_tableUpgradeHome";
inline constexpr std::string_view vip_boss = "m_tableVipBoss";
inline constexpr std::string_view welfare = "m_tableWelfare";
inline constexpr std::string_view white_words = "m_tableWhiteWords";

}  // namespace gc::rt::handle
