/*
 * Keeps the icons that are on screen in one list and points the interface animation view at the
 * newest one for each counter. Enabling a target moves it to the end of the list and writes its
 * owner into the view's fields; disabling it hands the counter back to the newest remaining target
 * of the same kind.
 */
#include "ui/animation/flight_target.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "ui/animation/lobby_animation_view.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(FlightTarget, Component);

namespace {

// Those shown, in the order in which they came.
std::vector<Ref<FlightTarget>> shown;
const ResetHook reset = ResetHook::For(shown);

}  // namespace

void FlightTarget::OnEnabled() {
  // Taken out first, so that a target is listed once and counts as the newest.
  std::erase(shown, Ref(this));
  shown.push_back(Ref(this));
  Apply();
}

// Flights may be asked for before the view existed when this was first enabled.
void FlightTarget::OnStart() { Apply(); }

void FlightTarget::OnDisabled() {
  std::erase(shown, Ref(this));
  // The walk below dereferences its entries, so those whose object is gone have to leave first.
  std::erase_if(shown, [](const Ref<FlightTarget>& target) { return !target; });
  for (auto below = shown.rbegin(); below != shown.rend(); ++below) {
    if ((*below)->counter == counter) return (*below)->Apply();
  }
}

void FlightTarget::Apply() const {
  // Without the view there is nowhere to write; OnStart tries again.
  if (!G::uiRoot) return;
  const auto view = G::uiRoot->UIAnimationView.GetWindow();
  if (!view) return;
  switch (counter) {
    case Counter::Coins: view->coinsTargetTransform = view->coinsBounceTargetTransform = Owner(); break;
    case Counter::Gems: view->gemsTargetTransform = view->gemsBounceTargetTransform = Owner(); break;
    case Counter::Energy: view->heartTargetTransform = Owner(); break;
    case Counter::TemporaryNoAds:
      view->temporaryNoAdsTargetTransform = view->tempNoAdsBounceTargetTransform = Owner();
      break;
    case Counter::Stars: view->starsTargetTransform = Owner(); break;
    case Counter::RestorePatience: view->restorePatienceTargetTransform = Owner(); break;
    case Counter::Freeze: view->freezeTimerTargetTransform = Owner(); break;
    case Counter::PlayButton:
      view->boosterTargetTransform = Owner();
      if (const auto lobby = G::uiRoot->LobbyAnimationView.GetWindow())
        lobby->playButtonAnimator = GetComponent<Animator>();
      break;
  }
}
