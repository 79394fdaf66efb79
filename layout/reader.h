// Reading descriptors from their JSON data files, with the path checks that keep outside input inside the root.
//
// The descriptor root is the directory that stands for local_res/gui/ (config/local_res/gui in the source tree).
// A descriptor path names a file under it without its extension. Outside input may write it with or without the
// "local_res/gui/" prefix; the canonical form, which `list_descriptors` gives, carries the prefix.
//
// No function here throws; each failure leaves a message naming the file, element and field in *error (when error
// is not null) and returns nothing. A descriptor is returned whole or not at all.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/descriptor.h"

namespace gc::layout {

inline constexpr std::string_view gui_prefix = "local_res/gui/";

// The root-relative form of an outside descriptor path ("sgamelogin/serverlistpsinfo"), a view into `path`.
// Refused: empty, absolute, backslashes, NUL, empty or "." or ".." segments, and any character but letters,
// digits, '_' and '-'.
std::optional<std::string_view> relative_path(std::string_view path, std::string* error) noexcept;

// The canonical name of a descriptor: "local_res/gui/" + its root-relative path.
std::string descriptor_name(std::string_view relative);

// Parses the text of one data file; `file` names it in messages.
std::optional<Descriptor> parse(std::string_view text, std::string_view file, std::string* error) noexcept;

// Loads root/<path>.json. The file must resolve, symlinks followed, to a regular file inside the root.
std::optional<Descriptor> read(const std::filesystem::path& root, std::string_view path, std::string* error) noexcept;

// Every descriptor under the root that `read` takes (a path it accepts, a regular file inside the root), by
// canonical name, sorted.
std::vector<std::string> list_descriptors(const std::filesystem::path& root, std::string* error) noexcept;

// Root-relative paths of every entry under the root named *.json but a folder, sorted, including those `read`
// would refuse (a symlink leading outside the root or to nothing, a FIFO).
std::vector<std::string> data_files(const std::filesystem::path& root, std::string* error) noexcept;

// Loaded descriptors by path. An entry never changes or goes away once loaded, so the records it hands out stay
// valid for the cache's life. A failed load is not kept: the next call reads the file again. Thread-safe.
class Cache {
 public:
  explicit Cache(std::filesystem::path root);

  std::shared_ptr<const Descriptor> load(std::string_view path, std::string* error = nullptr) const noexcept;

  // The record for `base` under `lang` (see `find`); nothing when the descriptor or the element is absent.
  const Element* find(std::string_view path, std::string_view base, std::string_view lang,
                      std::string* error = nullptr) const noexcept;

  const std::filesystem::path& root() const noexcept { return root_; }

 private:
  std::filesystem::path root_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::shared_ptr<const Descriptor>, std::less<>> loaded_;
};

}  // namespace gc::layout
