/*
 * Offers one manager for gems, with a money price beside it when the second form of Setup is used.
 * Both forms go through CommonSetup, which wires the buttons, stores the gems offer and dresses
 * the window, and then set the price buttons themselves. Buy hands the stored offer id to the
 * offer handler with a tier for gems or money. OnPurchaseHandled reads the flag that Buy sets,
 * shows the gem splash if it applies and closes through Close.
 */
#include "offers/premium_managers/special_offer_manager_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_price_group.h"
#include "commerce/store/iap_source_reason.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "offers/offer_handler.h"
#include "offers/premium_managers/premium_manager_views.h"
#include "services/tracking/tracking_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/prelevel/prelevel_window.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialOfferManagerPopup, UIPopup);

namespace {

using namespace PremiumManagerViews;

// Both buttons buy the same offerId, so this index alone decides between gems and money.
constexpr int kGemsTier = 0, kMoneyTier = 1;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

// The event spa dresses the window in its own art.
struct Look {
  // Sprite names, not sprites: LookSprite resolves them at each set-up.
  const char* background;
  const char* inner;
  const char* close;
  const char* star;
};
constexpr Look kRegular{"ui_offers_manager_image_bg_blue", "ui_offers_manager_image_inner_blue",
                        "ui_offers_manager_icon_close_blue", "ui_offers_manager_image_star"};
constexpr Look kEventSpa{"TLS_offers_manager_bg", "TLS_offers_manager_image_inner", "TLS_offers_manager_icon_close",
                         "TLS_prelevel_manager_image_star"};

// The event names are looked up among the world's sprites and the regular ones among the general
// sprites, so the flag must match the Look that the name came from.
Ref<Sprite> LookSprite(const char* name, bool isTLS) {
  return isTLS ? G::asset->GetWorldSprite(name) : G::asset->GetSprite(name);
}

}  // namespace

void SpecialOfferManagerPopup::Register() {
  if (std::exchange(initialized, true)) return;
  moneyButton->onClick.Add(this, [this] { Buy(kMoneyTier, false); });
  gemsButton->onClick.Add(this, [this] { Buy(kGemsTier, true); });
  closeButton->onClick.Add(this, &SpecialOfferManagerPopup::Close);
  // Registered together with the buttons, so the gem count is subscribed once however often the
  // window is set up.
  G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t) { RefreshGems(); });
}

void SpecialOfferManagerPopup::RefreshGems() {
  gemsText->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));
}

void SpecialOfferManagerPopup::CommonSetup(const OfferViewData& offerGems, bool isTLS) {
  Register();
  // A copy, since the splash needs the offer after the caller's reference may have ended.
  gemsOffer = offerGems;
  offerId = offerGems.OfferId;
  int managerId = 0;
  if (const auto managers = Managers(offerGems.Rewards); !managers.empty()) {
    managerId = managers[0].Currency.id;
    TrySetSprite(portrait, Portrait(PortraitId(managers[0]), isTLS));
    const Ref<Sprite> picture = StationPicture(managerId, isTLS);
    // The two looks have separate station images. One gets the picture, and the next two lines
    // show that one and hide the other, which may still be visible from an earlier set-up in the
    // other look.
    TrySetSprite(isTLS ? stationTLS : station, picture);
    stationTLS->SetActive(isTLS);
    station->SetActive(!isTLS);
  }
  const Look& look = isTLS ? kEventSpa : kRegular;
  TrySetSprite(background, LookSprite(look.background, isTLS));
  TrySetSprite(inner, LookSprite(look.inner, isTLS));
  TrySetSprite(closeIcon, LookSprite(look.close, isTLS));
  // Every star of the window takes the same sprite.
  for (const auto& star : stars) TrySetSprite(star, LookSprite(look.star, isTLS));

  const std::string name = Name(managerId, isTLS);
  title->SetText(name);
  text->SetText(
      Format(Copy(isTLS ? "Popup_PremiumManager_Bubble_Desc_TLS" : "Popup_PremiumManager_Bubble_Desc"), name));
  orText->SetText(Copy(isTLS ? "Popup_PremiumManager_Or_TLS" : "Popup_PremiumManager_Or"));
  level->SetText(LevelRange("Popup_Store_PremiumManager_Pack_Level", managerId, isTLS));
  G::gameSupport->trackingHandler->TrackViewPremiumManagerOfferPopup(true, G::sagaMapService->GetCurrentMapId());
}

// The form for gems alone. It hides the money button and the "or", which an earlier set-up with
// both prices may have left visible.
void SpecialOfferManagerPopup::Setup(const OfferViewData& offerGems, bool isTLS) {
  CommonSetup(offerGems, isTLS);
  rootMoney->SetActive(false);
  orText->SetActive(false);
  gemsPrice->SetVisuals(offerGems.PriceData);
  RefreshGems();
  G::gameSupport->trackingHandler->TrackViewPremiumManagerOfferPopup(true, G::sagaMapService->GetCurrentMapId());
}

void SpecialOfferManagerPopup::Setup(const OfferViewData& offer, const OfferViewData& offerGems, bool isTLS) {
  CommonSetup(offerGems, isTLS);
  rootMoney->SetActive(true);
  // Without a gems currency there is no second choice, so the "or" is hidden. CurrencyType::None
  // marks an offer without a price.
  orText->SetActive(offerGems.PriceData.Currency.type != CurrencyType::None);
  moneyPrice->SetVisuals(offer.PriceData);
  gemsPrice->SetVisuals(offerGems.PriceData);
  G::gameSupport->trackingHandler->TrackViewPremiumManagerOfferPopup(true, G::sagaMapService->GetCurrentMapId());
}

void SpecialOfferManagerPopup::Buy(int tierIndex, bool withGems) {
  // Must precede the call: OnPurchaseHandled looks at the flag while a gem purchase is still being
  // handled inside it.
  isUsingGems = withGems;
  G::offerHandler->TryPurchaseSpecialOffer(offerId, tierIndex, false);
  // As in the all-pack popup: a gem attempt that lacked gems leaves no mark on a later purchase for money.
  isUsingGems = false;
}

// Waits until the window is hidden, then gives the currency display back to the upgrade popup
// before a level, if that one is still open underneath. Calling Hide alone would leave this out.
Task<> SpecialOfferManagerPopup::Close() {
  co_await Hide();
  const auto adapter = G::uiRoot->PreLevelAdapterUI.IfOpen();
  if (adapter && adapter->preLevelUpgradePopup->IsOpen()) adapter->preLevelUpgradePopup->ShowCurrencyHUD(true);
}

// Shows the splash and refreshes the manager block before closing. It ends with Close rather than
// Hide, so that a purchase restores the currency display just as the close button does.
void SpecialOfferManagerPopup::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource != IapSourceReason::PREMIUM_MANAGER_OFFER) return;
  if (isUsingGems && gemsOffer) ShowGemPurchaseSplash(*gemsOffer);
  RefreshPreLevelManagerBlock();
  Detach(Close());
}
