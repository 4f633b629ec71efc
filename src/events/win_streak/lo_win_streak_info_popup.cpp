/*
 * Fills the window that explains the win streak and closes it on a press. The character follows
 * the theme of the active schedule, and the first picture follows the A/B switch for sub-levels.
 */
#include "events/win_streak/lo_win_streak_info_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LOWinStreakInfoPopup, UIPopup);

void LOWinStreakInfoPopup::Setup() {
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  textTitle->SetText(copy("Popup_WinStreakNew_HowItWorks_Title"));
  textStep1->SetText(copy("Popup_WinStreakNew_HowItWorks_Play_Desc"));
  textStep2->SetText(copy("Popup_WinStreakNew_HowItWorks_Win_Desc"));
  textStep3->SetText(copy("Popup_WinStreakNew_HowItWorks_Claim_Desc"));
  textTapToContinue->SetText(copy("Popup_WinStreakNew_HowItWorks_Continue"));
  const LiveEventManager& events = *G::liveEventManager;
  // The schedule is asked for just while the event is active. Otherwise, as in the preset event
  // without a schedule, the character keeps the picture of the layout.
  if (const auto schedule =
          events.IsLiveOpsActive(LiveOpsType::WinStreak) ? events.GetLiveOpsConfig(LiveOpsType::WinStreak) : nullptr;
      schedule && imgCharacter) {
    const auto sprite = G::asset->GetSpriteScheduledLiveEvent("ui_winstreak_image_talvenia", schedule->themeId);
    if (sprite) imgCharacter->sprite = sprite;
    // A theme without this sprite hides the character rather than leaving another theme's picture
    // in place.
    imgCharacter->SetActive(sprite != nullptr);
  }
  // Without sub-levels a level earns one star, and the picture says so.
  const bool oneStar = G::gameConfig->abTestConfig.removeSubLevels;
  TrySetSprite(imgStep1, G::asset->GetSprite(oneStar ? "ui_common_lo_image_howto_1_blue_HideSubLevel"
                                                     : "ui_common_lo_image_howto_1_blue"));
  // Clearing first keeps one handler on the button, however often the window is set up.
  buttonClose->onClick.Clear();
  buttonClose->onClick.Add(this, &LOWinStreakInfoPopup::OnButtonClosePressed);
}

void LOWinStreakInfoPopup::OnButtonClosePressed() {
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::default_click);
}
