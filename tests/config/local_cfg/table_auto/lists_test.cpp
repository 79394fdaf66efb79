/*
 * Checks a quiz bank, the uses of items and two word lists, then the filter that works on those
 * lists. Filter extends the Lists fixture with both word tables and with caught, which turns the
 * positions given by cfg::caught_words back into words. A toy pinyin conversion is passed in, so
 * the results depend on a dozen known characters only. The cases fix three rules: a white word
 * shields the characters it covers, a row marked nopy matches by characters only, and a conversion
 * that fails still leaves the character matches.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/local_cfg/table_auto/dati.h"
#include "config/local_cfg/table_auto/itemuse.h"
#include "config/local_cfg/table_auto/sensitive_words.h"
#include "config/local_cfg/table_auto/white_words.h"
#include "config/shared/word_filter.h"
#include "tests/support/world.h"

namespace gc {
namespace {

class Lists : public ::testing::Test {
 protected:
  test::World w;
};

TEST_F(Lists, QuizRows) {
  Value bank = w.lookup("TableAuto_Loaddati");
  ASSERT_GT(bank.table()->length(), 13u);
  int pos = 0;
  for (const Value& row : bank.table()->sequence()) {
    ++pos;
    EXPECT_EQ(row.get("index"), Value(pos));
    ASSERT_TRUE(row.get("name").is_string());
    Value answers = row.get("answers");
    ASSERT_EQ(answers.table()->length(), 4u) << pos;
    // The set drops duplicates, so a size of 4 means that no answer is offered twice.
    std::set<std::string> distinct;
    for (const Value& a : answers.table()->sequence()) distinct.insert(std::string(a.str()));
    EXPECT_EQ(distinct.size(), 4u) << pos;
  }
  EXPECT_EQ(bank.get(4).get("name"), Value("围棋棋盘纵横各有多少条线？"));
  // The constant is used as the position of the right answer within answers.
  EXPECT_EQ(bank.get(4).get("answers").get(cfg::kQuizRightAnswer), Value("十九条"));
}

TEST_F(Lists, ItemUse) {
  Value rows = w.lookup("TableAuto_Loaditemuse");
  ASSERT_EQ(rows.table()->length(), 49u);
  struct Case {
    double typeID;
    std::optional<int> use;
  } cases[] = {{211000101, 100},          {211000112, 100},  {211000312, 100},
               {211000113, std::nullopt}, {115040303, 101},  {115080301, 101},
               {115080302, std::nullopt}, {0, std::nullopt}, {NAN, std::nullopt}};
  // Unknown ids give nullopt, and so does NaN, which compares equal to no number.
  for (const auto& c : cases) EXPECT_EQ(cfg::use_func_of(rows, c.typeID), c.use) << c.typeID;
  std::set<double> ids;
  // insert reports false for an id already present, so each typeID stands in one row and has one
  // use at most.
  for (const Value& row : rows.table()->sequence()) EXPECT_TRUE(ids.insert(row.get("typeID").number()).second);
}

TEST_F(Lists, WordListShapes) {
  Value sensitive = w.lookup("TableAuto_Loadsensitive_words");
  ASSERT_EQ(sensitive.table()->length(), 46u);
  int nopy = 0;
  for (const Value& row : sensitive.table()->sequence()) {
    EXPECT_EQ(row.get("type"), Value(3));
    Value flag = row.get("nopy");
    EXPECT_TRUE(flag.is_nil() || flag == Value(1));
    // The comparison adds 1 or 0. With 22 of 46 rows marked, 24 remain open to pinyin matches.
    nopy += flag == Value(1);
  }
  EXPECT_EQ(nopy, 22);
  EXPECT_EQ(w.lookup("TableAuto_Loadwhite_words").table()->length(), 27u);
}

// A toy pinyin conversion: a few characters and their spellings; anything else kept as it is.
std::string toy_pinyin(std::string_view s) {
  static const std::pair<std::string_view, std::string_view> kMap[] = {
      {"代", "dai"}, {"带", "dai"}, {"练", "lian"}, {"链", "lian"}, {"李", "li"},   {"理", "li"},
      {"大", "da"},  {"海", "hai"}, {"春", "chun"}, {"药", "yao"},  {"纯", "chun"}, {"要", "yao"}};
  std::string out;
  // Works on UTF-8 bytes: a mapped character moves i on by its whole length, anything else is
  // copied byte by byte and comes out unchanged. Both "带链" and "代练" become "dailian", which is how
  // the one is caught as the other.
  for (std::size_t i = 0; i < s.size();) {
    bool done = false;
    for (const auto& [ch, py] : kMap)
      if (s.substr(i, ch.size()) == ch) {
        out += py;
        i += ch.size();
        done = true;
        break;
      }
    if (!done) out += s[i++];
  }
  return out;
}

class Filter : public Lists {
 protected:
  // The base fixture is constructed first, so w is ready when these two members are initialized.
  Value sensitive = w.lookup("TableAuto_Loadsensitive_words");
  Value white = w.lookup("TableAuto_Loadwhite_words");
  // The words caught in a text, by their own spelling.
  std::vector<std::string> caught(std::string_view text, bool pinyin = true) {
    std::vector<std::string> out;
    // Left empty when pinyin is false, which tells the filter to compare characters only.
    cfg::ToPinyin conv;
    if (pinyin) conv = toy_pinyin;
    // Positions count from 1 and refer to rows of the sensitive list, so the result shows the
    // list's spelling and not that of the text.
    for (std::size_t pos : cfg::caught_words(sensitive, white, text, conv))
      out.emplace_back(sensitive.get(static_cast<double>(pos)).get("word").str());
    return out;
  }
};

TEST_F(Filter, Texts) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V words;
  } cases[] = {
      {"今天天气不错", {}},
      {"出售外挂", {"外挂"}},
      {"来买回春药吧", {}},        // the white word holds the sensitive phrase
      {"回春药和春药", {"春药"}},  // the same phrase outside it is still caught
      {"带链服务", {"代练"}},      // caught through pinyin
      {"理大海来了", {}},          // nopy: only its characters count
      {"李大海来了", {"李大海"}},
      {"FUCK you", {"fuck"}},  // Latin letters regardless of case
      {"加Q群", {"加q", "q群"}},
      {"纯要", {"春药"}},  // pinyin match of a word without nopy
      {"回春药要", {}},    // no pinyin match across a white word
      {"", {}},
  };
  // Words that overlap are both reported: "加Q群" gives "加q" and "q群", which share the letter.
  for (const auto& c : cases) EXPECT_EQ(caught(c.text), c.words) << c.text;
  EXPECT_EQ(caught("带链服务", false), V{});  // no conversion: characters only
  cfg::ToPinyin failing = [](std::string_view) -> std::string { throw std::runtime_error("no table"); };
  // The exception must not leave caught_words. "外挂", row 1, is still found by its characters,
  // while "带链" needs pinyin and drops out.
  EXPECT_EQ(cfg::caught_words(sensitive, white, "外挂带链", failing), std::vector<std::size_t>{1});
}

TEST_F(Filter, OddListsAndLongTexts) {
  // An empty word, a word that is a number and a row that is no table are passed over without
  // shifting the count, so ".*" keeps position 4.
  Value rows = list(rec({{"word", ""}}), rec({{"word", 5}}), Value(7), rec({{"word", ".*"}}));
  EXPECT_TRUE(cfg::caught_words(rows, Value(), "anything at all").empty());  // data is never a pattern
  EXPECT_EQ(cfg::caught_words(rows, Value(), "a.*b"), std::vector<std::size_t>{4});
  EXPECT_TRUE(cfg::caught_words(Value(), white, "外挂").empty());
  std::string flood;
  // 20,000 copies of a nine-byte white word make 180,000 bytes, with a sensitive phrase shielded
  // in each copy. The filter has to get through them all and report nothing.
  for (int i = 0; i < 20000; ++i) flood += "回春药";
  EXPECT_EQ(caught(flood), std::vector<std::string>{});
}

}  // namespace
}  // namespace gc
