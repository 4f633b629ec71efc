/*
 * Places one chest along a progress bar, fills its popup with rewards, and opens or closes that
 * popup on a tap. SetUp puts the view in its resting state, TogglePopup decides what a tap does,
 * and TryTogglePopup keeps the popup open for a limited time. The shared cancellationSource ties
 * each opened popup to its own timer.
 */
#include "meta/saga/chapter_reward_entry_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animation_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

REGISTER_CLASS(ChapterRewardEntryView, Component);

void ChapterRewardEntryView::OnCreated() { infoButton->onClick.Add(this, &ChapterRewardEntryView::TogglePopup); }

Task<> ChapterRewardEntryView::SetUp(ViewData viewData, float maxWidth, float offset) {
  Id = viewData.Id;
  completed = viewData.Completed;
  // PositionPercentage runs from 0 at offset to 1 at maxWidth: with an offset of 40 and a width of
  // 845, 0.5 gives x = 442.5. The y set before is kept.
  prizePosition->SetAnchoredPosition(
      {std::lerp(offset, maxWidth, viewData.PositionPercentage), prizePosition->AnchoredPosition().y});
  popupObject->SetActive(false);
  completedObject->SetActive(completed);
  prizeSize->SetLocalScale(viewData.LastReward ? lastPrizeScale : Vec3(1));
  prizeSize->SetLocalPosition(viewData.LastReward ? Vec3(1) : normalPrizeOffset);
  LoadChestIcon(viewData.LastReward);

  // The first child is the bubble behind the rewards.
  for (int index = rewardContainer->ChildCount() - 1; index > 0; --index) Destroy(rewardContainer->Child(index));
  for (const CurrencyDisplayData& reward : viewData.Rewards) LoadDisplay(rewardContainer, reward);
  Layout::Rebuild(rewardContainer);
  co_return;
}

void ChapterRewardEntryView::LoadChestIcon(bool last) {
  prizeImage->sprite = G::asset->GetSprite(last ? "chest_last" : "chest_normal");
}

void ChapterRewardEntryView::TogglePopup() {
  if (completed) return;
  // The old timer is cancelled and a fresh source put in its place first, so a timer from an
  // earlier tap cannot close a popup that a later tap opened.
  std::exchange(cancellationSource, {}).Cancel();
  if (popupObject->ActiveSelf()) return popupObject->SetActive(false);
  Detach(TryTogglePopup(cancellationSource.Token()));
}

Task<> ChapterRewardEntryView::TryTogglePopup(CancellationToken token) {
  popupObject->SetActive(true);
  co_await Delay(popupHideAfter, token);
  // The view may be destroyed during the delay.
  if (IsAlive()) popupObject->SetActive(false);
}

void ChapterRewardEntryView::AnimateChest() {
  if (animation->GetClip(CHEST_ANIMATION)) animation->Play(CHEST_ANIMATION);
}
