/*
 * Fills and runs the window that sells time without adverts. UIRoot::OpenAdsOfferPopup calls Setup
 * and then shows the window; Setup keeps the offer in viewData, which the price, the timer, the
 * purchase and the close button read afterwards. Prices, timers and cooldowns come from the
 * interstitial ad handler, which also carries out the purchase. Closing goes through OnClose from
 * each path: the close button, the confirmation or a handled purchase.
 */
#include "offers/no_ads/ads_offer_window.h"

#include "app/g.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/store/iap_source_reason.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/formatted_amount.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/offer_old_price_view.h"
#include "services/ads/interstitial_ad_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(AdsOfferWindow, UIPopup);

namespace {

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

}  // namespace

void AdsOfferWindow::OnCreated() {
  UIPopup::OnCreated();
  buyButton->onClick.Add(this, &AdsOfferWindow::BuyNoAds);
  closeButton->onClick.Add(this, &AdsOfferWindow::OnCloseButton);
  // This button is optional and does the same as the close button, including the confirmation.
  if (closeTextButton) closeTextButton->onClick.Add(this, &AdsOfferWindow::OnCloseButton);
  acceptButton->onClick.Add(this, &AdsOfferWindow::OnAcceptButton);
  declineButton->onClick.Add(this, &AdsOfferWindow::OnDeclineButton);
}

// Rewrites every text and switches the optional parts on or off, because the window may still show
// an earlier offer. It takes the offer by value, since it removes one of the rewards from its own
// copy.
Task<> AdsOfferWindow::Setup(ViewData offerViewData) {
  const InterstitialAdHandler& ads = *G::interstitialAdHandler;
  const bool temporaryActive = ads.IsTemporaryNoAdsActive();
  const bool renewalDue = ads.ShouldShowProgressiveOfferRenewalReminder();
  isProgressiveNoAdsOffer = G::gameConfig->progressiveNoAdsConfig.useProgressiveSystem;

  // The title speaks of extending only when the progressive system is in use and its renewal is
  // due.
  TrySetText(title, Copy(renewalDue && isProgressiveNoAdsOffer ? "Popup_IAP_NoAdsPremium_Extend_Title"
                                                               : "Popup_IAP_NoAdsPremium_Title"));
  TrySetText(textPremium, Copy("Popup_IAP_NoAdsPremium_Premium"));
  TrySetText(disclaimer, Copy("Popup_IAP_NoAdsPremium_Desc"));
  TrySetText(textActive, Copy("IAP_StoreBanner_NoAdsPremium_Tag_Active"));
  TrySetText(confirmationTitle, Copy("Popup_Confirmation_Close_Offer_IAP_Title"));
  TrySetText(confirmationDesc, Copy("Popup_Confirmation_Close_Offer_IAP_Desc"));
  acceptText->SetText(Copy("Popup_Confirmation_Close_Offer_IAP_Button_Yes"));
  declineText->SetText(Copy("Popup_Confirmation_Close_Offer_IAP_Button_No"));
  TrySetText(textRewardTitle, Copy("Popup_IAP_NoAdsPremium_Bonus_Title"));
  TrySetText(textContinue, temporaryActive ? std::string() : Copy("Popup_IAP_NoAdsPremium_Button_ContinueAds"));
  // With no words there is nothing to press: a blank band that closes the window would catch stray taps.
  if (closeTextButton) closeTextButton->Owner()->SetActive(!temporaryActive);

  // The time without adverts is the headline, not one of the bonus rewards.
  viewData = std::move(offerViewData);
  std::optional<CurrencyDisplayData> duration;
  auto& rewards = viewData.Rewards;
  if (const auto found = std::ranges::find(rewards, CurrencyType::TemporaryNoAdsToken,
                                           [](const CurrencyDisplayData& reward) { return reward.Currency.type; });
      found != rewards.end()) {
    // Copied before the erase, which makes the iterator invalid; the headline below still needs
    // the amount.
    duration = *found;
    rewards.erase(found);
  }

  TrySetText(textGet, Copy(temporaryActive ? "IAP_StoreBanner_NoAdsPremium_Days_Desc_AddMore"
                                           : "IAP_StoreBanner_NoAdsPremium_Days_Desc_Get"));
  // Without a temporary token among the rewards the offer is taken as permanent. Otherwise a due
  // renewal gets its text from the ad handler, and the remaining offers show the token's own
  // amount.
  if (!duration) {
    TrySetText(textDurationAmount, Copy("Popup_IAP_NoAdsPremium_Permanent"));
  } else if (renewalDue) {
    TrySetText(textDurationAmount, ads.GetProgressiveRenewalOfferDurationAmountText(duration->Currency));
  } else {
    TrySetText(textDurationAmount, FormattedAmount(duration->Currency, false));
  }

  if (rootActive) rootActive->SetActive(temporaryActive);
  // A confirmation left open at an earlier closing must not cover the newly opened offer.
  confirmationPopup->SetActive(false);
  G::interstitialAdHandler->SetAdsOfferSeen();

  // Both calls read what was stored above, so they come after the duration has been taken out: it
  // must not appear again among the bonus rewards.
  UpdatePrice();
  SetupRewards(viewData.Rewards);

  if (rootTimer) rootTimer->SetActive(viewData.ShowTimer);
  if (rootTagContainer) rootTagContainer->SetActive(viewData.ShowDiscountTagNum > 0);
  // The number says how many tags are lit from the first on: 2 out of 3 lights tags 0 and 1. The
  // comparison is by value across signed and unsigned, so a negative number lights none.
  for (size_t i = 0; i < rootTags.size(); ++i) rootTags[i]->SetActive(std::cmp_less(i, viewData.ShowDiscountTagNum));
  const std::string saleTag = Copy("Popup_IAP_NoAdsPremium_SaleTag");
  for (const Ref<Text>& discount : discountTexts) discount->SetText(CopyUtil::Format(saleTag, "0", viewData.Discount));
  co_return;
}

// Separate from Setup because the price can change while the window is open, once the store has
// started.
void AdsOfferWindow::UpdatePrice() {
  const InterstitialAdHandler& ads = *G::interstitialAdHandler;
  priceText->SetText(ads.GetAdsOfferPrice(viewData.ProductId));
  if (!oldPriceView) return;
  const auto oldPrice = ads.GetOldPriceView(viewData.ProductId, viewData.Discount);
  oldPriceView->Setup(oldPrice, "");
  // Without a discount the old price takes no room, so that the buy button stands in the middle.
  oldPriceView->Owner()->SetActive(oldPrice.Discount != 0);
}

// Rewards past the last view are not shown; the row then keeps whatever it showed before.
void AdsOfferWindow::SetupRewards(const std::vector<CurrencyDisplayData>& rewardData) {
  // All views are hidden first; a shorter list would otherwise leave rewards of the previous offer
  // on show.
  for (const Ref<CurrencyDisplayView>& view : displayViews) view->Owner()->SetActive(false);
  bool everyRewardShown = true;
  for (size_t i = 0; i < rewardData.size(); ++i) {
    if (i >= displayViews.size()) {
      everyRewardShown = false;
      break;
    }
    displayViews[i]->SetUp(rewardData[i], false, false, false);
    displayViews[i]->Owner()->SetActive(true);
  }
  if (everyRewardShown && rootRewards) rootRewards->SetActive(!rewardData.empty());
}

// Only a progressive offer with its timer on has a text to refresh; for others the ad handler is
// not asked.
void AdsOfferWindow::OnUpdate() {
  if (isProgressiveNoAdsOffer && viewData.ShowTimer && timerText) {
    timerText->SetText(G::interstitialAdHandler->GetProgressiveOfferTimerText());
  }
}

void AdsOfferWindow::BuyNoAds() { G::interstitialAdHandler->TryAdsOfferPurchase(viewData.OfferId, viewData.TierIndex); }

// A window that the game opened asks once per cooldown whether the player really wants to go on with adverts.
void AdsOfferWindow::OnCloseButton() {
  // The cooldown starts when the question is put, not when it is answered, and the window stays
  // open behind it. A window that the player opened skips the question.
  InterstitialAdHandler& ads = *G::interstitialAdHandler;
  if (viewData.AutoOpened && ads.ShouldShowCloseConfirmation()) {
    confirmationPopup->SetActive(true);
    ads.SetCloseConfirmationCooldown();
    return;
  }
  OnClose();
}

// Accepting means agreeing to close, so it goes straight to OnClose; through OnCloseButton it
// could meet the confirmation check again.
void AdsOfferWindow::OnAcceptButton() { OnClose(); }

// Declining only removes the question and leaves the offer open for buying.
void AdsOfferWindow::OnDeclineButton() { confirmationPopup->SetActive(false); }

void AdsOfferWindow::OnClose() {
  Detach(Hide());
  // Runs as soon as hiding has started, without waiting for it to end.
  G::interstitialAdHandler->CheckProgressiveOfferTimer();
}

// Purchases with another source leave the window open, since they did not buy this offer.
void AdsOfferWindow::OnPurchaseHandled(const std::string& reasonSource) {
  if (reasonSource == IapSourceReason::NoAds().Source) OnClose();
}

// A window opened before the store was ready gets its price here; after a failure the texts stay
// as they are.
void AdsOfferWindow::OnIapInitialized(bool isSuccess, const std::string& failureReason) {
  if (isSuccess) UpdatePrice();
}

// Setup is awaited before Show so that the window never appears with the previous offer's
// contents. Show itself is detached, so this task ends without waiting for the window to close.
Task<> UIRoot::OpenAdsOfferPopup(AdsOfferViewData viewData) {
  const auto window = NoAdsOfferUi.GetWindow();
  if (!window) co_return;
  co_await window->Setup(std::move(viewData));
  Detach(window->Show());
}
