/// The field lists of the table rows, for whoever builds a table or reads a row's field by name.
/// They stand apart from rows.h so that the many pages that only read rows need not compile them.
#pragma once

#include "data/json/record.h"
#include "data/tables/rows.h"

namespace dl {

// Each entry gives Boost.Describe a struct, its base classes (none here) and its members. An entry
// must stand in the struct's own namespace. A name that the struct lacks stops the build, but a
// member left out here compiles and is simply absent from the description: without "show" in the
// entry of ItemGroupRowSub, a lookup of that name would find nothing. Aliases such as Dummy9 or
// ItemGroupTextRow need no entry, because they are the same type as the struct they name.
BOOST_DESCRIBE_STRUCT(ItemCount, (), (id, num))
BOOST_DESCRIBE_STRUCT(ValuedItemCount, (), (id, num, val))
BOOST_DESCRIBE_STRUCT(ShopLimit, (), (k, t, v))
BOOST_DESCRIBE_STRUCT(ItemPacksRowSub, (), (key, num, val))
BOOST_DESCRIBE_STRUCT(ItemGroupRowSub, (), (key, num, val, show))
BOOST_DESCRIBE_STRUCT(AllianceRow, (), (id, logo, name))
BOOST_DESCRIBE_STRUCT(MailRow, (), (id, title, content))
BOOST_DESCRIBE_STRUCT(ActiveRow, (),
                      (id, cid, sort, name, TType, status, desc, skin, icon, STime, ETime))
BOOST_DESCRIBE_STRUCT(ActiveSkinRow, (), (id, name))
BOOST_DESCRIBE_STRUCT(ActiveIconRow, (), (id, name))
BOOST_DESCRIBE_STRUCT(ShareGiftRow, (), (id, item))
BOOST_DESCRIBE_STRUCT(InviteGiftRow, (), (id, item))
BOOST_DESCRIBE_STRUCT(AdRewardRow, (), (id, item))
BOOST_DESCRIBE_STRUCT(RandomADRow, (), (id, val))
BOOST_DESCRIBE_STRUCT(ITypesRow, (), (id, key, bag, hooks, config, format, stack))
BOOST_DESCRIBE_STRUCT(UpgradeRow, (), (id, key, max, lower, surpass))
BOOST_DESCRIBE_STRUCT(LevelRow, (), (id, exp, item))
BOOST_DESCRIBE_STRUCT(ViplevelRow, (), (id, coupon, multi))
BOOST_DESCRIBE_STRUCT(InstallRow, (), (id, val))
BOOST_DESCRIBE_STRUCT(ExchangeItemsRow, (),
                      (id, num, virtualGoods, moneyTips, name, des, localIcon, netIcon, exIcon, bk,
                       hotTag, newTag, sub, useFx))
BOOST_DESCRIBE_STRUCT(ShopSimpleRow, (), (id, num, sub))
BOOST_DESCRIBE_STRUCT(ShopSpecialRow, (), (id, key, num, val, sub, limit))
BOOST_DESCRIBE_STRUCT(ShopBasicsRow, (), (id, shop, wnum, dnum, sub, item, limit))
BOOST_DESCRIBE_STRUCT(ShopRandomTypeRow, (), (id, name, expire, refresh))
BOOST_DESCRIBE_STRUCT(ShopRandomItemsRow, (), (id, type, bag, val, max, item, sub, limit))
BOOST_DESCRIBE_STRUCT(ShopRandomRefreshRow, (), (id, type, num, sub, limit))
BOOST_DESCRIBE_STRUCT(FlyDiceRow, (), (id, type, num))
BOOST_DESCRIBE_STRUCT(FlyPointsRow, (), (type, point, bonus, effect, ui))
BOOST_DESCRIBE_STRUCT(PaytypeRow, (), (id, name))
BOOST_DESCRIBE_STRUCT(PaycodeRow, (), (id, name, code, CNY, INR, USD, EUR, GBP, JPY, TWD, PKR))
BOOST_DESCRIBE_STRUCT(PaymentRow, (), (id, name, type, key, show, hide, icon, fx, rmb, item))
BOOST_DESCRIBE_STRUCT(PaywealRow, (), (id, ttl, item))
BOOST_DESCRIBE_STRUCT(ItemRow, (), (id, name, key, desc, qlv, atlas, icon))
BOOST_DESCRIBE_STRUCT(ItemQualityRow, (), (id, name, color))
BOOST_DESCRIBE_STRUCT(TicketRow, (), (id, mk, mv, dot, day))
BOOST_DESCRIBE_STRUCT(ItemPacksRow, (), (id, Coll))
BOOST_DESCRIBE_STRUCT(ItemPacksTextRow, (), (id, name, isOpen, desc, qlv, num, maxnum, atlas, icon))
BOOST_DESCRIBE_STRUCT(ItemGroupRow, (), (id, Coll))
BOOST_DESCRIBE_STRUCT(TreasureRow, (), (id, name, max, musr, item, des, localIcon, netIcon))
BOOST_DESCRIBE_STRUCT(AutoNameFirstRow, (), (id, fName))
BOOST_DESCRIBE_STRUCT(AutoNameLastRow, (), (id, sName))
BOOST_DESCRIBE_STRUCT(GuideStepRow, (),
                      (id, type, usePage, triggerPage, desc, delay, path, offsetx, offsety, expic))
BOOST_DESCRIBE_STRUCT(CarnivalStepRow, (), (id, name, item))
BOOST_DESCRIBE_STRUCT(CarnivalTaskRow, (),
                      (id, day, index, name, desc, tar, key, val, showProc, page, item))
BOOST_DESCRIBE_STRUCT(BattleTypesRow, (), (id, record, days, type, name, pnum, sub, coin, reward))
BOOST_DESCRIBE_STRUCT(BattleTypesNameRow, (), (id, name))
BOOST_DESCRIBE_STRUCT(BattleColorRow, (), (id, piece, color))
BOOST_DESCRIBE_STRUCT(MsgListRow, (), (id, msg))
BOOST_DESCRIBE_STRUCT(KeyWordRow, (), (id, str))
BOOST_DESCRIBE_STRUCT(HeadPortraitRow, (), (id, logo))

}  // namespace dl
