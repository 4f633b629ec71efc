// Key frames for the properties of an object and its descendants. docs/motion.md gives the format.
#pragma once

#include <functional>

#include "engine/content/asset.h"
#include "engine/motion/ease.h"

struct AnimationTrack {
  struct Key {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::Linear;  // Of the way to this key.
  };

  std::string path;
  std::string property;
  std::string keys;
  Ease ease = Ease::Linear;
  bool relative = false;
  FIELDS(path, property, keys, ease, relative)

  // Fills the members below; throws on a mistake.
  void Parse();
  Vec4 Sample(float time) const;

  std::vector<Key> frames;
  std::string target;  // The property without its part.
  int part = -1;       // Which of its numbers; all when negative.
};

struct AnimationEvent {
  float time = 0;
  std::string name;
  std::string argument;
  FIELDS(time, name, argument)
};

// Components beside an Animator or an AnimationPlayer implement this to hear its clips' events.
class IAnimationEventReceiver {
 public:
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

 protected:
  ~IAnimationEventReceiver() = default;
};

class SceneObject;

// Hands `at` the moments of so many seconds, so many a second, both ends among them: a rehearsal's walk of a clip.
void WalkTheMoments(float seconds, int momentsASecond, const std::function<void(float)>& at);

class AnimationClip : public Asset {
 public:
  float length = 0;  // Seconds; the last key or event, unless given.
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  FIELDS(length, loop, tracks, events)

  void OnLoaded() override;
  // Where in the clip a playback is after that many seconds.
  float Wrap(float elapsed) const;
  // Whether it plays round and round, moving something: what it moves comes back to each place again and again.
  bool LoopsRound() const { return loop && length > 0 && !tracks.empty(); }
  // Sends the events after `from` and up to `to`, both in seconds since the playback began.
  void SendEvents(const SceneObject& receivers, float from, float to) const;
};
