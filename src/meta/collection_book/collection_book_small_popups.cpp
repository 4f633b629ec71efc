/*
 * Fills two VIP popups with localised text and wires their buttons: one explains in steps how a
 * VIP is gained, the other presents one unlocked VIP with its figure. Each setup empties the click
 * lists before adding to them, and the unlocked popup also replaces its previous figure. While
 * that popup is shown over a level, the level and the customer bubbles are switched off, and Show
 * and Hide work as a pair to do so. Each update then decides whether the figure itself may be
 * seen.
 */
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/collection_book_vip_info_popup.h"
#include "meta/collection_book/collection_book_vip_view.h"
#include "meta/collection_book/vip_unlocked_popup.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/customers/customer_ui.h"
#include "presentation/hud/pause_menu_button.h"
#include "simulation/customers/customer_info.h"
#include "simulation/customers/customer_status_object.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CollectionBookVIPInfoPopup, UIPopup);
REGISTER_CLASS(VIPUnlockedPopup, UIPopup);

void CollectionBookVIPInfoPopup::Setup() {
  const auto copy = [](const char* key) { return Zoq::Copy()->GetCopy(key); };
  textTitle->SetText(copy("Popup_VIP_Infographic_Desc"));
  textStep1->SetText(copy("Popup_VIP_Infographic_Desc_Level"));
  textStep2->SetText(copy("Popup_VIP_Infographic_Desc_Badge"));
  textStep3->SetText(copy("Popup_VIP_Infographic_Desc_VIP"));
  textTapToContinue->SetText(copy("Popup_VIP_Infographic_Desc_TaptoContinue"));
  // Setup can run again on the same popup; without the clear, each run would add one more handler
  // and a tap would call Hide several times.
  buttonClose->onClick.Clear();
  buttonClose->onClick.Add(this, [this] { Detach(Hide()); });
}

void VIPUnlockedPopup::Setup(const std::string& vipInfoKey) {
  G::tutorialAgentRegistry->Register(Ref<Object>(this));
  const VIPGeneralInfo& vip = G::collectionBookManager->GetVIPGeneralInfo(vipInfoKey);
  const std::string name = Zoq::Copy()->GetCopy("vip_name_" + vipInfoKey);
  const auto& statuses = vip.info ? vip.info->CustomerStatusObjects() : CustomerStatusList();
  // The footer's number is the amount of the first status; a VIP without info or without statuses
  // shows 0.
  const float amount = statuses.empty() ? 0 : statuses.front()->amount;
  titleText->SetText(Replace(Zoq::Copy()->GetCopy("Popup_Unlocked_VIP_Header"), "{0}", name));
  descText->SetText(
      Replace(Zoq::Copy()->GetCopy("Popup_Unlocked_VIP_" + vipInfoKey + "_Footer"), "{0}", fmt::to_string(amount)));
  continueText->SetCopyKey("Popup_Unlocked_VIP_TaptoContinue");
  continueButton->onClick.Clear();
  continueButton->onClick.Add(this, &VIPUnlockedPopup::OnContinueButtonPressed);

  // Only the VIP of this opening stands in the popup.
  if (model) Destroy(model->Owner());
  model = G::asset->GetClonePrefab<CollectionBookVIPModel>("collection_vip_" + vip.db->prefabKey, vipModelContainer,
                                                           "prefab");
  if (model) {
    model->Setup();
    model->SetDarkVisual(false, false);
  }
}

// Over a level, the level and the customers' bubbles step aside while the popup is open.
void VIPUnlockedPopup::ShowLevel(bool shown) {
  // Outside the level stage, rootLevel and the bubbles are left untouched.
  if (G::sceneLoader->StageType != StageType::Level) return;
  G::sceneLoader->rootLevel->SetActive(shown);
  if (const auto customers = G::customerPresentationFactory) {
    for (const auto& [customer, ui] : customers->customerUIs)
      if (ui) ui->Owner()->SetActive(shown);
  }
}

Task<bool> VIPUnlockedPopup::Show() {
  // The level goes before the opening is awaited. Hide likewise brings it back before the closing
  // is awaited, so it is already there behind the popup as that closes.
  ShowLevel(false);
  co_return co_await UIPopup::Show();
}

Task<bool> VIPUnlockedPopup::Hide() {
  ShowLevel(true);
  co_return co_await UIPopup::Hide();
}

bool VIPUnlockedPopup::IsOpen(const std::string& address) const {
  return CanMatch(address) && Owner()->ActiveInHierarchy();
}

// Another popup, or the pause menu, over this one hides the figure, which would be drawn above it.
void VIPUnlockedPopup::OnUpdate() {
  if (!model) return;
  const auto pause = G::uiRoot->pauseMenuButton;
  const bool covered =
      G::popupHandler->HasAnyOpenPopupsExcept(Ref<UIPopup>(this)) || (pause && pause->IsPauseMenuOpened());
  // Switches only when the figure's state disagrees: shown and covered turns it off, hidden and
  // uncovered turns it on, and the other two pairs leave it alone.
  if (model->Owner()->ActiveSelf() == covered) model->Owner()->SetActive(!covered);
}
