/*
 * Shows what a paid tier gave, then on claim flies the coins and gems to their counters and
 * closes. ShowPurchases keeps the shown rewards in rewardsData, and OnClose works from that list.
 * The counters first show the display values, then CountUp runs them to totals that must already
 * include the reward.
 */
#include "offers/chained_offer_purchase_popup.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_view.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/audio/audio_player.h"
#include "meta/saga/saga_map_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ChainedOfferPurchasePopup, UIPopup);

namespace {

constexpr float kCountUpSeconds = 1;
constexpr float kCloseDelaySeconds = 2;

// Counts a label up from what the player had to what they have now.
void CountUp(Ref<Text> label, int64_t reward, int64_t total) {
  // With a total of 500 and a reward of 120 the label starts at 380, reads 440 halfway and ends on
  // 500.
  const int64_t from = total - reward;
  label->SetText(std::to_string(from));
  Tweens::Value(label, 0, 1, kCountUpSeconds, [label, from, reward](float progress) {
    label->SetText(std::to_string(from + static_cast<int64_t>(std::llround(static_cast<double>(reward) * progress))));
  }).SetEase(Ease::Linear);
}

}  // namespace

void ChainedOfferPurchasePopup::OnCreated() {
  btnClaim->onClick.Add(this, [this] { Detach(OnClose()); });
}

Task<> ChainedOfferPurchasePopup::ShowPurchases(std::vector<CurrencyDisplayData> rewards) {
  // Reset for each showing, or the claim button would stay dead after the first close.
  isClosing = false;
  currencyVisualSetter->UpdateCashVisuals(false);
  rtRewardContainer->SetActive(false);

  txtCoins->SetText(std::to_string(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).Value.Value()));
  txtGems->SetText(std::to_string(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).Value.Value()));
  txtTitle->SetCopyKey("Popup_ChainedOffer_ClaimReward_Title");
  txtDesc->SetCopyKey("Popup_ChainedOffer_ClaimReward_Desc");
  txtClaim->SetCopyKey("Popup_ChainedOffer_ClaimReward_Button_Claim");
  rootBtnClaim->SetActive(false);

  // A tier may give more than there are views: only those shown are flown on claim.
  rewardsData.clear();
  for (size_t index = 0; index < currencyDisplayViews.size(); ++index) {
    const Ref<CurrencyDisplayView>& view = currencyDisplayViews[index];
    // A reward with a count of zero is hidden and left out of rewardsData, so it is not flown
    // either.
    const bool shown = index < rewards.size() && rewards[index].Currency.count > 0;
    view->Owner()->SetActive(shown);
    if (!shown) continue;
    rewardsData.push_back(rewards[index].Currency);
    view->SetupDataOnly(rewards[index], false, false);
  }

  rtRewardContainer->SetActive(true);
  rootBtnClaim->SetActive(true);
  G::audioPlayer->PlayClip(AudioType::get_reward);
  co_return;
}

Task<> ChainedOfferPurchasePopup::OnClose() {
  // The exchange lets the first tap through and turns away later ones, so the rewards fly and the
  // queue advances once.
  if (std::exchange(isClosing, true)) co_return;
  if (G::cardCollectionService->TryClaimChest()) {
    // A chest claim that has started is played out before the currencies fly.
    co_await Until([] { return !G::cardCollectionService->ChestClaimInProgress; });
    if (!IsAlive()) co_return;
  }

  const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
  const CancellationToken token = flights->SetCancellationToken();
  for (const PlayerCurrency& reward : rewardsData) {
    if (reward.type == CurrencyType::Coins) {
      Detach(flights->TryAnimateCurrency(reward.type, token, nullptr, txtCoins->Owner()));
      AnimateCoin(reward.count);
    } else if (reward.type == CurrencyType::Gems) {
      // Rewards of other types get no flight and no count here.
      Detach(flights->TryAnimateCurrency(reward.type, token, nullptr, txtGems->Owner()));
      AnimateGems(reward.count);
    }
  }

  // Two seconds outlast the one-second count-up, so the final totals can be read before the popup
  // hides.
  co_await Delay(kCloseDelaySeconds);
  if (!IsAlive()) co_return;
  Detach(Hide());
  F::LobbyDequeue();
}

void ChainedOfferPurchasePopup::AnimateCoin(int64_t rewardAmount) {
  // The coin total is the cash of the current map, while gems come from the player's own
  // currencies.
  CountUp(txtCoins, rewardAmount, G::sagaMapService->GetMapCash(G::sagaMapService->GetCurrentMapId()));
}

void ChainedOfferPurchasePopup::AnimateGems(int64_t rewardAmount) {
  CountUp(txtGems, rewardAmount, static_cast<int32_t>(G::userData->Currencies.Gems));
}
