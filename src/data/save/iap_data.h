// The saved history of store purchases, and the offer purchase in progress.
#pragma once

#include "commerce/currency/serializable_player_currency.h"

// What a request for a store product was asked with, kept until the order that answers it is delivered.
struct Purchase {
  std::string ProductId;
  std::vector<SerializablePlayerCurrency> Items;
  std::string Source;
  // The request's own id, which the store keeps with the order that answers it: each order takes its own record.
  // Empty in a record of an earlier version.
  std::string RequestId;
  // The store answered that a parent is to approve the order, which comes at a later start.
  bool AwaitsApproval = false;
  // The offer and its tier that the request was made from, 0 for none.
  int64_t OfferId = 0;
  int32_t Tier = 0;
  // A weekly sale's run that the request was made in, as its purchase is recorded (the product and the run's start):
  // an order that comes once the next run is on counts for its own. Empty for what no sale sells, and in a record of
  // an earlier version.
  std::string SaleRun;
  // The theme of the event spa that the request was made in, for a request of the event spa's manager, who works in
  // the events of that theme: an order that comes into a save that has not joined it keeps the manager for it. Empty
  // for what holds no such manager, and in a record of an earlier version.
  std::string Event;
  FIELDS(ProductId, Items, Source, RequestId, AwaitsApproval, OfferId, Tier, SaleRun, Event)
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
