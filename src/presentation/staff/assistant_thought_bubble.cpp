#include "presentation/staff/assistant_thought_bubble.h"

#include "engine/core/not_built.h"

void AssistantThoughtBubble::OnItemRequestFailed(ItemType type) { NOT_BUILT(); }

void AssistantThoughtBubble::OnReceivedItem(ItemType type) { NOT_BUILT(); }

void AssistantThoughtBubble::OnCreated() { NOT_BUILT(); }

void AssistantThoughtBubble::CancelThought() { NOT_BUILT(); }

Task<> AssistantThoughtBubble::ThinkOfMissingItem() {
  NOT_BUILT();
  return {};
}

void AssistantThoughtBubble::HideThought() { NOT_BUILT(); }

void AssistantThoughtBubble::ResetReceivedItem(bool visible) { NOT_BUILT(); }
