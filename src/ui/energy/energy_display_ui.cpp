/*
 * Turns a snapshot of the lives into one of four states and dresses the labels, looks and animator
 * from it. The state holds until the next SetUp: OnUpdate only rewrites the countdown toward the
 * moment that the state picks, so a countdown that runs out changes no look by itself.
 * AsUnlimitedUntil leaves the widget as it is and only describes a look to come.
 */
#include "ui/energy/energy_display_ui.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/branch_ahead.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(EnergyDisplayUI, Component);

namespace {

constexpr int kCountdownSecondsAhead = 10;

void SetShown(const OptionalRef<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const OptionalRef<Text>& label, const std::string& text) {
  // The countdown writes far more often than its text changes, so an equal text is left alone.
  if (label && label->GetText() != text) label->SetText(text);
}

}  // namespace

void EnergyDisplayUI::SetUp(const Data& data) {
  refillTime = data.RefillTime;
  infiniteEnd = data.InfiniteEnergy;
  const DateTime now = G::time->NowDateTime();
  // Unlimited lives win over any count, and an end equal to now is already over.
  if (infiniteEnd > now) {
    state = EnergyState::Infinite;
    Write(countText, "");
  } else if (data.Energy < data.MaxEnergy) {
    state = data.Energy < 1 ? EnergyState::None : EnergyState::Partial;
    Write(countText, std::to_string(data.Energy));
  } else {
    state = EnergyState::Full;
    Write(countText, std::to_string(data.Energy));
    // OnUpdate skips the full state, so this text stays in the countdown's place.
    if (timerText) timerText->SetCopyKey("HUD_Heart_Full");
  }
  SetShown(addButton, state == EnergyState::None || state == EnergyState::Partial);
  SetShown(emptyLook, state == EnergyState::None);
  SetShown(fullLook, state == EnergyState::Full || state == EnergyState::Partial);
  SetShown(infiniteLook, state == EnergyState::Infinite);
  OnUpdate();
  Detach(SetInfiniteLookNextFrame());
}

BranchToCome EnergyDisplayUI::AsUnlimitedUntil(DateTime end) const {
  BranchToCome widget{Owner()};
  if (infiniteLook) widget.opening.shownLater.push_back(infiniteLook);
  const TimeSpan remaining = end - G::time->NowDateTime();
  // With 90 seconds left, this lists the texts for 90 down to 81 seconds.
  for (int second = 0; timerText && second < kCountdownSecondsAhead; ++second) {
    widget.opening.textsLater.push_back({timerText, ToPrettySimpleTime(remaining - TimeSpan::FromSeconds(second))});
  }
  return widget;
}

Task<> EnergyDisplayUI::SetInfiniteLookNextFrame() {
  co_await NextFrame();
  // The widget may be gone after the wait. The state is read only now, so after two set-ups in one
  // frame the later one wins.
  if (IsAlive() && animator) animator->SetBool("InfiniteEnergy", state == EnergyState::Infinite);
}

void EnergyDisplayUI::PlayAnimation(const std::string& trigger) {
  if (animator) animator->SetTrigger(trigger);
}

// The countdown keeps its last text once its moment has passed, until the next set-up.
void EnergyDisplayUI::OnUpdate() {
  if (state == EnergyState::Full) return;
  const DateTime target = state == EnergyState::Infinite ? infiniteEnd : refillTime;
  const TimeSpan remaining = target - G::time->NowDateTime();
  if (remaining < TimeSpan()) return;
  lastRemaining = remaining;
  Write(timerText, ToPrettySimpleTime(remaining));
}
