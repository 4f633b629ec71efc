#include "presentation/hud/hud_presentation_factory.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(HudPresentationFactory, UIView);

Task<bool> HudPresentationFactory::Show() {
  NOT_BUILT();
  return {};
}

Task<bool> HudPresentationFactory::Hide(bool forceHide, bool animate) {
  NOT_BUILT();
  return {};
}

void HudPresentationFactory::OnGameStarted() { NOT_BUILT(); }

void HudPresentationFactory::OnLevelCompleted() { NOT_BUILT(); }

void HudPresentationFactory::OnHideUi(bool hideUi) { NOT_BUILT(); }

void HudPresentationFactory::ShowActiveElement(VisibleState state) { NOT_BUILT(); }

void HudPresentationFactory::OnDialogToggled(bool state) { NOT_BUILT(); }

void HudPresentationFactory::ToggleUI(bool show) { NOT_BUILT(); }

void HudPresentationFactory::SettingButtonEnabled(bool settingEnabled) { NOT_BUILT(); }

void HudPresentationFactory::OnTimeAdded(float timeAdded) { NOT_BUILT(); }

void HudPresentationFactory::OnFreezeTimeAdded(float freezeTimeAdded, float maxTime) { NOT_BUILT(); }

void HudPresentationFactory::OnAppPaused(bool paused) { NOT_BUILT(); }

bool HudPresentationFactory::IsPauseScreenOpened() const {
  NOT_BUILT();
  return {};
}

void HudPresentationFactory::OnOpenPauseMenu(bool paused) { NOT_BUILT(); }

void HudPresentationFactory::UpdateEndlessLevelCustomerCountText() { NOT_BUILT(); }

void HudPresentationFactory::ShowPatienceDecayBlockedEffect(bool flag) { NOT_BUILT(); }

void HudPresentationFactory::OnInventoryFull() { NOT_BUILT(); }

void HudPresentationFactory::SetComboBreakTimer(float duration) { NOT_BUILT(); }

void HudPresentationFactory::HideComboBreakTimer() { NOT_BUILT(); }

void HudPresentationFactory::SetComboMilestoneUIIcon(ComboMilestoneRewardType rewardType, bool animate) { NOT_BUILT(); }

void HudPresentationFactory::SetComboMilestoneUI(int currentCombo, int targetCombo, bool animate,
                                                 std::function<void()> onComplete) {
  NOT_BUILT();
}

auto HudPresentationFactory::ComboMilestoneIcon() const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

Task<> HudPresentationFactory::SequenceActivateBuff() {
  NOT_BUILT();
  return {};
}

Task<> HudPresentationFactory::SequenceWinStreakBuff() {
  NOT_BUILT();
  return {};
}

bool HudPresentationFactory::CanMatch(const std::string& address) const {
  NOT_BUILT();
  return {};
}

auto HudPresentationFactory::GetTarget(std::string address) -> Task<Ref<SceneObject>> {
  NOT_BUILT();
  return {};
}

void HudPresentationFactory::OnCreated() { NOT_BUILT(); }

void HudPresentationFactory::SetUpHud() { NOT_BUILT(); }

void HudPresentationFactory::ShowHelpers(bool show) { NOT_BUILT(); }

bool HudPresentationFactory::IsInterruptible() const {
  NOT_BUILT();
  return {};
}

auto HudPresentationFactory::TargetAt(const std::string& address) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}
