// Applies clips to an object and its descendants, and remembers what they looked like at rest.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/motion/animation_clip.h"
#include "engine/scene/scene_object.h"

// Each frame: Add the playing clips, the strongest last, then Commit.
class Pose {
 public:
  Pose() = default;
  Pose(const Pose&) = delete;
  ~Pose();

  void Add(const Ref<SceneObject>& root, const Ref<AnimationClip>& clip, float time);
  // A property that changed hands fades over `blend` seconds. One that no clip wants goes to rest, unless held.
  void Commit(float seconds, float blend, bool hold);
  // Puts everything back at once.
  void Release();
  // Takes back what it said of where the scales it moves will rest: until the next Commit they stand where they are.
  void ForgetWhereItRests();
  bool IsBlending() const;

  // One property of an object or a component, seen as four numbers.
  struct Property {
    Ref<Object> owner;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    bool blends = true;
  };

 private:
  struct Channel {
    Property property;
    Ref<SceneObject> object;
    std::string name;
    Vec4 rest{0}, shown{0}, wanted{0}, blendStart{0};
    // Where the clip that wants it comes to rest, and whether it is on its way there still, growing to the largest it
    // shows it at, or back from it as it goes.
    Vec4 settles{0};
    bool growsToWhereItSettles = false;
    glm::bvec4 parts{false};  // Those that clips have touched; the others stay the code's.
    float blendTime = 0, blendLength = 0;
    const AnimationClip* driver = nullptr;
    const AnimationClip* nextDriver = nullptr;
    bool taken = false;

    void Want(const AnimationTrack& track, float time);
    static std::optional<Vec4> WhereItRests(const AnimationTrack& track, const std::function<Vec4(Vec4)>& played);
    void StartBlend(float length);
    void Show(Vec4 value);
    // A scale on its way to where a clip that ends leaves it, the largest that the clip shows it at, is noted, so that
    // what it draws is rasterised at the size that it will rest at: a window that grows in as it opens, not one that
    // swells for a moment or shrinks away as it closes.
    void NoteWhereItRests(const AnimationClip* driver, const void* pose) const;
  };

  Channel* Bind(const Ref<SceneObject>& root, const AnimationTrack& track);

  std::deque<Channel> channels_;
  // For each clip played, a channel for each of its tracks; null without a target. An animator plays a handful of
  // clips, so a walk of a short list, done for each clip in every frame, is quicker than a hash table.
  std::vector<std::pair<Ref<AnimationClip>, std::vector<Channel*>>> bindings_;
};
