// One kind of part assembling in the item part window: the parts fly into the item's bar, each full bar counts one
// more item and starts again, and what is left fills the bar part of the way.
#pragma once

#include "commerce/currency/currency_type.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class ItemPartCompletedWindow;
class SequentialParticleGuider;
class Text;

class ItemPartAssemble : public Component {
 public:
  static constexpr const char* CountingUp = "Counting_Up";
  static constexpr const char* ExtraAmountReached = "Extra_Amount_Reached";
  static constexpr float kStartPause = 0.1f;
  static constexpr float kItemPause = 1;

  Task<> SetUp(CurrencyType partType, int mapId, int64_t startingParts, int64_t ownedParts, int64_t neededParts);
  Task<> AssembleParts(CancellationToken token);
  void OnParticleSpawn();
  void OnParticleArrive() { allowProgressFill = true; }
  Task<> FillProgressBar(float startingFillAmount, float fillAmount, int64_t startingParts, int64_t unusedPartCount,
                         CancellationToken token);
  Task<> EvaluateTime(float end, std::function<void(float)> action, CancellationToken token);
  void FinalizeItem();

  int64_t itemsToCreate = 0;
  int64_t partsNeeded = 1;
  int64_t partsOwned = 0;
  int64_t startingPartCount = 0;
  bool allowProgressFill = false;

 private:
  // One bar's worth: the parts fly while the bar fills, and the step ends when both have.
  Task<> Step(int64_t parts, float fromFill, float toFill, int64_t startingParts, int64_t unusedParts,
              CancellationToken token);
  void ShowCount(int64_t parts);

  OptionalRef<ItemPartCompletedWindow> itemPartCompletedWindow;
  Ref<SequentialParticleGuider> particleGuider;
  OptionalRef<Animator> animator;
  OptionalRef<Image> progressFill;
  OptionalRef<Image> item;
  Ref<Text> progressCount;
  Ref<Text> itemCount;
  Ref<SceneObject> itemCountContainer;
  float progressSpeed = 0.6f;
  float particleDelay = 0.08f;
  FIELDS(itemPartCompletedWindow, particleGuider, animator, progressFill, item, progressCount, itemCount,
         itemCountContainer, progressSpeed, particleDelay)
};
