/*
 * Turns ids into sprites and sounds by looking them up in the maps of what is loaded; nothing is
 * loaded here, so an answer can change as bundles come and go. GetWorldSprite searches the
 * location sprites and GetSprite the global ones, and the other sprite getters build an id and try
 * these two, from the most specific name to the most general. ReportMissing announces a missing
 * asset once, while RecordMiss only notes the id for the overlay.
 */
#include "app/g.h"
#include "app/main.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "assets/bundle_names.h"
#include "commerce/currency/currency_extensions.h"
#include "commerce/currency/currency_type.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "engine/core/log.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/audio/audio_type.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/location_sequence_data.h"

namespace {

// A name that is present but holds a null reference counts as a miss, the same as an absent one.
template <class T>
Ref<T> Find(const std::unordered_map<std::string, Ref<T>>& assets, const std::string& name) {
  const auto entry = assets.find(name);
  return entry != assets.end() && entry->second ? entry->second : nullptr;
}

// For the developer overlay.
Ref<Sprite> RecordMiss(const std::string& id, Ref<Sprite> sprite) {
  // A hit passes straight through, so a lookup can be wrapped in this call.
  if (sprite) return sprite;
  auto& missing = G::main->debugHandler->missingSprites;
  if (std::ranges::find(missing, id) == missing.end()) missing.push_back(id);
  return nullptr;
}

bool InTimeLimitedSpa() { return G::levelDataStorage && G::levelDataStorage->isTLSSaga; }

std::string LevelVariant(const std::string& id) {
  // "oven" at location 12 becomes "oven-12"; without level data it becomes "oven-0".
  return fmt::format("{}-{}", id, G::levelDataStorage ? G::levelDataStorage->LevelInfo.Location : 0);
}

// The views point at string literals, so they stay valid after the return. The caller appends the
// theme.
std::string_view HudIconName(ScheduledOfferType type) {
  switch (type) {
    case ScheduledOfferType::BuyOneGetTwo: return "ui_scheduled_offers_buy_one_get_two_icon_hud";
    case ScheduledOfferType::BoosterPack: return "ui_scheduled_offers_booster_pack_icon_hud";
    case ScheduledOfferType::FlashSale: return "ui_scheduled_offers_flash_sale_icon_hud";
    case ScheduledOfferType::ProgressiveSale: return "ui_scheduled_offers_progressive_sale_icon_hud";
    case ScheduledOfferType::UpSell: return "ui_scheduled_offers_up_sell_icon_hud";
    case ScheduledOfferType::BuyAll: return "ui_scheduled_offers_buy_all_icon_hud";
    case ScheduledOfferType::PopcornSale: return "ui_scheduled_offers_popcorn_sale_icon_hud";
    default: return "";
  }
}

}  // namespace

void AssetManager::ReportMissing(std::string_view kind, std::string_view name) const {
  const std::string asset = fmt::format("{} '{}'", kind, name);
  // The name is entered before the signal goes out, so a listener that looks up the same asset
  // again sets off no second report. The kind is part of the entry: a sprite and a sound of one
  // name are reported separately.
  if (!reportedMissing.insert(asset).second) return;
  Log::Warning("Missing {}", asset);
  assetMissing(asset);
}

Ref<Sprite> AssetManager::GetSprite(const std::string& id, bool disableLog) const {
  const auto sprite = Find(globalSpriteMap, id);
  // With disableLog a miss leaves no trace, neither a report nor an overlay entry, which suits
  // callers that still have another name to try.
  if (sprite || disableLog) return sprite;
  // A sprite that waits for its download to be fetched again is not reported, but the overlay
  // still lists it.
  if (!awaitingFetch.contains(id)) ReportMissing("sprite", id);
  return RecordMiss(id, nullptr);
}

// A miss is not reported, because most callers go on to the global sprites.
Ref<Sprite> AssetManager::GetWorldSprite(const std::string& id) const {
  // The filled-in id goes through the method again, so a miss is recorded under the name really
  // looked for: "shelf_{0}" at location 7 is noted as "shelf_7".
  if (Contains(id, "{0}"))
    return GetWorldSprite(Replace(id, "{0}", std::to_string(G::sagaMapService->levelInfoData.Location)));
  return RecordMiss(id, Find(locationSpriteMap, id));
}

Ref<Sprite> AssetManager::RequireWorldSprite(const std::string& id) const {
  auto sprite = GetWorldSprite(id);
  if (!sprite && !awaitingFetch.contains(id)) ReportMissing("sprite", id);
  return sprite;
}

Ref<Sprite> AssetManager::TryGetStationSprite(const std::string& id) const {
  // Outside the event, "oven" at location 5 is tried as location "oven-5", global "oven-5",
  // location "oven" and global "oven". Only the last miss is reported. During the event the two
  // variants are skipped.
  if (!InTimeLimitedSpa()) {
    if (auto sprite = GetWorldSprite(LevelVariant(id))) return sprite;
    if (auto sprite = GetSprite(LevelVariant(id), true)) return sprite;
  }
  if (auto sprite = GetWorldSprite(id)) return sprite;
  return GetSprite(id);
}

Ref<Sprite> AssetManager::TryGetSprite(const std::string& id) const {
  // During the event this asks the location sprites for the plain id, otherwise the global ones
  // for the level's variant. The variant is looked up quietly because the plain id is still to
  // come.
  if (auto sprite = InTimeLimitedSpa() ? GetWorldSprite(id) : GetSprite(LevelVariant(id), true)) return sprite;
  return GetSprite(id);
}

Ref<Sprite> AssetManager::GetStationSprite(const std::string& stationName, int32_t index, bool isTLS) const {
  const std::string baseId = fmt::format("station_{}_1", stationName);
  // Station "bar" with index 2 gives "station_bar_1_2", and "station_bar_1" as the base to fall
  // back on.
  const std::string indexedId = fmt::format("{}_{}", baseId, index);
  if (auto sprite = GetWorldSprite(indexedId)) return sprite;
  // An event station ends here with the bare station name; the global sprites are not tried, and a
  // miss gives null without a report.
  if (isTLS) return GetWorldSprite(stationName);
  if (auto sprite = RecordMiss(indexedId, GetSprite(indexedId, true))) return sprite;
  if (auto sprite = GetWorldSprite(baseId)) return sprite;
  return GetSprite(baseId);
}

std::string AssetManager::GetCoinsSpriteId(int32_t mapIndex, int32_t coinType, bool isTLS) {
  // Map index 2 and coin type 1 give "currency_coins_2_1", or "TLS_currency_coins_2_1" for the
  // event.
  return fmt::format("{}currency_coins_{}_{}", isTLS ? "TLS_" : "", mapIndex, coinType);
}

Ref<Sprite> AssetManager::GetCoinsSprite(int32_t mapIndex, int32_t coinType, bool isTLS) const {
  const std::string id = GetCoinsSpriteId(mapIndex, coinType, isTLS);
  return isTLS ? GetWorldSprite(id) : GetSprite(id);
}

Ref<Sprite> AssetManager::GetCurrencySprite(CurrencyType type, int32_t sagaMapId, int32_t currencyId,
                                            int32_t currencyVersion, bool checkIsTLS) const {
  // Built on demand, since only some of the cases below use it.
  const auto address = [&] { return CurrencyAddress(type, sagaMapId, currencyId, currencyVersion, false); };
  switch (type) {
    case CurrencyType::Coins:
      // Coin sprites count maps from 0 while sagaMapId counts from 1: map 3 with version 1 shows
      // "currency_coins_2_1". During the event, and if the caller asks for the check, ordinary
      // coins fall through to the event's coins, whose map index is 0.
      if (!checkIsTLS || !InTimeLimitedSpa()) return GetCoinsSprite(sagaMapId - 1, currencyVersion);
      [[fallthrough]];
    case CurrencyType::CoinsTLS: return GetCoinsSprite(0, currencyVersion, true);
    case CurrencyType::PremiumManager: return GetSprite(address());
    case CurrencyType::PremiumManagerTLS:
      return GetPremiumManagerSprite(
          G::timeLimitedSpaManager->GetTLSManagerIndexFrom(G::userData->timeLimitedSpaData.bundleId), true);
    case CurrencyType::NextSpaIcon: {
      const int32_t claimed = G::userData->Progress.SageLocationClaimedId;
      // With a maximum of 10 and 10 claimed there is no next spa, so null is the right answer and
      // not a reported miss. With 9 claimed the icon is number 9.
      if (G::locationSequenceData->GetLocationMax() <= claimed) return nullptr;
      return GetSprite(fmt::format("ui_spa_thumbnail_icon_{}", claimed));
    }
    case CurrencyType::Furniture:
      // A negative id names no particular piece and falls through to the generic currency icon.
      // For the others, each stage but HomeDecor asks for the saga icon.
      if (currencyId >= 0)
        return GetSpriteHomeDecorFurnitureIcon(currencyId, G::sceneLoader->StageType != StageType::HomeDecor);
      [[fallthrough]];
    default: return GetSprite("currency_" + address());
  }
}

Ref<Sprite> AssetManager::GetPremiumManagerSprite(int32_t managerNumber, bool isTLS) const {
  // Manager 3 gives "ui_manager_image_full_3", or "ui_manager_image_full_tls_3" for the event.
  return GetSprite(fmt::format("ui_manager_image_full_{}{}", isTLS ? "tls_" : "", managerNumber));
}

Ref<Sprite> AssetManager::GetSpriteHomeDecorFurnitureIcon(const std::string& furnitureId, bool isSaga) const {
  const bool sagaIcon = isSaga || !Zoq::Asset()->IsAssetLoaded(BundleNames::kHomeDecorSaga);
  return GetSprite((sagaIcon ? "currency_home_decor_saga_furniture_icon_" : "home_decor_furniture_icon_") +
                   furnitureId);
}

Ref<Sprite> AssetManager::GetSpriteHomeDecorFurnitureIcon(int32_t furnitureIndex, bool isSaga) const {
  return GetSpriteHomeDecorFurnitureIcon(G::homeDecorManager->GetFurnitureId(furnitureIndex), isSaga);
}

Ref<Sprite> AssetManager::GetSpriteHomeDecorShopCategoryIcon(const std::string& shopCategory) const {
  return GetSprite("home_decor_shop_icon_shop_category_" + shopCategory);
}

Ref<Sprite> AssetManager::GetSpriteScheduledLiveEvent(const std::string& id, const std::string& theme) const {
  return GetSprite(fmt::format("{}_{}", id, theme));
}

// A sale joined in the save may come back before its theme's bundle does, as after a start without a network: its
// badge stays hidden until then, and only a bundle that is in and lacks the picture is reported.
Ref<Sprite> AssetManager::GetSpriteScheduledOffer(ScheduledOfferType type, const std::string& theme) const {
  return GetSprite(fmt::format("{}_{}", HudIconName(type), theme),
                   /*disableLog=*/!IsScheduledOfferBundleLoaded(type, theme));
}

bool AssetManager::IsScheduledOfferBundleLoaded(ScheduledOfferType type, const std::string& theme) {
  // The prefix must stay the same as the one LiveBundle adds, since TryLoadAssetScheduledOffer
  // loads the bundle under that name.
  return Zoq::Asset()->IsAssetLoaded("lo_" + GetScheduledOfferAssetName(type, theme));
}

std::string AssetManager::GetScheduledOfferAssetName(ScheduledOfferType type, const std::string& theme) {
  // Lowering the case adds no underscores: FlashSale with theme "gold" gives "flashsale_gold",
  // though its badge id spells "flash_sale". Renaming an enumerator would change the bundle asked
  // for.
  return fmt::format("{}_{}", ToLower(EnumName(type)), theme);
}

Ref<AudioClip> AssetManager::GetAudio(AudioType type) const {
  // The count is no sound and gives null unreported. For the rest the enumerator's name is the
  // key, so clips must be stored under exactly that name.
  return type == AudioType::AudioType_Count ? nullptr : GetAudio(EnumName(type));
}

Ref<AudioClip> AssetManager::GetAudio(const std::string& key) const {
  // A miss while initialized is false is not remembered either, so a sound that is still missing
  // later gets its report then.
  const auto clip = Find(globalAudioMap, key);
  // A button on the loading screen may well be pressed before the sounds are there.
  if (!clip && initialized && !awaitingFetch.contains(key)) ReportMissing("sound", key);
  return clip;
}
