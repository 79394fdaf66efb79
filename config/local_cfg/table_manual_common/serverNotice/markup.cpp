/*
 * Turns a markup text into a flat list of runs in one left-to-right pass. `read` walks the text
 * with a Reader, whose position both tag reading and text reading advance, and keeps a stack with
 * one style entry per open div. Attributes pass a value check before they reach a style or a
 * picture, so later code can rely on their names and forms. The first fault ends the pass, and no
 * runs are returned.
 */
#include "config/local_cfg/table_manual_common/serverNotice/markup.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace gc::cfg::markup {

namespace {

using Attrs = std::map<std::string, std::string>;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
// Up to six digits with no sign, so 0 to 999999; an empty value is refused.
bool is_whole(std::string_view v) {
  return !v.empty() && v.size() <= 6 && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool is_colour(std::string_view v) {
  return v.size() == 7 && v[0] == '#' && std::all_of(v.begin() + 1, v.end(), is_hex);
}
bool is_link(std::string_view v) { return !v.empty(); }  // the value form already excludes blanks and ">"

// The value forms of the attributes each element kind knows.
bool valid_div_attr(std::string_view name, std::string_view v) {
  if (name == "fontsize") return is_whole(v);
  if (name == "fontcolor") return is_colour(v);
  if (name == "underline") {
    // "1,#0066cc" splits at the comma into the whole number 1 and the colour #0066cc.
    auto comma = v.find(',');
    return comma != std::string_view::npos && is_whole(v.substr(0, comma)) && is_colour(v.substr(comma + 1));
  }
  if (name == "touchtag") return v == "htmllink" || v == "openPrivacy";
  if (name == "iosurl" || name == "androidurl") return is_link(v);
  if (name == "createMainNode") return v == "true";
  return false;
}
bool valid_img_attr(std::string_view name, std::string_view v) {
  if (name == "src") return !v.empty();
  return (name == "layoutsizewidth" || name == "layoutsizeheight" || name == "contentwidth" ||
          name == "contentheight") &&
         is_whole(v);
}

// The view is borrowed, so the text must outlive the reader. `i` may reach the end of `s` but not
// pass it, since substr in `starts` would throw there.
struct Reader {
  std::string_view s;
  std::size_t i = 0;
  std::string* error;

  // Returning false lets a caller hand the failure straight on. The byte is where reading stopped,
  // which for a refused value lies just past that value.
  bool fail(std::string why) {
    if (error) *error = std::move(why) + " at byte " + std::to_string(i);
    return false;
  }
  bool starts(std::string_view w) const { return s.substr(i, w.size()) == w; }

  // Reads the attributes of a tag up to its end ("/>" for a picture, ">" for a div).
  bool attributes(bool picture, Attrs& out) {
    for (;;) {
      // Kept to tell whether a blank came before the next attribute: src='a'layoutsizewidth=5 is
      // refused.
      std::size_t blanks = i;
      while (i < s.size() && is_blank(s[i])) ++i;
      if (picture && starts("/>")) {
        if (i == blanks) return fail("a picture tag needs a blank before \"/>\"");
        i += 2;
        return true;
      }
      if (!picture && starts(">")) return ++i, true;
      if (i >= s.size()) return fail("a tag is not closed");
      if (i == blanks) return fail("attributes are separated by blanks");
      std::size_t eq = s.find('=', i);
      std::size_t stop = s.find_first_of(" \t>", i);
      if (eq == std::string_view::npos || eq > stop || eq == i) return fail("an attribute is name=value");
      std::string name(s.substr(i, eq - i));
      i = eq + 1;
      std::string value;
      // Quotes let a value hold blanks and ">"; there is no escape for a quote inside one.
      if (i < s.size() && s[i] == '\'') {
        std::size_t close = s.find('\'', i + 1);
        if (close == std::string_view::npos) return fail("a quoted value is not closed");
        value = s.substr(i + 1, close - i - 1);
        i = close + 1;
      } else {
        std::size_t end = s.find_first_of(" \t>", i);
        if (end == std::string_view::npos) end = s.size();
        value = s.substr(i, end - i);
        i = end;
      }
      bool ok = picture ? valid_img_attr(name, value) : valid_div_attr(name, value);
      if (!ok) return fail("attribute " + name + "=" + value + " is not known in this form");
      if (!out.emplace(std::move(name), std::move(value)).second) return fail("an attribute is named twice");
    }
  }
};

}  // namespace

bool operator==(const Style& a, const Style& b) {
  for (std::size_t k = 0; k < a.values.size(); ++k) {
    // Shared values are equal by pointer; the strings are compared only when both exist and the
    // pointers differ.
    const auto& x = a.values[k];
    const auto& y = b.values[k];
    if (x != y && (!x || !y || *x != *y)) return false;
  }
  return true;
}

std::string Run::attr(std::string_view name) const {
  auto at = std::find(div_attributes.begin(), div_attributes.end(), name);
  if (!style || at == div_attributes.end()) return {};
  const auto& v = style->values[static_cast<std::size_t>(at - div_attributes.begin())];
  return v ? *v : std::string();
}

bool Run::styled() const {
  return style && std::any_of(style->values.begin(), style->values.end(), [](const auto& v) { return v != nullptr; });
}

std::optional<std::vector<Run>> read(std::string_view text, std::string* error) {
  Reader r{text, 0, error};
  // The style in force inside each open div, innermost last: a div that names nothing shares its parent's.
  std::vector<std::shared_ptr<const Style>> open;
  std::vector<Run> runs;
  auto in_force = [&] { return open.empty() ? std::shared_ptr<const Style>() : open.back(); };
  auto same = [](const std::shared_ptr<const Style>& a, const std::shared_ptr<const Style>& b) {
    return a == b || (a && b && *a == *b);
  };
  while (r.i < text.size()) {
    if (text[r.i] != '<') {
      std::size_t next = std::min(text.find('<', r.i), text.size());
      auto now = in_force();
      // Text joins the last run when the styles match by content, so two neighbouring fontsize=18
      // divs holding "a" and "b" give one run "ab". A picture is never extended; text after it
      // starts a new run.
      if (!runs.empty() && runs.back().picture.empty() && same(runs.back().style, now))
        runs.back().text += text.substr(r.i, next - r.i);
      else
        runs.push_back({std::string(text.substr(r.i, next - r.i)), std::move(now), {}});
      r.i = next;
    } else if (r.starts("</div>")) {
      if (open.empty()) return r.fail("\"</div>\" closes no element"), std::nullopt;
      open.pop_back();
      r.i += 6;
    } else if (r.starts("<div") || r.starts("<img")) {
      bool picture = r.starts("<img");
      r.i += 4;
      Attrs own;
      if (!r.attributes(picture, own)) return std::nullopt;
      if (picture) {
        for (const char* need : {"src", "layoutsizewidth", "layoutsizeheight", "contentwidth", "contentheight"})
          if (!own.count(need)) return r.fail(std::string("a picture needs ") + need), std::nullopt;
        runs.push_back({{}, in_force(), std::move(own)});
      } else if (own.empty()) {
        // Even a bare div pushes an entry, perhaps null, so that its "</div>" has one to pop.
        open.push_back(in_force());
      } else {
        // Starts from a copy of the parent's pointers, then replaces what this div names. Inside
        // fontsize=18 fontcolor=#503704, a div with fontcolor=#3CB371 keeps size 18. The parent's
        // own style stays untouched for the text that follows this div.
        auto inner = std::make_shared<Style>(open.empty() || !open.back() ? Style{} : *open.back());
        for (auto& [k, v] : own) {
          // The search succeeds because `valid_div_attr` accepts only names found in
          // `div_attributes`. A name added to that check must join the array too, or the index
          // runs past its end.
          auto at = std::find(div_attributes.begin(), div_attributes.end(), k);
          inner->values[static_cast<std::size_t>(at - div_attributes.begin())] =
              std::make_shared<const std::string>(std::move(v));
        }
        open.push_back(std::move(inner));
      }
    } else {
      return r.fail("\"<\" begins no known tag"), std::nullopt;
    }
  }
  return runs;  // a div still open closes here
}

bool same_colour(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace gc::cfg::markup
