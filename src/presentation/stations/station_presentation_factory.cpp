#include "presentation/stations/station_presentation_factory.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(StationPresentationFactory, Component);

void StationPresentationFactory::OnStationRegistered(Ref<Station> station) { NOT_BUILT(); }

void StationPresentationFactory::OnLocationLoaded() { NOT_BUILT(); }

void StationPresentationFactory::OnLevelEnded() { NOT_BUILT(); }

void StationPresentationFactory::OnSetStationIcon(Ref<Station> station, bool enable, const std::string& iconName,
                                                  Vec3 offset) {
  NOT_BUILT();
}

void StationPresentationFactory::OnItemRequestFailed(ItemType type) { NOT_BUILT(); }

void StationPresentationFactory::CheckMultiStations() { NOT_BUILT(); }

void StationPresentationFactory::StartStationQueueUI(Ref<Station> station, Ref<IAssistantInfo> assistant) {
  NOT_BUILT();
}

void StationPresentationFactory::RemoveStationQueueUI(Ref<IAssistantInfo> assistant) { NOT_BUILT(); }

void StationPresentationFactory::CreateAssistTimer(Ref<SceneObject> target, float duration, CustomerStation& station) {
  NOT_BUILT();
}

void StationPresentationFactory::CreateAssistTimer(Ref<SceneObject> target, float duration, Station& station) {
  NOT_BUILT();
}

void StationPresentationFactory::UpdateAssistTimerDuration(Ref<CustomerStation> station, float duration) {
  NOT_BUILT();
}

void StationPresentationFactory::OnAssistTimerUIDestroy(Ref<Station> station) { NOT_BUILT(); }

Task<> StationPresentationFactory::StartStationIncomeUI(Ref<CustomerStation> station, int cashEarned, int tipEarned,
                                                        bool incomeBoosted, bool happinessEarned) {
  NOT_BUILT();
  return {};
}

Task<> StationPresentationFactory::StartStationComboUI(Ref<Station> station, int count) {
  NOT_BUILT();
  return {};
}

void StationPresentationFactory::OnComboIncomeCollected(Ref<Station> station, int comboAmount, int income,
                                                        int sagaMapId) {
  NOT_BUILT();
}

void StationPresentationFactory::ShowVipBuffUi(Ref<Customer> customer, CustomerStatusEffectType type) { NOT_BUILT(); }

auto StationPresentationFactory::GetStationTimerPositionInverseTransformPoint(Ref<Station> station) const -> Vec2 {
  NOT_BUILT();
  return {};
}

auto StationPresentationFactory::GetVipBuffUiPosition() const -> Vec3 {
  NOT_BUILT();
  return {};
}

auto StationPresentationFactory::AllTimers() const -> std::vector<Ref<StationTimerUI>> {
  NOT_BUILT();
  return {};
}

void StationPresentationFactory::OnUpdate() { NOT_BUILT(); }

auto StationPresentationFactory::GetStationTimer(const Ref<Station>& station, Vec3 worldPosition,
                                                 const std::string& spriteKey, bool additional) -> Ref<StationTimerUI> {
  NOT_BUILT();
  return {};
}

void StationPresentationFactory::RegisterCustomerStation(const Ref<CustomerStation>& station) { NOT_BUILT(); }

void StationPresentationFactory::RegisterItemStation(const Ref<ItemStation>& station) { NOT_BUILT(); }

void StationPresentationFactory::AddHighlights(const Ref<Station>& station) { NOT_BUILT(); }

void StationPresentationFactory::AddAssistTimer(Station& station, Vec3 worldPosition, float duration) { NOT_BUILT(); }

Task<> StationPresentationFactory::ShowRequiredItems(std::vector<ItemType> items) {
  NOT_BUILT();
  return {};
}

Task<> StationPresentationFactory::ShowHappiness(Vec3 worldPosition) {
  NOT_BUILT();
  return {};
}

Task<> StationPresentationFactory::ShowIncome(Ref<IncomeAnimationView> prefab, Vec3 worldPosition, int amount,
                                              bool boosted, int sagaMapId) {
  NOT_BUILT();
  return {};
}
