/*
 * Carries a component through its life and lets its routines be stopped. RefreshActivity compares
 * what should run with what does, and makes the matching callbacks; teardown undoes them in
 * reverse. A routine learns that it was stopped when it resumes from a wait.
 */
#include "engine/scene/component.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"

REGISTER_CLASS(Component, Object);

void Component::SetEnabled(bool value) {
  // Without an owner only the flag is stored.
  if (std::exchange(enabled, value) == value || !owner_) return;
  owner_->NoteChange();
  RefreshActivity();
}

void Component::RefreshActivity() {
  if (!IsAlive()) return;
  const Ref<Component> keep = this;
  if (!owner_->ActiveInHierarchy()) {
    // Only an inactive object stops the routines; disabling just the component leaves them
    // running.
    StopAllRoutines();
  } else if (!std::exchange(created_, true)) {
    Guarded([this] { OnCreated(); });
  }

  // Worked out after OnCreated, which may itself disable, deactivate or destroy the component.
  const bool shouldRun = IsAlive() && enabled && owner_->ActiveInHierarchy();
  // Stored before the callback, so a nested refresh sees the new state and does not repeat it.
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (shouldRun) Scene::Schedule(this);
  Guarded([this, shouldRun] { shouldRun ? OnEnabled() : OnDisabled(); });
}

void Component::NotifyDestroyed() {
  // Clearing each flag as it is read makes a second call do nothing, as when Scene::DestroyAll has
  // already notified the component.
  if (std::exchange(running_, false)) Guarded([this] { OnDisabled(); });
  if (std::exchange(created_, false)) Guarded([this] { OnDestroyed(); });
}

void Component::Teardown() {
  NotifyDestroyed();
  StopAllRoutines();
  if (owner_ && std::erase(owner_->components_, this)) owner_->ComponentsChanged();
}

void Routine::Stop() const {
  if (!IsRunning()) return;
  state_->stopped = true;
  inner_->Stop();
}

Routine Routine::promise_type::get_return_object() {
  auto state = std::make_shared<Routine::State>();
  handle_ = std::coroutine_handle<promise_type>::from_promise(*this);
  state_ = state;
  host_ = dynamic_cast<Component*>(self_.Identity());
  if (host_) generation_ = host_->routineGeneration_;

  Routine routine(std::move(state));
  routine.inner_ = inner_;
  return routine;
}

void Routine::promise_type::ThrowIfStopped() const {
  // StopAllRoutines raises the host's generation: a routine begun at 3 is cancelled on its next
  // resume once the host is at 4.
  if (state_->stopped || (host_ && (!host_->IsAlive() || host_->routineGeneration_ != generation_))) throw Cancelled();
}
