/*
 * Offers the map after the one in play and, on the button, records it, travels to it and closes.
 * SetUp must come before the click, since it works out the nextMapId that the click uses.
 */
#include "meta/saga/unlock_new_map_window.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "meta/saga/saga_map_handler.h"
#include "services/ads/interstitial_ad_handler.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/loader_image.h"

REGISTER_CLASS(UnlockNewMapWindow, UIPopup);

void UnlockNewMapWindow::OnCreated() { unlockBtn->onClick.Add(this, &UnlockNewMapWindow::OnUnlockedClicked); }

void UnlockNewMapWindow::OnEnabled() {
  UIPopup::OnEnabled();
  // Only the first enabling registers; the window then stays registered while hidden, and IsOpen
  // tells the two states apart.
  if (!std::exchange(registered, true)) G::tutorialAgentRegistry->Register(Ref<Object>(this));
}

void UnlockNewMapWindow::OnDestroyed() {
  // A window that was never enabled has nothing to take out, and the registry may already be gone.
  if (registered && G::tutorialAgentRegistry) G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
}

void UnlockNewMapWindow::SetUp(ViewData viewData) {
  // Cancels the picture load of an earlier SetUp while its source is still at hand.
  cancellationTokenSource.Cancel();
  titleText->SetCopyKey("Popup_NewWorld_Unlock_Title");
  requirementText->SetCopyKey("Popup_NewWorld_Unlock_Required");
  unlockBtnText->SetCopyKey("Popup_NewWorld_Unlock_Button_Unlock_Now");
  cancellationTokenSource = CancellationSource();
  // Map 3 in play offers map 4 and loads "map_4".
  nextMapId = viewData.MapId + 1;
  amountText->SetText(fmt::format("{}/{}", viewData.CurrentKey, viewData.MaxKey));
  iconLoader->SetImage(fmt::format("map_{}", nextMapId), cancellationTokenSource.Token());
  G::audioPlayer->PlayClip(AudioType::open_spa_map);
}

// The new map is saved before the lobby travels to it.
void UnlockNewMapWindow::OnUnlockedClicked() {
  G::sagaMapHandler->SetMapProgress(nextMapId);
  G::sagaMapHandler->OnMapClicked(nextMapId);
  ClosePopup();
}

void UnlockNewMapWindow::ClosePopup() {
  Detach(Hide());
  // The ad flow starts without waiting for the window to finish hiding.
  G::interstitialAdHandler->TryStartInterstitialFlow("UnlockNewMap", [] {});
}

bool UnlockNewMapWindow::IsOpen(const std::string& address) const {
  return address == windowAddress && Owner()->ActiveSelf();
}
