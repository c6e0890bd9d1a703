/*
 * Turns ids into sprites and localized names through the static tables. Item lookups index the
 * table directly and so demand a row, while portrait and union lookups go through TryGet and carry
 * on without one.
 */
#include "ui/pictures.h"

#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "net/remote/res_loader.h"

namespace dl {
namespace {

// Falls back in two cases: the id has no row, or the logo that its row names gives an empty
// sprite.
template <class Row>
Sprite LogoOrDefault(const Row* row, std::string_view atlas, std::string_view fallback) {
  const Sprite logo = row ? ResLoader::loadSprite(atlas, row->logo) : Sprite();
  return logo ? logo : ResLoader::loadSprite(atlas, fallback);
}

}  // namespace

Sprite ItemSprite(int itemId) {
  const ItemRow& row = StaticData::Stuff().ItemTable()[itemId];
  return ResLoader::loadSprite(row.atlas, row.icon);
}

std::string ItemName(int itemId) {
  return Localization::Pick(StaticData::Stuff().ItemTable()[itemId].name);
}

Sprite PortraitSprite(std::string_view portraitId) {
  return LogoOrDefault(StaticData::Stuff().HeadPortraitTable().TryGet(portraitId), Atlas::kHeadIcon,
                       "photo_000");
}

Sprite UnionLogo(int unionId) {
  return LogoOrDefault(StaticData::Stuff().AllianceTable().TryGet(unionId), Atlas::kUnionIcon,
                       "union_0");
}

std::string UnionName(int unionId) {
  const AllianceRow* const row = StaticData::Stuff().AllianceTable().TryGet(unionId);
  return row ? Localization::Pick(row->name) : std::string();
}

}  // namespace dl
