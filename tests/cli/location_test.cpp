// The tool finds its descriptors from where it lies: share/gamecfg/gui beside its bin folder when
// installed, the source tree from its build folder; moved anywhere else it says which root it tried.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace gc {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code;
  std::string out, err;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `binary layout sgamelogin/serverlistpsinfo` from the root folder, so that nothing is found
// relative to the working folder.
Outcome layout_from_root(const fs::path& binary, const fs::path& scratch) {
  std::string cmd = "cd / && '" + binary.string() + "' layout sgamelogin/serverlistpsinfo >'" +
                    (scratch / "out").string() + "' 2>'" + (scratch / "err").string() + "'";
  int status = std::system(cmd.c_str());
  return {WEXITSTATUS(status), slurp(scratch / "out"), slurp(scratch / "err")};
}

class ToolLocation : public testing::Test {
 protected:
  void SetUp() override {
    scratch = fs::temp_directory_path() / ("gamecfg_location_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
  }
  void TearDown() override { fs::remove_all(scratch); }
  fs::path scratch;
};

TEST_F(ToolLocation, InstalledItReadsTheDescriptorsBesideItsBinFolder) {
  fs::create_directories(scratch / "prefix/bin");
  fs::create_directories(scratch / "prefix/share/gamecfg");
  fs::copy_file(GAMECFG_BINARY, scratch / "prefix/bin/gamecfg");
  fs::create_directory_symlink(fs::path(GAMECFG_SOURCE_DIR) / "config/local_res/gui",
                               scratch / "prefix/share/gamecfg/gui");
  Outcome r = layout_from_root(scratch / "prefix/bin/gamecfg", scratch);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"elements\""), std::string::npos) << r.out;
}

TEST_F(ToolLocation, FromItsBuildFolderItReadsTheSourceTree) {
  Outcome r = layout_from_root(GAMECFG_BINARY, scratch);
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(ToolLocation, ElsewhereItNamesTheRootItTried) {
  fs::create_directories(scratch / "elsewhere/deeper/still");
  fs::copy_file(GAMECFG_BINARY, scratch / "elsewhere/deeper/still/gamecfg");
  Outcome r = layout_from_root(scratch / "elsewhere/deeper/still/gamecfg", scratch);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("descriptor root"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace gc
