/*
 * Scores each candidate place of a popup by the area that is off the screen or over something
 * readable, and takes the lowest score.
 */
#include "presentation/clear_placement.h"

#include "engine/graphics/screen.h"
#include "engine/ui/screen_space.h"

namespace ClearPlacement {

namespace {

void Extend(const Ref<SceneObject>& object, std::optional<Rect>& all) {
  // An inactive object ends its whole branch.
  if (!object->ActiveInHierarchy()) return;
  if (const auto rect = ScreenSpace::VisibleRectOf(object); rect && rect->Width() > 0 && rect->Height() > 0)
    all = all ? Rect{glm::min(all->min, rect->min), glm::max(all->max, rect->max)} : *rect;
  // Children are visited even when the object itself draws nothing.
  for (const auto& child : object->Children()) Extend(child, all);
}

float Overlap(const Rect& a, const Rect& b) {
  const Vec2 size = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

}  // namespace

std::optional<Rect> VisibleExtentOf(const Ref<SceneObject>& object) {
  std::optional<Rect> all;
  if (object) Extend(object, all);
  return all;
}

float CoveredArea(const Rect& rect, const std::vector<Rect>& readable) {
  const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
  // Cut off by the screen's edge counts as much as covering a timer.
  float covered = rect.Width() * rect.Height() - Overlap(rect, screen);
  // A 100 by 50 popup with 20 pixels past the right edge scores 5000 - 4000 = 1000; covering 10 by
  // 10 of a timer makes it 1100.
  for (const auto& other : readable) covered += Overlap(rect, other);
  return covered;
}

Vec2 BestShift(const Rect& popup, float unit, const std::vector<Vec2>& shifts, const std::vector<Rect>& readable) {
  Vec2 best{0};
  float least = std::numeric_limits<float>::infinity();
  for (const Vec2& shift : shifts) {
    const Rect moved{popup.min + shift * unit, popup.max + shift * unit};
    const float covered = CoveredArea(moved, readable);
    // The shift is returned in canvas units, unscaled.
    if (covered <= 0) return shift;
    // The strict comparison keeps the earlier of two equal shifts; an empty list gives no shift.
    if (covered < least) least = covered, best = shift;
  }
  return best;
}

}  // namespace ClearPlacement
