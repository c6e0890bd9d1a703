/*
 * Reads resource files from a folder beside the program, with contents provided in memory taking
 * precedence. `LoadText` tries its extensions through `LoadFile`, so it sees provided contents as
 * well, while `List` looks at the disk alone.
 */
#include "engine/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/immortal.h"

namespace dl::Resources {
namespace {

namespace fs = std::filesystem;

struct State {
  /// Beside the program, so that the working directory does not matter.
  fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "resources";
  std::map<std::string, std::string, std::less<>> provided;
};

bool StaysInside(const fs::path& path) {
  // An absolute path would replace the root when joined to it. Whole components are compared, so
  // "a..b" passes and "a/../b" is refused.
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::string Folder() {
  return Immortal<State>().root;
}

std::optional<std::string> LoadFile(std::string_view path) {
  const State& state = Immortal<State>();
  if (const auto found = state.provided.find(path); found != state.provided.end()) {
    return found->second;
  }
  std::error_code ignored;
  // The error code keeps a failed lookup from throwing, so it reads as not found.
  if (!StaysInside(path) || !fs::is_regular_file(state.root / path, ignored)) return std::nullopt;
  const std::ifstream file(state.root / path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  // An empty file gives an empty string, not a missing result.
  return std::move(content).str();
}

std::optional<std::string> LoadText(std::string_view path) {
  // The order decides when several exist: "a" finds a.txt before a.json.
  for (const char* extension : {".txt", ".json", ""}) {
    if (auto text = LoadFile(std::string(path) + extension)) return text;
  }
  return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> paths;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(Immortal<State>().root / folder, ignored)) {
    // The stem drops just the last extension, so "a.en.json" is listed as "a.en", and a.txt beside
    // a.json lists "a" twice.
    if (entry.is_regular_file()) paths.push_back(fs::path(folder) / entry.path().stem());
  }
  std::ranges::sort(paths);
  return paths;
}

void Provide(std::string path, std::string content) {
  Immortal<State>().provided.insert_or_assign(std::move(path), std::move(content));
}

}  // namespace dl::Resources
