#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/bind.h"
#include "core/build.h"
#include "core/json.h"
#include "core/keypath.h"

namespace gc {
namespace {

TEST(Json, WritesTheLosslessForm) {
  struct Case {
    Value v;
    const char* json;
  } cases[] = {
      {Value(), "null"},
      {Value(0.1), "0.1"},
      {Value(5), "5"},
      {Value(500000), "500000"},                        // digits, not 5e+05
      {Value(9007199254740991.0), "9007199254740991"},  // 2^53 - 1
      {Value(9007199254740992.0), "9007199254740992"},  // shortest form from 2^53 on
      {Value(1e20), "1e+20"},
      {Value(-0.0), "-0.0"},  // "-0" would read back as 0
      {Value(-INFINITY), R"({"$num":"-inf"})"},
      {list(1, "a"), R"([1,"a"])"},
      {rec({{0, "z"}, {"0", "s"}}), R"({"#0":"z","0":"s"})"},
      {rec({{"#x", 1}, {"~y", 2}, {"$z", 3}}), R"({"~#x":1,"~$z":3,"~~y":2})"},
      {Table::make(), "[]"},
      {list(Value(), 2), R"({"#2":2})"},
      {Value("tab\t\"q\""), R"("tab\t\"q\"")"},
  };
  for (const auto& c : cases) EXPECT_EQ(to_json(c.v, {false}), c.json);
}

// JSON text is UTF-8: what is not is written as U+FFFD, in strings and keys alike, and the output reads back.
TEST(Json, BytesThatAreNotUtf8AreReplaced) {
  struct Case {
    std::string text;
    const char* json;
  } cases[] = {
      {"bad\xff", R"("bad\ufffd")"},
      {"\x80", R"("\ufffd")"},                                // a continuation byte alone
      {"\xc0\xaf", R"("\ufffd\ufffd")"},                      // an overlong '/'
      {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},            // a surrogate
      {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // past U+10FFFF
      {"\xe8\xa1", R"("\ufffd\ufffd")"},                      // cut short at the end
      {"\xe8\xa1x", R"("\ufffd\ufffdx")"},                    // cut short before another character
      {"\xe8\xa1\x80\xc3\xa9\xf0\x9f\x98\x80", "\"\xe8\xa1\x80\xc3\xa9\xf0\x9f\x98\x80\""},  // well formed: as written
      {"nl\n\x01", R"("nl\n\u0001")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_json(Value(c.text), {false}), c.json) << c.text;
    const std::string keyed = to_json(rec({{c.text, 1}}), {false});
    EXPECT_EQ(keyed, std::string("{") + c.json + ":1}") << c.text;
    std::string err;
    EXPECT_TRUE(parse_json(keyed, &err)) << keyed << ": " << err;
  }
}

TEST(Json, RoundTripsNumbersKeysAndInfinity) {
  Value v = rec({{1, 0.1 + 0.2},
                 {0, "zero"},
                 {-7, list(INFINITY, -INFINITY)},
                 {"0", rec({{"#k", "escaped"}})},
                 {2.5, true},
                 {"list", list(1, 2, list(3))}});
  for (bool pretty : {false, true}) {
    std::string err;
    auto back = parse_json(to_json(v, {pretty}), &err);
    ASSERT_TRUE(back) << err;
    EXPECT_TRUE(deep_equal(v, *back)) << to_json(*back);
  }
  auto negative_zero = parse_json(to_json(Value(-0.0)));
  ASSERT_TRUE(negative_zero);
  EXPECT_TRUE(std::signbit(negative_zero->number())) << to_json(Value(-0.0));
  auto nan = parse_json(R"({"$num": "nan"})");
  ASSERT_TRUE(nan);
  EXPECT_TRUE(std::isnan(nan->number()));
}

// A list of plain values stays on one line up to 100 characters, then goes one value a line.
TEST(Json, LongListsGoOneValueALine) {
  Value shortlist = Table::make();
  Value longlist = Table::make();
  for (int i = 0; i < 10; ++i) shortlist.table()->push(Value(100000 + i));
  for (int i = 0; i < 30; ++i) longlist.table()->push(Value(100000 + i));
  Value v = rec({{"short", shortlist}, {"long", longlist}});
  const std::string text = to_json(v);
  EXPECT_NE(text.find("\"short\": [100000, 100001,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"long\": [\n    100000,\n    100001,"), std::string::npos) << text;
  std::size_t line = 0;
  for (std::size_t at = 0, next; at < text.size(); at = next + 1) {
    next = text.find('\n', at);
    if (next == std::string::npos) next = text.size();
    line = std::max(line, next - at);
  }
  EXPECT_LE(line, 100u);
  auto back = parse_json(text);
  ASSERT_TRUE(back);
  EXPECT_TRUE(deep_equal(v, *back));
}

TEST(Json, FunctionsAndCyclesAreWrittenNotFollowed) {
  Value t = rec({{"f", fn([] {}, "formula")}});
  t.set("me", t);
  EXPECT_EQ(to_json(t, {false}), R"({"f":{"$fn":"formula"},"me":{"$cycle":true}})");
  t.set("me", Value());
}

TEST(Json, ReaderRefusesWhatNamesNoValue) {
  const char* bad[] = {
      R"({"a":1,"a":2})",      // duplicate key
      R"({"#1":1,"#1.0":2})",  // the same number key twice
      R"({"$fn":"x"})",        // functions cannot be read
      R"({"$num":"big"})",
      R"({"$num":"inf","b":1})",
      R"({"a":null,"$num":"inf"})",  // a member that holds nil is still a member
      R"({"#0":1,"#-0":2})",         // -0 is the key 0
      R"({"#-0":1,"#0.0":2})",
      R"({"#abc":1})",
      "[1,2",
      "",
      "nul",
  };
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  for (const char* text : bad) {
    std::string err;
    EXPECT_FALSE(parse_json(text, &err)) << text;
    EXPECT_FALSE(err.empty()) << text;
  }
  std::string err;
  EXPECT_FALSE(parse_json(deep, &err));  // hostile nesting is refused, not a stack overflow later
  EXPECT_NE(err.find("nesting"), std::string::npos) << err;
  EXPECT_TRUE(parse_json(std::string(150, '[') + std::string(150, ']')));

  // A key the message names is escaped, so that the message is one line.
  for (const char* text : {R"({"a\nb":1,"a\nb":2})", R"({"#1\n":1})", R"({"x":1,"$n\ru":2})"}) {
    EXPECT_FALSE(parse_json(text, &err)) << text;
    EXPECT_EQ(err.find_first_of("\n\r"), std::string::npos) << err;
  }
}

TEST(KeyPath, WholeNumbersNameNumberKeys) {
  Value t = rec(
      {{"a", rec({{3, "three"}, {"3x", "str"}, {-1, "neg"}, {"b", list(10, 20)}, {"#k", "hash"}, {"~t", "tilde"}})}});
  struct Case {
    const char* path;
    std::optional<Value> want;
  } cases[] = {
      {"a.3", Value("three")},
      {"a.3x", Value("str")},
      {"a.-1", Value("neg")},
      {"a.b.2", Value(20)},
      {"a.b.3", std::nullopt},
      {"a.b.2.x", std::nullopt},
      // Keys as the JSON form writes them.
      {"a.#3", Value("three")},
      {"a.#-1", Value("neg")},
      {"a.~#k", Value("hash")},
      {"a.~~t", Value("tilde")},
      {"a.#x", std::nullopt},
  };
  for (const auto& c : cases) {
    auto p = parse_keypath(c.path);
    ASSERT_TRUE(p);
    std::string err;
    auto got = walk(t, *p, &err);
    EXPECT_EQ(got.has_value(), c.want.has_value()) << c.path;
    if (got && c.want) {
      EXPECT_EQ(*got, *c.want) << c.path;
    } else if (!got) {
      EXPECT_FALSE(err.empty());
    }
  }
  EXPECT_FALSE(parse_keypath("a..b"));
  EXPECT_FALSE(parse_keypath(".a"));
}

// Keys the short forms cannot hold: given in quotes as the JSON form writes them.
TEST(KeyPath, QuotedSegmentsHoldDotsFractionsAndDigitStrings) {
  Value t = rec({{"a", rec({{"203.0.113.20", "ip"},
                            {"0", "string zero"},
                            {0.5, "half"},
                            {"#x", "hash"},
                            {"", "empty"},
                            {"q\"uote", "quote"},
                            {7, "seven"},
                            {"7", "string seven"},
                            {"007", "padded"}})}});
  const std::pair<const char*, std::optional<Value>> cases[] = {
      {R"(a."203.0.113.20")", Value("ip")},
      {R"(a."0")", Value("string zero")},
      {"a.0", Value("string zero")},  // no number key 0: the string key of the digits
      {"a.7", Value("seven")},        // a number key 7 there is
      {R"(a."7")", Value("string seven")},
      {"a.~7", Value("string seven")},
      {R"(a."#0.5")", Value("half")},
      {"a.#0.5", std::nullopt},  // unquoted, the dot splits it
      {R"(a."~#x")", Value("hash")},
      {R"(a."")", Value("empty")},
      {R"(a."q\"uote")", Value("quote")},
      {R"(a."007")", Value("padded")},
      {R"("a"."#7")", Value("seven")},
  };
  for (const auto& [path, want] : cases) {
    std::string why;
    const auto p = parse_keypath(path, &why);
    ASSERT_TRUE(p) << path << ": " << why;
    const auto got = walk(t, *p, &why);
    EXPECT_EQ(got.has_value(), want.has_value()) << path << ": " << why;
    if (got && want) {
      EXPECT_EQ(*got, *want) << path;
    }
  }
  const std::pair<const char*, const char*> refused[] = {
      {R"(a."0)", "unterminated quoted key"}, {R"(a."0"x)", "a quoted key must end its segment"},
      {R"(a."#x")", "is no number key"},      {R"(a."$x")", "names no key"},
      {R"(a."\q")", "does not read"},         {"a.", "empty segment"},
  };
  for (const auto& [path, why] : refused) {
    std::string error;
    EXPECT_FALSE(parse_keypath(path, &error)) << path;
    EXPECT_NE(error.find(why), std::string::npos) << path << ": " << error;
  }
  // A message writes a path so that it reads back to the same keys.
  const KeyPath odd = {Value("203.0.113.20"), Value(0.5), Value("7"), Value("#x"), Value(""), Value(3)};
  EXPECT_EQ(keypath_text(odd, odd.size()), R"("203.0.113.20"."#0.5"."7".~#x."".#3)");
  EXPECT_EQ(keypath_text(*parse_keypath("a.03.#3"), 3), "a.03.#3");  // as given
}

}  // namespace
}  // namespace gc
