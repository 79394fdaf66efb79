// Reading a descriptor costs time linear in its text, however many elements it holds.
#include <gtest/gtest.h>

#include <string>

#include "layout/reader.h"
#include "tests/support/cost.h"

namespace gc::layout {
namespace {

// `count` plain elements, each name padded so that every file of one `bytes` is about that size.
std::string descriptor_text(int count, std::size_t bytes) {
  const std::string record = R"(": {"pos": [0, 0, 0, 0, 1136, 640]})";
  const std::size_t per = bytes / static_cast<std::size_t>(count);
  std::string text = R"({"elements": {)";
  for (int i = 0; i < count; ++i) {
    std::string name = "e" + std::to_string(i);
    if (per > name.size() + record.size() + 3) name.append(per - name.size() - record.size() - 3, 'x');
    text += (i ? ", \"" : "\"") + name + record;
  }
  return text + "}}";
}

TEST(DescriptorReading, ManyElementsCostNoMoreThanFewOfTheSameSize) {
  constexpr std::size_t bytes = 1600 * 1000;
  const std::string many = descriptor_text(40000, bytes);
  const std::string few = descriptor_text(400, bytes);
  ASSERT_TRUE(parse(many, "many.json", nullptr));
  ASSERT_TRUE(parse(few, "few.json", nullptr));
  // A reader that rescans an object whenever a member closes costs hundreds of times more here.
  EXPECT_LT(testing::cost_ratio([&] { parse(many, "many.json", nullptr); }, [&] { parse(few, "few.json", nullptr); }),
            15.0);
}

}  // namespace
}  // namespace gc::layout
