/*
 * Small stateless helpers that fetch sprites and texts from the global services for the level's
 * widgets. The sprite lookups can feed ShowSprite, which copes with null.
 */
#include "presentation/level_lookups.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "data/db/db_service.h"
#include "data/db/spawn_rows.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/item_type.h"

// False as well while there is no level data storage.
bool InTimeLimitedSpa() { return G::levelDataStorage && G::levelDataStorage->isTLSSaga; }

std::string CopyText(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

Ref<Sprite> SpriteForKey(const std::string& key) {
  if (auto sprite = G::asset->GetWorldSprite(key)) return sprite;
  return G::asset->GetSprite(key);
}

Ref<Sprite> ItemSprite(ItemType item) {
  const std::vector<ItemDB>& items = G::dbService->db->itemDBs;
  const size_t index = ToInt(item);
  // The item's number is its row in the table. A negative one becomes a huge unsigned index and
  // fails the same bounds check.
  if (index >= items.size() || items[index].key.empty()) return nullptr;
  return G::asset->TryGetStationSprite(items[index].key);
}

Ref<Sprite> CoinSprite(int sagaMapId) {
  return G::asset->GetCurrencySprite(CurrencyType::Coins, sagaMapId, 0, 1, true);
}

void ShowSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
  image->sprite = sprite;
  // Works both ways: a later sprite switches on an image that null had switched off.
  image->SetEnabled(static_cast<bool>(sprite));
}
