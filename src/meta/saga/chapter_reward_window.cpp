/*
 * Fills a popup with the rewards it is given, plays its sound when the animation asks for it, and
 * on closing sends the timed boosts off as flying icons. SetUp keeps the rewards in rewardsData,
 * since AnimateCurrency needs them again when the player claims. RewardsAnimating spans those
 * flights, so that other code can wait for them after the popup starts to hide.
 */
#include "meta/saga/chapter_reward_window.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "meta/saga/saga_map_service.h"
#include "ui/animation/lobby_animation_view.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(ChapterRewardWindow, UIPopup);

namespace {

// These four types are the ones that fly when the window closes; other rewards are only displayed.
bool IsTimedBoost(CurrencyType type) {
  using enum CurrencyType;
  return type == InfiniteAssistantSpeed || type == InfiniteStationSpeed || type == InfiniteCoins ||
         type == InfinitePatienceHelper;
}

}  // namespace

void ChapterRewardWindow::OnCreated() {
  claimButton->onClick.Add(this, &ChapterRewardWindow::OnClose);
  skipAnim->onClick.Add(this, &ChapterRewardWindow::OnSkip);
}

Task<> ChapterRewardWindow::SetUp(std::vector<PlayerCurrencyContainer> rewardDatas) {
  RewardsAnimating = false;
  rewardsData = std::move(rewardDatas);
  // Destroying an icon may change the container's list of children, so the loop walks a copy.
  for (const Ref<SceneObject>& icon : std::vector(rewardContainer->Children())) Destroy(icon);

  const auto icons = ConvertContainersToDisplay(rewardsData, {.SagaMapId = G::sagaMapService->sagaMapId,
                                                              .displayShape = CurrencyDisplayShape::BelowGlow,
                                                              .imageSize = Vec2(230),
                                                              .fontSize = 65,
                                                              .fontColor = Color{1, 1, 1, 1},
                                                              .fontOffset = Vec2(0),
                                                              .fontRectSize = Vec2(230, 50)});
  // With nothing to display, the captions and the chest sprites are left as they were.
  if (icons.empty()) co_return;
  for (const CurrencyDisplayData& icon : icons) LoadDisplay(rewardContainer, icon);
  ribbonText->SetCopyKey("Popup_Spa_Present_Ribbon");
  congratulationsText->SetCopyKey("Popup_Spa_Present_Title");
  continueButtonText->SetCopyKey("Popup_Spa_Present_Button_Continue");
  SetChestIcon();
}

void ChapterRewardWindow::SetChestIcon() {
  chestIconTop->sprite = G::asset->GetSprite("chest_top");
  chestIconBot->sprite = G::asset->GetSprite("chest_bot");
}

// The moment of the sound is set by the animation: its event has to carry this exact name, and
// other events are ignored.
void ChapterRewardWindow::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name == "PlaySfx") PlaySfx();
}

void ChapterRewardWindow::PlaySfx() { G::audioPlayer->PlayClip(AudioType::get_reward); }

// Only moves the animation on; closing is left to the claim button.
void ChapterRewardWindow::OnSkip() { animator->SetTrigger("Skip"); }

// A click handler cannot await these tasks, so both are detached. The flights are launched first
// and play in the lobby's animation view, not in this window, which is hiding meanwhile.
void ChapterRewardWindow::OnClose() {
  Detach(AnimateCurrency());
  Detach(Hide());
}

Task<> ChapterRewardWindow::AnimateCurrency() {
  RewardsAnimating = true;
  const auto flightsView = G::uiRoot->LobbyAnimationView.GetWindow();
  const CancellationToken token = flightsView->SetCancellationToken();
  std::vector<AnyTask> flights;
  for (const PlayerCurrencyContainer& container : rewardsData) {
    for (const PlayerCurrency& item : container.Items) {
      if (IsTimedBoost(item.type)) flights.push_back(flightsView->TryAnimateCurrency(item, token));
    }
  }
  // The box flow waits for this with input blocked, so it must end however the flights do.
  co_await WhenAny({WhenAll(flights)});
  RewardsAnimating = false;
}
