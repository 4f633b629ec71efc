#include "support/what_windows_show.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace {

// Where a label's characters are drawn on the screen, rather than its box.
std::optional<Rect> InkOf(const Text& label) {
  const std::optional<Rect> box = ScreenSpace::VisibleRectOf(label.Owner());
  if (!box || label.PlainText().find_first_not_of(" \n") == std::string::npos) return std::nullopt;
  const Rect whole = ScreenSpace::RectOf(label.Owner()), local = label.Owner()->LocalRect(), ink = label.TextBounds();
  if (local.Width() <= 0 || local.Height() <= 0) return std::nullopt;
  const Vec2 scale = whole.Size() / local.Size();
  return Rect{{whole.min.x + (ink.min.x - local.min.x) * scale.x, whole.min.y + (local.max.y - ink.max.y) * scale.y},
              {whole.min.x + (ink.max.x - local.min.x) * scale.x, whole.min.y + (local.max.y - ink.min.y) * scale.y}};
}

}  // namespace

std::vector<std::pair<std::string, Rect>> WhatTheWindowShows(const Ref<SceneObject>& window, const Rect& paper) {
  std::vector<std::pair<std::string, Rect>> shown;
  for (const auto& text : window->GetComponentsInChildren<Text>()) {
    if (const std::optional<Rect> ink = InkOf(*text))
      shown.emplace_back(fmt::format("the text \"{}\"", text->PlainText()), *ink);
  }
  for (const auto& image : window->GetComponentsInChildren<Image>()) {
    const Ref<Sprite>& sprite = image->sprite;
    if (!sprite || sprite->Border() != Vec4(0) || sprite->name == "kit_glow" || sprite->name == "kit_rays") continue;
    const std::optional<Rect> rect = ScreenSpace::VisibleRectOf(image->Owner());
    if (!rect || (rect->Width() > paper.Width() * 0.6f && rect->Height() > paper.Height() * 0.6f)) continue;
    shown.emplace_back(fmt::format("the picture {} ({})", image->Owner()->name, sprite->name), *rect);
  }
  return shown;
}
