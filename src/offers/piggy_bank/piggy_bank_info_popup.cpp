/*
 * Fills the popup with localized texts and a first picture chosen by the config, then shows it.
 * UIRoot calls Setup before Show on each opening, so the popup appears with its content in place,
 * and the close button starts the hiding without waiting for it to end.
 */
#include "offers/piggy_bank/piggy_bank_info_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(PiggyBankInfoPopup, UIPopup);

void PiggyBankInfoPopup::Setup() {
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  textTitle->SetText(copy("Popup_PiggyBank_HowItWorks_Title"));
  textStep1->SetText(copy("Popup_PiggyBank_HowItWorks_Desc_Play"));
  textStep2->SetText(copy("Popup_PiggyBank_HowItWorks_Desc_Fill"));
  textStep3->SetText(copy("Popup_PiggyBank_HowItWorks_Desc_Claim"));
  textTapToContinue->SetText(copy("Popup_PiggyBank_HowItWorks_TapToCont"));
  // Without sub-levels a level earns one star, and the picture says so.
  const bool oneStar = G::gameConfig->abTestConfig.removeSubLevels;
  const auto sprite =
      G::asset->GetSprite(oneStar ? "ui_common_lo_image_howto_1_HideSubLevel" : "ui_common_lo_image_howto_1");
  imgStep1->sprite = sprite;
  // A sprite that was not found hides the picture.
  imgStep1->SetActive(sprite != nullptr);
  // Setup may run again on the same popup; without the Clear, each run would add one more handler
  // to the button.
  buttonClose->onClick.Clear();
  buttonClose->onClick.Add(this, &PiggyBankInfoPopup::OnButtonClosePressed);
}

void PiggyBankInfoPopup::OnButtonClosePressed() { Detach(Hide()); }

void UIRoot::ShowPiggyBankInfoPopup() {
  const auto popup = piggyBankInfoPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}
