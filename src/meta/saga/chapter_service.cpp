/*
 * Runs the item part flow in a fixed order: block input, set up and show the window, unblock, play
 * the assembling, wait for the window to close, then complete the items.
 */
#include "meta/saga/chapter_service.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "meta/saga/blocking_flow.h"
#include "meta/saga/item_part_completed_window.h"
#include "meta/saga/item_part_service.h"
#include "ui/hub/ui_root.h"

namespace {

Task<> OpenWindow(std::vector<ItemPartData> itemParts) {
  F::BlockInput(true);
  const auto window = G::uiRoot->ItemPartCompletedUi.GetWindow();
  co_await window->SetUp(itemParts);
  co_await window->Show();
  F::BlockInput(false);
}

}  // namespace

Task<> ChapterService::TryShowItemPartsCompleted(std::vector<ItemPartData> itemParts, std::string source) {
  if (itemParts.empty()) co_return;
  // The wrapper covers only the opening, where input is blocked; a failure there lifts the block
  // and is rethrown, so AssembleItems does not run.
  co_await UnblockOnFailure(OpenWindow(itemParts));
  co_await AssembleItems(itemParts, source);
}

Task<> ChapterService::AssembleItems(std::vector<ItemPartData> itemParts, std::string source) {
  co_await G::uiRoot->ItemPartCompletedUi.GetScript()->PlayItemAssembles(itemParts);
  co_await G::uiRoot->ItemPartCompletedUi.WaitForWindowClose();
  G::itemPartService->TryCompleteItems(source);
}
