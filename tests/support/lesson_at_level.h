// The lessons that the tests name in their tables: each at the level where a player meets it, with what opens the
// window that it is told over from the lobby at rest, and the step of it that shows her first line.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "app/g.h"
#include "data/db/db_service.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/tutorials/tutorial_actions.h"

struct LessonAtLevel {
  const char* lesson;
  int level;
  const char* open;  // the driver's commands from the lobby at rest until the window stands open and still
};

// The ordinary lesson of that name.
inline const Ref<TutorialActions>& LessonNamed(std::string_view name) {
  const auto& all = G::dbService->tutorialActions;
  const auto record = std::ranges::find_if(all, [&](const auto& r) { return r && r->tutorial == name; });
  if (record == all.end()) throw std::runtime_error(fmt::format("no lesson is called {}", name));
  return *record;
}

// The step that shows the lesson's first line.
inline int FirstLineStep(const TutorialActions& lesson) {
  const auto& steps = lesson.events;
  const auto line = std::ranges::find_if(steps, [](const auto& step) { return bool(step.template As<DialogEvent>()); });
  return static_cast<int>(line - steps.begin());
}
