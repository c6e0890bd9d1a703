/*
 * Fetches one page of the player's bets and unwraps the reply, dropping its paging counts so that
 * callers get plain rows.
 */
#include "lobby/treasure/treasure_requests.h"

#include <utility>

#include "lobby/treasure/treasure_rules.h"
#include "net/http/network_manager.h"

namespace dl {

Task<std::vector<CTRecordSubData>> RequestBets(int page) {
  auto reply = co_await NetworkManager::Stuff().RequestMustSuccessAsync<CrazyTreasureRecordData>(
      GameHttp::CTRecord, {{"page", page}, {"size", kBetsPerPage}});
  co_return std::move(reply.rows);
}

}  // namespace dl
