/*
 * Starts a clip and suspends the caller for the clip's length, timing the wait by that length
 * rather than by asking the player whether it has finished.
 */
#include "framework/util/generic_animations.h"

#include "engine/motion/animation_player.h"

// The arguments are taken by value because the coroutine can outlive the call, and references to a
// caller's temporaries would dangle across the wait.
Task<> GenericAnimations::PlayAnimation(Ref<AnimationPlayer> animation, std::string animClipName,
                                        CancellationToken token) {
  const Ref<AnimationClip> clip = animation && !animClipName.empty() ? animation->GetClip(animClipName) : nullptr;
  if (!clip) co_return;
  animation->Play(animClipName);
  co_await Delay(clip->length, token);
}
