/*
 * Fills the chapter unlock popup from a chapter id: the rewards come from the database entry for
 * that id, and the chapter's own texts from copy keys built with it.
 */
#include "meta/saga/chapter_unlock_window.h"

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/db/saga_rows.h"
#include "data/db/table_queries.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(ChapterUnlockWindow, UIPopup);

void ChapterUnlockWindow::OnCreated() { unlockButton->onClick.Add(this, &ChapterUnlockWindow::OnUnlock); }

Task<> ChapterUnlockWindow::SetUp(int chapterId) {
  const auto& won = ListOf(G::dbService->GetLocationCompleteDBFrom(chapterId), &LocationCompleteDB::rewards);
  // The slots are a fixed set: 3 rewards in 5 slots fill the first 3 and hide the other 2, and
  // rewards past the last slot are not shown.
  for (size_t slot = 0; slot < rewards.size(); ++slot) {
    rewards[slot]->Owner()->SetActive(slot < won.size());
    if (slot < won.size()) rewards[slot]->SetUp(won[slot], false);
  }
  titleText->SetCopyKey("Popup_Chapter_Unlock_Title");
  descText->SetCopyKey("Popup_Chapter_Unlock_Desc");
  congratulationsText->SetCopyKey("Popup_Chapter_Unlock_Congratulations");
  unlockButton->txt->SetCopyKey("Popup_Chapter_Unlock_Button");
  // Chapter 3 uses title_chapter_3, name_chapter_3 and description_chapter_3, so a new chapter
  // needs all three keys in the copy data.
  chapterTitleText->SetCopyKey(fmt::format("title_chapter_{}", chapterId));
  chapterNameTitle->SetCopyKey(fmt::format("name_chapter_{}", chapterId));
  chapterDescriptionTitle->SetCopyKey(fmt::format("description_chapter_{}", chapterId));
  co_return;
}
