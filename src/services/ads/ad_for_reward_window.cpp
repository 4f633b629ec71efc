/*
 * Runs the popup that offers a configured amount of coins for a rewarded video. Opening fills the
 * texts, plays a sound and reports the view; a press hands the reward and a callback to the video
 * handler. The callback sets watchedRV and starts the reward display, and that flag, cleared at
 * each opening, later chooses the hide animation.
 */
#include "services/ads/ad_for_reward_window.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/number_texts.h"
#include "framework/zoq.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/ads/watched_reward.h"
#include "services/tracking/tracking_handler.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(AdForRewardWindow, UIPopup);

namespace {

int32_t RewardAmount() { return G::gameConfig->adsConfig.rv.moreCashRewardAmount; }

}  // namespace

void AdForRewardWindow::OnCreated() {
  watchAd->onClick.Add(this, &AdForRewardWindow::WatchAd);
  close->onClick.Add(this, &AdForRewardWindow::ClosePopup);
}

Task<bool> AdForRewardWindow::Show() {
  txtTitle->SetCopyKey("Popup_Watch_Video_Free_Cash_Title");
  txtDesc->SetCopyKey("Popup_Watch_Video_Free_Cash_Desc");
  txtAmount->SetText(PrettyString(static_cast<int64_t>(RewardAmount())));
  watchAd->txt->SetCopyKey("Popup_Watch_Video_Free_Cash_Button");
  // Both setters are optional, so each is tested before use.
  for (const auto& setter : {coinsVisualSetter, amountCoinsVisualSetter}) {
    if (setter) setter->UpdateCashVisuals(false);
  }
  watchedRV = false;
  G::audioPlayer->PlayClip(AudioType::ad_for_reward);
  const bool shown = co_await UIPopup::Show();
  // The view is reported only once the base popup says it was shown, so a refused opening is not
  // counted.
  if (shown) G::gameSupport->trackingHandler->TrackViewRVOfferPopup();
  co_return shown;
}

// The coins count and are limited as the after-level reward.
void AdForRewardWindow::WatchAd() {
  // The amount is read from the config once and copied into the callback, so the display after the
  // video uses the same reward that was requested.
  const PlayerCurrency reward = PlayerCurrency::Coins(RewardAmount());
  Detach(G::rewardedAdHandler->ShowRewardedVideoWithLoading(RewardedAdType::LevelReward, reward,
                                                            [self = Ref(this), reward] {
                                                              if (!self->IsAlive()) return;
                                                              self->watchedRV = true;
                                                              Detach(self->OnFinishedWatchRV(reward));
                                                            }));
}

Task<> AdForRewardWindow::OnFinishedWatchRV(PlayerCurrency reward) { return ShowWatchedReward(Ref(this), reward); }

// After a paid video it leaves with the livelier animation, whose last state is the hidden one.
Task<bool> AdForRewardWindow::Hide() {
  // A popup that is already inactive neither animates nor blocks the input again.
  if (!Owner()->ActiveSelf()) co_return false;
  if (popupAnim) {
    F::BlockInputPopup(true, "Hide");
    isAnimating = true;
    // The window may be destroyed while this coroutine waits. The reference lives in the
    // coroutine's frame, so the window can still be asked afterwards whether it is alive.
    const Ref<AdForRewardWindow> self(this);
    AddPopupAnimState(ANIM_STATE_HIDE);
    if (watchedRV) PlaySFXWatchedAnimation();
    SetTriggerPopupAnim(watchedRV ? kWatchedTrigger : ANIM_TRIGGER_HIDE);
    // The wait is for the hide state after either trigger, so the animator has to reach that state
    // from the Watched animation too.
    co_await WaitPopupAnimStateCorrect(ANIM_STATE_HIDE);
    if (!self->IsAlive()) co_return false;
    F::BlockInputPopup(false, "Hide");
  }
  // A popup without an animator comes straight here.
  co_return co_await UIPopup::Hide();
}

void AdForRewardWindow::ClosePopup() {
  F::LobbyDequeue();
  Detach(Hide());
}

void AdForRewardWindow::PlaySFXWatchedAnimation() { G::audioPlayer->PlayClip(AudioType::bubble_thinking); }
