/*
 * Checks descriptors against the layout rules and collects the breaches as Fault values instead of
 * stopping at the first. check_all lists the data files, reads each one and hands it to validate,
 * which runs one Checker over the elements; a file that cannot be read becomes a fault itself. The
 * Checker appends to the caller's vector and needs the whole descriptor for each element, because
 * a variant is compared with its base.
 */
#include "layout/validator.h"

#include <array>
#include <cstdint>

#include "layout/reader.h"

namespace gc::layout {

namespace {

// Indexed by the numeric value of Rule in rule_name, so the entries must stand in the order of the
// enumerators, and a new rule needs its name at the matching place.
constexpr std::array<std::string_view, 11> rule_names{
    "read",          "name", "box",          "size",         "color",
    "font-size",     "font", "variant-base", "variant-kind", "variant-line-space",
    "variant-nested"};

// Stricter than the path check in the reader: '-' is refused here. An empty name fails too.
bool valid_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

std::string kind(const Element& e) { return e.is_text() ? "text" : "plain"; }

class Checker {
 public:
  Checker(std::string_view descriptor, std::vector<Fault>& out) : descriptor_(descriptor), out_(out) {}

  void element(const std::string& name, const Element& e, const Descriptor& d) {
    // Has to be set before any check runs, since fault dereferences it. It points at the caller's
    // string, which must live until this call ends.
    name_ = &name;
    if (!valid_name(name)) fault(Rule::name, "names are letters, digits and underscores");
    box(e);
    if (e.text) style(*e.text);
    if (auto v = split_variant(name)) variant(*v, e, d);
  }

 private:
  void fault(Rule rule, std::string message) {
    out_.push_back(Fault{std::string(descriptor_), *name_, rule, std::move(message)});
  }

  // Sums in 64 bits: stored values are any 32-bit integers.
  void sum(std::string_view what, std::int64_t total, int frame, int slack) {
    // With a frame of 100 and slack 1, totals from 99 to 101 pass and 102 is a fault; with slack 0
    // only 100 passes.
    const std::int64_t off = total - frame;
    if (off < -slack || off > slack)
      fault(Rule::box, std::string(what) + " = " + std::to_string(total) + ", must be " + std::to_string(frame) +
                           (slack ? " within one" : ""));
  }

  void box(const Element& e) {
    const Box& b = e.pos;
    const int slack = e.is_text() ? 1 : 0;
    // The braces widen the first operand, so the whole sum is done in 64 bits; adding the ints
    // first could overflow before the call.
    sum("top + bottom + height", std::int64_t{b.top} + b.bottom + b.height, frame_height, slack);
    sum("left + right + width", std::int64_t{b.left} + b.right + b.width, frame_width, slack);
    // Separate from the sums, which a zero or negative width can still satisfy when the margins
    // make up for it.
    if (b.width <= 0 || b.height <= 0)
      fault(Rule::size,
            "width and height must be positive, got " + std::to_string(b.width) + " x " + std::to_string(b.height));
  }

  void style(const TextStyle& t) {
    for (int channel : {t.color.r, t.color.g, t.color.b})
      if (channel < 0 || channel > 255) {
        fault(Rule::color, "each of r, g, b must be 0 to 255, got (" + std::to_string(t.color.r) + ", " +
                               std::to_string(t.color.g) + ", " + std::to_string(t.color.b) + ")");
        // The message shows all three channels, so one fault covers a colour with several bad
        // values.
        break;
      }
    if (t.fontSize <= 0) fault(Rule::font_size, "must be positive, got " + std::to_string(t.fontSize));
    if (t.font != house_font) fault(Rule::font, "must be \"" + std::string(house_font) + "\", got \"" + t.font + "\"");
  }

  // Stops at the first fault, because each later test builds on the earlier ones: the kinds can be
  // compared only when the base exists, and the dereference of the base's text needs equal kinds.
  void variant(const VariantName& v, const Element& e, const Descriptor& d) {
    const std::string base(v.base);
    if (split_variant(v.base)) return fault(Rule::variant_nested, "a variant of the variant \"" + base + "\"");
    const Element* b = find_raw(d, v.base);
    if (!b) return fault(Rule::variant_base, "its base \"" + base + "\" is not in the descriptor");
    if (b->is_text() != e.is_text())
      return fault(Rule::variant_kind, "a " + kind(e) + " variant of the " + kind(*b) + " element \"" + base + "\"");
    if (e.text) line_space(*e.text, *b->text, base);
  }

  // A variant repeats its base's lineSpace field; where the base has none, a variant may carry 0 and nothing else.
  void line_space(const TextStyle& variant, const TextStyle& base_style, const std::string& base) {
    // When both carry lineSpace, the values are not compared: 4 in the base and 6 in the variant
    // pass. With none in the base, 0 in the variant passes and 3 is a fault.
    if (base_style.lineSpace && !variant.lineSpace)
      fault(Rule::variant_line_space, "no lineSpace, but its base \"" + base + "\" carries one");
    else if (!base_style.lineSpace && variant.lineSpace && *variant.lineSpace != 0)
      fault(Rule::variant_line_space, "lineSpace " + std::to_string(*variant.lineSpace) + " where its base \"" + base +
                                          "\" has none (only 0 may be added)");
  }

  std::string_view descriptor_;
  std::vector<Fault>& out_;
  const std::string* name_ = nullptr;
};

}  // namespace

std::string_view rule_name(Rule rule) noexcept { return rule_names[static_cast<std::size_t>(rule)]; }

std::vector<Fault> validate(std::string_view descriptor, const Descriptor& d) {
  std::vector<Fault> out;
  Checker check(descriptor, out);
  for (const auto& [name, element] : d) check.element(name, element, d);
  return out;
}

std::vector<Fault> check_all(const std::filesystem::path& root) noexcept {
  std::vector<Fault> out;
  try {
    std::string error;
    const std::vector<std::string> files = data_files(root, &error);
    // When listing fails, files is empty, so this fault, filed under the bare prefix, is the only
    // one returned.
    if (!error.empty()) out.push_back(Fault{std::string(gui_prefix), "", Rule::read, error});
    for (const std::string& rel : files) {
      const std::string name = descriptor_name(rel);
      if (auto d = read(root, rel, &error)) {
        auto faults = validate(name, *d);
        out.insert(out.end(), std::make_move_iterator(faults.begin()), std::make_move_iterator(faults.end()));
      } else {
        // A failed read has just overwritten error with its own message, and the loop goes on to
        // the next file.
        out.push_back(Fault{name, "", Rule::read, error});
      }
    }
  } catch (...) {
    out.push_back(Fault{std::string(gui_prefix), "", Rule::read, "out of memory while checking"});
  }
  return out;
}

}  // namespace gc::layout
