// Runs the gamecfg binary and captures what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/json.h"

namespace gc::test {

struct ToolRun {
  int code = -1;
  std::string out;
  std::string err;
};

inline std::string shell_quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command line (the caller quotes it) and captures what it prints.
inline ToolRun run_shell(const std::string& command_line) {
  namespace fs = std::filesystem;
  static int n = 0;
  fs::path err_file =
      fs::temp_directory_path() / ("gamecfg_err_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
  std::string cmd = "(" + command_line + ") 2>" + shell_quote(err_file.string()) + " </dev/null";
  ToolRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, got);
  int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream e(err_file);
  std::stringstream ss;
  ss << e.rdbuf();
  r.err = ss.str();
  fs::remove(err_file);
  return r;
}

inline ToolRun run_tool(const std::vector<std::string>& args) {
  std::string cmd = shell_quote(GAMECFG_BINARY);
  for (const std::string& a : args) cmd += " " + shell_quote(a);
  return run_shell(cmd);
}

// The tool's standard output read back as a value (nil, with a test failure, if it is not JSON).
inline Value json_of(const ToolRun& r) {
  std::string err;
  auto v = parse_json(r.out, &err);
  EXPECT_TRUE(v) << err << "\n" << r.out;
  return v ? *v : Value();
}

// Writes a file in the temporary directory and returns its path.
inline std::string temp_file(const std::string& name, const std::string& content) {
  auto path = std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
  std::ofstream(path) << content;
  return path.string();
}

}  // namespace gc::test
