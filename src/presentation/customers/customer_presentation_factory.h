// Keeps the widgets above customers and their companions, routes the simulation's signals to them, and plays the
// customers' sounds. A call about somebody who has no widget does nothing.
#pragma once

#include "engine/scene/component.h"

class Customer;
class CustomerCompanion;
class CustomerCompanionUI;
class CustomerDragTooltip;
class CustomerStation;
class CustomerStatusSpawnWarningUI;
class CustomerUI;
class IStatusEffect;
class Station;
enum class ItemType : int32_t;
enum class StationType : int32_t;
enum class CustomerGender : int32_t;
enum class ComboMilestoneRewardType : int32_t;

// A speech bubble over the tapped customer, or a hand that shows the way to a free station.
ENUM(CustomerDragTooltipMode, Bubble, Hand);

class CustomerPresentationFactory : public Component {
 public:
  // Names a customer's looping sound, and stays the same for as long as the customer lives.
  static int KeyOf(const Ref<Customer>& customer);
  Ref<CustomerUI> WidgetOf(const Ref<Customer>& customer) const;

  // --- Lifecycle and sounds
  void Setup();
  void SetGameActive(bool active);
  void OnCustomerSpawned(Ref<Customer> customer);
  void OnDespawnDestroyCustomerUI(Ref<Customer> customer);
  void DestroyAllCustomerUI();
  void OnRequestLost(Ref<Customer> customer);
  void OnHeartsChanged(Ref<Customer> customer, int hearts, int oldHearts, int key);
  void PlayCustomerAnnoyedAudio(CustomerGender gender);
  void PlayCustomerCheckoutAudio(CustomerGender gender);

  // --- One customer
  void ShowIncome(Ref<Customer> customer, int cashEarned, int winStreakCashEarned, bool cashBooster, int sagaMapId,
                  bool affectedByRichVip);
  void OnCustomerPatienceChanged(Ref<Customer> customer, int hearts, int previousHearts, float maxPatience,
                                 float value);
  void PlayCustomerLikeReceivedSFX(Ref<Customer> customer);
  void SetCustomerPatienceOutlineColor(Ref<Customer> customer, Color color);
  void ResetCustomerPatienceOutlineColor(Ref<Customer> customer);
  void ShowCustomerPatience(Ref<Customer> customer, bool show);
  void ShowCustomerThinking(Ref<Customer> customer, bool show);
  void ShowCustomerWaiting(Ref<Customer> customer, bool show, const std::string& iconKey);
  void ShowCustomerWarningIcon(Ref<Customer> customer, bool show);
  void ShowCustomerStatusWarningIcon(Ref<Customer> customer, const std::string& statusName, bool show);
  void ShowCustomerWarningRedBlink(Ref<Customer> customer, bool show, float duration = 0.25f,
                                   std::optional<Color> color = {});
  void ShowCustomerWarningBlink(Ref<Customer> customer, bool show);
  void ShowCustomerWarningBounce(Ref<Customer> customer, bool show);
  void ShowCustomerWarningBounceStep(Ref<Customer> customer, const std::vector<float>& scaleStep, float stepDuration);
  void ShowCustomerWarningBounceOnce(Ref<Customer> customer, bool show);
  void ShowCustomerWarningShake(Ref<Customer> customer, bool show);
  void ShowCustomerWarningJump(Ref<Customer> customer, bool show);
  void ShowRandomizeIcon(Ref<Customer> customer, bool show);
  void ToggleDistractedByToddler(Ref<Customer> customer, bool flag);

  // --- One companion
  void ShowCustomerCompanionBubbleThinking(Ref<CustomerCompanion> companion, bool show);
  void ShowCustomerCompanionBubblePetRequest(Ref<CustomerCompanion> companion, bool show);
  void ShowCustomerCompanionBubbleExclamation(Ref<CustomerCompanion> companion, bool show);
  void ShowCustomerCompanionBubblePetHungry(Ref<CustomerCompanion> companion, bool show);
  void ShowCustomerCompanionBubblePetHeart(Ref<CustomerCompanion> companion, bool show);
  void ShowCustomerCompanionBubbleToddler(Ref<CustomerCompanion> companion, bool show, bool withExclamation = false);
  void ShowCustomerCompanionBubbleToddlerNotice(Ref<CustomerCompanion> companion, bool show);
  void ShowCustomerCompanionBubbleToddlerSolved(Ref<CustomerCompanion> companion, bool show);
  void HideCustomerCompanionBubble(Ref<CustomerCompanion> companion);

  // --- Every customer; each widget ignores what is about somebody else
  void RefreshIconStates();
  void RestorePatience();
  void RestorePatienceAnimateFill();
  void StationItemDelivered(Ref<Customer> customer, ItemType item);
  void CustomerStatusEffectChanged(Ref<Customer> customer, Ref<IStatusEffect> statusEffect, bool active);
  // The source is only there for whoever reads the call.
  void OnRefreshCustomerStatusNegativeEffect(std::string_view source = {});
  void UpdateRequestStationIcon(Ref<Customer> customer, StationType stationType);
  void RequestIcon(Ref<Station> station, ItemType item, const std::string& sprite);
  void SetCustomerPatienceBoostChange(int customerId, bool active);
  void PauseGame(bool isGamePaused);
  void OnCustomerTimeReset(float oldTime, float newTime);
  void OnCustomerCheckOut(int tipEarned);
  void OnStationProgressOver(Ref<CustomerStation> station);
  void ShowComboPatienceRestoreParticles(ComboMilestoneRewardType rewardType);

  // --- The drag hint
  void ShowCustomerDragTooltip(Ref<Customer> customer, StationType stationType);
  void HideCustomerDragTooltip(bool forceHide);
  void HideCustomerDragTooltip(Ref<Customer> customer);
  // Without this a plain pointer would convert to the flag.
  void HideCustomerDragTooltip(Customer* customer);

  // In order of arrival.
  std::vector<std::pair<Ref<Customer>, Ref<CustomerUI>>> customerUIs;

  Ref<CustomerUI> customerUIPrefab;
  Ref<CustomerCompanionUI> customerCompanionUIPrefab;
  Ref<CustomerDragTooltip> customerDragTooltip;
  Ref<CustomerStatusSpawnWarningUI> customerStatusSpawnWarningUi;
  CustomerDragTooltipMode customerDragTooltipMode = CustomerDragTooltipMode::Hand;
  FIELDS(customerUIPrefab, customerCompanionUIPrefab, customerDragTooltip, customerStatusSpawnWarningUi,
         customerDragTooltipMode)

 private:
  Ref<CustomerCompanionUI> WidgetOf(const Ref<CustomerCompanion>& companion) const;
  void StartWarning(int key);
  void StopWarning(int key);

  std::vector<std::pair<Ref<CustomerCompanion>, Ref<CustomerCompanionUI>>> customerCompanionUIs;
  std::set<int> looping;  // Whose warning is meant to sound; a pause silences them all.
  bool isGameActive = false;
  int64_t lastTimePlayedAudioCustomerCheckout = 0;
  int64_t lastTimePlayedAudioCustomerAnnoyed = 0;
};
