// Turns active offers into priced views for windows, banners and badges, opens the offer windows, and buys one tier
// of an offer: free, for game currency, or through the store.
#pragma once

#include "commerce/shop/shop_bundle_panel.h"
#include "commerce/shop/shop_bundle_view.h"
#include "commerce/store/iap_source_reason.h"
#include "engine/core/task.h"
#include "offers/offer_view_data.h"

struct CurrencyItems;

class OfferHandler {
 public:
  TimeSpan offerPoppingFrequency = TimeSpan::FromHours(1);
  std::string cachedCurrencyISO;  // The currency whose country formats old prices; empty while none is known.
  bool hasPoppedNewStarterOffer = false;

  // --- Views
  // One tier; with the check, only a tier that has something to give.
  bool GetSpecialOfferViewData(const SpecialOfferData& offerData, int tier, OfferViewData& viewData,
                               bool checkValidity) const;
  bool GetSpecialOfferViewData(const SpecialOfferData& offerData, OfferViewData& viewData) const {
    return GetSpecialOfferViewData(offerData, 0, viewData, false);
  }
  bool GetSpecialOfferViewDatas(const std::vector<SpecialOfferData>& offerDatas,
                                std::vector<OfferViewData>& offerViewDatas) const;
  bool GetTieredOfferViewData(const SpecialOfferData& offerData, TieredOfferViewData& viewData) const;
  OfferOldPriceView::ViewData GetOldPriceView(const std::string& productId, double discount, bool hideDiscount);
  // The ISO code whose country formats old prices, which is then cached; empty when no country uses it.
  std::string GetFirstCultureWithISOCode(const std::string& code);
  void RefreshOfferViewDataPrices(std::vector<OfferViewData>& viewEntries) const;
  bool GetShopBundleViewData(const SpecialOfferData& offerData, ShopBundleView::Data& result) const;
  void FillShopBundles(std::vector<ShopBundleView::Data>& shopBundles, ShopBundlePanel::ShopBundleArea area) const;
  ShopBundleView::Data GetShopBundleViewDataFromProductId(const std::string& productId) const;
  static int SortBundles(const ShopBundleView::Data& data);
  static void SortDisplays(std::vector<CurrencyDisplayData>& displays, std::string_view theme);
  static void UpdateDisplayKeys(std::vector<CurrencyDisplayData>& displays, std::string_view theme,
                                DisplayType displayType);
  bool GetOfferBadgeData(OccasionType type, OfferBadgeData& offerBadgeData, SimpleOfferData& simpleData) const;
  bool CanShowTieredOffers() const;

  // --- Windows. Each answers whether a window was shown.
  Task<bool> OpenSpecialOfferPopup(bool logTelemetry);
  Task<bool> OpenSpecialOfferPopup(OccasionType type, bool logTelemetry);
  Task<bool> OpenSpecialOfferPopup(OccasionType type, std::string theme, bool logTelemetry);
  Task<bool> OpenOfferPopup(std::vector<SpecialOfferData> offerDatas, OccasionType type, bool logTelemetry);
  Task<bool> OpenSpecialOffer(std::vector<SpecialOfferData> offerDatas, OccasionType type, bool logTelemetry);
  Task<bool> OpenTieredSpecialOffer(std::vector<SpecialOfferData> offerDatas, OccasionType type, bool logTelemetry);
  Task<bool> OpenNewStarterSpecialOffer(std::optional<SpecialOfferData> offerData, OccasionType type,
                                        bool logTelemetry);
  bool CanPopOffers() const;
  bool CanPopNewStarterOffer() const { return !hasPoppedNewStarterOffer; }
  bool TryPopTieredOffers();

  // --- Buying. True for a free or game-currency tier whatever the payment's outcome, or while the store tells whether
  // what holds it back still awaits approval, and for a store tier when the store purchase was started.
  bool TryPurchaseSpecialOffer(int64_t offerId, int tierIndex, bool fromCollectionBook);
  // Where a store purchase of a running offer says it was started.
  IapSourceReason PurchaseReason(int64_t offerId, bool fromCollectionBook) const;
  void OfferCurrencyTransaction(int64_t offerId, int tier, PlayerCurrency cost,
                                std::vector<PlayerCurrencyContainer> containers, bool tryAgain);
  static void ConvertItems(const std::vector<PlayerCurrencyContainer>& containers, std::vector<CurrencyItems>& buffer);

 private:
  bool HaveInTheGame(int64_t offerId, int tierIndex, bool mayAskWhatAwaits);
};
