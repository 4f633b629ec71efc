/*
 * Announces the cash frenzy event, with the level that unlocks it, before the player can take
 * part. Setup picks the theme, fills the texts and wires both buttons, while Show only adds a
 * sound to the base popup's opening, so Setup has to run first.
 */
#include "events/dollar_dash/dollar_dash_teaser_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(DollarDashTeaserPopup, UIPopup);

void DollarDashTeaserPopup::Setup() {
  // Handlers are cleared before they are added again below, so a repeated Setup does not make one
  // press run its handler twice.
  buttonInfo->onClick.Clear();
  buttonClose->onClick.Clear();
  const LiveEventManager& events = *G::liveEventManager;
  std::string theme;
  if (events.IsLiveOpsActive(LiveOpsType::CashFrenzy)) {
    if (const auto schedule = events.GetLiveOpsConfig(LiveOpsType::CashFrenzy)) theme = schedule->themeId;
    if (bgImage) {
      const auto sprite = G::asset->GetSpriteScheduledLiveEvent(spriteNameBgImage, theme);
      // A theme without a sprite hides the image's object, so a picture left from another theme is
      // not shown.
      bgImage->Owner()->SetActive(sprite != nullptr);
      if (sprite) bgImage->sprite = sprite;
    }
  }
  textTitle->SetText(events.GetLiveOpsTitle(LiveOpsType::CashFrenzy, theme));
  textDesc->SetText(
      Format(Zoq::Copy()->GetCopy("Popup_CashFrenzy_Desc_Teaser"), G::gameConfig->dollarDashConfig.unlockLevel));
  buttonInfo->onClick.Add(this, &DollarDashTeaserPopup::OnButtonInfoPressed);
  buttonClose->onClick.Add(this, &DollarDashTeaserPopup::OnButtonClosePressed);
}

Task<bool> DollarDashTeaserPopup::Show() {
  G::audioPlayer->PlayClip(AudioType::lo_winstreak);
  co_return co_await UIPopup::Show();
}

void DollarDashTeaserPopup::OnButtonInfoPressed() { G::uiRoot->ShowDollarDashInfoPopup(); }

void DollarDashTeaserPopup::OnButtonClosePressed() {
  G::audioPlayer->PlayClip(AudioType::close_btn);
  // The click handler cannot await, so the hiding runs on detached.
  Detach(Hide());
}
