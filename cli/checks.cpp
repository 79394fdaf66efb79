#include "cli/checks.h"

#include <algorithm>
#include <iostream>

#include "cli/common.h"
#include "cli/schedule_cmd.h"
#include "config/world.h"
#include "layout/reader.h"
#include "layout/render.h"
#include "layout/validator.h"

namespace gc::cli {

std::vector<std::string> descriptor_paths(const std::string& res_root) {
  std::string err;
  std::vector<std::string> paths = layout::list_descriptors(res_root, &err);
  if (!err.empty()) fail(err);
  return paths;
}

std::size_t check_tables(cfg::World& world, std::vector<CheckFault>& faults) {
  std::size_t expressions = 0;
  for (auto& [where, what] : bad_schedule_expressions(world, expressions)) {
    // `where` is "Loader.key.path": the file is the loader's module.
    const rt::Module* m = world.tables().find(where.substr(0, where.find('.')));
    faults.push_back({m ? std::string(m->path) : where, where, "schedule expression", what});
  }
  return expressions;
}

std::size_t check_descriptors(const std::string& res_root, std::vector<CheckFault>& faults) {
  std::string err;
  const std::size_t descriptors = layout::list_descriptors(res_root, &err).size();
  if (!err.empty()) {
    // A root that cannot be listed holds nothing to check: its one fault is said once.
    faults.push_back({res_root, "", std::string(layout::rule_name(layout::Rule::read)), err});
    return 0;
  }
  for (const layout::Fault& f : layout::check_all(res_root))
    faults.push_back({f.descriptor, f.element, std::string(layout::rule_name(f.rule)), f.message});
  return descriptors;
}

namespace {

// The client languages: the mainland and Taiwan clients take the base elements, the others their variants.
constexpr const char* kLanguages[] = {"cn", "tw", "en", "vn", "kr"};

struct LayoutArgs {
  std::string path, element, lang;
};

// The names closest to a mistyped descriptor path or element name ("" when both exist or none is close).
std::string closest(const std::string& res_root, const LayoutArgs& a) {
  std::string ignored;
  if (auto d = layout::read(res_root, a.path, &ignored)) {
    if (a.element.empty() || d->contains(a.element)) return {};
    std::vector<std::string> names;
    for (const auto& [name, element] : *d) names.push_back(name);
    return did_you_mean(a.element, names);
  }
  std::vector<std::string> paths;
  for (const std::string& p : layout::list_descriptors(res_root, &ignored))
    paths.push_back(p.substr(layout::gui_prefix.size()));
  return did_you_mean(a.path, paths);
}

void add_layout_command(CLI::App& app, std::string& world_file, std::string& res_root, std::function<int()>& action) {
  static LayoutArgs a;
  auto* cmd = app.add_subcommand("layout", "Print a layout descriptor, or the element record a client language sees");
  cmd->add_option("PATH", a.path, "descriptor path under the descriptor root (sgamelogin/serverlistpsinfo)")
      ->required();
  cmd->add_option("ELEMENT", a.element,
                  "an element name: the record stored under it, or with --lang the one that language takes");
  cmd->add_option("--lang", a.lang, "client language: cn, tw (the base elements), en, vn, kr (their variants)");
  add_world_options(*cmd, world_file, res_root);
  cmd->footer(examples({"gamecfg layout sgamelogin/serverlistpsinfo",
                        "gamecfg layout sgamelogin/serverlistpsinfo text_scdl --lang vn"}));
  cmd->callback([&] {
    action = [&] {
      // A mistyped language would silently show the base elements.
      if (!a.lang.empty() && std::find(std::begin(kLanguages), std::end(kLanguages), a.lang) == std::end(kLanguages)) {
        std::string known;
        for (const char* l : kLanguages) known += std::string(known.empty() ? "" : ", ") + l;
        usage_error("unknown --lang " + quote(a.lang) + "; known: " + known);
      }
      std::string err;
      // A path the reader refuses whatever the root holds is a malformed argument.
      if (!layout::relative_path(a.path, &err)) usage_error(err + closest(res_root, a));
      auto out = layout::describe(res_root, a.path, a.element, a.lang, &err);
      if (!out) fail(err + closest(res_root, a));
      print_text(std::move(*out));
      return 0;
    };
  });
}

}  // namespace

void add_commands(CLI::App& app, std::string& world_file, std::string& res_root, std::function<int()>& action) {
  add_schedule_command(app, world_file, res_root, action);
  add_layout_command(app, world_file, res_root, action);
}

}  // namespace gc::cli
