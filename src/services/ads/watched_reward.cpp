/*
 * Waits until the popup has hidden before it opens the reward window with the single reward and
 * plays the sound, so the two windows do not overlap.
 */
#include "services/ads/watched_reward.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_container.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "ui/hub/ui_popup.h"

Task<> ShowWatchedReward(Ref<UIPopup> popup, PlayerCurrency reward) {
  co_await popup->Hide();
  F::OpenGenericRewardWindow({PlayerCurrencyContainer{.Items = {reward}}}, true);
  G::audioPlayer->PlayClip(AudioType::get_reward);
}
