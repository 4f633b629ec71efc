#include "presentation/hud/level_objective_progress_ui.h"

#include "engine/core/not_built.h"

void LevelObjectiveProgressUI::SetUp(const WinCondition& condition, int goal, int sagaMapId) { NOT_BUILT(); }

void LevelObjectiveProgressUI::UpdateAmount(int amount) { NOT_BUILT(); }

void LevelObjectiveProgressUI::UpdateVisualBar() { NOT_BUILT(); }

int64_t LevelObjectiveProgressUI::MaxValue() const {
  NOT_BUILT();
  return {};
}

float LevelObjectiveProgressUI::GetInitialProgress(int value) const {
  NOT_BUILT();
  return {};
}

auto LevelObjectiveProgressUI::IconImageTransform() const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

void LevelObjectiveProgressUI::AnimateProgress(int from, int to, float duration) { NOT_BUILT(); }

void LevelObjectiveProgressUI::ShowValue(float value) { NOT_BUILT(); }
