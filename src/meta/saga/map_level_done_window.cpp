/*
 * Fills the popup for a finished level in one of two layouts, chosen by the removeSubLevels
 * experiment, and wires its buttons. The find button starts the map's search for the last level
 * and then closes the popup; the close button only closes it.
 */
#include "meta/saga/map_level_done_window.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "meta/saga/saga_map_handler.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(MapLevelDoneWindow, UIPopup);

void MapLevelDoneWindow::OnCreated() {
  findBtn->onClick.Add(this, &MapLevelDoneWindow::OnFindLevelClicked);
  closeBtn->onClick.Add(this, &MapLevelDoneWindow::OnCloseClicked);
}

void MapLevelDoneWindow::Setup() {
  const bool oneWin = G::gameConfig->abTestConfig.removeSubLevels;
  // Exactly one root is active after each call, so a reused window cannot show both layouts.
  rootShowSubLevel->SetActive(!oneWin);
  rootHideSubLevel->SetActive(oneWin);
  txtTitle->SetCopyKey(oneWin ? "Test_Popup_Map_Level_Done_Title" : "Popup_Map_Level_Done_Title");
  txtDesc->SetCopyKey("Popup_Map_Level_Done_Desc");
  // Both descriptions are written whatever the flag says; only the title and the button choose
  // between keys.
  txtDescRootHideSubLevel->SetCopyKey("Test_Popup_Map_Level_Done_Desc");
  if (findBtn->txt)
    findBtn->txt->SetCopyKey(oneWin ? "Test_Popup_Map_Level_Done_Button" : "Popup_Map_Level_Done_Button");
}

void MapLevelDoneWindow::OnFindLevelClicked() {
  Detach(G::sagaMapHandler->FindLastLevel());
  ClosePopup();
}

void MapLevelDoneWindow::ClosePopup() { Detach(Hide()); }
