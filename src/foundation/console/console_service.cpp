/*
 * Turns a typed line into a call of a provider's method. The constructor registers the marked
 * methods of the built-in providers, which fills two maps: commands by name, and one object for
 * each provider class. A line is echoed, split at spaces and looked up by its first piece; the
 * rest become the arguments of the call. Output and failures alike leave through the print event.
 */
#include "foundation/console/console_service.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/strings.h"
#include "foundation/argument_exceptions.h"
#include "foundation/console/test_command_provider.h"
#include "foundation/reflection/reflection_helper.h"

namespace dl {
namespace {

/// The providers that every console begins with.
constexpr const ClassInfo& (*TYPE_LIST[])() = {TestCommandProvider::Type};

// A text shorter than the prefix is no match, because the cut leaves it short and the lengths then
// differ. The letters pass as unsigned char since std::tolower is undefined for negative values.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, lower, lower);
}

}  // namespace

ConsoleService::ConsoleService() {
  for (const auto provider : TYPE_LIST) {
    for (const MethodInfo& method : provider().methods) {
      if (ReflectionHelper::HasAttribute<CommandAttribute>(method))
        RegisterCommand(provider(), method);
    }
  }
}

// Both checks throw before either map is changed, so a refused command leaves no trace. A class
// that has no create function, or whose object is no CommandProvider, is refused.
void ConsoleService::RegisterCommand(const ClassInfo& providerType, const MethodInfo& method) {
  if (commandInfoDic_.contains(method.name)) {
    throw ArgumentException("there is a command " + method.name + " already");
  }
  if (!providerInstanceDic_.contains(&providerType)) {
    std::unique_ptr<Reflected> object = providerType.create ? providerType.create() : nullptr;
    auto* const provider = dynamic_cast<CommandProvider*>(object.get());
    if (!provider) throw ArgumentException(providerType.name + " cannot provide commands");
    // Set only after construction, so a provider's constructor cannot print yet.
    provider->consoleService = this;
    providerInstanceDic_[&providerType] = std::move(object);
  }
  commandInfoDic_[method.name] = {method.name, method, &providerType};
}

void ConsoleService::ExecuteCommand(std::string_view commandLine) {
  Println(LogLevel::Info, fmt::format("> {}", commandLine));
  const std::vector<std::string_view> pieces = Split(commandLine, " ");
  const auto command = commandInfoDic_.find(pieces.front());
  if (command == commandInfoDic_.end()) {
    Println(LogLevel::Info, fmt::format("comand '{}' not found", pieces.front()));
    return;
  }
  // The name is left out: "set a b" passes "a" and "b".
  ExecuteCommand(command->second, {pieces.begin() + 1, pieces.end()});
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the command may register others.
void ConsoleService::ExecuteCommand(CommandInfo commandInfo, std::vector<std::string> args) {
  // Only ever lengthens the list: one argument for two parameters gains an empty second, while
  // surplus arguments are passed on to Invoke.
  args.resize(std::max(args.size(), commandInfo.methodInfo.parameterCount));
  try {
    commandInfo.methodInfo.Invoke(*providerInstanceDic_.at(commandInfo.providerType), args);
  } catch (...) {
    const std::string cause = DescribeFailure(std::current_exception());
    Print(LogLevel::Error, fmt::format("the command '{}' failed\n{}", commandInfo.name, cause));
    Log::Error(cause);
  }
}

std::vector<std::string> ConsoleService::Prompt(std::string_view test) const {
  std::vector<std::string> names;
  for (const auto& [name, command] : commandInfoDic_) {
    if (StartsWithIgnoringCase(name, test)) names.push_back(name);
  }
  return names;
}

}  // namespace dl
