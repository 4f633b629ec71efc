/*
 * Counts work steps into a streak and ends it when the linger time runs out. Init copies the
 * config and has to come before InitCombo, which picks one of two modes for the level.
 * IncrementCombo raises the count and restarts the timer, and DoTickCombo watches for its end. In
 * streak mode the end pays coins; in milestone mode the reward comes on reaching the goal, and a
 * streak that runs out pays nothing.
 */
#include "simulation/stations/combo_manager.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "framework/audio/audio_player.h"
#include "meta/saga/saga_map_service.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/stations/station_presentation_factory.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/station.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"

namespace {

constexpr int kShortestPaidStreak = 2;

}  // namespace

void ComboManager::Init() {
  config = G::gameConfig->newComboConfig;
  isUsingNewCombo = G::gameConfig->abTestConfig.useNewCombo;
}

void ComboManager::InitCombo() {
  const NewComboConfig& live = G::gameConfig->newComboConfig;
  isUsingTypeMilestone = G::gameConfig->abTestConfig.useComboMilestone && !live.comboMilestoneRewardDatas.empty();
  // LevelIndex is one behind unlockLevel: an unlock at level 12 matches index 11.
  isFTUELevel = config.unlockLevel == G::levelDataStorage->LevelIndex + 1;
  if (!IsComboUnlocked()) return;

  if (isUsingTypeMilestone) {
    comboMilestoneRewardDatas = live.comboMilestoneRewardDatas;
    // The index outlives the level, but the live list may be shorter than before. Without this
    // reset, Milestone() would throw from at().
    if (comboMilestoneRewardIndex >= comboMilestoneRewardDatas.size()) comboMilestoneRewardIndex = 0;
    comboMilestoneBreakNumber = Milestone().breakNumber;
    G::hudPresentationFactory->SetComboMilestoneUIIcon(Milestone().rewardType, false);
  } else {
    comboStreakRewardAmountBase = live.comboStreakRewardAmountBase;
    comboStreakRewardMultiplier = live.comboStreakRewardMultiplier;
  }
  getMilestoneRewardCount = comboBreakCount = 0;
  averageCombo = totalComboCount = 0;
  BreakCombo();
}

bool ComboManager::IsComboUnlocked() const { return IsComboUnlocked(G::sagaMapService->GetMaxTotalUnlockedLevel()); }

bool ComboManager::shouldFreezeComboTimer() const {
  if (!G::tutorialService->IsRunning()) return false;
  const std::string& name = G::tutorialService->ActiveTutorial;
  return name == "combo_unlimited" || name == "combo_milestone";
}

// A player who meets milestones for the first time has as long as they need to reach one.
bool ComboManager::shouldBreakCombo() const {
  // Streak mode can always break. Milestone mode holds the streak only on the unlock level, and
  // only until the first reward there.
  return (isUsingNewCombo && !isUsingTypeMilestone) || !isFTUELevel || getMilestoneRewardCount > 0;
}

void ComboManager::CountStep(Ref<Station> station, std::string_view source) {
  if (G::gameConfig->abTestConfig.useNewCombo) IncrementCombo(station, source);
}

void ComboManager::IncrementCombo(Ref<Station> station, std::string_view) {
  if (!IsComboUnlocked()) return;
  ++currentCombo;
  if (isUsingTypeMilestone) {
    // Returns early, so the step that reaches the goal neither restarts the timer nor shows the
    // station's combo count.
    if (currentCombo == comboMilestoneBreakNumber) return ReachMilestone();
    G::hudPresentationFactory->SetComboMilestoneUI(currentCombo, comboMilestoneBreakNumber, true, {});
  }
  SetComboTimer(false);
  Detach(G::stationPresentationFactory->StartStationComboUI(station, currentCombo));
  if (isUsingTypeMilestone) return;
  G::levelProgress->OnIncrementComboStreak(currentCombo);
  if (currentCombo >= kShortestPaidStreak)
    Detach(G::tutorialService->TryStartSpecificTutorial(TutorialType::ComboUnlimited));
}

void ComboManager::ReachMilestone() {
  GiveComboMilestoneReward();
  // The reward has already moved the index on, so this icon is the next milestone's. The bar keeps
  // the old goal until the callback sets the new one and clears the streak.
  G::hudPresentationFactory->SetComboMilestoneUIIcon(Milestone().rewardType, true);
  G::hudPresentationFactory->SetComboMilestoneUI(currentCombo, comboMilestoneBreakNumber, true, [this] {
    comboMilestoneBreakNumber = Milestone().breakNumber;
    BreakCombo();
  });
}

void ComboManager::DoTickCombo(float) {
  if (!G::gameConfig->abTestConfig.useNewCombo || shouldFreezeComboTimer()) return;
  const GameState& state = *G::gameState;
  if (state.TimeState.GamePaused || !state.TimeState.IncrementLevelTimer || state.TutorialState.FreezeTimer) return;
  if (currentCombo <= 0 || comboBreakTimeStamp > LevelConditions::Time() || !shouldBreakCombo()) return;
  // A single step earns nothing in streak mode; from two on, the streak is paid before it is
  // cleared.
  if (isUsingTypeMilestone || currentCombo < kShortestPaidStreak) {
    BreakCombo();
  } else {
    GiveComboIncome(nullptr);
  }
}

void ComboManager::BreakCombo(bool) {
  if (!IsComboUnlocked()) return;
  totalComboCount += std::exchange(currentCombo, 0);
  // The count goes up before the division, so it is never zero here.
  averageCombo = totalComboCount / ++comboBreakCount;
  if (isUsingTypeMilestone) G::hudPresentationFactory->SetComboMilestoneUI(0, comboMilestoneBreakNumber, false, {});
}

void ComboManager::ForceBreakCombo() {
  // In streak mode this only moves the deadline to now; the next tick that isn't held up ends the
  // streak and pays it. In milestone mode it changes nothing.
  if (IsComboUnlocked()) SetComboTimer(true);
}

void ComboManager::SetComboTimer(bool instantly) {
  if (!instantly) {
    // Each further step leaves less time, down to the configured minimum. With a base of 10
    // seconds and a multiplier of 0.9, the first step gives 10, the second 9 and the third 8.1.
    const float shrunk = config.comboLingerDurationBaseSec *
                         std::pow(config.comboLingerDurationDecreaseMultiplier, static_cast<float>(currentCombo - 1));
    const float linger = std::max(config.comboLingerDurationMin, shrunk);
    G::hudPresentationFactory->SetComboBreakTimer(linger);
    comboBreakTimeStamp = LevelConditions::Time() + linger;
  } else if (!isUsingTypeMilestone) {
    G::hudPresentationFactory->HideComboBreakTimer();
    comboBreakTimeStamp = LevelConditions::Time();
  }
}

void ComboManager::GiveComboIncome(Ref<Station> station) {
  if (const int income = GetComboIncome(); income > 0) {
    F::ComboIncome(station, currentCombo, income, G::sagaMapService->sagaMapId);
    G::audioPlayer->PlayGiveComboReward();
  }
  // Has to come last, since both the income and the signal read currentCombo, which this sets to
  // zero.
  BreakCombo();
}

int ComboManager::GetComboIncome() const {
  // The shortest paid streak earns the bare base, and each step beyond it multiplies once more.
  // With a base of 10 and a multiplier of 2, streaks of 2, 3 and 4 pay 10, 20 and 40.
  return RoundToInt(static_cast<float>(comboStreakRewardAmountBase) *
                    std::pow(comboStreakRewardMultiplier, static_cast<float>(currentCombo - kShortestPaidStreak)));
}

void ComboManager::GiveComboMilestoneReward() {
  const ComboMilestoneRewardData reward = Milestone();
  if (reward.rewardType == ComboMilestoneRewardType::SpeedBoost) {
    G::assistantFactory->GetPlayer()->TriggerComboBoost(reward.duration, (reward.percentage + 100) / 100);
  } else {
    F::FillUpCustomerPatience(reward.percentage, false);
  }
  ++getMilestoneRewardCount;
  // After the last milestone the list starts over.
  comboMilestoneRewardIndex = (comboMilestoneRewardIndex + 1) % comboMilestoneRewardDatas.size();
  G::audioPlayer->PlayGiveComboReward();
}
