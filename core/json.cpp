#include "core/json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace gc {

void write_number(std::string& out, double d) {
  char buf[32];
  // Whole numbers below 2^53 (every integer a double holds exactly) in plain digits, 500000 rather
  // than 5e+05; -0 keeps its sign as "-0.0", since a reader takes "-0" for the integer 0.
  constexpr double kExact = 9007199254740992.0;
  std::to_chars_result r;
  if (d == 0 && std::signbit(d)) {
    out += "-0.0";
    return;
  }
  if (std::trunc(d) == d && std::fabs(d) < kExact) {
    r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(d));
  } else {
    r = std::to_chars(buf, buf + sizeof buf, d);
  }
  out.append(buf, r.ptr);
}

namespace {

// The length of the well-formed UTF-8 sequence that starts at s[i], or 0 when none does (a stray
// continuation byte, an overlong form, a surrogate, a code point past U+10FFFF, a cut sequence).
std::size_t utf8_length(std::string_view s, std::size_t i) {
  const auto at = [&](std::size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
  const unsigned c = at(0);
  const auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(k) >= lo && at(k) <= hi; };
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    const bool second = c == 0xE0 ? cont(1, 0xA0) : c == 0xED ? cont(1, 0x80, 0x9F) : cont(1);
    return second && cont(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    const bool second = c == 0xF0 ? cont(1, 0x90) : c == 0xF4 ? cont(1, 0x80, 0x8F) : cont(1);
    return second && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
}

}  // namespace

void write_json_string(std::string& out, std::string_view s) {
  out.push_back('"');
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      // JSON text is UTF-8: a byte that begins no character is written as U+FFFD, so that every
      // output reads back (the string is the one part of a value JSON cannot carry exactly).
      const std::size_t n = utf8_length(s, i);
      if (n == 0) {
        out += "\\ufffd";
        ++i;
      } else {
        out.append(s.substr(i, n));
        i += n;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          static const char hex[] = "0123456789abcdef";
          out += "\\u00";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 15]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out.push_back('"');
}

std::string json_key_text(const Value& key) {
  if (key.is_number()) {
    const double d = key.number();
    if (std::isinf(d)) return d > 0 ? "#inf" : "#-inf";
    std::string s = "#";
    write_number(s, d);
    return s;
  }
  const std::string_view k = key.is_string() ? key.str() : std::string_view();
  const bool marked = !k.empty() && (k[0] == '#' || k[0] == '$' || k[0] == '~');
  return marked ? "~" + std::string(k) : std::string(k);
}

namespace {

void write_key(std::string& out, const Value& k) { write_json_string(out, json_key_text(k)); }

bool is_scalar(const Value& v) {
  if (const Table* t = v.table()) return t->empty();
  return true;
}

struct Writer {
  std::string& out;
  bool pretty;
  std::unordered_set<const Table*> path;

  void newline(int depth) {
    if (!pretty) return;
    out.push_back('\n');
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
  }

  // A one-member object that stands for a value JSON cannot hold.
  void special(std::string_view name, std::string_view arg) {
    out.push_back('{');
    write_json_string(out, name);
    out += pretty ? ": " : ":";
    write_json_string(out, arg);
    out.push_back('}');
  }

  void value(const Value& v, int depth) {
    switch (v.kind()) {
      case Kind::nil: out += "null"; return;
      case Kind::boolean: out += v.boolean() ? "true" : "false"; return;
      case Kind::number: {
        double d = v.number();
        if (std::isnan(d) || std::isinf(d)) {
          special("$num", std::isnan(d) ? "nan" : d > 0 ? "inf" : "-inf");
        } else {
          write_number(out, d);
        }
        return;
      }
      case Kind::string: write_json_string(out, v.str()); return;
      case Kind::function: {
        const std::string_view n = v.function()->name();
        special("$fn", n.empty() ? "function" : n);
        return;
      }
      case Kind::table: table(*v.table(), depth); return;
    }
  }

  static constexpr std::size_t kLineWidth = 100;

  // The characters (UTF-8 code points) of the line that holds `from`, up to the end of the output.
  std::size_t line_width(std::size_t from) const {
    const std::size_t nl = out.rfind('\n', from);
    std::size_t n = 0;
    for (std::size_t i = nl == std::string::npos ? 0 : nl + 1; i < out.size(); ++i)
      n += (static_cast<unsigned char>(out[i]) & 0xC0) != 0x80;
    return n;
  }

  void array(const Table& t, int depth, bool flat) {
    out.push_back('[');
    bool first = true;
    for (const Value& x : t.sequence()) {
      if (!first) out += flat && pretty ? ", " : ",";
      first = false;
      if (!flat) newline(depth + 1);
      value(x, depth + 1);
    }
    if (!flat) newline(depth);
    out.push_back(']');
  }

  void table(const Table& t, int depth) {
    if (!path.insert(&t).second) {
      out += pretty ? "{\"$cycle\": true}" : "{\"$cycle\":true}";
      return;
    }
    if (t.empty()) {
      out += "[]";  // keys exactly 1..0
    } else if (t.is_sequence()) {
      bool flat = true;
      for (const Value& x : t.sequence()) flat = flat && is_scalar(x);
      const std::size_t start = out.size();
      array(t, depth, flat);
      // A list of plain values that would make its line longer than a screen goes one value a
      // line, so that a diff of two dumps shows the value that changed.
      if (flat && pretty && line_width(start) > kLineWidth) {
        out.resize(start);
        array(t, depth, false);
      }
    } else {
      out.push_back('{');
      bool first = true;
      for (const auto& [k, x] : t.sorted_pairs()) {
        if (!first) out.push_back(',');
        first = false;
        newline(depth + 1);
        write_key(out, k);
        out += pretty ? ": " : ":";
        value(x, depth + 1);
      }
      newline(depth);
      out.push_back('}');
    }
    path.erase(&t);
  }
};

// A key as a message names it: escaped, so that the message stays one line.
std::string quoted_key(std::string_view k) {
  std::string out;
  write_json_string(out, k);
  return out;
}

// Builds values straight from the parser's events, so that duplicate keys can be refused
// (a DOM would silently keep the last one).
class Reader : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::optional<Value> result;
  std::string error;

  bool null() override { return put(Value()); }
  bool boolean(bool b) override { return put(Value(b)); }
  bool number_integer(number_integer_t n) override { return put(Value(static_cast<double>(n))); }
  bool number_unsigned(number_unsigned_t n) override { return put(Value(static_cast<double>(n))); }
  bool number_float(number_float_t d, const string_t&) override { return put(Value(d)); }
  bool string(string_t& s) override {
    if (!stack_.empty() && stack_.back().special) {
      Frame& f = stack_.back();
      f.special_arg = s;
      f.special_seen = true;
      return true;
    }
    return put(Value(s));
  }
  bool binary(binary_t&) override { return fail("binary values are not supported"); }
  bool start_object(std::size_t) override {
    if (stack_.size() >= kMaxDepth) return too_deep();
    stack_.push_back(Frame{Table::make(), false});
    return true;
  }
  bool key(string_t& k) override {
    Frame& f = stack_.back();
    if (f.special) return fail(quoted_key(f.special_name) + " must be the only member of its object");
    if (!k.empty() && k[0] == '$') {
      if (!f.keys.empty()) return fail(quoted_key(k) + " must be the only member of its object");
      if (k != "$num") return fail(quoted_key(k) + " names no readable value");
      f.special = true;
      f.special_name = k;
      return true;
    }
    Value key;
    if (!k.empty() && k[0] == '#') {
      std::string_view num(k);
      num.remove_prefix(1);
      if (num == "inf") {
        key = Value(INFINITY);
      } else if (num == "-inf") {
        key = Value(-INFINITY);
      } else {
        double d = 0;
        auto r = std::from_chars(num.data(), num.data() + num.size(), d);
        if (num.empty() || r.ec != std::errc() || r.ptr != num.data() + num.size() || std::isnan(d))
          return fail(quoted_key(k) + " is not a number key");
        key = Value(d);
      }
    } else if (!k.empty() && k[0] == '~') {
      key = Value(std::string_view(k).substr(1));
    } else {
      key = Value(k);
    }
    if (f.keys.count(k_of(key))) return fail("duplicate key " + quoted_key(k));
    f.keys.insert(k_of(key));
    f.key = key;
    return true;
  }
  bool end_object() override {
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    if (f.special) {
      if (!f.special_seen) return fail("\"$num\" takes \"inf\", \"-inf\" or \"nan\"");
      if (f.special_arg == "inf") return put(Value(INFINITY));
      if (f.special_arg == "-inf") return put(Value(-INFINITY));
      if (f.special_arg == "nan") return put(Value(NAN));
      return fail("\"$num\" takes \"inf\", \"-inf\" or \"nan\"");
    }
    return put(f.t);
  }
  bool start_array(std::size_t) override {
    if (stack_.size() >= kMaxDepth) return too_deep();
    stack_.push_back(Frame{Table::make(), true});
    return true;
  }
  bool end_array() override {
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    return put(f.t);
  }
  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
    return fail("malformed JSON at byte " + std::to_string(pos) + ": " + strip(ex.what()));
  }

 private:
  struct Frame {
    Frame(Value table, bool is_array) : t(std::move(table)), array(is_array) {}
    Value t;
    bool array;
    double index = 0;
    Value key;
    bool special = false;
    bool special_seen = false;
    std::string special_name;
    std::string special_arg;
    std::unordered_set<std::string> keys;
  };
  static std::string k_of(const Value& k) {
    if (k.is_string()) return "s" + std::string(k.str());
    std::string s = "n";
    write_number(s, k.number() == 0 ? 0.0 : k.number());  // -0 is the key 0
    return s;
  }
  static std::string strip(std::string s) {
    // nlohmann prefixes "[json.exception.parse_error.101] parse error at line 1, column 2: "
    if (auto p = s.find("]"); p != std::string::npos && s[0] == '[') s = s.substr(p + 2);
    return s;
  }
  // Values are freed, copied and written recursively; text nested deeper than any table is refused
  // so that hostile input cannot exhaust the stack.
  static constexpr std::size_t kMaxDepth = 200;
  bool too_deep() { return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels"); }

  bool fail(std::string msg) {
    if (error.empty()) error = std::move(msg);
    return false;
  }
  bool put(Value v) {
    if (stack_.empty()) {
      result = std::move(v);
      return true;
    }
    Frame& f = stack_.back();
    if (f.special) return fail("\"$num\" takes \"inf\", \"-inf\" or \"nan\"");
    if (f.array) {
      f.index += 1;
      f.t.set(Value(f.index), std::move(v));
    } else {
      f.t.set(f.key, std::move(v));
    }
    return true;
  }
  std::vector<Frame> stack_;
};

}  // namespace

void write_json(std::string& out, const Value& v, JsonStyle style) {
  Writer w{out, style.pretty, {}};
  w.value(v, 0);
}

std::string to_json(const Value& v, JsonStyle style) {
  std::string out;
  write_json(out, v, style);
  return out;
}

std::optional<Value> parse_json(std::string_view text, std::string* error) {
  Reader r;
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text, &r);
  } catch (const std::exception& e) {
    r.error = e.what();
  }
  if (!ok || !r.result) {
    if (error) *error = r.error.empty() ? "malformed JSON" : r.error;
    return std::nullopt;
  }
  return r.result;
}

}  // namespace gc
