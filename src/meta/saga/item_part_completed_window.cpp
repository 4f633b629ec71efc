/*
 * Runs one assembling view for each kind of part gained, with one shared count of the parts still
 * to fly. SetUp fills the views and the count and makes a new cancellation source;
 * PlayItemAssembles then runs the views until they finish or OnSkip cancels them. As long as the
 * window is alive, a finished, skipped or failed run ends in FinalizeParts, which brings up the
 * close button so that the player can leave.
 */
#include "meta/saga/item_part_completed_window.h"

#include <algorithm>
#include <span>

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/db/saga_rows.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/item_part_assemble.h"
#include "meta/saga/saga_map_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ItemPartCompletedWindow, UIPopup);

void ItemPartCompletedWindow::OnCreated() {
  closeButton->onClick.Add(this, &ItemPartCompletedWindow::OnClose);
  skipButton->onClick.Add(this, &ItemPartCompletedWindow::OnSkip);
}

size_t ItemPartCompletedWindow::ViewsShown(const std::vector<ItemPartData>& parts) const {
  return std::min(parts.size(), itemPartAssembles.size());
}

Task<> ItemPartCompletedWindow::SetUp(std::vector<ItemPartData> parts) {
  skipped = false;
  if (tokenSource) tokenSource->Cancel();
  tokenSource = CancellationSource();
  std::vector<AnyTask> setUps;
  for (size_t i = 0; i < itemPartAssembles.size(); ++i) {
    const auto& view = itemPartAssembles[i];
    if (i >= parts.size()) {
      view->Owner()->SetActive(false);
      continue;
    }
    const ItemPartData& kind = parts[i];
    // The sum builds on what partAmount holds, which FinalizeParts sets to 0 at the end of a run.
    // Kinds beyond the last view are not counted.
    partAmount += kind.GainedItemPart.count;
    view->Owner()->SetActive(true);
    // Without a row, one part makes one item: 4 parts gained from nothing count as 4 items.
    const auto row = G::dbService->GetItemPartFrom(static_cast<CurrencyType>(kind.GainedItemPart.id));
    setUps.push_back(view->SetUp(static_cast<CurrencyType>(kind.GainedItemPart.id), G::sagaMapService->sagaMapId,
                                 kind.StartingItemPart.count, kind.GainedItemPart.count,
                                 row ? row->requiredAmount : 1));
  }
  co_await WhenAll(std::move(setUps));
  SetPartText();
  const auto shown = std::span(itemPartAssembles).first(ViewsShown(parts));
  const bool completes = std::ranges::any_of(shown, [](const auto& view) { return view->itemsToCreate > 0; });
  titleText->SetCopyKey(completes ? "Popup_Item_Part_Completed_Title" : "Popup_Item_Part_Gained_Title");
  closeButton->txt->SetCopyKey("Popup_Item_Part_Completed_Button");
}

Task<> ItemPartCompletedWindow::PlayItemAssembles(std::vector<ItemPartData> parts) {
  closeButtonContainer->SetActive(false);
  const size_t views = ViewsShown(parts);
  // The run keeps its own token, because OnSkip empties tokenSource while it is under way.
  const CancellationToken token = tokenSource ? tokenSource->Token() : CancellationToken{};
  bool finished = false;
  try {
    co_await Run(views, token);
    finished = true;
  } catch (...) {
  }
  // The window may have been destroyed during the run, so its views must not be touched before
  // this check.
  if (!IsAlive()) co_return;
  // A skipped or failed run still ends on every bar's final picture.
  if (!finished) {
    for (size_t i = 0; i < views; ++i) itemPartAssembles[i]->FinalizeItem();
  }
  FinalizeParts();
}

Task<> ItemPartCompletedWindow::Run(size_t views, CancellationToken token) {
  // Without an animator there is no intro to wait for.
  const float intro = animator ? animator->CurrentState().length : 0;
  co_await Delay(intro, token);
  std::vector<AnyTask> runs;
  for (size_t i = 0; i < views; ++i) runs.push_back(itemPartAssembles[i]->AssembleParts(token));
  co_await WhenAll(std::move(runs));
}

void ItemPartCompletedWindow::OnSkip() {
  // Only the first press after a SetUp counts.
  if (skipped) return;
  skipped = true;
  TrySetTrigger(animator, Skip);
  if (tokenSource) tokenSource->Cancel();
  tokenSource.reset();
  // The close button comes up here without waiting for the run to unwind; the bars are settled in
  // PlayItemAssembles, which then makes this call again.
  FinalizeParts();
}

// ItemPartAssemble calls this for each particle that spawns, so the total falls as a part leaves
// and not as it arrives.
void ItemPartCompletedWindow::ReducePartCount() {
  --partAmount;
  SetPartText();
  TrySetTrigger(animator, CountingDown);
}

void ItemPartCompletedWindow::SetPartText() { partText->SetText(fmt::format("x{}", partAmount)); }

void ItemPartCompletedWindow::FinalizeParts() {
  TrySetTrigger(animator, Done);
  partAmount = 0;
  SetPartText();
  closeButtonContainer->SetActive(true);
}
