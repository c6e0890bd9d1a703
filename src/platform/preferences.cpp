#include "platform/preferences.h"

#include <optional>

#include <fmt/core.h>

#include "engine/frame.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/key_value_text.h"

namespace dl::Preferences {
namespace {

constexpr std::string_view kFileName = "preferences.txt";

// A stored value begins with its kind.
constexpr std::string_view kInt = "int.";
constexpr std::string_view kString = "string.";

KeyValues Load() {
  const std::string path = DataFolder::Path(kFileName);
  try {
    KeyValueText text = ParseEncodedKeyValues(Files::Read(path).value_or(""));
    if (text.damaged) {
      Log::Warning(fmt::format("[Preferences] {} is damaged; using what is left of it", path));
    }
    return std::move(text.values);
  } catch (const IOException& failure) {
    Log::Error(fmt::format("[Preferences] using the defaults: {}", failure.what()));
    return {};
  }
}

struct State {
  KeyValues values = Load();
  bool unsaved = false;
  bool saveFailed = false;  ///< A run of failures is reported once.
};

void MarkChanged() {
  Immortal<State>().unsaved = true;
  Frame::Post(Save);
}

std::optional<std::string_view> Find(std::string_view key, std::string_view kind) {
  const KeyValues& values = Immortal<State>().values;
  const auto found = values.find(key);
  if (found == values.end() || !found->second.starts_with(kind)) return std::nullopt;
  return std::string_view(found->second).substr(kind.size());
}

void Store(std::string_view key, std::string_view kind, std::string_view value) {
  if (Find(key, kind) == value) return;
  Immortal<State>().values[std::string(key)] = fmt::format("{}{}", kind, value);
  MarkChanged();
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const std::optional<std::string_view> digits = Find(key, kInt);
  return digits ? TryParseNumber<int>(*digits).value_or(fallback) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  return std::string(Find(key, kString).value_or(fallback));
}

bool HasKey(std::string_view key) {
  return Immortal<State>().values.contains(key);
}

void SetInt(std::string_view key, int value) {
  Store(key, kInt, std::to_string(value));
}

void SetString(std::string_view key, std::string_view value) {
  Store(key, kString, value);
}

void DeleteKey(std::string_view key) {
  if (Immortal<State>().values.erase(std::string(key)) > 0) MarkChanged();
}

void DeleteAll() {
  Immortal<State>().values.clear();
  MarkChanged();
}

void Save() {
  State& state = Immortal<State>();
  if (!state.unsaved) return;
  try {
    Files::Write(DataFolder::Path(kFileName), WriteEncodedKeyValues(state.values));
    state.unsaved = state.saveFailed = false;
  } catch (const IOException& failure) {
    if (std::exchange(state.saveFailed, true)) return;
    Log::Error(fmt::format("[Preferences] changes last only for this run: {}", failure.what()));
  }
}

}  // namespace dl::Preferences
