/*
 * Pins down the layout validator: which faults `validate` finds in a descriptor, how a fault is
 * turned into text or JSON, and how `check_all` walks a tree of descriptor files. One
 * parameterised test feeds tables of small descriptors to `validate` and compares the element and
 * rule of each fault with an expected list. The tables are grouped into box sums, text style and
 * names, and variants marked by a name suffix. The single tests after them cover unchanged input,
 * wording, file-system entries and output, and those for `check_all` work on a scratch tree on
 * disk.
 */
#include "layout/validator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <utility>
#include <vector>

#include "layout/reader.h"
#include "layout/render.h"
#include "tests/layout/support.h"

namespace gc::layout {
namespace {

namespace fs = std::filesystem;

using testing::full;
using ::testing::HasSubstr;
using testing::plain;
using testing::text;

using Found = std::vector<std::pair<std::string, Rule>>;  // element, rule

// An empty fault list means the descriptor is valid. The label becomes part of the test name, so
// it must be unique within its suite and hold only letters, digits and underscores.
struct Case {
  std::string label;
  Descriptor d;
  Found faults;
};
// GoogleTest finds this overload by the argument's type when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

// Each instantiation prefix makes a suite of its own, such as Box/Validate, so the plain TESTs
// named Validate further down stay apart from it and do not use this fixture.
class Validate : public ::testing::TestWithParam<Case> {};

// The whole list is compared in order, so a missing fault, an extra one or a changed order fails.
// Here a message only has to be non-empty; FaultReadsAsOneLine checks the wording.
TEST_P(Validate, FindsExactlyTheFaults) {
  Found found;
  for (const Fault& f : validate("local_res/gui/feature/screen", GetParam().d)) {
    EXPECT_EQ(f.descriptor, "local_res/gui/feature/screen");
    EXPECT_FALSE(f.message.empty());
    found.emplace_back(f.element, f.rule);
  }
  // Two kinds of case rely on careful numbers. In wrapping 32-bit arithmetic INT_MIN + INT_MIN +
  // 1136 would come out as 1136, and the second fault of sums_do_not_overflow would be lost. In
  // zero_width and negative_height the sums are right, 0 + 1136 + 0 and 0 + 641 - 1, so that only
  // the size rule can fire.
  EXPECT_EQ(found, GetParam().faults);
}

// Box values run top, bottom, left, right, width, height; top + bottom + height must be 640 and
// left + right + width 1136. A plain element must meet both exactly, while a text element may miss
// each by one: 501 + 125 + 15 = 641 and 1078 + 41 + 16 = 1135 pass, but 642 or 1134 is a fault.
// Each sum is judged alone, so plain_both_off gives two faults. Offsets may be negative or reach
// past the frame while the sums hold, as in 0 - 304 + 1440 = 1136.
INSTANTIATE_TEST_SUITE_P(
    Box, Validate,
    ::testing::Values(
        Case{"plain_exact", {{"a", plain(full)}, {"b", plain({578, 0, 0, 0, 1136, 62})}}, {}},
        Case{"plain_height_one_over", {{"a", plain({0, 1, 0, 0, 1136, 640})}}, {{"a", Rule::box}}},
        Case{"plain_width_one_under", {{"a", plain({0, 0, 0, 0, 1135, 640})}}, {{"a", Rule::box}}},
        Case{"plain_both_off", {{"a", plain({0, 0, 1, 1, 1136, 641})}}, {{"a", Rule::box}, {"a", Rule::box}}},
        Case{"text_641_1135", {{"t", text({501, 125, 1078, 41, 16, 15})}}, {}},
        Case{"text_639_1137", {{"t", text({0, 0, 1, 0, 1136, 639})}}, {}},
        Case{"text_two_over", {{"t", text({0, 2, 0, 0, 1136, 640})}}, {{"t", Rule::box}}},
        Case{"text_two_under", {{"t", text({0, 0, 0, -2, 1136, 640})}}, {{"t", Rule::box}}},
        Case{"beyond_the_frame",
             {{"bg", plain({0, 0, 0, -304, 1440, 640})}, {"t", text({-12, 622, 797, -675, 1014, 30})}},
             {}},
        Case{"sums_do_not_overflow",
             {{"a", plain({INT_MAX, INT_MAX, INT_MIN, INT_MIN, 1136, 640})}},
             {{"a", Rule::box}, {"a", Rule::box}}},
        Case{"zero_width", {{"a", plain({0, 0, 0, 1136, 0, 640})}}, {{"a", Rule::size}}},
        Case{"negative_height", {{"a", plain({0, 641, 0, 0, 1136, -1})}}, {{"a", Rule::size}}}),
    [](const auto& instance) { return instance.param.label; });

// After the box, `text` takes line space, font size, colour and font. Line space may be absent or
// negative, while -1 and 256 are the first values outside a colour channel's range. Capitals are
// allowed in a name; a space or an empty name is not.
INSTANTIATE_TEST_SUITE_P(
    Style, Validate,
    ::testing::Values(Case{"no_line_space_is_valid", {{"t", text(full, std::nullopt)}}, {}},
                      Case{"negative_line_space", {{"t", text(full, -9)}}, {}},
                      Case{"channel_256", {{"t", text(full, 0, 14, {0, 256, 0})}}, {{"t", Rule::color}}},
                      Case{"channel_negative", {{"t", text(full, 0, 14, {-1, 0, 0})}}, {{"t", Rule::color}}},
                      Case{"font_size_zero", {{"t", text(full, 0, 0)}}, {{"t", Rule::font_size}}},
                      Case{"other_font", {{"t", text(full, 0, 14, {}, "font/other.ttf")}}, {{"t", Rule::font}}},
                      Case{"name_with_capital", {{"cellView", plain(full)}}, {}},
                      Case{"name_with_space", {{"a b", plain(full)}}, {{"a b", Rule::name}}},
                      Case{"name_empty", {{"", plain(full)}}, {{"", Rule::name}}}),
    [](const auto& instance) { return instance.param.label; });

// The suffixes __en, __vn and __kr make a variant, which needs a base of exactly the same name and
// the same kind; its box may differ. Other endings, such as __on or __fr, belong to an ordinary
// name, so a__on can itself be a base. A base with line space needs variants that state one too,
// of whatever value. If the base has none, a variant may add only 0, so 3 is a fault.
INSTANTIATE_TEST_SUITE_P(
    Variants, Validate,
    ::testing::Values(
        Case{"each_suffix",
             {{"t", text(full)}, {"t__en", text(full)}, {"t__vn", text(full)}, {"t__kr", text(full)}},
             {}},
        Case{"plain_variant_of_plain", {{"a", plain(full)}, {"a__vn", plain({1, -1, 0, 0, 1136, 640})}}, {}},
        Case{"missing_base", {{"t__en", text(full)}}, {{"t__en", Rule::variant_base}}},
        Case{"base_of_other_case", {{"T", text(full)}, {"t__en", text(full)}}, {{"t__en", Rule::variant_base}}},
        Case{"empty_base", {{"__vn", plain(full)}}, {{"__vn", Rule::variant_base}}},
        Case{"plain_variant_of_text", {{"t", text(full)}, {"t__vn", plain(full)}}, {{"t__vn", Rule::variant_kind}}},
        Case{"text_variant_of_plain", {{"a", plain(full)}, {"a__en", text(full)}}, {{"a__en", Rule::variant_kind}}},
        Case{"variant_of_variant",
             {{"t", text(full)}, {"t__en", text(full)}, {"t__en__vn", text(full)}},
             {{"t__en__vn", Rule::variant_nested}}},
        Case{"line_space_repeated", {{"t", text(full, 4)}, {"t__en", text(full, 0)}, {"t__vn", text(full, 6)}}, {}},
        Case{"line_space_dropped",
             {{"t", text(full, 4)}, {"t__vn", text(full, std::nullopt)}},
             {{"t__vn", Rule::variant_line_space}}},
        Case{"line_space_zero_added", {{"t", text(full, std::nullopt)}, {"t__vn", text(full, 0)}}, {}},
        Case{"line_space_other_added",
             {{"t", text(full, std::nullopt)}, {"t__en", text(full, 3)}},
             {{"t__en", Rule::variant_line_space}}},
        Case{"other_word_is_ordinary", {{"zi_qianghuadengji__on", text(full)}, {"a__fr", plain(full)}}, {}},
        Case{"variant_of_ordinary_double_underscore", {{"a__on", plain(full)}, {"a__on__en", plain(full)}}, {}}),
    [](const auto& instance) { return instance.param.label; });

// The sums are 641 and 1137, both within the tolerance for text. They must be accepted as they
// stand, not corrected to 640 and 1136 in the stored box.
TEST(Validate, StoredValuesAreNotNormalised) {
  const Descriptor d{{"t", text({0, 1, 0, 0, 1137, 640})}};
  const Descriptor before = d;
  EXPECT_TRUE(validate("x", d).empty());
  EXPECT_EQ(d, before);
}

// The line joins descriptor, quoted element, rule and message, and the message shows the sum it
// found: 0 + 1 + 640 = 641.
TEST(Validate, FaultReadsAsOneLine) {
  const auto faults = validate("local_res/gui/f/s", {{"a", plain({0, 1, 0, 0, 1136, 640})}});
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(to_string(faults[0]), "local_res/gui/f/s: element \"a\": box: top + bottom + height = 641, must be 640");
}

TEST(CheckAll, ReportsEveryFileAndNeverStopsAtTheFirst) {
  // Inside gc::layout a bare `testing` means the layout test helpers, which is why GoogleMock
  // names are written with a leading `::`.
  testing::ScratchRoot scratch;
  scratch.write("feature/good.json", testing::one_plain);
  scratch.write("feature/page/broken.json", R"({"elements": {"a": )");
  scratch.write("feature/offbox.json", R"({"elements": {"a": {"pos": [0, 0, 0, 0, 1136, 641]}}})");
  scratch.write("feature/bad name.json", testing::one_plain);
  scratch.write("feature/notes.txt", "not a descriptor");
  scratch.write("secret.json", testing::one_plain, false);
  // The target is a well-formed descriptor, so the only thing wrong with this entry is that the
  // link leads out of the root.
  fs::create_symlink(scratch.outside() / "secret.json", scratch.root() / "feature/leak.json");
  // Entries that are no regular file are each a fault of their own, never skipped.
  fs::create_symlink(scratch.root() / "feature/nothing.json", scratch.root() / "feature/dangling.json");
  // A link to itself can't be resolved; the system reports too many levels of symbolic links,
  // which is the text expected below.
  fs::create_symlink(scratch.root() / "feature/loop.json", scratch.root() / "feature/loop.json");
  fs::create_directories(scratch.root() / "feature/folder");
  fs::create_symlink(scratch.root() / "feature/folder", scratch.root() / "feature/tofolder.json");
  // An ordinary blocking open of a FIFO for reading waits for a writer, and there is none here, so
  // the check has to look at the file type before it opens anything.
  ASSERT_EQ(::mkfifo((scratch.root() / "feature/fifo.json").c_str(), 0600), 0);

  // A fault of the file as a whole has no element, so its entry ends in a bare "|"; only offbox
  // names one. The expected list is in path order, so the result must not depend on the order in
  // which the directory is read.
  std::vector<std::pair<std::string, std::string>> found;  // descriptor|element, message
  for (const Fault& f : check_all(scratch.root())) found.emplace_back(f.descriptor + "|" + f.element, f.message);
  const struct {
    const char* where;
    const char* says;
  } expected[] = {
      {"local_res/gui/feature/bad name|", "refused"},
      {"local_res/gui/feature/dangling|", "a symlink to nothing"},
      {"local_res/gui/feature/fifo|", "not a regular file"},
      {"local_res/gui/feature/leak|", "resolves outside the descriptor root"},
      {"local_res/gui/feature/loop|", "symbolic links"},
      {"local_res/gui/feature/offbox|a", "must be 640"},
      {"local_res/gui/feature/page/broken|", "bad JSON"},
      {"local_res/gui/feature/tofolder|", "not a regular file"},
  };
  // The loop below indexes `expected` by position in `found`, so unequal sizes have to end the
  // test here.
  ASSERT_EQ(found.size(), std::size(expected));
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].first, expected[i].where);
    EXPECT_THAT(found[i].second, HasSubstr(expected[i].says)) << found[i].first;
  }

  // The listing holds exactly what `read` takes: what a check refuses to read is not listed.
  EXPECT_EQ(list_descriptors(scratch.root(), nullptr),
            (std::vector<std::string>{"local_res/gui/feature/good", "local_res/gui/feature/offbox",
                                      "local_res/gui/feature/page/broken"}));
}

// A root that does not exist must not look like an empty tree without faults.
TEST(CheckAll, MissingRootIsAFault) {
  testing::ScratchRoot scratch;
  const auto faults = check_all(scratch.outside() / "absent");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].rule, Rule::read);
  EXPECT_THAT(faults[0].message, HasSubstr("descriptor root"));
}

// The quote inside the element name must come out escaped, and the rule is written with a hyphen,
// variant-base, not as the enumerator is spelled. An empty list is still a JSON array with its
// newline.
TEST(Faults, RenderAsJson) {
  const std::vector<Fault> faults{{"local_res/gui/f/s", "a\"b", Rule::variant_base, "its base"}};
  EXPECT_EQ(to_json(faults),
            "[\n  {\"descriptor\": \"local_res/gui/f/s\", \"element\": \"a\\\"b\", \"rule\": \"variant-base\", "
            "\"message\": \"its base\"}\n]\n");
  EXPECT_EQ(to_json(std::vector<Fault>{}), "[]\n");
}

}  // namespace
}  // namespace gc::layout
