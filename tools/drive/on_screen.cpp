/*
 * Answers queries about the screen by walking the scene's live object tree afresh on each call,
 * keeping nothing between calls. Lookups and listings share one walk that takes active objects
 * with a visible rectangle, in tree order. A second test, based on raycasts through the event
 * system, then tells what a finger would hit from what is merely drawn, and picks among matches or
 * drops those that nothing reaches. Results hold for the current frame only, so callers waiting on
 * a moving screen ask again.
 */
#include "drive/on_screen.h"

#include "engine/input/event_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace OnScreen {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

// Appends matches parent first, then children in order, which is the order that "#n" counts in. An
// inactive object ends the walk for its whole subtree.
void Collect(const Objects& objects, const std::function<bool(const Ref<SceneObject>&)>& wanted, Objects& found) {
  for (const auto& object : objects) {
    if (!object->ActiveInHierarchy()) continue;
    if (wanted(object) && RectOf(object)) found.push_back(object);
    Collect(object->Children(), wanted, found);
  }
}

bool MatchesPath(const Ref<SceneObject>& object, std::span<const std::string> names) {
  if (object->name != names.back()) return false;
  names = names.first(names.size() - 1);
  // Climbs from the object and uses up the names from the right, skipping ancestors that do not
  // match. With "Settings/closeButton", a closeButton under Panel under Settings passes: Panel is
  // skipped and Settings empties the list. Taking the nearest match leaves the most ancestors for
  // the names still to find.
  for (auto above = object->Parent(); above && !names.empty(); above = above->Parent()) {
    if (above->name == names.back()) names = names.first(names.size() - 1);
  }
  return names.empty();
}

std::string OwnText(const Ref<SceneObject>& object) {
  const auto label = object->GetComponent<Text>();
  return label && label->Enabled() ? label->PlainText() : "";
}

// A label is reached through the button around it, so a hit on a near relative counts.
bool Reaches(const Ref<SceneObject>& object, Vec2 point) {
  const auto hits = EventSystem::RaycastAll(point);
  // Where the raycast hits nothing, nothing covers the point, so plain labels and pictures count
  // as reached too.
  if (hits.empty()) return true;
  const auto handler = EventSystem::FindHandler<IPointerClickHandler>(hits[0].object);
  return hits[0].object->IsChildOf(object) || object->IsChildOf(hits[0].object) ||
         (handler && object->IsChildOf(handler));
}

// Needs an object that has a rectangle, as those from Collect do, since the result is dereferenced
// unchecked.
bool IsUncovered(const Ref<SceneObject>& object) { return Reaches(object, RectOf(object)->Center()); }

// Points across an object, a grid of them, besides its middle.
constexpr int kGridSteps = 5;

bool IsTouchable(const Ref<SceneObject>& object) {
  return object->GetComponent<IPointerClickHandler>() || object->GetComponent<IDragHandler>();
}

// Only what says something: labels, controls, and the groups that lead to them.
std::string DescribeTree(const Objects& objects, int depth) {
  std::string lines;
  for (const auto& object : objects) {
    if (!object->ActiveInHierarchy()) continue;
    const std::string text = ScreenSpace::IsVisible(object) ? OwnText(object) : "";
    const bool touchable = IsTouchable(object) && RectOf(object);
    const std::string inside = DescribeTree(object->Children(), depth + 1);
    // The children are described first, because a silent group is kept only if something inside it
    // speaks.
    if (text.empty() && !touchable && inside.empty()) continue;
    lines += fmt::format("{:{}}{}{}{}\n{}", "", depth, object->name, touchable ? " *" : "",
                         text.empty() ? "" : " \"" + text + "\"", inside);
  }
  return lines;
}

}  // namespace

Ref<SceneObject> Find(std::string_view query) {
  // "items#2": the second of the objects that match, in the order of the tree, for a row of look-alikes.
  int nth = 0;
  // Only digits after the last '#' make an index: "\"Play\"#2" asks for the second match, while
  // "\"Level #2\"" ends in a quote and stays a text.
  if (const auto hash = query.rfind('#'); hash != std::string_view::npos && hash + 1 < query.size() &&
                                          std::ranges::all_of(query.substr(hash + 1), ::isdigit)) {
    nth = std::stoi(std::string(query.substr(hash + 1)));
    query = query.substr(0, hash);
  }
  const bool byText = query.size() >= 2 && query.starts_with('"');
  const auto names = Split(query, '/');
  Objects found;
  Collect(
      Scene::Roots(),
      [&](const auto& object) {
        return byText ? OwnText(object) == query.substr(1, query.size() - 2) : MatchesPath(object, names);
      },
      found);
  if (nth > 0) return nth <= std::ssize(found) ? found[nth - 1] : nullptr;
  const auto uncovered = std::find_if(found.rbegin(), found.rend(), IsUncovered);
  // With every match covered, the last one is still returned, so null means that nothing matched.
  return uncovered != found.rend() ? *uncovered : found.empty() ? nullptr : found.back();
}

std::optional<Rect> RectOf(const Ref<SceneObject>& object) {
  if (!object || !object->ActiveInHierarchy()) return std::nullopt;
  auto rect = ScreenSpace::VisibleRectOf(object);
  // A group takes the rectangle of its first visible child, not the union of them all.
  for (int i = 0; !rect && i < object->ChildCount(); ++i) rect = RectOf(object->Child(i));
  return rect;
}

Ref<SceneObject> TapTargetAt(Vec2 point) {
  const auto hits = EventSystem::RaycastAll(point);
  return hits.empty() ? nullptr : EventSystem::FindHandler<IPointerClickHandler>(hits[0].object);
}

std::vector<std::string> TextsOf(const Ref<SceneObject>& object) {
  std::vector<std::string> texts;
  for (const auto& label : object->GetComponentsInChildren<Text>()) {
    if (ScreenSpace::IsVisible(label->Owner())) texts.push_back(OwnText(label->Owner()));
  }
  return texts;
}

std::optional<Vec2> TouchPoint(const Ref<SceneObject>& object) {
  const auto rect = RectOf(object);
  if (!rect) return std::nullopt;
  if (Reaches(object, rect->Center())) return rect->Center();
  for (int row = 0; row < kGridSteps; ++row) {
    for (int column = 0; column < kGridSteps; ++column) {
      // Half a step in keeps the points off the edges, at 0.1, 0.3, 0.5, 0.7 and 0.9 of each side.
      const Vec2 fraction{(column + 0.5f) / kGridSteps, (row + 0.5f) / kGridSteps};
      const Vec2 point = rect->min + fraction * (rect->max - rect->min);
      if (Reaches(object, point)) return point;
    }
  }
  return std::nullopt;
}

std::vector<Ref<SceneObject>> Touchables() {
  Objects found;
  Collect(Scene::Roots(), IsTouchable, found);
  // Script::Monkey dereferences the touch point of whatever it picks here, so objects without one
  // must go.
  std::erase_if(found, [](const Ref<SceneObject>& object) { return !TouchPoint(object); });
  return found;
}

std::string Describe() { return DescribeTree(Scene::Roots(), 0); }

}  // namespace OnScreen
