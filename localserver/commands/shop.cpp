// The coupon shop. Its goods are samples: an exchange is a line of the ledger and nothing more.
#include "localserver/commands/groups.h"

namespace dl::server {
namespace {

JsonData SaveAddress(Call& call) {
  JsonData address = JsonData::Object();
  for (const std::string field : {"firstName", "lastName", "phone", "email", "address"}) {
    Require(!call.Text(field).empty() || field == "phone", error::kBadRequest);
    address.Set(field, call.Text(field));
  }
  call.player->SetRole("address", address);
  return kDone;
}

JsonData Exchange(Call& call) {
  const auto& goods = call.Row(call.tables.exchangeItems, "itemId");
  Require(call.player->HasAddress(), error::kAddressMissing);
  for (const auto& price : goods.sub) {
    call.player->Charge(price.id, price.num, "exchange " + std::to_string(goods.id));
  }
  return kDone;
}

}  // namespace

Commands ShopCommands() {
  return {{"/shop/exchangeShop/address", Access::Role, SaveAddress},
          {"/shop/exchangeShop/buy", Access::Role, Exchange}};
}

}  // namespace dl::server
