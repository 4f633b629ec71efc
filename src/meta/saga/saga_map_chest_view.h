// A saga chest's pin on the map: the keys gathered towards it, and a tap that claims it or shows what it holds.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "meta/saga/saga_view_data.h"

class AnimationPlayer;
class CustomButton;
class RewardTooltipView;
class Text;

class SagaMapChestView : public Component {
 public:
  static constexpr const char* FullAnim = "SagaMap_ChestKeyFULL";
  static constexpr const char* ReceiveAnim = "SagaMap_ChestKeyReceive";
  static constexpr const char* OpenAnim = "SagaMap_ChestRewardOpenNewSpa";
  static constexpr float kTooltipSeconds = 3;
  static constexpr float kTooltipLingerSeconds = 0.25f;

  int chestId = 0;
  int requiredSpaId = 0;
  Ref<Text> amount;
  Ref<SceneObject> chestPanel;
  OptionalRef<SceneObject> claimablePanel;
  OptionalRef<SceneObject> amountPanel;
  Ref<CustomButton> button;
  Ref<SceneObject> KeyTarget;
  OptionalRef<AnimationPlayer> anim;
  OptionalRef<SceneObject> TutorialHighlight;
  OptionalRef<SceneObject> pointerObject;
  OptionalRef<RewardTooltipView> tooltipView;

  std::vector<PlayerCurrencyContainer> chestRewards;
  SagaMapChestViewData viewData;

  void SetUp();
  void OnSagaMapUpdate() { SetUp(); }
  Task<> PlayReceiveAnim();
  Task<> TryPlayFullAnimation();
  Task<> PlayOpenAnim();
  void OnChestClicked();
  void ShowTooltip();

 protected:
  void OnCreated() override;
  void OnUpdate() override;

 private:
  static bool LessonUnderWay();
  Routine TouchAnywhereToHideTooltip();
  Routine touchAnywhereRoutine;
  bool pointerAllowed = false;  // the hand's due where no lesson is being told, as the last set-up found it

  FIELDS(chestId, requiredSpaId, amount, chestPanel, claimablePanel, amountPanel, button, KeyTarget, anim,
         TutorialHighlight, pointerObject, tooltipView)
};
