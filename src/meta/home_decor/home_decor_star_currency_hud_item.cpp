/*
 * Shows the player's star balance and leads to the popup for missing stars. Setup and Refresh read
 * the balance at once, while TryAnimateCurrency holds the new count back until its sound plays.
 * Each path ends in Show, which also keeps the number in lastStars.
 */
#include "meta/home_decor/home_decor_star_currency_hud_item.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/util/number_texts.h"
#include "meta/home_decor/home_decor_manager.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/generic_popup.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorStarCurrencyHUDItem, HUDView);

void HomeDecorStarCurrencyHUDItem::Show(int64_t stars) {
  lastStars = stars;
  starCountText->SetText(PrettyString(stars));
}

void HomeDecorStarCurrencyHUDItem::Setup() {
  Refresh();
  // The button is optional, so a template without one still shows the count.
  if (addStarButton) {
    addStarButton->onClick.Clear();
    addStarButton->onClick.Add(this, &HomeDecorStarCurrencyHUDItem::OnAddStarButtonClicked);
  }
}

void HomeDecorStarCurrencyHUDItem::Refresh() { Show(G::playerCurrencyService->GetCount(CurrencyType::Stars)); }

void HomeDecorStarCurrencyHUDItem::OnAddStarButtonClicked() {
  G::uiRoot->OpenGenericPopup()->SetState(GenericPopup::GenericPopupState::HomeDecorInsufficientStars);
}

Task<> HomeDecorStarCurrencyHUDItem::TryAnimateCurrency() {
  if (!G::homeDecorManager->starChanged) co_return;
  co_await Delay(1, DestroyToken());
  // Lowered only after the wait, so the change stays pending until the count is redrawn.
  G::homeDecorManager->starChanged = false;
  G::audioPlayer->PlayClip(AudioType::SFX_CurrencyGoesIntoHUD);
  Refresh();
}
