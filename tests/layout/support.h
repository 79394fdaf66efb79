// Shared helpers of the layout tests: the shipped data root, a scratch root, and record builders.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "layout/descriptor.h"

namespace gc::layout::testing {

namespace fs = std::filesystem;

inline const fs::path shipped_root = GAMECFG_SOURCE_DIR "/config/local_res/gui";

// A descriptor root of its own under the temporary directory, with room outside it; removed afterwards.
class ScratchRoot {
 public:
  ScratchRoot() {
    static int serial = 0;
    base_ = fs::temp_directory_path() / ("gc_layout_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(base_ / "gui");
  }
  ~ScratchRoot() {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  ScratchRoot(const ScratchRoot&) = delete;
  ScratchRoot& operator=(const ScratchRoot&) = delete;

  fs::path root() const { return base_ / "gui"; }
  const fs::path& outside() const { return base_; }

  // Writes `text` at `rel` under the root (or under `outside()` when `in_root` is false).
  fs::path write(const fs::path& rel, const std::string& text, bool in_root = true) const {
    const fs::path file = (in_root ? root() : base_) / rel;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  fs::path base_;
};

// A data file holding one plain element "a".
inline const std::string one_plain = R"({"elements": {"a": {"pos": [0, 0, 0, 0, 1136, 640]}}})";

inline Element plain(Box pos) { return Element{pos, std::nullopt}; }

inline Element text(Box pos, std::optional<int> lineSpace = 0, int fontSize = 14, Color color = {246, 245, 232},
                    std::string font = std::string(house_font), Align align = Align::centre) {
  return Element{pos, TextStyle{color, lineSpace, align, fontSize, std::move(font)}};
}

// A box that meets both sums exactly.
inline constexpr Box full{0, 0, 0, 0, 1136, 640};

// Twice a box's centre, across and down, so that half pixels stay whole numbers.
inline int centre2_x(const Box& b) { return 2 * b.left + b.width; }
inline int centre2_y(const Box& b) { return 2 * b.top + b.height; }

// The fields in which two records differ: "pos", "kind", and for two texts "color", "lineSpace", "align",
// "fontSize", "font".
inline std::set<std::string> differences(const Element& a, const Element& b) {
  std::set<std::string> out;
  if (a.pos != b.pos) out.insert("pos");
  if (a.is_text() != b.is_text()) out.insert("kind");
  if (!a.is_text() || !b.is_text()) return out;
  const TextStyle &s = *a.text, &t = *b.text;
  if (s.color != t.color) out.insert("color");
  if (s.lineSpace != t.lineSpace) out.insert("lineSpace");
  if (s.align != t.align) out.insert("align");
  if (s.fontSize != t.fontSize) out.insert("fontSize");
  if (s.font != t.font) out.insert("font");
  return out;
}

}  // namespace gc::layout::testing
