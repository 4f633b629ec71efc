/*
 * Runs the free cash button, which is in one of three states: a free claim, cash for an advert, or
 * a plain cooldown. Two flags hold the state, and RefreshUI turns them into visible parts, so they
 * must be updated before it is called. SetVisuals reads them from the saved claim time and the
 * advert record, and OnUpdate reopens the claim once its time has come. OnClick pays a free claim
 * itself, while an advert's reward goes through the advert handler, which reports back to
 * AfterAdWatched.
 */
#include "commerce/shop/shop_button_free.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_window.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ShopButtonFree, Component);

namespace {

AdTypeData* SavedFreeCashRecord() {
  // Returns a pointer into the saved list itself, so writing through it changes the save; null if
  // no such record exists yet.
  for (AdTypeData& record : G::userData->AdData.AdCache) {
    if (record.AdType == RewardedAdType::FreeCash) return &record;
  }
  return nullptr;
}

std::string CashTag() { return Format("<sprite name=\"cash_{0}\">", G::sagaMapService->sagaMapId - 1); }

// The advert look is offered while the adverts are below their limit; one that is not ready yet is waited for, or
// said to be unavailable, when the button is pressed.
bool AdvertOnOffer(const AdTypeData& record) { return !G::rewardedAdHandler->LimitReached(record); }

}  // namespace

void ShopButtonFree::OnCreated() { button->onClick.Add(this, &ShopButtonFree::OnClick); }

void ShopButtonFree::SetVisuals(Ref<ShopWindow> window) {
  shopWindow = window;
  canClaimFree = G::time->NowUnixTimeStamp() >= G::userData->nextClaimFreeCashTime;
  freeCashData = G::rewardedAdHandler->GetAdTypeData(RewardedAdType::FreeCash);
  canClaimAds = AdvertOnOffer(freeCashData);
  // Pictures count from 0 and maps from 1, so map 1 uses coins_free_0.
  const auto coins = G::asset->GetSprite(Format("coins_free_{0}", G::sagaMapService->sagaMapId - 1));
  TrySetSprite(icon, coins);
  TrySetSprite(cooldownIcon, coins);
  buttonText->SetCopyKey("Popup_Store_Cash_Free");
  dtBuffer = 0;
  // Written at once, because OnUpdate first writes after a full second and would leave old text
  // until then.
  if (!canClaimFree) WriteRemainingTime();
  RefreshUI();
}

void ShopButtonFree::RefreshUI() {
  const auto& offers = G::gameConfig->offerConfig;
  // The free claim takes precedence: the advert's amount is shown only while the claim is cooling
  // down.
  amount->SetText(CashTag() + std::to_string(canClaimFree ? offers.freeMoneyShop : offers.freeMoneyShopAds));
  const std::string left = Zoq::Copy()->GetCopy("Popup_Store_Cash_Claim_Left");
  adsAmountText->SetText(Replace(Replace(left, "{0}", std::to_string(freeCashData.adsWatchedToday)), "{1}",
                                 std::to_string(G::gameConfig->adsConfig.rv.freeCoinLimit)));
  // Exactly one of the three looks results: with the claim open the advert part stays hidden even
  // if adverts are left, and the cooldown appears only when both flags are off.
  button->Owner()->SetActive(canClaimFree || canClaimAds);
  rootCooldown->SetActive(!canClaimFree && !canClaimAds);
  buttonVisual->SetActive(canClaimFree);
  rootFreebieAds->SetActive(!canClaimFree && canClaimAds);
  button->SetAnimator(canClaimFree ? buttonFreeAnim : buttonAdsAnim);
  // Only ever switched off here; SetNotif is what turns the mark on.
  if (!canClaimFree && !canClaimAds) rootNotif->SetActive(false);
}

void ShopButtonFree::SetNotif(bool shown) { rootNotif->SetActive(shown && (canClaimFree || canClaimAds)); }

void ShopButtonFree::OnUpdate() {
  // An open claim has nothing to count down. Otherwise the clock is looked at about once a second,
  // and as the time left is worked out from the saved end, dropping the fraction in dtBuffer does
  // not make the countdown drift.
  if (canClaimFree) return;
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < 1) return;
  dtBuffer = 0;
  WriteRemainingTime();
  if (G::userData->nextClaimFreeCashTime - G::time->NowUnixTimeStamp() > 0) return;
  canClaimFree = true;
  RefreshUI();
}

void ShopButtonFree::WriteRemainingTime() {
  // The difference is in seconds and is multiplied by 1000 for the formatter, so 90 seconds are
  // passed as 90000. A time already past is held at zero.
  const int64_t remaining = std::max<int64_t>(0, G::userData->nextClaimFreeCashTime - G::time->NowUnixTimeStamp());
  stringBuffer = TimeUtil::TimeToStringHour(remaining * 1000);
  timerText->SetText(stringBuffer);
  timer2Text->SetText(stringBuffer);
}

void ShopButtonFree::OnClick() {
  const auto& offers = G::gameConfig->offerConfig;
  if (canClaimFree) {
    // The counter shows the cash when it lands.
    G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, true);
    const PlayerCurrency reward = PlayerCurrency::Coins(offers.freeMoneyShop);
    // Must follow the freeze above, or the counter would jump to the new balance before the coins
    // have flown.
    G::playerCurrencyService->TryDeposit(reward, CurrencyOperationContext::FreeMoney());
    AnimateReward();
    G::userData->nextClaimFreeCashTime = G::time->NowUnixTimeStamp() + offers.freeMoneyCooldownInSeconds;
    // A claim gives the full day's adverts back.
    freeCashData.AdsWatched = freeCashData.adsWatchedToday = 0;
    // freeCashData is this button's own copy, so the saved record has to be reset separately.
    if (AdTypeData* saved = SavedFreeCashRecord()) saved->AdsWatched = saved->adsWatchedToday = 0;
    // Needs the new claim time set above, and fills the labels before RefreshUI can show them.
    WriteRemainingTime();
    canClaimAds = true;
    canClaimFree = false;
    TrackClaimFreebies(reward);
    if (shopWindow) shopWindow->claimedFreeCash = true;
    RefreshUI();
  } else {
    // The button is hidden during a plain cooldown, so a press that is not a free claim is one for
    // the advert.
    TrySetTrigger(buttonAdsAnim, CustomButton::ButtonPressAnim);
    const PlayerCurrency reward = PlayerCurrency::Coins(offers.freeMoneyShopAds);
    // The advert may outlast this button, so the callback checks that it is still there before
    // touching it.
    Detach(G::rewardedAdHandler->ShowRewardedVideoWithLoading(RewardedAdType::FreeCash, reward,
                                                              [weak = Ref<ShopButtonFree>(this), reward] {
                                                                if (weak) weak->AfterAdWatched(reward);
                                                              }));
  }
  // Done for both kinds of press, and for an advert without waiting for it to be watched to the
  // end.
  G::shopHandler->hideSeeMorePopup = true;
  if (shopWindow) shopWindow->UpdateSeeMoreNotif();
}

void ShopButtonFree::AfterAdWatched(const PlayerCurrency& reward) {
  AnimateReward();
  // Read anew, because this copy dates from before the advert, which may have been the last one
  // allowed. Nothing is deposited here.
  freeCashData = G::rewardedAdHandler->GetAdTypeData(RewardedAdType::FreeCash);
  canClaimAds = AdvertOnOffer(freeCashData);
  TrackClaimFreebies(reward);
  if (shopWindow) shopWindow->claimedFreeCash = true;
  RefreshUI();
}

void ShopButtonFree::AnimateReward() {
  const auto flights = G::uiRoot->UIAnimationView.GetWindow();
  // With no window to fly the coins in, the freeze set by OnClick is lifted right away; otherwise
  // the counter would keep its old value.
  if (!flights) return G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, false);
  Detach(flights->TryAnimateCurrency(CurrencyType::Coins, flights->SetCancellationToken(), Owner(),
                                     shopWindow ? shopWindow->CoinCounter() : nullptr));
}

void ShopButtonFree::TrackClaimFreebies(const PlayerCurrency& reward) {
  G::gameSupport->trackingHandler->TrackClaimFreeCashStore({reward});
}
