// Where a lesson's speaker, her words and the hint to tap stand, frame by frame: what the screen shows that they keep
// clear of is read off the scene as rectangles, the placement works out their places over those, and they are moved
// there for the frame, their tail turned towards her, and put back at the start of the next.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

class DialogUIPositionData;

class LessonStaging {
 public:
  LessonStaging();
  ~LessonStaging();
  LessonStaging(const LessonStaging&) = delete;
  LessonStaging& operator=(const LessonStaging&) = delete;

  // Lays out the words of a box in every shape that their staging may give them, and gives the box back its width:
  // a line laid out so ahead finds the layouts of its first frame made.
  static void LayOutEveryShape(const Ref<SceneObject>& box);

  // Each speaker's place of the dialog box, the container of the box of the place without a speaker, and the hint.
  void Stage(const std::vector<DialogUIPositionData>& slots, const Ref<SceneObject>& container,
             const Ref<SceneObject>& hint);
  // Places nothing, in a frame that nobody sees: her words' shapes are measured as they come, and where they, the hint
  // and the speakers were placed before is forgotten, as the screen that they kept clear of is gone by the next frame
  // that shows.
  void LeaveUnplaced(const std::vector<DialogUIPositionData>& slots);
  // Whether the last frame staged placed the speakers and their words.
  bool HasPlaced() const { return placed_; }
  // Stages a box shown as a line's first frame will show it, on a staging of its own, puts it back, and keeps the
  // places that its searches found for that frame to take where it asks the very same.
  static void Rehearse(const std::vector<DialogUIPositionData>& slots, const Ref<SceneObject>& container,
                       const Ref<SceneObject>& hint);
  // Where each box's words and their speaker would stand in this frame had nothing been kept from the frames before, as
  // a search over what the screen shows now places them, or none where they do not show: what this staging moved is
  // put back for that staging, and moved again as it was once it is done.
  struct Afresh {
    std::optional<Rect> words, speaker;
  };
  std::vector<Afresh> StagedAfresh(const std::vector<DialogUIPositionData>& slots, const Ref<SceneObject>& container,
                                   const Ref<SceneObject>& hint);

 private:
  // Puts back what this frame moved, where nothing else placed it since.
  void PutBack();
  void TurnTheTailTowards(const Ref<SceneObject>& box, const Rect& her);
  void HideTheTail(const Ref<SceneObject>& box);
  // Moves an object by that much on the screen, scales it about its pivot and turns it that many degrees from upright
  // in its parent, until the next frame puts it back.
  void MoveForThisFrame(const Ref<SceneObject>& object, Vec2 onScreen, Vec3 scale = Vec3(1),
                        std::optional<float> turn = std::nullopt);

  // What stands out of its place for this frame, to keep clear of what the lesson points at and of the lobby's
  // controls: by how much it moved, in its parent's space, how much smaller it is drawn, whether it is hidden, and
  // where it stood from its anchors and at what size before, so that a new size of the screen takes it back too.
  struct Moved {
    Ref<SceneObject> object;
    Vec3 by{};
    Vec3 scale{1};
    bool hidden = false;
    Vec3 position{};
    Vec3 size{1};
    // How it was turned, and how it was turned to, where it was.
    std::optional<Quat> rotation;
    Quat turned{1, 0, 0, 0};
  };
  std::vector<Moved> moved_;
  // Moves again what was moved so and has been put back.
  void MoveAgain(const std::vector<Moved>& moved);
  // Where the lesson's words were last placed, with what that was worked out from, and their shapes.
  struct Memo;
  std::unique_ptr<Memo> memo_;
  bool placed_ = false;
};
