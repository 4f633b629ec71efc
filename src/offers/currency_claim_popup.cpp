/*
 * Shows the bought rewards, then on claim plays the coin and gem flights and closes the window.
 * ShowRewards must come first: it fills the views, notes the counters' old values and stores the
 * rewards that OnClose later goes through. OnClose lets a card chest be claimed before it starts
 * the flights, runs the count-ups beside them, and after a fixed wait hides the window and moves
 * the lobby's queue on.
 */
#include "offers/currency_claim_popup.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/number_texts.h"
#include "meta/saga/saga_map_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CurrencyClaimPopup, UIPopup);

namespace {
constexpr float kCountUpSeconds = 1;
// Runs from the same moment as the count-up, so with 2 seconds against 1 the counters stand at
// their final values for about a second before the window hides.
constexpr float kAfterFlightsSeconds = 2;
}  // namespace

void CurrencyClaimPopup::OnCreated() {
  btnClaim->onClick.Add(this, [this] { Detach(OnClose()); });
}

void CurrencyClaimPopup::ShowRewards(const std::vector<CurrencyDisplayData>& rewards) {
  // The same window can be shown again; without this reset the claim button would do nothing the
  // second time.
  isClosing = false;
  if (currencyVisualSetter) currencyVisualSetter->UpdateCashVisuals(false);
  rtRewardContainer->SetActive(false);
  CurrencyTweens& tweens = *G::currencyTweens;
  // Taken from the displayed values, not from the balance, which may already hold the purchase.
  txtCoins->SetText(PrettyString(tweens.GetOrCreateDisplayValue(CurrencyType::Coins).Value.Value()));
  txtGems->SetText(PrettyString(tweens.GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));
  rootBtnClaim->SetActive(false);

  rewardsData.clear();
  for (const CurrencyDisplayData& entry : rewards) {
    if (entry.Currency.count > 0) rewardsData.push_back(entry.Currency);
  }
  // A purchase may give more than there are views, or fewer: only the views with something to show are seen.
  for (size_t k = 0; k < currencyDisplayViews.size(); ++k) {
    // Views are matched to rewards by position, so counts of 5, 0 and 3 show the first and third
    // view and leave the second hidden.
    const bool shown = k < rewards.size() && rewards[k].Currency.count > 0;
    currencyDisplayViews[k]->SetActive(shown);
    if (shown) currencyDisplayViews[k]->SetupDataOnly(rewards[k], false, false);
  }
  rtRewardContainer->SetActive(true);
  rootBtnClaim->SetActive(true);
  G::audioPlayer->PlayClip(AudioType::get_reward);
}

Task<> CurrencyClaimPopup::OnClose() {
  // Only the first call goes on; a second tap during the waits below would otherwise start the
  // flights twice.
  if (std::exchange(isClosing, true)) co_return;
  if (G::cardCollectionService->TryClaimChest()) {
    co_await Until([] { return !G::cardCollectionService->ChestClaimInProgress; });
  }
  // The window may have been destroyed during the wait, and its members are used from here on.
  if (!IsAlive()) co_return;
  UIAnimationView& flights = *G::uiRoot->UIAnimationView.GetWindow();
  const CancellationToken token = flights.SetCancellationToken();
  // Every bought coin and gem flies, also those that had no view of their own: a display that no flight releases
  // would stay frozen below the real balance.
  bool flew = false;
  for (const PlayerCurrency& reward : rewardsData) {
    const bool coins = reward.type == CurrencyType::Coins;
    if (!coins && reward.type != CurrencyType::Gems) continue;
    Detach(flights.TryAnimateCurrency(reward.type, token, nullptr, coins ? txtCoins->Owner() : txtGems->Owner()));
    Detach(coins ? AnimateCoin(reward.count) : AnimateGems(reward.count));
    flew = true;
  }
  flights.UnfreezeValues(rewardsData);
  if (flew) co_await Delay(kAfterFlightsSeconds);
  if (!IsAlive()) co_return;
  Detach(Hide());
  F::LobbyDequeue();
}

Task<> CurrencyClaimPopup::CountUp(Ref<Text> counter, int64_t end, int64_t rewardAmount) {
  // Needs the reward to be in the end value already: a balance of 500 after buying 120 counts from
  // 380, and shows 440 halfway.
  const int64_t start = end - rewardAmount;
  co_await Tweens::Value(Ref<Object>(this), 0, 1, kCountUpSeconds, [counter, start, rewardAmount](float progress) {
    counter->SetText(PrettyString(start + static_cast<int64_t>(std::llround(progress * rewardAmount))));
  }).SetEase(Ease::Linear);
  // Sets the exact end value, whatever the last step of the tween wrote.
  if (IsAlive()) counter->SetText(PrettyString(end));
}

Task<> CurrencyClaimPopup::AnimateCoin(int64_t rewardAmount) {
  return CountUp(txtCoins, G::sagaMapService->GetCurrentMapCash(), rewardAmount);
}

Task<> CurrencyClaimPopup::AnimateGems(int64_t rewardAmount) {
  return CountUp(txtGems, static_cast<int32_t>(G::userData->Currencies.Gems), rewardAmount);
}
