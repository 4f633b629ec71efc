// A station that treats a seated customer, the cash register included.
#pragma once

#include "meta/upgrades/station_upgrade_info.h"
#include "simulation/stations/seat_station.h"
#include "simulation/stations/speed_bonus_display.h"

class StationProp;
enum class AudioType : int32_t;

class CustomerStation : public SeatStation, public SpeedBonusDisplay {
 public:
  ::StationType stationType{};
  OptionalRef<StationProp> stationProp;
  OptionalRef<SceneObject> cleanVisual;
  OptionalRef<SceneObject> dirtyVisual;
  std::vector<Ref<ParticleSystem>> vfxParticleSystems;  // One for each look.
  bool playParticlesAtEnd = false;
  std::vector<std::string> IgnoreTaskVFX;  // Procedures that go without the effect.
  OptionalRef<SceneObject> CustomerStandUpPosition;
  FIELDS(stationType, stationProp, cleanVisual, dirtyVisual, vfxParticleSystems, playParticlesAtEnd, IgnoreTaskVFX,
         bonusSpeedParticles, bonusSpeedWinStreak, CustomerStandUpPosition)

  std::optional<StationTask> currentStationTask;
  bool hasCustomerWaitingToBeMoved = false;  // Treated, and still seated.
  bool InUse = false;                        // The treatment is running this frame.
  float StationProgress = kNotRunning;       // Seconds of treatment done.

  ::StationType StationType() const override { return stationType; }
  Ref<ICustomerStationInfo> StationInfo() const { return Info().As<ICustomerStationInfo>(); }
  bool IsRegister() const;
  bool HasLineWaiting() const;  // Only ever true of the register.
  bool WithinAssistanceDuration() const;
  bool AssistingStation() const;
  // 0 idle, 1 start assistance, 2 waiting for an item, 3 end assistance.
  int Stage() const;

  // --- Upgraded values
  const std::vector<StationUpgradeInfo>& UpgradeInfos() const;
  StationUpgradeInfo GetStationUpgradeInfo() const;
  int MoneyReward() const;
  // What the timer shows. The debuff stretches this, but not the treatment.
  float GetStationDuration() const;
  float GetStationAssistantDuration(float duration);

  // --- Customers
  bool TryApplyCustomer(Ref<::Customer> customer);
  bool TryAssignCustomer(Ref<::Customer> customer, bool shouldAddLike);
  // A customer dropped here from a station that the one seated here wants: they change places.
  bool TryTradeCustomers(Ref<::Customer> dropped);
  void RequestItem() override;
  void DeliverItemToCustomer() override;
  void EndUse(bool isComplete, bool customerSatisfied);
  void ClearCustomer();
  void SetReminderUI(bool showReminder, const std::string& iconKey = {});

  // --- Assistants
  bool AssistantArrived(Ref<::Assistant> assistant, bool ignoreInteractionStation) override;
  void CheckReadyState();
  void SetAssistance(bool assistance);
  void AssistingCashRegister();
  // Advances an assistance; true while it runs.
  bool AssistUpdate(float duration);

  // --- Effects
  void ApplyStatusEffect(Ref<IStatusEffect> statusEffect) override;
  void RemoveStatusEffect(Ref<IStatusEffect> statusEffect) override;
  void RemovedAppliedStatusEffect();
  void ManageVFX(bool start);
  void PauseGame(bool paused);
  void OnLevelEnded() override;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void ShowTag(const std::string& tag, bool shown) override;
  void HideAllTags() override;

 private:
  // --- The service cycle: customer_station_service.cpp
  void UpdateCleanUp();
  void UpdatePet();
  void UpdateToddler();
  void UpdateWakeUp();
  void UpdateReminder();
  void UpdateTreatment();
  // These three are true while they hold the treatment up.
  bool UpdateStartAssistance();
  bool UpdateEndItem();
  bool UpdateEndAssistance();
  // Starts the assist timer unless one shows already; true when it did.
  bool TryStartAssistTimer(float duration);
  void BeginAssistedStep(std::optional<AudioType> sound);
  void FinishAssistance(float duration);
  void ResetAssistance();
  void SetInProgressLook(float value);

  void ChooseTask();
  void CompleteUse(Ref<::Customer> customer, bool customerSatisfied);
  void StopTimers();
  void DismissAssistant();
  void SendCompanionToDispenser(ItemType item);
  void SetTaskAnimation(bool performing);
  void ShowDirt(bool dirty);
  bool IgnoreVFX() const;
  bool IsCustomerLeaving() const;
  Ref<IStatusEffect> CurrentStatusEffect() const;
  const StationUpgradeInfo* CurrentTaskUpgrade() const;
  int ChooseParticleLevel() const;
  float CustomerDurationModifier() const;

  mutable std::optional<std::vector<StationUpgradeInfo>> upgradeInfos;
  bool assistingStart = false;
  bool assistingEnd = false;
  bool needsAssistant = false;
  bool hasCheckedEndItem = false;
  bool showingReminder = false;
  float customerAddedTime = 0;
  std::string lastAssistantName;
  int particleLevel = -1;
  bool playingEffect = false;
  Ref<::Animator> propAnimator;
  float durationModifier = 1;  // The level's debuff.
  float buffMultiplier = 1;    // The win streak's buff.
  bool buffJustEnded = false;  // For one frame, so that a running timer learns its new length.
};
