/*
 * Runs two independent displays above the heroine: a timed thought of an item she lacks, and a
 * short animation of one she received. A failed request cancels the running thought and starts a
 * new one, while a received item ends the thought before its own sequence starts. The shown flag
 * keeps the Show and Hide triggers in strict alternation.
 */
#include "presentation/staff/assistant_thought_bubble.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "presentation/level_lookups.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/item_type.h"

REGISTER_CLASS(AssistantThoughtBubble, PlayerFollower);

void AssistantThoughtBubble::OnCreated() { ResetReceivedItem(false); }

// Swapping in a fresh source before cancelling means the next thought gets a token that is not
// already cancelled.
void AssistantThoughtBubble::CancelThought() { std::exchange(cancellationSource, {}).Cancel(); }

void AssistantThoughtBubble::OnItemRequestFailed(ItemType type) {
  if (type == ItemType::None) return;
  CancelThought();
  // Hidden rather than left up: the thought cancelled here no longer would, and the bubble would stay up for good.
  if (G::inventoryService->IsItemBeingMade(type)) return HideThought();
  ShowSprite(requestedItemImage, ItemSprite(type));
  Detach(ThinkOfMissingItem());
}

Task<> AssistantThoughtBubble::ThinkOfMissingItem() {
  // A repeated request finds the bubble already shown, so it changes the sprite and restarts the
  // wait without a second Show.
  if (!std::exchange(shown, true)) animator->SetTrigger("Show");
  // A cancelled wait does not reach HideThought, so whoever cancels must either hide the bubble or
  // start another thought.
  co_await Delay(popupHideAfter, CancellationToken::Either(cancellationSource.Token(), DestroyToken()));
  HideThought();
}

void AssistantThoughtBubble::HideThought() {
  if (std::exchange(shown, false)) animator->SetTrigger("Hide");
}

void AssistantThoughtBubble::OnReceivedItem(ItemType type) {
  constexpr Vec3 PunchScale(0.1f);
  constexpr float kPunch = 0.2f, kHold = 0.3f, kExit = 0.3f;
  if (type == ItemType::None) return;
  CancelThought();
  HideThought();
  ShowSprite(getItemImage, ItemSprite(type));

  receiving.Kill();
  // The killed sequence may have stopped half shrunk or half moved, so scale and position are
  // restored before the new one starts.
  ResetReceivedItem(true);
  receiving = Tweens::NewSequence(this)
                  .Append(Tweens::PunchScale(rootGetItem, PunchScale, kPunch, 2, 1))
                  .AppendInterval(kHold)
                  .Append(Tweens::AnchorMove(rootGetItem, GetItemEndPos, kExit).SetEase(Ease::InBack))
                  .Join(Tweens::Scale(rootGetItem, 0.0f, kExit).SetEase(Ease::InBack))
                  .OnComplete([this] { ResetReceivedItem(false); });
}

void AssistantThoughtBubble::ResetReceivedItem(bool visible) {
  rootGetItem->SetActive(visible);
  rootGetItem->SetLocalScale(Vec3(1));
  rootGetItem->SetAnchoredPosition(GetItemStartPos);
}
