#include "cli/tool.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "cli/checks.h"
#include "cli/common.h"
#include "config/registry.h"
#include "core/build.h"
#include "config/world.h"
#include "core/json.h"
#include "core/keypath.h"

namespace gc::cli {

namespace {

struct Options {
  std::string world_file;
  std::string res_dir = default_res_dir();
};

std::unique_ptr<ToolWorld> make_world(const Options& o) { return load_world(o.world_file); }

std::vector<Value> keypath(const std::string& text) {
  std::string err;
  auto p = parse_keypath(text, &err);
  if (!p) fail(err);
  return *p;
}

Value at(const Value& root, const std::vector<Value>& path, std::string_view name) {
  std::string err;
  auto v = walk(root, path, &err);
  if (!v) fail(std::string(name) + ": " + err);
  return *v;
}

void print(const Value& v) {
  std::string out;
  write_json(out, v);
  out.push_back('\n');
  std::cout << out;
}

int cmd_list(const Options& o) {
  if (!o.world_file.empty()) make_world(o);  // a named world must still be readable
  Value out = Table::make();
  for (const rt::Module& m : cfg::registry()) {
    out.table()->push(rec({{"name", m.name},
                           {"module", m.path},
                           {"side", rt::side_name(m.side)},
                           {"kind", rt::kind_name(m.kind)}}));
  }
  for (const std::string& d : descriptor_paths(o.res_dir))
    out.table()->push(rec({{"name", d}, {"module", d}, {"side", "client"}, {"kind", "descriptor"}}));
  print(out);
  return 0;
}

int cmd_dump(const Options& o, const std::string& name, const std::string& path) {
  auto w = make_world(o);
  print(at(named(*w, name), keypath(path), name));
  return 0;
}

Value argument(rt::StandInWorld& w, const std::string& text, std::size_t index, const Value& self) {
  if (text == "@self") return self;
  if (text.rfind("@world", 0) == 0) {
    std::string rest = text.substr(6);
    if (!rest.empty() && rest[0] != '.') fail("argument " + std::to_string(index) + ": expected @world.PATH");
    return at(w.standin().root(), keypath(rest.empty() ? "" : rest.substr(1)), "@world");
  }
  std::string err;
  auto v = parse_json(text, &err);
  if (!v) fail("argument " + std::to_string(index) + " (" + text + "): " + err + " (a string argument is written \"\\\"text\\\"\")");
  return *v;
}

int cmd_call(const Options& o, const std::string& name, const std::string& path, const std::vector<std::string>& args) {
  auto w = make_world(o);
  Value root = named(*w, name);
  std::vector<Value> kp = keypath(path);
  if (kp.empty()) fail("call needs the key path of a function");
  Value fnv = at(root, kp, name);
  if (!fnv.is_function()) fail(name + ": \"" + path + "\" is a " + std::string(kind_name(fnv.kind())) + ", not a function");
  std::vector<Value> parent_path(kp.begin(), kp.end() - 1);
  Value self = at(root, parent_path, name);
  std::vector<Value> argv;
  for (std::size_t i = 0; i < args.size(); ++i) argv.push_back(argument(*w, args[i], i + 1, self));
  w->standin().clear_calls();
  w->env().log().clear();
  Values results = fnv.call(argv);
  Value res = Table::make(results.size());
  for (std::size_t i = 0; i < results.size(); ++i) res.set(Value(static_cast<double>(i + 1)), results[i]);
  Value out = rec({{"results", res}, {"calls", w->standin().calls_value()}});
  if (!w->env().log().entries().empty()) {
    Value log = Table::make();
    for (const std::string& e : w->env().log().entries()) log.table()->push(Value(e));
    out.set("errors", log);
  }
  print(out);
  return 0;
}

int cmd_run(const Options& o, const std::string& name) {
  auto w = make_world(o);
  const rt::Module* m = w->tables().find(name);
  if (!m) fail("unknown chunk \"" + name + "\" (see `gamecfg list`)");
  if (m->kind != rt::ModuleKind::chunk) fail("\"" + name + "\" is a " + std::string(rt::kind_name(m->kind)) + ", not a chunk");
  w->standin().clear_calls();
  m->install(w->env());
  print(rec({{"calls", w->standin().calls_value()}}));
  return 0;
}

int cmd_check(const Options& o) {
  auto w = make_world(o);
  Value faults = Table::make();
  for (const rt::LoadFault& f : w->tables().faults())
    faults.table()->push(rec({{"module", f.module}, {"fault", f.what}}));
  std::size_t loaded = 0;
  for (const rt::Module& m : w->tables().modules())
    if (m.kind == rt::ModuleKind::loader && w->tables().results(m.name)) ++loaded;
  CheckReport extra = run_checks(*w, o.res_dir);
  for (const auto& [where, what] : extra.faults) faults.table()->push(rec({{"module", where}, {"fault", what}}));
  Value summary = rec({{"modules", static_cast<double>(w->tables().modules().size())},
                       {"loaders_loaded", static_cast<double>(loaded)},
                       {"descriptors", static_cast<double>(extra.descriptors)},
                       {"schedule_expressions", static_cast<double>(extra.expressions)},
                       {"faults", faults}});
  print(summary);
  return faults.table()->empty() ? 0 : 1;
}

}  // namespace

int run(int argc, char** argv) {
  CLI::App app{"gamecfg: load, inspect and exercise the game's rule tables and layout descriptors.\n"
               "Output is JSON on standard output; errors go to standard error with a non-zero exit."};
  app.require_subcommand(1);
  Options o;
  app.add_option("--world", o.world_file, "JSON world file configuring the stand-in runtime");
  app.add_option("--res", o.res_dir, "descriptor root (default: the installed descriptors, or the source tree's config/local_res/gui from a build)");

  std::string name, path;
  std::vector<std::string> args;
  std::function<int()> action;

  auto* list = app.add_subcommand("list", "Every registered loader, global table, function, chunk and descriptor");
  list->callback([&] { action = [&] { return cmd_list(o); }; });

  auto* dump = app.add_subcommand("dump", "Print a loaded table (or the value at KEYPATH inside it) as JSON");
  dump->add_option("NAME", name, "a loader or a global (g_macro, gstr_ui_text, ...)")->required();
  dump->add_option("KEYPATH", path, "dot-separated keys; whole numbers name number keys");
  dump->callback([&] { action = [&] { return cmd_dump(o, name, path); }; });

  auto* call = app.add_subcommand("call", "Call the embedded function at KEYPATH with JSON arguments");
  call->add_option("NAME", name, "a loader or a global")->required();
  call->add_option("KEYPATH", path, "key path of the function")->required();
  call->add_option("ARG", args, "JSON values, @self (the table holding the function) or @world.PATH (g_global.PATH)");
  call->callback([&] { action = [&] { return cmd_call(o, name, path, args); }; });

  auto* runc = app.add_subcommand("run", "Run a hot-fix chunk against the stand-in runtime and print its calls");
  runc->add_option("CHUNK", name, "the chunk's name")->required();
  runc->callback([&] { action = [&] { return cmd_run(o, name); }; });

  auto* check = app.add_subcommand("check", "Load every module and descriptor, validate them, print a summary");
  check->callback([&] { action = [&] { return cmd_check(o); }; });

  add_commands(app, o.world_file, o.res_dir, action);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Usage errors are one line, like every other error; --help says the rest.
    std::cerr << "gamecfg: " << e.what() << " (see gamecfg --help)\n";
    return 2;
  }
  try {
    return action ? action() : 0;
  } catch (const Failure& f) {
    std::cerr << "gamecfg: " << f.message << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "gamecfg: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace gc::cli
