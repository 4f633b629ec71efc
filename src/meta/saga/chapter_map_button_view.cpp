/*
 * Turns one ViewData into the button's look: the state picks which of the three state objects
 * shows and whether the icon and title do, then the inherited bar is filled and the dividers are
 * laid out. Only the Normal state loads a sprite and writes a title.
 */
#include "meta/saga/chapter_map_button_view.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/widgets/simple_divider_view.h"

REGISTER_CLASS(ChapterMapButtonView, ChapterProgressView);

Task<> ChapterMapButtonView::SetUp(ViewData viewData) {
  const ChapterButtonState state = viewData.StateType;
  if (state == ChapterButtonState::Normal) {
    co_await SetSprite(viewData.NextChapterId);
    SetLocalizedText(viewData.NextChapterId);
  }
  nextChapter->SetActive(state == ChapterButtonState::Normal);
  lastChapter->SetActive(state == ChapterButtonState::LastChapter);
  unlockChapter->SetActive(state == ChapterButtonState::UnlockChapter);
  chapterIcon->Owner()->SetActive(state != ChapterButtonState::ComingSoon);
  title->Owner()->SetActive(state != ChapterButtonState::ComingSoon);

  progress->fillAmount = viewData.Progress;
  // The divider views are a fixed pool: with 5 views and 3 values, the first 3 are set up and the
  // last 2 hidden, while values past the last view are dropped.
  for (size_t index = 0; index < dividers.size(); ++index) {
    const bool used = index < viewData.Dividers.size();
    dividers[index]->Owner()->SetActive(used);
    if (used) dividers[index]->SetUp(viewData.Dividers[index], barWidth);
  }
}

void ChapterMapButtonView::SetLocalizedText(int chapterId) {
  title->SetText(Zoq::Copy()->GetCopy(fmt::format("name_chapter_{}", chapterId)) + " unlocks soon!");
}
