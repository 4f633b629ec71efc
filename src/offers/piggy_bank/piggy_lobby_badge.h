// The lobby's badge of the piggy bank: the pot's fill, or its countdown once it can be bought. A tap opens the window.
#pragma once

#include "engine/core/date_time.h"
#include "offers/piggy_bank/piggy_service.h"
#include "ui/hub/hud_view.h"

class CustomButton;
class Image;
class Text;

class PiggyLobbyBadge : public HUDView {
 public:
  using Data = PiggyPot;

  // Ends within the call.
  Task<> SetUp(Data viewData);
  Task<> OnPiggyUpdated();
  void OpenPiggyWindow();

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void UpdateTimers();

  Ref<Image> icon;
  Ref<SceneObject> regularTimerContainer, lastChanceTimerContainer, progressBarContainer;
  Ref<Text> regularTimerTextField, lastChanceTimerTextField;
  Ref<SceneObject> gemsCanCollectContainer, gemsFullContainer;
  std::vector<Ref<Text>> progressBarTexts;
  Ref<Image> progressBarFill;
  Ref<CustomButton> openPiggyButton;
  FIELDS(icon, regularTimerContainer, lastChanceTimerContainer, progressBarContainer, regularTimerTextField,
         lastChanceTimerTextField, gemsCanCollectContainer, gemsFullContainer, progressBarTexts, progressBarFill,
         openPiggyButton)

  bool canCollect = false;
  TimeSpan lastChanceDuration;
  DateTime piggyEndsAt = DateTime::Max();
  bool isUnlimited = false;
};
