/*
 * Runs the popup that gives gems for a rewarded video. Opening brings the ad record up to date and
 * fills the texts; while a limit holds, the update counts down and then brings the button back. A
 * press checks the limits again, picks an amount and hands it to the video handler, whose callback
 * settles the pool, the lobby badge and the window. The record and limitReached, which steer all
 * of this, are set only by the refresh.
 */
#include "services/ads/ad_for_gems_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/ads/watched_reward.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(AdForGemsWindow, UIPopup);

namespace {

std::string Copy(const char* key) { return Zoq::Copy()->GetCopy(key); }

int32_t FreeGemLimit() { return G::gameConfig->adsConfig.rv.freeGemLimit; }

}  // namespace

void AdForGemsWindow::OnCreated() {
  btnWatchAd->onClick.Add(this, &AdForGemsWindow::WatchAd);
  btnClose->onClick.Add(this, &AdForGemsWindow::ClosePopup);
}

Task<bool> AdForGemsWindow::Show() {
  RewardedAdHandler& rewarded = *G::rewardedAdHandler;
  // This comes before the refresh, which reads the record and limits that a passed cooldown
  // changes.
  rewarded.CheckAdCooldown();
  RefreshWatchButton();
  txtTitle->SetText(Copy("Popup_FreeGems_Title"));
  // The refresh writes this text only when limitReached flips, so a first opening with videos left
  // would otherwise get none.
  txtDesc->SetText(Copy(limitReached ? "Popup_FreeGems_Out_Desc" : "Popup_FreeGems_Desc"));
  btnWatchAd->txt->SetText(Copy("Popup_FreeGems_Button"));
  txtBtnWatchAdDisabled->SetText(Copy("Popup_FreeGems_Button"));
  txtAmountRange->SetText(rewarded.GetFreeGemsRewardRangeText());
  watchedRV = false;
  co_return co_await UIPopup::Show();
}

void AdForGemsWindow::OnUpdate() {
  if (!limitReached || !freeGemsData) return;
  const RewardedAdHandler& rewarded = *G::rewardedAdHandler;
  if (!rewarded.LimitReached(*freeGemsData) && !rewarded.DailyLimitReached(*freeGemsData)) return;
  // The member holds a moment in time, not a number of seconds, so the wait left is its distance
  // from now.
  const TimeSpan remaining = freeGemsCooldownInSec - G::time->NowDateTime();
  if (remaining > TimeSpan()) {
    txtTimer->SetText(ToPrettySimpleTime(remaining));
    return;
  }
  // The wait is over at zero or below. The saved record is updated first, so that the refresh sees
  // the lifted limit.
  G::rewardedAdHandler->CheckAdCooldown();
  RefreshWatchButton();
}

// The record is read afresh each time: a watched video or a passed cooldown has changed the saved one.
// Either limit stops the videos: the daily one as well as the one of each cooldown.
void AdForGemsWindow::RefreshWatchButton() {
  RewardedAdHandler& rewarded = *G::rewardedAdHandler;
  freeGemsData = rewarded.GetAdTypeData(RewardedAdType::FreeGems);
  freeGemsCooldownInSec = rewarded.GetCooldownTime(RewardedAdType::FreeGems);
  const bool wasReached = limitReached;
  limitReached = rewarded.LimitReached(*freeGemsData) || rewarded.DailyLimitReached(*freeGemsData);
  rootBtnWatchAd->SetActive(!limitReached);
  rootBtnWatchAdDisabled->SetActive(limitReached);
  rootGems->SetActive(!limitReached);
  const int32_t limit = FreeGemLimit();
  // With a limit of 5 and 2 watched this gives 3. If the config lowers the limit to 1 after 2 were
  // watched, it gives 0 and not -1. A reached daily limit also shows 0, even if the cooldown's own
  // count has room.
  const int32_t left = limitReached ? 0 : std::max(0, limit - freeGemsData->AdsWatched);
  // The inner call fills placeholder 0 with the videos left, the outer one placeholder 1 with the
  // limit.
  txtAvailability->SetText(CopyUtil::Format(CopyUtil::Format(Copy("Popup_FreeGems_Attempt"), "0", left), "1", limit));
  if (wasReached != limitReached)
    txtDesc->SetText(Copy(limitReached ? "Popup_FreeGems_Out_Desc" : "Popup_FreeGems_Desc"));
}

void AdForGemsWindow::WatchAd() {
  // The buttons on screen may be older than the saved record, so the limits are read again before
  // a video starts.
  RefreshWatchButton();
  if (limitReached) return;
  int picked = -1;
  // The amount is fixed before the video, and the pick is taken out of the pool only in the reward
  // callback.
  const PlayerCurrency amount = G::rewardedAdHandler->GetFreeGemsRewardAmount(picked);
  Detach(G::rewardedAdHandler->ShowRewardedVideoWithLoading(
      RewardedAdType::FreeGems, amount, [self = Ref(this), picked, amount] {
        self->watchedRV = true;
        G::rewardedAdHandler->TakeOutFreeGemsRewardAmountFromPool(picked);
        if (G::lobbyUI) G::lobbyUI->SetFreeGemsBadge();
        // The pool and the badge are settled even if the window has gone; only the steps below
        // need it alive.
        if (!self->IsAlive()) return;
        self->RefreshWatchButton();
        Detach(self->OnFinishedWatchRV(amount));
      }));
}

Task<> AdForGemsWindow::OnFinishedWatchRV(PlayerCurrency reward) { return ShowWatchedReward(Ref(this), reward); }

// It leaves at once, without an animation of its own.
Task<bool> AdForGemsWindow::Hide() { return UIPopup::Hide(); }

void AdForGemsWindow::ClosePopup() {
  F::LobbyDequeue();
  Detach(Hide());
}

void AdForGemsWindow::PlaySFXWatchedAnimation() { G::audioPlayer->PlayClip(AudioType::bubble_thinking); }
