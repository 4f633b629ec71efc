// The hub's openers of the special offer and tiered offer windows.
#include "offers/offer_view_data.h"
#include "offers/special_offers/special_offer_ui.h"
#include "offers/tiered_offers/tiered_offer_window.h"
#include "presentation/hud/pause_menu_button.h"
#include "ui/hub/ui_root.h"

// An offer never opens over the level's pause menu.
Task<> UIRoot::OpenSpecialOffersPopup(const std::vector<OfferViewData>& offerViewData) {
  if (pauseMenuButton && pauseMenuButton->IsPauseMenuOpened()) co_return;
  const Ref<class SpecialOfferUi> window = SpecialOfferUi.GetWindow();
  co_await window->SetUp(offerViewData);
  if (window->IsAlive()) Detach(window->Show());
}

void UIRoot::OpenTieredOffersPopup(const TieredOfferViewData& offerViewData) {
  const Ref<class TieredOfferWindow> window = TieredOfferWindow.GetWindow();
  window->SetUp(offerViewData);
  Detach(window->Show());
}
