/*
 * Runs the event spa's badge in the lobby: whether it shows, its pictures, its countdown and what
 * a tap does. Setup checks the lobby's state only when called, so it has to run again for a change
 * of that state to count. The countdown is then rewritten about once a second, after the manager
 * is initialized.
 */
#include "events/time_limited_spa/time_limited_spa_badge.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/util/time_texts.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaBadge, HUDView);

namespace {

void ShowSprite(const OptionalRef<Image>& image, const char* name) {
  if (!image) return;
  // When no sprite is found, the image keeps the one it has.
  if (const auto sprite = G::asset->GetWorldSprite(name)) image->sprite = sprite;
}

}  // namespace

void TimeLimitedSpaBadge::Setup() {
  const bool normalLobby = G::lobbyUI && G::lobbyUI->currState == LobbyState::Normal;
  const bool shown = normalLobby && TimeLimitedSpaManager::Data().hasShownTeaserHUDAnimation &&
                     G::timeLimitedSpaManager->timeLimitedSpaExists;
  SetActive(shown);
  if (!shown) return;
  RefreshTimer();
  ShowSprite(imageIconTLS, spriteIconTLSName);
  ShowSprite(imageBGIconTLS, spriteBGIconTLSName);
  ShowSprite(imageDecorTLS, spriteDecorTLSName);
  // Setup can run many times on one badge; without the clearing, each run would add a handler and
  // one tap would act several times.
  button->onClick.Clear();
  button->onClick.Add(this, &TimeLimitedSpaBadge::OnButtonClick);
}

void TimeLimitedSpaBadge::SetActive(bool flag) {
  // Checked here as well, so a direct call with true cannot show the badge when there is no event.
  Owner()->SetActive(flag && G::timeLimitedSpaManager->timeLimitedSpaExists);
}

void TimeLimitedSpaBadge::OnUpdate() {
  if (!G::timeLimitedSpaManager->initialized) return;
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < 1) return;
  dtBuffer -= 1;
  RefreshTimer();
}

void TimeLimitedSpaBadge::RefreshTimer() {
  txtTimer->Write([] { return ToPrettySimpleTime(G::timeLimitedSpaManager->GetTimeRemaining()); });
}

void TimeLimitedSpaBadge::OnButtonClick() {
  if (G::timeLimitedSpaManager->IsTimeLimitedSpaUnlocked()) {
    // Surfacing of further windows is cancelled before the scene change is started.
    Detach(G::popupAutoSurfaceManager->CancelAutoSurface("OnButtonClick"));
    Detach(G::sceneLoader->GoToTimeLimitedSpa());
  } else {
    G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Teaser);
  }
  G::gameSupport->trackingHandler->TrackTLSClickHUD();
}

void TimeLimitedSpaBadge::ShowTeaserAnimation() {
  if (anim) anim->SetTrigger("show");
}

void TimeLimitedSpaBadge::ShowUnlockedAnimation() {
  if (anim) anim->SetTrigger("unlocked");
}
