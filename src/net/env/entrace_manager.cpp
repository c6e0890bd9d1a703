#include "net/env/entrace_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/exception.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "net/env/game_manifest_manager.h"
#include "platform/preferences.h"

namespace dl::EntraceManager {
namespace {

constexpr char kPreferenceKey[] = "entrace";
constexpr char kNotSet[] = "entrace not set, set EntraceManager.Entrace first";

struct State {
  std::optional<std::string> entrace;
  std::function<void(const std::string&)> entraceChnaged;
  std::vector<std::string> entraceList;
};

State& Current() {
  return Immortal<State>();
}

}  // namespace

std::string Entrace() {
  return Current().entrace.value_or("");
}

void SetEntrace(const std::string& name) {
  State& state = Current();
  if (state.entrace == name) return;
  if (!IsEntraceValid(name)) {
    throw Exception(
        fmt::format("entrace {} is invalid, forget to config in game-manifest.json?", name));
  }
  state.entrace = name;
  Preferences::SetString(kPreferenceKey, name);
  if (!state.entraceChnaged) throw Exception(kNotSet);
  Log::Info("[EntraceManager] entrace has been set to: " + name);
  state.entraceChnaged(name);
}

void SetAdLastSavedOrDefault() {
  const std::string saved = Preferences::GetString(kPreferenceKey);
  SetEntrace(IsEntraceValid(saved) ? saved
                                   : GameManifestManager::Get(ManifestKey::kEntraceDefault));
}

const std::vector<std::string>& EntraceList() {
  std::vector<std::string>& list = Current().entraceList;
  if (list.empty()) {
    const std::string names = GameManifestManager::Get(ManifestKey::kEntraceList);
    for (const std::string_view name : Split(names, ",")) list.emplace_back(name);
  }
  return list;
}

bool IsEntraceValid(std::string_view name) {
  return std::ranges::count(EntraceList(), name) > 0;
}

std::string GetConfigOfCurrentEntrace(std::string_view key) {
  if (!Current().entrace) throw Exception(kNotSet);
  return GameManifestManager::Get(fmt::format("{}.{}", Entrace(), key));
}

void SetEntraceChnaged(std::function<void(const std::string&)> handler) {
  Current().entraceChnaged = std::move(handler);
}

}  // namespace dl::EntraceManager
