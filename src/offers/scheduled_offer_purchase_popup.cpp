/*
 * Shows what a purchase gave and, on claim, sends the coins and gems to their counters.
 * ShowPurchases fills the popup before UIRoot shows it: the merged rewards go to the views, and
 * those with a positive count are also kept in rewardsData. OnClose reads that list to start the
 * flights and count-ups and to unfreeze the displays, so ShowPurchases has to come first. The
 * counters open on the display values and end on the real balances.
 */
#include "offers/scheduled_offer_purchase_popup.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ScheduledOfferPurchasePopup, UIPopup);

namespace {
constexpr float kCountUpSeconds = 1;
// Longer than the count-up, so that the counters have reached their end before the popup hides.
constexpr float kAfterFlightsSeconds = 2;
}  // namespace

void ScheduledOfferPurchasePopup::OnCreated() {
  btnClaim->onClick.Add(this, [this] { Detach(OnClose()); });
}

std::vector<CurrencyDisplayData> ScheduledOfferPurchasePopup::Merge(const std::vector<CurrencyDisplayData>& rewards) {
  std::vector<CurrencyDisplayData> merged;
  for (const CurrencyDisplayData& reward : rewards) {
    // Two boosters of different kinds share a type but not an id, and stay apart.
    const auto same = std::ranges::find_if(merged, [&](const CurrencyDisplayData& entry) {
      return entry.Currency.type == reward.Currency.type && entry.Currency.id == reward.Currency.id;
    });
    if (same == merged.end()) {
      merged.push_back(reward);
      continue;
    }
    // Both counts are summed, so that the entry's two figures stay in step: coins 100 and later
    // coins 50 become one entry of 150 in the place of the first.
    same->Currency.count += reward.Currency.count;
    same->Count += reward.Count;
  }
  return merged;
}

Task<> ScheduledOfferPurchasePopup::ShowPurchases(ScheduledOfferType scheduledOfferType,
                                                  std::vector<CurrencyDisplayData> rewards) {
  isClosing = false;
  if (currencyVisualSetter) currencyVisualSetter->UpdateCashVisuals(false);
  rtRewardContainer->SetActive(false);
  CurrencyTweens& tweens = *G::currencyTweens;
  // The display values are read here, not the balances, which already contain the purchase.
  txtCoins->SetText(std::to_string(tweens.GetOrCreateDisplayValue(CurrencyType::Coins).Value.Value()));
  txtGems->SetText(std::to_string(tweens.GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));

  const LiveEventManager& events = *G::liveEventManager;
  std::string theme = DEFAULT_THEME;
  if (events.IsOfferActive(scheduledOfferType)) {
    if (const auto config = events.GetScheduledOfferConfig(scheduledOfferType)) theme = config->themeId;
  }
  txtTitle->SetText(events.GetOfferTitle(scheduledOfferType, theme));
  txtDesc->SetText(Zoq::Copy()->GetCopy("Popup_IAP_Purchase_Success_Desc"));
  txtClaim->SetText(Zoq::Copy()->GetCopy("Popup_IAP_Purchase_Success_Button"));
  rootBtnClaim->SetActive(false);

  const auto merged = Merge(rewards);
  rewardsData.clear();
  for (const CurrencyDisplayData& entry : merged) {
    if (entry.Currency.count > 0) rewardsData.push_back(entry.Currency);
  }
  // Views and merged entries pair by index, so an entry with a count of zero leaves its view
  // hidden and does not move the next one up: coins 100, gems 0 and one booster use views 0 and 2.
  for (size_t k = 0; k < currencyDisplayViews.size(); ++k) {
    const bool shown = k < merged.size() && merged[k].Currency.count > 0;
    currencyDisplayViews[k]->SetActive(shown);
    if (shown) currencyDisplayViews[k]->SetupDataOnly(merged[k], false, false);
  }
  rtRewardContainer->SetActive(true);
  rootBtnClaim->SetActive(true);
  G::audioPlayer->PlayClip(AudioType::get_reward);
  co_return;
}

Task<> ScheduledOfferPurchasePopup::OnClose() {
  // A second tap while the first claim still waits ends here; the next ShowPurchases clears the
  // flag.
  if (std::exchange(isClosing, true)) co_return;
  if (G::cardCollectionService->TryClaimChest()) {
    co_await Until([] { return !G::cardCollectionService->ChestClaimInProgress; });
  }
  // The popup may have been destroyed during the wait, and the code below uses its members.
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
  // The whole list is released, so kinds that do not fly are covered too.
  flights.UnfreezeValues(rewardsData);
  if (flew) co_await Delay(kAfterFlightsSeconds);
  if (!IsAlive()) co_return;
  Detach(Hide());
  F::LobbyDequeue();
}

Task<> ScheduledOfferPurchasePopup::CountUp(Ref<Text> counter, int64_t end, int64_t rewardAmount) {
  // The balance already includes the reward, so the count starts below it: a balance of 1500 with
  // 500 bought runs from 1000 through 1250 at half time to 1500.
  const int64_t start = end - rewardAmount;
  co_await Tweens::Value(Ref<Object>(this), 0, 1, kCountUpSeconds, [counter, start, rewardAmount](float progress) {
    counter->SetText(std::to_string(start + static_cast<int64_t>(std::llround(progress * rewardAmount))));
  }).SetEase(Ease::Linear);
  // The tween works in float, which cannot hold every integer above 16,777,216; this write puts
  // the exact balance in place.
  if (IsAlive()) counter->SetText(std::to_string(end));
}

Task<> ScheduledOfferPurchasePopup::AnimateCoin(int64_t rewardAmount) {
  return CountUp(txtCoins, G::sagaMapService->GetCurrentMapCash(), rewardAmount);
}

Task<> ScheduledOfferPurchasePopup::AnimateGems(int64_t rewardAmount) {
  return CountUp(txtGems, static_cast<int32_t>(G::userData->Currencies.Gems), rewardAmount);
}

Task<> UIRoot::ShowScheduledOfferPurchasePopup(ScheduledOfferType scheduledOfferType,
                                               std::vector<CurrencyDisplayData> rewards) {
  const auto popup = scheduledOfferPurchasePopup.GetWindow();
  co_await popup->ShowPurchases(scheduledOfferType, std::move(rewards));
  if (popup->IsAlive()) Detach(popup->Show());
}
