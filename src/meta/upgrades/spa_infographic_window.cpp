/*
 * Fills an infographic window with a title, a subtitle and two descriptions, and hides it when its
 * button is pressed.
 */
#include "meta/upgrades/spa_infographic_window.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaInfographicWindow, UIPopup);

void SpaInfographicWindow::OnCreated() {
  closeButton->onClick.Add(this, [this] { Detach(Hide()); });
}

void SpaInfographicWindow::SetUp() {
  // The texts are looked up at this call, so another SetUp is needed to show copy that has changed
  // since.
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  titleText->SetText(copy("Popup_Upgrade_Index_Infographic_Title"));
  subtitleText->SetText(copy("Popup_Upgrade_Index_Infographic_Desc"));
  leftDescriptionText->SetText(copy("Popup_Upgrade_Index_Infographic_Desc_UpgradePoints"));
  rightDescriptionText->SetText(copy("Popup_Upgrade_Index_Infographic_Desc_Boost"));
  // The button's caption is optional, unlike the four texts above.
  if (closeButton->txt) closeButton->txt->SetText(copy("Popup_Upgrade_Index_Infographic_TaptoClose"));
}
