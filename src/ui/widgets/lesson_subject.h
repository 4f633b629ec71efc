// Marks what a window or a map shows that the lessons told over it speak of, as the stars of the window before a
// level, the picture of a new spa or the event spa's house: a lesson's speaker and her words leave it in sight, as they
// do what the lesson points at.
#pragma once

#include "engine/scene/component.h"

class LessonSubject : public Component {
 public:
  // The subjects whose objects are active now, in the order they came.
  static const std::vector<Ref<LessonSubject>>& Active();

  FIELDS()

 private:
  void OnEnabled() override;
  void OnDisabled() override { Leave(); }
  void OnDestroyed() override { Leave(); }
  void Leave();
};
