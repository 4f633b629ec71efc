/*
 * Fills the rules popup and the teaser popup of the endless level and handles their buttons. The
 * opener runs Setup before it shows a window, and Setup may run again on the same window at a
 * later opening. The teaser takes its spa from the saved event data, and that one id picks the
 * name, the picture and the manager portrait. Its countdown is written as the window shows and
 * then about once a second.
 */
#include "events/endless_level/endless_level_popups.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/endless_level/endless_level_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(EndlessLevelInfoPopup, UIPopup);
REGISTER_CLASS(EndlessLevelTeaserPopup, UIPopup);

void EndlessLevelInfoPopup::Setup() {
  textTitle->SetCopyKey("Popup_Endless_Index_Infographic_Title");
  textStep1->SetCopyKey("Popup_Endless_Index_Infographic_Desc");
  textStep2->SetCopyKey("Popup_Endless_Index_Infographic_Desc_UpgradePoints");
  textStep3->SetCopyKey("Popup_Endless_Index_Infographic_Desc_Boost");
  textTapToContinue->SetCopyKey("HUD_Gameplay_TapToContinue");
  // Setup can run again on the same popup, so the old handler goes first; otherwise one tap would
  // run it twice.
  buttonClose->onClick.Clear();
  buttonClose->onClick.Add(this, &EndlessLevelInfoPopup::OnButtonClosePressed);
}

void EndlessLevelInfoPopup::OnButtonClosePressed() {
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::default_click);
}

void EndlessLevelTeaserPopup::Setup() {
  const EndlessLevelData& data = G::userData->endlessLevelData;
  const int spa = data.currentSpaId;
  txtTitle->SetCopyKey("prelevel_endless_title");
  txtSpaName->SetCopyKey(fmt::format("name_chapter_{}", spa));
  txtDesc->SetCopyKey(data.hasReachedAllMilestones ? "Popup_endless_reminder_complete_desc_customers"
                                                   : "Popup_endless_reminder_desc_customers");
  // Less than a day left still reads as one day.
  const int days = std::max(G::EndlessLevelManager->GetTimeRemaining().Days(), 1);
  txtTooltip->SetText(CopyUtil::Format(Zoq::Copy()->GetCopy("popup_endless_reminder_desc_days"), "0", days));
  imgSpa->sprite = G::asset->GetSprite(fmt::format("spa_location_{}", spa));
  const auto manager = G::asset->GetPremiumManagerSprite(spa);
  imgManager->sprite = manager;
  // A spa may have no manager portrait; its object is then hidden rather than left showing an
  // empty image.
  imgManager->Owner()->SetActive(static_cast<bool>(manager));
  btnPlay->onClick.Clear();
  btnPlay->onClick.Add(this, &EndlessLevelTeaserPopup::OnBtnPlayClicked);
  btnClose->onClick.Clear();
  btnClose->onClick.Add(this, &EndlessLevelTeaserPopup::OnBtnCloseClicked);
  G::audioPlayer->PlayClip(AudioType::lo_winstreakbuff_milestone);
}

Task<> EndlessLevelTeaserPopup::OnShow() {
  SetTimerText();
  co_await UIPopup::OnShow();
}

void EndlessLevelTeaserPopup::OnUpdate() {
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < 1) return;
  // Subtracting one keeps the remainder, so the ticks don't drift: a buffer of 1.02 carries 0.02
  // into the next second.
  dtBuffer -= 1;
  SetTimerText();
}

void EndlessLevelTeaserPopup::SetTimerText() {
  // Once the event's end has passed the remaining time is negative, and the clamp shows it as
  // zero.
  txtTimer->SetText(ToPrettySimpleTime(std::max(G::EndlessLevelManager->GetTimeRemaining(), TimeSpan{})));
}

void EndlessLevelTeaserPopup::OnBtnPlayClicked() {
  // Both callbacks are left empty, which the pre-level popup allows because it tests them before a
  // call. The teaser starts hiding without waiting for that window to finish loading.
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  Detach(Hide());
}
