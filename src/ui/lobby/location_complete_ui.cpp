/*
 * Wires the claim button to OnClose, which starts hiding the popup and going to the lobby without
 * waiting for either to end.
 */
#include "ui/lobby/location_complete_ui.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "engine/core/class_registry.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LocationCompleteUI, UIPopup);

void LocationCompleteUI::OnCreated() { claimButton->onClick.Add(this, &LocationCompleteUI::OnClose); }

Task<> LocationCompleteUI::SetUp(Data data) { co_return; }

void LocationCompleteUI::OnClose() {
  Detach(Hide());
  Detach(G::sceneLoader->GoToLobby(true, false));
}
