/// A text console for developers. A line is a command's name and its arguments, between spaces;
/// all output goes to whoever listens to `OnPrint`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "foundation/collections/ordered_map.h"
#include "foundation/console/command_provider.h"
#include "foundation/single.h"

namespace dl {

struct CommandInfo {
  std::string name;
  MethodInfo methodInfo;
  const ClassInfo* providerType = nullptr;
};

class ConsoleService : public Single<ConsoleService> {
 public:
  ConsoleService();

  /// Makes the provider's one object when this is its first command. A name that is taken throws.
  void RegisterCommand(const ClassInfo& providerType, const MethodInfo& method);

  void ExecuteCommand(std::string_view commandLine);
  /// Missing arguments are empty. A failure is printed and logged, and goes no further.
  void ExecuteCommand(CommandInfo commandInfo, std::vector<std::string> args);

  /// The names that begin with `test`, in either case.
  std::vector<std::string> Prompt(std::string_view test) const;

  void Print(LogLevel level, const std::string& text) { OnPrint(level, text); }
  void Println(LogLevel level, const std::string& text) { Print(level, text + "\n"); }

  Event<LogLevel, const std::string&> OnPrint;

 private:
  OrderedMap<std::string, CommandInfo> commandInfoDic_;
  std::map<const ClassInfo*, std::unique_ptr<Reflected>> providerInstanceDic_;
};

}  // namespace dl
