/*
 * Fills the help popup's texts and pictures and wires its close button. Setup does all the work in
 * one pass and can be repeated, as it overwrites the texts and replaces the click handler; the
 * button then leads to OnButtonClosePressed.
 */
#include "events/win_streak/lo_win_streak_buff_info_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LOWinStreakBuffInfoPopup, UIPopup);

void LOWinStreakBuffInfoPopup::Setup() {
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  textTitle->SetText(copy("Popup_NewStreakBuff_HowItWorks_Title"));
  textStep1->SetText(copy("Popup_NewStreakBuff_HowItWorks_Desc_Level"));
  textStep2->SetText(copy("Popup_NewStreakBuff_HowItWorks_Desc_Bar"));
  textStep3->SetText(copy("Popup_NewStreakBuff_HowItWorks_Desc_Reward"));
  textTapToContinue->SetText(copy("Popup_NewStreakBuff_HowItWorks_TaptoContinue"));
  // The third picture depends on the event's theme. When the event isn't active, or the theme has
  // no such sprite, the picture already in the popup stays.
  if (G::liveEventManager->IsLiveOpsActive(LiveOpsType::WinStreakBuff) && imgStep3) {
    const auto sprite =
        G::asset->GetSpriteScheduledLiveEvent("ui_winstreakbuff_image_howto_3", G::loWinStreakBuffManager->Theme());
    if (sprite) imgStep3->sprite = sprite;
  }
  // Without sub-levels a level earns one star, and the picture says so.
  const bool oneStar = G::gameConfig->abTestConfig.removeSubLevels;
  TrySetSprite(imgStep1, G::asset->GetSprite(oneStar ? "ui_common_lo_image_howto_1_blue_HideSubLevel"
                                                     : "ui_common_lo_image_howto_1_blue"));
  // Old handlers go first, or a second Setup would make one tap hide the popup and play the click
  // twice.
  buttonClose->onClick.Clear();
  buttonClose->onClick.Add(this, &LOWinStreakBuffInfoPopup::OnButtonClosePressed);
}

void LOWinStreakBuffInfoPopup::OnButtonClosePressed() {
  // Hide is detached because a click handler can't wait for it; the sound starts without waiting
  // for the popup to close.
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::default_click);
}
