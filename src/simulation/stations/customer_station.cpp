#include "simulation/stations/customer_station.h"

#include "engine/core/not_built.h"

bool CustomerStation::IsRegister() const {
  NOT_BUILT();
  return {};
}

bool CustomerStation::WithinAssistanceDuration() const {
  NOT_BUILT();
  return {};
}

bool CustomerStation::AssistingStation() const {
  NOT_BUILT();
  return {};
}

int CustomerStation::Stage() const {
  NOT_BUILT();
  return {};
}

auto CustomerStation::UpgradeInfos() const -> const std::vector<StationUpgradeInfo>& {
  NOT_BUILT();
  static const std::vector<StationUpgradeInfo> none{};
  return none;
}

auto CustomerStation::GetStationUpgradeInfo() const -> StationUpgradeInfo {
  NOT_BUILT();
  return {};
}

int CustomerStation::MoneyReward() const {
  NOT_BUILT();
  return {};
}

float CustomerStation::GetStationDuration() const {
  NOT_BUILT();
  return {};
}

float CustomerStation::GetStationAssistantDuration(float duration) {
  NOT_BUILT();
  return {};
}

bool CustomerStation::TryApplyCustomer(Ref<::Customer> customer) {
  NOT_BUILT();
  return {};
}

bool CustomerStation::TryAssignCustomer(Ref<::Customer> customer, bool shouldAddLike) {
  NOT_BUILT();
  return {};
}

void CustomerStation::RequestItem() { NOT_BUILT(); }

void CustomerStation::DeliverItemToCustomer() { NOT_BUILT(); }

void CustomerStation::EndUse(bool isComplete, bool customerSatisfied) { NOT_BUILT(); }

void CustomerStation::ClearCustomer() { NOT_BUILT(); }

void CustomerStation::SetReminderUI(bool showReminder, const std::string& iconKey) { NOT_BUILT(); }

bool CustomerStation::AssistantArrived(Ref<::Assistant> assistant, bool ignoreInteractionStation) {
  NOT_BUILT();
  return {};
}

void CustomerStation::CheckReadyState() { NOT_BUILT(); }

void CustomerStation::SetAssistance(bool assistance) { NOT_BUILT(); }

void CustomerStation::AssistingCashRegister() { NOT_BUILT(); }

bool CustomerStation::AssistUpdate(float duration) {
  NOT_BUILT();
  return {};
}

void CustomerStation::ApplyStatusEffect(Ref<IStatusEffect> statusEffect) { NOT_BUILT(); }

void CustomerStation::RemoveStatusEffect(Ref<IStatusEffect> statusEffect) { NOT_BUILT(); }

void CustomerStation::RemovedAppliedStatusEffect() { NOT_BUILT(); }

void CustomerStation::ManageVFX(bool start) { NOT_BUILT(); }

void CustomerStation::PauseGame(bool paused) { NOT_BUILT(); }

void CustomerStation::OnLevelEnded() { NOT_BUILT(); }

void CustomerStation::OnStart() { NOT_BUILT(); }

void CustomerStation::OnUpdate() { NOT_BUILT(); }

void CustomerStation::ShowTag(const std::string& tag, bool shown) { NOT_BUILT(); }

void CustomerStation::HideAllTags() { NOT_BUILT(); }

void CustomerStation::UpdateCleanUp() { NOT_BUILT(); }

void CustomerStation::UpdatePet() { NOT_BUILT(); }

void CustomerStation::UpdateToddler() { NOT_BUILT(); }

void CustomerStation::UpdateWakeUp() { NOT_BUILT(); }

void CustomerStation::UpdateReminder() { NOT_BUILT(); }

void CustomerStation::UpdateTreatment() { NOT_BUILT(); }

bool CustomerStation::UpdateStartAssistance() {
  NOT_BUILT();
  return {};
}

bool CustomerStation::UpdateEndItem() {
  NOT_BUILT();
  return {};
}

bool CustomerStation::UpdateEndAssistance() {
  NOT_BUILT();
  return {};
}

bool CustomerStation::TryStartAssistTimer(float duration) {
  NOT_BUILT();
  return {};
}

void CustomerStation::BeginAssistedStep(float duration, std::optional<AudioType> sound) { NOT_BUILT(); }

void CustomerStation::FinishAssistance(float duration) { NOT_BUILT(); }

void CustomerStation::ResetAssistance() { NOT_BUILT(); }

void CustomerStation::SetInProgressLook(float value) { NOT_BUILT(); }

void CustomerStation::ChooseTask() { NOT_BUILT(); }

void CustomerStation::CompleteUse(Ref<::Customer> customer, bool customerSatisfied) { NOT_BUILT(); }

void CustomerStation::StopTimers() { NOT_BUILT(); }

void CustomerStation::DismissAssistant() { NOT_BUILT(); }

void CustomerStation::SendCompanionToDispenser(ItemType item) { NOT_BUILT(); }

void CustomerStation::SetTaskAnimation(const Ref<::Animator>& animator, bool performing) const { NOT_BUILT(); }

void CustomerStation::ShowDirt(bool dirty) { NOT_BUILT(); }

bool CustomerStation::IgnoreVFX() const {
  NOT_BUILT();
  return {};
}

auto CustomerStation::CurrentEffect() const -> Ref<ParticleSystem> {
  NOT_BUILT();
  return {};
}

int CustomerStation::ChooseParticleLevel() const {
  NOT_BUILT();
  return {};
}

float CustomerStation::CustomerDurationModifier() const {
  NOT_BUILT();
  return {};
}
