// Loads a plugin (plugin.cpp) with dlopen, as a game server loads its rule code, and calls its
// rule: exit 0 when the plugin loads and answers a number.
//
//   c++ -std=c++20 host.cpp -o host && ./host ./plugin.so
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: host PLUGIN.so\n");
    return 2;
  }
  void* plugin = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!plugin) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  using Rule = double (*)(double);
  auto feast_exp = reinterpret_cast<Rule>(dlsym(plugin, "plugin_feast_exp"));
  if (!feast_exp) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  const double at_120 = feast_exp(120);
  std::printf("the plugin's wedding feast experience at level 120: %.17g\n", at_120);
  dlclose(plugin);
  return at_120 > 0 ? 0 : 1;
}
