#include "cli/common.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace gc::cli {

std::string read_file(const std::string& path, std::string_view what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + std::string(what) + " \"" + path + "\"");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) fail("cannot read " + std::string(what) + " \"" + path + "\"");
  return s.str();
}

std::unique_ptr<ToolWorld> load_world(const std::string& world_file) {
  if (world_file.empty()) return std::make_unique<ToolWorld>();
  auto w = std::make_unique<ToolWorld>(read_file(world_file, "world file"));
  if (!w->ok()) fail("world file \"" + world_file + "\": " + w->error());
  return w;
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

Value one_or_list(const Values& r) {
  if (r.size() == 1) return r.first();
  Value all = Table::make(r.size());
  for (const Value& x : r) all.table()->push(x);
  return all;
}

}  // namespace

Value named(cfg::World& w, const std::string& name, std::string_view hint) {
  // A module path names that module's own tables, even where another module of the same global
  // name is the one in force.
  if (name.find('/') != std::string::npos) {
    for (const rt::Module& m : w.tables().modules()) {
      if (m.path != name) continue;
      if (m.kind != rt::ModuleKind::loader) fail("module \"" + name + "\" is not a loader");
      try {
        return one_or_list(m.load());
      } catch (const std::exception& e) {
        fail("\"" + name + "\" failed to load: " + e.what());
      }
    }
    fail("unknown module \"" + name + "\" (see `gamecfg list`)");
  }
  if (const rt::Module* m = w.tables().find(name)) {
    if (m->kind != rt::ModuleKind::loader) {
      // A module that assigns a global of its own name (serverConfig) is dumped as that global.
      if (Value g = w.env().global(name); !g.is_nil()) return g;
      fail("\"" + name + "\" is a " + std::string(rt::kind_name(m->kind)) +
           " module, not a loader; its globals are named by their own names");
    }
    const Values* r = w.tables().results(name);
    if (!r) {
      for (const rt::LoadFault& f : w.tables().faults())
        if (f.module == name) fail("\"" + name + "\" failed to load: " + f.what);
      fail("\"" + name + "\" did not load");
    }
    return one_or_list(*r);
  }
  Value g = w.env().global(name);
  if (g.is_nil()) fail("unknown name \"" + name + "\" (see `gamecfg list`)" + std::string(hint));
  return g;
}

}  // namespace gc::cli
