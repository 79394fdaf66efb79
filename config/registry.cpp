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
#include "config/table_manual_common/gameconfig.h"
#include "config/table_manual_common/gameconfig-test.h"
#include "config/table_manual_common/horoscope.h"
#include "config/table_manual_common/marriage.h"
#include "config/table_manual_common/other_task.h"
#include "config/table_manual_common/singleBoss.h"
#include "config/table_manual_common/skill.h"
#include "config/table_manual_common/taskaward.h"
#include "config/table_manual_common/vipBoss.h"

namespace gc::cfg {

namespace {

using rt::ModuleKind;
using rt::Side;

constexpr rt::Module kModules[] = {
    rt::installer("load_language", "local_table_string/language/load_language", Side::common, ModuleKind::strings,
                  &load_language),
    rt::loader("TableAuto_LoadchannelToArea", "table_auto/channelToArea", Side::common,
               &TableAuto_LoadchannelToArea, "m_tableChannelToArea"),
    rt::loader("TableAuto_LoaddevelopSurfaceFactor", "table_auto/developSurfaceFactor", Side::common,
               &TableAuto_LoaddevelopSurfaceFactor, "m_tableDevelopSurfaceFactor"),
    rt::loader("TableAuto_LoaditemcardWashMaterial", "table_auto/itemcardWashMaterial", Side::common,
               &TableAuto_LoaditemcardWashMaterial, "m_tableItemcardWashMaterial"),
    rt::loader("TableAuto_LoadrotaryDetail", "table_auto/rotaryDetail", Side::common, &TableAuto_LoadrotaryDetail,
               "m_tableRotaryDetail"),
    rt::loader("TableAuto_LoadsoulCardDetail", "table_auto/soulCardDetail", Side::common,
               &TableAuto_LoadsoulCardDetail, "m_tableSoulCardDetail"),
    rt::loader("TableCommon_LoadLocalGameConfig", "local_cfg/table_manual_common/local_gameconfig", Side::common,
               &TableCommon_LoadLocalGameConfig, "m_localGameConfig"),
    rt::loader("TableCommon_LoadGameConfig", "table_manual_common/gameconfig", Side::common, &TableCommon_LoadGameConfig, "m_gameConfig"),
    rt::loader("TableCommon_LoadRaidFormulas", "local_cfg/table_manual_common/raidformulas", Side::common, &TableCommon_LoadRaidFormulas, "m_raidFormulas"),
    rt::loader("TableServer_Time", "local_cfg/table_manual_common/time", Side::common, &TableServer_Time, "m_tableTime"),
    rt::loader("Table_LoadItemEntrance", "table_manual_client/itemEntrance", Side::client, &Table_LoadItemEntrance, "m_tableItemEntrance"),
    rt::loader("TableCommon_LoadDynamicActivity", "local_cfg/table_manual_common/dynamicActivity", Side::common, &TableCommon_LoadDynamicActivity, "m_tableDynamicActivity"),
    // The test variant of the game constants: the same loader name, loaded after the main table, so in force.
    rt::loader("TableCommon_LoadGameConfig", "table_manual_common/gameconfig-test", Side::common, &gameconfig_test::TableCommon_LoadGameConfig, "m_gameConfig"),
    rt::loader("Table_LoadPlayerGuide", "table_manual_client/playerGuide", Side::client, &Table_LoadPlayerGuide, "m_tablePlayerGuide"),
    rt::loader("Table_LoadUpgradeHome", "table_manual_client/upgradeHome", Side::client, &Table_LoadUpgradeHome, "m_tableUpgradeHome"),
    rt::loader("TableCommon_LoadOtherTask", "table_manual_common/other_task", Side::common, &TableCommon_LoadOtherTask, "m_tableOtherTask"),
    rt::loader("TableCommon_LoadTaskAward", "table_manual_common/taskaward", Side::common, &TableCommon_LoadTaskAward, "m_tableTaskAward"),
    rt::loader("TableCommon_LoadSingleBoss", "table_manual_common/singleBoss", Side::common, &TableCommon_LoadSingleBoss, "m_tableSingleBoss"),
    rt::loader("TableCommon_LoadVipBoss", "table_manual_common/vipBoss", Side::common, &TableCommon_LoadVipBoss, "m_tableVipBoss"),
    rt::loader("TableCommon_LoadSkill", "table_manual_common/skill", Side::common, &TableCommon_LoadSkill, "m_tableSkill"),
    rt::installer("serverNotice", "local_cfg/table_manual_common/serverNotice", Side::common, ModuleKind::global_table, &install_serverNotice),
    rt::loader("TableCommon_LoadDiamondStore", "local_cfg/table_manual_common/diamondStore", Side::common, &TableCommon_LoadDiamondStore, "m_tableDiamondStore"),
    rt::loader("TableCommon_LoadDayRecharge", "local_cfg/table_manual_common/dayRecharge", Side::common, &TableCommon_LoadDayRecharge, "m_tableDayRecharge"),
    rt::loader("Table_LoadPay", "local_cfg/table_manual_common/pay", Side::common, &Table_LoadPay, "m_tablePay"),
    rt::loader("TableCommon_LoadFaction", "table_manual_common/faction", Side::common, &TableCommon_LoadFaction, "m_tableFaction"),
    rt::loader("TableCommon_LoadServerOpenPartyCfg", "local_cfg/table_manual_common/serverOpenPartyCfg", Side::common, &TableCommon_LoadServerOpenPartyCfg, "m_tableServerOpenPartyCfg"),
    rt::installer("serverConfig", "local_cfg/table_manual_common/serverConfig", Side::server, ModuleKind::global_table, &install_serverConfig),
    rt::installer("kickAllRole", "local_cfg/fixFiles/gs/kickAllRole", Side::server, ModuleKind::chunk, &run_kickAllRole),
    rt::loader("TableCommon_LoadWelfare", "local_cfg/table_manual_common/welfare", Side::common, &TableCommon_LoadWelfare, "m_tableWelfare"),
    rt::loader("TableAuto_LoadreturnActiveAward", "local_cfg/table_auto/returnActiveAward", Side::common, &TableAuto_LoadreturnActiveAward, "m_tableReturnActiveAward"),
    rt::loader("TableAuto_LoadreturnExpAward", "local_cfg/table_auto/returnExpAward", Side::common, &TableAuto_LoadreturnExpAward, "m_tableReturnExpAward"),
    rt::loader("TableAuto_LoadreturnItemAward", "local_cfg/table_auto/returnItemAward", Side::common, &TableAuto_LoadreturnItemAward, "m_tableReturnItemAward"),
    rt::loader("TableCommon_LoadSpacePersonal", "local_cfg/table_manual_common/spacePersonal", Side::common, &TableCommon_LoadSpacePersonal, "m_tableSpacePersonal"),
    rt::loader("TableAuto_Loaddati", "local_cfg/table_auto/dati", Side::common, &TableAuto_Loaddati, "m_tableDati"),
    rt::loader("TableAuto_Loaditemuse", "local_cfg/table_auto/itemuse", Side::common, &TableAuto_Loaditemuse, "m_tableItemuse"),
    rt::loader("TableAuto_Loadsensitive_words", "local_cfg/table_auto/sensitive_words", Side::common, &TableAuto_Loadsensitive_words, "m_tableSensitiveWords"),
    rt::loader("TableAuto_Loadwhite_words", "local_cfg/table_auto/white_words", Side::common, &TableAuto_Loadwhite_words, "m_tableWhiteWords"),
    rt::loader("TableCommon_LoadHoroscope", "table_manual_common/horoscope", Side::common, &TableCommon_LoadHoroscope, "m_tableHoroscope"),
    rt::loader("TableCommon_LoadMarriageConfig", "table_manual_common/marriage", Side::common, &TableCommon_LoadMarriageConfig, "m_marriageConfig"),
    rt::installer("getSpecialSurfaceID", "local_cfg/table_manual_common/newTreasure", Side::common, ModuleKind::global_function, &install_newTreasureFunctions),
    rt::loader("TableCommon_NewTreasure", "local_cfg/table_manual_common/newTreasure", Side::common, &TableCommon_NewTreasure, "m_tableNewTreasure"),
    rt::loader("TableCommon_Passport", "local_cfg/table_manual_common/passport", Side::common, &TableCommon_Passport, "m_tablePassport"),
    rt::loader("TableCommon_GuessCompete", "local_cfg/table_manual_common/guessCompete", Side::common, &TableCommon_GuessCompete, "m_tableGuessCompete"),
};

}  // namespace

std::span<const rt::Module> registry() noexcept { return kModules; }

}  // namespace gc::cfg
