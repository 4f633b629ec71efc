/*
 * Presents up to three ways to buy a premium manager and sends the chosen one to the offer
 * handler. Setup comes first: it picks the visible sides, fills them and remembers their offer
 * ids. Show then uses those choices to fetch the station pictures and to watch the currencies
 * before it opens. Each buy button goes through Buy, and the outcome returns through
 * OnPurchaseHandled, which closes the popup. The isUsingGems flag links these two, so that a gem
 * purchase gets its splash.
 */
#include "offers/premium_managers/special_offer_manager_all_pack_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_price_group.h"
#include "commerce/store/iap_source_reason.h"
#include "data/config/game_config.h"
#include "data/db/station_rows.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_regular_detail_popup.h"
#include "meta/saga/saga_map_service.h"
#include "offers/offer_handler.h"
#include "offers/premium_managers/manager_offer_sides.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "services/tracking/tracking_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/prelevel/prelevel_window.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialOfferManagerAllPackPopup, UIPopup);

namespace {

using namespace PremiumManagerViews;

// The longest that the popup waits for the spa's station pictures before it opens without them.
constexpr float kStationPictureWaitSeconds = 3;
// Tier indices passed to TryPurchaseSpecialOffer. The single side sells under one offer id, so the
// tier alone tells gems (0) from money (1). The bundle has no constant here, because its offer
// brings its own TierIndex.
constexpr int kGemsTier = 0, kMoneyTier = 1, kPackTier = 2;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

// Also used for station pictures. A null sprite hides the whole object, so a missing picture
// leaves a gap instead of an empty or outdated image.
void SetPortrait(const Ref<Image>& image, const Ref<Sprite>& sprite) {
  TrySetSprite(image, sprite);
  TrySetActive(image ? image->Owner() : nullptr, sprite != nullptr);
}

bool HasPrice(const OfferViewData& offer) { return offer.PriceData.Currency.type != CurrencyType::None; }

}  // namespace

// The handlers capture only this and read the offer ids and tiers when clicked. Wiring them once
// is therefore enough, even though each Setup may bring other offers.
void SpecialOfferManagerAllPackPopup::RegisterButtons() {
  closeButton->onClick.Add(this, [this] { Detach(Hide()); });
  singleMoneyButton->onClick.Add(this, [this] { Buy(offerSingleId, kMoneyTier, false); });
  singleGemsButton->onClick.Add(this, [this] { Buy(offerSingleId, kGemsTier, true); });
  bundleSide->buyButton->onClick.Add(this, [this] { Buy(offerBundleId, offerBundleTier, false); });
  packSide->buyButton->onClick.Add(this, [this] { Buy(offerPackId, kPackTier, false); });
  addGemsButton->onClick.Add(this, [this] { OnShopClicked(ShopTab::Gems); });
}

// An empty optional means that there is no such offer, and its side is hidden. The popup can be
// set up again for another manager, so each side is switched on or off explicitly.
void SpecialOfferManagerAllPackPopup::Setup(std::optional<OfferViewData> offerSingle,
                                            std::optional<OfferViewData> offerSingleWithGems,
                                            std::optional<OfferViewData> offerPack,
                                            std::optional<OfferViewData> offerBundle, bool isTLS,
                                            bool fromCollectionBook) {
  if (!std::exchange(initialized, true)) RegisterButtons();
  this->isTLS = isTLS;
  isFromCollectionBook = fromCollectionBook;
  // Kept as it was at set-up, so that the bundle side and a later trip to the shop agree on the
  // theme even if the sale ends while the popup is open.
  isBlackFriday = IsBlackFriday();
  TrySetSprite(coinIcon, G::asset->GetCurrencySprite(isTLS ? CurrencyType::CoinsTLS : CurrencyType::Coins,
                                                     G::sagaMapService->GetCurrentMapId(), 0, 1));

  // For example, with hideGems on and only a gems offer given, showGems is false and the single
  // side disappears. With a money offer as well, the side stays and shows just the money button.
  const bool hideGems = G::gameConfig->abTestConfig.hidePurchaseManagerWithGems;
  const bool showGems = offerSingleWithGems && HasPrice(*offerSingleWithGems) && !hideGems;
  showOfferSingle = offerSingle || showGems;
  // In the event spa the pack stands in for the gems choice.
  showOfferPack = offerPack && (!isTLS || hideGems);
  // Unlike the pack, the bundle depends on neither the spa nor the gems switch.
  showOfferBundle = offerBundle.has_value();
  rootSingle->SetActive(showOfferSingle);
  rootPack->SetActive(showOfferPack);
  rootBundle->SetActive(showOfferBundle);

  if (showOfferSingle) SetupSingle(offerSingle, offerSingleWithGems, showGems);
  if (showOfferPack) {
    offerPackId = offerPack->OfferId;
    packSide->Setup(*offerPack, {});
  }
  if (showOfferBundle) {
    offerBundleId = offerBundle->OfferId;
    offerBundleTier = offerBundle->TierIndex;
    bundleSide->Setup(*offerBundle, isBlackFriday, false);
  }
  RefreshCurrencyTexts();
}

void SpecialOfferManagerAllPackPopup::SetupSingle(const std::optional<OfferViewData>& offerSingle,
                                                  const std::optional<OfferViewData>& withGems, bool showGems) {
  // Setup calls this only when there is a money offer or a gems offer to show, so withGems holds a
  // value whenever offerSingle is empty.
  const OfferViewData& shown = offerSingle ? *offerSingle : *withGems;
  // Both single buttons buy under this id, which is the money offer's when both offers exist.
  offerSingleId = shown.OfferId;
  // Kept for the splash in OnPurchaseHandled, which runs after the arguments of Setup are gone.
  gemsOffer = withGems;
  const auto managers = Managers(shown.Rewards);
  if (!managers.empty()) {
    // The reward's own id serves for the name, levels and station. Only the portrait goes through
    // PortraitId, because an event spa's art is numbered by the running event.
    targetManager = managers[0].Currency.id;
    isTLSManager = IsTimeLimitedSpaManager(managers[0]);
    SetPortrait(singlePortrait, Portrait(PortraitId(managers[0]), isTLSManager));
  }
  singleTitle->SetText(Name(targetManager, isTLSManager));
  singleOrText->SetText(Copy("Popup_PremiumManager_Or"));
  singleLevel->SetText(isTLSManager ? EventTitle()
                                    : LevelRange("Popup_Store_PremiumManager_Pack_Level", targetManager));
  rootSingleMoney->SetActive(offerSingle.has_value());
  rootSingleGems->SetActive(showGems);
  // The word "or" needs a choice on both sides of it, so it goes when either button is missing.
  singleOrText->SetActive(offerSingle && showGems);
  if (offerSingle) singleMoneyPrice->SetVisuals(offerSingle->PriceData);
  if (showGems) singleGemsPrice->SetVisuals(withGems->PriceData);
}

// Shows the tweens' display values rather than the saved balances, so the numbers count along with
// a running currency animation.
void SpecialOfferManagerAllPackPopup::RefreshCurrencyTexts() {
  CurrencyTweens& tweens = *G::currencyTweens;
  coinsText->SetText(
      PrettyString(tweens.GetOrCreateDisplayValue(isTLS ? CurrencyType::CoinsTLS : CurrencyType::Coins).Value.Value()));
  gemsText->SetText(PrettyString(tweens.GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));
}

// A regular manager's station lives in the icons of its spa's map, which may still be on their way.
Task<> SpecialOfferManagerAllPackPopup::LoadStationPictures() {
  // Without a design row there is no map to load, so the task ends at once and the picture is
  // looked up as things stand.
  const auto loadMap = [](int manager) -> Task<> {
    const PremiumManagerDB* row = Row(manager, false);
    if (!row) co_return;
    co_await G::asset->LoadSpaIconBundleOfMapId(row->worldIndex);
    // Goes on at whichever comes first, the end of the loads or three seconds. After a timeout the
    // lookup may give no sprite, and SetPortrait then hides the single side's image.
    co_await WhenAny({G::asset->WaitForLoads(), Delay(kStationPictureWaitSeconds)});
  };
  if (showOfferSingle) {
    // An event spa's manager skips this step, since the map is found through the regular table's
    // row, which the false in loadMap asks for.
    if (!isTLSManager) co_await loadMap(targetManager);
    SetPortrait(singleStation, StationPicture(targetManager, isTLSManager));
  }
  if (showOfferPack) {
    // The pack side has its own manager and its own event flag, which may differ from those of the
    // single side. It must have been given its offer by Setup before this runs.
    if (!packSide->isTLSManager) co_await loadMap(packSide->managerId);
    packSide->ShowStation();
  }
}

Task<bool> SpecialOfferManagerAllPackPopup::Show() {
  co_await LoadStationPictures();
  if (!std::exchange(watchingCurrencies, true)) {
    // Both watches share this handler. It ignores the value it receives and redraws both texts
    // from the display values.
    const auto redraw = [this](int64_t) { RefreshCurrencyTexts(); };
    G::currencyTweens->Watch(isTLS ? CurrencyType::CoinsTLS : CurrencyType::Coins, this, redraw);
    G::currencyTweens->Watch(CurrencyType::Gems, this, redraw);
  }
  RefreshCurrencyTexts();
  G::currencyTweens->ResetAllValues();
  co_return co_await UIPopup::Show();
}

void SpecialOfferManagerAllPackPopup::Buy(int64_t offerId, int tierIndex, bool withGems) {
  // Set before the call, because OnPurchaseHandled reads it while a gem purchase is still inside
  // TryPurchaseSpecialOffer.
  isUsingGems = withGems;
  G::offerHandler->TryPurchaseSpecialOffer(offerId, tierIndex, isFromCollectionBook);
  // A gem purchase is handled within the call. One that lacked gems must not leave its mark on a later store
  // purchase, which would then be taken for a gem purchase.
  isUsingGems = false;
}

// Asks for this popup's return before opening the shop. The theme noted by Setup picks both the
// popup variant and the reason given to the shop.
void SpecialOfferManagerAllPackPopup::OnShopClicked(ShopTab shopTab) {
  if (isBlackFriday) {
    F::ReshowSpecialOfferManagerAllPackBlackFridayPopup(false);
  } else {
    F::ReshowSpecialOfferManagerAllPackPopup(false);
  }
  F::OpenShop(shopTab, ShopSource::Gem, TrackingShopOpenSource::premium_manager_offer,
              isBlackFriday ? OpenShopReason::PremiumManagerOfferBlackFriday : OpenShopReason::PremiumManagerOffer, {},
              {}, true, 0, ShopType::PreShop, false);
}

// Accepts two reasons because Buy passes on whether the popup was opened from the collection book.
// Purchases made for other reasons leave the popup open.
void SpecialOfferManagerAllPackPopup::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource != IapSourceReason::PREMIUM_MANAGER_OFFER &&
      reasonSource != IapSourceReason::PREMIUM_MANAGER_OFFER_COLLECTION_BOOK) {
    return;
  }
  if (isUsingGems && gemsOffer) ShowGemPurchaseSplash(*gemsOffer);
  RefreshPreLevelManagerBlock();
  // A collection book page that is open behind the popup is told of the purchase. When none is
  // open, IfOpen gives nothing and the step is skipped.
  if (const auto detail = G::uiRoot->collectionBookRegularDetailPopup.IfOpen()) detail->OnPurchasePremiumManager();
  Detach(Hide());
}
