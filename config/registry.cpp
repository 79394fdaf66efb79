#include "config/registry.h"

#include "config/local_cfg/table_manual_common/dynamicActivity/dynamicActivity.h"
#include "config/local_cfg/table_manual_common/raidformulas/raidformulas.h"
#include "config/local_cfg/table_manual_common/time.h"
#include "config/local_table_string/language/load_language.h"
#include "config/modules.h"
#include "config/table_manual_common/gameconfig.h"
#include "config/table_manual_common/gameconfig-test.h"
#include "config/table_manual_client/itemEntrance.h"
#include "config/table_manual_client/playerGuide.h"
#include "config/table_manual_client/upgradeHome.h"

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
};

}  // namespace

std::span<const rt::Module> registry() noexcept { return kModules; }

}  // namespace gc::cfg
