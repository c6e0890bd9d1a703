/*
 * Checks two services that work from registered type information: the manager that creates
 * handlers and the console that runs commands typed as text. Types have to be registered before
 * the handlers are created or a command is added. Results are read back through static members,
 * the log and the console's print event, and compared word for word.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "foundation/argument_exceptions.h"
#include "foundation/console/console_service.h"
#include "foundation/reflection/handler_manager.h"
#include "foundation/reflection/reflection_helper.h"
#include "support/log_watch.h"

namespace dl {
namespace {

using testing::ElementsAre;

struct Audited {};

struct MailHandler : Handler {
  void OnCreate() override;
  // Neither handler assigns this. Creation is expected to fill it with the mail handler, although
  // GiftHandler inherits the same static.
  static inline MailHandler* instance = nullptr;
  const Handler* neighbour = nullptr;
};
struct GiftHandler : MailHandler {};

// Defined after GiftHandler, which must be complete here. The lookup succeeds only if every
// handler exists before the first OnCreate runs.
void MailHandler::OnCreate() {
  neighbour = &HandlerManager::Get<GiftHandler>();
}

TEST(Handlers, AreAllMadeBeforeAnyIsTold) {
  const ClassInfo& mail = TypeRegistry::Add<MailHandler, Handler>().Attribute<Audited>();
  const ClassInfo& gift = TypeRegistry::Add<GiftHandler, MailHandler>();
  // The base class is not among its own subclasses, and an attribute on it does not pass to the
  // derived one.
  EXPECT_THAT(ReflectionHelper::GetSubClasses<MailHandler>(), ElementsAre(&gift));
  EXPECT_THAT(ReflectionHelper::GetAttributClasses<Audited>(), ElementsAre(&mail));
  // The type is found although it was registered without the "Game." prefix.
  EXPECT_EQ(ToolFunc::GetType("Game.GiftHandler"), &gift);
  EXPECT_THROW(HandlerManager::Get<MailHandler>(), Exception);

  HandlerManager::CreateHandlers();
  ASSERT_EQ(MailHandler::instance, &HandlerManager::Get<MailHandler>());
  EXPECT_EQ(MailHandler::instance->neighbour, &HandlerManager::Get<GiftHandler>());
  EXPECT_TRUE(test::Logged("[HandlerManager]: GiftHandler 已创建."));
  EXPECT_TRUE(test::Logged("[HandlerManager]: 2 handler(s) created, use : 0ms"));
}

struct Echo : CommandProvider {
  void echo(const std::string& one, const std::string& other) {
    Print("<" + one + "|" + other + ">");
  }
};

TEST(Console, RunsLinesAndCarriesOnAfterAFailure) {
  ConsoleService& console = ConsoleService::Instance();
  const ClassInfo& echo = TypeRegistry::Add<Echo, CommandProvider>().Method("echo", &Echo::echo);
  console.RegisterCommand(echo, echo.methods[0]);
  EXPECT_THROW(console.RegisterCommand(echo, echo.methods[0]), ArgumentException);

  std::string output;
  // Puts "!" before error output, so the expected text also checks the level.
  console.OnPrint.Add([&](LogLevel level, const std::string& text) {
    output += level == LogLevel::Error ? "!" + text : text;
  });
  // Too many arguments fail, while a missing one arrives empty. Two spaces in a row make an empty
  // first argument. The failing line comes first, so the others show that the console carries on.
  const std::pair<std::string, std::string> cases[] = {
      {"echo a b c",
       "!the command 'echo' failed\nArgumentException: echo takes 2 argument(s), not 3"},
      {"echo a", "<a|>"},
      {"echo  b", "<|b>"},
      {"hello_console", "Hello Console!\n"},
      {"fly high", "comand 'fly' not found\n"},
  };
  for (const auto& [line, reply] : cases) {
    console.ExecuteCommand(line);
    // Compares the output and empties it for the next line in one step.
    EXPECT_EQ(std::exchange(output, ""), fmt::format("> {}\n{}", line, reply));
  }
  EXPECT_EQ(test::TakeComplaints("echo takes 2"), 1);
  EXPECT_THAT(console.Prompt("S"), ElementsAre("speed", "set"));
}

}  // namespace
}  // namespace dl
