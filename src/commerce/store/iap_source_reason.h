// Where a purchase was started, by which those who hear of it tell whether it is theirs.
#pragma once

#include <string>

// Carries the starting place of a purchase as plain text, so that it can travel with the
// transaction details and through signals. PurchaseHandler::HandlePurchase compares Source with
// NO_ADS to hold back the success window, then passes the text on to those who listen for handled
// purchases.
struct IapSourceReason {
  static constexpr const char* NONE = "none";
  static constexpr const char* PIGGY = "piggy";
  static constexpr const char* SPA_PASS = "spa_pass";
  static constexpr const char* OFFER = "offer";
  static constexpr const char* NO_ADS = "no_ads";
  static constexpr const char* CHAINED_OFFER = "chained_offer";
  static constexpr const char* SCHEDULED_OFFER = "scheduled_offer";
  static constexpr const char* SHOP = "shop";
  static constexpr const char* PREMIUM_MANAGER_OFFER = "premium_manager_offer";
  static constexpr const char* PREMIUM_MANAGER_OFFER_COLLECTION_BOOK = "premium_manager_offer_collection_book";
  static constexpr const char* TLS_OFFER = "tls_offer";

  // A reason built without a value equals None(). Being a std::string, it compares with the
  // constants above by content, where two bare char pointers would compare by address.
  std::string Source = NONE;

  // These factories fill the struct by position, so Source must stay its first field.
  static IapSourceReason None() { return {NONE}; }
  static IapSourceReason Piggy() { return {PIGGY}; }
  static IapSourceReason SpaPass() { return {SPA_PASS}; }
  static IapSourceReason Offer() { return {OFFER}; }
  static IapSourceReason NoAds() { return {NO_ADS}; }
  static IapSourceReason ChainedOffer() { return {CHAINED_OFFER}; }
  static IapSourceReason ScheduledOffer() { return {SCHEDULED_OFFER}; }
  static IapSourceReason Shop() { return {SHOP}; }
  static IapSourceReason PremiumManagerOffer() { return {PREMIUM_MANAGER_OFFER}; }
  static IapSourceReason PremiumManagerOfferCollectionBook() { return {PREMIUM_MANAGER_OFFER_COLLECTION_BOOK}; }
  static IapSourceReason TLSOffer() { return {TLS_OFFER}; }
};
