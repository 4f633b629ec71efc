/*
 * Builds one display per reward in SetUp, lays them out once the window has opened, and on the
 * claim click sends the currencies off to be animated. The rewardsData member carries the rewards
 * from SetUp to OnClose, so SetUp has to run before each Show.
 */
#include "ui/popups/generic_reward_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/currency_extensions.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "meta/saga/saga_map_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(GenericRewardWindow, UIPopup);

CurrencyDisplayStyle GenericRewardWindow::RewardStyle() {
  return {.SagaMapId = G::sagaMapService->sagaMapId,
          .CurrencyVersion = DefaultCurrencyVersion,
          .displayShape = CurrencyDisplayShape::BelowGlow,
          .imageSize = Vec2(230, 230),
          .fontSize = 65,
          .fontColor = Color{1, 1, 1, 1},
          .fontOffset = Vec2(0, 0),
          .fontRectSize = Vec2(230, 50)};
}

void GenericRewardWindow::OnCreated() { claimButton->onClick.Add(this, &GenericRewardWindow::OnClose); }

Task<> GenericRewardWindow::SetUp(std::vector<PlayerCurrencyContainer> rewardDatas, bool isAdReward) {
  claimButtonLabel->SetCopyKey("Claim");
  adRewardDesc->Owner()->Parent()->SetActive(isAdReward);
  adRewardDesc->SetCopyKey("Popup_Watch_Video_Free_Cash_Ribbon");
  rewardsData = std::move(rewardDatas);

  // The window is reused, so the displays of the last rewards go first. The loop walks a copy of
  // the child list, because destroying a child may change the list itself.
  for (const auto& view : std::vector(rewardContainer->Children())) DestroyNow(view.Get());
  for (const auto& reward : ConvertContainersToDisplay(rewardsData, RewardStyle()))
    LoadDisplay(rewardContainer, reward);
  co_return;
}

Task<bool> GenericRewardWindow::Show() {
  const bool opened = co_await UIPopup::Show();
  // The window may have been destroyed during the wait above, so its container is touched only if
  // it opened and is still alive.
  if (opened && IsAlive()) Layout::Rebuild(rewardContainer);
  co_return opened;
}

void GenericRewardWindow::OnClose() {
  // Gathered first, because the lobby's next flow may set this window up again.
  std::vector<PlayerCurrency> currencies;
  // Flattens the containers in order: one with two items and one with a single item give three
  // currencies.
  for (const auto& container : rewardsData) std::ranges::copy(container.Items, std::back_inserter(currencies));

  Detach(Hide());
  F::LobbyDequeue();
  G::audioPlayer->PlayClip(AudioType::get_reward);
  F::AnimateCurrencies(currencies, false, true);
  // The counting sound plays once if at least one currency is of a counted type, however many
  // there are.
  if (std::ranges::any_of(currencies, &CurrencyTweens::IsCounted, &PlayerCurrency::type))
    G::audioPlayer->PlayClip(AudioType::gem_counting);
}
