/*
 * Turns a gamecfg command line into one answer on standard output and an exit code. Parsing only
 * stores the chosen command's body in `action`, which runs once the whole line has been read, so
 * an option counts wherever it stands. Each body that needs tables loads a world of its own, looks
 * its values up there and prints a JSON value. Errors raised on the way travel up to
 * parse_and_run, which prints a line for them and picks the code. When the parser itself refuses
 * the line, the raw arguments are gone over again to name the word at fault.
 */
#include "cli/tool.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "cli/checks.h"
#include "cli/common.h"
#include "config/registry.h"
#include "config/world.h"
#include "core/bind.h"
#include "core/build.h"
#include "core/json.h"
#include "core/keypath.h"

namespace gc::cli {

namespace {

// What the global options fill in. world_file starts empty and goes to load_world as it stands,
// while res_dir starts at the default directory, so commands that read descriptors also work
// without the option.
struct Options {
  std::string world_file;
  std::string res_dir = default_res_dir();
};

// Each call loads afresh and the caller owns the result, so nothing one command does to its world
// can reach another.
std::unique_ptr<ToolWorld> make_world(const Options& o) { return load_world(o.world_file); }

// Works in three passes over one output list: the registry's entries, then the environment's
// globals not yet listed, then the descriptor paths under res_dir. The world is needed only for
// the second pass.
int cmd_list(const Options& o) {
  const auto w = make_world(o);
  struct Entry {
    std::string name;
    // Points into the registry, so the registry's elements have to outlive the list.
    const rt::Module* module;
  };
  // A global-table or global-function module is listed once for each global it assigns.
  std::vector<Entry> entries;
  for (const rt::Module& m : cfg::registry()) {
    std::vector<std::string> names = globals_of(m);
    // A module whose own name is not among the globals it assigns still gets a row under that
    // name, ahead of the others. One whose name is among them is not listed twice.
    if (std::find(names.begin(), names.end(), m.name) == names.end()) names.insert(names.begin(), std::string(m.name));
    for (std::string& n : names) entries.push_back({std::move(n), &m});
  }
  // Counted over the complete list before any row is written, because the first of two rows with
  // one name must already know about the second.
  std::map<std::string, int> defined;
  for (const Entry& e : entries) ++defined[e.name];
  Value out = Table::make();
  for (const Entry& e : entries) {
    const rt::Module& m = *e.module;
    Value row =
        rec({{"name", e.name}, {"module", m.path}, {"side", rt::side_name(m.side)}, {"kind", rt::kind_name(m.kind)}});
    // Where two modules define one name, the one loaded last is in force.
    if (defined[e.name] > 1) {
      // The loop has no break on purpose: the last match in registry order wins. With two entries
      // named X, the first row gets in_force false and the second true.
      const Entry* last = nullptr;
      for (const Entry& x : entries)
        if (x.name == e.name) last = &x;
      // Compares addresses, not names, so `entries` must not grow or be reordered once rows are
      // being built.
      row.set("in_force", last == &e);
    }
    out.table()->push(row);
  }
  // The environment's own globals (g_macro, valueIDList, g_global, ...), which dump answers to as well.
  std::set<std::string> listed;
  // A set of the names already printed keeps a global assigned by a registered module from
  // appearing a second time as a runtime one.
  for (const Entry& e : entries) listed.insert(e.name);
  for (const auto& [k, v] : w->env().globals().table()->sorted_pairs())
    if (k.is_string() && !listed.count(std::string(k.str())))
      out.table()->push(rec({{"name", k},
                             {"module", "runtime"},
                             {"side", "common"},
                             {"kind", "global " + std::string(kind_name(v.kind()))}}));
  for (const std::string& d : descriptor_paths(o.res_dir))
    out.table()->push(rec({{"name", d}, {"module", d}, {"side", "client"}, {"kind", "descriptor"}}));
  print(out);
  return 0;
}

// An empty path leaves the walk at the value `name` stands for, so the whole table is printed.
int cmd_dump(const Options& o, const std::string& name, const std::string& path) {
  auto w = make_world(o);
  print(at_path(named(*w, name), path, name));
  return 0;
}

// Turns one ARG word into a value; `index` is 1-based and serves the messages only. The two @
// forms are compared before JSON parsing. To pass the text @self itself, write it as a JSON
// string: its leading quote keeps it from matching here.
Value argument(rt::StandInWorld& w, const std::string& text, std::size_t index, const std::optional<Value>& self) {
  if (text == "@self") {
    if (!self)
      usage_error("argument " + std::to_string(index) +
                  ": @self names the table holding the function; a global function has none");
    return *self;
  }
  // A prefix test. "@world" alone gives the root, "@world.m_role" leaves ".m_role" and so walks
  // the path "m_role", and "@worlds" is refused because the next character is not a dot.
  if (text.rfind("@world", 0) == 0) {
    std::string rest = text.substr(6);
    if (!rest.empty() && rest[0] != '.') usage_error("argument " + std::to_string(index) + ": expected @world.PATH");
    return at_path(w.standin().root(), rest.empty() ? "" : rest.substr(1), "@world");
  }
  std::string err;
  // A bare word such as abc is not JSON and ends up in the message below, which therefore shows
  // how to quote a string.
  auto v = parse_json(text, &err);
  if (!v)
    usage_error("argument " + std::to_string(index) + " (" + quote(text) + "): " + err +
                " (a string argument is written \"\\\"text\\\"\")");
  return *v;
}

// Why a typed function refused its arguments: the first that does not fit and what it takes.
std::string misfit_message(const Value& f, const std::string& where, std::span<const Value> args) {
  // A function without type information has nothing to compare with, so the result is empty, just
  // as when every argument fits.
  const bind_detail::Typed* t = typed(f);
  if (!t) return {};
  // A 0-based index that must lie within parameters(), since it picks the expected type at the
  // end; the message shows it plus one.
  const std::optional<std::size_t> bad = t->misfit(args);
  if (!bad) return {};
  const std::vector<std::string> params = t->parameters();
  std::string sig = where + "(";
  for (std::size_t i = 0; i < params.size(); ++i) sig += (i ? ", " : "") + params[i];
  sig += ")";
  // Stands when the index lies past the arguments given: one argument for a function of two gives
  // index 1 and "argument 2 is missing". An explicit nil is told apart from that.
  std::string got = "missing";
  if (*bad < args.size() && args[*bad].is_nil()) {
    got = "nil";
  } else if (*bad < args.size()) {
    const Value& a = args[*bad];
    got = "a " + std::string(kind_name(a.kind()));
    // Only numbers and strings are shown by value; a table could be long, and the message has to
    // stay on one line.
    if (a.is_number() || a.is_string()) got += " (" + to_json(a) + ")";
  }
  return sig + ": argument " + std::to_string(*bad + 1) + " is " + got + ", expected " + params[*bad];
}

// Resolves the function first, then the arguments, then calls it. `rest` holds the words after
// NAME: for a global function all of them are arguments, otherwise the first is the key path, and
// first_arg marks where the arguments begin.
int cmd_call(const Options& o, const std::string& name, const std::vector<std::string>& rest) {
  auto w = make_world(o);
  Value root = named(*w, name);
  // A global function is called by its name alone; anything else needs the key path of one.
  Value fnv = root;
  std::string where = name;
  // Stays empty for a global function, which is what makes @self an error there.
  std::optional<Value> self;
  std::size_t first_arg = 0;
  if (!root.is_function()) {
    if (rest.empty())
      usage_error("call needs the key path of a function inside " + quote(name) +
                  " (or the name of a global function)");
    const KeyPath kp = keypath(rest.front());
    // The steps below rely on usage_error not returning: kp.end() - 1 would be out of range for an
    // empty path.
    if (kp.empty()) usage_error("call needs the key path of a function");
    fnv = at_path(root, kp, name);
    if (!fnv.is_function())
      fail(name + ": " + quote(rest.front()) + " is a " + std::string(kind_name(fnv.kind())) + ", not a function");
    // The path without its last key names the table that holds the function: for
    // hurt_formulas.default, @self is hurt_formulas. With a single key it is the root.
    self = at_path(root, KeyPath(kp.begin(), kp.end() - 1), name);
    where = name + "." + rest.front();
    first_arg = 1;
  }
  std::vector<Value> argv;
  // Numbers the arguments from 1 whether or not a key path came before them: with first_arg 1,
  // rest[1] is argument 1.
  for (std::size_t i = first_arg; i < rest.size(); ++i) argv.push_back(argument(*w, rest[i], i + 1 - first_arg, self));
  // Calls and log entries left from loading the world or resolving arguments would otherwise be
  // reported as this function's own.
  w->standin().clear_calls();
  w->env().log().clear();
  // Worked out before the call, on the arguments as they were given. It only explains: the call is
  // made even when something does not fit.
  const std::string misfit = misfit_message(fnv, where, argv);
  Values results = fnv.call(argv);
  Value res = Table::make(results.size());
  // Results are stored under number keys from 1, each at its own position.
  for (std::size_t i = 0; i < results.size(); ++i) res.set(Value(static_cast<double>(i + 1)), results[i]);
  Value out = rec({{"results", res}, {"calls", w->standin().calls_value()}});
  Value log = Table::make();
  for (const std::string& e : w->env().log().entries()) log.table()->push(Value(e));
  // Comes last in "errors", after what the guards logged, although standard error puts it first.
  if (!misfit.empty()) log.table()->push(Value(misfit));
  if (!log.table()->empty()) out.set("errors", log);
  print(out);
  // Standard error carries one line however many there are: the misfit argument, else the first
  // guard's text, and how many more "errors" holds.
  if (const std::size_t n = log.table()->length(); n > 0) {
    // The count covers the misfit too: two guard entries and a misfit make n 3, so the line is the
    // misfit followed by "(and 2 more in "errors")".
    const std::string first = misfit.empty() ? std::string(log.get(1).str()) : misfit;
    print_error(first + (n > 1 ? " (and " + std::to_string(n - 1) + " more in \"errors\")" : ""));
  }
  return 0;
}

// Runs only modules of kind chunk. Another module's name is refused with its kind, and an unknown
// name gets a suggestion drawn from the chunks alone.
int cmd_run(const Options& o, const std::string& name) {
  auto w = make_world(o);
  const rt::Module* m = w->tables().find(name);
  if (!m) {
    std::vector<std::string> chunks;
    for (const rt::Module& x : w->tables().modules())
      if (x.kind == rt::ModuleKind::chunk) chunks.emplace_back(x.name);
    fail("unknown chunk " + quote(name) + " (see `gamecfg list`)" + did_you_mean(name, chunks));
  }
  if (m->kind != rt::ModuleKind::chunk)
    fail(quote(name) + " is a " + std::string(rt::kind_name(m->kind)) + ", not a chunk");
  // Must come before install, so that the output holds only the calls the chunk itself makes.
  w->standin().clear_calls();
  // Installing a chunk is what executes it.
  m->install(w->env());
  print(rec({{"calls", w->standin().calls_value()}}));
  return 0;
}

// Collects faults from three sources into `found`: loading, the table checks and the descriptor
// checks. A fault does not stop the run; the summary is printed in any case and the exit code is 1
// when at least one was found.
int cmd_check(const Options& o) {
  std::vector<CheckFault> found;
  std::size_t modules = 0, loaded = 0, expressions = 0;
  {
    // The tables are done with once their faults are taken: the descriptors are checked without
    // them, so that a check never holds both.
    auto w = make_world(o);
    for (const rt::LoadFault& f : w->tables().faults()) {
      // A fault can name a module that find does not know; its name then stands in for the path.
      const rt::Module* m = w->tables().find(f.module);
      found.push_back({m ? std::string(m->path) : f.module, "", "load", f.what});
    }
    modules = w->tables().modules().size();
    // Counts only loaders that have results, so a loader that failed lowers loaders_loaded but not
    // modules.
    for (const rt::Module& m : w->tables().modules())
      if (m.kind == rt::ModuleKind::loader && w->tables().results(m.name)) ++loaded;
    expressions = check_tables(*w, found);
  }
  const std::size_t descriptors = check_descriptors(o.res_dir, found);
  Value faults = Table::make();
  for (const CheckFault& f : found) {
    Value row = rec({{"file", f.file}, {"rule", f.rule}, {"message", f.message}});
    if (!f.element.empty()) row.set("element", f.element);
    faults.table()->push(row);
  }
  Value summary = rec({{"modules", static_cast<double>(modules)},
                       {"loaders_loaded", static_cast<double>(loaded)},
                       {"descriptors", static_cast<double>(descriptors)},
                       {"schedule_expressions", static_cast<double>(expressions)},
                       {"faults", faults}});
  print(summary);
  return faults.table()->empty() ? 0 : 1;
}

// Every option a command takes, as written on the command line, the tool's own among them.
std::vector<std::string> option_names(const CLI::App& cmd, const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* a : {&cmd, &app})
    for (const CLI::Option* opt : a->get_options({})) {
      // CLI11 keeps names without their dashes; they are put back so that suggestions read as
      // typed.
      for (const std::string& n : opt->get_lnames()) names.push_back("--" + n);
      for (const std::string& n : opt->get_snames()) names.push_back("-" + n);
    }
  return names;
}

// The first word of a command line that names no command or option, said with the closest known
// ones; empty when every word is known, and the parser's own message says what is wrong. A word that
// starts with '-' and a digit is a number (a key path's "-1"); `call` takes any other word but
// "--..." as an argument.
std::string unknown_word(CLI::App& app, int argc, char** argv) {
  // The command whose options apply: the tool itself until a word names a subcommand.
  CLI::App* at = &app;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // What follows a bare "--" is positional, so no later word can be an unknown option.
    if (word == "--") break;
    // "-5" fails the digit test and "-" alone the length test, so neither is an option. After
    // `call`, "-x" is passed over as an argument while "--x" is still looked up.
    const bool option = word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1])) &&
                        (at->get_name() != "call" || word[1] == '-');
    if (option) {
      // Cuts off an attached value: "--world=w.json" is looked up as "--world".
      const std::string name = word.substr(0, word.find('='));
      const CLI::Option* opt = at->get_option_no_throw(name);
      // Global options may follow a command, so the tool's own are tried before the word is called
      // unknown.
      if (!opt && at != &app) opt = app.get_option_no_throw(name);
      if (!opt) {
        const std::string where = at == &app ? "" : " for " + at->get_name();
        return "unknown option " + quote(name) + where + did_you_mean(name, option_names(*at, app));
      }
      // Step over the option's value.
      if (opt->get_items_expected_max() > 0 && word.find('=') == std::string::npos && i + 1 < argc &&
          (opt->get_items_expected_min() > 0 || argv[i + 1][0] != '-'))
        ++i;
      continue;
    }
    // Once a command is chosen, plain words are its positionals and are not judged here.
    if (at != &app) continue;
    std::vector<std::string> commands;
    for (CLI::App* sub : app.get_subcommands({})) {
      if (sub->get_name() == word) at = sub;
      commands.push_back(sub->get_name());
    }
    // Still at the tool means no subcommand matched; `commands` then holds every name for the
    // suggestion.
    if (at == &app) return "unknown command " + quote(word) + did_you_mean(word, commands);
  }
  return {};
}

// Declares the commands, parses, then runs the body. The locals below are captured by reference in
// the callbacks and in `action`, so the body has to run before this function returns.
int parse_and_run(int argc, char** argv, std::string_view version) {
  CLI::App app{
      "gamecfg: load, inspect and exercise the game's rule tables and layout descriptors.\n"
      "Output is JSON on standard output; errors go to standard error with a non-zero exit."};
  app.name("gamecfg");
  app.require_subcommand(1);
  // Global options may follow the command too: `gamecfg dump X --world w.json`.
  app.fallthrough();
  app.set_version_flag("--version", std::string(version), "Print the version and exit");
  Options o;
  add_world_options(app, o.world_file, o.res_dir);
  app.footer(examples({"gamecfg check", "gamecfg dump TableAuto_LoadchannelToArea 4.channels", "gamecfg help dump"},
                      "Examples:") +
             kOnPath);

  // Shared by several commands, which cannot clash because exactly one subcommand is accepted per
  // run.
  std::string name, path, topic;
  std::vector<std::string> args;
  CLI::Option* path_option = nullptr;
  // Set by the chosen command's callback during parsing and run afterwards, outside the parser's
  // try block, so a body's error is never reported as a parsing error.
  std::function<int()> action;

  auto* help = app.add_subcommand("help", "Describe the tool, or one command (gamecfg help COMMAND)");
  help->add_option("COMMAND", topic, "the command to describe");
  help->callback([&] {
    action = [&] {
      // The formatter itself: App::help() would describe the command chosen, which is `help`.
      if (topic.empty()) {
        print_text(app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal));
        return 0;
      }
      std::vector<std::string> commands;
      for (const CLI::App* sub : app.get_subcommands({})) {
        if (sub->get_name() == topic) {
          print_text(
              sub->get_formatter()->make_help(sub, app.get_name() + " " + sub->get_name(), CLI::AppFormatMode::Normal));
          return 0;
        }
        commands.push_back(sub->get_name());
      }
      usage_error("no command " + quote(topic) + did_you_mean(topic, commands));
    };
  });

  auto* list = app.add_subcommand("list", "Every registered loader, global, chunk and descriptor, with its kind");
  // Bound to the same two strings as the tool's own options, so either place on the command line
  // fills the same fields.
  add_world_options(*list, o.world_file, o.res_dir);
  list->footer(examples({"gamecfg list"}));
  list->callback([&] { action = [&] { return cmd_list(o); }; });

  auto* dump = app.add_subcommand("dump", "Print a loaded table (or the value at KEYPATH inside it) as JSON");
  dump->add_option("NAME", name, "a loader, a module path or a global (g_macro, gstr_ui_text, ...)")->required();
  dump->add_option("KEYPATH", path,
                   "dot-separated keys: a whole number names the number key (else the string key of its digits), "
                   "#k the number key, and any key is taken as the output writes it, in its quotes "
                   "('webWhitelistIPs.\"203.0.113.20\"')");
  add_world_options(*dump, o.world_file, o.res_dir);
  dump->footer(examples(
      {"gamecfg dump TableAuto_LoadchannelToArea 4.channels", "gamecfg dump TableCommon_LoadFaction 'build.#2.name'"}));
  dump->callback([&] { action = [&] { return cmd_dump(o, name, path); }; });

  auto* call =
      app.add_subcommand("call", "Call the embedded function at KEYPATH (or a global function) with JSON arguments");
  call->add_option("NAME", name, "a loader, a module path, a global, or a global function")->required();
  // For a global function with arguments this takes the first of them: `call F 5` puts "5" in
  // path, and cmd_call, seeing that F is a function, treats it as argument 1.
  path_option = call->add_option("KEYPATH", path, "key path of the function inside NAME; none for a global function");
  // Each ARG is one JSON text, a JSON array one list argument: the parser's own list syntax
  // ("[a,b]" split into two) is kept off by taking one ARG as an option and the rest as extras,
  // which the command keeps only when it takes the global options itself.
  call->add_option(
          "ARG", args,
          "JSON values ('\"text\"', '[2,7]'), @self (the table holding the function) or @world.PATH (g_global.PATH)")
      ->allow_extra_args(false);
  // Extras and the disabled fallthrough work together: words the command does not know stay with
  // it for the body to read, instead of going up to the tool.
  call->allow_extras();
  call->fallthrough(false);
  add_world_options(*call, o.world_file, o.res_dir);
  call->footer(examples({"gamecfg call table_manual_common/gameconfig hurt_formulas.default 100 50",
                         "gamecfg --world examples/world.json call g_global m_role.getValue @world.m_role 1"}) +
               "The loader's name, TableCommon_LoadGameConfig, names the test variant loaded after it, which is in\n"
               "force; the module path names the real formula.\n");
  call->callback([&] {
    action = [&] {
      std::vector<std::string> rest;
      // Asks whether the word was given, not whether it is empty. The key path, the one ARG and
      // the extras are then joined in command-line order.
      if (path_option->count() > 0) rest.push_back(path);
      rest.insert(rest.end(), args.begin(), args.end());
      for (std::string& extra : call->remaining()) {
        // No JSON text starts with "--"; "-5" is a number.
        if (extra.rfind("--", 0) == 0) usage_error("call: unknown option " + quote(extra));
        rest.push_back(std::move(extra));
      }
      return cmd_call(o, name, rest);
    };
  });

  auto* runc = app.add_subcommand("run", "Run a hot-fix chunk against the stand-in runtime and print its calls");
  runc->add_option("CHUNK", name, "the chunk's name")->required();
  add_world_options(*runc, o.world_file, o.res_dir);
  runc->footer(examples({"gamecfg run kickAllRole", "gamecfg --world examples/world.json run kickAllRole"}));
  runc->callback([&] { action = [&] { return cmd_run(o, name); }; });

  auto* check = app.add_subcommand("check", "Load every module and descriptor, validate them, print a summary");
  add_world_options(*check, o.world_file, o.res_dir);
  check->footer(examples({"gamecfg check"}));
  check->callback([&] { action = [&] { return cmd_check(o); }; });

  // Has to precede parse, as these commands register themselves on `app` and set the same
  // `action`.
  add_commands(app, o.world_file, o.res_dir, action);

  // CLI11 reports help and version requests by exceptions that derive from ParseError, so their
  // handlers must come first, or asking for help would exit with 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Usage errors are one line, like every other error; --help says the rest.
    const std::string unknown = unknown_word(app, argc, argv);
    print_error((unknown.empty() ? std::string(e.what()) : unknown) + " (see gamecfg --help)");
    return 2;
  }
  // A Failure carries its own exit code; other standard exceptions end with 1.
  try {
    return action ? action() : 0;
  } catch (const Failure& f) {
    print_error(f.message);
    return f.code;
  } catch (const std::exception& e) {
    print_error(e.what());
    return 1;
  }
}

}  // namespace

// The code passes through finish_output last, so what that returns is what the process exits with.
int run(int argc, char** argv, std::string_view version) { return finish_output(parse_and_run(argc, argv, version)); }

}  // namespace gc::cli
