#include "events/score_races/race_popup.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "ui/widgets/base_tooltip_view.h"

REGISTER_CLASS(RacePopup, UIPopup);

namespace {

constexpr float kTimerRefreshSeconds = 1;
constexpr float kTooltipSeconds = 3;
constexpr float kTooltipLingerSeconds = 0.25f;

}  // namespace

void RacePopup::OnUpdate() {
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < kTimerRefreshSeconds) return;
  dtBuffer -= kTimerRefreshSeconds;
  UpdateTime();
}

void RacePopup::BuildRows(const std::vector<RaceRewardRow::ViewData>& rows) {
  for (const Ref<RaceRewardRow>& row : rewardViewList) {
    if (!row) continue;
    row->DestroyLiftedTooltip();
    DestroyNow(row->Owner().Get());
  }
  rewardViewList.clear();
  for (const RaceRewardRow::ViewData& data : rows) {
    const Ref<RaceRewardRow> row = Clone(prefabRewardView, rewardsContainer);
    row->Owner()->SetActive(true);
    row->Setup(data);
    row->Owner()->SetAsFirstSibling();
    rewardViewList.push_back(row);
  }
}

Ref<RaceRewardRow> RacePopup::Row(int index) const {
  if (index < 0 || index >= static_cast<int>(rewardViewList.size())) return nullptr;
  return rewardViewList[index];
}

void RacePopup::HideTooltips(bool forceHide) {
  for (const Ref<RaceRewardRow>& row : rewardViewList) {
    if (row) row->HideTooltip(forceHide);
  }
}

void RacePopup::ShowTooltip(Ref<BaseTooltipView> item) {
  touchAnywhereRoutine.Stop();
  HideTooltips(true);
  currentShowTooltip = item;
  for (const Ref<RaceRewardRow>& row : rewardViewList) {
    if (row) row->LiftTooltipOnto(item, Owner());
  }
  item->ShowTooltip();
  touchAnywhereRoutine = TouchAnywhereToHideTooltip();
}

// The first press and release anywhere closes the tooltip; left alone it closes by itself.
Routine RacePopup::TouchAnywhereToHideTooltip() {
  float timer = kTooltipSeconds;
  while (!Input::PointerPressed() && timer > 0) {
    timer -= Frame::DeltaTime();
    co_await NextFrame();
  }
  while (!Input::PointerReleased() && timer > 0) co_await NextFrame();
  co_await Delay(kTooltipLingerSeconds);
  if (currentShowTooltip) currentShowTooltip->HideTooltip(false);
  currentShowTooltip = nullptr;
}

void RacePopup::SnapTo(Ref<SceneObject> target) {
  if (!target) return;
  Canvas::ForceUpdateAll();
  const SceneObject& view = *scrollRect->Owner();
  const Vec3 panel = view.InverseTransformPoint(rewardsContainer->Position());
  const Vec3 row = view.InverseTransformPoint(target->Position());
  rewardsContainer->SetAnchoredPosition(Vec2(panel) - Vec2(row));
  // A row near the list's end cannot come all the way to its start, and a list shorter than its view stands in its
  // middle: the list is put at its end at once rather than springing back while the window opens.
  scrollRect->SetHorizontalNormalizedPosition(std::clamp(scrollRect->HorizontalNormalizedPosition(), 0.0f, 1.0f));
  scrollRect->StopMovement();
}
