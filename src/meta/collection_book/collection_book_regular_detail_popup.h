// One customer or manager of the book in detail. A customer can be levelled up here; a manager hired through the offer.
#pragma once

#include "meta/collection_book/collection_book_regular_view.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class FigurePortrait;
class Image;
class Text;

// One popup serves both modes: the rootCustomer and rootManager widgets sit side by side in it,
// and currentMode, currentKey and currentIsTLS together name the member on show.
// CollectionBookRegularItem::OnItemButtonPressed asks for it through G::uiRoot with these same
// three values.
class CollectionBookRegularDetailPopup : public UIPopup {
 public:
  // In customer mode the key is the customer's prefabKey. In manager mode it is the manager's id
  // in decimal, made by std::to_string in CollectionBookRegularGroup::Setup, so manager 3 arrives
  // as "3". The id alone does not settle which manager is meant, since TLS managers are looked up
  // separately, so isTLS has to travel with it.
  void Setup(CollectionBookRegularViewMode mode, std::string key, bool isTLS);
  void OnButtonPressed();
  // Returns a Task, which a plain button handler must await or hand to Detach, as the card does
  // with its claim.
  Task<> LevelUpCustomerFlow();
  void OnPurchasePremiumManager();
  void OnInfoButtonPressed();
  void OnArrowLeftButtonPressed();
  void OnArrowRightButtonPressed();
  void OnCloseButtonPressed();
  // Played by the level-up animation.
  void LevelUpSfx();

  // This reference may be empty, so test it before use. It is not listed in FIELDS, unlike the
  // widgets below.
  OptionalRef<class CollectionBookPopup> book;

 private:
  void SetupCustomer();
  void SetupManager();
  Task<> TouchAnywhereToHideTooltip();
  void Step(int direction);
  void RefreshBook();

  Ref<Text> characterNameText;
  Ref<CustomButton> button;
  Ref<Text> buttonTextActive;
  Ref<SceneObject> buttonActive;
  Ref<Text> buttonTextInactive;
  Ref<SceneObject> buttonInactive, buttonDisabled;
  Ref<Text> buttonDisabledText;
  Ref<CustomButton> closeButton;
  Ref<SceneObject> rootLocked;
  Ref<Text> buttonLockedText;
  Ref<SceneObject> rootArrow;
  Ref<CustomButton> arrowLeftButton, arrowRightButton;

  Ref<SceneObject> rootCustomer, rootCustomerImage;
  Ref<Image> customerImage, customerPinDecorImage, customerFrameImage, customerFrameTransitionImage;
  Ref<FigurePortrait> customerFigure;
  Ref<Image> customerBgPatternTLSImage;
  Ref<SceneObject> customerBgPatternGeneral, customerBgPatternSmelly, customerBgPatternSleepy, customerBgPatternDirty,
      customerBgPatternGrumpy, customerBgPatternIndecisive, customerBgPatterPlatinum, customerBgPatternTLS;
  Ref<class UIView> levelUpAnim;
  Ref<Image> customerLevelBadge;
  Ref<SceneObject> customerLevelUpSign;
  Ref<Text> customerDescText, customerTipTitleText, customerCurrentTipText, customerNextTipText;
  Ref<SceneObject> customerTipArrow;
  Ref<Text> customerPatienceTitleText, customerCurrentPatienceText, customerNextPatienceText;
  Ref<SceneObject> customerPatienceArrow;
  Ref<CustomButton> infoButton;
  Ref<SceneObject> infoTooltip;
  Ref<Text> infoText;
  Ref<SceneObject> rootExpProgressBar;
  Ref<Image> expBar;
  Ref<Text> expProgressText;

  Ref<SceneObject> rootManager;
  Ref<Image> managerImage;
  Ref<Text> managerDescText, managerSpaName;
  Ref<SceneObject> rootJobDesk;
  Ref<Image> managerSpaImage;
  Ref<SceneObject> rootManagerStation;
  Ref<Text> managerStationName;
  Ref<Image> managerStationImage;
  Ref<Text> managerLevel;
  Ref<SceneObject> rootManagerLocked;
  Ref<Text> managerLockedText;
  Ref<Image> managerBgImage, managerBgPatternImage;

  Ref<Image> titleBG, imageBGInner, rooBG, closeButtonBG;
  // Every widget reference of the class is declared above and named again here, so a new one needs
  // both entries. The spelling must match the declaration letter for letter,
  // customerBgPatterPlatinum and rooBG included. The state below stays out of the list.
  FIELDS(characterNameText, button, buttonTextActive, buttonActive, buttonTextInactive, buttonInactive, buttonDisabled,
         buttonDisabledText, closeButton, rootLocked, buttonLockedText, rootArrow, arrowLeftButton, arrowRightButton,
         rootCustomer, rootCustomerImage, customerImage, customerFigure, customerPinDecorImage, customerFrameImage,
         customerFrameTransitionImage, customerBgPatternTLSImage, customerBgPatternGeneral, customerBgPatternSmelly,
         customerBgPatternSleepy, customerBgPatternDirty, customerBgPatternGrumpy, customerBgPatternIndecisive,
         customerBgPatterPlatinum, customerBgPatternTLS, levelUpAnim, customerLevelBadge, customerLevelUpSign,
         customerDescText, customerTipTitleText, customerCurrentTipText, customerNextTipText, customerTipArrow,
         customerPatienceTitleText, customerCurrentPatienceText, customerNextPatienceText, customerPatienceArrow,
         infoButton, infoTooltip, infoText, rootExpProgressBar, expBar, expProgressText, rootManager, managerImage,
         managerDescText, managerSpaName, rootJobDesk, managerSpaImage, rootManagerStation, managerStationName,
         managerStationImage, managerLevel, rootManagerLocked, managerLockedText, managerBgImage, managerBgPatternImage,
         titleBG, imageBGInner, rooBG, closeButtonBG)

  CollectionBookRegularViewMode currentMode{};
  // Held as text for both modes; a manager's key must be turned back into a number before it can
  // be looked up.
  std::string currentKey;
  bool currentIsTLS = false;
  CancellationSource tooltipCancel;
  bool tooltipRunning = false;
};
