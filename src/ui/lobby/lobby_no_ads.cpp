// The lobby's side of the no-ads offer: its badge, the widget that tells how long the adverts stay away, and the
// tooltips that remind the player before and after that time runs out.
#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "offers/no_ads/ads_offer_badge_view.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// With these two limits the day text starts at 2 and the hour text at 3. 90000 seconds give 90000
// / 86400 + 1 = 2 days, while 89999 still give 24 + 1 = 25 hours. 7200 seconds give 3 hours, and
// 7199 give 119 + 1 = 120 minutes.
constexpr int64_t kDayFormatFromSeconds = 90000;
constexpr int64_t kHourFormatFromSeconds = 7200;
constexpr float kTooltipShownSeconds = 3.0f;
constexpr float kTooltipLeaveSeconds = 0.25f;

// The reminder counts what is left in whole days, hours or minutes, each rounded up.
std::string ReminderText(int64_t secondsLeft) {
  CopyManager& copy = *Zoq::Copy();
  if (secondsLeft >= kDayFormatFromSeconds)
    return CopyUtil::Format(copy.GetCopy("HUD_NoAdsPremium_Reminder_Desc"), "0", secondsLeft / 86400 + 1);
  if (secondsLeft >= kHourFormatFromSeconds)
    return CopyUtil::Format(copy.GetCopy("HUD_NoAdsPremium_Reminder_Desc_1"), "0", secondsLeft / 3600 + 1);
  return CopyUtil::Format(copy.GetCopy("HUD_NoAdsPremium_Reminder_Desc_2"), "0", secondsLeft / 60 + 1);
}

}  // namespace

void LobbyUI::SetUpAdsOfferBadge() {
  if (!adsOfferBadge) return;
  const InterstitialAdHandler& ads = *G::interstitialAdHandler;
  const bool show = ads.IsAdsOfferActive() && ads.ShouldShowTemporaryNoAdsOffer();
  adsOfferBadge->Owner()->SetActive(show);
  if (!show) {
    // Hiding the object is not enough, as the right column is laid out from its sorting list, so
    // the badge leaves that too.
    RemoveFromRightBadgesSortingList(Ref<HUDView>(adsOfferBadge.Get()));
    return;
  }
  // Priorities are filled in before the badge joins the sorted column, and only once, since this
  // set-up may run again.
  if (adsOfferBadge->priorities.empty()) adsOfferBadge->SetPriority();
  AddToRightBadgesSortingList(Ref<HUDView>(adsOfferBadge.Get()));
}

void LobbyUI::SetupTemporaryNoAdsHUD() {
  if (!temporaryNoAdsDurationRoot) return;
  const InterstitialAdHandler& ads = *G::interstitialAdHandler;
  const AdData& saved = G::userData->AdData;
  // Having seen an interstitial before counts as much as having them unlocked now, so a player
  // with a saved total above zero keeps the widget once the offer is unlocked.
  const bool reached = ads.IsInterstitialAdUnlocked() || saved.InterstitialAdsTotal > 0;
  const bool active = ads.IsTemporaryNoAdsActive() || (reached && ads.IsInterstitialAdOfferUnlocked());
  temporaryNoAdsDurationRoot->SetActive(active);
  if (active && saved.hasShownUnlockNoAdsHUDAnimation) AnimateTemporaryNoAdsHUD("Active");
}

void LobbyUI::RefreshTemporaryNoAdsHUD() {
  // An inactive widget is left alone, which keeps this cheap enough for DoTick to call on every
  // frame.
  if (!temporaryNoAdsDurationRoot || !temporaryNoAdsDurationRoot->ActiveSelf()) return;
  if (temporaryNoAdsDurationText)
    temporaryNoAdsDurationText->SetText(G::interstitialAdHandler->GetTemporaryNoAdsStatusText());
  SetShown(temporaryNoAdsDurationAdd, !G::userData->AdData.NoAds);
}

void LobbyUI::AnimateTemporaryNoAdsHUD(const std::string& trigger) {
  if (temporaryNoAdsDurationAnimator) temporaryNoAdsDurationAnimator->SetTrigger(trigger);
}

void LobbyUI::OnTemporaryNoAdsDurationButtonClicked() {
  // The add sign is hidden for the same NoAds flag in RefreshTemporaryNoAdsHUD, so the button has
  // nothing to sell then.
  if (G::userData->AdData.NoAds) return;
  const auto viewData = G::interstitialAdHandler->GetAdsOfferViewData(false);
  if (!viewData) return;
  G::gameSupport->trackingHandler->TrackProductViewed(viewData->ProductId, "icon", "lobby_hud");
  F::OpenAdsOfferPopup(*viewData);
}

// Once per start of the game, the first lobby after the stretch without adverts ran out says so.
void LobbyUI::CheckShowTemporaryNoAdsExpiredReminderTooltip() {
  AdData& saved = G::userData->AdData;
  if (G::interstitialAdHandler->IsTemporaryNoAdsActive() || !saved.ShouldShowTemporaryNoAdsExpiredReminderTooltip)
    return;
  ShowTemporaryNoAdsReminderTooltip(true);
  // The flag lives in the save data, so clearing it here keeps later lobbies from repeating the
  // message until it is raised again.
  saved.ShouldShowTemporaryNoAdsExpiredReminderTooltip = false;
}

void LobbyUI::CheckShowTemporaryNoAdsReminderTooltip() {
  const InterstitialAdHandler& ads = *G::interstitialAdHandler;
  // The session mark is set by ShowTemporaryNoAdsReminderTooltip for either text, so an expired
  // notice also uses up this reminder for the session.
  if (hasShownTemporaryNoAdsReminderTooltipThisSession || !ads.IsTemporaryNoAdsActive()) return;
  if (ads.GetTemporaryNoAdsTimeLeftSec() <= G::gameConfig->adsConfig.temporaryNoAdsShowTooltipMinDurationSec)
    ShowTemporaryNoAdsReminderTooltip(false);
}

void LobbyUI::ShowTemporaryNoAdsReminderTooltip(bool isExpiredReminder) {
  // A tooltip already up takes the new text and starts its time again.
  const int generation = ++temporaryNoAdsReminderTooltipRoutine;
  // Raising the counter above has already disowned the hide routine of an earlier tooltip, which
  // compares its own number after each wait and leaves.
  temporaryNoAdsReminderTooltipShown = false;
  const std::string text =
      isExpiredReminder ? Zoq::Copy()->GetCopy("HUD_NoAdsPremium_Reminder_Expired")
                        : ReminderText(static_cast<int64_t>(G::interstitialAdHandler->GetTemporaryNoAdsTimeLeftSec()));
  if (temporaryNoAdsDurationTooltipText) temporaryNoAdsDurationTooltipText->SetText(text);
  if (temporaryNoAdsDurationTooltipAnimator) temporaryNoAdsDurationTooltipAnimator->SetTrigger("Show");
  hasShownTemporaryNoAdsReminderTooltipThisSession = true;
  temporaryNoAdsReminderTooltipShown = true;
  Detach(HideTemporaryNoAdsReminderTooltipRoutine(generation));
}

// Up until the first tap, and at most about three seconds; it leaves a moment later.
Task<> LobbyUI::HideTemporaryNoAdsReminderTooltipRoutine(int generation) {
  // The reference is held across the waits so that IsAlive can be asked before a member is read
  // again.
  const Ref<LobbyUI> self(this);
  float timer = kTooltipShownSeconds;
  for (;;) {
    // Time is tested before it is reduced, so a timer that falls below zero in one frame ends the
    // loop in the next. A tap ends it whatever time is left.
    const bool done = Input::PointerPressed() || timer <= 0;
    timer -= Frame::DeltaTime();
    if (done) break;
    co_await NextFrame();
    if (!self->IsAlive() || generation != temporaryNoAdsReminderTooltipRoutine) co_return;
  }
  co_await Delay(kTooltipLeaveSeconds);
  // A new tooltip may have come up during the short delay, and without this second check the old
  // routine would hide it.
  if (!self->IsAlive() || generation != temporaryNoAdsReminderTooltipRoutine) co_return;
  if (temporaryNoAdsDurationTooltipAnimator) temporaryNoAdsDurationTooltipAnimator->SetTrigger("Hide");
  temporaryNoAdsReminderTooltipShown = false;
}
