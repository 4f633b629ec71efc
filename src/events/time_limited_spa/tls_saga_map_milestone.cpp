/*
 * Replays the pop-in on each enabling: pieces start at zero scale and wait 0.2 seconds per place
 * in the list, so the fourth begins after 0.6 seconds.
 */
#include "events/time_limited_spa/tls_saga_map_milestone.h"

#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"

REGISTER_CLASS(TLSSagaMapMilestone, Component);

void TLSSagaMapMilestone::OnEnabled() {
  for (size_t i = 0; i < objects.size(); ++i) {
    const Ref<SceneObject>& piece = objects[i];
    // An empty slot is skipped but still takes up its delay.
    if (!piece) continue;
    piece->SetLocalScale(Vec3(0));
    Tweens::NewSequence(piece)
        .AppendInterval(kStagger * static_cast<float>(i))
        .Append(Tweens::Scale(piece, PUNCH_SCALE, kGrow))
        .Append(Tweens::Scale(piece, Vec3(1), kSettle));
  }
}

// A decoration switched off mid-way stands finished the next time.
void TLSSagaMapMilestone::OnDisabled() {
  for (const Ref<SceneObject>& piece : objects) {
    if (piece) Tweens::Kill(piece, true);
  }
}
