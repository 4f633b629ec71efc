#include "presentation/staff/assist_timer_ui.h"

#include "engine/core/not_built.h"

void AssistTimerUI::SetUp(Vec3 worldPosition, Ref<Station> owner, float seconds) { NOT_BUILT(); }

bool AssistTimerUI::OnAssistTimerUIDestroy(const Ref<Station>& finished) {
  NOT_BUILT();
  return {};
}

void AssistTimerUI::SetItemSprite(Ref<Sprite> sprite) { NOT_BUILT(); }

void AssistTimerUI::ShowItem(bool visible, bool dimmed) { NOT_BUILT(); }

void AssistTimerUI::OnUpdate() { NOT_BUILT(); }
