/// Every static table, declared once: its name, its property of `StaticData` and its type.
#pragma once

// Expands the given macro once for each table, so one line here gives a property its declaration,
// its definition and its log message. The item line, for example, becomes const Table<ItemRow>&
// StaticData::ItemTable(), read from the resource StaticData/item or from the section named item
// in a downloaded file. A name must be a string literal, because the log message is joined to it
// at compile time. It must also be unique, since built tables are looked up by name and cast to
// the type beside it. A type with a comma of its own, such as one with two template arguments,
// would be split into two macro arguments.
#define DL_STATIC_TABLES(TABLE)                                                   \
  TABLE("alliance", AllianceTable, Table<AllianceRow>)                            \
  TABLE("mail", MailTable, Table<MailRow>)                                        \
  TABLE("active", ActiveTable, Table<ActiveRow>)                                  \
  TABLE("activeSkin", ActiveSkinTable, Table<ActiveSkinRow>)                      \
  TABLE("activeIcon", ActiveIconTable, Table<ActiveIconRow>)                      \
  TABLE("shareGift", ShareGiftTable, Table<ShareGiftRow>)                         \
  TABLE("inviteGift", InviteGiftTable, Table<InviteGiftRow>)                      \
  TABLE("base", BaseTable, KeyValueTable<float>)                                  \
  TABLE("adReward", AdRewardTable, Table<AdRewardRow>)                            \
  TABLE("randomAD", RandomADTable, Table<RandomADRow>)                            \
  TABLE("iTypes", ITypesTable, Table<ITypesRow>)                                  \
  TABLE("upgrade", UpgradeTable, Table<UpgradeRow>)                               \
  TABLE("level", LevelTable, Table<LevelRow>)                                     \
  TABLE("viplevel", ViplevelTable, Table<ViplevelRow>)                            \
  TABLE("install", InstallTable, Table<InstallRow>)                               \
  TABLE("adTiming", AdTimingTable, KeyValueTable<std::string>)                    \
  TABLE("exchangeItems", ExchangeItemsTable, Table<ExchangeItemsRow>)             \
  TABLE("shopSimple", ShopSimpleTable, Table<ShopSimpleRow>)                      \
  TABLE("shopSpecial", ShopSpecialTable, Table<ShopSpecialRow>)                   \
  TABLE("shopBasics", ShopBasicsTable, Table<ShopBasicsRow>)                      \
  TABLE("shopRandomType", ShopRandomTypeTable, Table<ShopRandomTypeRow>)          \
  TABLE("shopRandomItems", ShopRandomItemsTable, Table<ShopRandomItemsRow>)       \
  TABLE("shopRandomRefresh", ShopRandomRefreshTable, Table<ShopRandomRefreshRow>) \
  TABLE("flyBase", FlyBaseTable, KeyValueTable<std::string>)                      \
  TABLE("flyDice", FlyDiceTable, Table<FlyDiceRow>)                               \
  TABLE("flyPoints", FlyPointsTable, Table<FlyPointsRow>)                         \
  TABLE("paytype", PaytypeTable, Table<PaytypeRow>)                               \
  TABLE("paycode", PaycodeTable, Table<PaycodeRow>)                               \
  TABLE("payment", PaymentTable, Table<PaymentRow>)                               \
  TABLE("payweal", PaywealTable, Table<PaywealRow>)                               \
  TABLE("item", ItemTable, Table<ItemRow>)                                        \
  TABLE("itemQuality", ItemQualityTable, Table<ItemQualityRow>)                   \
  TABLE("ticket", TicketTable, Table<TicketRow>)                                  \
  TABLE("itemPacks", ItemPacksTable, Table<ItemPacksRow>)                         \
  TABLE("itemPacksText", ItemPacksTextTable, Table<ItemPacksTextRow>)             \
  TABLE("itemGroup", ItemGroupTable, Table<ItemGroupRow>)                         \
  TABLE("itemGroupText", ItemGroupTextTable, Table<ItemGroupTextRow>)             \
  TABLE("treasure", TreasureTable, Table<TreasureRow>)                            \
  TABLE("autoNameFirst", AutoNameFirstTable, Table<AutoNameFirstRow>)             \
  TABLE("autoNameLast", AutoNameLastTable, Table<AutoNameLastRow>)                \
  TABLE("guideStep", GuideStepTable, Table<GuideStepRow>)                         \
  TABLE("carnivalStep", CarnivalStepTable, Table<CarnivalStepRow>)                \
  TABLE("carnivalTask", CarnivalTaskTable, Table<CarnivalTaskRow>)                \
  TABLE("battleTypes", BattleTypesTable, Table<BattleTypesRow>)                   \
  TABLE("battleTypesName", BattleTypesNameTable, Table<BattleTypesNameRow>)       \
  TABLE("battleColor", BattleColorTable, Table<BattleColorRow>)                   \
  TABLE("MsgList", MsgListTable, Table<MsgListRow>)                               \
  TABLE("KeyWord", KeyWordTable, Table<KeyWordRow>)                               \
  TABLE("headPortrait", HeadPortraitTable, Table<HeadPortraitRow>)                \
  TABLE("meta", MetaTable, KeyValueTable<std::string>)
