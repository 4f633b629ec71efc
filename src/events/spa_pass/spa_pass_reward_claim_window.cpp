/*
 * Fills a popup with the pictures of a reward set and, when the player taps to continue, runs the
 * follow-ups that those rewards call for. SetUp keeps the containers because OnClose reads them
 * again to look for item parts, so it has to run before the window is closed. Nothing is deposited
 * here.
 */
#include "events/spa_pass/spa_pass_reward_claim_window.h"

#include "app/g.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "meta/saga/chapter_service.h"
#include "meta/saga/item_part_service.h"
#include "meta/saga/saga_map_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaPassRewardClaimWindow, UIPopup);

void SpaPassRewardClaimWindow::OnCreated() {
  claimButton->onClick.Add(this, [this] { Detach(OnClose()); });
}

Task<> SpaPassRewardClaimWindow::SetUp(std::vector<PlayerCurrencyContainer> rewards) {
  rewardsContainers = std::move(rewards);
  // Hidden while its content is replaced; when there is nothing to display it stays hidden and the
  // texts are left as they were.
  rewardContainer->SetActive(false);
  // Walks a copy of the child list, so that destroying a child cannot disturb the loop.
  for (const Ref<SceneObject>& child : std::vector(rewardContainer->Children())) Destroy(child);
  const CurrencyDisplayStyle style{.SagaMapId = G::sagaMapService->GetCurrentMapId(),
                                   .displayShape = CurrencyDisplayShape::Overlay,
                                   .imageSize = Vec2{200, 180},
                                   .fontSize = 50,
                                   .fontColor = Color{1, 1, 1, 1},
                                   .fontOffset = Vec2{0, 0},
                                   .fontRectSize = Vec2{200, 50}};
  const auto displays = ConvertContainersToDisplay(rewardsContainers, style);
  if (displays.empty()) co_return;
  for (const CurrencyDisplayData& display : displays) LoadDisplay(rewardContainer, display);
  titleText->SetCopyKey("Popup_SpaPass_Preview_Reward_Ribbon_Title");
  congratulationsText->SetCopyKey("Popup_SpaPass_Preview_Reward_Congratulations");
  yourRewardText->SetCopyKey("Popup_SpaPass_Preview_Reward_YourReward");
  tapText->SetCopyKey("Popup_SpaPass_Preview_Reward_Button_TaptoCont");
  rewardContainer->SetActive(true);
  Layout::Rebuild(rewardContainer);
}

Task<> SpaPassRewardClaimWindow::OnClose() {
  // Hiding is not awaited, so the follow-ups start without waiting for it to finish.
  Detach(Hide());
  std::vector<ItemPartData> parts;
  if (G::itemPartService->CheckForItemParts(rewardsContainers, parts, true)) {
    co_await G::chapterService->TryShowItemPartsCompleted(parts, "spa_pass");
  }
  // Comes after the awaited item parts, so the chest is not tried until their display has
  // finished.
  G::cardCollectionService->TryClaimChest();
}
