#include "simulation/customers/customer.h"

#include "engine/core/not_built.h"

void Customer::SetUp(int id, int dbId, Ref<::WaitingStation> waitingStation, std::vector<CustomerTask> customerTasks) {
  NOT_BUILT();
}

void Customer::SetupCompanion(Ref<::WaitingStation> waitingStation) { NOT_BUILT(); }

auto Customer::CustomerInfo() const -> Ref<ICustomerInfo> {
  NOT_BUILT();
  return {};
}

auto Customer::NavMeshAgent() const -> Ref<::NavMeshAgent> {
  NOT_BUILT();
  return {};
}

bool Customer::IsReceivingService() const {
  NOT_BUILT();
  return {};
}

bool Customer::IsMoving() const {
  NOT_BUILT();
  return {};
}

bool Customer::IsSolvingToddler() const {
  NOT_BUILT();
  return {};
}

auto Customer::CachedOccupiedStation() const -> Ref<CustomerStation> {
  NOT_BUILT();
  return {};
}

auto Customer::CurrentSeat() const -> Ref<SeatStation> {
  NOT_BUILT();
  return {};
}

void Customer::SetOccupiedStation(Ref<CustomerStation> station) { NOT_BUILT(); }

void Customer::SetTargetPosition(Vec3 position) { NOT_BUILT(); }

bool Customer::CheckAndResetWaitingStation() {
  NOT_BUILT();
  return {};
}

void Customer::SetSatisfiedAction() { NOT_BUILT(); }

void Customer::TryMoveTowardsExit(Ref<SceneObject> target) { NOT_BUILT(); }

void Customer::SetMaterialProperty(const std::string& propertyName, float value) { NOT_BUILT(); }

void Customer::ApplyStatusEffect(Ref<IStatusEffect> statusEffect) { NOT_BUILT(); }

void Customer::RemoveStatusEffect(Ref<IStatusEffect> statusEffect) { NOT_BUILT(); }

void Customer::RemoveAllStatusEffects() { NOT_BUILT(); }

void Customer::PauseGame(bool paused) { NOT_BUILT(); }

void Customer::OnTimeReset(float oldTime, float newTime) { NOT_BUILT(); }

auto Customer::RequestedRequest() const -> StationTaskType {
  NOT_BUILT();
  return {};
}

std::string Customer::ExpectedProcedure() const {
  NOT_BUILT();
  return {};
}

int Customer::GetTaskCount() const {
  NOT_BUILT();
  return {};
}

void Customer::SetCurrentTaskConfig(StationType type) { NOT_BUILT(); }

void Customer::RemoveRequestedStation(StationType type) { NOT_BUILT(); }

void Customer::TriggerThinking() { NOT_BUILT(); }

void Customer::TriggerThinking(float thinkingTime, bool showThinkingBubble) { NOT_BUILT(); }

void Customer::SetInstantRequest(bool setTime) { NOT_BUILT(); }

void Customer::ItemDelivered() { NOT_BUILT(); }

bool Customer::ItemMissed() {
  NOT_BUILT();
  return {};
}

bool Customer::IsAlreadyAtStation(Ref<Station> station) const {
  NOT_BUILT();
  return {};
}

bool Customer::CanStartUsingStation(Ref<CustomerStation> station) const {
  NOT_BUILT();
  return {};
}

bool Customer::TryStartUsingStation(Ref<CustomerStation> station) {
  NOT_BUILT();
  return {};
}

void Customer::ChangeCachedStation(Ref<CustomerStation> newStation) { NOT_BUILT(); }

bool Customer::OnStationCompletedOrFailed(StationType station) {
  NOT_BUILT();
  return {};
}

void Customer::SetCurrentPatience(float value) { NOT_BUILT(); }

int Customer::CurrentHearts() const {
  NOT_BUILT();
  return {};
}

int Customer::GetOneLayerHeart(float patience) const {
  NOT_BUILT();
  return {};
}

void Customer::AddPatience(float addHearts) { NOT_BUILT(); }

void Customer::AddPatience(PatienceReward change) { NOT_BUILT(); }

void Customer::SetPatienceActive(bool active) { NOT_BUILT(); }

float Customer::GetPatienceDecaySpeed(float patience) const {
  NOT_BUILT();
  return {};
}

void Customer::DecayCustomerPatience() { NOT_BUILT(); }

void Customer::AnimateFillUpPatience() { NOT_BUILT(); }

void Customer::OnStationCompletedSuccessfully(Ref<CustomerStation> station) { NOT_BUILT(); }

void Customer::OnRequestCompleted(ItemType requestItem) { NOT_BUILT(); }

float Customer::GetPatienceBasedStationPaymentModifier() const {
  NOT_BUILT();
  return {};
}

float Customer::GetPatienceBasedTipModifier() const {
  NOT_BUILT();
  return {};
}

void Customer::TryAddCustomerLike() { NOT_BUILT(); }

void Customer::TryAddCustomerHappiness() { NOT_BUILT(); }

bool Customer::CanBeDragged() const {
  NOT_BUILT();
  return {};
}

void Customer::OnPotentialDrag(PointerEvent& event) { NOT_BUILT(); }

void Customer::OnBeginDrag(PointerEvent& event) { NOT_BUILT(); }

void Customer::OnDrag(PointerEvent& event) { NOT_BUILT(); }

void Customer::EndDrag() { NOT_BUILT(); }

void Customer::FakeBeginDrag() { NOT_BUILT(); }

void Customer::FakeEndDrag() { NOT_BUILT(); }

void Customer::PreAttachToStation(Ref<CustomerStation> station) { NOT_BUILT(); }

void Customer::RemoveFromPreAttachedStation() { NOT_BUILT(); }

void Customer::CustomerClicked(const PointerEvent* eventData) { NOT_BUILT(); }

void Customer::CustomerClicked() { NOT_BUILT(); }

void Customer::OnCreated() { NOT_BUILT(); }

void Customer::OnStart() { NOT_BUILT(); }

void Customer::OnUpdate() { NOT_BUILT(); }

void Customer::OnDestroyed() { NOT_BUILT(); }

bool Customer::IsVip() const {
  NOT_BUILT();
  return {};
}

bool Customer::HasArrived(float distance) const {
  NOT_BUILT();
  return {};
}

bool Customer::IsAbove(Vec3 point) const {
  NOT_BUILT();
  return {};
}

void Customer::TrackPause() { NOT_BUILT(); }

void Customer::SettleAfterDrop() { NOT_BUILT(); }

void Customer::Glide() { NOT_BUILT(); }

bool Customer::UpdateWaitingAreaArrival() {
  NOT_BUILT();
  return {};
}

void Customer::SitDown() { NOT_BUILT(); }

void Customer::WaitBesideSeat() { NOT_BUILT(); }

void Customer::UpdatePatience() { NOT_BUILT(); }

void Customer::UpdateTurning() { NOT_BUILT(); }

void Customer::UpdateStandingUp() { NOT_BUILT(); }

void Customer::UpdateSatisfiedAction() { NOT_BUILT(); }

void Customer::UpdateLeaving() { NOT_BUILT(); }

void Customer::StartPerformance() { NOT_BUILT(); }

void Customer::ReleaseWaitingSeat() { NOT_BUILT(); }

void Customer::ReleaseToddler() { NOT_BUILT(); }

void Customer::MoveToCashRegister(Ref<SceneObject> standUp, Ref<Station> prevStation) { NOT_BUILT(); }

bool Customer::PassesVipStage() const {
  NOT_BUILT();
  return {};
}

void Customer::MoveTowardsExit(Ref<SceneObject> target) { NOT_BUILT(); }

void Customer::SetCurrentTaskConfig() { NOT_BUILT(); }

void Customer::UpdateTaskProgress() { NOT_BUILT(); }

void Customer::UpdateTaskItems() { NOT_BUILT(); }

auto Customer::CheckForRequestedItem() const -> ItemType {
  NOT_BUILT();
  return {};
}

bool Customer::ConsumeItemRequest() {
  NOT_BUILT();
  return {};
}

void Customer::UpdateDecision() { NOT_BUILT(); }

void Customer::EndThinking() { NOT_BUILT(); }

void Customer::MakeNextRequest() { NOT_BUILT(); }

bool Customer::WantsLastStationAgain() const {
  NOT_BUILT();
  return {};
}

Task<> Customer::AnimateWakeUp() {
  NOT_BUILT();
  return {};
}

void Customer::PreparePatience() { NOT_BUILT(); }

bool Customer::UsesOneLayerHearts() const {
  NOT_BUILT();
  return {};
}

float Customer::CelebrityInfluence() const {
  NOT_BUILT();
  return {};
}

void Customer::OnPatienceRanOut() { NOT_BUILT(); }

void Customer::Pay(Ref<Station> station, StationType stationType, float income) { NOT_BUILT(); }

void Customer::UpdateMoneyValue(StationType stationType, int addedMoney, bool affectedByRichVip) { NOT_BUILT(); }

void Customer::AddAdditionalTask() { NOT_BUILT(); }

bool Customer::ShouldAddSafeFailTask() const {
  NOT_BUILT();
  return {};
}

auto Customer::GetRandomStationRequest() const -> std::optional<CustomerTask> {
  NOT_BUILT();
  return {};
}

bool Customer::IsDragBlocked() const {
  NOT_BUILT();
  return {};
}

void Customer::Lift(Vec3 returnPosition) { NOT_BUILT(); }

void Customer::Release(Ref<CustomerStation> station) { NOT_BUILT(); }

void Customer::CustomerDragged() { NOT_BUILT(); }
