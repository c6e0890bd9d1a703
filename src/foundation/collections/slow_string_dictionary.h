/// A map of texts kept as two parallel lists, the form in which a stored object holds one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace dl {

struct SlowStringDictionary {
  /// None also for a key whose value was not stored.
  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string value);
  void Remove(std::string_view key);
  std::vector<std::string> Keys() const { return _keys; }

  std::vector<std::string> _keys;
  std::vector<std::string> _values;  ///< May arrive shorter than the keys.
};
BOOST_DESCRIBE_STRUCT(SlowStringDictionary, (), (_keys, _values))

}  // namespace dl
