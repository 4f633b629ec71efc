// Shows above the heroine an item that she lacks, and one that she has just picked up.
#pragma once

#include "engine/motion/tween.h"
#include "presentation/staff/player_follower.h"

class Animator;
class Image;
enum class ItemType : int32_t;

class AssistantThoughtBubble : public PlayerFollower {
 public:
  void OnItemRequestFailed(ItemType type);
  void OnReceivedItem(ItemType type);

 private:
  void OnCreated() override;
  void CancelThought();
  Task<> ThinkOfMissingItem();
  void HideThought();
  void ResetReceivedItem(bool visible);

  float popupHideAfter = 2;
  Ref<Image> requestedItemImage, getItemImage;
  Ref<Animator> animator;
  Ref<SceneObject> rootGetItem;
  Vec2 GetItemStartPos{0, 300}, GetItemEndPos{0, 100};
  FIELDS(popupHideAfter, requestedItemImage, getItemImage, animator, rootGetItem, GetItemStartPos, GetItemEndPos)

  CancellationSource cancellationSource;
  bool shown = false;
  Tween receiving;
};
