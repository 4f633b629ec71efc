// Marks what a window shows that the lessons told over it speak of, as the stars of the window before a level or the
// picture of a new spa: a lesson's speaker and her words leave it in sight, as they do what the lesson points at.
#pragma once

#include "engine/scene/component.h"

class LessonSubject : public Component {
 public:
  FIELDS()
};
