// The reason that travels with every change of the player's currencies.
#pragma once

#include "commerce/currency/player_currency.h"
#include "simulation/stations/station_type.h"
#include "ui/in_level/helper.h"
#include "ui/prelevel/boost.h"

// Tags a change of currency with a reason made of two strings: a main text and an optional detail.
// The static factories build the reasons by aggregate initialisation, so one that passes a single
// string leaves SubContext empty. CurrencyOperation then binds a reason to an amount, and the pair
// goes as one value through the service's checks, deposits and withdrawals. Equality and
// CheckIfSourcePayToWin compare the texts exactly, so these strings act as identifiers and not as
// wording for display.
struct CurrencyOperationContext {
  using Reason = CurrencyOperationContext;
  // CheckIfSourcePayToWin and the factories Iap and AdReward share these constants, so a text
  // changed here stays the same on both sides.
  static constexpr const char* InAppPurchase = "in_app_purchase";
  static constexpr const char* IapPurchaseMultiplication = "iap_purchase_multiplication";
  static constexpr const char* AdRewardContext = "ad_reward";

  std::string Context;
  // Depends on the factory: an id, an amount, a tier, a day or an enum name as text, and empty
  // where the main text says enough.
  std::string SubContext;

  // An empty SubContext leaves a trailing space: EnergyUse gives "CurrencyOperationContext:
  // energy_use ".
  std::string ToString() const { return "CurrencyOperationContext: " + Context + " " + SubContext; }
  // Looks at Context alone and wants the whole text. Iap is true for every product, while EnergyAd
  // ("energy_ad") and AdFreeGems ("ad_free_gems") are false although their texts mention an ad.
  bool CheckIfSourcePayToWin() const {
    return Context == InAppPurchase || Context == IapPurchaseMultiplication || Context == AdRewardContext;
  }
  // Both strings count: EnergyRefill(5) and EnergyRefill(10) share a Context but are not equal.
  bool operator==(const Reason&) const = default;

  static Reason EnergyRefill(int64_t amount) { return {"energy_refill", std::to_string(amount)}; }
  static Reason EnergyUse() { return {"energy_use"}; }
  static Reason InfiniteEnergyExpired() { return {"inf_energy_expired"}; }
  static Reason EnergyBuy() { return {"energy_buy"}; }
  static Reason EnergyAd() { return {"energy_ad"}; }
  static Reason HelperBuy() { return {"helper_buy"}; }
  static Reason HelperAd() { return {"helper_ad"}; }
  static Reason Iap(std::string productID) { return {InAppPurchase, productID}; }
  static Reason FreeDailyGems(int claimId) { return {"free_daily_gems", std::to_string(claimId)}; }
  static Reason CurrencyExchange(int id) { return {"currency_exchange", std::to_string(id)}; }
  // The texts of the two activations use a hyphen, unlike the underscores of their neighbours, so
  // code that matches them needs this exact spelling.
  static Reason BoosterActivation(Boost boostType) { return {"booster-activated", EnumName(boostType)}; }
  static Reason HelperActivation(Helper helperType) { return {"helper-activated", EnumName(helperType)}; }
  static Reason StationUpgrade(StationType stationType) { return {"station_upgraded", EnumName(stationType)}; }
  static Reason StationPurchased(StationType stationType) { return {"station_purchased", EnumName(stationType)}; }
  static Reason NearMissPurchase() { return {"NearMissPurchase"}; }
  static Reason LevelCompletedReward() { return {"level_completed_reward"}; }
  static Reason LocationCompletedReward() { return {"location_completed_reward"}; }
  static Reason ChapterReward() { return {"chapter_reward"}; }
  static Reason Debug() { return {"debug"}; }
  // Here the offer's id is the main text and the kind of purchase goes into the detail. Offer 12
  // at tier 3 gives "12" and "free:3", or "12" and "currency:3" from the factory below, so the
  // prefix alone tells the two apart.
  static Reason OfferFreePurchase(int64_t offerId, int tier) {
    return {std::to_string(offerId), fmt::format("free:{}", tier)};
  }
  static Reason OfferCurrencyPurchase(int64_t offerId, int tier) {
    return {std::to_string(offerId), fmt::format("currency:{}", tier)};
  }
  static Reason ItemPartAssemble(CurrencyType type) { return {"item_part_assemble", EnumName(type)}; }
  // Uses the shared constant, so this reason passes CheckIfSourcePayToWin; the three ad factories
  // after it have texts of their own and do not.
  static Reason AdReward() { return {AdRewardContext}; }
  static Reason AdFreeGems() { return {"ad_free_gems"}; }
  static Reason AdFreeCoinsAfterLevel() { return {"ad_free_cash_after_level"}; }
  static Reason AdFreeEnergy() { return {"ad_free_energy"}; }
  static Reason DailyCalendarClaim(int day) { return {"daily_calendar_claim", std::to_string(day)}; }
  static Reason RVDailyCalendarClaim(int day) { return {"ad_daily_calendar_claim", std::to_string(day)}; }
  static Reason LotteryWheelGuaranteedReward() { return {"lottery_wheel_guaranteed_reward"}; }
  static Reason LotteryWheelSpin() { return {"lottery_wheel_spin"}; }
  static Reason LotteryReward() { return {"lottery_wheel_reward"}; }
  static Reason SpaPass(int index) { return {"spa_pass_reward", std::to_string(index)}; }
  static Reason SagaMapClaim(int chestId) { return {"saga_map_chest", std::to_string(chestId)}; }
  // The prefix keeps chest 3 of this map apart from chest 3 of SagaMapClaim, whose detail is the
  // same "3".
  static Reason TLSSagaMapClaim(int chestId) { return {"tls_saga_map_chest", std::to_string(chestId)}; }
  static Reason BingoCall(int64_t amount) { return {"bingo_call", std::to_string(amount)}; }
  static Reason SpaRushClaim(int tier) { return {"spa_rush_reward", std::to_string(tier)}; }
  static Reason CardCollectionClaim(int collectionId) { return {"collection_claim", std::to_string(collectionId)}; }
  static Reason WildCardUse() { return {"wild_card_use"}; }
  static Reason FriendsRewardClaim() { return {"friends_reward_claim"}; }
  static Reason BingoSetItemConvert() { return {"bingo_set_item_convert"}; }
  static Reason BingoReward() { return {"bingo_reward"}; }
  static Reason FreeMoney() { return {"free_money"}; }
  static Reason FreeMoreCustomers() { return {"free_more_customers"}; }
  static Reason FreeMoreTime() { return {"free_more_time"}; }
  static Reason ReturningPlayer() { return {"returning_player_reward"}; }
  static Reason DollarDashReward() { return {"dollar_dash_reward"}; }
  static Reason ChainedOfferFreeTier() { return {"chained_offer_free_tier"}; }
  static Reason LOWinStreakReward() { return {"win_streak_reward"}; }
  static Reason Compensation() { return {"compensation"}; }
  static Reason HouseBuy() { return {"house_buy"}; }
  static Reason FurnitureBuy() { return {"furniture_buy"}; }
  static Reason HomeDecorRoomCompletedReward() { return {"home_decor_room_completed_reward"}; }
  static Reason HomeDecorTutorialFreeStars() { return {"home_decor_tutorial_free_stars"}; }
  static Reason RetryTlsLevel() { return {"retry_tls_level"}; }
  static Reason ResetPremiumManagerTLS() { return {"reset_tls_manager"}; }
  static Reason FTUE() { return {"ftue"}; }
  static Reason MiniGameReward() { return {"mini_game_reward"}; }
  static Reason HomeDecorRentIncome() { return {"home_decor_rent_income"}; }
  static Reason UpdateApp() { return {"update_app"}; }
  static Reason CustomerCollectionReward() { return {"customer_collection_reward"}; }
  static Reason ManagerCollectionReward() { return {"manager_collection_reward"}; }
  static Reason TLSDailyIncome() { return {"tls_daily_income"}; }
  static Reason TLSCurrencyConversion() { return {"tls_currency_conversion"}; }
  static Reason EndlessLevelReward() { return {"endless_level_reward"}; }
  // Both strings are fixed here, where the other factories with a detail derive it from an
  // argument.
  static Reason TeamsReward() { return {"teams_reward", "join_create"}; }
};

// An aggregate, so the service can write {context, currency} in this order. A withdrawal carries a
// positive count as well: the direction comes from the method that is called, not from the sign.
struct CurrencyOperation {
  CurrencyOperationContext Context;
  PlayerCurrency Currency;
};
