// The special offers on sale: which are active for this player now, by kind, place, theme or id, which premium
// manager to propose next, and the one offer of extra customers sold around a near miss.
#pragma once

#include "engine/core/task.h"
#include "offers/config/shop_priority_config.h"
#include "offers/out_of_customers.h"
#include "offers/special_offer_data.h"

enum class CurrencyType : int32_t;
struct PlayerCurrency;
struct Purchase;

class SpecialOfferService {
 public:
  // --- The hand-over and the personal timers
  void OnOccasionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers, std::shared_ptr<Offer> piggy,
                               std::shared_ptr<Offer> chainedOffer);
  void ProcessOffer(const OfferExtraData& extraData, const Offer& offer);
  bool ProcessCustomersOffer(const OfferExtraData& extraData, const Offer& offer);
  static std::vector<OfferTierData> GetTiers(const Offer& offer) { return OfferTierData::FromTiers(offer.Tiers); }
  void ClearStore() { outOfCustomers = nullptr; }
  DateTime GetOfferExpireTime(const ISpecialOffer& offer) const;
  // Starts the offer's personal time the first time it is shown; false when it had started.
  bool TryObserveOffer(const ISpecialOffer& offer);
  // Forgets a personal time that has run out, so that the next showing starts a new one.
  void IfExpiredReset(const ISpecialOffer& offer);
  void Resort(std::vector<SpecialOfferData>& offers) const;
  static int64_t StarterPackSort(const SpecialOfferData& offer) { return offer.OfferId; }

  // --- Queries. Lists are appended to; the answer says whether the list holds anything afterwards.
  bool GetAllActiveOffers(std::vector<SpecialOfferData>& list) const;
  bool GetActiveOffersByDisplayType(DisplayType mask, std::vector<SpecialOfferData>& list) const;
  // Besides those shown there, every starter offer, and no tiered one.
  bool GetActiveRegularOffersByDisplayType(DisplayType mask, std::vector<SpecialOfferData>& list) const;
  bool GetActiveOffersByOfferType(OccasionType type, std::vector<SpecialOfferData>& list) const;
  bool GetActiveOffersByTypeAndDisplay(OccasionType type, DisplayType mask, std::vector<SpecialOfferData>& list) const;
  bool GetActiveOfferByOfferType(OccasionType type, SpecialOfferData& offer) const;
  bool GetActiveOfferByOfferTypeAndTheme(OccasionType type, std::string_view theme, SpecialOfferData& offer) const;
  bool GetActiveOfferById(int64_t id, SpecialOfferData& offer) const;
  // The empty theme matches every offer.
  bool HasActiveOfferByType(OccasionType type, std::string_view theme) const;
  bool HasActivePopupOfferByType(OccasionType type, std::string_view theme) const;
  bool HaveActiveSpecialOffers() const;
  // In any state, or the customers offer; null when neither has the id.
  std::shared_ptr<const ISpecialOffer> GetSpecialOfferById(int64_t id) const;
  std::string GetSpecialOfferProductID(OccasionType type, std::string_view theme) const;
  std::string GetActiveSpecialOfferProductID(OccasionType type, std::string_view theme) const;
  std::string GetProductIdFromShopPriority(ShopPriorityEnum priority) const;

  // --- Premium managers. A world override below 0 means none.
  bool GetActiveManagerOffers(std::vector<SpecialOfferData>& list, bool isTLS, int overrideWorldIndex) const;
  // The manager that the shop offers next alone; false when none is due or it is owned.
  bool GetNextManagerToOffer(bool isTLS, SpecialOfferData& offer) const;
  // Whether an offer of that manager is on sale; ownership is not asked.
  bool GetAvailableManagerByIndex(int targetIndex, bool isTLS, SpecialOfferData& offer, int overrideWorldIndex) const;
  // A bundle of managers, once few single managers are left to sell.
  bool GetNextManagerBundleToOffer(bool isTLS, SpecialOfferData& offer, int& tier, int overrideWorldIndex) const;
  bool IsCorrectManagerBundleTier(const OfferTierData& tier, const std::vector<std::pair<CurrencyType, int>>& missing,
                                  bool isTLS) const;
  // Whether the manager on offer is the newest that the player's progress has reached.
  bool IsManagerBundleDoubleOffer() const;
  std::string GetPremiumManagerName(int targetManager, bool isTLS) const;

  // --- On sale, counting the orders yet to come (IAPHandler::Awaited), which are not owned yet.
  // The one rule of an offer's limit: an offer sells until what is counted of it reaches its first tier's limit, where
  // that is not 0, so that one whose limit is below 0 sells nothing. Counted are its first tier's purchases and the
  // orders yet to come of it among those awaited; an offer without tiers has no limit. The active offers are those not
  // sold out, but that a manager's offer counts its manager owned in place of its purchases.
  bool IsSoldOut(const ISpecialOffer& offer, const std::vector<Purchase>& awaited) const;
  bool IsSoldOut(const ISpecialOffer& offer) const;
  // An offer's tier may be had while the offer is not sold out, counting the orders yet to come of it; what is asked
  // from no offer (0), as a pack of the shop, always, and from an offer not known, never.
  bool MayOfferBeHad(int64_t offerId, const std::vector<Purchase>& awaited) const;
  // A manager is owned once: goods that bring one may not be had while it is owned, or an order that brings it is
  // yet to come, the event spa's an order asked in the event joined.
  static bool MayManagersBeHad(const std::vector<PlayerCurrency>& goods, const std::vector<Purchase>& awaited);

  std::shared_ptr<OutOfCustomers> outOfCustomers;
  std::vector<SpecialOfferData> cachedOffers;  // By expire time, whatever their state.

 private:
  bool IsActive(const SpecialOfferData& offer, int level, DateTime now) const;
  static bool LimitReached(const std::vector<OfferTierData>& tiers, int64_t counted);
  template <class Keep>
  bool AppendActive(std::vector<SpecialOfferData>& list, Keep keep) const;
};
