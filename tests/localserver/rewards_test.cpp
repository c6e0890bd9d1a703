/*
 * Checks the rewards outside battles: ads, the coupon shop, the weekly treasure bets and the
 * carnival tasks. The tests set balances and counters directly on the server, move the clock over
 * day and week ends, and read the outcome from error codes and from `told`. Many steps depend on
 * the ones before, because claims and bets are remembered for the rest of the test.
 */
#include <set>

#include "engine/clock.h"
#include "server_fixture.h"

namespace dl::server {
namespace {

class Rewards : public ServerFixture {
 protected:
  Rewards() { Enter(); }

  JsonData Bets() { return Ask("/treasure/record", {{"page", "1"}, {"size", "100"}})["rows"]; }

  // Joins the states of the bets, newest first, one digit each: 1 waiting, 2 lost, 3 refundable, 4
  // refunded, 8 won.
  std::string BetStates() {
    std::string states;
    const JsonData bets = Bets();
    for (const JsonData& bet : bets.Elements()) states += bet["val"].ToString();
    return states;
  }

  // Returns "" when the claim succeeds, and the task then counts as claimed.
  std::string ClaimTask(const char* id) { return ErrorOf("/active/carnival/submit", {{"id", id}}); }
};

TEST_F(Rewards, AdsPayUpToTheirDailyLimits) {
  const struct {
    const char* path;
    Form form;
    const char* counter;
    int limit;
  } ads[] = {{"/ad/submit", {{"t", "1"}}, "daily.ad.1", 5},
             {"/ad/submit", {{"t", "2"}}, "daily.ad.2", 3},
             {"/ad/gladTime", {}, "daily.gladTime", 3}};
  for (int day = 1; day <= 2; ++day) {
    for (const auto& ad : ads) {
      for (int watched = 0; watched < ad.limit; ++watched) Ask(ad.path, ad.form);
      EXPECT_EQ(told[ad.counter], std::to_string(ad.limit));
      EXPECT_EQ(ErrorOf(ad.path, ad.form), "ad_limit");
    }
    EXPECT_EQ(Count(kCouponsId), day * 25);
    EXPECT_EQ(Count(kCoinsId), 1000 + day * 900);
    // Half a day already reaches the next date, and the limits start again with the date, not 24
    // hours after the first ad.
    Clock::Advance(kDaySeconds / 2);
  }
}

TEST_F(Rewards, AnExchangeNeedsAnAddressAndTheCoupons) {
  const Form topUp = {{"itemId", "1"}};
  // One purchase costs 200 coupons, so 399 pays for one and falls a single coupon short of two.
  // The missing address is reported first although the coupons would do.
  server->SetItem(kCouponsId, 399);
  EXPECT_EQ(ErrorOf("/shop/exchangeShop/buy", topUp), "address_missing");
  SaveAddress();
  EXPECT_EQ(JsonMapper::ToObject(told["role.address"])["lastName"].GetString(), "D'Souza");
  Ask("/shop/exchangeShop/buy", topUp);
  EXPECT_EQ(told["11003"], "199");
  EXPECT_EQ(ErrorOf("/shop/exchangeShop/buy", topUp), "coupons_not_enough");
}

TEST_F(Rewards, BetsWaitForTheEndOfTheirWeekAndARefundIsPaidOnce) {
  server->SetItem(kCouponsId, 500);
  EXPECT_EQ(ErrorOf("/treasure/submit"), "address_missing");
  SaveAddress();
  EXPECT_EQ(Ask("/treasure/data").ToJson(), R"({"key":3,"num":5,"sign":20260302})");
  for (const BetFate fate : {BetFate::Lost, BetFate::Won, BetFate::Refundable}) {
    server->ScriptNextBet(fate);
    Ask("/treasure/submit");
    // One bet a day is the limit, hence the step to the next day at the end of the loop.
    EXPECT_EQ(ErrorOf("/treasure/submit"), "bet_placed");
    Clock::Advance(kDaySeconds);
  }
  // Three bets at 20 coupons each: 500 - 60 = 440.
  EXPECT_EQ(Count(kCouponsId), 440);
  EXPECT_EQ(BetStates(), "111");
  // The third bet: the first fell on day 3 of the week, so this one has key 5. It cannot be
  // refunded while its week is still running.
  const Form unfilled = {{"time", "20260302"}, {"key", "5"}};
  EXPECT_EQ(ErrorOf("/treasure/cancel", unfilled), "bet_not_refundable");

  Clock::Advance(2 * kDaySeconds);
  // The week is over. Newest first, the refundable bet shows 3, the won one 8 and the lost one 2.
  // The refund then turns the 3 into a 4 and pays 20 coupons back, once.
  EXPECT_EQ(BetStates(), "382");
  EXPECT_EQ(ErrorOf("/treasure/cancel", {{"time", "20260302"}, {"key", "3"}}),
            "bet_not_refundable");
  Ask("/treasure/cancel", unfilled);
  EXPECT_EQ(told["11003"], "460");
  EXPECT_EQ(ErrorOf("/treasure/cancel", unfilled), "bet_not_refundable");
  EXPECT_EQ(BetStates(), "482");

  const JsonData winners = Ask("/treasure/winning", {{"size", "10"}});
  // Seven days give six winners because day 5 was not filled. From day 7 down the keys run 7, 6,
  // 4, which puts the won bet at index 2.
  ASSERT_EQ(winners.Count(), 6);
  EXPECT_EQ(winners[2]["key"].GetInt(), 4);
  EXPECT_EQ(winners[2]["uid"].GetString(), uid);
}

TEST_F(Rewards, ChanceAloneBringsEveryFateOfABet) {
  server->SetItem(kCouponsId, 10'000);
  SaveAddress();
  // 70 days are exactly ten weeks, so the clock ends in the middle of a week again and its latest
  // bets are still waiting. They supply the '1'; no '4' appears because nothing is cancelled.
  for (int day = 0; day < 70; ++day) {
    Ask("/treasure/submit");
    Clock::Advance(kDaySeconds);
  }
  const std::string states = BetStates();
  EXPECT_EQ(std::set(states.begin(), states.end()), (std::set{'1', '2', '3', '8'}));
}

TEST_F(Rewards, CarnivalTasksAreClaimedOnceWhenOpenAndDoneAndUnlockBoxes) {
  const Form firstBox = {{"id", "5"}};
  EXPECT_EQ(Ask("/active/carnival/submit", {{"id", "1101"}}).GetString(), "ok");
  EXPECT_EQ(told["11001"], "1100");
  EXPECT_EQ(ClaimTask("1101"), "reward_claimed");
  EXPECT_EQ(ClaimTask("1201"), "reward_not_earned");
  // Six duels today and a best streak of two complete task 1201.
  server->SetDailyField("battle", 6);
  server->SetRoleField("ws", JsonData::Array({0, 2}));
  EXPECT_EQ(ClaimTask("1201"), "");
  EXPECT_EQ(ClaimTask("3301"), "reward_not_earned") << "its day has not come";

  // One and a half days reach the third date, so tasks of days 2 and 3 are open and the daily
  // counters have started again.
  Clock::Advance(1.5 * kDaySeconds);
  EXPECT_EQ(ClaimTask("2201"), "reward_not_earned") << "those duels were not today's";
  EXPECT_EQ(ClaimTask("3301"), "");
  EXPECT_EQ(ClaimTask("2101"), "");
  // Four tasks are claimed so far, and the first box asks for five.
  EXPECT_EQ(ErrorOf("/active/carnival/reward", firstBox), "reward_not_earned");
  // 6 duels on the first day and 4 today make the ten that task 3201 needs, and claiming it is the
  // fifth claim.
  server->SetDailyField("battle", 4);
  EXPECT_EQ(ClaimTask("3201"), "") << "ten duels over all days";
  EXPECT_EQ(told["carnival.val.0"], "5");
  EXPECT_EQ(ErrorOf("/active/carnival/reward", firstBox), "");
  EXPECT_EQ(ErrorOf("/active/carnival/reward", firstBox), "reward_claimed");
  EXPECT_EQ(Ask("/getter/data/active")["carnival"]["val"].Count(), 7);
}

}  // namespace
}  // namespace dl::server
