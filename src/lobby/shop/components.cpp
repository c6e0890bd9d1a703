/*
 * Registers the shop's component classes in a single call, with the headers of the classes and of
 * the widgets they refer to. A new class joins the list together with its header.
 */
#include "lobby/shop/components.h"

#include "data/localization/localization_text.h"
#include "engine/templates/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "lobby/shop/adress_editor_page.h"
#include "lobby/shop/buy_confirm_page.h"
#include "lobby/shop/exchange_confirm_page.h"
#include "lobby/shop/recharge_unit.h"
#include "ui/list/ui_loop_list.h"

namespace dl {

void RegisterShopComponents() {
  RegisterComponents<RechargeUnit, StoreItem, AdressEditorPage, ExchangeConfirmPage,
                     BuyConfirmPage>();
}

}  // namespace dl
