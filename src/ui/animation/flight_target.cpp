#include "ui/animation/flight_target.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "ui/animation/lobby_animation_view.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(FlightTarget, Component);

void FlightTarget::OnStart() {
  UIAnimationView& view = *G::uiRoot->UIAnimationView.GetWindow();
  switch (counter) {
    case Counter::Coins: view.coinsTargetTransform = view.coinsBounceTargetTransform = Owner(); break;
    case Counter::Gems: view.gemsTargetTransform = view.gemsBounceTargetTransform = Owner(); break;
    case Counter::Energy: view.heartTargetTransform = Owner(); break;
    case Counter::TemporaryNoAds:
      view.temporaryNoAdsTargetTransform = view.tempNoAdsBounceTargetTransform = Owner();
      break;
    case Counter::Stars: view.starsTargetTransform = Owner(); break;
    case Counter::RestorePatience: view.restorePatienceTargetTransform = Owner(); break;
    case Counter::Freeze: view.freezeTimerTargetTransform = Owner(); break;
    case Counter::PlayButton:
      view.boosterTargetTransform = Owner();
      G::uiRoot->LobbyAnimationView.GetWindow()->playButtonAnimator = GetComponent<Animator>();
      break;
  }
}
