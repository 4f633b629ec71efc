// Asks before an account is disconnected or deleted, and says what is lacking for a piece of furniture.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;
enum class ForceQuitPopupState : int32_t;

class GenericPopup : public UIPopup {
 public:
  MEMBER_ENUM(GenericPopupState, DisconnectAccount, DeleteAccount, DeleteAccountConfirmation, DeleteAccountSuccess,
              HomeDecorInsufficientStars, HomeDecorInsufficientGems);

  void SetUp();
  void SetState(GenericPopupState newState);

 private:
  void OnNo() { Detach(Hide()); }
  Task<> OnYes();
  Task<> SignOut();
  Task<> DeleteAccount();
  Task<> ForgetTheDeletedAccount();
  Task<> ResetAndQuit(ForceQuitPopupState reason);
  Task<> TellTheDeviceKeepsItsData();
  Task<> GoEarnStars();
  void GoBuyGems();

  Ref<CustomButton> noButton, yesButton, closeButton;
  Ref<CustomButton> dangerButton;  // The yes button's look for what cannot be undone.
  Ref<Text> txtTitle, txtHeader, txtDescription, txtSubdescription;
  Ref<Image> imgIllustration;
  FIELDS(noButton, yesButton, closeButton, dangerButton, txtTitle, txtHeader, txtDescription, txtSubdescription,
         imgIllustration)

  GenericPopupState state = GenericPopupState::DisconnectAccount;
};
