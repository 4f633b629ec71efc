/*
 * Keeps one shared list of enabled subjects, which enabling appends to and disabling or
 * destruction removes from.
 */
#include "ui/widgets/lesson_subject.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"

REGISTER_CLASS(LessonSubject, Component);

namespace {

std::vector<Ref<LessonSubject>> active;
const ResetHook kReset([] { active.clear(); });

}  // namespace

const std::vector<Ref<LessonSubject>>& LessonSubject::Active() { return active; }

void LessonSubject::OnEnabled() {
  // Keeps each subject listed once.
  if (std::ranges::none_of(active, [this](const Ref<LessonSubject>& subject) { return subject == this; }))
    active.emplace_back(this);
}

// Also once dead, when it is still the one listed.
void LessonSubject::Leave() {
  // Does nothing when the subject has already left, so disabling and then destroying it is
  // harmless.
  std::erase_if(active, [this](const Ref<LessonSubject>& subject) { return subject == this; });
}
