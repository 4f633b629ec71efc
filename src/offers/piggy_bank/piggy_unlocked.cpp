/*
 * Wires the popup's two buttons: one opens the piggy window if there is data for it, the other
 * only closes. The popup hides in both cases.
 */
#include "offers/piggy_bank/piggy_unlocked.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(PiggyUnlocked, UIPopup);

void PiggyUnlocked::OnCreated() {
  goToPiggyButton->onClick.Add(this, &PiggyUnlocked::GoToPiggy);
  skipButton->onClick.Add(this, &PiggyUnlocked::Close);
}

void PiggyUnlocked::GoToPiggy() {
  if (const auto data = G::piggyUiHelper->MainPiggyWindowData(false)) PiggyUiHelper::OpenWindow(*data, false);
  Close();
}

void PiggyUnlocked::Close() { Detach(Hide()); }
