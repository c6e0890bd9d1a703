/*
 * Parses a table string into an ordered map of one value type and serves lookups by key. The
 * template bodies are in this source file, so other files can link only against the instantiations
 * at its end.
 */
#include "data/tables/key_value_table.h"

#include <concepts>

#include "data/tables/table_string.h"
#include "foundation/parse.h"
#include "foundation/value_exceptions.h"

namespace dl {

template <class T>
KeyValueTable<T>::KeyValueTable(std::string name, std::string_view tableString)
    : name_(std::move(name)) {
  for (const auto& [key, text] : ParseTableString(tableString)) {
    // The branches not taken are dropped at compile time; otherwise assigning the text to an int
    // or a float would not compile.
    if constexpr (std::same_as<T, int>) {
      dic_[key] = ParseInt(text);
    } else if constexpr (std::same_as<T, float>) {
      dic_[key] = ParseFloat(text);
    } else {
      dic_[key] = text;
    }
  }
}

template <class T>
const T& KeyValueTable<T>::operator[](std::string_view key) const {
  const auto item = dic_.find(key);
  // The map holds no table name, so name_ is kept to tell in the message which table lacks the
  // key.
  if (item == dic_.end()) throw KeyNotFoundException(UnknownKeyMessage(name_, key));
  return item->second;
}

template <class T>
bool KeyValueTable<T>::ContainsKey(std::string_view key) const {
  return dic_.contains(key);
}

// Another value type needs a line here, and a branch in the constructor unless it can be assigned
// from the text.
template class KeyValueTable<int>;
template class KeyValueTable<float>;
template class KeyValueTable<std::string>;

}  // namespace dl
