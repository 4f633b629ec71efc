#include "ui/widgets/lesson_subject.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(LessonSubject, Component);
