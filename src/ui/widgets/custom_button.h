// The game's button: a press animation, a click sound, and a filter with which a flow lets only one named button react.
#pragma once

#include "engine/ui/button.h"

class AnimationPlayer;
class Animator;
class Text;

class CustomButton : public Button {
 public:
  static constexpr const char* ButtonHoldAnim = "Hold";
  static constexpr const char* ButtonPressAnim = "ButtonPress";
  using ClickFilter = std::function<bool(const std::string& buttonName)>;

  std::string ButtonSound = "default_click";  // Silent when empty.
  OptionalRef<Text> txt;
  bool isDisabled = false;  // Unlike `interactable`, leaves the look alone.

  static void SetCanClick(ClickFilter predicate);
  // An empty name leaves the present filter in place.
  static void SetCanClickEquals(const std::string& other);
  static void RemoveCanClick();

  void SetEnable(bool flag) { isDisabled = !flag; }
  // For a button whose face changes: the press then dips the face that shows.
  void SetAnimator(OptionalRef<Animator> animator) { _animator = std::move(animator); }
  const std::string& GetButtonName() const { return _buttonName; }
  void SetButtonName(std::string newName) { _buttonName = std::move(newName); }

  void OnPointerDown(PointerEvent& eventData) override;
  void OnPointerUp(PointerEvent& eventData) override;
  void OnPointerClick(PointerEvent& eventData) override;

 protected:
  void OnDisabled() override;

 private:
  void AnimateOnPointerDown();
  void AnimateOnPointerUp();
  void SetHeld(bool held);

  std::string _buttonName;
  std::string _customAnim;
  std::string _holdAnimName;
  OptionalRef<AnimationPlayer> _buttonAnimation;
  OptionalRef<Animator> _animator;
  bool _ignoreBlocking = false;
  FIELDS(ButtonSound, txt, _buttonName, _customAnim, _holdAnimName, _buttonAnimation, _animator, _ignoreBlocking,
         isDisabled)
};
