#include "cli/checks.h"

#include <iostream>

#include "cli/schedule_cmd.h"
#include "config/world.h"
#include "layout/reader.h"
#include "layout/render.h"
#include "layout/validator.h"

namespace gc::cli {

std::vector<std::string> descriptor_paths(const std::string& res_root) {
  std::string err;
  return layout::list_descriptors(res_root, &err);
}

CheckReport run_checks(cfg::World& world, const std::string& res_root) {
  CheckReport report;
  report.faults = bad_schedule_expressions(world, report.expressions);
  std::string err;
  report.descriptors = layout::list_descriptors(res_root, &err).size();
  if (!err.empty()) report.faults.emplace_back(res_root, err);
  for (const layout::Fault& f : layout::check_all(res_root))
    report.faults.emplace_back(f.element.empty() ? f.descriptor : f.descriptor + " " + f.element, f.message);
  return report;
}

namespace {

struct LayoutArgs {
  std::string path, element, lang;
};

void add_layout_command(CLI::App& app, const std::string& res_root, std::function<int()>& action) {
  static LayoutArgs a;
  auto* cmd = app.add_subcommand("layout", "Print a layout descriptor, or the element record a client language sees");
  cmd->add_option("PATH", a.path, "descriptor path under the descriptor root (sgamelogin/serverlistpsinfo)")->required();
  cmd->add_option("ELEMENT", a.element, "an element name: the record stored under it, or with --lang the one that language takes");
  cmd->add_option("--lang", a.lang, "client language (en, vn and kr take their variants; any other the base)");
  cmd->callback([&] {
    action = [&] {
      std::string err;
      auto out = layout::describe(res_root, a.path, a.element, a.lang, &err);
      if (!out) {
        std::cerr << "gamecfg: " << err << "\n";
        return 1;
      }
      std::cout << *out << "\n";
      return 0;
    };
  });
}

}  // namespace

void add_commands(CLI::App& app, const std::string& world_file, const std::string& res_root,
                  std::function<int()>& action) {
  add_schedule_command(app, world_file, action);
  add_layout_command(app, res_root, action);
}

}  // namespace gc::cli
