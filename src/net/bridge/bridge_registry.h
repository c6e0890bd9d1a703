/// The classes and methods that bridge traffic can address by name.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace dl {

/// Before the name of a class that native code may call.
inline constexpr std::string_view kUpstreamNamespace = "UpstreamClasses.";

/// Before the name of a native class that the in-process gate simulates.
inline constexpr std::string_view kSimulatedNamespace = "BridgeClasses.";

struct BridgeMethod {
  size_t parameterCount = 0;

  /// Passes on the first `parameterCount` arguments. A method without a result gives "".
  std::function<std::string(const std::vector<std::string>&)> invoke;

  std::vector<std::type_index> attributes;
};

/// What a look-up found, and the reason when that is nothing that can be called.
struct BridgeLookup {
  enum class Outcome { Found, NoClass, NoMethod, WrongParameterCount };

  Outcome outcome = Outcome::NoClass;
  std::string fullClassName;
  const BridgeMethod* method = nullptr;  ///< Also set for a wrong parameter count.
};

class BridgeRegistry {
 public:
  static BridgeRegistry& Instance();

  /// Holds the game's own classes from the start.
  BridgeRegistry();

  /// Registers a function of strings as a method, tagged with any marker attributes.
  template <typename... Attributes, typename Result, typename... Strings>
  void Add(std::string_view nameSpace, std::string_view clazz, const std::string& method,
           Result (*function)(Strings...)) {
    const auto invoke = [function](const std::vector<std::string>& arguments) -> std::string {
      std::array<std::string, sizeof...(Strings)> taken;
      for (size_t i = 0; i < taken.size(); ++i) taken[i] = arguments.at(i);
      if constexpr (std::is_void_v<Result>) {
        std::apply(function, taken);
        return {};
      } else {
        return std::apply(function, taken);
      }
    };
    classes_[std::string(nameSpace).append(clazz)][method] = {
        sizeof...(Strings), invoke, {typeid(Attributes)...}};
  }

  /// A method fits when it takes all `argumentCount` arguments, or all but the last.
  BridgeLookup Find(std::string_view nameSpace, std::string_view clazz, const std::string& method,
                    size_t argumentCount) const;

 private:
  std::map<std::string, std::map<std::string, BridgeMethod>> classes_;
};

}  // namespace dl
