#include "support/lesson_words.h"

#include <fmt/format.h>

#include "drive/on_screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"

namespace LessonWords {

std::vector<Ref<FigurePortrait>> ShownFigures() {
  std::vector<Ref<FigurePortrait>> figures;
  if (const Ref<SceneObject> dialog = OnScreen::Find("Dialog")) {
    for (const auto& figure : dialog->GetComponentsInChildren<FigurePortrait>()) {
      if (figure->Owner()->ActiveInHierarchy() && figure->IsShowing()) figures.push_back(figure);
    }
  }
  return figures;
}

std::string TailMissesHer(const Ref<SceneObject>& box, const Rect& her) {
  Ref<SceneObject> tail, fill;
  for (const auto& graphic : box->GetComponentsInChildren<Graphic>()) {
    const Ref<SceneObject> drawn = graphic->Owner();
    if (!ScreenSpace::IsVisible(drawn)) continue;
    if (drawn->name == "Tail") tail = drawn;
    if (drawn->name == "Fill") fill = drawn;
  }
  if (!fill) return "her words show no box";
  const Rect inside = ScreenSpace::RectOf(fill);
  const float gap = std::max(her.min.x - inside.max.x, inside.min.x - her.max.x);
  const float middle = inside.Center().y, margin = her.Height() / 10;
  const bool level = middle > her.min.y && middle < her.max.y;
  const bool offLevel = middle < her.min.y - margin || middle > her.max.y + margin;
  // Between these, either may be right.
  const bool beside = level && gap < her.Width() / 2, far = offLevel || gap > her.Width() * 1.5f;
  if (far)
    return tail ? fmt::format("a tail shows, though her words at {:.0f} to {:.0f} stand far from her", inside.min.x,
                              inside.max.x)
                : "";
  if (!tail) return beside ? "her words beside her show no tail" : "";
  const Rect reach = ScreenSpace::RectOf(tail);
  const bool herLeft = her.Center().x < inside.Center().x;
  const bool out = herLeft ? reach.Center().x < inside.min.x : reach.Center().x > inside.max.x;
  if (out) return "";
  return fmt::format("the tail at {:.0f} to {:.0f} does not reach out of the words at {:.0f} to {:.0f} on her {} side",
                     reach.min.x, reach.max.x, inside.min.x, inside.max.x, herLeft ? "left" : "right");
}

std::optional<Rect> HintToTap() {
  const Ref<SceneObject> hint = OnScreen::Find("tapToContinue");
  if (!hint || !ScreenSpace::IsVisible(hint)) return std::nullopt;
  std::optional<Rect> around;
  for (const auto& graphic : hint->GetComponentsInChildren<Graphic>()) {
    const auto shown = ScreenSpace::VisibleRectOf(graphic->Owner());
    if (!shown) continue;
    around = around ? Rect{glm::min(around->min, shown->min), glm::max(around->max, shown->max)} : *shown;
  }
  return around;
}

}  // namespace LessonWords
