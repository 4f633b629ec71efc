// The event spa's announcement: its teaser below the unlock level, its opening, its completion, and its end with what
// the leftover coins became.
#pragma once

#include "commerce/currency/player_currency.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CustomButton;
class Image;
class Text;

ENUM(TimeLimitedSpaIntroState, Teaser, Unlocked, Completed, Ended);

class TimeLimitedSpaIntroPopup : public UIPopup {
 public:
  using State = TimeLimitedSpaIntroState;

  OptionalRef<SceneObject> rootEnding;
  OptionalRef<SceneObject> rootCharacter;
  OptionalRef<SceneObject> rootReward;
  OptionalRef<SceneObject> rootProps;
  std::vector<Ref<Text>> titleTexts;
  Ref<Text> txtTimer;
  Ref<Text> txtDesc;
  OptionalRef<Image> imgBG;
  OptionalRef<Image> imgCharacter;
  std::vector<Ref<Image>> imgCurtains;
  OptionalRef<Image> imgProp1;
  OptionalRef<Image> imgProp2;
  OptionalRef<Image> imgTimerBg;
  OptionalRef<Image> imgTimerRope;
  OptionalRef<Image> imgTalvenia;
  OptionalRef<Image> imgManager;
  OptionalRef<Image> imgRandomCharacter;
  Ref<CustomButton> btnConfirm;
  OptionalRef<CustomButton> btnClose;
  Ref<SceneObject> rewardContainer;  // Holds a display for each line of the grand prize.
  FIELDS(rootEnding, rootCharacter, rootReward, rootProps, titleTexts, txtTimer, txtDesc, imgBG, imgCharacter,
         imgCurtains, imgProp1, imgProp2, imgTimerBg, imgTimerRope, imgTalvenia, imgManager, imgRandomCharacter,
         btnConfirm, btnClose, rewardContainer)

  void Setup(State state);
  void SetupRewards();
  void UpdateTimers();
  Task<> OnBtnConfirmClicked();
  Task<> OnBtnCloseClicked();
  Task<> ShowRewardPopup();

  State currentState = State::Teaser;
  std::vector<PlayerCurrency> conversionRewards;

 protected:
  void OnCreated() override;
  void OnUpdate() override;
};
