// Plays a named clip and lets the caller wait it out.
#pragma once

#include "engine/core/task.h"

class AnimationPlayer;

namespace GenericAnimations {

inline const std::string GENERIC_CLOSE = "General_Popup-Close";

// Ends after the clip's length, or at once when there is no such player or clip.
Task<> PlayAnimation(Ref<AnimationPlayer> animation, std::string animClipName, CancellationToken token = {});
inline Task<> ClosePopupAnimation(Ref<AnimationPlayer> animation) { return PlayAnimation(animation, GENERIC_CLOSE); }

}  // namespace GenericAnimations
