// The piggy bank on the result window: the pot fills by the gems this win added, and opens the piggy window when the
// fill crossed the pot's minimum or maximum.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "offers/piggy_bank/piggy_service.h"

class Animator;
class CustomButton;
class Image;
class Text;

class PiggyPostGameView : public Component {
 public:
  struct Data : PiggyPot {
    int64_t CachedPreviousGems = 0;  // The pot before this win, from which the fill starts.
  };

  // Ends within the call. Before the count, the texts show the pot as it was when the level started.
  Task<> Setup(Data data, bool afterGemCount);
  Task<> AnimateToNewSetup(Data newData, CancellationToken token);
  void OpenPiggyBankPopup();

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void UpdateTimers(const Data& data);
  void ShowFill(double gems, int64_t maxGems);

  Ref<Image> fillImage;
  std::vector<Ref<Text>> progressTexts;
  OptionalRef<Animator> animator;
  float fillAnimationDuration = 0.6f;
  Ref<CustomButton> openPiggyBankButton;
  Ref<Image> icon;
  Ref<Text> gemCountTextField;
  Ref<SceneObject> canNotCollectContainer, canCollectContainer, fullContainer, progressBarContainer;
  Ref<SceneObject> regularTimerContainer, lastChanceTimerContainer;
  Ref<Text> regularTimerTextField, lastChanceTextField, fullText;
  FIELDS(fillImage, progressTexts, animator, fillAnimationDuration, openPiggyBankButton, icon, gemCountTextField,
         canNotCollectContainer, canCollectContainer, fullContainer, progressBarContainer, regularTimerContainer,
         lastChanceTimerContainer, regularTimerTextField, lastChanceTextField, fullText)

  Data currentData;
};
