/*
 * Writes elements, descriptors and faults as text, building the JSON by hand so that field order
 * and line breaks are fixed, with strings escaped by json_quoted. describe is the entry that
 * starts from a path: it reads the file, picks the whole descriptor or one stored entry, and
 * passes the result to the same to_json that writes data files.
 */
#include "layout/render.h"

#include "layout/reader.h"
#include "layout/text.h"

namespace gc::layout {

namespace {

using detail::set_error;

using detail::json_quoted;

void ints(std::string& out, std::initializer_list<int> values) {
  out += '[';
  bool first = true;
  for (int v : values) {
    if (!first) out += ", ";
    out += std::to_string(v);
    first = false;
  }
  out += ']';
}

}  // namespace

std::string to_json(const Element& e) {
  std::string out = "{\"pos\": ";
  const Box& b = e.pos;
  ints(out, {b.top, b.bottom, b.left, b.right, b.width, b.height});
  // A plain element gets pos alone, which is how record recognises one. An unset lineSpace is
  // omitted, not written as 0, so the difference survives a round trip.
  if (const auto& t = e.text) {
    out += ", \"color\": ";
    ints(out, {t->color.r, t->color.g, t->color.b});
    if (t->lineSpace) out += ", \"lineSpace\": " + std::to_string(*t->lineSpace);
    out += ", \"align\": " + json_quoted(align_name(t->align));
    out += ", \"fontSize\": " + std::to_string(t->fontSize);
    out += ", \"font\": " + json_quoted(t->font);
  }
  return out + '}';
}

std::string to_json(const Descriptor& d) {
  // The elements key is written even when there is nothing in it, since the reader refuses a file
  // without it.
  if (d.empty()) return "{\n  \"elements\": {}\n}\n";
  std::string out = "{\n  \"elements\": {\n";
  bool first = true;
  for (const auto& [name, element] : d) {
    if (!first) out += ",\n";
    out += "    " + json_quoted(name) + ": " + to_json(element);
    first = false;
  }
  return out + "\n  }\n}\n";
}

std::string to_json(const std::vector<Fault>& faults) {
  if (faults.empty()) return "[]\n";
  std::string out = "[\n";
  bool first = true;
  for (const Fault& f : faults) {
    if (!first) out += ",\n";
    out += "  {\"descriptor\": " + json_quoted(f.descriptor) + ", \"element\": " + json_quoted(f.element) +
           ", \"rule\": " + json_quoted(rule_name(f.rule)) + ", \"message\": " + json_quoted(f.message) + "}";
    first = false;
  }
  return out + "\n]\n";
}

std::string to_string(const Fault& f) {
  std::string s = f.descriptor;
  // Faults about a whole file, such as a failed read, carry no element name.
  if (!f.element.empty()) s += ": element " + json_quoted(f.element);
  s += ": " + std::string(rule_name(f.rule)) + ": ";
  // The message may quote a file's text; keep terminal control bytes out of it.
  for (char c : f.message) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and would become
    // '?'; with it, UTF-8 text passes unchanged.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      s += '?';
    } else {
      s += c;
    }
  }
  return s;
}

std::optional<std::string> describe(const std::filesystem::path& root, std::string_view path, std::string_view element,
                                    std::string_view lang, std::string* error) noexcept {
  try {
    auto d = read(root, path, error);
    if (!d) return std::nullopt;
    if (element.empty()) return to_json(lang.empty() ? *d : view(*d, lang));
    const std::string name = descriptor_name(*relative_path(path, nullptr));
    // Points into *d, so d has to stay alive until the entry is copied at the end.
    const Descriptor::value_type* hit = nullptr;
    if (lang.empty()) {
      if (auto it = d->find(element); it != d->end()) hit = &*it;
    } else {
      hit = find_entry(*d, element, lang);
    }
    if (!hit) {
      // Reached, for example, when "text_sm_2__vn" is asked for together with a language and finds
      // no entry: if that exact name is stored, the message points to its base instead of calling
      // it absent.
      auto v = split_variant(element);
      if (!lang.empty() && v && d->contains(element))
        set_error(error, name + ": element " + json_quoted(element) + " is a locale variant: ask for its base " +
                             json_quoted(v->base) + " with the language, or for the stored record without one");
      else
        set_error(error, name + ": no element " + json_quoted(element));
      return std::nullopt;
    }
    return to_json(Descriptor{{hit->first, hit->second}});
  } catch (...) {
    set_error(error, "descriptor " + std::string(path) + ": cannot be described: out of memory");
    return std::nullopt;
  }
}

}  // namespace gc::layout
