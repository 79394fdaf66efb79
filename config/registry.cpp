/*
 * Lists the configuration modules in one constant array and hands it out; nothing is loaded here.
 * A row ties a name and a module path to the side that needs it and to the function that does the
 * work. Loader rows also name the handle their table belongs to, while installer rows carry a
 * ModuleKind instead and have no handle. The order of the rows is part of the data: among modules
 * of one kind it is the load order, so moving a row can change which table is in force.
 */
#include "config/registry.h"

#include "config/local_cfg/fixFiles/gs/kickAllRole.h"
#include "config/local_cfg/table_auto/dati.h"
#include "config/local_cfg/table_auto/itemuse.h"
#include "config/local_cfg/table_auto/returnActiveAward.h"
#include "config/local_cfg/table_auto/returnExpAward.h"
#include "config/local_cfg/table_auto/returnItemAward.h"
#include "config/local_cfg/table_auto/sensitive_words.h"
#include "config/local_cfg/table_auto/white_words.h"
#include "config/local_cfg/table_manual_common/dayRecharge.h"
#include "config/local_cfg/table_manual_common/diamondStore.h"
#include "config/local_cfg/table_manual_common/dynamicActivity.h"
#include "config/local_cfg/table_manual_common/guessCompete.h"
#include "config/local_cfg/table_manual_common/local_gameconfig.h"
#include "config/local_cfg/table_manual_common/newTreasure.h"
#include "config/local_cfg/table_manual_common/passport.h"
#include "config/local_cfg/table_manual_common/pay.h"
#include "config/local_cfg/table_manual_common/raidformulas.h"
#include "config/local_cfg/table_manual_common/serverConfig.h"
#include "config/local_cfg/table_manual_common/serverNotice.h"
#include "config/local_cfg/table_manual_common/serverOpenPartyCfg.h"
#include "config/local_cfg/table_manual_common/spacePersonal.h"
#include "config/local_cfg/table_manual_common/time.h"
#include "config/local_cfg/table_manual_common/welfare.h"
#include "config/local_table_string/language/load_language.h"
#include "config/table_auto/channelToArea.h"
#include "config/table_auto/developSurfaceFactor.h"
#include "config/table_auto/itemcardWashMaterial.h"
#include "config/table_auto/rotaryDetail.h"
#include "config/table_auto/soulCardDetail.h"
#include "config/table_manual_client/itemEntrance.h"
#include "config/table_manual_client/playerGuide.h"
#include "config/table_manual_client/upgradeHome.h"
#include "config/table_manual_common/faction.h"
#include "config/table_manual_common/gameconfig-test.h"
#include "config/table_manual_common/gameconfig.h"
#include "config/table_manual_common/horoscope.h"
#include "config/table_manual_common/marriage.h"
#include "config/table_manual_common/other_task.h"
#include "config/table_manual_common/singleBoss.h"
#include "config/table_manual_common/skill.h"
#include "config/table_manual_common/taskaward.h"
#include "config/table_manual_common/vipBoss.h"
#include "runtime/handles.h"

namespace gc::cfg {

namespace {

using rt::ModuleKind;
using rt::Side;

// clang-format off
constexpr rt::Module kModules[] = {
    rt::installer("load_language", "local_table_string/language/load_language", Side::common, ModuleKind::strings,
                  &load_language),
    rt::loader("TableAuto_LoadchannelToArea", "table_auto/channelToArea", Side::common,
               &TableAuto_LoadchannelToArea, rt::handle::channel_to_area),
    rt::loader("TableAuto_LoaddevelopSurfaceFactor", "table_auto/developSurfaceFactor", Side::common,
               &TableAuto_LoaddevelopSurfaceFactor, rt::handle::develop_surface_factor),
    rt::loader("TableAuto_LoaditemcardWashMaterial", "table_auto/itemcardWashMaterial", Side::common,
               &TableAuto_LoaditemcardWashMaterial, rt::handle::itemcard_wash_material),
    rt::loader("TableAuto_LoadrotaryDetail", "table_auto/rotaryDetail", Side::common, &TableAuto_LoadrotaryDetail,
               rt::handle::rotary_detail),
    rt::loader("TableAuto_LoadsoulCardDetail", "table_auto/soulCardDetail", Side::common,
               &TableAuto_LoadsoulCardDetail, rt::handle::soul_card_detail),
    rt::loader("TableCommon_LoadLocalGameConfig", "local_cfg/table_manual_common/local_gameconfig", Side::common,
               &TableCommon_LoadLocalGameConfig, rt::handle::local_game_config),
    rt::loader("TableCommon_LoadGameConfig", "table_manual_common/gameconfig", Side::common, &TableCommon_LoadGameConfig, rt::handle::game_config),
    rt::loader("TableCommon_LoadRaidFormulas", "local_cfg/table_manual_common/raidformulas", Side::common, &TableCommon_LoadRaidFormulas, rt::handle::raid_formulas),
    rt::loader("TableServer_Time", "local_cfg/table_manual_common/time", Side::common, &TableServer_Time, rt::handle::time),
    rt::loader("Table_LoadItemEntrance", "table_manual_client/itemEntrance", Side::client, &Table_LoadItemEntrance, rt::handle::item_entrance),
    rt::loader("TableCommon_LoadDynamicActivity", "local_cfg/table_manual_common/dynamicActivity", Side::common, &TableCommon_LoadDynamicActivity, rt::handle::dynamic_activity),
    // The test variant of the game constants: the same loader name, loaded after the main table, so in force.
    rt::loader("TableCommon_LoadGameConfig", "table_manual_common/gameconfig-test", Side::common, &gameconfig_test::TableCommon_LoadGameConfig, rt::handle::game_config),
    rt::loader("Table_LoadPlayerGuide", "table_manual_client/playerGuide", Side::client, &Table_LoadPlayerGuide, rt::handle::player_guide),
    rt::loader("Table_LoadUpgradeHome", "table_manual_client/upgradeHome", Side::client, &Table_LoadUpgradeHome, rt::handle::upgrade_home),
    rt::loader("TableCommon_LoadOtherTask", "table_manual_common/other_task", Side::common, &TableCommon_LoadOtherTask, rt::handle::other_task),
    rt::loader("TableCommon_LoadTaskAward", "table_manual_common/taskaward", Side::common, &TableCommon_LoadTaskAward, rt::handle::task_award),
    rt::loader("TableCommon_LoadSingleBoss", "table_manual_common/singleBoss", Side::common, &TableCommon_LoadSingleBoss, rt::handle::single_boss),
    rt::loader("TableCommon_LoadVipBoss", "table_manual_common/vipBoss", Side::common, &TableCommon_LoadVipBoss, rt::handle::vip_boss),
    rt::loader("TableCommon_LoadSkill", "table_manual_common/skill", Side::common, &TableCommon_LoadSkill, rt::handle::skill),
    rt::installer("serverNotice", "local_cfg/table_manual_common/serverNotice", Side::common, ModuleKind::global_table, &install_serverNotice),
    rt::loader("TableCommon_LoadDiamondStore", "local_cfg/table_manual_common/diamondStore", Side::common, &TableCommon_LoadDiamondStore, rt::handle::diamond_store),
    rt::loader("TableCommon_LoadDayRecharge", "local_cfg/table_manual_common/dayRecharge", Side::common, &TableCommon_LoadDayRecharge, rt::handle::day_recharge),
    rt::loader("Table_LoadPay", "local_cfg/table_manual_common/pay", Side::common, &Table_LoadPay, rt::handle::pay),
    rt::loader("TableCommon_LoadFaction", "table_manual_common/faction", Side::common, &TableCommon_LoadFaction, rt::handle::faction),
    rt::loader("TableCommon_LoadServerOpenPartyCfg", "local_cfg/table_manual_common/serverOpenPartyCfg", Side::common, &TableCommon_LoadServerOpenPartyCfg, rt::handle::server_open_party_cfg),
    rt::installer("serverConfig", "local_cfg/table_manual_common/serverConfig", Side::server, ModuleKind::global_table, &install_serverConfig),
    rt::installer("kickAllRole", "local_cfg/fixFiles/gs/kickAllRole", Side::server, ModuleKind::chunk, &run_kickAllRole),
    rt::loader("TableCommon_LoadWelfare", "local_cfg/table_manual_common/welfare", Side::common, &TableCommon_LoadWelfare, rt::handle::welfare),
    rt::loader("TableAuto_LoadreturnActiveAward", "local_cfg/table_auto/returnActiveAward", Side::common, &TableAuto_LoadreturnActiveAward, rt::handle::return_active_award),
    rt::loader("TableAuto_LoadreturnExpAward", "local_cfg/table_auto/returnExpAward", Side::common, &TableAuto_LoadreturnExpAward, rt::handle::return_exp_award),
    rt::loader("TableAuto_LoadreturnItemAward", "local_cfg/table_auto/returnItemAward", Side::common, &TableAuto_LoadreturnItemAward, rt::handle::return_item_award),
    rt::loader("TableCommon_LoadSpacePersonal", "local_cfg/table_manual_common/spacePersonal", Side::common, &TableCommon_LoadSpacePersonal, rt::handle::space_personal),
    rt::loader("TableAuto_Loaddati", "local_cfg/table_auto/dati", Side::common, &TableAuto_Loaddati, rt::handle::dati),
    rt::loader("TableAuto_Loaditemuse", "local_cfg/table_auto/itemuse", Side::common, &TableAuto_Loaditemuse, rt::handle::itemuse),
    rt::loader("TableAuto_Loadsensitive_words", "local_cfg/table_auto/sensitive_words", Side::common, &TableAuto_Loadsensitive_words, rt::handle::sensitive_words),
    rt::loader("TableAuto_Loadwhite_words", "local_cfg/table_auto/white_words", Side::common, &TableAuto_Loadwhite_words, rt::handle::white_words),
    rt::loader("TableCommon_LoadHoroscope", "table_manual_common/horoscope", Side::common, &TableCommon_LoadHoroscope, rt::handle::horoscope),
    rt::loader("TableCommon_LoadMarriageConfig", "table_manual_common/marriage", Side::common, &TableCommon_LoadMarriageConfig, rt::handle::marriage_config),
    rt::installer("getSpecialSurfaceID", "local_cfg/table_manual_common/newTreasure", Side::common, ModuleKind::global_function, &install_newTreasureFunctions),
    rt::loader("TableCommon_NewTreasure", "local_cfg/table_manual_common/newTreasure", Side::common, &TableCommon_NewTreasure, rt::handle::new_treasure),
    rt::loader("TableCommon_Passport", "local_cfg/table_manual_common/passport", Side::common, &TableCommon_Passport, rt::handle::passport),
    rt::loader("TableCommon_GuessCompete", "local_cfg/table_manual_common/guessCompete", Side::common, &TableCommon_GuessCompete, rt::handle::guess_compete),
};
// clang-format on

}  // namespace

// Returns a view of static constant data, so the call cannot fail and the span stays valid for the
// whole run. Neither the name nor the path identifies a row alone: TableCommon_LoadGameConfig
// stands twice with different paths and one shared handle, and the newTreasure path stands twice,
// once for an installer and once for a loader. A search by name must therefore expect two matches,
// and the gameconfig-test row must stay after the gameconfig row to take effect. A new module
// needs its header included above and a row at the right place among its kind.
std::span<const rt::Module> registry() noexcept { return kModules; }

}  // namespace gc::cfg
