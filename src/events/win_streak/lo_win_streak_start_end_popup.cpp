/*
 * Presents the win streak in its teaser look and hands over to the main popup when closed in Start
 * mode. Setup stores the mode, dresses the images from the running schedule and rebinds the
 * buttons, so it has to come before Show. Hide refreshes the lobby's badge on the way out,
 * whichever way the popup is closed.
 */
#include "events/win_streak/lo_win_streak_start_end_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LOWinStreakStartEndPopup, UIPopup);

void LOWinStreakStartEndPopup::Setup(PopupMode mode) {
  popupMode = mode;
  LiveEventManager& events = *G::liveEventManager;
  std::string theme;
  // Without an active schedule the theme stays empty and both images keep the sprite and
  // visibility they had.
  if (const auto schedule =
          events.IsLiveOpsActive(LiveOpsType::WinStreak) ? events.GetLiveOpsConfig(LiveOpsType::WinStreak) : nullptr) {
    theme = schedule->themeId;
    for (const auto& [image, name] :
         {std::pair{bgImage, "ui_winstreak_image_state_active"}, std::pair{imageTeaser, "ui_winstreak_image_teaser"}}) {
      if (!image) continue;
      const auto sprite = G::asset->GetSpriteScheduledLiveEvent(name, theme);
      if (sprite) image->sprite = sprite;
      image->SetActive(sprite != nullptr);
    }
  }
  textTitle->SetText(events.GetLiveOpsTitle(LiveOpsType::WinStreak, theme));
  // Setup can run again on the same popup; without the Clear, each further run would add one more
  // handler to the button.
  buttonInfo->onClick.Clear();
  buttonInfo->onClick.Add(this, [] { G::uiRoot->ShowLOWinStreakInfoPopup(); });
  buttonClose->onClick.Clear();
  buttonClose->onClick.Add(this, &LOWinStreakStartEndPopup::OnButtonClosePressed);
  const bool teaser = mode == PopupMode::Teaser;
  // Set in both directions, so that a popup last opened as a teaser does not carry these roots
  // into another mode.
  rootTeaser->SetActive(teaser);
  rootImageTeaser->SetActive(teaser);
  textDesc->SetText(CopyUtil::Format(Zoq::Copy()->GetCopy("Popup_WinStreakNew_Teaser_Desc"), "0",
                                     G::gameConfig->loWinStreakConfig.unlockLevel));
}

Task<bool> LOWinStreakStartEndPopup::Show() {
  G::audioPlayer->PlayClip(AudioType::lo_winstreak);
  co_return co_await UIPopup::Show();
}

void LOWinStreakStartEndPopup::OnButtonClosePressed() {
  Detach(Hide());
  // Only the Start mode leads on to the main popup, without its intro; the other modes just close.
  if (popupMode == PopupMode::Start) Detach(G::uiRoot->ShowLOWinStreakPopup(false));
  G::audioPlayer->PlayClip(AudioType::close_btn);
}

Task<bool> LOWinStreakStartEndPopup::Hide() {
  // The lobby and its badge may each be absent; the badges are sorted after the refresh, so the
  // order follows the badge's new state.
  if (G::lobbyUI) {
    if (const auto badge = G::lobbyUI->loWinStreakBadge) {
      badge->RefreshBadge();
      badge->Setup(true);
    }
    G::lobbyUI->SortLeftBadges();
  }
  co_return co_await UIPopup::Hide();
}
