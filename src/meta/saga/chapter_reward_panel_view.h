// A chapter's progress bar, with the chests along it.
#pragma once

#include "meta/saga/chapter_progress_view.h"
#include "meta/saga/chapter_reward_entry_view.h"

class Text;

class ChapterRewardPanelView : public ChapterProgressView {
 public:
  struct ViewData {
    std::vector<ChapterRewardEntryView::ViewData> ChestRewards;
    float Progress = 0;
    bool Show = false;
    int VisualTier = 0;
  };

  Task<> SetUp(ViewData viewData);
  void AnimateChestReward(int id);

 private:
  Ref<SceneObject> panel;
  std::vector<Ref<ChapterRewardEntryView>> chestRewards;
  Ref<Text> chapterTitle;
  float barWidth = 845;
  float offset = 40;  // The start of the bar, which the chapter's number covers.
  FIELDS(panel, chestRewards, chapterTitle, barWidth, offset)
};
