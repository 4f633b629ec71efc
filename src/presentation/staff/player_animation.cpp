#include "presentation/staff/player_animation.h"

#include "engine/core/not_built.h"

void PlayerAnimation::OnItemsModified(const ItemData& itemData, ItemModifyType type) { NOT_BUILT(); }

void PlayerAnimation::PauseGame(bool paused) { NOT_BUILT(); }

void PlayerAnimation::OnGameEnded(bool levelPassed) { NOT_BUILT(); }

void PlayerAnimation::OnStart() { NOT_BUILT(); }

void PlayerAnimation::OnUpdate() { NOT_BUILT(); }

bool PlayerAnimation::IsAttendingToddler() const {
  NOT_BUILT();
  return {};
}

bool PlayerAnimation::AdvanceIdleTimer(bool idle) {
  NOT_BUILT();
  return {};
}

auto PlayerAnimation::HandOf(const ItemData& itemData) -> Hand* {
  NOT_BUILT();
  return {};
}

void PlayerAnimation::Hold(Hand& hand, ItemType item) { NOT_BUILT(); }

void PlayerAnimation::Release(Hand& hand) { NOT_BUILT(); }
