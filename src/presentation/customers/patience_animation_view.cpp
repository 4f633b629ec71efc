#include "presentation/customers/patience_animation_view.h"

#include "engine/core/not_built.h"

void PatienceAnimationView::PatienceChanged(int hearts, int previousHearts, float maxPatience, float value) {
  NOT_BUILT();
}

void PatienceAnimationView::AnimateFill() { NOT_BUILT(); }

void PatienceAnimationView::RestorePatience() { NOT_BUILT(); }

void PatienceAnimationView::SetFreeze() { NOT_BUILT(); }

void PatienceAnimationView::Unfreeze() { NOT_BUILT(); }

void PatienceAnimationView::SetVisuallyFull() { NOT_BUILT(); }

void PatienceAnimationView::SetVip(bool vip) { NOT_BUILT(); }

void PatienceAnimationView::SetArrowPosition(float value) { NOT_BUILT(); }

void PatienceAnimationView::SetHappinessState(bool active) { NOT_BUILT(); }

void PatienceAnimationView::SetBounce(bool active) { NOT_BUILT(); }

void PatienceAnimationView::SetComboMilestoneRestore() { NOT_BUILT(); }

void PatienceAnimationView::OnCreated() { NOT_BUILT(); }

void PatienceAnimationView::OnEnabled() { NOT_BUILT(); }

void PatienceAnimationView::UpdateHeartState(int hearts, int previousHearts) { NOT_BUILT(); }

void PatienceAnimationView::TriggerHearts(std::string_view trigger, int first, int end) { NOT_BUILT(); }

void PatienceAnimationView::UpdatePatienceBackground(int hearts) { NOT_BUILT(); }

void PatienceAnimationView::TryUpdateMoodState(int hearts) { NOT_BUILT(); }

void PatienceAnimationView::HideMoodRestore() { NOT_BUILT(); }

void PatienceAnimationView::Paint(const PatienceColors& colors) { NOT_BUILT(); }

void PatienceAnimationView::SetFill(float fill) { NOT_BUILT(); }
