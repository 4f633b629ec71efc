/*
 * Measures where the named parts of a card land on the screen and reports as text which overlap,
 * which stick out and which images lie under a figure. Meeting and Outside share PartsOf, which
 * searches the tree through Collect and sizes each find through Drawn. Behind compares the
 * rectangles of images directly. All three allow the same slack of one pixel, and nothing is kept
 * between calls.
 */
#include "support/card_parts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"

namespace CardParts {

namespace {

// Within a pixel is touching, not meeting.
constexpr float kSlack = 1;

struct Part {
  std::string name;
  Rect rect;
};

// An empty optional means nothing drawn so far. The first rectangle is taken as it is, since a
// union with a zero rectangle would stretch it to the origin.
void Grow(std::optional<Rect>& rect, const Rect& more) {
  rect = rect ? Rect{glm::min(rect->min, more.min), glm::max(rect->max, more.max)} : more;
}

// The rectangles of what the object and the active objects below it draw.
std::optional<Rect> Drawn(const Ref<SceneObject>& object) {
  std::optional<Rect> rect;
  const auto graphic = object->GetComponent<Graphic>();
  // A disabled or empty graphic adds nothing itself, but its children are still measured. If none
  // of them draws either, the result stays empty.
  if (graphic && graphic->Enabled() && graphic->HasContent()) Grow(rect, ScreenSpace::RectOf(object));
  for (const auto& child : object->Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (const auto inside = Drawn(child)) Grow(rect, *inside);
  }
  return rect;
}

void Collect(const Ref<SceneObject>& object, std::string_view name, std::vector<Part>& parts) {
  for (const auto& child : object->Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (child->name == name) {
      // A part that draws nothing or has no area is dropped, so it can neither meet another nor
      // stick out.
      if (const auto rect = Drawn(child); rect && rect->Width() > 0 && rect->Height() > 0) {
        parts.push_back({child->name, *rect});
      }
    }
    // The search goes on below a match too, so a part nested in another of the same name is listed
    // on its own.
    Collect(child, name, parts);
  }
}

std::vector<Part> PartsOf(const Ref<SceneObject>& card, const std::vector<std::string_view>& names) {
  std::vector<Part> parts;
  for (const std::string_view name : names) Collect(card, name, parts);
  return parts;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x + kSlack && outer.min.y <= inner.min.y + kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// Clamping keeps each channel to two hex digits even for a tint out of range; 0.5 gives 127.5,
// rounded to 128, printed as 80.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// The overlap must exceed the slack on both axes. If one part ends at x 100, a neighbour starting
// at 99 only touches it, while one starting at 98 meets it.
bool Meet(const Rect& a, const Rect& b) {
  return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
         b.min.y + kSlack < a.max.y;
}

}  // namespace

std::vector<std::string> Meeting(const Ref<SceneObject>& card, const std::vector<std::string_view>& names) {
  const std::vector<Part> parts = PartsOf(card, names);
  std::vector<std::string> meeting;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Starting at i + 1 reports a pair once and never checks a part against itself.
    for (size_t j = i + 1; j < parts.size(); ++j) {
      if (Meet(parts[i].rect, parts[j].rect)) meeting.push_back(fmt::format("{} and {}", parts[i].name, parts[j].name));
    }
  }
  return meeting;
}

std::vector<std::string> Outside(const Ref<SceneObject>& card, const std::vector<std::string_view>& names) {
  const Rect whole = ScreenSpace::RectOf(card);
  std::vector<std::string> outside;
  for (const Part& part : PartsOf(card, names)) {
    // With the card's right edge at 300, a part ending at 301 still passes and one ending at 302
    // is reported.
    if (part.rect.min.x < whole.min.x - kSlack || part.rect.min.y < whole.min.y - kSlack ||
        part.rect.max.x > whole.max.x + kSlack || part.rect.max.y > whole.max.y + kSlack) {
      outside.push_back(part.name);
    }
  }
  return outside;
}

std::set<std::string> Behind(const Ref<SceneObject>& figure, const Ref<SceneObject>& within) {
  const Rect words = ScreenSpace::RectOf(figure);
  // Being a set, it names images of equal sprite and tint once, in sorted order, whatever their
  // order in the tree.
  std::set<std::string> behind;
  for (const auto& image : within->GetComponentsInChildren<Image>()) {
    if (!image->Enabled() || !image->sprite || !Holds(ScreenSpace::RectOf(image->Owner()), words)) continue;
    const Color& tint = image->color;
    behind.insert(fmt::format("{} #{:02X}{:02X}{:02X}{:02X}", image->sprite->name, Channel(tint.r), Channel(tint.g),
                              Channel(tint.b), Channel(tint.a)));
  }
  return behind;
}

}  // namespace CardParts
