/*
 * Maps names such as "Class.Method" to functions, and on a click runs the one named on the nearest
 * fitting component at or above the button. OnCreated subscribes only after the button, method and
 * class are all found, and Invoke relies on that when it uses them unchecked.
 */
#include "engine/ui/click_call.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"

REGISTER_CLASS(ClickCall, Component);

namespace {

std::map<std::string, ClickCall::Method, std::less<>>& Methods() {
  // Built on first use, because registrations run from static initialisers, whose order across
  // source files is not fixed.
  static std::map<std::string, ClickCall::Method, std::less<>> methods;
  return methods;
}

ClickCall::Method MethodNamed(std::string_view name) {
  const auto found = Methods().find(name);
  return found == Methods().end() ? nullptr : found->second;
}

}  // namespace

// False for a name already taken, whose first method stays.
bool ClickCall::Register(std::string name, Method method) { return Methods().emplace(std::move(name), method).second; }

void ClickCall::OnCreated() {
  const auto button = GetComponent<Button>();
  if (!button || !MethodNamed(call) || !ClassInfo::Named(call.substr(0, call.find('.')))) {
    Log::Error("ClickCall on {}: no button, or no method named \"{}\"", Owner()->name, call);
    return;
  }
  button->onClick.Add(this, &ClickCall::Invoke);
}

// The method runs on the nearest component above, this object included, whose class is the one that the call names.
void ClickCall::Invoke() {
  const ClassInfo* target = ClassInfo::Named(call.substr(0, call.find('.')));
  for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      const Component& found = *component;
      const ClassInfo* info = ClassInfo::Of(typeid(found));
      // The registered functions downcast without a check, so this test must come before the call.
      if (info && (info == target || info->IsA(*target->type))) return MethodNamed(call)(*component);
    }
  }
  Log::Error("ClickCall on {}: no {} above it", Owner()->name, target->name);
}
