#include "cli/common.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <system_error>

#include "core/json.h"
#include "core/keypath.h"

namespace gc::cli {

std::string quote(std::string_view text) {
  std::string out;
  write_json_string(out, text);
  return out;
}

void print_error(std::string_view message) {
  // Every echoed input is quoted where the message is made; a control character that still comes
  // through (from a message made elsewhere) is escaped here, so that an error is one line.
  std::string line = "gamecfg: ";
  for (char c : message) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      static const char hex[] = "0123456789abcdef";
      line += "\\u00";
      line.push_back(hex[u >> 4]);
      line.push_back(hex[u & 15]);
    } else {
      line.push_back(c);
    }
  }
  line.push_back('\n');
  std::cerr << line << std::flush;
}

namespace {
int write_errno = 0;  // why standard output first failed to take a write

void note_write_failure() {
  if (std::cout.fail() && write_errno == 0) write_errno = errno;
}
}  // namespace

void print_text(std::string text) {
  if (text.empty() || text.back() != '\n') text.push_back('\n');  // one line end, as every command ends
  errno = 0;
  std::cout << text << std::flush;
  note_write_failure();
}

void print(const Value& v) {
  std::string out;
  write_json(out, v);
  print_text(std::move(out));
}

int finish_output(int code) {
  // A write that failed unseen (the parser's help flushes on its own) left its errno.
  if (!std::cout.fail()) {
    errno = 0;
    std::cout.flush();
  }
  note_write_failure();
  if (!std::cout.fail()) return code;
  const int why = write_errno;
  print_error(std::string("cannot write the output to standard output") +
              (why ? ": " + std::string(std::strerror(why)) : ""));
  return 1;
}

std::string read_file(const std::string& path, std::string_view what, std::size_t limit) {
  const std::string name = std::string(what) + " " + quote(path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("cannot read " + name + ": " + std::strerror(errno));
  std::string text;
  std::string why;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) why = std::strerror(EISDIR);
  // Read in pieces up to one byte past the limit: a pipe or a device has no size to ask for first.
  char buf[65536];
  while (why.empty()) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) why = std::strerror(errno);
    if (got <= 0) break;
    text.append(buf, static_cast<std::size_t>(got));
    if (text.size() > limit) why = "larger than " + std::to_string(limit >> 20) + " MiB, the most it may hold";
  }
  ::close(fd);
  if (!why.empty()) fail("cannot read " + name + ": " + why);
  return text;
}

std::string examples(std::initializer_list<const char*> lines, const char* header) {
  std::string s = header;
  for (const char* l : lines) s += std::string("\n  ") + l;
  return s + "\n";
}

void add_world_options(CLI::App& cmd, std::string& world_file, std::string& res_dir) {
  // An empty path names no file; taken for "no world" it would silently drop the world asked for.
  cmd.add_option("--world", world_file, "JSON world file configuring the stand-in runtime (examples/world.json)")
      ->check([](const std::string& s) { return s.empty() ? std::string("an empty path names no file") : ""; });
  cmd.add_option(
      "--res", res_dir,
      "descriptor root (default: the installed descriptors, or the source tree's config/local_res/gui from a build)");
}

std::string default_res_dir() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "config/local_res/gui";  // no way to know where we are: the working folder's
  fs::path dir = exe.parent_path();
  fs::path installed = dir / GAMECFG_RES_INSTALLED;
  if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
  return (dir / GAMECFG_RES_SOURCE).lexically_normal().string();
}

namespace {

std::string quoted_list(const std::vector<std::string>& items, std::string_view last_joint) {
  std::string s;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) s += i + 1 == items.size() ? std::string(last_joint) : ", ";
    s += quote(items[i]);
  }
  return s;
}

// A channel that no area lists would silently fall back to the default entries of every table.
void check_channel(cfg::World& w, const std::string& world_file) {
  const std::string& channel = w.env().channel();
  if (channel == "default") return;
  std::vector<std::string> known;
  if (const Values* r = w.tables().results("TableAuto_LoadchannelToArea"))
    for (const Value& area : r->first().table()->sequence())
      if (const Table* list = area.get("channels").table())
        for (const Value& c : list->sequence())
          if (c.is_string()) known.emplace_back(c.str());
  if (std::find(known.begin(), known.end(), channel) != known.end()) return;
  fail("world file " + quote(world_file) + ": channel " + quote(channel) +
       " is listed by no area; known: " + quoted_list(known, ", "));
}

bool same_letter(char x, char y) {
  return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
}

// Edits (insert, delete, replace, swap two neighbours) between two names, case aside, when they are
// at most `limit`; else limit + 1. Names whose lengths differ by more cannot be that close, and only
// the cells within `limit` of the diagonal can be, so the work is the length times the limit.
std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t far = limit + 1;
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit) return far;
  // Three rows (the swap reads two back), each as wide as b; a cell off the band holds `far`.
  std::vector<std::size_t> rows(3 * (b.size() + 1), far);
  auto row = [&](std::size_t i) { return rows.data() + (i % 3) * (b.size() + 1); };
  for (std::size_t j = 0; j <= std::min(b.size(), limit); ++j) row(0)[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t* d = row(i);
    const std::size_t* up = row(i - 1);
    const std::size_t* up2 = row(i - 2 + 3);
    const std::size_t lo = i > limit ? i - limit : 0;
    const std::size_t hi = std::min(b.size(), i + limit);
    if (lo > 0) d[lo - 1] = far;
    if (hi < b.size()) d[hi + 1] = far;
    std::size_t best_in_row = far;
    for (std::size_t j = lo; j <= hi; ++j) {
      std::size_t best =
          j == 0 ? i : std::min({up[j] + 1, d[j - 1] + 1, up[j - 1] + (same_letter(a[i - 1], b[j - 1]) ? 0 : 1)});
      if (i > 1 && j > 1 && same_letter(a[i - 1], b[j - 2]) && same_letter(a[i - 2], b[j - 1]))
        best = std::min(best, up2[j - 2] + 1);
      d[j] = std::min(best, far);
      best_in_row = std::min(best_in_row, d[j]);
    }
    if (best_in_row > limit) return far;  // every later row only grows
  }
  return row(a.size())[b.size()];
}

// Whether `text` holds `part`, case aside (`part` short: see did_you_mean).
bool holds_letters(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < part.size() && same_letter(text[i + k], part[k])) ++k;
    if (k == part.size()) return true;
  }
  return false;
}

Value one_or_list(const Values& r) {
  if (r.size() == 1) return r.first();
  Value all = Table::make(r.size());
  for (const Value& x : r) all.table()->push(x);
  return all;
}

std::string load_fault(cfg::World& w, std::string_view module) {
  for (const rt::LoadFault& f : w.tables().faults())
    if (f.module == module) return f.what;
  return {};
}

// Every name the tool answers to: module names and paths, the globals modules assign, and the
// environment's own globals.
std::vector<std::string> known_names(cfg::World& w) {
  std::set<std::string> names;
  for (const rt::Module& m : w.tables().modules()) {
    names.emplace(m.name);
    names.emplace(m.path);
  }
  for (const auto& [k, v] : w.env().globals().table()->sorted_pairs())
    if (k.is_string()) names.emplace(k.str());
  return {names.begin(), names.end()};
}

}  // namespace

std::unique_ptr<ToolWorld> load_world(const std::string& world_file) {
  if (world_file.empty()) return std::make_unique<ToolWorld>();
  auto w = std::make_unique<ToolWorld>(read_file(world_file, "world file", kMaxWorldFile));
  if (!w->ok()) fail("world file " + quote(world_file) + ": " + w->error());
  check_channel(*w, world_file);
  return w;
}

std::vector<std::string> globals_of(const rt::Module& m) {
  if (m.kind == rt::ModuleKind::loader || m.kind == rt::ModuleKind::chunk) return {};
  // The module assigns its globals into an environment of its own, which is then compared with a
  // bare one: what it added is what it defines.
  auto assigned = [&m]() -> std::optional<std::vector<std::string>> {
    try {
      rt::Env bare, e;
      m.install(e);
      std::vector<std::string> out;
      for (const auto& [k, v] : e.globals().table()->sorted_pairs())
        if (k.is_string() && bare.global(k.str()).is_nil()) out.emplace_back(k.str());
      return out;
    } catch (...) {
      return std::nullopt;
    }
  };
  if (auto names = assigned()) return *names;
  // A module fails to install on a malformed deployment setting: what it assigns is seen with the
  // settings at their defaults (the tool runs on one thread; they are put back at once).
  std::vector<std::pair<std::string, std::string>> settings;
  for (char** e = environ; *e; ++e)
    if (std::string_view v = *e; v.starts_with("GAMECFG_") && v.find('=') != std::string_view::npos)
      settings.emplace_back(v.substr(0, v.find('=')), v.substr(v.find('=') + 1));
  for (const auto& [name, value] : settings) ::unsetenv(name.c_str());
  std::optional<std::vector<std::string>> names = assigned();
  for (const auto& [name, value] : settings) ::setenv(name.c_str(), value.c_str(), 1);
  return names.value_or(std::vector<std::string>{});
}

std::string did_you_mean(std::string_view wanted, const std::vector<std::string>& candidates) {
  if (wanted.empty()) return {};
  // A name within a fifth of its length of edits (at least one, at most kMostEdits: more is no typo),
  // or one that holds the name asked for (as written before in any case): scores count half edits.
  // A name that holds a longer one is no typo of it either, so that every candidate costs at most
  // its length times a small bound.
  constexpr std::size_t kMostEdits = 10, kLongestPart = 64;
  const std::size_t limit = std::clamp<std::size_t>(wanted.size() / 5, 1, kMostEdits);
  const bool part = wanted.size() >= 4 && wanted.size() <= kLongestPart;
  std::vector<std::pair<std::size_t, std::string>> close;
  std::set<std::string_view> seen;  // a name offered twice is named once
  for (const std::string& c : candidates) {
    if (c == wanted || !seen.insert(c).second) continue;
    std::size_t score = 2 * edit_distance(wanted, c, limit);
    if (score > 2 * limit) {
      if (part && c.find(wanted) != std::string::npos) {
        score = 2 * limit + 1;
      } else if (part && holds_letters(c, wanted)) {
        score = 2 * limit + 2;
      } else {
        continue;
      }
    }
    close.emplace_back(score, c);
  }
  std::stable_sort(close.begin(), close.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.size() < b.second.size();
  });
  if (close.size() > 3) close.resize(3);
  if (close.empty()) return {};
  std::vector<std::string> names;
  for (auto& [d, c] : close) names.push_back(std::move(c));
  return "; did you mean " + quoted_list(names, " or ") + "?";
}

Value named(cfg::World& w, const std::string& name, std::string_view hint) {
  // A module path names that module's own tables, even where another module of the same global
  // name is the one in force.
  if (name.find('/') != std::string::npos) {
    // A module may register a loader beside global functions of its own; the path names the loader.
    bool found = false;
    for (const rt::Module& m : w.tables().modules()) {
      if (m.path != name) continue;
      found = true;
      if (m.kind != rt::ModuleKind::loader) continue;
      try {
        return one_or_list(m.load());
      } catch (const std::exception& e) {
        fail(quote(name) + " failed to load: " + e.what());
      }
    }
    if (found) fail("module " + quote(name) + " is not a loader");
    std::vector<std::string> paths;
    for (const rt::Module& m : w.tables().modules()) paths.emplace_back(m.path);
    fail("unknown module " + quote(name) + " (see `gamecfg list`)" + did_you_mean(name, paths));
  }
  if (const rt::Module* m = w.tables().find(name)) {
    if (std::string why = load_fault(w, name); !why.empty()) fail(quote(name) + " failed to load: " + why);
    if (m->kind != rt::ModuleKind::loader) {
      // A module that assigns a global of its own name (serverConfig) is dumped as that global.
      if (Value g = w.env().global(name); !g.is_nil()) return g;
      fail(quote(name) + " is a " + std::string(rt::kind_name(m->kind)) +
           " module, not a loader; its globals are named by their own names");
    }
    const Values* r = w.tables().results(name);
    if (!r) fail(quote(name) + " did not load");
    return one_or_list(*r);
  }
  Value g = w.env().global(name);
  if (!g.is_nil()) return g;
  // The globals of a module that failed to load are missing too.
  std::string failed;
  for (const rt::Module& m : w.tables().modules()) {
    const std::string why = m.kind == rt::ModuleKind::loader ? "" : load_fault(w, m.name);
    if (why.empty()) continue;
    const std::vector<std::string> globals = globals_of(m);
    if (std::find(globals.begin(), globals.end(), name) != globals.end())
      fail(quote(name) + " failed to load: its module " + quote(m.name) + " (" + std::string(m.path) +
           ") failed: " + why);
    failed += "; module " + quote(m.name) + " failed to load: " + why;
  }
  std::string message =
      "unknown name " + quote(name) + " (see `gamecfg list`)" + did_you_mean(name, known_names(w)) + failed;
  fail(message + std::string(hint));
}

KeyPath keypath(const std::string& text) {
  std::string err;
  auto p = parse_keypath(text, &err);
  if (!p) usage_error(err);
  return *p;
}

Value at_path(const Value& root, const std::string& path, std::string_view name) {
  return at_path(root, keypath(path), name);
}

Value at_path(const Value& root, const KeyPath& path, std::string_view name) {
  std::string err;
  if (auto v = walk(root, path, &err)) return *v;
  // Name the keys closest to the first one missing, from the table that lacks it.
  Value cur = root;
  for (const KeySegment& seg : path) {
    Value next = step(cur, seg);
    if (next.is_nil()) {
      if (const Value& key = seg.key; key.is_string() && cur.is_table()) {
        // Keys are offered as a key path writes them (a key with dots in its quotes).
        std::vector<std::string> keys;
        for (const auto& [k, v] : cur.table()->sorted_pairs())
          if (k.is_string()) keys.emplace_back(keypath_segment(k));
        err += did_you_mean(keypath_segment(key), keys);
      }
      break;
    }
    cur = std::move(next);
  }
  fail(std::string(name) + ": " + err);
}

}  // namespace gc::cli
