/*
 * Turns element names into records for a client language. Splitting a name and choosing a
 * language's suffix share one suffix table; the entry lookup uses both to try the variant before
 * the plain name, and the single-record lookup and the per-language view build on it. Found
 * entries point into the caller's descriptor, while the view holds copies.
 */
#include "layout/descriptor.h"

#include <array>
#include <string>

namespace gc::layout {

namespace {

// Indexed by Align's value, so the order must follow the enumerators.
constexpr std::array<std::string_view, 3> align_names{"left", "centre", "right"};
// Two letters each: split_variant cuts off two characters, and find_entry adds four with the
// underscores.
constexpr std::array<std::string_view, 3> suffixes{"en", "vn", "kr"};

// Names longer than this are built on the heap; no real element name comes near it.
constexpr std::size_t inline_name = 128;

}  // namespace

std::string_view align_name(Align align) noexcept { return align_names[static_cast<std::size_t>(align)]; }

std::optional<Align> align_from_name(std::string_view name) noexcept {
  for (std::size_t i = 0; i < align_names.size(); ++i)
    if (align_names[i] == name) return static_cast<Align>(i);
  return std::nullopt;
}

std::optional<VariantName> split_variant(std::string_view name) noexcept {
  // The length test comes first because substr throws when its start lies past the end.
  // "text_sm_2__vn" has "__" at 9, so its first 9 characters are the base.
  if (name.size() < 4 || name.substr(name.size() - 4, 2) != "__") return std::nullopt;
  const std::string_view suffix = name.substr(name.size() - 2);
  for (std::string_view s : suffixes)
    if (s == suffix) return VariantName{name.substr(0, name.size() - 4), s};
  return std::nullopt;
}

std::optional<std::string_view> language_suffix(std::string_view lang) noexcept {
  for (std::string_view s : suffixes)
    if (s == lang) return s;
  return std::nullopt;
}

const Descriptor::value_type* find_entry(const Descriptor& d, std::string_view base, std::string_view lang) noexcept {
  if (split_variant(base)) return nullptr;
  if (auto suffix = language_suffix(lang)) {
    // Build base + "__" + suffix without touching the heap on the lookup path.
    const std::size_t size = base.size() + 4;
    std::array<char, inline_name> buffer;
    std::string heap;
    char* out = buffer.data();
    if (size > buffer.size()) {
      // An exception leaving this noexcept function would end the program, so a failed allocation
      // reads as not found. Only bases over 124 characters get here.
      try {
        heap.resize(size);
      } catch (...) {
        return nullptr;
      }
      out = heap.data();
    }
    base.copy(out, base.size());
    out[base.size()] = '_';
    out[base.size() + 1] = '_';
    suffix->copy(out + base.size() + 2, 2);
    if (auto it = d.find(std::string_view(out, size)); it != d.end()) return &*it;
  }
  auto it = d.find(base);
  return it == d.end() ? nullptr : &*it;
}

const Element* find(const Descriptor& d, std::string_view base, std::string_view lang) noexcept {
  const auto* entry = find_entry(d, base, lang);
  return entry ? &entry->second : nullptr;
}

const Element* find_raw(const Descriptor& d, std::string_view name) noexcept {
  auto it = d.find(name);
  return it == d.end() ? nullptr : &it->second;
}

Descriptor view(const Descriptor& d, std::string_view lang) {
  Descriptor seen;
  // Names come in sorted order, so the end hint fits each insert. A variant whose plain name is
  // missing leaves no entry.
  for (const auto& [name, element] : d)
    if (!split_variant(name)) seen.emplace_hint(seen.end(), name, *find(d, name, lang));
  return seen;
}

}  // namespace gc::layout
