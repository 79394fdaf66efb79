/*
 * Tests the descriptor reader in layers: parse on JSON held in strings, relative_path and read on
 * paths and files, then Cache on top. Failures come back as an empty result or a null pointer plus
 * a message, so the tests check the result and the telling parts of the message. Parser cases are
 * glued from a few JSON fragments, while file cases write to a scratch directory or read shipped
 * descriptors. The cache tests compare pointers, since one shared copy is what they must show.
 */
#include "layout/reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <thread>
#include <vector>

#include "layout/render.h"
#include "tests/layout/support.h"

namespace gc::layout {
namespace {

namespace fs = std::filesystem;

using ::testing::AllOfArray;
using ::testing::HasSubstr;
using testing::ScratchRoot;

// The six numbers are top, bottom, left, right, width and height; this box fills the 1136 by 640
// frame. The fragment has no braces, so that a case can add fields after it.
const std::string P = R"("pos": [0, 0, 0, 0, 1136, 640])";
const std::string style = R"("color": [1, 2, 3], "align": "left", "fontSize": 14, "font": "font/STYuanti-SC-Bold.ttf")";
std::string doc(const std::string& elements) { return R"({"elements": {)" + elements + "}}"; }
// Ends in a comma, so another element has to follow; the cases put the faulty one after it to show
// that the message names the right element.
std::string good(const std::string& name) { return "\"" + name + "\": {" + P + "}, "; }

// The label becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct Malformed {
  std::string label;
  std::string text;
  std::vector<std::string> says;  // each must stand in the message, beside the file's name
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Malformed. Without it a failure would show a dump of the object's bytes.
void PrintTo(const Malformed& c, std::ostream* os) { *os << c.label; }

class ReaderRejects : public ::testing::TestWithParam<Malformed> {};

TEST_P(ReaderRejects, WholeFileWithFileElementAndField) {
  std::string error;
  EXPECT_FALSE(parse(GetParam().text, "feature/screen.json", &error).has_value());
  EXPECT_THAT(error, HasSubstr("feature/screen.json: "));
  std::vector<::testing::Matcher<std::string>> says;
  for (const auto& s : GetParam().says) says.push_back(HasSubstr(s));
  EXPECT_THAT(error, AllOfArray(says));
}

// 200000 characters that would take 100000 levels of recursion in a parser without a limit and
// could exhaust the stack. A valid descriptor needs four levels: the top object, elements, a
// record and its array.
const std::string deep = std::string(100000, '[') + std::string(100000, ']');

// Numbers must be written as integers that fit 32 bits: 640.0 and 6.4e2 are refused although they
// equal 640, 4294967296 is 2 to the power 32 and would wrap to 0, and -2147483649 lies one below
// the smallest int. A style is all or nothing apart from lineSpace, which may be absent but not
// null. The nul_byte text passes its length, 17, because a plain literal would end at the zero
// byte. Duplicate names are errors, not a matter of which one wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderRejects,
    ::testing::Values(
        Malformed{"truncated", R"({"elements": {)", {"bad JSON", "line 1"}}, Malformed{"empty", "", {"bad JSON"}},
        Malformed{"trailing_text", doc("") + " x", {"bad JSON"}},
        Malformed{"comment", "// note\n" + doc(""), {"bad JSON"}},
        Malformed{"invalid_utf8", doc("\"a\xff\": {" + P + "}"), {"bad JSON"}},
        Malformed{"nul_byte", std::string("{\"elements\": {}\0}", 17), {"bad JSON"}},
        Malformed{"deep_nesting", deep, {"nested too deeply"}},
        Malformed{"nested_in_pos", doc(R"("a": {"pos": [[[[[[[[1]]]]]]]]})"), {"nested too deeply"}},
        Malformed{"top_not_object", "[]", {"expected an object"}},
        Malformed{"no_elements", "{}", {"field \"elements\": missing"}},
        Malformed{"extra_top_field", R"({"elements": {}, "version": 1})", {"field \"version\": unknown field"}},
        Malformed{"elements_not_object", R"({"elements": []})", {"field \"elements\""}},
        Malformed{"duplicate_top_field", R"({"elements": {}, "elements": {}})", {"field \"elements\"", "duplicate"}},
        Malformed{"record_not_object", doc(good("a") + R"("b": [1])"), {"element \"b\"", "expected an object"}},
        Malformed{"missing_pos", doc(good("a") + R"("b": {})"), {"element \"b\"", "field \"pos\": missing"}},
        Malformed{"unknown_field",
                  doc(R"("b": {)" + P + R"(, "colour": [1, 2, 3]})"),
                  {"element \"b\"", "field \"colour\": unknown field"}},
        Malformed{"pos_five", doc(R"("b": {"pos": [0, 0, 0, 0, 1136]})"), {"element \"b\"", "field \"pos\"", "top"}},
        Malformed{"pos_fraction",
                  doc(R"("b": {"pos": [0, 0, 0, 0, 1135.5, 640]})"),
                  {"element \"b\"", "field \"pos\"", "width must be an integer", "1135.5"}},
        Malformed{"pos_integral_float",
                  doc(R"("b": {"pos": [0, 0, 0, 0, 1136, 640.0]})"),
                  {"field \"pos\"", "height must be an integer"}},
        Malformed{"pos_exponent", doc(R"("b": {"pos": [0, 0, 0, 0, 1136, 6.4e2]})"), {"height must be an integer"}},
        Malformed{"pos_string", doc(R"("b": {"pos": ["0", 0, 0, 0, 1136, 640]})"), {"top must be an integer"}},
        Malformed{"pos_bool", doc(R"("b": {"pos": [0, true, 0, 0, 1136, 640]})"), {"bottom must be an integer"}},
        Malformed{"pos_too_big", doc(R"("b": {"pos": [0, 0, 4294967296, 0, 1136, 640]})"), {"left must be an integer"}},
        Malformed{
            "pos_too_small", doc(R"("b": {"pos": [0, 0, 0, -2147483649, 1136, 640]})"), {"right must be an integer"}},
        Malformed{"pos_object", doc(R"("b": {"pos": {"top": 0}})"), {"field \"pos\"", "expected [top, bottom"}},
        Malformed{"color_two",
                  doc(R"("b": {)" + P + R"(, "color": [1, 2], "align": "left", "fontSize": 14, "font": "f"})"),
                  {"element \"b\"", "field \"color\"", "expected [r, g, b]"}},
        Malformed{"color_fraction",
                  doc(R"("b": {)" + P + R"(, "color": [1, 2.5, 3], "align": "left", "fontSize": 14, "font": "f"})"),
                  {"field \"color\"", "g must be an integer"}},
        Malformed{"line_space_fraction",
                  doc(R"("b": {)" + P + ", " + style + R"(, "lineSpace": 1.5})"),
                  {"element \"b\"", "field \"lineSpace\"", "integer"}},
        Malformed{"line_space_null",
                  doc(R"("b": {)" + P + ", " + style + R"(, "lineSpace": null})"),
                  {"field \"lineSpace\"", "null"}},
        Malformed{"align_center",
                  doc(R"("b": {)" + P + R"(, "color": [1, 2, 3], "align": "center", "fontSize": 14, "font": "f"})"),
                  {"element \"b\"", "field \"align\"", "\"centre\""}},
        Malformed{"align_number",
                  doc(R"("b": {)" + P + R"(, "color": [1, 2, 3], "align": 1, "fontSize": 14, "font": "f"})"),
                  {"field \"align\""}},
        Malformed{"font_size_string",
                  doc(R"("b": {)" + P + R"(, "color": [1, 2, 3], "align": "left", "fontSize": "14", "font": "f"})"),
                  {"element \"b\"", "field \"fontSize\""}},
        Malformed{"font_number",
                  doc(R"("b": {)" + P + R"(, "color": [1, 2, 3], "align": "left", "fontSize": 14, "font": 5})"),
                  {"element \"b\"", "field \"font\"", "string"}},
        Malformed{"style_font_only",
                  doc(R"("b": {)" + P + R"(, "font": "font/STYuanti-SC-Bold.ttf"})"),
                  {"element \"b\"", "field \"color\": missing"}},
        Malformed{"style_line_space_only",
                  doc(R"("b": {)" + P + R"(, "lineSpace": 0})"),
                  {"element \"b\"", "field \"color\": missing"}},
        Malformed{"style_without_font",
                  doc(R"("b": {)" + P + R"(, "color": [1, 2, 3], "align": "left", "fontSize": 14})"),
                  {"element \"b\"", "field \"font\": missing"}},
        Malformed{"duplicate_element",
                  doc(good("a") + good("b") + R"("a": {)" + P + "}"),
                  {"element \"a\"", "duplicate element name"}},
        Malformed{"duplicate_variant",
                  doc(good("a") + good("a__en") + R"("a__en": {)" + P + "}"),
                  {"element \"a__en\"", "duplicate element name"}},
        Malformed{"duplicate_field",
                  doc(R"("b": {)" + P + ", " + P + "}"),
                  {"element \"b\"", "field \"pos\": duplicate field"}},
        Malformed{"duplicate_style_field",
                  doc(R"("b": {)" + P + ", " + style + R"(, "fontSize": 16})"),
                  {"element \"b\"", "field \"fontSize\": duplicate field"}}),
    [](const auto& instance) { return instance.param.label; });

// Values are kept, not judged: cellView's box adds up to 9 down and 12 across, far from 640 and
// 1136, and is still accepted. Negative edges occur in boxes that do fit, as in bg, where 0 - 304
// + 1440 = 1136.
TEST(Reader, KeepsValuesAsStoredAndLineSpaceAbsentWhenAbsent) {
  const std::string text = doc(
      R"("bg": {"pos": [0, 0, 0, -304, 1440, 640]}, )"
      R"("far": {"pos": [300, 320, 797, -675, 1014, 20], "color": [0, 0, 255], "align": "right", "fontSize": 16, "font": "font/STYuanti-SC-Bold.ttf"}, )"
      R"("zero": {"pos": [-12, 622, 544, 544, 48, 30], "color": [1, 2, 3], "lineSpace": 0, "align": "left", "fontSize": 11, "font": "font/STYuanti-SC-Bold.ttf"}, )"
      R"("cellView": {"pos": [1, 2, 3, 4, 5, 6]}, "cellview": {"pos": [-2147483648, 2147483647, 0, 0, 1, 1]})");
  std::string error;
  const auto d = parse(text, "t.json", &error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->size(), 5u);
  EXPECT_EQ(d->at("bg"), testing::plain({0, 0, 0, -304, 1440, 640}));
  // Absence stays visible in lineSpace, while line_space() turns it into 0; the element zero
  // states 0 outright and must remain distinguishable.
  EXPECT_EQ(d->at("far").text->lineSpace, std::nullopt);
  EXPECT_EQ(d->at("far").text->line_space(), 0);
  EXPECT_EQ(d->at("far").text->align, Align::right);
  EXPECT_EQ(d->at("zero").text->lineSpace, std::optional<int>(0));
  EXPECT_EQ(d->at("zero").pos.top, -12);
  EXPECT_EQ(d->at("cellview").pos, (Box{INT_MIN, INT_MAX, 0, 0, 1, 1}));
  // Names differ by case, so cellView and cellview are two elements; the size of 5 above counts
  // both.
  EXPECT_NE(d->at("cellView"), d->at("cellview"));
}

TEST(Reader, RenderedDescriptorReadsBackEqual) {
  const auto d = read(testing::shipped_root, "sgamelogin/serverlistpsinfo", nullptr);
  ASSERT_TRUE(d);
  std::string error;
  EXPECT_EQ(parse(to_json(*d), "rendered", &error), d) << error;
  EXPECT_EQ(parse(to_json(Descriptor{}), "rendered", &error), Descriptor{}) << error;
}

struct PathCase {
  std::string label;
  std::string path;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.label; }

class PathRefused : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathRefused, BeforeAnythingIsRead) {
  std::string error;
  // relative_path judges the string alone; read is then given a real root, so its refusal cannot
  // come from a missing directory.
  EXPECT_FALSE(relative_path(GetParam().path, &error));
  EXPECT_THAT(error, HasSubstr("descriptor path"));
  // Cleared so that the second check cannot pass on the first call's message.
  error.clear();
  EXPECT_FALSE(read(testing::shipped_root, GetParam().path, &error));
  EXPECT_THAT(error, HasSubstr("refused"));
}

// Paths are refused by their form, not by where they would lead:
// local_res/gui/../gui/sgamelogin/baseloginpsinfo would come back to an ordinary name and is still
// turned down. Without the prefix, prefix_only is empty and absolute_after_prefix is /etc/x. The
// nul case gives its length, 28, since a plain literal would stop after 26 characters and become
// an ordinary path.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathRefused,
    ::testing::Values(PathCase{"empty", ""}, PathCase{"prefix_only", "local_res/gui/"},
                      PathCase{"absolute", "/etc/passwd"}, PathCase{"absolute_after_prefix", "local_res/gui//etc/x"},
                      PathCase{"parent", "../sgamelogin/baseloginpsinfo"},
                      PathCase{"parent_inside", "sgamelogin/../../../etc/passwd"},
                      PathCase{"parent_after_prefix", "local_res/gui/../gui/sgamelogin/baseloginpsinfo"},
                      PathCase{"dot", "./sgamelogin/baseloginpsinfo"}, PathCase{"empty_segment", "sgamelogin//x"},
                      PathCase{"trailing_slash", "sgamelogin/"}, PathCase{"backslash", "sgamelogin\\baseloginpsinfo"},
                      PathCase{"nul", std::string("sgamelogin/baseloginpsinfo\0x", 28)},
                      PathCase{"extension", "sgamelogin/baseloginpsinfo.json"}, PathCase{"space", "sgame login/x"},
                      PathCase{"drive", "C:/x"}, PathCase{"tilde", "~/x"}),
    [](const auto& instance) { return instance.param.label; });

TEST(Path, PrefixIsOptionalAndNamesAreCanonical) {
  EXPECT_EQ(relative_path("sgamelogin/serverlistpsinfo", nullptr), "sgamelogin/serverlistpsinfo");
  EXPECT_EQ(relative_path("local_res/gui/sgamenewhome/buff21/psinfo", nullptr), "sgamenewhome/buff21/psinfo");
  EXPECT_EQ(descriptor_name("sgamenewhome/buff21/psinfo"), "local_res/gui/sgamenewhome/buff21/psinfo");
  EXPECT_EQ(read(testing::shipped_root, "local_res/gui/sgamelogin/serverlistpsinfo", nullptr),
            read(testing::shipped_root, "sgamelogin/serverlistpsinfo", nullptr));
}

// GoogleTest builds the fixture anew for each test, so each one works with its own ScratchRoot
// object.
class ReadFiles : public ::testing::Test {
 protected:
  ScratchRoot scratch;
};

TEST_F(ReadFiles, SymlinksLeadingOutOfTheRootAreRefused) {
  scratch.write("secret.json", testing::one_plain, false);
  scratch.write("elsewhere/x.json", testing::one_plain, false);
  // Both names are well formed, so only the resolved target can tell: one link is the file itself,
  // the other a folder on the way to it.
  fs::create_symlink(scratch.outside() / "secret.json", scratch.root() / "leak.json");
  fs::create_symlink(scratch.outside() / "elsewhere", scratch.root() / "linked");
  for (const char* path : {"leak", "linked/x"}) {
    std::string error;
    EXPECT_FALSE(read(scratch.root(), path, &error)) << path;
    EXPECT_THAT(error, HasSubstr("outside the descriptor root")) << path;
  }
}

TEST_F(ReadFiles, SymlinkInsideTheRootIsFollowed) {
  scratch.write("real.json", testing::one_plain);
  fs::create_symlink(scratch.root() / "real.json", scratch.root() / "alias.json");
  EXPECT_EQ(read(scratch.root(), "alias", nullptr), read(scratch.root(), "real", nullptr));
}

TEST_F(ReadFiles, MissingFilesAndRootsAreClearErrors) {
  std::string error;
  // Three causes, three messages: the descriptor is missing under a root that exists, the root
  // itself is missing, and the name belongs to a directory.
  EXPECT_FALSE(read(scratch.root(), "feature/none", &error));
  EXPECT_THAT(error, HasSubstr("local_res/gui/feature/none: no such descriptor"));
  EXPECT_FALSE(read(scratch.outside() / "absent", "feature/none", &error));
  EXPECT_THAT(error, HasSubstr("descriptor root"));
  fs::create_directories(scratch.root() / "dir.json");
  EXPECT_FALSE(read(scratch.root(), "dir", &error));
  EXPECT_THAT(error, HasSubstr("not a regular file"));
}

TEST_F(ReadFiles, ErrorsNameTheFile) {
  scratch.write("feature/bad.json", doc(R"("b": {"pos": [0, 0, 0, 0, 1136]})"));
  std::string error;
  EXPECT_FALSE(read(scratch.root(), "feature/bad", &error));
  // Here the message carries the path on disk with its extension, whereas a missing file is
  // reported by its descriptor name.
  EXPECT_THAT(error, HasSubstr((scratch.root() / "feature/bad.json").string() + ": element \"b\": field \"pos\""));
}

TEST_F(ReadFiles, CacheHandsOutOneImmutableCopyPerPathAndRetriesFailures) {
  scratch.write("feature/x.json", "{");
  Cache cache(scratch.root());
  std::string error;
  // A failed load must leave nothing behind in the cache, or the load after the file is mended
  // would still return null.
  EXPECT_EQ(cache.load("feature/x", &error), nullptr);
  EXPECT_THAT(error, HasSubstr("bad JSON"));

  scratch.write("feature/x.json", testing::one_plain);
  const auto first = cache.load("feature/x");
  ASSERT_NE(first, nullptr);
  // Both spellings lead to one entry; shared pointers compare by address, so equal content in a
  // second copy would fail here.
  EXPECT_EQ(cache.load("local_res/gui/feature/x"), first);

  // Once loaded, an entry stays as it was read.
  scratch.write("feature/x.json", doc(""));
  EXPECT_EQ(cache.load("feature/x"), first);
  EXPECT_EQ(first->size(), 1u);
  // read goes to the disk, so it sees the emptied file that the cache ignores.
  EXPECT_EQ(read(scratch.root(), "feature/x", nullptr), Descriptor{});
}

TEST(Cache, ThreadsLoadingAtOnceShareOneCopy) {
  Cache cache(testing::shipped_root);
  // Sized before the threads start, so the references they hold stay valid; each thread writes its
  // own slot and needs no lock for it.
  std::vector<std::shared_ptr<const Descriptor>> got(8);
  {
    // The inner block ends the jthreads, which join in their destructors, before any slot is read.
    std::vector<std::jthread> threads;
    for (auto& slot : got) threads.emplace_back([&] { slot = cache.load("sgamelogin/serverlistpsinfo"); });
  }
  ASSERT_NE(got[0], nullptr);
  for (const auto& d : got) EXPECT_EQ(d, got[0]);
}

TEST(Cache, FindReadsOnlyTheDescriptorAsked) {
  Cache cache(testing::shipped_root);
  // The same element name has a different box in each descriptor, which shows that find does not
  // mix up screens.
  const Element* login = cache.find("sgamelogin/loginserverpsinfo", "icon_lc", "en");
  const Element* list = cache.find("sgamelogin/serverlistpsinfo", "icon_lc", "en");
  ASSERT_TRUE(login && list);
  EXPECT_EQ(login->pos, (Box{321, 293, 343, 767, 26, 26}));
  EXPECT_EQ(list->pos, (Box{171, 444, 569, 541, 26, 25}));

  std::string error;
  EXPECT_EQ(cache.find("sgamelogin/serverlistpsinfo", "no_such", "en", &error), nullptr);
  EXPECT_THAT(error, HasSubstr("local_res/gui/sgamelogin/serverlistpsinfo: no element \"no_such\""));
  // An unusable path and an unknown name both give null; the message tells them apart.
  EXPECT_EQ(cache.find("../x", "icon_lc", "en", &error), nullptr);
  EXPECT_THAT(error, HasSubstr("refused"));
}

}  // namespace
}  // namespace gc::layout
