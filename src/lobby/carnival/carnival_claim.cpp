/*
 * Claims tasks and boxes through one shared coroutine; the two differ only in the command they
 * send.
 */
#include "lobby/carnival/carnival_claim.h"

#include <string>

#include "data/localization/localization.h"
#include "net/http/network_manager.h"
#include "shell/util.h"

namespace dl::Carnival {
namespace {

ValuedItemCount FirstItem(const auto& row) {
  if (row.item.empty()) throw Exception(fmt::format("the carnival's {} has no reward", row.id));
  return row.item.front();
}

// The id and the reward are taken by value, so the table row need not outlive the wait for the
// server.
Task<> Request(int command, int id, ValuedItemCount reward) {
  co_await NetworkManager::Stuff().RequestMustSuccessAsync<std::string>(command, {{"id", id}});
  Util::SinglePromptItem(Localization::Get("KX_REWARD"), reward.id, reward.num);
}

}  // namespace

ValuedItemCount RewardOf(const CarnivalTaskRow& task) {
  return FirstItem(task);
}

ValuedItemCount RewardOf(const CarnivalStepRow& box) {
  return FirstItem(box);
}

Task<> Claim(const CarnivalTaskRow& task) {
  // The reward is worked out before the request starts, so a row without one throws straight to
  // the caller and nothing is sent.
  return Request(GameHttp::CarnivalSubmit, task.id, RewardOf(task));
}

Task<> Claim(const CarnivalStepRow& box) {
  return Request(GameHttp::CarnivalReward, box.id, RewardOf(box));
}

}  // namespace dl::Carnival
