#include "cli/common.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "core/keypath.h"

namespace gc::cli {

std::string read_file(const std::string& path, std::string_view what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + std::string(what) + " \"" + path + "\"");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) fail("cannot read " + std::string(what) + " \"" + path + "\"");
  return s.str();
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
    s += "\"" + items[i] + "\"";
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
  fail("world file \"" + world_file + "\": channel \"" + channel +
       "\" is listed by no area; known: " + quoted_list(known, ", "));
}

// Edits (insert, delete, replace, swap two neighbours) between two names, case aside.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  auto same = [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  };
  const std::size_t w = b.size() + 1;
  std::vector<std::size_t> d((a.size() + 1) * w);
  for (std::size_t i = 0; i <= a.size(); ++i) d[i * w] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t best = std::min(
          {d[(i - 1) * w + j] + 1, d[i * w + j - 1] + 1, d[(i - 1) * w + j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
        best = std::min(best, d[(i - 2) * w + j - 2] + 1);
      d[i * w + j] = best;
    }
  }
  return d[a.size() * w + b.size()];
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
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
  auto w = std::make_unique<ToolWorld>(read_file(world_file, "world file"));
  if (!w->ok()) fail("world file \"" + world_file + "\": " + w->error());
  check_channel(*w, world_file);
  return w;
}

std::vector<std::string> globals_of(const rt::Module& m) {
  if (m.kind != rt::ModuleKind::global_table && m.kind != rt::ModuleKind::global_function) return {};
  // The module assigns its globals into an environment of its own, which is then compared with a
  // bare one: what it added is what it defines.
  rt::Env bare;
  std::vector<std::string> out;
  try {
    rt::Env e;
    m.install(e);
    for (const auto& [k, v] : e.globals().table()->sorted_pairs())
      if (k.is_string() && bare.global(k.str()).is_nil()) out.emplace_back(k.str());
  } catch (...) {
    return {};
  }
  return out;
}

std::string did_you_mean(std::string_view wanted, const std::vector<std::string>& candidates) {
  if (wanted.empty()) return {};
  const std::string want = lower(wanted);
  // A name within a fifth of its length of edits (at least one), or one that holds the name asked
  // for (as written before in any case): scores count half edits.
  const std::size_t limit = std::max<std::size_t>(1, wanted.size() / 5);
  std::vector<std::pair<std::size_t, std::string>> close;
  for (const std::string& c : candidates) {
    if (c == wanted) continue;
    std::size_t score = 2 * edit_distance(wanted, c);
    if (score > 2 * limit) {
      if (wanted.size() >= 4 && c.find(wanted) != std::string::npos) {
        score = 2 * limit + 1;
      } else if (wanted.size() >= 4 && lower(c).find(want) != std::string::npos) {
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
        fail("\"" + name + "\" failed to load: " + e.what());
      }
    }
    if (found) fail("module \"" + name + "\" is not a loader");
    std::vector<std::string> paths;
    for (const rt::Module& m : w.tables().modules()) paths.emplace_back(m.path);
    fail("unknown module \"" + name + "\" (see `gamecfg list`)" + did_you_mean(name, paths));
  }
  if (const rt::Module* m = w.tables().find(name)) {
    if (std::string why = load_fault(w, name); !why.empty()) fail("\"" + name + "\" failed to load: " + why);
    if (m->kind != rt::ModuleKind::loader) {
      // A module that assigns a global of its own name (serverConfig) is dumped as that global.
      if (Value g = w.env().global(name); !g.is_nil()) return g;
      fail("\"" + name + "\" is a " + std::string(rt::kind_name(m->kind)) +
           " module, not a loader; its globals are named by their own names");
    }
    const Values* r = w.tables().results(name);
    if (!r) fail("\"" + name + "\" did not load");
    return one_or_list(*r);
  }
  Value g = w.env().global(name);
  if (!g.is_nil()) return g;
  std::string message = "unknown name \"" + name + "\" (see `gamecfg list`)" + did_you_mean(name, known_names(w));
  // The globals of a module that failed to load are missing too.
  for (const rt::Module& m : w.tables().modules())
    if (m.kind != rt::ModuleKind::loader)
      if (std::string why = load_fault(w, m.name); !why.empty())
        message += "; module \"" + std::string(m.name) + "\" failed to load: " + why;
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
        std::vector<std::string> keys;
        for (const auto& [k, v] : cur.table()->sorted_pairs())
          if (k.is_string()) keys.emplace_back(k.str());
        err += did_you_mean(key.str(), keys);
      }
      break;
    }
    cur = std::move(next);
  }
  fail(std::string(name) + ": " + err);
}

}  // namespace gc::cli
