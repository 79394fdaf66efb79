#include <limits>

#include "config/shared/activity.h"
#include "config/shared/enums.h"
#include "config/strings.h"
#include "config/table_manual_common/gameconfig.h"

namespace gc::cfg::gameconfig {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr int kDay = 3600 * 24;
constexpr int k28Days = 2419200;

Value load_band(double min_level, double max_level, double limit_time) {
  return rec({{"minLevel", min_level}, {"maxLevel", max_level}, {"limitTime", limit_time}});
}

// Like-count gift packs: key 1001 goes with 1,000 likes, each further key with 1,000 more.
Value facebook_gift() {
  Value top = list(item(203005101, 1), item(211000102, 1), item(211000202, 1), item(211000302, 1), item(203002072, 2));
  return rec({
      {1001, list(item(203002041, 5), item(203002042, 5))},
      {1002, list(item(203002041, 5), item(203002042, 5), item(203001001, 5))},
      {1003, list(item(203002041, 5), item(203002042, 5), item(203002043, 5), item(203001001, 5))},
      {1004, list(item(203002041, 5), item(203002042, 5), item(203002043, 5), item(203001001, 10))},
      {1005, list(item(203005101, 1), item(203002043, 4), item(203002045, 3), item(203002046, 3))},
      {1006, list(item(203005101, 1), item(203002043, 5), item(203002047, 1), item(203002048, 1))},
      {1007, top},
      {1008, top},
      {1009, top},
  });
}

}  // namespace

Value settings() {
  return rec({
      // Client display and camera.
      {"frameSizeCfg", list(list(1366, 768), list(1600, 900), list(1920, 1080))},
      {"mainCameraCfg", rec({{"pos", list(20, 23, 20)}, {"target", list(0, 3, 0)}})},
      {"small_package_ui", "image/loading/loading1.jpg"},
      {"FixPhonePixels", list()},
      {"mallVersion", 43},

      // Automatic tasks, idling and fighting (times in seconds).
      {"onlineAutoTaskLevel", 1},
      {"hangupAutoTaskLevel", 82},
      {"keepStateTime", 30},
      {"autoFightProtectTimer", 3},
      {"autoFightProtectTime", 3},
      {"hangUpOpenExpInterval", 300},
      {"closeOpenExpInterval", 1800},
      {"checkHurtListTime", 40},
      {"alterMaxFailedTimes", 50},
      {"notifyBossMaxPickCount", 10},
      {"tiLiPeriod", 480},
      {"enter_buffs", 12002001},

      // Heartbeat (ms), orders and requests.
      {"heartBeat", rec({{"checkTime", 10 * 1000}, {"sendTime", 10 * 1000}, {"checkCount", 20}})},
      {"doOrderInterval", 5},
      {"doOrderCount", 20},
      {"orderExpiryDate", 15 * kDay},
      {"clientSkillReqOffset", 50},

      // Role data on the server side. A piece of saved records may pass the limit by one whole record
      // and must stay below the 128 K transfer limit: 80,000 bytes leaves that margin.
      {"divideRoleDataLimit", 80000},
      {"limitLoadRole", list(load_band(1, 40, 1 * kDay), load_band(41, 100, 3 * kDay), load_band(101, 160, 7 * kDay),
                             load_band(161, 240, 14 * kDay), load_band(241, 280, 21 * kDay),
                             load_band(281, 320, 28 * kDay), load_band(321, 400, 60 * kDay),
                             load_band(401, 500, 120 * kDay), load_band(501, inf, inf))},  // no limit from level 501
      {"delDeadRole", list(rec({{"lv", 37}, {"time", k28Days * 0.5}}), rec({{"lv", 157}, {"time", k28Days * 3}}),
                           rec({{"lv", 237}, {"time", k28Days * 6}}))},
      {"caclAverageRoleDay", 3},
      {"LSSaveRoleInfoInterval", 3600},
      {"LSCalcServerRelationTime", "0 2 * * *"},

      // Payment, rebates and gift packs. The rebate moments all lie in the past: no rebate runs.
      {"useIosPay", rec({{"level", 10}, {"totalRecharge", 648}})},
      {"rechargeReturnConfig", rec({{"log", 1}, {"ret", 1}, {"finish", 1}})},
      {"facebookGift", facebook_gift()},

      // Social limits and names (lengths in characters).
      {"friendMax", 200},
      {"blackFriendMax", 100},
      {"enemyMax", 50},
      {"fightLogMax", 30},
      {"friendNoteMax", 4},
      {"chatTextLens", 50},
      {"lineState", list(3, 0)},
      {"levelProtect", 30},
      {"role_name_config", rec({{"zuanShiGaiMing", 398}, {"changeNamePeriod", 300}, {"maxLength", 6}})},
      {"feedbackMaxLeng", 200},
      {"feedbackMinLeng", 10},
      {"maxSuggestPerDay", 5},
      {"maxSuggestPhoto", 3},

      // Bags and containers. A container name is the bare string id; the runtime looks the text up.
      {"maxBagSlotCount", 200},
      {"maxRefuseCount", 350},
      {"maxItemStackCount", 999999},
      {"maxHyperHangBagSlotCount", 56},
      {"containerCapacity", rec({{CONTAINER_TYPE::REPERTORY, 50},
                                 {CONTAINER_TYPE::TREASURE_BOX, 80},
                                 {CONTAINER_TYPE::SPIRITBALL_BAG, 100},
                                 {CONTAINER_TYPE::SPIRITBALL_REPERTORY, 60},
                                 {CONTAINER_TYPE::SOUL_CARD, 100},
                                 {CONTAINER_TYPE::SOULCARD_STORAGE, 80},
                                 {CONTAINER_TYPE::QINGYUAN_BOX, 100},
                                 {CONTAINER_TYPE::SOURCESTONE_BAG, 100},
                                 {CONTAINER_TYPE::FAIRY_EQUIP_BAG, 70}})},
      {"containerName", rec({{CONTAINER_TYPE::REPERTORY, int{UI_TEXT_CONTAINER_REPETORY}},
                             {CONTAINER_TYPE::TREASURE_BOX, int{UI_TEXT_CONTAINER_TREASURE_BOX}},
                             {CONTAINER_TYPE::SPIRITBALL_BAG, int{UI_TEXT_NEW_BEIBAO_STR}},
                             {CONTAINER_TYPE::SPIRITBALL_REPERTORY, int{UI_TEXT_CONTAINER_REPETORY}},
                             {CONTAINER_TYPE::SOULCARD_STORAGE, int{UI_TEXT_CONTAINER_TREASURE_BOX}}})},
      {"tunshiHongDianCount", 10},

      // World prosperity: experience ratio by the gap between the world level and the role's level.
      {"worldFlourishConfig",
       rec({{"min_world_level", 250},
            {"min_level", 205},
            {"extraRatioMaxLevel", 99},
            {"extraRatio", 2},
            {"diff_level_exp_ratio",
             list(rec({{"diff_level", 201}, {"exp_ratio", 4}}), rec({{"diff_level", 101}, {"exp_ratio", 2}}),
                  rec({{"diff_level", 71}, {"exp_ratio", 1.4}}), rec({{"diff_level", 41}, {"exp_ratio", 1.15}}),
                  rec({{"diff_level", 21}, {"exp_ratio", 1.05}}))}})},

      // Level segments, preparation fields and groups.
      {"box_key_segmen_level", 20},
      {"luck_roulette_segmen_level", 20},
      {"PVEPreRaidRoleCount", 30},
      {"PVEGroupCount", 10},
      {"preRaidMaxRoleCount", 30},
      {"commonPreRaid", RAID_TYPE::prepve},
      {"CSCommonPreRaid", 1002023},
  });
}

}  // namespace gc::cfg::gameconfig
