#include "presentation/customers/customer_presentation_factory.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(CustomerPresentationFactory, Component);

int CustomerPresentationFactory::KeyOf(const Ref<Customer>& customer) {
  NOT_BUILT();
  return {};
}

auto CustomerPresentationFactory::WidgetOf(const Ref<Customer>& customer) const -> Ref<CustomerUI> {
  NOT_BUILT();
  return {};
}

void CustomerPresentationFactory::Setup() { NOT_BUILT(); }

void CustomerPresentationFactory::SetGameActive(bool active) { NOT_BUILT(); }

void CustomerPresentationFactory::OnCustomerSpawned(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerPresentationFactory::OnDespawnDestroyCustomerUI(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerPresentationFactory::DestroyAllCustomerUI() { NOT_BUILT(); }

void CustomerPresentationFactory::OnRequestLost(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerPresentationFactory::OnHeartsChanged(Ref<Customer> customer, int hearts, int oldHearts, int key) {
  NOT_BUILT();
}

void CustomerPresentationFactory::PlayCustomerAnnoyedAudio(CustomerGender gender) { NOT_BUILT(); }

void CustomerPresentationFactory::PlayCustomerCheckoutAudio(CustomerGender gender) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowIncome(Ref<Customer> customer, int cashEarned, int winStreakCashEarned,
                                             bool cashBooster, int sagaMapId, bool affectedByRichVip) {
  NOT_BUILT();
}

void CustomerPresentationFactory::OnCustomerPatienceChanged(Ref<Customer> customer, int hearts, int previousHearts,
                                                            float maxPatience, float value) {
  NOT_BUILT();
}

void CustomerPresentationFactory::PlayCustomerLikeReceivedSFX(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerPresentationFactory::SetCustomerPatienceOutlineColor(Ref<Customer> customer, Color color) { NOT_BUILT(); }

void CustomerPresentationFactory::ResetCustomerPatienceOutlineColor(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowCustomerPatience(Ref<Customer> customer, bool show) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowCustomerThinking(Ref<Customer> customer, bool show) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowCustomerWaiting(Ref<Customer> customer, bool show, const std::string& iconKey) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerWarningIcon(Ref<Customer> customer, bool show) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowCustomerStatusWarningIcon(Ref<Customer> customer, const std::string& statusName,
                                                                bool show) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerWarningRedBlink(Ref<Customer> customer, bool show, float duration,
                                                              std::optional<Color> color) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerWarningBlink(Ref<Customer> customer, bool show) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowCustomerWarningBounce(Ref<Customer> customer, bool show) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowCustomerWarningBounceStep(Ref<Customer> customer,
                                                                const std::vector<float>& scaleStep,
                                                                float stepDuration) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerWarningBounceOnce(Ref<Customer> customer, bool show) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowCustomerWarningShake(Ref<Customer> customer, bool show) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowCustomerWarningJump(Ref<Customer> customer, bool show) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowRandomizeIcon(Ref<Customer> customer, bool show) { NOT_BUILT(); }

void CustomerPresentationFactory::ToggleDistractedByToddler(Ref<Customer> customer, bool flag) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowCustomerCompanionBubbleThinking(Ref<CustomerCompanion> companion, bool show) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerCompanionBubblePetRequest(Ref<CustomerCompanion> companion, bool show) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerCompanionBubbleExclamation(Ref<CustomerCompanion> companion, bool show) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerCompanionBubblePetHungry(Ref<CustomerCompanion> companion, bool show) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerCompanionBubblePetHeart(Ref<CustomerCompanion> companion, bool show) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerCompanionBubbleToddler(Ref<CustomerCompanion> companion, bool show,
                                                                     bool withExclamation) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerCompanionBubbleToddlerNotice(Ref<CustomerCompanion> companion,
                                                                           bool show) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerCompanionBubbleToddlerSolved(Ref<CustomerCompanion> companion,
                                                                           bool show) {
  NOT_BUILT();
}

void CustomerPresentationFactory::HideCustomerCompanionBubble(Ref<CustomerCompanion> companion) { NOT_BUILT(); }

void CustomerPresentationFactory::RefreshIconStates() { NOT_BUILT(); }

void CustomerPresentationFactory::RestorePatience() { NOT_BUILT(); }

void CustomerPresentationFactory::RestorePatienceAnimateFill() { NOT_BUILT(); }

void CustomerPresentationFactory::StationItemDelivered(Ref<Customer> customer, ItemType item) { NOT_BUILT(); }

void CustomerPresentationFactory::CustomerStatusEffectChanged(Ref<Customer> customer, Ref<IStatusEffect> statusEffect,
                                                              bool active) {
  NOT_BUILT();
}

void CustomerPresentationFactory::OnRefreshCustomerStatusNegativeEffect(std::string_view source) { NOT_BUILT(); }

void CustomerPresentationFactory::UpdateRequestStationIcon(Ref<Customer> customer, StationType stationType) {
  NOT_BUILT();
}

void CustomerPresentationFactory::RequestIcon(Ref<Station> station, ItemType item, const std::string& sprite) {
  NOT_BUILT();
}

void CustomerPresentationFactory::SetCustomerPatienceBoostChange(int customerId, bool active) { NOT_BUILT(); }

void CustomerPresentationFactory::PauseGame(bool isGamePaused) { NOT_BUILT(); }

void CustomerPresentationFactory::OnCustomerTimeReset(float oldTime, float newTime) { NOT_BUILT(); }

void CustomerPresentationFactory::OnCustomerCheckOut(int tipEarned) { NOT_BUILT(); }

void CustomerPresentationFactory::OnStationProgressOver(Ref<CustomerStation> station) { NOT_BUILT(); }

void CustomerPresentationFactory::ShowComboPatienceRestoreParticles(ComboMilestoneRewardType rewardType) {
  NOT_BUILT();
}

void CustomerPresentationFactory::ShowCustomerDragTooltip(Ref<Customer> customer, StationType stationType) {
  NOT_BUILT();
}

void CustomerPresentationFactory::HideCustomerDragTooltip(bool forceHide) { NOT_BUILT(); }

void CustomerPresentationFactory::HideCustomerDragTooltip(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerPresentationFactory::HideCustomerDragTooltip(Customer* customer) { NOT_BUILT(); }

auto CustomerPresentationFactory::WidgetOf(const Ref<CustomerCompanion>& companion) const -> Ref<CustomerCompanionUI> {
  NOT_BUILT();
  return {};
}

void CustomerPresentationFactory::StartWarning(int key) { NOT_BUILT(); }

void CustomerPresentationFactory::StopWarning(int key) { NOT_BUILT(); }
