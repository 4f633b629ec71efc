// The saved history of store purchases, and the offer purchase in progress.
#pragma once

#include "commerce/currency/serializable_player_currency.h"

struct Purchase {
  std::string ProductId;
  std::vector<SerializablePlayerCurrency> Items;
  std::string Source;
  FIELDS(ProductId, Items, Source)
};

struct OfferPurchaseData {
  int64_t OfferId = 0;
  std::string ProductId;
  int32_t Amount = 0;
  std::vector<int64_t> purchaseTimestampList;  // Unix seconds.
  FIELDS(OfferId, ProductId, Amount, purchaseTimestampList)
};

struct ScheduledOfferPurchaseData {
  std::string id;
  std::string productId;
  int64_t purchaseTimestamp = 0;  // Unix seconds.
  FIELDS(id, productId, purchaseTimestamp)
};

struct CurrencyItems {
  CurrencyType Type{};
  int64_t Count = 0;
  int32_t ID = 0;
  FIELDS(Type, Count, ID)
};

struct CurrentOfferPurchase {
  int64_t OfferId = 0;
  std::string ProductId;
  std::vector<CurrencyItems> Items;
  int32_t Tier = 0;
  FIELDS(OfferId, ProductId, Items, Tier)
};

struct IAPData {
  std::vector<Purchase> Purchases;
  std::vector<::OfferPurchaseData> OfferPurchaseData;
  std::vector<::ScheduledOfferPurchaseData> ScheduledOfferPurchaseData;
  std::vector<::OfferPurchaseData> BasicOfferPurchaseData;
  ::CurrentOfferPurchase CurrentOfferPurchase;
  bool doubleGemsPurchased = false;
  int64_t doubleGemsPurchaseTime = 0;  // Unix seconds.
  bool highTierGemsUnlocked = false;
  int32_t iapBoughtTotal = 0;
  std::vector<int32_t> scheduledOfferPurchasesCountArray;  // By ScheduledOfferType.
  double currentLTV = 0;                                   // Dollars spent so far.
  std::string lastGrantedTransactionId;  // The store may deliver it again if the game ended before confirming it.
  FIELDS(Purchases, OfferPurchaseData, ScheduledOfferPurchaseData, BasicOfferPurchaseData, CurrentOfferPurchase,
         doubleGemsPurchased, doubleGemsPurchaseTime, highTierGemsUnlocked, iapBoughtTotal,
         scheduledOfferPurchasesCountArray, currentLTV, lastGrantedTransactionId)
};
