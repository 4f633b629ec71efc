/*
 * Maps currency types to the names of their icons and sorts them into unlimited types and boosts.
 * Most names are a pattern filled with the art version; those that depend on a map, an id or an
 * event are built case by case in CurrencyAddress.
 */
#include "commerce/currency/currency_extensions.h"

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"

using enum CurrencyType;

namespace {

// {0} takes the version, so Gems of version 2 gives "gems_2". A boost and its infinite form share
// one icon.
const std::map<CurrencyType, std::string_view> kVersionedIcons = {
    {Energy, "energy_{0}"},
    {InfiniteEnergy, "infinite_energy_{0}"},
    {Gems, "gems_{0}"},
    {BoostAssistantSpeed, "boost_assistant_speed_{0}"},
    {InfiniteAssistantSpeed, "boost_assistant_speed_{0}"},
    {BoostStationSpeed, "boost_station_speed_{0}"},
    {InfiniteStationSpeed, "boost_station_speed_{0}"},
    {BoostCoins, "boost_coins_{0}"},
    {InfiniteCoins, "boost_coins_{0}"},
    {RestorePatienceHelper, "restore_patience_helper_{0}"},
    {InfinitePatienceHelper, "restore_patience_helper_{0}"},
    {MoreTime, "more_time_{0}"},
    {ItemPart, "item_part_{0}"},
    {MoreCustomers, "more_customers_{0}"},
    {NoAdsToken, "no_ads_{0}"},
    {WildCard, "wild_card_{0}"},
    {BingoToken, "bingo_token_{0}"},
    {TemporaryNoAdsToken, "temporary_no_ads_{0}"},
    {Stars, "stars_{0}"},
    {Freeze, "freeze_helper_{0}"},
    {ExtraTime, "extra_time_{0}"},
    {ExtraCustomers, "extra_customers_{0}"},
};

}  // namespace

std::string CurrencyAddress(CurrencyType type, int32_t sagaMapId, int32_t currencyId, int32_t currencyVersion,
                            bool shop_currency) {
  switch (type) {
    // Maps are counted from 1 but coin icons from 0: map 2 with version 1 gives "coins_1_1".
    case Coins: return Format("coins_{0}_{1}", sagaMapId - 1, currencyVersion);
    // The shop's pattern has no place for the version: id 5 with version 1 gives "chest_5" there
    // and "chest_5_1" elsewhere.
    case Chest: return Format(shop_currency ? "chest_{0}" : "chest_{0}_{1}", currencyId, currencyVersion);
    case PremiumManager: return Format("ui_manager_image_full_{0}", currencyId);
    case PremiumManagerTLS:
      return Format("ui_manager_image_full_tls_{0}",
                    G::timeLimitedSpaManager->GetTLSManagerIndexFrom(G::userData->timeLimitedSpaData.bundleId));
    case Furniture: {
      // A negative id, or one without a table row, falls back to the "random" icon.
      const auto row = currencyId >= 0 ? G::dbService->GetFurnitureDB(currencyId) : nullptr;
      return "home_decor_saga_furniture_icon_" + (row ? row->furnitureId : "random");
    }
    // Tested first because at() throws for a missing key; a type without an icon gives an empty
    // name.
    default: return kVersionedIcons.contains(type) ? Format(kVersionedIcons.at(type), currencyVersion) : "";
  }
}

bool IsUnlimited(CurrencyType type) {
  // Relies on the order of the enum: a type inserted between these two bounds becomes unlimited as
  // well.
  return type == InfiniteEnergy || (type >= InfiniteAssistantSpeed && type <= InfinitePatienceHelper);
}

Boost ToBoost(CurrencyType type) {
  if (type == BoostStationSpeed || type == InfiniteStationSpeed) return Boost::StationSpeed;
  // AssistantSpeed is also the answer for types that are no boost, such as Gems, so the caller
  // must check the type beforehand.
  return type == BoostCoins || type == InfiniteCoins ? Boost::DoubleCoins : Boost::AssistantSpeed;
}
