#include "offers/config/lobby_offers.h"

namespace {

using enum CurrencyType;

constexpr const char* kNoEnd = "9999-12-31T00:00:00.000Z";
constexpr int64_t kTwoDays = 172800;
constexpr int64_t kOneDay = 86400;
constexpr int64_t kHalfHour = 1800;

Offer Completed(Offer offer) {
  offer.validUntilDate = kNoEnd;
  offer.RefreshOfferType();
  return offer;
}

// A ladder of four steps, each unlocked by the one before: paid, gems, paid, and a last step for a few gems. A step
// of the ladder always costs gems or money: a price of no gems would show as "0" gems, not as a gift.
Offer SpaDayLadder() {
  return Completed({
      .Id = 2001,
      .Version = 1,
      .Tiers = {{"offer_tiered_1", {{Gems, 120, 0}, {Coins, 3000, 0}}, R"({"MaxPurchases":1})"},
                {"", {{Coins, 6000, 0}, {MoreTime, 2, 0}}, R"({"MaxPurchases":1,"TierCost":40})"},
                {"offer_tiered_2",
                 {{Gems, 450, 0}, {BoostCoins, 3, 0}, {RestorePatienceHelper, 3, 0}},
                 R"({"MaxPurchases":1})"},
                {"", {{MoreCustomers, 3, 0}, {Coins, 2500, 0}}, R"({"MaxPurchases":1,"TierCost":20})"}},
      .ExtraData = R"({"Type": 3, "Theme": "spaday", "DisplayType": 2, "ShowDuration": true})",
      .durationSecond = kTwoDays,
      .unlockLevel = 27,
      .productNameCopy = "Popup_IAP_TieredOffer_SpaDay_Title",
  });
}

Offer ExtraCustomersOffer() {
  return Completed({
      .Id = 2002,
      .Version = 1,
      .Tiers = {{"offer_customers", {{MoreCustomers, 5, 0}}, R"({"Discount":50,"MaxPurchases":999})"}},
      .ExtraData = R"({"Type": 5, "Theme": "customers", "DisplayType": 0})",
      .durationSecond = kHalfHour,
      .unlockLevel = 10,
  });
}

// While it runs, the lobby shows its badge in place of the wellness or luxury gift's. It lasts one day, half as long
// as they do: whenever a gift starts, before the sale or during it, the gift still has a day of its own with its badge
// once the sale is over, even when the player buys the wellness gift at level 44 and the luxury one follows at once.
Offer SpringSale() {
  return Completed({
      .Id = 2003,
      .Version = 1,
      .Tiers = {{"offer_spring",
                 {{Gems, 600, 0}, {Coins, 12000, 0}, {BoostAssistantSpeed, 2, 0}},
                 R"({"Discount":40,"MaxPurchases":2})"}},
      .ExtraData = R"({"Type": 6, "Theme": "springsale", "DisplayType": 2, "ShowDuration": true})",
      .durationSecond = kOneDay,
      .unlockLevel = 45,
      .productNameCopy = "Popup_IAP_SpringSale_Title",
      .tagCopy = "Popup_IAP_SpringSale_Tag",
  });
}

Offer BingoTokens() {
  return Completed({
      .Id = 2004,
      .Version = 1,
      .Tiers = {{"offer_bingo", {{BingoToken, 10, 0}, {Gems, 100, 0}}, R"({"Discount":30,"MaxPurchases":5})"}},
      .ExtraData = R"({"Type": 8, "Theme": "bingo", "DisplayType": 2, "ShowDuration": true})",
      .durationSecond = kTwoDays,
      .unlockLevel = 60,
      .productNameCopy = "Popup_IAP_BingoTokens_Title",
  });
}

}  // namespace

std::vector<Offer> LobbyOffers::GetDefault() {
  return {SpaDayLadder(), ExtraCustomersOffer(), SpringSale(), BingoTokens()};
}
