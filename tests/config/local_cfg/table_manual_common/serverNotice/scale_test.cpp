// Reading markup costs memory linear in the text, however deeply its divs nest.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "config/local_cfg/table_manual_common/serverNotice/markup.h"

namespace {
std::atomic<std::size_t> allocated{0};
}  // namespace

// Counts every byte this program asks for, so a test can compare what two inputs cost.
void* operator new(std::size_t n) {
  allocated += n;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort's buffer), so that every delete frees what malloc gave.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  allocated += n;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace gc::cfg {
namespace {

std::size_t bytes_to_read(const std::string& text) {
  const std::size_t before = allocated;
  EXPECT_TRUE(markup::read(text));
  return allocated - before;
}

TEST(MarkupReading, NestedDivsUnderALongAttributeCostNoMoreThanSiblingsOfTheSameSize) {
  const std::string link = "<div iosurl=msgapp://" + std::string(20000, 'x') + ">";
  std::string nested = link, siblings = link + "</div>";
  while (nested.size() < 120000) nested += "<div fontsize=1>a";
  while (siblings.size() < nested.size()) siblings += "<div fontsize=1>a</div>";
  // Copying the attributes in force at every level would cost the long link once a level.
  EXPECT_LT(bytes_to_read(nested), 4 * bytes_to_read(siblings));
}

}  // namespace
}  // namespace gc::cfg
