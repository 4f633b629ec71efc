#include "presentation/customers/customer_ui.h"

#include "engine/core/not_built.h"

void CustomerUI::SetUp(Ref<Customer> shown) { NOT_BUILT(); }

void CustomerUI::DestroySelf() { NOT_BUILT(); }

void CustomerUI::PauseGame(bool paused) { NOT_BUILT(); }

void CustomerUI::SetVip() { NOT_BUILT(); }

void CustomerUI::RequestIcon(Ref<Station> station, ItemType item, const std::string& sprite) { NOT_BUILT(); }

void CustomerUI::UpdateRequestStationIcon(Ref<Customer> about, StationType stationType) { NOT_BUILT(); }

void CustomerUI::RefreshIconStates() { NOT_BUILT(); }

void CustomerUI::RefreshTaskCount() { NOT_BUILT(); }

void CustomerUI::ShowThinking(bool show) { NOT_BUILT(); }

void CustomerUI::ShowWaiting(bool show, const std::string& iconKey) { NOT_BUILT(); }

void CustomerUI::ToggleDistractedByToddler(bool flag) { NOT_BUILT(); }

void CustomerUI::ShowPatience(bool show) { NOT_BUILT(); }

void CustomerUI::SetHappinessState(bool canShow) { NOT_BUILT(); }

void CustomerUI::OnPatienceChanged(Ref<Customer> about, int hearts, int previousHearts, float maxPatience,
                                   float value) {
  NOT_BUILT();
}

void CustomerUI::RestorePatience() { NOT_BUILT(); }

void CustomerUI::RestorePatienceAnimateFill() { NOT_BUILT(); }

void CustomerUI::SetComboMilestoneRestore() { NOT_BUILT(); }

void CustomerUI::SetPatienceBoostChange(bool active) { NOT_BUILT(); }

void CustomerUI::PlayItemDeliveredVFX(Ref<Customer> about, ItemType item) { NOT_BUILT(); }

void CustomerUI::PlayLikeReceivedVFX() { NOT_BUILT(); }

void CustomerUI::ShowIncome(int cashEarned, int winStreakCashEarned, bool cashBooster, int sagaMapId,
                            bool affectedByRichVip) {
  NOT_BUILT();
}

void CustomerUI::StatusEffectChanged(Ref<Customer> about, Ref<IStatusEffect> effect, bool active) { NOT_BUILT(); }

std::string CustomerUI::RefreshCustomerStatusVisualNegativeEffect() {
  NOT_BUILT();
  return {};
}

void CustomerUI::ShowWarningIcon(bool show) { NOT_BUILT(); }

void CustomerUI::ShowCustomerStatusWarningIcon(const std::string& statusName, bool show) { NOT_BUILT(); }

void CustomerUI::ShowWarningRedBlink(bool show, float duration, std::optional<Color> color) { NOT_BUILT(); }

void CustomerUI::ShowWarningBlink(bool show) { NOT_BUILT(); }

void CustomerUI::ShowWarningBounce(bool show) { NOT_BUILT(); }

void CustomerUI::ShowWarningBounceStep(const std::vector<float>& steps, float stepDuration) { NOT_BUILT(); }

void CustomerUI::ShowWarningBounceOnce(bool show) { NOT_BUILT(); }

void CustomerUI::ShowWarningShake(bool show) { NOT_BUILT(); }

void CustomerUI::ShowRandomizeIcon(bool show) { NOT_BUILT(); }

void CustomerUI::SetBounce(bool active) { NOT_BUILT(); }

void CustomerUI::SetOutlineColor(Color color) { NOT_BUILT(); }

void CustomerUI::ResetOutlineColor() { NOT_BUILT(); }

void CustomerUI::DEBUG_AnimateDizzyBlinkEffect() { NOT_BUILT(); }

void CustomerUI::OnLateUpdate() { NOT_BUILT(); }

void CustomerUI::OnDestroyed() { NOT_BUILT(); }

void CustomerUI::OnButtonPressed() { NOT_BUILT(); }

auto CustomerUI::FindAnchor() const -> BubbleAnchor {
  NOT_BUILT();
  return {};
}

void CustomerUI::FollowDecayBlock() { NOT_BUILT(); }

Task<> CustomerUI::EndPatienceBoost() {
  NOT_BUILT();
  return {};
}

auto CustomerUI::NewScaleEffect() -> Sequence {
  NOT_BUILT();
  return {};
}

auto CustomerUI::ScaleTo(float extra, float seconds) -> Tween {
  NOT_BUILT();
  return {};
}
