// Everything drawn above one customer: the request bubble, warnings, the income popup and delivery effects.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "simulation/customers/customer.h"

class Animator;
class Button;
class Canvas;
class CustomerIncomeAnimationView;
class CustomerStatusEffectUI;
class CustomerTaskCountUI;
class IStatusEffect;
class ParticleSystem;
class RequestedStateView;
class Sprite;
class Station;
class UIAssetsGatherer;
enum class ItemType : int32_t;
enum class StationType : int32_t;

// What a bubble asks for: an item, or else a sprite.
struct RequestInfo {
  ItemType RequestedItem{};
  std::string RequestedSpriteKey;
};

class CustomerUI : public Component, public ICustomerHolder {
 public:
  // Bubbles are sorted among themselves from here up, which keeps them behind the HUD and every window.
  static constexpr int kBaseSortingOrder = -1000;

  Ref<Customer> GetCustomer() override { return customer; }
  Ref<SceneObject> RequestTransform() const { return requestTransform; }
  Ref<RequestedStateView> Bubble() const { return requestedStateView; }

  void SetUp(Ref<Customer> shown);
  void DestroySelf();
  void PauseGame(bool paused);
  void SetVip();

  // --- The request
  void RequestIcon(Ref<Station> station, ItemType item, const std::string& sprite);
  void UpdateRequestStationIcon(Ref<Customer> about, StationType stationType);
  void RefreshIconStates();
  void RefreshTaskCount();
  void ShowThinking(bool show);
  void ShowWaiting(bool show, const std::string& iconKey);
  void ToggleDistractedByToddler(bool flag);

  // --- Patience
  void ShowPatience(bool show);
  void SetHappinessState(bool canShow);
  void OnPatienceChanged(Ref<Customer> about, int hearts, int previousHearts, float maxPatience, float value);
  void RestorePatience();
  void RestorePatienceAnimateFill();
  void SetComboMilestoneRestore();
  void SetPatienceBoostChange(bool active);

  // --- Rewards
  void PlayItemDeliveredVFX(Ref<Customer> about, ItemType item);
  void PlayLikeReceivedVFX();
  void ShowIncome(int cashEarned, int winStreakCashEarned, bool cashBooster, int sagaMapId, bool affectedByRichVip);

  // --- Statuses and warnings. Showing an effect that is running does nothing.
  void StatusEffectChanged(Ref<Customer> about, Ref<IStatusEffect> effect, bool active);
  // Answers a line for the log.
  std::string RefreshCustomerStatusVisualNegativeEffect();
  void ShowWarningIcon(bool show);
  void ShowCustomerStatusWarningIcon(const std::string& statusName, bool show);
  void ShowWarningRedBlink(bool show, float duration, std::optional<Color> color = {});
  void ShowWarningBlink(bool show);
  void ShowWarningBounce(bool show);
  void ShowWarningBounceStep(const std::vector<float>& steps, float stepDuration);
  void ShowWarningBounceOnce(bool show);
  void ShowWarningShake(bool show);
  void ShowRandomizeIcon(bool show);
  void SetBounce(bool active);
  void SetOutlineColor(Color color);
  void ResetOutlineColor();
  void DEBUG_AnimateDizzyBlinkEffect();

 private:
  struct BubbleAnchor {
    Vec3 position;
    float arrow;
    int sortingOrder;
    float scale = 1;  // A place that is crowded by its neighbours asks for a smaller bubble.
  };

  void OnLateUpdate() override;
  void OnDestroyed() override;
  void OnButtonPressed();
  BubbleAnchor FindAnchor() const;
  void FollowDecayBlock();
  void PlaceIncome(Vec3 position);
  Task<> EndPatienceBoost();
  Ref<ParticleSystem> DeliveredVFXOf(ItemType item);
  Sequence NewScaleEffect();
  Tween ScaleTo(float extra, float seconds);

  Ref<RequestedStateView> requestedStateView;
  Ref<CustomerStatusEffectUI> customerStatusEffectUI, customerStatusWarning;
  Ref<CustomerIncomeAnimationView> incomeAnimationView;
  Ref<CustomerTaskCountUI> customerTaskCountUI, customerVipTaskCountUI;
  Ref<SceneObject> thinkingIcon, waitingIcon, warningIcon, patienceDecayBlockEffect;
  Ref<Animator> thinkingAnimator, ellipsisAnimator, PatienceBoostAnimator;
  Ref<ParticleSystem> requestBubblePop, LikeDeceivedVFX, GenericParticleDeliveredVFX;
  // Items with an effect of their own. Any other bursts into its own icon, so that one sees what was brought.
  Ref<ParticleSystem> SmoothieDeliveredVFX, CoffeeDeliveredVFX, HairDyeDeliveredVFX, LatteDeliveredVFX,
      CookieDeliveredVFX, CollagenDeliveredVFX, CreamDeliveredVFX, PapayaDeliveredVFX, PapayaJuiceDeliveredVFX,
      PapayaSaladDeliveredVFX, HerbalTeaDeliveredVFX, SpiceTeaDeliveredVFX, HandFanDeliveredVFX,
      EssentialOilDeliveredVFX;
  Vec3 offset{0}, waitingOffset{0}, incomeOffset{0};
  float arrowRotation = 0.7f;
  Ref<Canvas> canvas;
  Ref<SceneObject> requestTransform, thinkingTransform, waitingTransform, incomeTransform;
  Ref<Button> button;
  OptionalRef<UIAssetsGatherer> assetsGatherer;
  OptionalRef<Customer> customer;
  FIELDS(requestedStateView, customerStatusEffectUI, customerStatusWarning, incomeAnimationView, customerTaskCountUI,
         customerVipTaskCountUI, thinkingIcon, waitingIcon, warningIcon, patienceDecayBlockEffect, thinkingAnimator,
         ellipsisAnimator, PatienceBoostAnimator, requestBubblePop, LikeDeceivedVFX, GenericParticleDeliveredVFX,
         SmoothieDeliveredVFX, CoffeeDeliveredVFX, HairDyeDeliveredVFX, LatteDeliveredVFX, CookieDeliveredVFX,
         CollagenDeliveredVFX, CreamDeliveredVFX, PapayaDeliveredVFX, PapayaJuiceDeliveredVFX, PapayaSaladDeliveredVFX,
         HerbalTeaDeliveredVFX, SpiceTeaDeliveredVFX, HandFanDeliveredVFX, EssentialOilDeliveredVFX, offset,
         waitingOffset, incomeOffset, arrowRotation, canvas, requestTransform, thinkingTransform, waitingTransform,
         incomeTransform, button, assetsGatherer, customer)

  RequestInfo imageInfo;
  OptionalRef<Sprite> genericDeliveredSprite;  // As authored, for an item without an icon.
  OptionalRef<SceneObject> incomeFloat;        // What rises of the income popup.
  bool initialized = false;
  bool isVip = false;
  bool happinessActive = false;
  bool bonusDeactivated = false;  // The boost badge is on its way out.
  Tween tweenWarningBounce, tweenWarningBounceStep, tweenWarningBounceOnce, tweenWarningShake;
  Tween tweenWarningRedBlink, tweenWarningBlink, tweenRandomizeIcon;
};
