// The go actions of the item source table, observed through the calls they make on the runtime.
#include <optional>

#include "tests/config/table_manual_client/itemEntrance/support.h"

namespace gc::test {
namespace {

using namespace g_client_macro;
namespace screens = rt::screens;

// These helpers only build the text of an expected call, to be compared with what the runtime
// recorded; they call nothing. The argument count matters: the form without params stands for a
// call with the screen name alone.
std::string open_call(const char* screen) { return call("m_activityMgr:showLayerByName", screen); }
std::string open_call(const char* screen, const Value& params) {
  return call("m_activityMgr:showLayerByName", screen, params);
}
std::string close_call(const char* screen) { return call("m_activityMgr:closeLayerByName", screen); }
std::string query_call(const char* screen) { return call("m_layerMgr:queryLayerByName", screen); }
std::string tip_call(int tip) { return call("g_global:showMsgTip", tip); }
std::string activity_call(int type) { return call("m_activityMgr:getActivityOpenFuncByType", type); }

// The parameters of a paged open. Without sec, secPageIndex holds an empty Value, as for 53, which
// names a page and no sub-page.
Value pages(int page, std::optional<int> sec = {}) {
  return rec({{"pageIndex", page}, {"secPageIndex", sec ? Value(*sec) : Value()}});
}

using Calls = std::vector<std::string>;

// One go that depends on whether its screen is open, used by two tests: in_place gives the calls
// that switch an open screen, page and sec the parameters that open a closed one.
struct SwitchCase {
  int id;
  const char* screen;
  int page;
  std::optional<int> sec;
  Calls in_place;
  // Set for the go actions on QingYuan: they close XianLianSkillTip as their last step, whether
  // the screen was switched or opened.
  bool closes_skill_tip;
};

const std::vector<SwitchCase>& switch_cases() {
  static const std::vector<SwitchCase> cases = {
      {52,
       "NewForge",
       NewForge::QIANGHUA,
       NewForge_QIANGHUA::HECHENG,
       {call("NewForge:showQiangHuaSecPage", NewForge_QIANGHUA::HECHENG)},
       false},
      {53, "Horoscope", HOROSCOPE_PAGE::ZHANBU, {}, {call("Horoscope:selectRadio", HOROSCOPE_PAGE::ZHANBU)}, false},
      {55,
       "QingYuan",
       LAYER_QINGYUAN_PAGE_DEFINE::XINWU,
       {},
       {call("QingYuan:selectRadio", LAYER_QINGYUAN_PAGE_DEFINE::XINWU)},
       true},
      {96, "Horoscope", HOROSCOPE_PAGE::DUIHUAN, {}, {call("Horoscope:selectRadio", HOROSCOPE_PAGE::DUIHUAN)}, false},
      // Talents: first the skill page, then the talent sub-page.
      {109,
       "Role",
       LAYER_ROLE_PAGE_DEFINE::JINENG,
       LAYER_SKILL_PAGE_DEFINE::TALENT,
       {call("Role:setRadioCheck", LAYER_ROLE_PAGE_DEFINE::JINENG),
        call("Role:selectSkillRadio", LAYER_SKILL_PAGE_DEFINE::TALENT)},
       false},
      {112,
       "QingYuan",
       LAYER_QINGYUAN_PAGE_DEFINE::TOWER,
       {},
       {call("QingYuan:selectRadio", LAYER_QINGYUAN_PAGE_DEFINE::TOWER)},
       true},
      {130, "XianFu", LAYER_XIANFU_PAGE::YOULI, {}, {call("XianFu:setRadioCheck", LAYER_XIANFU_PAGE::YOULI)}, false},
      {131,
       "XianFu",
       LAYER_XIANFU_PAGE::DETAILS,
       {},
       {call("XianFu:setRadioCheck", LAYER_XIANFU_PAGE::DETAILS)},
       false},
  };
  return cases;
}

TEST_F(EntranceTable, SwitchOrOpenSwitchesAnOpenScreenInPlace) {
  for (const SwitchCase& c : switch_cases()) {
    SCOPED_TRACE(c.id);
    screens::set_open(s, c.screen, true);
    // An open screen is looked up and asked isInit before it is driven, and showLayerByName must
    // not appear: the lists are compared whole, so an extra call or another order fails too.
    Calls want = {query_call(c.screen), call(std::string(c.screen) + ":isInit")};
    want.insert(want.end(), c.in_place.begin(), c.in_place.end());
    if (c.closes_skill_tip) want.push_back(close_call("XianLianSkillTip"));
    EXPECT_EQ(go(c.id), want);
    screens::set_open(s, c.screen, false);
  }
}

TEST_F(EntranceTable, SwitchOrOpenOpensAClosedScreenOnItsPagesInOneCall) {
  for (const SwitchCase& c : switch_cases()) {
    SCOPED_TRACE(c.id);
    // A closed screen gets the same two questions first, then one open call carrying page and
    // sub-page, so none of the in_place calls follow. For 109 that is Role with JINENG and TALENT
    // together.
    Calls want = {query_call(c.screen), call(std::string(c.screen) + ":isInit"),
                  open_call(c.screen, pages(c.page, c.sec))};
    if (c.closes_skill_tip) want.push_back(close_call("XianLianSkillTip"));
    EXPECT_EQ(go(c.id), want);
    EXPECT_TRUE(screens::is_open(s, c.screen));
    // The go left the screen open, and rows share screens: without this, 96 would find Horoscope
    // open from 53 and switch it instead of opening it.
    screens::set_open(s, c.screen, false);
  }
}

struct OpenCase {
  int id;
  const char* screen;
  Value params;
};

TEST_F(EntranceTable, DirectOpensPassTheirParameters) {
  using namespace g_macro;
  // Each go is one open call with no look at the screen's state. Rows sharing a screen, such as
  // 104 and 114 on DuiHuan, run without closing it in between and still open it again.
  const OpenCase cases[] = {
      {32, "MilitaryRank", rec({{"pageIndex", MilitaryRank::JINGJIE}, {"isOpenSecond", true}})},
      {104, "DuiHuan", rec({{"duihuanType", DuiHuanViewType::XUN_XIAN}})},
      {114, "DuiHuan", rec({{"duihuanType", DuiHuanViewType::BAO_ZANG}})},
      {121, "XiuWeiCompose", rec({{"bleachType", BLEACH_ID_TYPE::human}})},
      {172, "SoulCardResolve", rec({{"pageType", "resolve"}})},
      {173, "SoulCardResolve", rec({{"pageType", "extract"}})},
      {179, "XiuWeiCompose", rec({{"bleachType", BLEACH_ID_TYPE::fairy}})},
      {180, "XiuWeiCompose", rec({{"bleachType", BLEACH_ID_TYPE::demon}})},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(go(c.id), Calls{open_call(c.screen, c.params)});
  }
}

TEST_F(EntranceTable, DirectOpenParametersAreBuiltAfreshOnEveryGo) {
  go(32);
  // Argument 0 is the screen name and 1 the parameter table. Each go starts a new call list, so
  // at(0) further down belongs to the second go.
  Value first = s.calls().at(0).args[1];
  // Spoils the first table: if go reused it, the second call would carry 99 in place of JINGJIE.
  first.set("pageIndex", 99);
  go(32);
  Value second = s.calls().at(0).args[1];
  EXPECT_NE(first.identity(), second.identity());
  EXPECT_EQ(second.get("pageIndex"), Value(MilitaryRank::JINGJIE));
}

TEST_F(EntranceTable, SequencesOfOpenAndDriveAndOfTwoSteps) {
  EXPECT_EQ(go(19), (Calls{open_call("ChongZhi"), query_call("ChongZhi"), call("ChongZhi:changeToChongZhi")}));
  // Activity go first, the recharge screen second.
  EXPECT_EQ(go(36), (Calls{activity_call(ENTRANCE_TYPES::CHAOZHI_LIBAO12), open_call("ChongZhi")}));
  EXPECT_EQ(go(98), (Calls{activity_call(ENTRANCE_TYPES::TUIJIANGUAJI)}));
  // The forge first, the jewelry smelting pop-up second.
  EXPECT_EQ(go(184), (Calls{open_call("NewForge", pages(NewForge::DUANZAO, NewForge_DuanZao::DAZAO)),
                            open_call("JewelryCompose")}));
  EXPECT_EQ(go(136), (Calls{tip_call(MSG_TIP_CIRIDENGLUWANCHENRENWU)}));
}

TEST_F(EntranceTable, DressUpOpensTheOwnPersonalSpaceAndPassesTheGoParametersOn) {
  const std::pair<int, int> cases[] = {{93, g_macro::DEVELOP_TYPE::chatBubble},
                                       {94, g_macro::DEVELOP_TYPE::chatBox},
                                       {95, g_macro::DEVELOP_TYPE::fashion}};
  Value params = rec({{"itemTypeID", 130700001}});
  // 1 is the ID that m_role:id answers here, which is why that call comes before the open call.
  Value space = rec({{"personalID", 1}, {"pageIndex", PERSONALSPACE_PAGE_TYPE::ZHUANGBAN}});
  for (const auto& [id, type] : cases) {
    SCOPED_TRACE(id);
    EXPECT_EQ(go(id, params), (Calls{call("m_role:id"), open_call("PersonalSpace", space), query_call("PersonalSpace"),
                                     call("PersonalSpace:setzhuangBanMenuOpen", type, params),
                                     call("PersonalSpace:updateZhuangBanMenu")}));
    // Call 3 is setzhuangBanMenuOpen, with the type as argument 0 and params as argument 1. Equal
    // text can't tell a copy from the original, so identity is compared.
    EXPECT_EQ(s.calls().at(3).args[1].identity(), params.identity());  // the whole table, not a copy
  }
  EXPECT_EQ(go(168), (Calls{call("m_role:id"),
                            open_call("PersonalSpace", rec({{"personalID", 1},
                                                            {"pageIndex", PERSONALSPACE_PAGE_TYPE::ZHUANGBAN},
                                                            {"subPageIndex", LAYER_HHLIEBIAO_PAGE::LEVEL}}))}));
}

TEST_F(EntranceTable, EmoteAchievementsTakeTheChatEntryOfTheItem) {
  screens::set_emoji_entrance(s, 130800001, rec({{"defaultOpen", 2}, {"defaultClick", 5}}));
  const std::string chat_lookup = call("g_global:getTableConfig", "m_tableChat");
  const Value page = rec({{"pageIndex", LAYER_ACHIEVEMENT_PAGE_DEFINE::CHENGJIU}});
  EXPECT_EQ(go(115, rec({{"itemTypeID", 130800001}})),
            (Calls{chat_lookup, open_call("Achievement", rec({{"pageIndex", LAYER_ACHIEVEMENT_PAGE_DEFINE::CHENGJIU},
                                                              {"defaultOpen", 2},
                                                              {"defaultClick", 5}}))}));
  // An item without an entry, or no item at all: the page with neither default.
  EXPECT_EQ(go(115, rec({{"itemTypeID", 130800002}})), (Calls{chat_lookup, open_call("Achievement", page)}));
  EXPECT_EQ(go(115), (Calls{chat_lookup, open_call("Achievement", page)}));
}

TEST_F(EntranceTable, ProfessionAdvancementStopsFromLevelFour) {
  // The limit is level < 4 on the value as it is: 3.5 still opens ProSwitch, where rounding would
  // have given 4 and the tip.
  const std::pair<double, bool> cases[] = {{0, true}, {3, true}, {3.5, true}, {4, false}, {4.5, false}, {10, false}};
  for (const auto& [level, opens] : cases) {
    SCOPED_TRACE(level);
    screens::set_pro_level(s, level);
    EXPECT_EQ(go(145), (Calls{call("m_role:getProLevel"),
                              opens ? open_call("ProSwitch") : tip_call(MSG_TIP_YIWANCHENGZHUANZHI)}));
  }
  // A player whose profession level the runtime does not answer: the screen itself tells.
  Value role = s.make_role(100, 1, "m_role");
  // With the method gone, the go makes no level call and shows no tip; it opens ProSwitch
  // directly.
  role.set("getProLevel", Value());
  s.root().set("m_role", role);
  EXPECT_EQ(go(145), (Calls{open_call("ProSwitch")}));
}

TEST_F(EntranceTable, EventScreensOpenOnlyWhileTheEventRuns) {
  // The same string names the event and its screen, so it serves the state query and the open call
  // alike.
  for (const auto& [id, event] : {std::pair{147, "LuckyWheel"}, std::pair{148, "DaSmashEgg"}}) {
    SCOPED_TRACE(id);
    const std::string state = call("m_activityMgr:getActivityOpenStateByType", event);
    EXPECT_EQ(go(id), (Calls{state, tip_call(MSG_TIP_CL_NOT_OPEN)}));
    // Has to come after the closed check: the state is asked on each go, so the same go now opens
    // the screen.
    screens::set_event_open(s, event);
    EXPECT_EQ(go(id), (Calls{state, open_call(event)}));
  }
}

TEST_F(EntranceTable, NpcWalksCloseTheCharacterScreenThenWalk) {
  using namespace g_macro;
  const std::pair<int, int> cases[] = {
      {106, NPC_ENTRANCE::SEX_CHANGE}, {107, NPC_ENTRANCE::CHANGEROLEPRO}, {167, NPC_ENTRANCE::WEDDINGFEAST}};
  for (const auto& [id, type] : cases) {
    SCOPED_TRACE(id);
    const Calls lookup = {close_call("Role"), call("m_tableNpcEntrance:getEntranceNpcByType", type)};
    EXPECT_EQ(go(id), lookup);  // no NPC of the type: the player stays
    screens::set_npc_entrance(s, type, "not an id");
    // A value that is not a number counts as no NPC: the lookup happens, the walk does not.
    EXPECT_EQ(go(id), lookup);
    // A different ID for each row, 160200106 for 106, so a walk to another row's NPC would show.
    screens::set_npc_entrance(s, type, 160200000 + id);
    Calls walk = lookup;
    walk.push_back(call("m_route:goToNpcByConvenientEntrance", 160200000 + id));
    EXPECT_EQ(go(id), walk);
    screens::set_open(s, "Role", true);  // open or not, the character screen is closed first
    EXPECT_EQ(go(id), walk);
    EXPECT_FALSE(screens::is_open(s, "Role"));
  }
}

TEST_F(EntranceTable, WeddingBanquetWalksToTheFeastNpcOfTheMarriageRules) {
  // A reference to the runtime's own table: each mgr.set below is seen by the next go without
  // being written back to the root.
  Value mgr = s.root().get("m_tableMgr");
  const std::string married = call("m_marry:hasMarried");
  EXPECT_EQ(go(159), (Calls{married, open_call("QingYuan")}));

  screens::set_married(s, true);
  mgr.set("m_marriageConfig", rec({{"m_table", rec({{"weddingFeastNpc", 160202005}})}}));
  EXPECT_EQ(go(159), (Calls{married, call("m_route:goToNpcByConvenientEntrance", 160202005)}));
  // No marriage rules table, or one without the feast NPC: nowhere to send the player.
  mgr.set("m_marriageConfig", rec({{"m_table", Table::make()}}));
  // The marriage question is asked and nothing follows, neither a walk nor the QingYuan screen of
  // the unmarried case.
  EXPECT_EQ(go(159), Calls{married});
  mgr.set("m_marriageConfig", Value());
  EXPECT_EQ(go(159), Calls{married});
}

TEST_F(EntranceTable, TheClientGoOpensTheDestinationThenRunsTheGoAction) {
  // Strengthening awakening: the forge on its strengthen page, then the awakening view.
  EXPECT_EQ(go_to(144), (Calls{open_call("NewForge", pages(NewForge::QIANGHUA, NewForge_QIANGHUA::STRONG)),
                               query_call("NewForge"), call("NewForge:showStrongActive")}));
  EXPECT_EQ(go_to(1), (Calls{open_call("RaidActivity", pages(RaidActivity::DANRENFUBEN, RaidActivity::SPACETOWER))}));
  EXPECT_EQ(go_to(139), go_to(117));
  EXPECT_EQ(go_to(34), (Calls{activity_call(ENTRANCE_TYPES::TUIJIANGUAJI)}));
  EXPECT_EQ(go_to(169), (Calls{activity_call(ENTRANCE_TYPES::CENTER_SERVER_INTRUSION)}));
  // The calls below go straight to the cfg function, so what the last go_to recorded has to be
  // emptied first for the final check to hold.
  s.clear_calls();
  EXPECT_FALSE(cfg::go_to_entrance(table, 38, Value()));  // a name-only source offers no go
  EXPECT_FALSE(cfg::go_to_entrance(table, 187, Value()));
  EXPECT_TRUE(s.calls().empty());
}

TEST_F(EntranceTable, RecordsWithoutPagesOpenTheirScreensWithoutParameters) {
  for (int id : {4, 35, 39, 99, 111, 119, 123, 124, 138, 158, 185, 186}) {
    SCOPED_TRACE(id);
    Calls got = go_to(id);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(s.calls()[0].name, "m_activityMgr:showLayerByName");
    // One argument means no parameter table at all, not even an empty one.
    EXPECT_EQ(s.calls()[0].args.size(), 1u);
  }
}

TEST_F(EntranceTable, AConfirmationTextAsksBeforeTheGo) {
  record(1).set("alertBoxText", "确认前往？");
  // Without a callback to ask, a record with a confirmation text is refused; a callback answering
  // false refuses too. Both stop before any runtime call, the destination's open call included.
  EXPECT_FALSE(cfg::go_to_entrance(table, 1, Value()));
  EXPECT_FALSE(cfg::go_to_entrance(table, 1, Value(), [](const Value&) { return false; }));
  EXPECT_TRUE(s.calls().empty());
  Value asked;
  // The comma expression stores the text and then returns true, so one lambda both records the
  // question and agrees.
  EXPECT_TRUE(cfg::go_to_entrance(table, 1, Value(), [&](const Value& text) { return asked = text, true; }));
  EXPECT_EQ(asked, Value("确认前往？"));
  EXPECT_EQ(s.calls().size(), 1u);
}

// Every go of the table, on closed and on open screens, names only screens the runtime has and
// passes only screen-open parameters that screens know.
TEST_F(EntranceTable, EveryGoNamesKnownScreensAndParameters) {
  screens::set_married(s, true);
  // Two passes reach both branches of the actions that switch an open screen or open a closed one.
  // Screens are set at the start of a pass; the actions may change them as it runs.
  for (bool open : {false, true}) {
    for (std::string_view name : rt::screen_names()) screens::set_open(s, name, open);
    for (int id = 1; id <= 186; ++id) {
      SCOPED_TRACE(id);
      go_to(id, rec({{"itemTypeID", 130800001}}));
      for (const rt::CallRecord& c : s.calls()) {
        // These three calls take a screen name as argument 0, which is what gets checked; others,
        // such as NewForge:showStrongActive, are skipped.
        if (c.name != "m_activityMgr:showLayerByName" && c.name != "m_activityMgr:closeLayerByName" &&
            c.name != "m_layerMgr:queryLayerByName")
          continue;
        ASSERT_TRUE(c.args[0].is_string()) << c.name;
        EXPECT_TRUE(rt::is_screen_name(c.args[0].str())) << c.args[0].str();
        if (const Table* params = c.args[1].table()) {
          for (const auto& [k, v] : params->sorted_pairs()) {
            auto keys = rt::screen_param_keys();
            EXPECT_TRUE(k.is_string() && std::find(keys.begin(), keys.end(), k.str()) != keys.end()) << to_json(k);
          }
        }
      }
    }
  }
  // Neither pass may leave an entry in the environment's log.
  EXPECT_TRUE(w.env().log().entries().empty());
}

}  // namespace
}  // namespace gc::test
