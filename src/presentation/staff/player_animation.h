// Drives the animator of the heroine or an assistant, and puts what the heroine carries in her hands.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Assistant;
struct ItemData;
enum class ItemType : int32_t;
enum class ItemModifyType : int32_t;

class PlayerAnimation : public Component {
 public:
  void OnItemsModified(const ItemData& itemData, ItemModifyType type);
  void PauseGame(bool paused);
  void OnGameEnded(bool levelPassed);

  OptionalRef<SceneObject> comboSpeedBoostEffectRoot;
  Ref<Assistant> assistant;
  // Seconds of unbroken idling before a twitch, drawn at random between the two.
  float idleTwitchMinTimer = 5, idleTwitchMaxTimer = 10;
  // Unless bound, the figure's HandLeft and HandRight.
  OptionalRef<SceneObject> _leftHandObjectHolder, _rightHandObjectHolder;
  FIELDS(comboSpeedBoostEffectRoot, assistant, idleTwitchMinTimer, idleTwitchMaxTimer, _leftHandObjectHolder,
         _rightHandObjectHolder)

 private:
  // What differs between the hands, so that Hold and Release can serve both. The item is the model
  // now hanging from the holder, or null for an empty hand.
  struct Hand {
    const char* holdParameter;
    const char* grabTrigger;
    Ref<SceneObject> holder, item;
  };

  void OnStart() override;
  void OnUpdate() override;
  bool IsAttendingToddler() const;
  bool AdvanceIdleTimer(bool idle);
  // Null when the item's state names neither hand; the change is then ignored.
  Hand* HandOf(const ItemData& itemData);
  void Hold(Hand& hand, ItemType item);
  void Release(Hand& hand);

  Hand left{"ItemLeftHand", "GrabLeft"}, right{"ItemRightHand", "GrabRight"};
  Ref<Animator> animator;
  bool gameEnded = false;
  // The attending state of the previous frame, compared in OnUpdate to catch the moment it
  // changes.
  bool isAttending = false;
  float idleTimer = 0;
  // The idle time to exceed, not a moment on the clock.
  float nextIdleTwitchTime = 0;
};
