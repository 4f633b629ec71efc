#include "ui/popups/generic_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/scenes/stage_type.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/game_config.h"
#include "data/save/save_data_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "social/social_handler.h"
#include "ui/alerts/alert_type.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/popups/force_quit_popup.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(GenericPopup, UIPopup);

namespace {

constexpr float kErrorAlertSeconds = 3;
// Long enough to read that the device keeps the player's data, and why.
constexpr float kKeptDataAlertSeconds = 5;
// How often a device tries again to forget the data of an account that the server has deleted.
constexpr float kForgetAgainSeconds = 1;

// Copy keys. What has none is hidden, and without a no button there may be a close button. A yes that cannot be
// undone takes the warning colour, not the green of the way forward.
struct Page {
  std::string illustration, title, header, description, subdescription, no, yes;
  bool closable = false;
  bool destructive = false;
};

Page PageFor(GenericPopup::GenericPopupState state) {
  using enum GenericPopup::GenericPopupState;
  switch (state) {
    case DisconnectAccount:
      return {.illustration = "ui_common_image_cloudsave_disconnect",
              .title = "Popup_DisconnectAcc_Title",
              .description = "Popup_DisconnectAcc_Desc",
              .subdescription = "Popup_DisconnectAcc_Disclaimer",
              .no = "Popup_DisconnectAcc_Button_Cancel",
              .yes = "Popup_DisconnectAcc_Button_Yes"};
    case DeleteAccount:
      return {.illustration = "ui_common_image_cloudsave_delete",
              .title = "Popup_DeleteAcc_Title",
              .description = "Popup_DeleteAcc_Desc",
              .no = "Popup_DeleteAcc_Button_Cancel",
              .yes = "Popup_DeleteAcc_Button_Yes",
              .destructive = true};
    case DeleteAccountConfirmation:
      return {.illustration = "ui_common_image_warning",
              .title = "Popup_DeleteAcc_Confirmation_Title",
              .header = "Popup_DeleteAcc_Confirmation_Subtitle",
              .description = "Popup_DeleteAcc_Confirmation_Desc",
              .no = "Popup_DeleteAcc_Confirmation_Button_Cancel",
              .yes = "Popup_DeleteAcc_Confirmation_Button_Delete",
              .destructive = true};
    case DeleteAccountSuccess:
      return {.illustration = "ui_common_image_check",
              .title = "Popup_DeleteAcc_Success_Title",
              .description = "Popup_DeleteAcc_Success_Desc",
              .yes = "Popup_DeleteAcc_Success_Button"};
    case HomeDecorInsufficientStars:
      return {.illustration = G::gameConfig->abTestConfig.removeSubLevels ? "ui_common_lo_image_howto_1_HideSubLevel"
                                                                          : "ui_common_lo_image_howto_1",
              .title = "Popup_Meta_NotEnoughStar_Title",
              .description = "Popup_Meta_NotEnoughStar_Desc",
              .yes = "Popup_Meta_NotEnoughStar_Button",
              .closable = true};
    case HomeDecorInsufficientGems:
      return {.illustration = "home_decor_currency_insufficient_gems",
              .title = "Popup_Meta_NotEnoughGems_Title",
              .description = "Popup_Meta_NotEnoughGems_Desc",
              .yes = "Popup_Meta_NotEnoughGems_Button",
              .closable = true};
  }
  return {};
}

void Fill(const Component& part, Text& label, const std::string& copyKey) {
  part.SetActive(!copyKey.empty());
  if (!copyKey.empty()) label.SetCopyKey(copyKey);
}

// Input comes back however the operation ends.
template <class T>
Task<T> WithInputBlocked(Task<T> operation) {
  F::BlockInput(true, /*showLoader=*/true, "OnYes");
  co_await WhenAny({operation});
  F::BlockInput(false, /*showLoader=*/false, "OnYes");
  co_return operation.Result();
}

}  // namespace

void GenericPopup::SetUp() {
  for (const auto& button : {noButton, yesButton, dangerButton, closeButton}) button->onClick.Remove(this);
  noButton->onClick.Add(this, &GenericPopup::OnNo);
  closeButton->onClick.Add(this, &GenericPopup::OnNo);
  yesButton->onClick.Add(this, &GenericPopup::OnYes);
  dangerButton->onClick.Add(this, &GenericPopup::OnYes);
}

void GenericPopup::SetState(GenericPopupState newState) {
  state = newState;
  const Page page = PageFor(state);
  TrySetSprite(imgIllustration, G::asset->GetSprite(page.illustration));
  txtTitle->SetCopyKey(page.title);
  txtDescription->SetCopyKey(page.description);
  yesButton->SetActive(!page.destructive);
  dangerButton->SetActive(page.destructive);
  (page.destructive ? dangerButton : yesButton)->txt->SetCopyKey(page.yes);
  Fill(*txtHeader, *txtHeader, page.header);
  Fill(*txtSubdescription, *txtSubdescription, page.subdescription);
  Fill(*noButton, *noButton->txt, page.no);
  closeButton->SetActive(page.closable);
}

Task<> GenericPopup::OnYes() {
  switch (state) {
    case GenericPopupState::DisconnectAccount: return SignOut();
    case GenericPopupState::DeleteAccount: SetState(GenericPopupState::DeleteAccountConfirmation); break;
    case GenericPopupState::DeleteAccountConfirmation: return DeleteAccount();
    case GenericPopupState::DeleteAccountSuccess:
      G::uiRoot->ShowForceQuitPopup(ForceQuitPopupState::DeleteAccount);
      Detach(Hide());
      break;
    case GenericPopupState::HomeDecorInsufficientStars: return GoEarnStars();
    case GenericPopupState::HomeDecorInsufficientGems: GoBuyGems(); break;
  }
  return {};
}

// The wipe is the first step that cannot be undone, so a device that cannot forget its data goes no further.
Task<> GenericPopup::SignOut() {
  if (!G::gameSupport->socialHandler->LogoutPlatformServiceAndClearData())
    co_return co_await TellTheDeviceKeepsItsData();
  co_await ResetAndQuit(ForceQuitPopupState::DisconnectAccount);
}

// The device keeps its data, and its login, until the server has confirmed that the account is gone; then it forgets
// both at once, before the player is told, so that nothing of the account is left to save, upload or sign in with.
// Since the server's deletion cannot be undone, it is asked only of a device that can forget the data after it.
Task<> GenericPopup::DeleteAccount() {
  SocialHandler& social = *G::gameSupport->socialHandler;
  if (!Zoq::Save()->CanRemoveAll()) {
    Log::Warning("The account is not deleted: this device could not forget its data now");
    co_return co_await TellTheDeviceKeepsItsData();
  }
  if (!co_await WithInputBlocked(social.AccountDelete())) {
    co_return F::ShowAlert(AlertType::Error, Zoq::Copy()->GetCopy("Popup_DeleteAcc_Failed"), kErrorAlertSeconds);
  }
  co_await WithInputBlocked(ForgetTheDeletedAccount());
  SetState(GenericPopupState::DeleteAccountSuccess);
}

// What took the device's store from it while the server deleted the account (another program, a disk that filled) is
// waited out with the game held still, and the player told why: nothing played on the deleted account's save may be
// kept, and the player is not told that the account is gone from the device before it is.
Task<> GenericPopup::ForgetTheDeletedAccount() {
  SocialHandler& social = *G::gameSupport->socialHandler;
  std::optional<double> toldAt;
  while (!social.LogoutPlatformServiceAndClearData()) {
    if (!toldAt || Frame::RealTime() - *toldAt >= kKeptDataAlertSeconds) {
      F::ShowAlert(AlertType::Error, Zoq::Copy()->GetCopy("Popup_DeleteAcc_DataStillOnDevice"), kKeptDataAlertSeconds);
      toldAt = Frame::RealTime();
    }
    co_await RealDelay(kForgetAgainSeconds);
  }
  co_await social.ResetToNewPlayer();
}

// Nothing was deleted, here or on the server: the player stays signed in with all of their progress. The question is
// answered, so it closes rather than offer again what the device cannot do now, and the notice stands over the
// settings that it returns to.
Task<> GenericPopup::TellTheDeviceKeepsItsData() {
  co_await Hide();
  F::ShowAlert(AlertType::Error, Zoq::Copy()->GetCopy("Popup_Account_DataKept"), kKeptDataAlertSeconds);
}

Task<> GenericPopup::ResetAndQuit(ForceQuitPopupState reason) {
  co_await WithInputBlocked(G::gameSupport->socialHandler->ResetAndForceQuit(reason));
  Detach(Hide());
}

Task<> GenericPopup::GoEarnStars() {
  if (G::sceneLoader->StageType != StageType::HomeDecor) co_return;
  Detach(Hide());
  co_await G::sceneLoader->GoToLobby(/*showLoadingScreen=*/true, /*showFadeScreen=*/false);
  G::lobbyUI->OnPlayButtonPressed();
}

void GenericPopup::GoBuyGems() {
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::out_of_gems_meta,
              OpenShopReason::HomeDecorInsufficientGems,
              /*afterShop=*/{}, /*parameter=*/{}, /*offersBefore=*/true, /*target=*/0, ShopType::PreShop);
  Detach(Hide());
}
