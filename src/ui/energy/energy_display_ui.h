// The small widget that shows the player's lives: their number, the time to the next one or to the end of
// unlimited lives, and whether more can be had now.
#pragma once

#include "engine/scene/component.h"

class Animator;
struct BranchToCome;
class Text;

class EnergyDisplayUI : public Component {
 public:
  struct Data {
    int64_t Energy = 0;
    int64_t MaxEnergy = 0;
    DateTime RefillTime;
    DateTime InfiniteEnergy;
  };
  enum class EnergyState { None, Full, Partial, Infinite };

  void SetUp(const Data& data);
  // One of the triggers "Decrease", "Increase" and "InfiniteEnergy".
  void PlayAnimation(const std::string& trigger);
  EnergyState State() const { return state; }
  // The widget as it shows unlimited lives that end then, for what it draws to be made ahead of them: their look, and
  // its countdown over its first seconds, in which it reads every digit.
  BranchToCome AsUnlimitedUntil(DateTime end) const;

  Ref<class CustomButton> infoButton;

 protected:
  void OnUpdate() override;

 private:
  Task<> SetInfiniteLookNextFrame();

  OptionalRef<Text> countText;
  OptionalRef<Text> timerText;
  OptionalRef<SceneObject> addButton;
  OptionalRef<SceneObject> emptyLook;
  OptionalRef<SceneObject> fullLook;
  OptionalRef<SceneObject> infiniteLook;
  OptionalRef<Animator> animator;
  FIELDS(infoButton, countText, timerText, addButton, emptyLook, fullLook, infiniteLook, animator)

  EnergyState state = EnergyState::Full;
  DateTime refillTime;
  DateTime infiniteEnd;
  TimeSpan lastRemaining;
};
