/*
 * Checks which stored record a name and a language lead to, and how that record is printed. The
 * lookup and view tests run on one small const descriptor built in memory, so they can compare
 * pointers into it as well as values. The describe tests go from a shipped path to printed text
 * and feed that text back to parse, to show that it still reads as a descriptor. In both halves a
 * language picks the `name__lang` record where one is stored and the plain name otherwise, while a
 * variant's own full name is refused when a language comes with it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "layout/descriptor.h"
#include "layout/reader.h"
#include "layout/render.h"
#include "tests/layout/support.h"

namespace gc::layout {
namespace {

using testing::full;
using ::testing::HasSubstr;
using testing::plain;
using testing::text;

// The shapes the lookup has to tell apart: a variant in one language only, a variant that adds lineSpace, a
// second look named with two underscores, names that differ only in case, and a plain element with variants.
const Descriptor screen{
    {"text_sm_2", text({591, 0, 0, 0, 1136, 49}, 0, 14)},
    {"text_sm_2__vn", text({591, 0, 0, 0, 1136, 49}, 0, 22)},
    {"text_scdl", text({508, 114, 383, 610, 143, 18}, std::nullopt, 18)},
    {"text_scdl__vn", text({508, 114, 378, 615, 143, 18}, 0, 18)},
    {"zi_qianghuadengji", text(full, 0, 18)},
    {"zi_qianghuadengji__on", text(full, 0, 16)},
    {"cellView", plain({0, 0, 0, 0, 1136, 640})},
    {"cellview", plain({1, -1, 0, 0, 1136, 640})},
    {"bt", plain(full)},
    {"bt__en", plain({0, 0, 10, -10, 1136, 640})},
    {"bt__kr", plain({0, 0, 20, -20, 1136, 640})},
};

struct Lookup {
  std::string base;
  std::string lang;
  std::string takes;  // the name of the record returned; empty for none
};
// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// Lookup; a failing case then prints as `text_sm_2 in vn`.
void PrintTo(const Lookup& c, std::ostream* os) { *os << c.base << " in " << (c.lang.empty() ? "(none)" : c.lang); }

class FindByLanguage : public ::testing::TestWithParam<Lookup> {};

TEST_P(FindByLanguage, TakesTheVariantOfTheLanguageElseTheBase) {
  const auto* entry = find_entry(screen, GetParam().base, GetParam().lang);
  // No record of `screen` has an empty name, so turning null into "" cannot be mistaken for a hit.
  EXPECT_EQ(entry ? entry->first : "", GetParam().takes);
  // Compares addresses, not contents: both functions must land on the same stored record, and both
  // must give null on a miss.
  EXPECT_EQ(find(screen, GetParam().base, GetParam().lang), entry ? &entry->second : nullptr);
}

// `VN`, `vi` and `zh` fall back to the base because only the exact suffix counts. `__on` is no
// language, so `zi_qianghuadengji__on` is an ordinary name that can be looked up itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindByLanguage,
    ::testing::Values(Lookup{"text_sm_2", "vn", "text_sm_2__vn"}, Lookup{"text_sm_2", "en", "text_sm_2"},
                      Lookup{"text_sm_2", "kr", "text_sm_2"}, Lookup{"text_sm_2", "", "text_sm_2"},
                      Lookup{"text_sm_2", "zh", "text_sm_2"}, Lookup{"text_sm_2", "VN", "text_sm_2"},
                      Lookup{"text_sm_2", "vi", "text_sm_2"}, Lookup{"text_scdl", "vn", "text_scdl__vn"},
                      Lookup{"bt", "en", "bt__en"}, Lookup{"bt", "kr", "bt__kr"}, Lookup{"bt", "vn", "bt"},
                      Lookup{"zi_qianghuadengji", "en", "zi_qianghuadengji"},
                      Lookup{"zi_qianghuadengji", "vn", "zi_qianghuadengji"},
                      Lookup{"zi_qianghuadengji__on", "vn", "zi_qianghuadengji__on"},
                      Lookup{"cellView", "en", "cellView"}, Lookup{"cellview", "en", "cellview"},
                      Lookup{"CELLVIEW", "en", ""}, Lookup{"text_sm_2__vn", "vn", ""},
                      Lookup{"text_sm_2__vn", "en", ""}, Lookup{"missing", "vn", ""}, Lookup{"", "vn", ""}));

TEST(Find, VariantRecordsComeWhole) {
  // The base has no lineSpace; its Vietnamese variant carries 0, and that is what a Vietnamese client gets.
  EXPECT_EQ(find(screen, "text_scdl", "en")->text->lineSpace, std::nullopt);
  // A stored 0 and an absent lineSpace compare unequal, so a lookup that merged the two records or
  // filled in a default would fail on one of these two lines.
  EXPECT_EQ(find(screen, "text_scdl", "vn")->text->lineSpace, std::optional<int>(0));
  EXPECT_EQ(find(screen, "text_sm_2", "vn")->text->fontSize, 22);
  EXPECT_EQ(find(screen, "text_sm_2", "en")->text->fontSize, 14);
}

TEST(Find, RawLookupReachesEveryStoredName) {
  for (const auto& [name, element] : screen) EXPECT_EQ(find_raw(screen, name), &element) << name;
  // The raw lookup has no fallback: it does not drop `__en` to reach the stored `text_sm_2`.
  EXPECT_EQ(find_raw(screen, "text_sm_2__en"), nullptr);
}

TEST(Find, LongNamesStillResolve) {
  // With its suffix the variant's name is 304 characters long, so joining name and language must
  // not cut it short.
  const std::string base(300, 'a');
  const Descriptor d{{base, plain(full)}, {base + "__vn", plain({1, -1, 0, 0, 1136, 640})}};
  EXPECT_EQ(find_entry(d, base, "vn")->first, base + "__vn");
}

TEST(View, FoldsTheVariantsOfOneLanguage) {
  const Descriptor vn = view(screen, "vn");
  // Eleven records less the four language variants (two `__vn`, one `__en`, one `__kr`) leave
  // seven; the `__on` look stays because it is a name of its own.
  EXPECT_EQ(vn.size(), 7u);
  EXPECT_EQ(vn.at("text_sm_2"), screen.at("text_sm_2__vn"));
  EXPECT_EQ(vn.at("bt"), screen.at("bt"));
  EXPECT_EQ(vn.at("zi_qianghuadengji__on"), screen.at("zi_qianghuadengji__on"));
  EXPECT_FALSE(vn.contains("text_sm_2__vn"));
  EXPECT_EQ(view(screen, "kr").at("bt"), screen.at("bt__kr"));
}

struct Described {
  // Becomes the test's name through the lambda of the instantiation, so it must be unique there
  // and hold only letters, digits and underscores.
  std::string label;
  std::string path, element, lang;
  std::string says;  // in the output, or in the error when `fails`
  bool fails = false;
};
void PrintTo(const Described& c, std::ostream* os) { *os << c.label; }

class Describe : public ::testing::TestWithParam<Described> {};

TEST_P(Describe, PrintsTheRecordOrAClearError) {
  const Described& c = GetParam();
  std::string error;
  const auto out = describe(testing::shipped_root, c.path, c.element, c.lang, &error);
  if (c.fails) {
    EXPECT_FALSE(out);
    EXPECT_THAT(error, HasSubstr(c.says));
  } else {
    // An ASSERT, because the lines below dereference `out`.
    ASSERT_TRUE(out) << error;
    EXPECT_THAT(*out, HasSubstr(c.says));
    EXPECT_TRUE(parse(*out, "output", &error)) << error;
  }
}

// Kept as a std::string so that the prefixed case can join it to a literal with `+`.
const std::string base_login = "sgamelogin/baseloginpsinfo";

INSTANTIATE_TEST_SUITE_P(
    Cases, Describe,
    ::testing::Values(
        Described{"variant_for_vn", base_login, "text_sm_2", "vn",
                  R"("text_sm_2__vn": {"pos": [591, 0, 0, 0, 1136, 49])"},
        Described{"base_for_en", base_login, "text_sm_2", "en", R"("text_sm_2": {)"},
        Described{"raw_variant", base_login, "text_sm_2__vn", "", R"("fontSize": 22)"},
        Described{"whole", base_login, "", "", R"("text_sm_2__vn": )"},
        Described{"prefixed_path", "local_res/gui/" + base_login, "logo", "",
                  R"("logo": {"pos": [67, 351, 368, 368, 400, 222]})"},
        Described{"variant_through_language", base_login, "text_sm_2__vn", "vn", "is a locale variant", true},
        Described{"unknown_element", base_login, "no_such", "en",
                  "local_res/gui/sgamelogin/baseloginpsinfo: no element \"no_such\"", true},
        Described{"unknown_path", "sgamelogin/none", "", "", "local_res/gui/sgamelogin/none: no such descriptor", true},
        Described{"escaping_path", "../../CMakeLists", "", "", "refused", true}),
    [](const auto& instance) { return instance.param.label; });

TEST(Describe, WholeDescriptorUnderALanguageHidesTheVariants) {
  const auto out = describe(testing::shipped_root, base_login, "", "vn", nullptr);
  ASSERT_TRUE(out);
  const auto d = parse(*out, "output", nullptr);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->contains("text_sm_2__vn"));
  // The variant's 22 now stands under the plain name, where the base record has 14.
  EXPECT_EQ(d->at("text_sm_2").text->fontSize, 22);
}

}  // namespace
}  // namespace gc::layout
