/*
 * Presents a finished collection in two steps and then passes control on. SetUp fills in the badge
 * and the rewards, the next button triggers the reward animation, and the claim button hides the
 * window and looks for something further to claim. No reward is granted here; the currencies are
 * only displayed.
 */
#include "events/card_collection/collection_completed_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/collection_simple_badge_view.h"
#include "framework/util/ui_extensions.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CollectionCompletedWindow, UIPopup);

void CollectionCompletedWindow::OnCreated() {
  nextButton->onClick.Add(this, &CollectionCompletedWindow::OnShowRewardAnim);
  // OnClose is a task, so the click handler has to detach it.
  claimButton->onClick.Add(this, [this] { Detach(OnClose()); });
}

void CollectionCompletedWindow::SetUp(const std::string& collectionKey,
                                      const std::vector<CurrencyDisplayData>& currencies) {
  for (const auto& child : std::vector(rewardContainer->Children())) Destroy(child);
  // The badge is created once and filled again on later calls, unlike the rewards, which are
  // rebuilt each time.
  if (!badge) {
    badge = G::asset->GetClonePrefab<CollectionSimpleBadgeView>(AssetPrefabType::PopupItem, "collection_simple_badge",
                                                                collectionContainer, "prefab");
  }
  if (badge) badge->SetUp(collectionKey);
  for (const CurrencyDisplayData& currency : currencies) LoadDisplay(rewardContainer, currency);
}

void CollectionCompletedWindow::OnShowRewardAnim() { TrySetTrigger(animator, Rewards); }

// The chain goes on from here: the next complete collection, then the next queued chest.
Task<> CollectionCompletedWindow::OnClose() {
  // Waits until the window is hidden before anything else is claimed.
  co_await Hide();
  // The first claim that returns true ends this method, and the lobby's queue moves only when both
  // return false.
  if (G::cardCollectionService->TryClaimCollection()) co_return;
  if (G::cardCollectionService->TryClaimChest()) co_return;
  F::LobbyDequeue();
  G::cardCollectionService->ChestClaimInProgress = false;
}
