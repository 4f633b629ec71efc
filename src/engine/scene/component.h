// Behaviour attached to a scene object, and the routines that run for as long as it is active.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/frame.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

class Component : public Object {
 public:
  // Still readable after destruction.
  Ref<SceneObject> Owner() const { return owner_; }
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return running_; }
  void SetActive(bool active) const { owner_->SetActive(active); }
  void StopAllRoutines() { ++routineGeneration_; }
  CancellationToken DestroyToken() { return CancellationToken::OnDestroy(this); }

  template <class T>
  Ref<T> GetComponent() const {
    return owner_->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
  }

 protected:
  // Once, when the object is first active: inside the clone call, unless it is cloned inactive.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first update.
  virtual void OnStart() {}
  // Each frame while active and enabled. An override does not call these two, which only unsubscribe.
  virtual void OnUpdate() { updates_ = false; }
  virtual void OnLateUpdate() { lateUpdates_ = false; }
  virtual void OnDisabled() {}
  // Only after OnCreated. The fields are still bound.
  virtual void OnDestroyed() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  // Once on a template, children before parents, when its fields are bound: the place for work that clones can share.
  virtual void OnTemplateLoaded() {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Routine;
  friend class TemplateBuilder;

  void Teardown() final;
  void RefreshActivity();
  void NotifyDestroyed();

  Ref<SceneObject> owner_;
  bool enabled = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
  int routineGeneration_ = 0;
  FIELDS(enabled)
};

// A coroutine that can be stopped at any wait, and needs no Detach. As a member of a component it also stops when the
// object is deactivated or destroyed. Stopping it stops the routine that it awaits, and cancels those who await it.
class Routine : public Task<> {
 public:
  class promise_type;

  Routine() = default;
  bool IsRunning() const { return !IsDone() && !state_->stopped; }
  void Stop() const;

 private:
  using Task::Task;

  // The routine that this one awaits, shared by the handles and the coroutine.
  std::shared_ptr<Routine> inner_;
};

class Routine::promise_type : public task_detail::Returns<void> {
 public:
  using Returns::Returns;
  Routine get_return_object();

  template <class T>
  struct Step : Task<T> {
    T await_resume() const {
      promise->ThrowIfStopped();
      return this->Result();
    }
    promise_type* promise;
  };
  template <class T>
  Step<T> await_transform(const Task<T>& task) {
    return {{task}, this};
  }
  Step<void> await_transform(const Routine& routine) {
    *inner_ = routine;
    return {{routine}, this};
  }

 private:
  void ThrowIfStopped() const;

  Component* host_ = nullptr;
  int generation_ = 0;
  std::shared_ptr<Routine> inner_ = std::make_shared<Routine>();
};
