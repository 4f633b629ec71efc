/*
 * Closes the curtain by showing the loader object and playing one animation; opens it by playing
 * another, then resetting the animator and hiding the object.
 */
#include "ui/popups/location_loader_window.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(LocationLoaderWindow, Component);

namespace {

constexpr auto closeAnim = "Close";
constexpr auto openAnim = "Open";
constexpr auto resetAnim = "Reset";

}  // namespace

Task<> LocationLoaderWindow::ActivateAnimation(bool state) {
  if (state) loaderObject->SetActive(true);
  // The wait comes before either animation, so closing and opening each take at least
  // minLoadingTime, 2 seconds by default, plus the animation.
  co_await RealDelay(minLoadingTime);
  co_await PlayTransitionAnimation(state ? closeAnim : openAnim);
  if (state) co_return;
  animator->SetTrigger(resetAnim);
  loaderObject->SetActive(false);
}

Task<> LocationLoaderWindow::PlayTransitionAnimation(std::string trigger) {
  animator->SetTrigger(trigger);
  // A trigger takes effect when the animator next updates, so the length is read only after a
  // frame has passed; read at once, it would be that of the state being left.
  co_await NextFrame();
  co_await EndOfFrame();
  co_await RealDelay(animator->CurrentState().length);
}
