/*
 * Fills the popup for the map after the one in play, with its key progress and picture, and wires
 * its buttons. The removeKeys experiment chooses the layout and most of the copy. The picture is
 * requested last, under a token that the next SetUp cancels.
 */
#include "meta/saga/pre_view_new_map_window.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "meta/saga/saga_map_handler.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/loader_image.h"

REGISTER_CLASS(PreViewNewMapWindow, UIPopup);

void PreViewNewMapWindow::OnCreated() {
  findBtn->onClick.Add(this, &PreViewNewMapWindow::OnFindClicked);
  closeBtn->onClick.Add(this, [this] { ClosePopup(); });
}

void PreViewNewMapWindow::SetUp(ViewData viewData) {
  // A late picture of the map asked for before must not land here.
  cancellationTokenSource.Cancel();
  // A fresh source is needed because the old one stays cancelled, and its token would cancel the
  // new request too.
  cancellationTokenSource = CancellationSource();
  const bool keyless = G::gameConfig->abTestConfig.removeKeys;
  rootShowKey->SetActive(!keyless);
  rootHideKey->SetActive(keyless);
  // For map 3 in play this is 4, so the picture asked for below is map_4.
  nextMapId = viewData.MapId + 1;
  txtTitle->SetCopyKey(keyless ? "Test_Popup_Map_Location_Locked_Title" : "Popup_NewWorld_Unlock_Title");
  txtDescription->SetCopyKey("Popup_NewWorld_Unlock_Desc");
  txtDescriptionRootHideKey->SetCopyKey("Test_Popup_Map_Location_Locked_Desc");
  amountText->SetText(fmt::format("{}/{}", viewData.CurrentKey, viewData.MaxKey));
  // Short of keys, say 12 of 20, the button offers the search. At 20 of 20 it reads as coming
  // soon, with the same copy in both experiments.
  if (viewData.CurrentKey < viewData.MaxKey) {
    buttonText->SetCopyKey(keyless ? "Test_Popup_Map_Location_Locked_Button" : "Popup_NewWorld_Unlock_Button_Unlock");
  } else {
    buttonText->SetCopyKey("Popup_NewWorld_Unlock_Button_ComingSoon");
  }
  iconLoader->SetImage(fmt::format("map_{}", nextMapId), cancellationTokenSource.Token());
}

void PreViewNewMapWindow::OnFindClicked() {
  Detach(G::sagaMapHandler->FindLevelWithKey());
  ClosePopup();
}
