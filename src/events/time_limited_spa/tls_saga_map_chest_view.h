// A milestone chest on the event spa's map: its state, a loop that draws the eye to the next chest and to one ready to
// claim, its rewards in a tooltip, and the claim sequence when it is tapped while claimable.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "meta/saga/saga_view_data.h"

class AnimationPlayer;
class CustomButton;
class Image;
class RewardTooltipView;

class TLSSagaMapChestView : public Component {
 public:
  using ChestDisplayType = ::ChestDisplayType;
  struct ViewData {
    int chestTypeIndex = 0;
    ChestDisplayType displayType = ChestDisplayType::Active;
  };
  static constexpr const char* FullAnim = "SagaMap_ChestKeyFULL";
  static constexpr const char* ReceiveAnim = "SagaMap_ChestKeyReceive";
  static constexpr const char* idleNormalAnim = "SagaMap_ChestIdleLoop";
  static constexpr const char* idleGrandPrizeAnim = "SagaMap_ChestIdleLoopGrandprize";
  static constexpr const char* jumpGrandPrizeAnim = "SagaMap_ChestJumpLoopGrandprize";
  static constexpr int CHEST_TYPE_GRANDPRIZE = 2;
  static constexpr float kTooltipSeconds = 3;
  static constexpr float kTooltipLingerSeconds = 0.25f;

  int chestId = 0;  // From 1; it stands after level 5 times its number.
  bool showParticle = false;
  Ref<SceneObject> chestPanel;
  OptionalRef<SceneObject> claimablePanel;
  OptionalRef<SceneObject> particle;
  Ref<Image> imgChest;
  Ref<CustomButton> button;
  OptionalRef<AnimationPlayer> anim;
  OptionalRef<RewardTooltipView> tooltipView;
  FIELDS(chestId, showParticle, chestPanel, claimablePanel, particle, imgChest, button, anim, tooltipView)

  std::vector<PlayerCurrencyContainer> chestRewards;
  ViewData viewData;

  void Setup();
  void OnSagaMapUpdate() { Setup(); }
  void OnChestClicked();
  void ShowTooltip();
  Task<> TryPlayFullAnimation();
  Task<> TryPlayIdleAnimation();
  Task<> PlayClaimAnimation();
  Task<> PlayReceiveAnim();

 protected:
  void OnCreated() override;

 private:
  Routine TouchAnywhereToHideTooltip();
  bool IsNextChest() const;
  Routine touchAnywhereRoutine;
};
