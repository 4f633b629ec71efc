/*
 * Fills a collection's badge in two parts. Each SetUp refreshes the colours, progress, lock and
 * news mark, while the reward, title and unlock text are written until one call has completed
 * them. The initialized flag divides the two, so a repeated SetUp does not rebuild the reward
 * displays.
 */
#include "events/card_collection/collection_badge_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/collection_unlock_text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CollectionBadgeView, Component);

Task<> CollectionBadgeView::SetUp(CollectionBadgeData data) {
  const std::string colour = CardCollectionService::GetCollectionColorId(data.CollectionKey);
  background->sprite = G::asset->GetSprite("Collection_Bg_" + colour);
  icon->sprite = G::asset->GetSprite("Collection_Icon_" + colour);
  ribbonCenter->sprite = G::asset->GetSprite("BadgeRibbon_" + colour);
  ribbonLeft->sprite = ribbonRight->sprite = G::asset->GetSprite("BadgeRibbonEnd_" + colour);
  // Full progress swaps the progress bar's panel for the completed one.
  const bool complete = data.Progress == data.MaxProgress;
  completedPanel->SetActive(complete);
  progressPanel->SetActive(!complete);
  unlocked->SetActive(!data.Locked);
  locked->SetActive(data.Locked);
  notification->SetActive(data.Notification);
  progressText->SetText(std::to_string(data.Progress) + "/" + std::to_string(data.MaxProgress));
  // The cast keeps the fraction: 7 of 10 fills 0.7, where whole numbers would give 0. An empty
  // collection would divide by zero, so it gets an empty bar.
  progressFill->fillAmount = data.MaxProgress > 0 ? static_cast<float>(data.Progress) / data.MaxProgress : 0;
  // From here on, the values of the first completed call stay.
  if (initialized) co_return;
  co_await SetReward(data.Rewards);
  SetTitle(data.CollectionKey);
  SetUnlockText(data.Locked, data.UnlockLevel);
  initialized = true;
}

Task<> CollectionBadgeView::SetReward(std::vector<CurrencyDisplayData> rewards) {
  // Walks a copy of the child list, so that destroying children cannot disturb the loop.
  for (const auto& child : std::vector(rewardArea->Children())) Destroy(child);
  for (const CurrencyDisplayData& reward : rewards) LoadDisplay(rewardArea, reward);
  co_return;
}

void CollectionBadgeView::SetTitle(const std::string& key) {
  // Collection names have the prefix "title_" in the copy table, while card names are looked up by
  // their bare key.
  for (const auto& title : titles) title->SetText(Zoq::Copy()->GetCopy("title_" + key));
}

void CollectionBadgeView::SetUnlockText(bool isLocked, int unlockLevel) {
  // An open collection keeps whatever text is there, since its locked panel is hidden.
  if (isLocked) unlockText->SetText(CollectionUnlockText(unlockLevel));
}

void CollectionBadgeView::HideUi(bool hide) {
  for (const auto& object : hideUiObjects) object->SetActive(!hide);
}

void CollectionBadgeView::AddButtonClick(std::function<void()> action) { button->onClick.Add(this, std::move(action)); }
