#include "presentation/customers/customer_animation.h"

#include "engine/core/not_built.h"

void CustomerAnimation::ResetStationParameters() { NOT_BUILT(); }

void CustomerAnimation::OnStationProgressOver(Ref<CustomerStation> station) { NOT_BUILT(); }

void CustomerAnimation::CheckingOut(int tipEarned) { NOT_BUILT(); }

void CustomerAnimation::GamePaused(bool paused) { NOT_BUILT(); }

void CustomerAnimation::SetTrigger(std::string_view trigger) { NOT_BUILT(); }

void CustomerAnimation::OnStart() { NOT_BUILT(); }

void CustomerAnimation::OnUpdate() { NOT_BUILT(); }

void CustomerAnimation::TakePose(StationType stationType, bool on) { NOT_BUILT(); }

auto CustomerAnimation::PoseAt(StationType stationType) const -> std::string_view {
  NOT_BUILT();
  return {};
}

void CustomerAnimation::ShowFacialLevel(StationType stationType) { NOT_BUILT(); }
