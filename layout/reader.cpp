/*
 * Turns outside descriptor paths and JSON text into checked Descriptor values and keeps loaded
 * ones in a cache. A read goes through relative_path, resolve, slurp and parse in that order, each
 * working on what the one before returned. Within parse, GuardedBuilder builds a JSON tree from
 * parser events, then descriptor and record turn the tree into typed elements. Malformed content
 * travels as a thrown Bad up to parse, which makes it a message; the path and file steps report
 * through fail instead. Cache puts a mutex-guarded map, keyed by root-relative path, on top of
 * read.
 */
#include "layout/reader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "layout/text.h"

namespace gc::layout {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The largest screen is a few KiB; anything far beyond this is not a descriptor.
constexpr std::uintmax_t max_file_size = 4u << 20;
// A data file nests root > elements > element > pos: deeper input is refused before it costs anything.
constexpr std::size_t max_depth = 8;

constexpr std::array<std::string_view, 6> record_fields{"pos", "color", "lineSpace", "align", "fontSize", "font"};
// lineSpace is left out because a text element may lack it.
constexpr std::array<std::string_view, 4> style_fields{"color", "align", "fontSize", "font"};
// Entry i names position i of the pos array, for messages only. record assigns the numbers by
// position, so a new order here has to be matched there and in to_json.
constexpr std::array<std::string_view, 6> box_parts{"top", "bottom", "left", "right", "width", "height"};
constexpr std::array<std::string_view, 3> color_parts{"r", "g", "b"};

using detail::set_error;

// Returns nullopt_t rather than an optional, so one call can end a function returning any
// std::optional<T>.
std::nullopt_t fail(std::string* error, std::string message) {
  set_error(error, std::move(message));
  return std::nullopt;
}

bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// A name or value from the file, escaped and cut short, fit to stand in a message.
std::string excerpt(const json& value) {
  // The replace handler substitutes invalid UTF-8; the default strict one would throw while an
  // error message is being built.
  std::string s = value.dump(-1, ' ', false, json::error_handler_t::replace);
  detail::shorten(s, 60, "...");
  return s;
}
std::string named(std::string_view text) { return detail::json_quoted(text, 60); }

// A malformed record, with where it is. Thrown inside the reader only and turned into a message at its entry.
struct Bad {
  // An empty element or field means the error belongs to none, and message leaves that part out.
  std::string element;
  std::string field;
  std::string what;
};

std::string message(std::string_view file, const Bad& bad) {
  std::string m(file);
  if (!bad.element.empty()) m += ": element " + named(bad.element);
  if (!bad.field.empty()) m += ": field " + named(bad.field);
  return m + ": " + bad.what;
}

template <std::size_t N>
std::string listing(const std::array<std::string_view, N>& parts) {
  std::string s;
  for (std::string_view p : parts) s += (s.empty() ? "" : ", ") + std::string(p);
  return s;
}

int integer(const json& v, const std::string& element, std::string_view field, std::string_view part) {
  // This test has to come first: is_number_integer is true for unsigned values too, and reading a
  // very large one as int64_t could turn it negative.
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(v.get<std::uint64_t>());
  } else if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
  }
  std::string what = part.empty() ? "expected" : std::string(part) + " must be";
  throw Bad{element, std::string(field), what + " an integer (32-bit), got " + excerpt(v)};
}

template <std::size_t N>
std::array<int, N> integers(const json& v, const std::string& element, std::string_view field,
                            const std::array<std::string_view, N>& parts) {
  // The length must match exactly, which keeps the loop's v[i] in range; a pos of five numbers is
  // refused, not padded.
  if (!v.is_array() || v.size() != N)
    throw Bad{element, std::string(field), "expected [" + listing(parts) + "], got " + excerpt(v)};
  std::array<int, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = integer(v[i], element, field, parts[i]);
  return out;
}

Element record(const std::string& name, const json& rec) {
  if (!rec.is_object()) throw Bad{name, "", "expected an object, got " + excerpt(rec)};
  // Ruling out unknown fields first lets rec.size() tell the kinds apart below: with pos known to
  // be present, a size of 1 can only mean pos alone.
  for (const auto& [key, value] : rec.items())
    if (std::find(record_fields.begin(), record_fields.end(), key) == record_fields.end())
      throw Bad{name, key, "unknown field (a record has " + listing(record_fields) + ")"};

  auto pos = rec.find("pos");
  if (pos == rec.end()) throw Bad{name, "pos", "missing"};
  const auto b = integers(*pos, name, "pos", box_parts);
  Element e{Box{b[0], b[1], b[2], b[3], b[4], b[5]}, std::nullopt};

  // Any style field makes a text element, and a text element carries the whole style.
  if (rec.size() == 1) return e;
  // A record of just pos and lineSpace has size 2, so it counts as text and is refused here for
  // its missing color. Past this loop, the at() calls below find their keys.
  for (std::string_view f : style_fields)
    if (!rec.contains(f)) throw Bad{name, std::string(f), "missing: a text element has " + listing(style_fields)};

  TextStyle t;
  const auto c = integers(rec.at("color"), name, "color", color_parts);
  t.color = Color{c[0], c[1], c[2]};
  // An absent lineSpace stays unset rather than becoming 0, because the validator tells the two
  // apart when it compares a variant with its base.
  if (auto ls = rec.find("lineSpace"); ls != rec.end()) t.lineSpace = integer(*ls, name, "lineSpace", "");
  const json& align = rec.at("align");
  auto a = align.is_string() ? align_from_name(align.get_ref<const std::string&>()) : std::nullopt;
  if (!a) throw Bad{name, "align", "expected \"left\", \"centre\" or \"right\", got " + excerpt(align)};
  t.align = *a;
  t.fontSize = integer(rec.at("fontSize"), name, "fontSize", "");
  const json& font = rec.at("font");
  if (!font.is_string()) throw Bad{name, "font", "expected a string, got " + excerpt(font)};
  t.font = font.get<std::string>();
  e.text = std::move(t);
  return e;
}

// Builds the document from the reader's events, refusing a repeated key where it is met (a DOM keeps the
// last of two equal keys silently). Each value is placed once, so reading is linear in the text.
class GuardedBuilder {
 public:
  explicit GuardedBuilder(json& root) : root_(root) {}

  bool null() { return scalar(nullptr); }
  bool boolean(bool b) { return scalar(b); }
  bool number_integer(json::number_integer_t v) { return scalar(v); }
  bool number_unsigned(json::number_unsigned_t v) { return scalar(v); }
  bool number_float(json::number_float_t v, const json::string_t&) { return scalar(v); }
  bool string(json::string_t& s) { return scalar(std::move(s)); }
  bool binary(json::binary_t&) { return false; }  // text JSON has none
  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(json::string_t& k) {
    // Keys arrive only inside an object, so there is a frame to take them. The values of earlier
    // keys are already stored, nested ones included, since open places a container before its
    // contents arrive; contains therefore sees each previous key.
    Frame& top = frames_.back();
    top.key = std::move(k);
    if (top.value->contains(top.key)) duplicate();
    return true;
  }
  // Throws instead of returning false, because parse ignores the result of sax_parse and would go
  // on with a half-built tree.
  bool parse_error(std::size_t, const std::string&, const json::exception& e) { throw e; }

 private:
  // An open container and, for an object, the key whose value comes next. The pointer stays valid
  // while the frame is on the stack: the parent gains no other child until this frame is popped,
  // so a parent array cannot reallocate under it.
  struct Frame {
    json* value;
    std::string key;
  };

  bool scalar(json v) {
    put(std::move(v));
    return true;
  }
  // Stores v in the innermost open container, or as the root when none is open, and returns its
  // new place so that open can push a frame for it.
  json* put(json v) {
    if (frames_.empty()) return &(root_ = std::move(v));
    json& parent = *frames_.back().value;
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return &parent.back();
    }
    return &(parent[frames_.back().key] = std::move(v));
  }
  bool open(json container) {
    // Frames count the open containers: a pos array is the fourth, and a ninth container is
    // refused before it is stored.
    if (frames_.size() >= max_depth) throw Bad{"", "", "nested too deeply for a descriptor"};
    json* placed = put(std::move(container));
    frames_.push_back({placed, {}});
    return true;
  }
  bool close() {
    frames_.pop_back();
    return true;
  }

  // Works out what was repeated from the keys on the stack. In {"elements": {"a": {"pos": 1,
  // "pos": 2}}} the frames hold elements, a and pos, so size 3 reports element a, field pos. The
  // last throw takes deeper repeats and those under another root key.
  [[noreturn]] void duplicate() const {
    const std::string& key = frames_.back().key;
    if (frames_.size() == 1) throw Bad{"", key, "duplicate field"};
    if (frames_[0].key == "elements" && frames_.size() == 2) throw Bad{key, "", "duplicate element name"};
    if (frames_[0].key == "elements" && frames_.size() == 3) throw Bad{frames_[1].key, key, "duplicate field"};
    throw Bad{frames_.size() > 1 ? frames_[1].key : "", frames_[0].key, "duplicate key " + named(key)};
  }

  json& root_;
  std::vector<Frame> frames_;
};

// An empty elements object is accepted and gives an empty descriptor. The characters of element
// names are not checked here; that is a rule of the validator.
Descriptor descriptor(const json& doc) {
  if (!doc.is_object()) throw Bad{"", "", "expected an object {\"elements\": {...}}, got " + excerpt(doc)};
  for (const auto& [key, value] : doc.items())
    if (key != "elements") throw Bad{"", key, "unknown field (a descriptor file has only \"elements\")"};
  auto elements = doc.find("elements");
  if (elements == doc.end()) throw Bad{"", "elements", "missing"};
  if (!elements->is_object()) throw Bad{"", "elements", "expected an object of element records"};
  Descriptor d;
  for (const auto& [name, rec] : elements->items()) d.emplace_hint(d.end(), name, record(name, rec));
  return d;
}

// Compares whole path components, so for root /a/gui the file /a/gui2/x is outside although the
// strings share a beginning. The root itself does not count as inside. Both paths must be
// canonical, since a ".." would be compared as a plain name.
bool inside(const fs::path& root, const fs::path& file) {
  auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return r == root.end() && f != file.end();
}

// The file a root-relative descriptor path names, symlinks followed; refused unless it is a regular
// file that really lies under the root (a symlink may point anywhere).
std::optional<fs::path> resolve(const fs::path& root, std::string_view rel, std::string* error) {
  const fs::path file = root / (std::string(rel) + ".json");
  const std::string label = file.string();
  std::error_code ec;
  // The root is resolved too: if it is reached through a symlink, its unresolved form need not be
  // a prefix of the resolved file.
  const fs::path real_root = fs::canonical(root, ec);
  if (ec) return fail(error, "descriptor root " + root.string() + ": " + ec.message());
  const fs::path real = fs::canonical(file, ec);
  // A dangling symlink gives the same error code as a missing file, so the link itself is looked
  // at to tell them apart.
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
    std::error_code link;
    if (fs::is_symlink(file, link)) return fail(error, label + ": a symlink to nothing");
    return fail(error, descriptor_name(rel) + ": no such descriptor (" + label + ")");
  }
  if (ec) return fail(error, label + ": " + ec.message());
  if (!inside(real_root, real)) return fail(error, label + ": resolves outside the descriptor root");
  if (!fs::is_regular_file(real, ec)) return fail(error, label + ": not a regular file");
  return real;
}

std::optional<std::string> slurp(const fs::path& file, const std::string& label, std::string* error) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec) return fail(error, label + ": " + ec.message());
  if (size > max_file_size) return fail(error, label + ": too large for a descriptor");
  std::ifstream in(file, std::ios::binary);
  // If the file has shrunk since it was measured, read comes up short and the call fails instead
  // of returning zero-padded text. An empty file passes here and is refused by parse as bad JSON.
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return fail(error, label + ": cannot read");
  return text;
}

}  // namespace

std::optional<std::string_view> relative_path(std::string_view path, std::string* error) noexcept {
  try {
    const std::string_view original = path;
    auto refuse = [&](std::string_view why) {
      return fail(error, "descriptor path " + named(original) + " refused: " + std::string(why));
    };
    if (path.starts_with(gui_prefix)) path.remove_prefix(gui_prefix.size());
    if (path.empty()) return refuse("empty");
    if (path.front() == '/') return refuse("absolute");
    // The character loop below would also refuse a NUL, a backslash or a dot; testing for them
    // here gives a message that names the cause.
    if (path.find('\0') != path.npos) return refuse("NUL byte");
    if (path.find('\\') != path.npos) return refuse("backslash (segments are separated by '/')");
    if (path.ends_with(".json")) return refuse("descriptor paths have no .json extension");
    // The test is <= so that an empty last segment is seen: for "a/" the second round starts at 2,
    // the size, and finds an empty segment. For "a/b" the last round sets start to 4, past the
    // size 3, and the loop ends.
    for (std::size_t start = 0; start <= path.size();) {
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string_view segment = path.substr(start, end - start);
      if (segment.empty()) return refuse("empty segment");
      if (segment == "." || segment == "..") return refuse("'.' or '..' segment");
      for (char c : segment)
        if (!name_char(c)) return refuse("a segment holds only letters, digits, '_' and '-'");
      start = end + 1;
    }
    return path;
  } catch (...) {
    set_error(error, "descriptor path refused: out of memory");
    return std::nullopt;
  }
}

std::string descriptor_name(std::string_view relative) { return std::string(gui_prefix) + std::string(relative); }

std::optional<Descriptor> parse(std::string_view text, std::string_view file, std::string* error) noexcept {
  // The inner handlers turn malformed input into a message; building that message can itself run
  // out of memory, which the outer handler catches.
  try {
    try {
      json doc;
      GuardedBuilder builder(doc);
      json::sax_parse(text.data(), text.data() + text.size(), &builder);
      return descriptor(doc);
    } catch (const Bad& bad) {
      set_error(error, message(file, bad));
    } catch (const json::exception& e) {
      // Keep the reader's words, not its exception tag: "parse error at line 3, column 5: ...".
      std::string_view what = e.what();
      if (auto tag = what.find("] "); tag != what.npos) what.remove_prefix(tag + 2);
      set_error(error, std::string(file) + ": bad JSON: " + std::string(what));
    }
  } catch (...) {
    set_error(error, std::string(file) + ": cannot be read: out of memory");
  }
  return std::nullopt;
}

std::optional<Descriptor> read(const fs::path& root, std::string_view path, std::string* error) noexcept {
  try {
    auto rel = relative_path(path, error);
    if (!rel) return std::nullopt;
    const auto real = resolve(root, *rel, error);
    if (!real) return std::nullopt;
    const std::string label = (root / (std::string(*rel) + ".json")).string();
    // The resolved path is the one that was checked, so it is the one opened; label is for
    // messages.
    auto text = slurp(*real, label, error);
    if (!text) return std::nullopt;
    return parse(*text, label, error);
  } catch (...) {
    set_error(error, "descriptor " + std::string(path) + ": cannot be read: out of memory");
    return std::nullopt;
  }
}

std::vector<std::string> data_files(const fs::path& root, std::string* error) noexcept {
  std::vector<std::string> out;
  try {
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
      // A folder is walked; any other entry named as a data file is one, and `read` says what is
      // wrong with it (a symlink to nothing or to a folder, a symlink loop, a FIFO): none is skipped.
      std::error_code kind;
      // is_directory follows symlinks, so the symlink test keeps a link to a folder in the list.
      // kind is separate from ec, so trouble with one entry does not end the walk.
      if (it->path().extension() != ".json" || (!it->is_symlink(kind) && it->is_directory(kind))) continue;
      // For example, root/a/b.json becomes "a/b".
      out.push_back(it->path().lexically_relative(root).replace_extension().generic_string());
    }
    // A walk that breaks off returns nothing rather than the part found so far.
    if (ec) {
      set_error(error, "descriptor root " + root.string() + ": " + ec.message());
      return {};
    }
    std::sort(out.begin(), out.end());
  } catch (...) {
    set_error(error, "descriptor root " + root.string() + ": cannot be listed");
    out.clear();
  }
  return out;
}

// Each name gets the same prefix, so the sorted order of data_files holds. Refused files are left
// out without a message.
std::vector<std::string> list_descriptors(const fs::path& root, std::string* error) noexcept {
  std::vector<std::string> out;
  try {
    // Only what `read` takes: a path it accepts, naming a regular file inside the root.
    for (const std::string& rel : data_files(root, error))
      if (relative_path(rel, nullptr) && resolve(root, rel, nullptr)) out.push_back(descriptor_name(rel));
  } catch (...) {
    set_error(error, "descriptor root " + root.string() + ": cannot be listed");
    out.clear();
  }
  return out;
}

Cache::Cache(fs::path root) : root_(std::move(root)) {}

std::shared_ptr<const Descriptor> Cache::load(std::string_view path, std::string* error) const noexcept {
  try {
    // The root-relative form is the key, so a path written with the prefix and one without it
    // share an entry.
    auto rel = relative_path(path, error);
    if (!rel) return nullptr;
    {
      std::lock_guard lock(mutex_);
      if (auto it = loaded_.find(*rel); it != loaded_.end()) return it->second;
    }
    // Read outside the lock; if two threads race, the first stored copy wins and both see it.
    auto d = read(root_, *rel, error);
    if (!d) return nullptr;
    auto shared = std::make_shared<const Descriptor>(std::move(*d));
    std::lock_guard lock(mutex_);
    return loaded_.try_emplace(std::string(*rel), std::move(shared)).first->second;
  } catch (...) {
    set_error(error, "descriptor " + std::string(path) + ": cannot be loaded: out of memory");
    return nullptr;
  }
}

const Element* Cache::find(std::string_view path, std::string_view base, std::string_view lang,
                           std::string* error) const noexcept {
  // The record outlives this local pointer because loaded_ keeps its own reference to the
  // descriptor.
  auto d = load(path, error);
  if (!d) return nullptr;
  const Element* e = gc::layout::find(*d, base, lang);
  if (!e) set_error(error, descriptor_name(*relative_path(path, nullptr)) + ": no element " + named(base));
  return e;
}

}  // namespace gc::layout
