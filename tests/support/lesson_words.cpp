/*
 * Measures a lesson's figure and words as they are drawn on the screen, and answers each check
 * with a sentence naming the first thing wrong, or an empty string. A check first gathers the
 * visible parts of the box through DrawnParts, then compares their rectangles with hers in screen
 * coordinates, where y grows upwards. The box's fill stands for the words themselves, while the
 * union of what is drawn tells what they cover. Nothing is kept between calls, so an answer holds
 * only for the frame it was taken in.
 */
#include "support/lesson_words.h"

#include <fmt/format.h>

#include "drive/on_screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace LessonWords {

// Looks only below the open dialog, so the list is empty when there is none.
std::vector<Ref<FigurePortrait>> ShownFigures() {
  std::vector<Ref<FigurePortrait>> figures;
  if (const Ref<SceneObject> dialog = OnScreen::Find("Dialog")) {
    for (const auto& figure : dialog->GetComponentsInChildren<FigurePortrait>()) {
      if (figure->Owner()->ActiveInHierarchy() && figure->IsShowing()) figures.push_back(figure);
    }
  }
  return figures;
}

// Her place frames her for the tallest one, 680 units high, and scales her to its own height.
float FigureScale(const Ref<FigurePortrait>& figure) {
  constexpr float kTallestPlace = 680;
  const Ref<SceneObject> frame = figure->Owner()->Parent();
  // A place 340 units high gives 0.5: a frame scaled to 0.5 there counts as 1, and one scaled to
  // 0.4 as 0.8. A place without height answers 0 rather than dividing by zero.
  const float own = frame->Size().y / kTallestPlace;
  return own > 0 ? frame->LocalScale().y / own : 0;
}

namespace {

struct Drawn {
  Ref<SceneObject> tail, fill;
  std::optional<Rect> all;
};

// Hidden graphics are passed over, so a hidden tail counts as no tail. Whenever the fill is found,
// the union is set too, which is why callers may read it after testing the fill alone.
Drawn DrawnParts(const Ref<SceneObject>& box) {
  Drawn drawn;
  for (const auto& graphic : box->GetComponentsInChildren<Graphic>()) {
    const Ref<SceneObject> part = graphic->Owner();
    if (!ScreenSpace::IsVisible(part)) continue;
    if (part->name == "Tail") drawn.tail = part;
    if (part->name == "Fill") drawn.fill = part;
    const Rect shown = ScreenSpace::RectOf(part);
    drawn.all = drawn.all ? Rect{glm::min(drawn.all->min, shown.min), glm::max(drawn.all->max, shown.max)} : shown;
  }
  return drawn;
}

std::string RectText(const Rect& rect) {
  return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// Whether the box stands above her head or below her feet, all that it draws across the middle of her, and no further
// from her than her width.
bool AboveOrBelow(const Rect& inside, const Rect& all, const Rect& her) {
  // At most one difference is positive, and both are negative when the two overlap in height. With
  // her at 100 to 300 and the box at 340 to 400, the larger of 40 and -300 is 40, near enough if
  // she is at least 40 wide.
  const float gap = std::max(inside.min.y - her.max.y, her.min.y - inside.max.y);
  return all.min.x < her.Center().x && her.Center().x < all.max.x && gap >= 0 && gap <= her.Width();
}

// Whether the tail reaches out of the box on the side where she stands: towards her side of it, level with her, or
// out of its foot above her and out of its top below her, over her.
bool TailTowards(const Ref<SceneObject>& tail, const Rect& inside, const Rect& all, const Rect& her) {
  // The middle of the tail is judged, not its tip: a tail that lies mostly inside the fill does
  // not count as reaching out.
  const Rect reach = ScreenSpace::RectOf(tail);
  if (AboveOrBelow(inside, all, her)) {
    const bool over = reach.Center().x > her.min.x && reach.Center().x < her.max.x;
    return over && (inside.min.y >= her.max.y ? reach.Center().y < inside.min.y : reach.Center().y > inside.max.y);
  }
  const bool herLeft = her.Center().x < inside.Center().x;
  return herLeft ? reach.Center().x < inside.min.x : reach.Center().x > inside.max.x;
}

}  // namespace

std::string TailMissesHer(const Ref<SceneObject>& box, const Rect& her) {
  const Drawn drawn = DrawnParts(box);
  if (!drawn.fill) return "her words show no box";
  const Rect inside = ScreenSpace::RectOf(drawn.fill);
  // The distance sideways, negative where the two overlap in width.
  const float gap = std::max(her.min.x - inside.max.x, inside.min.x - her.max.x);
  // The margin leaves a band that is neither level nor off level. For a figure at 0 to 200 it is
  // 20, so a box whose middle is at 210 is in that band.
  const float middle = inside.Center().y, margin = her.Height() / 10;
  const bool level = middle > her.min.y && middle < her.max.y;
  const bool offLevel = middle < her.min.y - margin || middle > her.max.y + margin;
  // Between these, either may be right.
  const bool beside = (level && gap < her.Width() / 2) || AboveOrBelow(inside, *drawn.all, her);
  // For a figure 100 wide and a level box, a gap below 50 demands a tail and one above 150 forbids
  // it. Between them a missing tail passes, but one that shows must still point at her.
  const bool far = !AboveOrBelow(inside, *drawn.all, her) && (offLevel || gap > her.Width() * 1.5f);
  if (far)
    return drawn.tail ? fmt::format("a tail shows, though her words at {:.0f} to {:.0f} stand far from her",
                                    inside.min.x, inside.max.x)
                      : "";
  if (!drawn.tail) return beside ? "her words beside her show no tail" : "";
  if (TailTowards(drawn.tail, inside, *drawn.all, her)) return "";
  const Rect reach = ScreenSpace::RectOf(drawn.tail);
  return fmt::format("the tail at {:.0f} to {:.0f} does not reach out of the words at {:.0f} to {:.0f} on her {} side",
                     reach.min.x, reach.max.x, inside.min.x, inside.max.x,
                     AboveOrBelow(inside, *drawn.all, her) ? "upper or lower"
                     : her.Center().x < inside.Center().x  ? "left"
                                                           : "right");
}

std::string WordsAwayFromHer(const Ref<SceneObject>& box, const Rect& her) {
  const Drawn drawn = DrawnParts(box);
  if (!drawn.fill || !drawn.all) return "her words show no box";
  const Rect inside = ScreenSpace::RectOf(drawn.fill), all = *drawn.all;
  // The overlap of both rectangles. It has a positive width and height only if they truly cover
  // each other, so edges that just touch pass.
  const Rect meet{glm::max(all.min, her.min), glm::min(all.max, her.max)};
  if (meet.min.x < meet.max.x && meet.min.y < meet.max.y)
    return fmt::format("her words at {} cover her figure at {}", RectText(all), RectText(her));
  const float gap = std::max(her.min.x - inside.max.x, inside.min.x - her.max.x);
  const float middle = inside.Center().y;
  // Stricter than TailMissesHer: no margin in height, and no distance at which the tail may be
  // left out.
  if (!AboveOrBelow(inside, *drawn.all, her) && (middle < her.min.y || middle > her.max.y || gap > her.Width()))
    return fmt::format("her words at {} stand away from her figure at {}", RectText(inside), RectText(her));
  if (!drawn.tail) return fmt::format("her words at {} beside her at {} show no tail", RectText(inside), RectText(her));
  if (!TailTowards(drawn.tail, inside, *drawn.all, her))
    return fmt::format("the tail at {} does not reach out of her words at {} towards her at {}",
                       RectText(ScreenSpace::RectOf(drawn.tail)), RectText(inside), RectText(her));
  return "";
}

std::string SpeaksAlone(const Ref<SceneObject>& box) {
  const Drawn drawn = DrawnParts(box);
  if (!drawn.fill) return "her words show no box";
  if (drawn.tail) return "her words speak alone, and their tail shows";
  const Ref<SceneObject> plate = box->FindDescendant("NamePlate");
  // A missing or hidden plate gives no names, and then none_of holds, so it fails just as a blank
  // plate does.
  const std::vector<std::string> names =
      plate && ScreenSpace::IsVisible(plate) ? OnScreen::TextsOf(plate) : std::vector<std::string>{};
  // A name of nothing but spaces and line breaks counts as no name.
  if (std::ranges::none_of(names,
                           [](const std::string& name) { return name.find_first_not_of(" \n") != std::string::npos; }))
    return "her words speak alone, and no plate shows her name";
  return "";
}

std::string LineShown() {
  const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
  if (!dialog) return {};
  for (const auto& text : dialog->GetComponentsInChildren<Text>()) {
    // Being active is enough here; whether the text is visible on the screen is not asked.
    if (text->Owner()->name == "Line" && text->Owner()->ActiveInHierarchy()) return text->PlainText();
  }
  return {};
}

std::optional<Rect> HintToTap() {
  const Ref<SceneObject> hint = OnScreen::Find("tapToContinue");
  if (!hint || !ScreenSpace::IsVisible(hint)) return std::nullopt;
  std::optional<Rect> around;
  for (const auto& graphic : hint->GetComponentsInChildren<Graphic>()) {
    // Only the part of each graphic that can be seen is joined in, so what is cut off does not
    // widen the result. If nothing is left, there is no rectangle.
    const auto shown = ScreenSpace::VisibleRectOf(graphic->Owner());
    if (!shown) continue;
    around = around ? Rect{glm::min(around->min, shown->min), glm::max(around->max, shown->max)} : *shown;
  }
  return around;
}

}  // namespace LessonWords
