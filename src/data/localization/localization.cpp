/*
 * Holds the current language and finds the text for a key in it. Current selects the saved
 * language at first use, with English as the fallback, and Select updates the shared state that
 * the lookups read. Get asks the table first, by language index, and turns to the language file's
 * dictionary only when it gets no row. SwitchLanguage selects and saves before it tells the
 * listeners, so they already read the new language when they refresh.
 */
#include "data/localization/localization.h"

#include <utility>

#include <fmt/format.h>

#include "data/localization/byte_reader.h"
#include "data/tables/static_data.h"
#include "engine/immortal.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "foundation/value_exceptions.h"
#include "platform/preferences.h"

namespace dl {
namespace {

constexpr char kLanguagePreference[] = "Language";
// Lists one language name on a line. The order matters, since a name's position is its index.
constexpr char kLanguageListResource[] = "Localization/Localization";

// The state that the functions below share. While the name is empty, Current selects again at each
// call.
struct Language {
  std::string name;
  // Also the position of this language's text in a table row; -1 until a listed language has been
  // selected.
  int index = -1;
  std::unordered_map<std::string, std::string> dictionary;
};

struct Broadcast {
  Event<> onLocalize;
};

/// A language that the list lacks keeps the previous index, and one without a file the previous
/// dictionary, so the texts stay readable.
void Select(const std::string& name) {
  Language& current = Immortal<Language>();
  current.name = name;
  if (name.empty()) return;

  ByteReader list(Resources::LoadText(kLanguageListResource).value_or(""));
  // ReadLine passes over empty lines, so they do not use up an index.
  for (int index = 0; const std::optional<std::string> listed = list.ReadLine(); ++index) {
    if (*listed == name) current.index = index;
  }

  std::optional<std::string> file = Resources::LoadText("Localization/" + name);
  Log::Info(file ? "True" : "False");
  if (!file || file->empty()) return;
  // The whole dictionary is replaced, so a key that the new file lacks does not show the previous
  // language's text.
  current.dictionary = ByteReader(std::move(*file)).ReadDictionary();
  Preferences::SetString(kLanguagePreference, name);
}

const Language& Current() {
  const Language& current = Immortal<Language>();
  if (current.name.empty()) {
    Select(Preferences::GetString(kLanguagePreference));
    // Nothing was saved, or the name is damaged and there are no previous texts to keep.
    if (current.index < 0) Select(Localization::kEnglish);
  }
  return current;
}

/// A downloaded table may be broken, and the dialog that says so needs its texts too.
const MsgListRow* TableRowOf(std::string_view key) {
  // Each lookup can meet the same failure, so it is logged only the first time.
  static bool reported = false;
  try {
    return StaticData::Stuff().MsgListTable().TryGet(key);
  } catch (const Exception& failure) {
    if (!std::exchange(reported, true)) {
      Log::Error(fmt::format("[Localization] using the language file alone: {}", failure.what()));
    }
    return nullptr;
  }
}

const std::string* TextOfCurrentLanguage(const std::vector<std::string>& texts) {
  const int index = Current().index;
  // cmp_less compares the signed index with the unsigned size by value. With two texts, index 1
  // gives the second and index 2 gives null. The pointer leads into the caller's vector and lives
  // no longer than that.
  return index >= 0 && std::cmp_less(index, texts.size()) ? &texts[index] : nullptr;
}

}  // namespace

std::string Localization::Get(std::string_view key) {
  if (key.empty()) return {};
  const auto& dictionary = Current().dictionary;
  std::string name(key);
  if (const MsgListRow* row = TableRowOf(key)) {
    const std::string* text = TextOfCurrentLanguage(row->msg);
    // A row without a text for the current language yields the key itself; the dictionary is not
    // asked.
    return text ? *text : name;
  }
  const auto entry = dictionary.find(name);
  return entry != dictionary.end() ? entry->second : name;
}

std::string Localization::FormatWith(std::string_view key, fmt::format_args arguments) {
  try {
    // For an unknown key Get returns the key, which then serves as the format string.
    return fmt::vformat(Get(key), arguments);
  } catch (const fmt::format_error& error) {
    throw FormatException(
        fmt::format("The text of '{}' cannot be formatted: {}", key, error.what()));
  }
}

std::string Localization::Pick(const std::vector<std::string>& texts) {
  if (const std::string* text = TextOfCurrentLanguage(texts)) return *text;
  return texts.empty() ? std::string() : texts.front();
}

void Localization::SwitchLanguage(const std::string& name) {
  Select(name);
  // Select stores the name only when the language's file has loaded, so a language without a file
  // is saved here.
  Preferences::SetString(kLanguagePreference, name);
  Preferences::Save();
  LocalizationManager::OnLocalize().RaiseGuarded();
}

const std::string& Localization::mLanguage() {
  return Current().name;
}

int Localization::mLanguageIndex() {
  return Current().index;
}

Event<>& LocalizationManager::OnLocalize() {
  return Immortal<Broadcast>().onLocalize;
}

}  // namespace dl
