#include "simulation/stations/combo_manager.h"

#include "engine/core/not_built.h"

void ComboManager::Init() { NOT_BUILT(); }

void ComboManager::InitCombo() { NOT_BUILT(); }

bool ComboManager::IsComboUnlocked() const {
  NOT_BUILT();
  return {};
}

bool ComboManager::shouldFreezeComboTimer() const {
  NOT_BUILT();
  return {};
}

void ComboManager::IncrementCombo(Ref<Station> station, std::string_view source) { NOT_BUILT(); }

void ComboManager::CountStep(Ref<Station> station, std::string_view source) { NOT_BUILT(); }

void ComboManager::DoTickCombo(float dtSec) { NOT_BUILT(); }

void ComboManager::BreakCombo(bool isComboCompleted) { NOT_BUILT(); }

void ComboManager::ForceBreakCombo() { NOT_BUILT(); }

void ComboManager::SetComboTimer(bool instantly) { NOT_BUILT(); }

void ComboManager::GiveComboIncome(Ref<Station> station) { NOT_BUILT(); }

int ComboManager::GetComboIncome() const {
  NOT_BUILT();
  return {};
}

void ComboManager::GiveComboMilestoneReward() { NOT_BUILT(); }

bool ComboManager::shouldBreakCombo() const {
  NOT_BUILT();
  return {};
}

void ComboManager::ReachMilestone() { NOT_BUILT(); }
