/*
 * Fills a fixed three-step help popup with its texts and pictures, and hides it when its button is
 * pressed. The button is wired in OnCreated, apart from Setup, so a repeated Setup adds no second
 * handler.
 */
#include "events/time_limited_spa/time_limited_spa_info_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaInfoPopup, UIPopup);

namespace {

// An image that the layout leaves unassigned is passed over. The arrows go through here too, so an
// empty entry in their list does no harm.
void WorldSprite(const OptionalRef<Image>& image, const char* name) {
  if (image) ::TrySetSprite(Ref<Image>(image), G::asset->GetWorldSprite(name));
}

}  // namespace

void TimeLimitedSpaInfoPopup::OnCreated() {
  buttonClose->onClick.Add(this, &TimeLimitedSpaInfoPopup::OnButtonClosePressed);
}

void TimeLimitedSpaInfoPopup::Setup() {
  textTitle->SetCopyKey("Popup_TLS_HowItWorks_Title");
  textStep1->SetCopyKey("Popup_TLS_HowItWorks_Desc_Upgrades");
  textStep2->SetCopyKey("Popup_TLS_HowItWorks_Desc_Phases");
  textStep3->SetCopyKey("Popup_TLS_HowItWorks_Desc_Rewards");
  textTapToContinue->SetCopyKey("HUD_Gameplay_TapToContinue");
  WorldSprite(imgTitleBg, "TLS_title_bg");
  WorldSprite(imgStep1, "TLS_howto_1");
  WorldSprite(imgStep2, "TLS_howto_2");
  WorldSprite(imgStep3, "TLS_howto_3");
  for (const Ref<Image>& arrow : imgArrows) WorldSprite(arrow, "TLS_image_howto_arrow");
}

void TimeLimitedSpaInfoPopup::OnButtonClosePressed() {
  // Hide is a task. Detaching it lets the click sound start without waiting for the popup to
  // finish hiding.
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::default_click);
}
