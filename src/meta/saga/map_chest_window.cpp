/*
 * Fills the locked chest's popup with its copy, key count and prizes, and wires its two buttons.
 * SetUp has no suspension point of its own, so its work is done by the time its task completes.
 * Both buttons end in ClosePopup, but the find button first starts the map's search for a level
 * with a key.
 */
#include "meta/saga/map_chest_window.h"

#include "app/g.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_reward_icons.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(MapChestWindow, UIPopup);

void MapChestWindow::OnCreated() {
  findBtn->onClick.Add(this, &MapChestWindow::OnFindClicked);
  closeBtn->onClick.Add(this, &MapChestWindow::OnCloseClicked);
}

Task<> MapChestWindow::SetUp(ViewData viewData, int chestId) {
  txtTitle->SetCopyKey("Popup_Chest_Prize_Locked_Title");
  txtDescription->SetCopyKey("Popup_Chest_Prize_Locked_Desc");
  if (findBtn->txt) findBtn->txt->SetCopyKey("Popup_Chest_Prize_Locked_Button");
  keyAmount->SetText(fmt::format("{}/{}", viewData.CurrentKey, viewData.MaxKey));
  // The id starts at -1, so the first chest shown gets its prizes built. A repeat call for the
  // same chest keeps the prize views, while the key count above is rewritten on each call.
  if (chestId != previousChestId) {
    // The next spa is one of a kind: a count under its picture would only hide part of it.
    for (const auto& view : SagaRewardIcons::Fill(rewardArea, viewData.Currencies, false, false, rewardAreaTail)) {
      if (view->currency.type == CurrencyType::NextSpaIcon) view->amount->SetActive(false);
    }
  }
  Layout::Rebuild(rewardArea);
  previousChestId = chestId;
  co_return;
}

void MapChestWindow::OnFindClicked() {
  // Detached, so the search goes on by itself while the popup hides.
  Detach(G::sagaMapHandler->FindLevelWithKey());
  ClosePopup();
}

void MapChestWindow::ClosePopup() { Detach(Hide()); }
