// One milestone or tier on a score race's ladder: its reward, its number, its share of the bar, and whether it is
// claimed, claimable or still locked. A prize of several rewards shows as a gift that opens a tooltip of them.
#pragma once

#include <optional>

#include "commerce/currency/player_currency.h"
#include "engine/scene/component.h"

class Animator;
class BaseTooltipView;
class CustomButton;
class Image;
class RewardTooltipView;
class Sprite;
class Text;

class RaceRewardRow : public Component {
 public:
  MEMBER_ENUM(State, Claimed, Claimable, Locked);

  struct ViewData {
    State state{};
    int index = 0;
    std::vector<PlayerCurrency> rewards;
    int milestoneTargetPoints = 0;
    float progressFillAmount = 0;
    std::function<void(Ref<BaseTooltipView>)> OnClick;
  };

  // A claimable row looks locked until its claim.
  void Setup(ViewData viewData);
  void RefreshState(State newState);
  void RefreshState() { RefreshState(currentState); }
  void SetStateBeforeClaiming();
  Task<> AnimateProgressBar(float prevAmount, float currentAmount);
  void AnimateClaim() { RefreshState(State::Claimed); }
  void SetProgressBar(float amount);
  void HideTooltip(bool forceHide);
  // The list masks whatever stands outside it, and the tooltip stands over the prize: it moves onto LAYER, over the
  // prize wherever the list has moved it since. Nothing happens unless TOOLTIP is this row's.
  void LiftTooltipOnto(const Ref<BaseTooltipView>& tooltip, const Ref<SceneObject>& layer);
  // A tooltip lifted out of the row goes when its row does.
  void DestroyLiftedTooltip();
  Ref<Sprite> GetCurrentRewardIcon() const;

  // The picture of a prize: its one reward, or the gift of several.
  static Ref<Sprite> PrizeSprite(const std::vector<PlayerCurrency>& rewards);

 private:
  Ref<SceneObject> rootClaimed, rootClaimable, rootLocked;
  Ref<SceneObject> rootGoalClaimed, rootGoalClaimable, rootGoalLocked;
  OptionalRef<SceneObject> rootCheckMark, rootReward, rootRewardGlow;
  Ref<Image> imgReward;
  Ref<Image> imgBarFill;
  Ref<Text> txtMilestoneTargetPoints, txtRewardAmount;
  Ref<CustomButton> btnClaim;
  OptionalRef<RewardTooltipView> tooltipView;
  OptionalRef<Animator> animReward;
  FIELDS(rootClaimed, rootClaimable, rootLocked, rootGoalClaimed, rootGoalClaimable, rootGoalLocked, rootCheckMark,
         rootReward, rootRewardGlow, imgReward, imgBarFill, txtMilestoneTargetPoints, txtRewardAmount, btnClaim,
         tooltipView, animReward)

  ViewData viewData;
  State currentState = State::Locked;
  // Where the template puts the tooltip, in the prize's own space.
  std::optional<Vec3> tooltipPlace;
};
