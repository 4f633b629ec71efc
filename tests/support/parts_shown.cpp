/*
 * Turns a window's graphics into one line of text each, so that two openings of it can be compared
 * as plain vectors. Both public functions go through one helper and differ in whether the colour
 * is added.
 */
#include "support/parts_shown.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace {

std::vector<std::string> Shown(const Ref<SceneObject>& window, bool withColours) {
  std::vector<std::string> shown;
  for (const auto& graphic : window->GetComponentsInChildren<Graphic>()) {
    std::string drawn;
    // A graphic that is neither a text nor an image with a sprite keeps an empty string here and
    // is still listed by its path and place.
    if (const auto text = graphic.As<Text>()) drawn = text->PlainText();
    if (const auto image = graphic.As<Image>(); image && image->sprite) drawn = image->sprite->name;
    if (withColours) {
      const Color colour = graphic->color;
      drawn += fmt::format(" #{:.2f},{:.2f},{:.2f},{:.2f}", colour.r, colour.g, colour.b, colour.a);
    }
    const auto rect = ScreenSpace::VisibleRectOf(graphic->Owner());
    // Places and sizes are rounded to whole units, so a smaller shift may not show. A part without
    // a visible rectangle stays in the list as unseen rather than dropping out.
    shown.push_back(rect ? fmt::format("{} {:.0f},{:.0f} {:.0f}x{:.0f} {}", graphic->Owner()->Path(), rect->min.x,
                                       rect->min.y, rect->Width(), rect->Height(), drawn)
                         : fmt::format("{} unseen {}", graphic->Owner()->Path(), drawn));
  }
  return shown;
}

}  // namespace

std::vector<std::string> PartsShown(const Ref<SceneObject>& window) { return Shown(window, false); }

std::vector<std::string> PartsAndColoursShown(const Ref<SceneObject>& window) { return Shown(window, true); }
