// The base of the screens and popups that UIManager shows. The manager runs each operation to its end.
#pragma once

#include <any>

#include "engine/scene/component.h"
#include "framework/copy/copy_manager.h"
#include "framework/lang_support.h"

class Animator;
class Text;
class ZoqUI;

struct StateChangePayload {
  // Nothing unless the first value is of that type.
  template <class T>
  std::optional<T> First() const {
    const T* first = vals.empty() ? nullptr : std::any_cast<T>(&vals.front());
    return first ? std::optional(*first) : std::nullopt;
  }

  std::vector<std::any> vals;
  bool allowPopupStacking = false;  // A popup that may be shown over the present one, which then stays.
};

struct CopyAdapter {
  Ref<Text> text;
  CopyEnum copyEnum{};
  FIELDS(text, copyEnum)
};

struct UIHandle {
  std::string stateName;
  OptionalRef<ZoqUI> script;
};

class ZoqUI : public Component {
 public:
  virtual void Init() {}
  virtual Task<> Enter(StateChangePayload payload) { return NextFrame(); }
  virtual Task<> Exit() { return NextFrame(); }
  // When the popup that was stacked over it has gone.
  virtual Task<> RegainFocus() { return NextFrame(); }
  virtual Task<> Next() { return NextFrame(); }

  void DefaultAnimState();
  // Throws for any state but the two that DefaultAnimState names.
  bool IsAnimatorState(const std::string& name) const;
  Task<> WaitUntilState(std::string state);
  void GatherTextMeshPro();

  UIHandle handle;
  bool enableLoadUnload = false;  // Its atlas, in the bundle of the same name, is loaded only while it shows.
  std::string assetName;
  std::vector<CopyAdapter> copyList;
  LangSupport language{};

 protected:
  void OnDestroyed() override { handle = {}; }

  OptionalRef<Animator> anim;
  std::string STATE_ACTIVE, STATE_INACTIVE;
  FIELDS(anim, enableLoadUnload, assetName, copyList, language)
};
