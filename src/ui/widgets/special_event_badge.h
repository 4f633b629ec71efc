// The base of the lobby badges of special events, and the record that describes one to load.
#pragma once

#include "ui/hub/hud_view.h"

struct ISpecialEventBadgeData {
  virtual ~ISpecialEventBadgeData() = default;
};

class ISpecialEventBadge {
 public:
  virtual Task<> SetUp(std::shared_ptr<ISpecialEventBadgeData> data) = 0;
  virtual void TrySetSceneObjectActive(bool active) = 0;
  virtual void SetClickAction(std::function<void()> clickAction) = 0;
  virtual int32_t GetEventType() const = 0;
  virtual Ref<SceneObject> MySceneObject() const = 0;

 protected:
  ~ISpecialEventBadge() = default;
};

template <class T>
struct SpecialEventBadgeInfo {
  int32_t EventType = 0;  // One of SpecialEventTypes, or 0 for none.
  std::string Address;    // The badge's template in the "prefab" bundle.
  std::function<void()> ClickAction;
  std::shared_ptr<T> Data;
};

// A badge registers with HUDView as its base: REGISTER_CLASS(SpaPassBadge, HUDView);
template <std::derived_from<ISpecialEventBadgeData> T>
class SpecialEventBadge : public HUDView, public ISpecialEventBadge {
 public:
  // Missing data is passed on as missing; data of another kind fails the task.
  Task<> SetUp(std::shared_ptr<ISpecialEventBadgeData> data) final {
    const auto typed = std::dynamic_pointer_cast<T>(data);
    if (data && !typed) throw std::bad_cast();
    co_await SetUp(typed);
  }
  void TrySetSceneObjectActive(bool active) override {}
  void SetClickAction(std::function<void()> clickAction) override {}
  int32_t GetEventType() const override { return 0; }
  Ref<SceneObject> MySceneObject() const override { return Owner(); }
  virtual Task<> SetUp(std::shared_ptr<T> data) { return {}; }
};

// The kind of special event and the template of its badge, for a panel that loads a plain badge.
struct SpecialEventBasicBadgeData : ISpecialEventBadgeData {
  int32_t Type = 0;
  std::string Address;
};
