/*
 * Gives scripts their words for the local server: faults to inject, account values to set, the
 * outcome of the next battle or bet, and checks on the requests received. Each function reads its
 * arguments from left to right and passes them to Driver::Server, which throws if the manifest has
 * no local server. The state that they change lives in that server, so a step must come before the
 * request that it is meant to affect.
 */
#include <fmt/core.h>

#include "app/drive/steps.h"
#include "data/json/json_mapper.h"
#include "localserver/local_server.h"

namespace dl::drive {
namespace {

using server::Fault;

// The count comes last on the line and may be left out, which means once. Callers must have read
// their other words by then.
void Inject(Driver& driver, std::string path, Fault fault, Arguments& arguments) {
  const int times = arguments.IsEmpty() ? 1 : arguments.Number<int>();
  driver.Server().InjectFault(std::move(path), std::move(fault), times);
}

void Refuse(Driver& driver, Arguments& arguments) {
  // The path is read in a statement of its own, because C++ does not fix the order in which a
  // call's arguments are evaluated.
  const std::string path = arguments.Word();
  Inject(driver, path, Fault::Refuse(arguments.Word()), arguments);
}

void Pretend(Driver& driver, Arguments& arguments) {
  const std::string path = arguments.Word();
  Inject(driver, path, Fault::Pretend(arguments.Word()), arguments);
}

// The fault's maker is a template argument, so one body serves each fault that needs nothing but a
// path.
template <Fault (*kMake)()>
void Spoil(Driver& driver, Arguments& arguments) {
  Inject(driver, arguments.Word(), kMake(), arguments);
}

void Conf(Driver& driver, Arguments& arguments) {
  const std::string key = arguments.Word();
  driver.Server().SetRemoteConf(key, arguments.Rest());
}

void Item(Driver& driver, Arguments& arguments) {
  const int id = arguments.Number<int>();
  driver.Server().SetItem(id, arguments.Number<int>());
}

void Role(Driver& driver, Arguments& arguments) {
  const std::string field = arguments.Word();
  // The brackets let a bare value be parsed as part of an array: 5 becomes [5], and its first
  // element is the value.
  driver.Server().SetRoleField(field, JsonMapper::ToObject("[" + arguments.Rest() + "]")[0]);
}

void Daily(Driver& driver, Arguments& arguments) {
  const std::string path = arguments.Word();
  driver.Server().SetDailyField(path, arguments.Number<int>());
}

// Words may come in any order, and the dice keep theirs. "against 120 3 5 pending" gives an
// opponent's score of 120, the dice 3 and 5, and a pending opponent. Of "pending" and "alone", the
// later one holds.
void Battle(Driver& driver, Arguments& arguments) {
  server::BattleScript script;
  while (!arguments.IsEmpty()) {
    const std::string word = arguments.Word();
    if (word == "against") {
      script.opponentScore = arguments.Number<int>();
    } else if (word == "pending" || word == "alone") {
      script.opponent = word == "pending" ? server::Opponent::Pending : server::Opponent::None;
    } else {
      // The word has already been taken from the line, so it is wrapped again to be parsed as a
      // number.
      script.dice.push_back(Arguments(word).Number<int>());
    }
  }
  driver.Server().ScriptNextBattle(std::move(script));
}

void Bet(Driver& driver, Arguments& arguments) {
  using enum server::BetFate;
  const std::string fate = arguments.Word();
  // Unknown words are refused here, since the choice below would take them for "refundable".
  if (fate != "won" && fate != "lost" && fate != "refundable") throw StepFailure("no such fate");
  driver.Server().ScriptNextBet(fate == "won" ? Won : fate == "lost" ? Lost : Refundable);
}

void LostBets(Driver& driver, Arguments& arguments) {
  driver.Server().AddLostBets(arguments.Number<int>());
}

// Checks the number at once, without running frames, so a request still to come is not counted;
// "got" is the step that waits.
void Count(Driver& driver, Arguments& arguments) {
  const auto count = driver.Server().Received(arguments.Word()).size();
  if (count != arguments.Number<std::size_t>()) throw StepFailure(fmt::format("it got {}", count));
}

void Got(Driver& driver, Arguments& arguments) {
  const std::string path = arguments.Word();
  const std::string field = arguments.Word();
  const std::string value = arguments.Rest();
  std::string last = "no such request";
  const bool arrived = driver.RunUntil([&] {
    const auto requests = driver.Server().Received(path);
    // Only the latest request for the path is compared. The assignment also keeps its value, so a
    // failure can tell what came instead.
    return !requests.empty() && (last = requests.back().Field(field)) == value;
  });
  if (!arrived) throw StepFailure("it got " + last);
}

constexpr Step kSteps[] = {
    {"refuse", Refuse},
    {"drop", Spoil<Fault::Drop>},
    {"stall", Spoil<Fault::Stall>},
    {"garble", Spoil<Fault::Garble>},
    {"pretend", Pretend},
    {"release", [](Driver& driver, Arguments&) { driver.Server().ReleaseStalled(); }},
    {"heal", [](Driver& driver, Arguments&) { driver.Server().ClearFaults(); }},
    {"logout", [](Driver& driver, Arguments&) { driver.Server().InvalidateCookies(); }},
    {"conf", Conf},
    {"item", Item},
    {"role", Role},
    {"daily", Daily},
    {"battle", Battle},
    {"bet", Bet},
    {"lost-bets", LostBets},
    {"count", Count},
    {"got", Got},
};

}  // namespace

std::span<const Step> ServerSteps() {
  return kSteps;
}

}  // namespace dl::drive
