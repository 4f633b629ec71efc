#include "meta/saga/saga_map_chest_view.h"

#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/motion/animation_player.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/generic_animations.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_tooltip_view.h"

REGISTER_CLASS(SagaMapChestView, Component);

void SagaMapChestView::OnCreated() { button->onClick.Add(this, &SagaMapChestView::OnChestClicked); }

void SagaMapChestView::SetUp() {
  viewData = G::sagaMapService->GetSagaMapChestVisuals(chestId, requiredSpaId);
  // A chest without a target does not exist in today's design.
  if (viewData.MaxKey <= 0) {
    chestPanel->SetActive(false);
    pointerAllowed = false;
    touchAnywhereRoutine = {};
    return;
  }
  const ChestDisplayType type = viewData.DisplayType;
  chestPanel->SetActive(type == ChestDisplayType::Active || type == ChestDisplayType::Claimable);
  TrySetActive(claimablePanel, type == ChestDisplayType::Claimable);
  TrySetActive(amountPanel, !G::gameConfig->abTestConfig.removeKeys);
  amount->SetText(fmt::format("{}/{}", viewData.CurrentKey, viewData.MaxKey));
  pointerAllowed = G::lobbyQueue->allowClickChest && !G::tutorialService->IsChestTutorialActive();
  TrySetActive(pointerObject, pointerAllowed && !LessonUnderWay());

  chestRewards = G::sagaMapService->GetSagaMapChestRewards(chestId);
  if (tooltipView && !chestRewards.empty()) {
    tooltipView->Setup(chestRewards.front().Items, true, true, CurrencyDisplayShape::Tooltip);
  }
  if (tooltipView) tooltipView->Owner()->SetActive(false);
  // A routine already running goes on, and closes its tooltip as usual.
  touchAnywhereRoutine = {};
}

// A lesson told over the map has the player's eye: while it speaks or points, the chest's hand does not point
// elsewhere, as it once pointed at a chest still short of its keys while she spoke of the manager.
bool SagaMapChestView::LessonUnderWay() {
  return G::tutorialService->IsRunning() || G::tutorialService->ActiveEventController();
}

void SagaMapChestView::OnUpdate() {
  const bool shown = pointerAllowed && !LessonUnderWay();
  if (pointerObject && pointerObject->ActiveSelf() != shown) pointerObject->SetActive(shown);
}

Task<> SagaMapChestView::PlayReceiveAnim() {
  co_await GenericAnimations::PlayAnimation(anim, ReceiveAnim);
  if (IsAlive()) SetUp();
}

Task<> SagaMapChestView::TryPlayFullAnimation() {
  if (viewData.CurrentKey < viewData.MaxKey) co_return;
  co_await GenericAnimations::PlayAnimation(anim, FullAnim);
}

Task<> SagaMapChestView::PlayOpenAnim() {
  chestPanel->SetActive(true);
  pointerAllowed = false;
  TrySetActive(pointerObject, false);
  G::audioPlayer->PlayClip(AudioType::unlock_spa_chest_open);
  co_await GenericAnimations::PlayAnimation(anim, OpenAnim);
  if (IsAlive()) SetUp();
}

void SagaMapChestView::OnChestClicked() {
  if (!G::lobbyQueue->allowClickChest) return;
  if (viewData.DisplayType == ChestDisplayType::Claimable) {
    Detach(G::sagaMapHandler->TryMapChestClaimFlow(chestId));
  } else if (G::gameConfig->abTestConfig.removeKeys) {
    ShowTooltip();
  } else {
    Detach(G::sagaMapHandler->OpenMapChest(chestId));
  }
}

void SagaMapChestView::ShowTooltip() {
  if (!tooltipView) return;
  touchAnywhereRoutine.Stop();
  tooltipView->ShowTooltip();
  touchAnywhereRoutine = TouchAnywhereToHideTooltip();
}

// The first press and release anywhere closes the preview; left alone it closes by itself.
Routine SagaMapChestView::TouchAnywhereToHideTooltip() {
  float timer = kTooltipSeconds;
  for (bool done = false; !done;) {
    done = Input::PointerPressed() || timer <= 0;
    timer -= Frame::DeltaTime();
    co_await NextFrame();
  }
  for (bool done = false; !done;) {
    done = Input::PointerReleased() || timer <= 0;
    co_await NextFrame();
  }
  co_await Delay(kTooltipLingerSeconds);
  if (tooltipView) tooltipView->HideTooltip(false);
}
