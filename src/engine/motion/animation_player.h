// Plays one of its clips by name, for motion that needs no state machine.
#pragma once

#include <functional>

#include "engine/motion/animation_clip.h"
#include "engine/scene/component.h"

class Pose;

// A clip that has ended leaves its last pose.
class AnimationPlayer : public Component {
 public:
  AnimationPlayer();
  ~AnimationPlayer() override;

  OptionalRef<AnimationClip> clip;  // The default one.
  std::vector<Ref<AnimationClip>> clips;
  bool playAutomatically = true;  // Plays the default clip whenever it is enabled.
  float speed = 1;
  bool realTime = false;
  FIELDS(clip, clips, playAutomatically, speed, realTime)

  // The default clip for an empty name; null for an unknown one.
  Ref<AnimationClip> GetClip(std::string_view name) const;
  // From the start. False for an unknown name.
  bool Play(std::string_view name = {});
  Task<> PlayToEnd(std::string name = {});
  void Stop();
  bool IsPlaying(std::string_view name = {}) const;  // Any clip, for an empty name.
  float Time() const { return time_; }
  void SetTime(float seconds);
  void Advance(float seconds);
  // The clip that it plays, if any.
  Ref<AnimationClip> Playing() const { return playing_ ? current_ : nullptr; }
  // Whether the clip that it plays goes round and round, moving something.
  bool Loops() const { return playing_ && current_ && current_->LoopsRound(); }
  // Poses its object as the clip that it plays plays from its start, so many moments a second once round, hands each
  // moment to `seen`, and then stands where it stood again: where what it moves reaches as it plays. No event is sent.
  void Rehearse(int momentsASecond, const std::function<void()>& seen);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ApplyPose();

  Ref<AnimationClip> current_;
  float time_ = 0;
  bool playing_ = false;
  bool fresh_ = false;
  std::unique_ptr<Pose> pose_;
};
