// The stand-in's client screen services: screen objects, the managers and their world sections.
#include <fstream>
#include <sstream>

#include "tests/config/table_manual_client/itemEntrance/support.h"

namespace gc::test {
namespace {

namespace screens = rt::screens;

// Asks the layer manager of the global table in force, so the helper follows whichever world is
// live, the fixture's or one a test builds itself.
Value query(const char* name) {
  return call_method(rt::g_global().get("m_layerMgr"), "queryLayerByName", name).first();
}
void show(const Value& name) { call_method(rt::g_global().get("m_activityMgr"), "showLayerByName", name); }
// Takes a Value, not a string, so that a test can also pass a name of the wrong type, as
// close(Value(5)) does below.
void close(const Value& name) { call_method(rt::g_global().get("m_activityMgr"), "closeLayerByName", name); }
bool init(const Value& layer) { return call_method(layer, "isInit").first().truthy(); }

TEST_F(EntranceTable, OneObjectPerScreenWhetherOpenOrNot) {
  Value before = query("Role");
  ASSERT_TRUE(before.is_table());
  // The object exists before anything is shown; isInit() is what tells an open screen from a
  // closed one.
  EXPECT_FALSE(init(before));
  show("Role");
  Value after = query("Role");
  EXPECT_EQ(after.identity(), before.identity());  // the opened screen is the object queried before
  EXPECT_TRUE(init(after));
  close("Role");
  EXPECT_FALSE(init(after));
  close("Role");  // harmless on a closed screen
  close("NoSuchScreen");
  close(Value(5));
  EXPECT_FALSE(init(after));
  for (std::string_view name : rt::screen_names()) EXPECT_TRUE(screens::object(s, name).is_table()) << name;
  // A name that is no screen gives nothing, and opening it opens nothing.
  show("NoSuchScreen");
  // The result list itself is checked: no value comes back for an unknown name, nor for a number
  // in place of a name.
  EXPECT_TRUE(call_method(rt::g_global().get("m_layerMgr"), "queryLayerByName", "NoSuchScreen").empty());
  EXPECT_TRUE(call_method(rt::g_global().get("m_layerMgr"), "queryLayerByName", 7).empty());
}

TEST_F(EntranceTable, ScreensHaveTheirOwnMethodsAndPredicates) {
  // Methods belong to the single screen: Role has selectSkillRadio, while Horoscope has
  // selectRadio and answers nil for Role's name.
  EXPECT_TRUE(query("Role").get("selectSkillRadio").is_function());
  EXPECT_TRUE(query("Horoscope").get("selectRadio").is_function());
  EXPECT_TRUE(query("Horoscope").get("selectSkillRadio").is_nil());
  EXPECT_TRUE(query("MsgTip").get("setText").is_function());

  // The answer is stored while the screen is closed and takes effect once set_open() opens it, so
  // setting up answers does not depend on the order.
  screens::set_answer(s, "NewForge", "isStrongSelectEquip", true);
  screens::set_answer(s, "NewForge", "isInit", 5);  // a screen's own method is not replaced
  Value forge = query("NewForge");
  // query() goes through the recorded layer manager, so the log is emptied after it and holds just
  // the forge's own calls.
  s.clear_calls();
  EXPECT_EQ(call_method(forge, "isStrongSelectEquip").first(), Value(false));  // closed: false
  screens::set_open(s, "NewForge", true);
  EXPECT_EQ(call_method(forge, "isStrongSelectEquip").first(), Value(true));
  EXPECT_EQ(call_method(forge, "isInit").first(), Value(true));
  // The question put to the closed screen is recorded like the others: two isStrongSelectEquip
  // entries, although the first was answered false.
  EXPECT_EQ(calls(), (std::vector<std::string>{call("NewForge:isStrongSelectEquip"),
                                               call("NewForge:isStrongSelectEquip"), call("NewForge:isInit")}));
}

TEST_F(EntranceTable, FunctionGuideAndEventServices) {
  Value functions = s.root().get("m_functionMgr");
  Value opened = functions.get("m_stateList").get(3);
  ASSERT_TRUE(opened.is_table());
  EXPECT_EQ(call_method(functions, "checkCfgUnLockByName", "Mall").first(), Value(false));
  screens::set_unlocked(s, "Mall");
  EXPECT_EQ(call_method(functions, "checkCfgUnLockByName", "Mall").first(), Value(true));
  EXPECT_EQ(opened.get("Mall"), Value(true));
  screens::set_unlocked(s, "Mall", false);
  // Locking takes the name out of the table instead of storing false. Code that reads the table
  // must treat nil as locked, while the method answers a plain false.
  EXPECT_TRUE(opened.get("Mall").is_nil());

  // With no guide set the field is the number 0, not nil.
  EXPECT_EQ(s.root().get("m_guideMgr").get("m_guideIDs"), Value(0));
  screens::set_guide(s, 20);
  EXPECT_EQ(s.root().get("m_guideMgr").get("m_guideIDs"), Value(20));

  Value activity = s.root().get("m_activityMgr");
  // An event nobody has set counts as closed and answers false.
  EXPECT_EQ(call_method(activity, "getActivityOpenStateByType", "LuckyWheel").first(), Value(false));
  screens::set_event_open(s, "LuckyWheel");
  EXPECT_EQ(call_method(activity, "getActivityOpenStateByType", "LuckyWheel").first(), Value(true));
}

TEST(ItemEntranceWorld, TheWorldFileSetsTheScreensAndServices) {
  // The sections show each accepted spelling: a screen as true, false or an object, and a UI
  // entrance under its ENTRANCE_TYPES name (WUSHUANGZHANZHEN) or under the number of that member
  // (DATI, spliced in with to_string).
  test::World world(R"({
    "screens": {"Role": true, "Horoscope": false,
                "NewForge": {"open": true, "fields": {"m_select_flag": 4}, "answers": {"isStrongSelectEquip": true}}},
    "unlocked": ["Xianlian__6", "Mall"],
    "guide": 20,
    "events": {"LuckyWheel": true},
    "uiEntrances": {"WUSHUANGZHANZHEN": {"openTime": "20:00"}, ")" +
                    std::to_string(ENTRANCE_TYPES::DATI) + R"(": {"openTime": "12:30"}},
    "npcEntrances": {"SEX_CHANGE": 160100001},
    "emojiToEntrance": {"130800001": {"defaultOpen": 2}},
    "role": {"level": 200, "id": 9},
    "roleParts": {"proLevel": 4, "married": true}
  })");
  // A refused world ends the test here with its own message, before the checks below read state
  // that was never set up.
  ASSERT_TRUE(world.ok()) << world.error();
  Value g = rt::g_global();
  EXPECT_TRUE(init(query("Role")));
  EXPECT_FALSE(init(query("Horoscope")));
  Value forge = query("NewForge");
  EXPECT_EQ(forge.get("m_select_flag"), Value(4));
  // The answer from the file shows because the same entry also opens the screen; on a closed one
  // this predicate would give false.
  EXPECT_EQ(call_method(forge, "isStrongSelectEquip").first(), Value(true));
  EXPECT_EQ(call_method(g.get("m_functionMgr"), "checkCfgUnLockByName", "Xianlian__6").first(), Value(true));
  EXPECT_EQ(g.get("m_guideMgr").get("m_guideIDs"), Value(20));
  EXPECT_EQ(call_method(g.get("m_activityMgr"), "getActivityOpenStateByType", "LuckyWheel").first(), Value(true));
  EXPECT_EQ(call_method(g.get("m_tableMgr").get("m_tableNpcEntrance"), "getEntranceNpcByType",
                        g_macro::NPC_ENTRANCE::SEX_CHANGE)
                .first(),
            Value(160100001));
  Value chat = call_method(g, "getTableConfig", "m_tableChat").first();
  // JSON keys are text, yet the record is found under the number 130800001, so the section turns
  // its keys into numeric item type ids.
  EXPECT_EQ(chat.get("emojiToEntrance").get(130800001).get("defaultOpen"), Value(2));
  // The loader read the opening times while the world was in force.
  Value entrance = world.lookup("Table_LoadItemEntrance").get("entrance");
  // The two times arrive at records 4 and 11, one from the key written as a name and one from the
  // key written as a number.
  EXPECT_EQ(entrance.get(4).get("openTime"), Value("20:00"));
  EXPECT_EQ(entrance.get(11).get("openTime"), Value("12:30"));
  // The player of the role section answers the parts as well.
  Value role = g.get("m_role");
  // The sections role and roleParts fill one and the same player: the id comes from the first,
  // proLevel and the marriage from the second.
  EXPECT_EQ(call_method(role, "id").first(), Value(9));
  EXPECT_EQ(call_method(role, "getProLevel").first(), Value(4));
  EXPECT_EQ(call_method(role.get("m_marry"), "hasMarried").first(), Value(true));
  EXPECT_TRUE(role.get("m_route").get("goToNpcByConvenientEntrance").is_function());
}

TEST(ItemEntranceWorld, BadSectionsAreRefusedWithTheirName) {
  // Each world has one mistake and is paired with a piece of the message it must cause. The first
  // shows that screen names are case-sensitive: Role exists, role does not.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"screens": {"role": true}})", "no screen name"},
      {R"({"screens": {"Role": 1}})", "true, false or an object"},
      {R"({"screens": {"Role": {"opn": true}}})", R"("opn" is no field of a screen)"},
      {R"({"screens": {"Role": {"fields": {"isInit": 1}}}})", "method"},
      {R"({"screens": {"Role": {"answers": {"setRadioCheck": true}}}})", "method"},
      {R"({"unlocked": [1]})", "1 is no function-unlock name"},
      {R"({"unlocked": {"Mall": 1}})", "true or false"},
      {R"({"guide": "x"})", "guide type"},
      {R"({"events": {"LuckyWheel": "yes"}})", "true or false"},
      {R"({"uiEntrances": {"NOPE": {}}})", "ENTRANCE_TYPES member"},
      {R"({"uiEntrances": {"DATI": 5}})", "object"},
      {R"({"npcEntrances": {"SEX_CHANGE": "x"}})", "NPC id"},
      {R"({"emojiToEntrance": {"abc": {}}})", "item type id"},
      {R"({"roleParts": {"level": 3}})", "proLevel"},
  };
  for (const auto& [json, why] : cases) test::expect_refused(json, why);
}

// The world of tests/config/table_manual_client/itemEntrance/role_open.json, as `gamecfg --world ... call
// Table_LoadItemEntrance entrance.109.specialGoFunc` reads it: the talents go on the open character screen switches it.
TEST(ItemEntranceWorld, TalentsOnTheOpenCharacterScreenFromTheWorldFile) {
  // The path starts at the source directory, so the test does not depend on the directory it is
  // run from.
  std::ifstream file(GAMECFG_SOURCE_DIR "/tests/config/table_manual_client/itemEntrance/role_open.json");
  std::stringstream text;
  text << file.rdbuf();
  test::World w(text.str());
  ASSERT_TRUE(w.ok()) << w.error();
  Value go = w.lookup("Table_LoadItemEntrance").get("entrance").get(109).get("specialGoFunc");
  ASSERT_TRUE(go.is_function());
  // The action is called without go parameters and returns nothing; its effect is visible in the
  // recorded calls alone.
  EXPECT_TRUE(go().empty());
  std::vector<std::string> names;
  for (const rt::CallRecord& c : w.standin().calls()) names.push_back(c.name);
  // The log is not cleared beforehand, so expecting exactly these four names also demands that
  // setting up the world and looking up the table leave nothing in it.
  EXPECT_EQ(names, (std::vector<std::string>{"m_layerMgr:queryLayerByName", "Role:isInit", "Role:setRadioCheck",
                                             "Role:selectSkillRadio"}));
  // Entries 2 and 3 are setRadioCheck and selectSkillRadio by the order just checked: first the
  // skill page of the character screen, then the talent page within it.
  EXPECT_EQ(w.standin().calls()[2].args[0], Value(g_client_macro::LAYER_ROLE_PAGE_DEFINE::JINENG));
  EXPECT_EQ(w.standin().calls()[3].args[0], Value(g_client_macro::LAYER_SKILL_PAGE_DEFINE::TALENT));
}

}  // namespace
}  // namespace gc::test
