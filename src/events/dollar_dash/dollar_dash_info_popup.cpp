/*
 * Fills the popup that explains the dollar dash: Setup sets the texts by copy key, while Show
 * binds the close button and picks the pictures before it hands over to UIPopup::Show.
 */
#include "events/dollar_dash/dollar_dash_info_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(DollarDashInfoPopup, UIPopup);

void DollarDashInfoPopup::Setup() {
  titleText->SetCopyKey("Popup_CashFrenzy_HowItWorks_Title");
  step1Text->SetCopyKey("Popup_CashFrenzy_HowItWorks_Desc_Level");
  step2Text->SetCopyKey("Popup_CashFrenzy_HowItWorks_Desc_Cash");
  step3Text->SetCopyKey("Popup_CashFrenzy_HowItWorks_Desc_Reward");
  tapToContinueText->SetCopyKey("Popup_CashFrenzy_HowItWorks_Button_TaptoCont");
}

// Each map pays in its own cash, so the second step shows the cash of the map being played.
Task<bool> DollarDashInfoPopup::Show() {
  // Cleared first, so that showing the popup again does not leave a second close handler on the
  // button.
  closeButton->onClick.Clear();
  closeButton->onClick.Add(this, &DollarDashInfoPopup::OnCloseButton);
  // The picture names count one lower than the map ids: map 3 takes
  // "ui_dollardash_image_howto_2_2".
  TrySetSprite(imageCash,
               G::asset->GetSprite(fmt::format("ui_dollardash_image_howto_2_{}", G::sagaMapService->sagaMapId - 1)));
  TrySetSprite(imageLevel, G::asset->GetSprite(G::gameConfig->abTestConfig.removeSubLevels
                                                   ? "ui_common_lo_image_howto_1_HideSubLevel"
                                                   : "ui_common_lo_image_howto_1"));
  co_return co_await UIPopup::Show();
}

// A click handler cannot wait, so the hiding runs on detached.
void DollarDashInfoPopup::OnCloseButton() { Detach(Hide()); }
