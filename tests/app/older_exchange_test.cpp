/*
 * Walks the confirm page for exchange goods through its three outcomes. Goods 1 lead first to
 * PreExchangePage and, once the develope flag is set, to VirtualExchangeSucessPage; goods 3 end on
 * ExchangeSucessPage.
 */
#include <gtest/gtest.h>

#include "app/game_fixture.h"
#include "data/tables/static_data.h"
#include "shell/util.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

using OlderExchange = test::GameFixture;

void Offer(int goods) {
  UIEngine::Stuff().Forward(PageName::kBuyConfirmPage,
                            StaticData::Stuff().ExchangeItemsTable()[goods]);
}

TEST_F(OlderExchange, WantsALinkedAccountAndEndsOnThePageForItsKindOfGoods) {
  Play(R"(server item 11003 1700; server role address {"firstName":"Asha"};
          tap btnPlay; type namInput Asha; tap btnContinue; until MainPage)");
  Offer(1);
  Play("expect textNum 1; tap btnOk; until PreExchangePage; tap btnClose");

  // Closing PreExchangePage leads back to the same confirm page, so the flag alone separates this
  // tap of btnOk from the one before.
  Util::develope = true;
  Play("tap btnOk; until VirtualExchangeSucessPage; tap btnClose");
  Offer(3);
  Play(R"(tap btnOk; until ExchangeSucessPage; stack LoginPage MainPage ExchangeSucessPage;
          expect cardValue 0)");
}

}  // namespace
}  // namespace dl
