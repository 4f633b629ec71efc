/*
 * Announces the spa rush before it is unlocked, naming the level at which it starts. SetUp reads
 * that level from the special events' configuration and puts it into the translated subtitle.
 */
#include "ui/lobby/spa_rush/spa_rush_teaser_window.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/special_event_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/lobby/spa_rush/spa_rush_window.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaRushTeaserWindow, UIPopup);

void SpaRushTeaserWindow::OnCreated() {
  // Both buttons run the same closing flow, since there is nothing to play yet.
  const auto close = [this] { Detach(CloseSpaRushWindowFlow(Ref<UIPopup>(this))); };
  closeButton->onClick.Add(close);
  playButton->onClick.Add(close);
}

void SpaRushTeaserWindow::SetUp() {
  if (const auto sprite = SpaRushThemedSprite("Event_Popup_Background-Full"); imgBg && sprite) imgBg->sprite = sprite;
  // Before the first refresh of the special events there is no configuration to name a level from.
  const auto& configs = G::specialEventService->EventConfigs.Config;
  UnlockLevel = configs && configs->SpaRush ? configs->SpaRush->Data.StartsAtLevel : 0;
  txtWindowTitle->SetCopyKey("Popup_Customer_Frenzy_Title");
  std::string subtitle = Zoq::Copy()->GetCopy("Popup_Customer_Frenzy_Description_Locked");
  // Only the first tag is replaced: with a start level of 12 it becomes "12", and with no
  // configuration "0". A translation without the tag is shown as it is.
  if (const size_t at = subtitle.find(kUnlockLevelTag); at != std::string::npos)
    subtitle.replace(at, std::string_view(kUnlockLevelTag).size(), std::to_string(UnlockLevel));
  txtSubTitle->SetText(subtitle);
  if (playButton->txt) playButton->txt->SetCopyKey("Popup_Customer_Frenzy_Button_ComingSoon");
}
