// Opens the energy window and the out-of-helper window.
#include "app/g.h"
#include "ui/energy/energy_info_ui.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/helper_service.h"
#include "ui/in_level/out_of_helper_window.h"

// Showing is detached, so a caller that awaits this task doesn't wait for the window's Show to
// end.
Task<> UIRoot::OpenEnergyInfoPopup() {
  const auto window = EnergyInfoUI.GetWindow();
  window->SetUp();
  Detach(window->Show());
  co_return;
}

void UIRoot::OpenOutOfHelperPopup(Helper helper) {
  const auto window = OutOfHelpersUi.GetWindow();
  // The price is read once, as the window opens, and handed over with the helper.
  window->SetUp(helper, G::helperService->GetHelperPurchaseCost(helper));
  Detach(window->Show());
}
