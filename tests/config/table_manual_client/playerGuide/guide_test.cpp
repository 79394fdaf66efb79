// The tutorial guide table: its nodes and effects, the base preconditions of the guides and the
// step tests on open and closed screens, read from the stand-in's live state.
#include <optional>
#include <tuple>
#include <utility>

#include "config/table_manual_client/playerGuide.h"

#include "tests/config/table_manual_client/playerGuide/support.h"

namespace gc::test {
namespace {

using namespace g_client_macro;
namespace GUIDE = g_macro::GUIDE_TYPE;
namespace screens = rt::screens;
namespace guide = rt::guide;

// The task id used wherever a test needs a main task that names a guide.
constexpr double kTask = 10010;

class PlayerGuide : public GuidanceWorld {
 protected:
  Value table = w.lookup("Table_LoadPlayerGuide");

  Value guide_record(int number) const { return table.get("guideList").get(number); }
  // The precondition of the guide as a whole, apart from any of its steps.
  bool base(int number) const { return guide_record(number).get("baseJudge")().first().truthy(); }
  // Asks the step's own test and leaves out the guide's precondition, so a step can hold here
  // although its guide is not running; active() puts the two together.
  bool step(int number, const char* name) const {
    return guide_record(number).get(name).get("judgeFunc")().first().truthy();
  }
  // The references of a node that are active now, as "guide/step".
  std::vector<std::string> active(const char* node) const {
    std::vector<std::string> out;
    // Goes through the references in the order of the node's list, which is thus also the order of
    // the result.
    for (const Value& ref : table.get("nodeList").get(node).table()->sequence()) {
      Value g = guide_record(static_cast<int>(ref.get("guideType").number()));
      Value st = g.get(ref.get("guideName"));
      // The step is asked only when the guide's precondition holds, so a node shared by several
      // guides follows the running one.
      if (g.get("baseJudge")().first().truthy() && st.get("judgeFunc")().first().truthy())
        out.push_back(std::to_string(static_cast<int>(ref.get("guideType").number())) + "/" +
                      std::string(ref.get("guideName").str()));
    }
    return out;
  }
  // Runs `guide` for the player: its function unlocked, a main task whose target names it.
  void run_guide(int type, const char* unlock) {
    // Unlocks add up over several calls, while the running guide is replaced. A test that needs a
    // function locked again must lock it itself.
    screens::set_unlocked(s, unlock);
    screens::set_guide(s, type);
    guide::set_main_tasks(s, list(kTask));
    // The target must carry both the guide kind and the guide's id; either of them alone does not
    // satisfy the precondition.
    guide::set_task_target(s, kTask, rec({{"targeType", g_macro::TARGET_TYPE::GUIDE}, {"guideID", type}}));
  }
  // Writes straight to the screen object, for state that the player sets on an open screen and not
  // through the parameters it is opened with.
  void set_field(const char* screen, const char* field, Value v) {
    screens::object(s, screen).set(field, std::move(v));
  }
};

TEST_F(PlayerGuide, NodesReferToStepsAndTakeTheirEffectByNodeName) {
  Value nodes = table.get("nodeList");
  ASSERT_TRUE(nodes.is_table());
  std::size_t refs = 0;
  for (const auto& [node, list] : nodes.table()->sorted_pairs()) {
    for (const Value& ref : list.table()->sequence()) {
      ++refs;
      // Each reference must lead to a step with a test of its own, so a misspelt guide or step
      // name fails here and not while the guide runs.
      Value step = guide_record(static_cast<int>(ref.get("guideType").number())).get(ref.get("guideName"));
      EXPECT_TRUE(step.get("judgeFunc").is_function()) << node.str();
    }
  }
  EXPECT_EQ(nodes.table()->size(), 25u);
  // One reference more than there are nodes, because danRenFuBen is shared by a step of guide 21
  // and a step of guide 22.
  EXPECT_EQ(refs, 26u);
  Value effects = table.get("nodeEffectIDs");
  // An empty optional stands for a node that must have no effect entry.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"upgradeBtn", 1020},   {"developUpgradeBtn", {}}, {"jingJiePageBtn", 1019},
      {"xmPaoHuanBtn", 1019}, {"danRenFuBen", {}},
  };
  for (const auto& [node, effect] : cases)
    EXPECT_EQ(effects.get(node), effect ? Value(*effect) : Value()) << node;  // absent: the runtime's 1018
  // Three of the five nodes checked above have an entry, so the table holds two more that are not
  // listed there.
  EXPECT_EQ(effects.table()->size(), 5u);
  // The effect follows the node: guides 1 and 20 both have a step named upgradeBtn.
  EXPECT_EQ(nodes.get("developUpgradeBtn").get(1).get("guideType"), Value(1));
  EXPECT_EQ(nodes.get("upgradeBtn").get(1).get("guideType"), Value(20));
  // The list is ordered, the step of guide 21 before that of guide 22; active() reports them in
  // this order.
  Value shared = nodes.get("danRenFuBen");
  EXPECT_EQ(shared.get(1).get("guideName"), Value("danRenFuBen_fengShen"));
  EXPECT_EQ(shared.get(2).get("guideName"), Value("danRenFuBen_taiYin"));
  // Calling the loader directly builds another table and does not return the one the world keeps.
  EXPECT_NE(w.lookup("Table_LoadPlayerGuide").identity(), cfg::Table_LoadPlayerGuide().first().identity());
}

// One row of the precondition test. The order of tasks is the order of the main task list, and
// targets gives a task id its target record; a task without an entry there has none.
struct BaseCase {
  const char* what;
  bool unlocked, running;
  std::vector<double> tasks;
  std::vector<std::pair<double, Value>> targets;
  bool holds;
};

TEST_F(PlayerGuide, BasePreconditionNeedsTheUnlockTheRunningGuideAndAMainTaskNamingIt) {
  const int type = GUIDE::NEWFORGE_STRONG;
  const int guide_target = g_macro::TARGET_TYPE::GUIDE;
  // The first row meets all the conditions and the rows expecting false each break one of them, so
  // a failure points at the condition that is not checked.
  const BaseCase cases[] = {
      {"everything", true, true, {kTask}, {{kTask, rec({{"targeType", guide_target}, {"guideID", type}})}}, true},
      {"locked", false, true, {kTask}, {{kTask, rec({{"targeType", guide_target}, {"guideID", type}})}}, false},
      {"no running guide",
       true,
       false,
       {kTask},
       {{kTask, rec({{"targeType", guide_target}, {"guideID", type}})}},
       false},
      {"no main task", true, true, {}, {}, false},
      {"a task asking for another guide",
       true,
       true,
       {kTask},
       {{kTask, rec({{"targeType", guide_target}, {"guideID", GUIDE::XMPAOHUAN}})}},
       false},
      {"another target kind, same guide id",
       true,
       true,
       {kTask},
       {{kTask, rec({{"targeType", g_macro::TARGET_TYPE::KILL_MONSTER}, {"guideID", type}})}},
       false},
      {"the second task names it; the first has no target record",
       true,
       true,
       {1, kTask},
       {{kTask, rec({{"targeType", guide_target}, {"guideID", type}})}},
       true},
  };
  for (const BaseCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A world per row, because unlocks, tasks and targets set in one would otherwise still hold in
    // the next. The precondition is then asked while this world is in force.
    test::World fresh;
    screens::set_unlocked(fresh.standin(), "Strong", c.unlocked);
    // No running guide is written as 0, the value the guide manager has by default.
    screens::set_guide(fresh.standin(), c.running ? Value(type) : Value(0));
    Value tasks = Table::make();
    // Keeps the order of the row. In the last one task 1 comes first without a target record, so
    // the search must go on past it to reach kTask.
    for (double t : c.tasks) tasks.table()->push(t);
    guide::set_main_tasks(fresh.standin(), tasks);
    for (const auto& [task, target] : c.targets) guide::set_task_target(fresh.standin(), task, target);
    Value judge = fresh.lookup("Table_LoadPlayerGuide").get("guideList").get(2).get("baseJudge");
    // Compares with a boolean and not by truthiness, so the precondition must return a real true
    // or false.
    EXPECT_EQ(judge().first(), Value(c.holds));
  }
}

TEST_F(PlayerGuide, GuidesOneAndTwentyReadTheOpenedFunctionsTheOthersAskTheFunctionManager) {
  run_guide(GUIDE::DEVELOP_PET, "Xianlian__3");
  s.clear_calls();
  EXPECT_TRUE(base(1));
  // Guide 1 learns whether its function is open from the state table, a plain read that leaves no
  // call in the log.
  for (const std::string& c : calls()) EXPECT_EQ(c.find("checkCfgUnLockByName"), std::string::npos) << c;
  run_guide(GUIDE::SINGLEBOSSFREE, "SingleBoss");
  s.clear_calls();
  EXPECT_TRUE(base(24));
  // For guide 24 the unlock is the first thing asked, ahead of the tasks and their targets.
  EXPECT_EQ(calls().at(0), call("m_functionMgr:checkCfgUnLockByName", "SingleBoss"));
  // The sub-function name is asked for whole: its parent unlocked is not enough.
  screens::set_unlocked(s, "Xianlian__3", false);
  // Xianlian__3 had to be locked again just before, since run_guide() had left it open; now the
  // parent alone is unlocked.
  screens::set_unlocked(s, "Xianlian");
  // Restores the running guide, the task and its target for guide 1, so the missing sub-function
  // is the one condition that can make the answer false.
  run_guide(GUIDE::DEVELOP_PET, "Xianlian");
  EXPECT_FALSE(base(1));
}

TEST_F(PlayerGuide, ServantGuidesShareTheirUnlockAndAreToldApartByTheRunningGuide) {
  // Both runs unlock the same function, so the answers can differ only through the guide type,
  // which sets the running guide and the task's target.
  run_guide(GUIDE::YOULIDISPATH, "XianFu");
  EXPECT_TRUE(base(25));
  EXPECT_FALSE(base(26));
  run_guide(GUIDE::YOULIAWARD, "XianFu");
  EXPECT_FALSE(base(25));
  EXPECT_TRUE(base(26));
}

TEST_F(PlayerGuide, GatedStepsAnswerFalseOnAClosedScreenWithoutAskingIt) {
  // Steps that ask isInit() before anything else. A step added to these guides with the same gate
  // belongs in this list.
  const std::pair<int, const char*> gated[] = {
      {1, "pagePetBtn"},        {1, "upgradeBtn"},          {2, "pageQiangHuaBtn"},       {2, "strongPageBtn"},
      {2, "strongFirstEquip"},  {2, "strongBtn"},           {20, "jingJiePageBtn"},       {20, "jingJieIconBtn"},
      {20, "upgradeBtn"},       {20, "jingJieAwardBtn"},    {21, "danRenFuBen_fengShen"}, {21, "fengShenTa"},
      {21, "fengShenTiaoZhan"}, {22, "danRenFuBen_taiYin"}, {22, "taiYinMiJing"},         {22, "taiYinLeftBtn"},
      {22, "taiYinTiaoZhan"},
  };
  for (const auto& [g, name] : gated) {
    SCOPED_TRACE(name);
    // Cleared in each round, because the count of two applies to a single step.
    s.clear_calls();
    EXPECT_FALSE(step(g, name));
    // Stops the test when the count is wrong, so the access to the second entry below stays within
    // the list.
    ASSERT_EQ(calls().size(), 2u);  // the screen object, then isInit() alone
    EXPECT_NE(calls()[1].find(":isInit"), std::string::npos);
  }
}

TEST_F(PlayerGuide, DirectStepsAskTheirScreensPredicateOpenOrNot) {
  // Each row gives the guide, its step, the screen and the predicate asked there. Two steps of one
  // guide may live on different screens, as in guide 25.
  const std::tuple<int, const char*, const char*, const char*> direct[] = {
      {24, "singleBossList", "ActivityBoss", "canSingleBossListGuide"},
      {24, "singleBossGoBtn", "ActivityBoss", "canSingleBossBtnGuide"},
      {25, "youLiSelectMinionBtn", "XianFu", "shouldSelectXianPu"},
      {25, "youLiSelectMinionList", "XianPuSelect", "shouldSelectFirstXianPu"},
      {25, "youLiSelectMinionDefine", "XianPuSelect", "shouldDefineSelect"},
      {25, "youLiDispathBtn", "XianFu", "shouldDispathXianPu"},
      {26, "youLiOpenAwardListBtn", "XianFu", "canXianPuAward"},
      {26, "youLiAwardBtn", "XianPuYouLiAward", "shouldAwardGuide"},
  };
  for (const auto& [g, name, screen, predicate] : direct) {
    SCOPED_TRACE(name);
    // The answer is already true while the screen is closed, so the false below comes from the
    // closed screen and not from a missing answer.
    screens::set_answer(s, screen, predicate, true);
    s.clear_calls();
    EXPECT_FALSE(step(g, name));  // closed: the predicate answers false
    // Unlike the gated steps, these make no isInit() call: the predicate itself is asked even on a
    // closed screen and is relied on to answer false there.
    EXPECT_EQ(calls(),
              (Calls{call("m_layerMgr:queryLayerByName", screen), call(std::string(screen) + ":" + predicate)}));
    screens::set_open(s, screen, true);
    EXPECT_TRUE(step(g, name));
    // With the screen still open and the answer withdrawn the step fails, so an open screen alone
    // is not enough.
    screens::set_answer(s, screen, predicate, false);
    EXPECT_FALSE(step(g, name));
    // Several rows use the same screen, XianFu for one, and each begins by expecting it closed.
    screens::set_open(s, screen, false);
  }
  // This step holds with no screen open and nothing set, so whether its button is marked depends
  // on the precondition of guide 23.
  EXPECT_TRUE(step(23, "xmPaoHuan"));
}

TEST_F(PlayerGuide, PetGuideHandsTheMarkFromTheTabToTheAdvanceButton) {
  const int mounts = g_macro::DEVELOP_TYPE::mounts, pet = g_macro::DEVELOP_TYPE::pet;
  // The tab is marked while another page is shown. Once the pet page is open the mark moves on to
  // the button, so the two steps never hold together here.
  show("Xianlian", rec({{"pageIndex", mounts}}));
  EXPECT_TRUE(step(1, "pagePetBtn"));
  EXPECT_FALSE(step(1, "upgradeBtn"));
  show("Xianlian", rec({{"pageIndex", pet}}));
  EXPECT_FALSE(step(1, "pagePetBtn"));
  EXPECT_TRUE(step(1, "upgradeBtn"));  // no star set: 0
  // The argument list the answer is tied to: it is given when the star is asked for the pet and
  // for no other kind.
  const double one_star[] = {pet};
  guide::set_answer(s, "m_develop", "getDevelopStar", one_star, 1);
  // With one star the advance has been made, and the step is over.
  EXPECT_FALSE(step(1, "upgradeBtn"));
  guide::set_answer(s, "m_develop", "getDevelopStar", one_star, 0);
  EXPECT_TRUE(step(1, "upgradeBtn"));
  // An answer that is no number is not read as 0: the step fails, whereas with no answer set at
  // all it held.
  guide::set_answer(s, "m_develop", "getDevelopStar", one_star, "no number");
  EXPECT_FALSE(step(1, "upgradeBtn"));
  close("Xianlian");
  EXPECT_FALSE(step(1, "upgradeBtn"));
}

TEST_F(PlayerGuide, ForgeGuideFollowsThePagesTheForgeWasOpenedOn) {
  struct Case {
    // The parameters open the forge on a page; the four flags after equip_selected are the
    // expected results of guide 2's steps in the order the player meets them.
    const char* what;
    Value params;
    bool equip_selected;
    bool tab, sub_tab, first_equip, strong;
  };
  const Case cases[] = {
      // The sub-page test ignores the first-level page: on another page both tabs hold.
      {"gem page", rec({{"pageIndex", NewForge::BAOSHI}, {"secPageIndex", NewForge_BaoShi::INLAY}}), false, true, true,
       false, false},
      {"strengthening, composing sub-page",
       rec({{"pageIndex", NewForge::QIANGHUA}, {"secPageIndex", NewForge_QIANGHUA::HECHENG}}), false, false, true,
       false, false},
      {"strengthen sub-page, nothing selected",
       rec({{"pageIndex", NewForge::QIANGHUA}, {"secPageIndex", NewForge_QIANGHUA::STRONG}}), false, false, false, true,
       false},
      {"strengthen sub-page, a piece selected",
       rec({{"pageIndex", NewForge::QIANGHUA}, {"secPageIndex", NewForge_QIANGHUA::STRONG}}), true, false, false, false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world per row, so neither the page nor the selection of the row before is left over.
    // It is in force from here on, and the global activity manager below is its own.
    test::World fresh;
    call_method(rt::g_global().get("m_activityMgr"), "showLayerByName", "NewForge", c.params);
    // The selection is what separates the last two steps: on the same pages, strongFirstEquip
    // holds without a selected piece and strongBtn holds with one.
    screens::set_answer(fresh.standin(), "NewForge", "isStrongSelectEquip", c.equip_selected);
    Value g = fresh.lookup("Table_LoadPlayerGuide").get("guideList").get(2);
    // Does the work of step() for the table of this row's world; the fixture's helper would read
    // the table loaded for w.
    auto holds = [&](const char* name) { return g.get(name).get("judgeFunc")().first().truthy(); };
    EXPECT_EQ(holds("pageQiangHuaBtn"), c.tab);
    EXPECT_EQ(holds("strongPageBtn"), c.sub_tab);
    EXPECT_EQ(holds("strongFirstEquip"), c.first_equip);
    EXPECT_EQ(holds("strongBtn"), c.strong);
  }
}

TEST_F(PlayerGuide, RealmGuideAsksTheScreenFirstAndStopsAtTheFirstFailure) {
  show("MilitaryRank", rec({{"pageIndex", MilitaryRank::XIANDAN}}));
  EXPECT_FALSE(step(20, "jingJiePageBtn"));  // a screen without the predicate: false
  screens::set_answer(s, "MilitaryRank", "canUpgradeJingJieGuide", false);
  s.clear_calls();
  EXPECT_FALSE(step(20, "jingJiePageBtn"));  // no guidable upgrade
  // The page is not the reason for the refusal, as the next check shows. The order is fixed: the
  // screen object, whether it is open, then the predicate, and nothing after its false.
  EXPECT_EQ(calls(), (Calls{call("m_layerMgr:queryLayerByName", "MilitaryRank"), call("MilitaryRank:isInit"),
                            call("MilitaryRank:canUpgradeJingJieGuide")}));
  screens::set_answer(s, "MilitaryRank", "canUpgradeJingJieGuide", true);
  EXPECT_TRUE(step(20, "jingJiePageBtn"));
  EXPECT_FALSE(step(20, "jingJieIconBtn"));
  // Opening the second level on the realm page ends the page step and starts the icon step; the
  // predicate still answers true, so the page makes the difference.
  show("MilitaryRank", rec({{"pageIndex", MilitaryRank::JINGJIE}, {"isOpenSecond", true}}));
  EXPECT_FALSE(step(20, "jingJiePageBtn"));
  EXPECT_TRUE(step(20, "jingJieIconBtn"));
  // The last two steps have their own predicates, for which no answer is set yet, and therefore
  // fail although the page is right.
  EXPECT_FALSE(step(20, "upgradeBtn"));
  EXPECT_FALSE(step(20, "jingJieAwardBtn"));
  screens::set_answer(s, "MilitaryRank", "canUpgradeGuide", true);
  screens::set_answer(s, "MilitaryRank", "canAwardGuide", 1);  // any truthy answer
  EXPECT_TRUE(step(20, "upgradeBtn"));
  EXPECT_TRUE(step(20, "jingJieAwardBtn"));
}

TEST_F(PlayerGuide, DungeonGuidesFollowTheTabAndTheSubPage) {
  show("RaidActivity", rec({{"pageIndex", RaidActivity::ZUDUIFUBEN}, {"secPageIndex", RaidActivity::BINGJINGMOXUE}}));
  // On the team tab the steps of both guides that point at the single-player tab hold, since
  // neither has reached it.
  EXPECT_TRUE(step(21, "danRenFuBen_fengShen"));
  EXPECT_TRUE(step(22, "danRenFuBen_taiYin"));
  EXPECT_FALSE(step(21, "fengShenTa"));
  // A team-dungeon sub-page does not count as a single-player one.
  show("RaidActivity", rec({{"pageIndex", RaidActivity::DANRENFUBEN}, {"secPageIndex", RaidActivity::JUQINGFUBEN}}));
  EXPECT_FALSE(step(21, "danRenFuBen_fengShen"));
  EXPECT_TRUE(step(21, "fengShenTa"));
  EXPECT_TRUE(step(22, "taiYinMiJing"));
  EXPECT_FALSE(step(21, "fengShenTiaoZhan"));
  show("RaidActivity", rec({{"pageIndex", RaidActivity::DANRENFUBEN}, {"secPageIndex", RaidActivity::SPACETOWER}}));
  EXPECT_FALSE(step(21, "fengShenTa"));
  // On its own sub-page guide 21 moves on to the challenge button, while guide 22 still points at
  // the entry it has not reached.
  EXPECT_TRUE(step(21, "fengShenTiaoZhan"));
  EXPECT_TRUE(step(22, "taiYinMiJing"));
}

TEST_F(PlayerGuide, TreasureVaultButtonsFollowTheSelectedStageAndThePlayersLevel) {
  // Stages are keyed by number with gaps: 2 and 9 have no record and 5 has an empty one, which
  // gives the cases below their missing levels.
  keep("m_treasureRaid", rec({{"raidIndexConfig", rec({{1, rec({{"minLevel", 60}})},
                                                       {3, rec({{"minLevel", 60}})},
                                                       {4, rec({{"minLevel", 50}})},
                                                       {5, Table::make()}})}}));
  // The player has level 50, exactly the minimum of stage 4 and ten below that of stages 1 and 3.
  s.root().set("m_role", s.make_role(50, 1, "m_role"));
  show("RaidActivity", rec({{"pageIndex", RaidActivity::DANRENFUBEN}, {"secPageIndex", RaidActivity::BAOKUFUBEN}}));
  // The player is already on the treasure vault's sub-page, so the step leading there is over and
  // the two buttons can be tested.
  EXPECT_FALSE(step(22, "taiYinMiJing"));
  struct Case {
    Value stage;
    bool left, challenge;
  };
  // Stage 3 needs 60 and the player has 50, so the left button is marked to go back. Stage 4 needs
  // 50, and the equal level is enough for the challenge. Stage 1 is also too high, but with
  // nothing to go back to neither button is marked.
  const Case cases[] = {
      {1, false, false},       // the first stage has no previous one
      {3, true, false},        // above the player's level
      {4, false, true},        // at the player's level
      {5, false, true},        // a record without minLevel: 0
      {9, false, true},        // no record: 0
      {Value(), false, true},  // no stage selected: no record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(to_json(c.stage));
    // The selection is read when the step is asked, so changing the field is enough and the screen
    // need not be shown again.
    set_field("RaidActivity", "m_taiYinSelect", c.stage);
    EXPECT_EQ(step(22, "taiYinLeftBtn"), c.left);
    EXPECT_EQ(step(22, "taiYinTiaoZhan"), c.challenge);
  }
  // Without the treasure dungeon's table every stage needs level 0.
  s.root().get("m_tableMgr").set("m_treasureRaid", Value());
  // Stage 3 asked for level 60 above and marked the left button; with the table gone its
  // requirement is 0 and the answers swap.
  set_field("RaidActivity", "m_taiYinSelect", 3);
  EXPECT_FALSE(step(22, "taiYinLeftBtn"));
  EXPECT_TRUE(step(22, "taiYinTiaoZhan"));
}

TEST_F(PlayerGuide, ASharedNodeIsActiveOnlyForTheRunningGuide) {
  show("RaidActivity", rec({{"pageIndex", RaidActivity::ZUDUIFUBEN}}));
  // Both steps of the node hold on this tab, so the empty result comes from the preconditions
  // alone.
  EXPECT_TRUE(active("danRenFuBen").empty());  // no guide runs
  run_guide(GUIDE::TAIYINMIJING, "TaiYinMiJing");
  // Now the functions of both guides are open, which leaves the running guide and its task to
  // decide between the two references.
  screens::set_unlocked(s, "SpaceTower");
  EXPECT_EQ(active("danRenFuBen"), (std::vector<std::string>{"22/danRenFuBen_taiYin"}));
  run_guide(GUIDE::FENGSHENTA, "SpaceTower");
  EXPECT_EQ(active("danRenFuBen"), (std::vector<std::string>{"21/danRenFuBen_fengShen"}));
  // The loop-task button: marked whenever its guide's precondition holds.
  EXPECT_TRUE(active("xmPaoHuanBtn").empty());
  // The step itself held before as well; setting up the guide's precondition is what makes the
  // node active.
  run_guide(GUIDE::XMPAOHUAN, "XMPAOHUAN");
  EXPECT_EQ(active("xmPaoHuanBtn"), (std::vector<std::string>{"23/xmPaoHuan"}));
}

TEST(PlayerGuideWorld, TheWorldFileRunsAGuideOnAnOpenScreen) {
  // Task 6 names guide 2 and stands second, while task 5 has no target, so the file also covers
  // the search past a task without a record. The keys of taskTargets are task ids written as text.
  test::World world(R"({
    "screens": {"NewForge": {"open": true, "fields": {"m_select_flag": 1}}},
    "unlocked": ["Strong"],
    "guide": 2,
    "mainTasks": [5, 6],
    "taskTargets": {"6": {"targeType": 7, "guideID": 2}}
  })");
  // A refused world would leave nothing to test, so its message is reported and the test ends
  // here.
  ASSERT_TRUE(world.ok()) << world.error();
  Value g = world.lookup("Table_LoadPlayerGuide").get("guideList").get(2);
  EXPECT_EQ(g.get("baseJudge")().first(), Value(true));
  EXPECT_EQ(g.get("pageQiangHuaBtn").get("judgeFunc")().first(), Value(true));
  // The forge is open on the page given by m_select_flag, where the tab is still to be pressed;
  // the later step for choosing a piece does not hold yet.
  EXPECT_EQ(g.get("strongFirstEquip").get("judgeFunc")().first(), Value(false));

  // Worlds with one mistake each and a piece of the message they must cause: a list of the wrong
  // shape, ids that are no numbers and a target that is no record.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"mainTasks": {"a": 1}})", "list of task ids"},
      {R"({"mainTasks": ["x"]})", R"("x" is no task id)"},
      {R"({"taskTargets": {"x": {}}})", "no task id"},
      {R"({"taskTargets": {"5": 1}})", "targeType"},
  };
  for (const auto& [json, why] : bad) test::expect_refused(json, why);
}

}  // namespace
}  // namespace gc::test
