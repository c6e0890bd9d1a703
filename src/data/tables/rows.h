/// The rows of the static tables. Field names are the keys of the rows' JSON objects, and the
/// `Dummy` names are those that the data tool gives to nested records.
/// A field added here is also listed in row_fields.h.
#pragma once

#include <string>
#include <vector>

namespace dl {

/// One text for each language, in the order of the language list; see `Localization::Pick`.
using LocalizedTexts = std::vector<std::string>;

/// So many of an item; `id` is a key of the "item" table.
struct ItemCount {
  // Without these initializers, the numbers of a row declared as a plain local variable would be
  // indeterminate. The same holds for the other rows.
  int id = 0;
  int num = 0;
};
using Dummy9 = ItemCount;
using Dummy90 = ItemCount;
using Dummy95 = ItemCount;
using Dummy105 = ItemCount;
using Dummy120 = ItemCount;
using Dummy121 = ItemCount;
using Dummy162 = ItemCount;
using Dummy190 = ItemCount;
using Dummy199 = ItemCount;
using Dummy206 = ItemCount;
using Dummy256 = ItemCount;
using Dummy257 = ItemCount;
using exchangeSub = ItemCount;

// The names below are aliases of one type, so a field added here appears at once in the gift, ad
// reward, basic shop and carnival rows that use them.
struct ValuedItemCount {
  int id = 0;
  int num = 0;
  int val = 0;
};
using Dummy1 = ValuedItemCount;
using Dummy4 = ValuedItemCount;
using Dummy106 = ValuedItemCount;
using Dummy207 = ValuedItemCount;
using Dummy210 = ValuedItemCount;
using adrItem = ValuedItemCount;

// Shared by the limit lists of four shop rows. Only t can hold a fraction.
struct ShopLimit {
  std::string k;
  float t = 0;
  int v = 0;
};
using Dummy96 = ShopLimit;
using Dummy107 = ShopLimit;
using Dummy122 = ShopLimit;
using Dummy163 = ShopLimit;

// It has the shape of ValuedItemCount, but its first field is "key" and not "id". Field names are
// JSON keys, so neither struct can stand in for the other.
struct ItemPacksRowSub {
  int key = 0;
  int num = 0;
  int val = 0;
};

// Has "show" beyond the fields of ItemPacksRowSub and is a separate type, so a function that takes
// one list does not accept the other.
struct ItemGroupRowSub {
  int key = 0;
  int num = 0;
  int val = 0;
  int show = 0;
};

struct AllianceRow {
  int id = 0;
  std::string logo;
  // With the texts "A" and "B", Localization::Pick gives "B" at language index 1 and falls back to
  // "A" at index 2.
  LocalizedTexts name;
};

struct MailRow {
  int id = 0;
  // Title and content are single strings, so Localization::Pick does not apply to them.
  std::string title;
  std::string content;
};

struct ActiveRow {
  std::string id;
  int cid = 0;
  int sort = 0;
  std::string name;
  // The capitals in TType, STime and ETime belong to the JSON key. FindField compares exactly, so
  // "ttype" finds nothing.
  int TType = 0;
  int status = 0;
  std::string desc;
  std::string skin;
  std::string icon;
  std::string STime;
  std::string ETime;
};

struct ActiveSkinRow {
  std::string id;
  std::string name;
};

struct ActiveIconRow {
  std::string id;
  std::string name;
};

struct ShareGiftRow {
  int id = 0;
  std::vector<Dummy1> item;
};

struct InviteGiftRow {
  int id = 0;
  std::vector<Dummy4> item;
};

struct AdRewardRow {
  int id = 0;
  std::vector<adrItem> item;
};

struct RandomADRow {
  std::string id;  ///< A page name.
  int val = 0;
};

struct ITypesRow {
  int id = 0;
  std::string key;  ///< The kind of data that a change record changes.
  int bag = 0;
  std::string hooks;
  std::string config;
  std::string format;
  int stack = 0;
};

struct UpgradeRow {
  std::string id;
  std::string key;
  int max = 0;
  int lower = 0;
  int surpass = 0;
};

// TicketRow::mv names a field of this struct as text. Renaming a field here therefore compiles,
// yet leaves table data that names a field which is gone, and GetIntField throws for such a name.
struct LevelRow {
  int id = 0;
  int exp = 0;
  std::vector<Dummy9> item;
};

struct ViplevelRow {
  int id = 0;
  int coupon = 0;
  // So 12500 means 1.25. Dividing by the integer 10000 would cut that to 1; multiply first or
  // divide as floating point.
  int multi = 0;  ///< In ten-thousandths.
};

struct InstallRow {
  int id = 0;
  int val = 0;
};

struct ExchangeItemsRow {
  int id = 0;
  int num = 0;
  int virtualGoods = 0;
  LocalizedTexts moneyTips;
  LocalizedTexts name;
  LocalizedTexts des;
  std::string localIcon;
  std::string netIcon;
  std::string exIcon;
  std::string bk;
  int hotTag = 0;
  int newTag = 0;
  std::vector<exchangeSub> sub;
  int useFx = 0;
};

struct ShopSimpleRow {
  int id = 0;
  int num = 0;
  std::vector<Dummy90> sub;
};

struct ShopSpecialRow {
  int id = 0;
  int key = 0;
  int num = 0;
  int val = 0;
  std::vector<Dummy95> sub;
  std::vector<Dummy96> limit;
};

struct ShopBasicsRow {
  int id = 0;
  int shop = 0;
  int wnum = 0;
  int dnum = 0;
  std::vector<Dummy105> sub;
  // These entries carry a val, which those of sub do not, so the two lists have different types.
  std::vector<Dummy106> item;
  std::vector<Dummy107> limit;
};

struct ShopRandomTypeRow {
  int id = 0;
  std::string name;
  int expire = 0;
  int refresh = 0;
};

struct ShopRandomItemsRow {
  int id = 0;
  int type = 0;
  int bag = 0;
  int val = 0;
  // A list here, although "max" is a single int in UpgradeRow and TreasureRow. GetIntField
  // therefore throws when asked for it on this row.
  std::vector<int> max;
  std::vector<Dummy120> item;
  std::vector<Dummy121> sub;
  std::vector<Dummy122> limit;
};

struct ShopRandomRefreshRow {
  int id = 0;
  int type = 0;
  int num = 0;
  std::vector<Dummy162> sub;
  std::vector<Dummy163> limit;
};

struct FlyDiceRow {
  int id = 0;
  int type = 0;
  int num = 0;
};

// This row has no id, unlike the other table rows, so code that keys rows by that field cannot
// take it.
struct FlyPointsRow {
  int type = 0;
  int point = 0;
  int bonus = 0;
  int effect = 0;
  int ui = 0;
};

struct PaytypeRow {
  int id = 0;
  std::string name;
};

struct PaycodeRow {
  std::string id;
  std::string name;
  std::string code;
  // The currency amounts are floats, which cannot hold most decimal fractions exactly: 0.99f is
  // not equal to 0.99. Do not compare them for exact equality.
  float CNY = 0;
  float INR = 0;
  float USD = 0;
  float EUR = 0;
  float GBP = 0;
  float JPY = 0;
  float TWD = 0;
  float PKR = 0;
};

struct PaymentRow {
  int id = 0;
  std::string name;
  int type = 0;
  int key = 0;
  std::string show;
  int hide = 0;
  std::string icon;
  int fx = 0;
  // A whole number, unlike the float amounts of PaycodeRow, so it cannot hold a fraction.
  int rmb = 0;
  std::vector<Dummy190> item;
};

struct PaywealRow {
  int id = 0;
  int ttl = 0;
  std::vector<Dummy199> item;
};

struct ItemRow {
  // ItemCount::id and the constants in item_ids.h refer to items by this number, so renumbering an
  // item means changing those as well.
  int id = 0;
  LocalizedTexts name;
  std::string key;
  LocalizedTexts desc;
  int qlv = 0;
  std::string atlas;
  std::string icon;
};

struct ItemQualityRow {
  int id = 0;
  std::string name;
  std::string color;
};

struct TicketRow {
  int id = 0;
  std::string mk;
  std::string mv;        ///< The field of `LevelRow` that caps the item.
  // The list can be empty, so check its size before taking the first.
  std::vector<int> dot;  ///< The first is the seconds between two refills.
  int day = 0;
};

struct ItemPacksRow {
  int id = 0;
  std::vector<ItemPacksRowSub> Coll;
};

// ItemGroupTextRow below is an alias of this struct, so a change here reaches both. Name and desc
// are single strings, not lists by language as in ItemRow.
struct ItemPacksTextRow {
  int id = 0;
  std::string name;
  int isOpen = 0;
  std::string desc;
  int qlv = 0;
  int num = 0;
  int maxnum = 0;
  std::string atlas;
  std::string icon;
};

struct ItemGroupRow {
  int id = 0;
  std::vector<ItemGroupRowSub> Coll;
};

using ItemGroupTextRow = ItemPacksTextRow;

struct TreasureRow {
  int id = 0;
  LocalizedTexts name;
  int max = 0;
  int musr = 0;
  // One object, not a list as in LevelRow, so the JSON must hold an object here. Without one in
  // the data, id and num stay 0.
  Dummy206 item;
  LocalizedTexts des;
  std::string localIcon;
  std::string netIcon;
};

struct AutoNameFirstRow {
  int id = 0;
  // The name field is "fName" here and "sName" in AutoNameLastRow, so a lookup by field name has
  // to suit the row type.
  std::string fName;
};

struct AutoNameLastRow {
  int id = 0;
  std::string sName;
};

struct GuideStepRow {
  int id = 0;
  int type = 0;
  std::string usePage;
  std::string triggerPage;
  std::string desc;
  int delay = 0;
  std::string path;
  int offsetx = 0;
  int offsety = 0;
  std::string expic;
};

struct CarnivalStepRow {
  int id = 0;
  std::string name;
  std::vector<Dummy207> item;
};

struct CarnivalTaskRow {
  int id = 0;
  int day = 0;
  int index = 0;
  // A list by language, whereas the name in CarnivalStepRow is a single string.
  LocalizedTexts name;
  LocalizedTexts desc;
  int tar = 0;
  std::string key;
  int val = 0;
  int showProc = 0;
  std::string page;
  std::vector<Dummy210> item;
};

struct BattleTypesRow {
  int id = 0;
  int record = 0;
  int days = 0;
  int type = 0;
  std::string name;
  int pnum = 0;
  // A single ItemCount, while reward is a list of them and coin a list of bare numbers.
  Dummy257 sub;
  std::vector<int> coin;
  std::vector<Dummy256> reward;
};

struct BattleTypesNameRow {
  int id = 0;
  std::string name;
};

struct BattleColorRow {
  int id = 0;
  std::string piece;
  std::string color;
};

struct MsgListRow {
  std::string id;  ///< A text key.
  // Localization::Get reads this at the current language index. With two texts and index 2 it
  // returns the key, so a new language needs a text added to each row.
  LocalizedTexts msg;
};

struct KeyWordRow {
  int id = 0;
  // KeyWordFilter adds each part as a word of its own: "ab&cd" bans a name that contains either
  // part, not only one with both.
  std::string str;  ///< One banned word, or several joined by "&".
};

struct HeadPortraitRow {
  int id = 0;
  std::string logo;
};

}  // namespace dl
