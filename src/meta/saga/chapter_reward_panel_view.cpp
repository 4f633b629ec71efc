/*
 * Fills a chapter's reward bar and hands each chest view in use its data. The panel is hidden
 * first and shown only after the SetUp of those chests has finished, so a half-built row is not
 * seen.
 */
#include "meta/saga/chapter_reward_panel_view.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_CLASS(ChapterRewardPanelView, ChapterProgressView);

Task<> ChapterRewardPanelView::SetUp(ViewData viewData) {
  panel->SetActive(false);
  if (!viewData.Show) co_return;
  chapterTitle->SetText(std::to_string(viewData.VisualTier));
  // The offset lifts the fill past the part under the number: 40 / 845 adds about 0.047, which is
  // what a Progress of 0 shows.
  progress->fillAmount = viewData.Progress + offset / barWidth;

  std::vector<AnyTask> setUps;
  for (size_t index = 0; index < chestRewards.size(); ++index) {
    const bool used = index < viewData.ChestRewards.size();
    chestRewards[index]->Owner()->SetActive(used);
    if (used) setUps.push_back(chestRewards[index]->SetUp(viewData.ChestRewards[index], barWidth, offset));
  }
  co_await WhenAll(setUps);
  panel->SetActive(true);
}

// The first chest with this Id plays; an id that no chest has does nothing.
void ChapterRewardPanelView::AnimateChestReward(int id) {
  for (const Ref<ChapterRewardEntryView>& chest : chestRewards) {
    if (chest->Id == id) return chest->AnimateChest();
  }
}
