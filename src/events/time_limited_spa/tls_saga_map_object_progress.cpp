/*
 * Picks the entry for a milestone from the ordered list and switches on its object.
 */
#include "events/time_limited_spa/tls_saga_map_object_progress.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(TLSSagaMapObjectProgress, Component);

void TLSSagaMapObjectProgress::SetVisualProgression(int milestoneIndex) {
  if (visualProgress.empty()) return;
  const auto past = std::ranges::find_if(visualProgress, [milestoneIndex](const SagaMapObjectVisualProgression& entry) {
    return entry.milestoneIndex > milestoneIndex;
  });
  // With entries at 2, 5 and 9, milestone 6 gives 5, milestone 1 gives 2 and milestone 12 gives 9.
  const auto& reached = past == visualProgress.begin() ? visualProgress.front() : *std::prev(past);
  if (reached.visualObject) reached.visualObject->SetActive(true);
}
