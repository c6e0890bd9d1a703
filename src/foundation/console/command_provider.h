/// The base of a class whose methods are commands of the debug console.
#pragma once

#include <string>

#include "foundation/reflection/type_registry.h"

namespace dl {

class ConsoleService;

enum class LogLevel { Debug, Info, Error };

/// Marks, in the `TypeRegistry`, a provider's method as a command.
struct CommandAttribute {};

class CommandProvider : public Reflected {
 public:
  void Print(LogLevel level, const std::string& text) const;
  void Println(LogLevel level, const std::string& text) const { Print(level, text + "\n"); }
  void Print(const std::string& text) const { Print(LogLevel::Info, text); }
  void Println(const std::string& text) const { Println(LogLevel::Info, text); }

  ConsoleService* consoleService = nullptr;  ///< Set by the console that owns the provider.
};

}  // namespace dl
