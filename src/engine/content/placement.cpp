/*
 * Places an object from the attributes that describe its layout. One table pairs each attribute
 * name with the function that applies its numbers; IsPlacementAttribute looks names up in it, and
 * ApplyPlacement walks it from top to bottom, whatever order the attributes were written in.
 */
#include "engine/content/placement.h"

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"

namespace {

using Numbers = std::vector<float>;

// Two numbers are a point, x then y with y growing upward; four are the lower-left and then the
// upper-right corner of a stretch.
const std::map<std::string_view, std::string_view> kAnchors = {{"center", ".5 .5"},      {"top", ".5 1"},
                                                               {"bottom", ".5 0"},       {"left", "0 .5"},
                                                               {"right", "1 .5"},        {"top-left", "0 1"},
                                                               {"top-right", "1 1"},     {"bottom-left", "0 0"},
                                                               {"bottom-right", "1 0"},  {"fill", "0 0 1 1"},
                                                               {"fill-x", "0 .5 1 .5"},  {"fill-y", ".5 0 .5 1"},
                                                               {"fill-top", "0 1 1 1"},  {"fill-bottom", "0 0 1 0"},
                                                               {"fill-left", "0 0 0 1"}, {"fill-right", "1 0 1 1"}};

// The preset names work for every attribute read here, so a pivot may be "top-left" as well. An
// empty value gives no numbers, which ApplyPlacement treats as a missing attribute.
Numbers ParseNumbers(const Markup::Attribute& attribute) {
  const auto preset = kAnchors.find(attribute.value);
  Numbers numbers;
  for (const std::string& word : Words(preset == kAnchors.end() ? attribute.value : preset->second)) {
    const auto number = ParseNumber(word);
    if (!number)
      throw MarkupError(attribute.where, fmt::format("{} cannot be \"{}\"", attribute.name, attribute.value));
    numbers.push_back(static_cast<float>(*number));
  }
  return numbers;
}

// Short lists repeat: "8" is 8 8 8 8, and "8 4" is 8 4 8 4.
Vec2 Pair(const Numbers& numbers, size_t first = 0) {
  // The list must not be empty, or the remainder would divide by zero; ApplyPlacement sees to
  // that.
  return {numbers[first % numbers.size()], numbers[(first + 1) % numbers.size()]};
}

Vec3 Triple(const Numbers& numbers, float defaultZ) {
  return {Pair(numbers), numbers.size() > 2 ? numbers[2] : defaultZ};
}

void SetAnchor(SceneObject& object, const Numbers& numbers) {
  object.SetAnchors(Pair(numbers), Pair(numbers, 2));
  // For "fill-top" the middle is .5 1, which becomes the pivot as it is; a point anchor at .25
  // gives a pivot of .5.
  const Vec2 middle = (Pair(numbers) + Pair(numbers, 2)) / 2.0f;
  const auto edgeOrCenter = [](float fraction) { return fraction == 0 || fraction == 1 ? fraction : 0.5f; };
  object.SetPivot({edgeOrCenter(middle.x), edgeOrCenter(middle.y)});
}

// With an anchor that stretches one way only, the inset applies to that way.
void SetInset(SceneObject& object, const Numbers& numbers) {
  // An anchor that is a single point stretches neither way, so the object is made to fill its
  // parent first.
  if (object.AnchorMin() == object.AnchorMax()) object.SetAnchors(Vec2(0), Vec2(1));
  const auto stretches = glm::notEqual(object.AnchorMin(), object.AnchorMax());
  // On an object that stretches both ways, "8 4" gives a lower offset of 8 4 and an upper one of
  // -8 -4; a way that does not stretch keeps its old offsets.
  object.SetOffsets(glm::mix(object.OffsetMin(), Pair(numbers), stretches),
                    glm::mix(object.OffsetMax(), -Pair(numbers, 2), stretches));
}

struct Setter {
  std::string_view name;
  void (*apply)(SceneObject&, const Numbers&);
};

// The order matters: anchor stands before pivot because SetAnchor sets a pivot too, and before
// inset because SetInset reads the anchors.
constexpr Setter kSetters[] = {
    {"anchor", SetAnchor},
    {"pivot", [](SceneObject& object, const Numbers& numbers) { object.SetPivot(Pair(numbers)); }},
    {"size", [](SceneObject& object, const Numbers& numbers) { object.SetSizeDelta(Pair(numbers)); }},
    {"inset", SetInset},
    {"position", [](SceneObject& object,
                    const Numbers& numbers) { object.SetLocalPosition(object.LocalPosition() + Triple(numbers, 0)); }},
    {"rotation",
     [](SceneObject& object, const Numbers& numbers) {
       object.SetLocalEuler(numbers.size() == 1 ? kForward * numbers[0] : Triple(numbers, 0));
     }},
    {"scale",
     [](SceneObject& object, const Numbers& numbers) {
       // "2" scales all three axes by 2, while "2 3" leaves z at 1.
       object.SetLocalScale(Triple(numbers, numbers.size() == 1 ? numbers[0] : 1));
     }},
};

}  // namespace

bool IsPlacementAttribute(std::string_view name) { return std::ranges::count(kSetters, name, &Setter::name) > 0; }

void ApplyPlacement(SceneObject& object, const std::vector<const Markup::Attribute*>& attributes) {
  for (const Setter& setter : kSetters) {
    const auto found = std::ranges::find(attributes, setter.name, &Markup::Attribute::name);
    const Numbers numbers = found != attributes.end() ? ParseNumbers(**found) : Numbers();
    if (!numbers.empty()) setter.apply(object, numbers);
  }
}
