/*
 * Runs the daily income window: it shows the income or its cooldown, has the manager pay a claim,
 * and offers the event's premium manager. isStateClaimable is the state last drawn; RefreshState
 * takes it from the manager, OnUpdate watches for a change, and Claim refuses while it is false.
 * Setup must run before the window is used, since it stores the callback, clears the advert flag
 * and picks managerOfferTargetIndex, which the refresh and tooltip code read. Both claim buttons
 * end in Claim, which on success calls OnClaim and closes with the coin animation.
 */
#include "events/time_limited_spa/time_limited_spa_daily_income_popup.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/tls_db_wrapper.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "offers/special_offer_service.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/ads/rewarded_ad_type.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/text_tooltip_view.h"

REGISTER_CLASS(TimeLimitedSpaDailyIncomePopup, UIPopup);

namespace {

constexpr float kTooltipSeconds = 3;
constexpr float kTooltipLingerSeconds = 0.25f;

TimeLimitedSpaManager& EventSpa() { return *G::timeLimitedSpaManager; }
std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }
// Puts the saved bundle id into the key, so these texts follow the running event, while keys
// written out in full stay the same for all events.
std::string ThemeKey(std::string_view suffix) {
  return fmt::format("Popup_TLS_{}_{}", TimeLimitedSpaManager::Data().bundleId, suffix);
}
bool OwnsManager() { return G::playerCurrencyService->GetCount(CurrencyType::PremiumManagerTLS) >= 1; }

void WorldSprite(const OptionalRef<Image>& image, const char* name) {
  if (image) ::TrySetSprite(Ref<Image>(image), G::asset->GetWorldSprite(name));
}

}  // namespace

void TimeLimitedSpaDailyIncomePopup::OnCreated() {
  UIPopup::OnCreated();
  btnClaim->onClick.Add(this, &TimeLimitedSpaDailyIncomePopup::OnBtnClaimClicked);
  btnRV->onClick.Add(this, &TimeLimitedSpaDailyIncomePopup::OnBtnRVClicked);
  btnHireManager->onClick.Add(this, &TimeLimitedSpaDailyIncomePopup::OnBtnHireManagerClicked);
  btnClose->onClick.Add(this, &TimeLimitedSpaDailyIncomePopup::OnBtnCloseClicked);
  btnRewardTooltip->onClick.Add(this, &TimeLimitedSpaDailyIncomePopup::OnBtnRewardTooltipClicked);
}

void TimeLimitedSpaDailyIncomePopup::Setup(std::function<void()> onClaim) {
  OnClaim = std::move(onClaim);
  // Cleared for each showing; a flag left from an earlier advert would make ClosePopup animate a
  // multiplied amount after a plain claim.
  doubleRewardRVWatched = false;
  txtTitle->SetText(Copy(ThemeKey("DailyBonus_Title")));
  txtCooldownDesc->SetText(Copy(ThemeKey("DailyBonus_Cooldown_Description")));
  const int multiplier = G::gameConfig->timeLimitedSpaConfig.dailyIncomePremiumManagerMultiplier;
  for (const Ref<Text>& text : txtManagerEffectAmount) text->SetText(fmt::format("x{}", multiplier));
  // The manager index may still be that of an earlier showing here; SetupManagerOffer below picks
  // it anew and refreshes the hire state again.
  RefreshState();
  if (btnClaim->txt) btnClaim->txt->SetCopyKey("Popup_TLS_DailyBonus_Button_Claim");
  if (btnRV->txt) btnRV->txt->SetCopyKey("Popup_TLS_DailyBonus_Button_Claim_2x");
  SetupManagerOffer();
  // Has to follow SetupManagerOffer, whose index decides whether the tooltip gets its bonus line.
  SetupRewardTooltip();
  WorldSprite(imgBg, "TLS_income");
  WorldSprite(imgIncomeBg, "TLS_square_block");
  WorldSprite(imgRewards, "ImgHero");
  WorldSprite(imgManagerBg, "TLS_daily_income_manager_tab");
  WorldSprite(imgCoin, "TLS_currency_coins_0_1");
}

void TimeLimitedSpaDailyIncomePopup::RefreshState() {
  isStateClaimable = EventSpa().IsDailyIncomeClaimable();
  rootIncome->SetActive(isStateClaimable);
  rootBtnClaim->SetActive(isStateClaimable);
  rootCooldown->SetActive(!isStateClaimable);
  if (!isStateClaimable) RefreshTimerText();
  RefreshIncome();
  if (managerOfferTargetIndex > 0) RefreshManagerHireState();
}

void TimeLimitedSpaDailyIncomePopup::RefreshIncome() {
  const std::string amount =
      CopyUtil::Format(Copy("Popup_TLS_DailyBonus_Cash"), "0", PrettyString(EventSpa().GetDailyIncomeAmount(true)));
  txtIncomeAmount->SetText(amount);
  txtIncomeAmountManagerEffectApplied->SetText(amount);
}

void TimeLimitedSpaDailyIncomePopup::RefreshTimerText() {
  txtCooldown->SetText(ToPrettySimpleTime(EventSpa().GetCooldownTimeLeft()));
}

// The manager on offer is the last whose first level the player has reached; its last level is not asked here.
void TimeLimitedSpaDailyIncomePopup::SetupManagerOffer() {
  // Index 0 stands for no offer, so the first entry of the list is never offered. With unlock
  // levels 0, 10 and 20 and the player at level 15, the loop ends on 1. A later match overrides an
  // earlier one, so the list must run by rising level for this to be the highest manager reached.
  managerOfferTargetIndex = 0;
  if (const auto& database = G::dbService->dbTls) {
    const auto& managers = database->tlsPremiumManagerDBs;
    for (int i = 0; i < std::ssize(managers); ++i) {
      if (managers[i].unlockLevel <= TimeLimitedSpaManager::Data().currentLevel) managerOfferTargetIndex = i;
    }
  }
  rootManager->SetActive(managerOfferTargetIndex > 0);
  if (managerOfferTargetIndex == 0) {
    // RefreshManagerHireState is skipped on this path, so the raised income has to be hidden here.
    rootManagerEffectApplied->SetActive(false);
    return;
  }
  const int theme = EventSpa().GetTLSManagerIndexFrom(TimeLimitedSpaManager::Data().bundleId);
  if (imgManagerHired) ::TrySetSprite(Ref<Image>(imgManagerHired), G::asset->GetPremiumManagerSprite(theme, true));
  txtManagerName->SetText(G::specialOfferService->GetPremiumManagerName(managerOfferTargetIndex, true));
  txtManagerDesc->SetText(Copy(ThemeKey("DailyBonus_Manager_Description")));
  txtManagerActive->SetCopyKey("Start_Screen_PremiumManager_Status_Active");
  if (btnHireManager->txt) btnHireManager->txt->SetCopyKey("Popup_TLS_DailyBonus_Button_Claim_Manager");
  RefreshManagerHireState();
}

void TimeLimitedSpaDailyIncomePopup::RefreshManagerHireState() {
  const bool hired = OwnsManager();
  SpecialOfferData offer;
  // An owned manager ends the test before the service is asked. Only the yes or no is used; the
  // offer record is dropped.
  const bool available =
      !hired && G::specialOfferService->GetAvailableManagerByIndex(managerOfferTargetIndex, true, offer, -1);
  rootBtnHireManager->SetActive(available);
  rootManagerEffectAmount->SetActive(!hired);
  rootManagerActive->SetActive(hired);
  // The raised income belongs to the claimable view, so it stays hidden during the cooldown even
  // when the manager is hired.
  rootManagerEffectApplied->SetActive(hired && isStateClaimable);
}

void TimeLimitedSpaDailyIncomePopup::SetupRewardTooltip() {
  const int64_t plain = EventSpa().GetDailyIncomeAmount(false);
  const int64_t withBonus = EventSpa().GetDailyIncomeAmount(true);
  rewardTooltip->Setup(
      CopyUtil::Format(Copy("Popup_TLS_General1_DailyBonus_Tooltip_Earnings"), "0", PrettyString(plain)));
  if (managerOfferTargetIndex > 0) {
    const int multiplier = G::gameConfig->timeLimitedSpaConfig.dailyIncomePremiumManagerMultiplier;
    std::string bonus = CopyUtil::Format(Copy("Popup_TLS_General1_DailyBonus_Tooltip_Bonus"), "0", multiplier);
    // Only the manager's share is shown: with a plain income of 100 and a working multiplier of 3,
    // withBonus is 300 and the text says 200.
    rewardTooltip->UpdateText(CopyUtil::Format(bonus, "1", PrettyString(withBonus - plain)), 1);
  }
}

void TimeLimitedSpaDailyIncomePopup::OnUpdate() {
  if (!Owner()->ActiveInHierarchy() || !G::timeLimitedSpaManager) return;
  if (!isStateClaimable) RefreshTimerText();
  // Redraws only when the state has changed, such as when the cooldown runs out while the window
  // is open.
  if (EventSpa().IsDailyIncomeClaimable() != isStateClaimable) RefreshState();
}

// Only a claim that follows a paid-out advert is multiplied by it.
void TimeLimitedSpaDailyIncomePopup::Claim(bool isWatchedRV) {
  // ClaimDailyIncome does not look at the cooldown itself, so this flag must be tested first. If
  // the deposit fails, the window stays open with its state unchanged.
  if (!isStateClaimable || !EventSpa().ClaimDailyIncome(isWatchedRV)) return;
  // Set before the callback and the closing, so another tap while the window hides cannot claim
  // again.
  isStateClaimable = false;
  if (OnClaim) OnClaim();
  ClosePopup(/*showParticle=*/true);
}

void TimeLimitedSpaDailyIncomePopup::OnBtnClaimClicked() { Claim(/*isWatchedRV=*/false); }

void TimeLimitedSpaDailyIncomePopup::OnBtnRVClicked() {
  Detach(G::rewardedAdHandler->ShowRewardedVideoWithLoading(RewardedAdType::DoubleReward, PlayerCurrency::Empty(),
                                                            [self = Ref<TimeLimitedSpaDailyIncomePopup>(this)] {
                                                              if (self) self->AfterAdWatched();
                                                            }));
}

void TimeLimitedSpaDailyIncomePopup::AfterAdWatched() {
  // Must be set before Claim, because ClosePopup reads it to work out the animated amount.
  doubleRewardRVWatched = true;
  Claim(/*isWatchedRV=*/true);
}

void TimeLimitedSpaDailyIncomePopup::OnBtnHireManagerClicked() {
  G::uiRoot->ShowPremiumManagerOfferAllPackPopup(managerOfferTargetIndex, /*isTLS=*/true, -1, false);
}

void TimeLimitedSpaDailyIncomePopup::OnBtnCloseClicked() { ClosePopup(/*showParticle=*/false); }

void TimeLimitedSpaDailyIncomePopup::ClosePopup(bool showParticle) {
  touchAnywhereRoutine.Stop();
  Detach(Hide());
  if (!showParticle) return;
  // Worked out again after the payment; it matches because GetDailyIncomeAmount goes by the level
  // and the manager, not by the claim times. With an income of 300 and an advert multiplier of 2,
  // 600 coins fly.
  const int64_t paid = EventSpa().GetDailyIncomeAmount(true) *
                       (doubleRewardRVWatched ? G::gameConfig->timeLimitedSpaConfig.dailyIncomeRVMultiplier : 1);
  F::AnimateCurrencies({{CurrencyType::CoinsTLS, paid}});
}

void TimeLimitedSpaDailyIncomePopup::OnManagerPurchased() {
  RefreshIncome();
  SetupManagerOffer();
  SetupRewardTooltip();
  if (!isStateClaimable) return;
  // SetupManagerOffer may just have shown the raised income, so it is hidden again until the
  // purchase windows have closed.
  rootManagerEffectApplied->SetActive(false);
  Detach(ShowManagerIncomeAfterPurchaseWindows());
}

// The raised income shows once the windows of the purchase have had their say.
Task<> TimeLimitedSpaDailyIncomePopup::ShowManagerIncomeAfterPurchaseWindows() {
  co_await G::uiRoot->PurchaseSuccessUi.WaitForWindowClose();
  co_await G::uiRoot->managerObtainedPopup.WaitForWindowClose();
  // The window may have been destroyed or the income claimed during the two waits, so both are
  // checked again.
  if (IsAlive() && isStateClaimable) rootManagerEffectApplied->SetActive(OwnsManager());
}

void TimeLimitedSpaDailyIncomePopup::OnBtnRewardTooltipClicked() { ShowRewardTooltip(); }

void TimeLimitedSpaDailyIncomePopup::ShowRewardTooltip() {
  // Stops the routine of an earlier tap, which would otherwise hide the tooltip that is now being
  // shown again.
  touchAnywhereRoutine.Stop();
  rewardTooltip->ShowTooltipWithAnimator();
  touchAnywhereRoutine = HideRewardTooltipOnTouch();
}

Routine TimeLimitedSpaDailyIncomePopup::HideRewardTooltipOnTouch() {
  float timer = kTooltipSeconds;
  for (; !Input::PointerPressed() && timer > 0; timer -= Frame::DeltaTime()) co_await NextFrame();
  // A touch after one second leaves the timer at 2, so the routine waits for the release and then
  // lingers 0.25 seconds. Without a touch the timer runs out, this wait is skipped and the tooltip
  // hides after about 3.25 seconds.
  if (timer > 0) co_await Until([] { return !Input::PointerHeld(); });
  co_await Delay(kTooltipLingerSeconds);
  rewardTooltip->HideTooltipWithAnimator();
}
