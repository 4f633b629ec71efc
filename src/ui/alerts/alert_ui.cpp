#include "ui/alerts/alert_ui.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_space.h"
#include "ui/alerts/alert_view.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"

namespace {

// Room for one alert line and its rim, in the layer's own units, and the space it keeps from a title above it.
constexpr float kAlertHeight = 124;
constexpr float kGapBelowTitle = 14;

}  // namespace

REGISTER_CLASS(AlertUi, Component);

Task<> AlertUi::CreateAlert(std::string text, AlertType type, float showTime) {
  KeepClearOfFrontWindowTitle();
  const auto alert = Clone(type == AlertType::Error ? errorAlertObject : normalAlertObject, Owner());
  alert->GetComponent<AlertView>()->SetTitle(std::move(text));
  co_await Delay(showTime);
  if (alert) Destroy(alert);
}

void AlertUi::RemoveAlert(const std::string& text) {
  for (const auto& alert : Owner()->GetComponentsInChildren<AlertView>()) {
    if (alert->Title() == text) Destroy(alert->Owner());
  }
}

// On a short screen a window's header reaches down to where alerts stand; the alerts then stand under it, over the
// window's body, where the player still reads the window's title and can close it.
void AlertUi::KeepClearOfFrontWindowTitle() {
  const Ref<SceneObject> layer = Owner();
  if (!restingPosition) restingPosition = layer->AnchoredPosition();
  layer->SetAnchoredPosition(*restingPosition);
  const Ref<SceneObject> parent = layer->Parent();
  if (!parent || parent->Size().y <= 0 || !G::popupHandler) return;
  const auto& popups = G::popupHandler->OpenPopups();
  if (popups.empty() || !popups.back()) return;
  const Ref<SceneObject> header = popups.back()->Owner()->FindDescendant("Header");
  if (!header || !header->ActiveInHierarchy()) return;

  // Screen pixels, upwards, measured down from the top of the layer's parent.
  const Rect screen = ScreenSpace::RectOf(parent);
  const float unitsPerPixel = parent->Size().y / screen.Height();
  const Rect title = ScreenSpace::RectOf(header);
  const float titleTop = (screen.max.y - title.max.y) * unitsPerPixel;
  const float titleBottom = (screen.max.y - title.min.y) * unitsPerPixel;
  const float alertTop = -restingPosition->y;
  if (titleBottom <= alertTop || titleTop >= alertTop + kAlertHeight) return;
  layer->SetAnchoredPosition({restingPosition->x, -(titleBottom + kGapBelowTitle)});
}
